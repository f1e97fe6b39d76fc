// A computer player's turn: the frame around it, the strategy each computer
// player keeps for the game, the leader's rest, and the finish that pays off
// the margin loan from cash.
#include "trading/auto_play.h"

#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/auto_turn.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

using autoplay::Turn;
using autoplay::TurnEnd;

// The turn runs without dialogs: the main window's controls are greyed, the
// player's automatic option exercise and cash sweeping are off.
void OpenTurn(GameState& g, int32_t p) {
  g.TurnTrades = 0;
  g.ModeWord = "AUTO";
  g.ExerciseOpts(p) = 0;
  g.ExerciseSetting = 0;
  EnableMainControls(g);
  g.ui().Enable(g.hForm1, kChangeButton, false);
  PakArray(g);
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.CurPlayerName = g.CorpName(p);
  g.ActivePlayer = p;
  g.ActivePlayerName = g.CurPlayerName;
  g.AutoSweepSetting = 0;
  g.AutoSweep(p) = 0;
}

// Every computer seat gets the next number of a cycle 1..12 that starts from
// the clock's seconds and moves on at every seat, human or computer.
void AssignStrategies(GameState& g) {
  const int32_t seconds = text::CInt(text::Val(text::Right(g.clock().TimeText(), 2)));
  int32_t s = (15 + seconds) % 12 + 1;
  for (int32_t j = 1; j <= g.NumPlayers && j <= kMaxPlayers; ++j) {
    if (g.IsComputer(j) == 1) g.Strategy(j) = s;
    s = s % 12 + 1;
  }
}

// The richest player, worth more than 10,000,000 x ExchRate, mostly rests.
bool LeaderRests(Turn& t) {
  GameState& g = t.g;
  t.richest = RichestPlayerIn(g, 0);
  t.richest_worth = g.PassVal1;
  g.PassVal1 = 0;
  return t.richest == t.p && t.richest_worth > 10000000.0 * g.ExchRate && 10 * g.rng.Rnd() > 1;
}

// Strategies that sit out the game's first quarter.
bool WaitsOutFirstQuarter(const GameState& g, int32_t s) {
  const bool waits = s == 1 || s == 2 || s == 3 || s == 12;
  return waits && g.Year == g.StartYear && g.Quarter < 2;
}

TurnEnd Trade(Turn& t) {
  GameState& g = t.g;
  if (LeaderRests(t)) return TurnEnd::kFinish;
  CorpInfoItems(g, t.p);
  g.AutoTurnWorth = g.NetWorth;
  t.credit_avail = g.CreditAvail;
  t.stock_port_val = g.StockPortVal;
  autoplay::AutoPrepayTax(t);
  if (g.Strategy(t.p) == 0) AssignStrategies(g);
  const int32_t s = g.Strategy(t.p);
  if (WaitsOutFirstQuarter(g, s)) return TurnEnd::kFinish;
  return autoplay::RunStrategy(t, s);
}

// The margin loan is paid off from cash as far as the cash goes.
void AutoFinish(GameState& g, int32_t p) {
  if (g.Loan(p) <= 0 || g.Cash(p) <= 0) return;
  const double x = g.Loan(p) < g.Cash(p) ? g.Loan(p) : g.Cash(p);
  g.Loan(p) -= x;
  g.Cash(p) -= x;
}

void PlayTurn(GameState& g, int32_t p) {
  OpenTurn(g, p);
  Turn t{g, p};
  const TurnEnd end = Trade(t);
  if (end == TurnEnd::kAtOnce) return;
  if (end == TurnEnd::kBlockDone) PakArray(g);
  AutoFinish(g, p);
}

}  // namespace

void AutoPlay(GameState& g) {
  const int32_t p = g.PLAYER;
  if (!IsPlayer(p) || g.ST(p) != 1 || g.IsComputer(p) == 0) return;
  Trap(
      g, "AutoPlay", [&] { PlayTurn(g, p); }, [&] { return "Strategy(N) =" + text::Str(g.Strategy(p)); },
      [&] { return p; });
}

}  // namespace tess
