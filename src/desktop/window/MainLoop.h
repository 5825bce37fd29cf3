#pragma once

#include <string>

namespace tolvane {

class Phone;
class Stage;
class Window;

/// From now on SIGTERM and SIGINT end the main loop in good order, even if they come before it.
void catchExitSignals();

/// Not through a shell, and without waiting for it.
void openInSystemBrowser(const std::string& url);

/// Runs the stage in real time, asleep whenever nothing is due, until the game or the player ends
/// it. Returns the exit status.
int runMainLoop(Stage& stage, Phone& phone, Window& window);

}  // namespace tolvane
