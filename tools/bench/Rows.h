#pragma once

namespace tolvane {

void addMemoryRow();
void addFrameRows();
void addFlushRow();
void addSceneRows();
/// These need Xvfb and xdotool.
void addWindowRows();

}  // namespace tolvane
