/*
 * Describes this edition to the shared ProgramMain as one constant record, passing state
 * preparation and the desk window as callbacks.
 */
#include "single/trader_start.h"

#include "shell/play/startup.h"
#include "single/desk_controls.h"
#include "single/desk_window.h"

namespace tess {

void PrepareSingleScreen(GameState& g) {
  g.SingleScreen = 1;
  InstallDeskRoutines(g);
}

void TraderMain(GameState& g) {
  // Static storage keeps the record valid even for a reference held after this call.
  static constexpr EditionStart kSingleScreen = {"ZAVEZE.EXE", "BIGSCREEN", "KLVHELP.EXE",
                                                 false,        PrepareSingleScreen, ShowDeskWindow};
  ProgramMain(g, kSingleScreen);
}

}  // namespace tess
