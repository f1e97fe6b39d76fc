/*
 * Starts the multi-screen program by handing its edition settings and main window routine to the
 * shared two-argument ProgramMain.
 */
#include "shell/windows/startup.h"

#include "shell/windows/main_window.h"

namespace tess {

void ProgramMain(GameState& g) {
  static constexpr EditionStart kMultiScreen = {"ORVO.EXE", "SMALLSCREEN", "ORVOHELP.EXE",
                                                true,       nullptr,       ShowMainWindow};
  ProgramMain(g, kMultiScreen);
}

}  // namespace tess
