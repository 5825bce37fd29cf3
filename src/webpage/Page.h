#pragma once

#include "desktop/graphics/Fonts.h"
#include "desktop/web/WebPage.h"

namespace tolvane {

/// Lays a page out and draws it, or says what has to be fetched first.
WebPage renderPage(const PageSource& source, const Fonts& fonts);

}  // namespace tolvane
