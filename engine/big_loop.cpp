#include "engine/big_loop.h"

#include "setup/file_menu.h"
#include "shell/main_window.h"

namespace tess {
namespace {

// The quarter's end: the game is saved when auto-save is on.
void QuarterEndSave(GameState& g) {
  if (g.AutoSaveSetting != 1) return;
  g.COCNT = kMaxEntity;
  if (g.hForm1 != 0)
    g.ui().SetText(g.hForm1, kTickerLine, " ... END OF QUARTER ... SAVING GAME DATA ... ");
  g.SaveState = 1;
  SaveGame(g, 2);
  g.SaveState = 0;
  g.COCNT = kMaxEntity + 1;
}

}  // namespace

// Least version until the quarterly pass is built: the counter moves, no
// entity acts yet, and the pass's end saves the game.
void BigLoop(GameState& g) {
  g.LeastCalls.push_back("BigLoop");
  g.COCNT += 1;
  if (g.COCNT > kMaxEntity) {
    QuarterEndSave(g);
    g.COCNT = 1;
  }
}

}  // namespace tess
