#pragma once

#include "server/StandInServer.h"

namespace tolvane {

/// Makes `server`, which is known as `host`, answer every address that the game uses.
void addRoutes(httplib::Server& server, const StandInServer::Setup& setup, const std::string& host);

}  // namespace tolvane
