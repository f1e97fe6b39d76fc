// Least version until computer players are built: the start of a computer
// turn without any trades, recording its call.
#include "trading/auto_play.h"

#include "shell/main_refresh.h"
#include "shell/main_window.h"

namespace tess {

void AutoPlay(GameState& g) {
  RecordCall(g, "AutoPlay");
  const int32_t p = g.PLAYER;
  if (p < 1 || p > kMaxPlayers || g.ST(p) != 1 || g.IsComputer(p) == 0) return;
  g.TurnTrades = 0;
  g.ModeWord = "AUTO";
  g.ExerciseOpts(p) = 0;
  EnableMainControls(g);
  g.ui().Enable(g.hForm1, kChangeButton, false);
  g.CurPlayerName = g.CorpName(p);
  g.ActivePlayer = p;
  g.ActivePlayerName = g.CurPlayerName;
}

}  // namespace tess
