// BigLoop: the tick of the quarterly entity pass.
#include "engine/tick/big_loop.h"

#include <cmath>

#include "engine/tick/tick_steps.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "shell/main_ids.h"
#include "text/numbers.h"
#include "trading/account_review.h"
#include "trading/options.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr double kCashLimit = 999'999'999'999'999.0;
constexpr double kValueLimit = 99'999'998'889'999.0;

// Whether every cell from `first` up lies within +-limit (a NaN does not).
// The table is read as a plain array with four independent tests in flight,
// the quick answer for the usual tick in which nothing has run away.
bool AllWithin(const Table<double>& t, long first, double limit) {
  const double* cell = &t(first);  // the cells lie side by side
  const long n = t.Hi() - first + 1;
  bool ok[4] = {true, true, true, true};
  long i = 0;
  for (; i + 4 <= n; i += 4)
    for (int k = 0; k < 4; ++k) ok[k] &= std::fabs(cell[i + k]) <= limit;
  for (; i < n; ++i) ok[0] &= std::fabs(cell[i]) <= limit;
  return ok[0] && ok[1] && ok[2] && ok[3];
}

// Reports (at most twice a run) corporations whose cash or market value has
// run away; nothing is changed.
void SanitySweep(GameState& g) {
  if (AllWithin(g.Cash, kFirstCorp, kCashLimit) && AllWithin(g.MktValue, kFirstCorp, kValueLimit)) return;
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (std::fabs(g.Cash(i)) <= kCashLimit && std::fabs(g.MktValue(i)) <= kValueLimit) continue;
    if (g.AnomalyMark != 1 && i != g.AnomalyMark)
      g.ui().MessageBox({"Anomalous value found for company #" + text::Str(i) + " " + g.CorpName(i),
                         g.ProgTitle});
    if (g.AnomalyMark == 0) {
      g.AnomalyMark = i;
    } else if (g.AnomalyMark > 10) {
      g.AnomalyMark = 1;
    }
  }
}

bool LastQuarter(GameState& g) { return g.Quarter == 4 && g.Year >= g.EndYear - 1; }

// The game saved at the pass's end reads COCNT 1600 and SaveState 2.
void AutoSave(GameState& g) {
  g.COCNT = kMaxEntity;
  g.ui().SetText(g.hForm1, kTickerLine, " ... AUTO-SAVING GAME DATA ... ONE MOMENT, PLEASE ...");
  g.SaveState = 1;
  SaveGame(g, 2);
  g.SaveState = 0;
  g.COCNT = kMaxEntity + 1;
}

// After the last entity the pass starts again at 1, saving the game first
// when the setting asks and the game is not in its last quarter. A game
// loaded from such a save skips the save of its first wrap. Before that,
// saved or not, amounts that play carried past what a saved game holds are
// held at their ends, so that play goes the same with the save on or off.
void PassWrap(GameState& g) {
  HoldAmountsAtTheirEnds(g, IndexSplits::kTold);
  if (g.AutoSaveSetting == 1 && g.NoGame != "Y" && g.SaveState == 0) {
    if (!LastQuarter(g)) AutoSave(g);
  } else if (g.SaveState == 2) {
    g.SaveState = 0;
  }
  g.COCNT = 1;
}

// One industry a tick is re-priced; options on corporations no longer
// active are closed.
void PriceSweep(GameState& g) {
  g.PriceSweepInd = g.PriceSweepInd >= kMaxIndustry ? 1 : g.PriceSweepInd + 1;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1) {
      if (g.OptListed(e) != 0) CloseOptions(g, 0, e, 2, 0);
    } else if (g.IndNum(e) == g.PriceSweepInd) {
      StockPrice(g, e);
    }
  }
}

// Player k's account is reviewed at COCNT 100 j + k; false when the review
// knocked the player out, so that the tick comes back to this COCNT.
bool MidQuarterReview(GameState& g, TickContext& t) {
  const int32_t k = g.COCNT % 100;
  if (k < 1 || k > g.NumPlayers || g.PlayerStatus(k) == kOut) return true;
  t.NAME = g.PlayerStatus(k);
  GetShortData(g, 0, 0);
  PlayerAccountReview(g, k, 1);
  if (g.PlayerStatus(k) != kOut) return true;
  g.COCNT -= 1;
  return false;
}

void Tick(GameState& g, TickContext& t) {
  t.MASK2 = "##############.00";
  t.MASK0 = "##############";
  g.COCNT += 1;
  g.TickStart = g.COCNT;
  SanitySweep(g);
  if (g.COCNT == kMaxEntity + 1) PassWrap(g);
  if ((g.COCNT == 520 || g.COCNT == 1015) && g.TurnTrades < kTradesPerTurn) g.TurnTrades += 1;
  if (g.COCNT == 1) g.SetupFlag = 0;
  if (g.COCNT == g.NumPlayers + 1 && g.SetupFlag == 0 && !QuarterClose(g, t)) return;
  if (g.COCNT % 2 == 0) PriceSweep(g);
  if (g.NumPlayers < g.COCNT && g.COCNT < kFirstCorp) return;
  if (g.COCNT > 100 && !MidQuarterReview(g, t)) return;
  t.N = g.COCNT;
  t.NAME = g.CorpName(t.N);
  if (t.N < kFirstCorp) {
    PlayerTurn(g, t);
    return;
  }
  CorporationTurn(g, t);
}

}  // namespace

void BigLoop(GameState& g) {
  TickContext t;
  Trap(
      g, "BigLoop", [&] { Tick(g, t); },
      [&] { return t.LABEL + " TGT = " + text::Str(t.TGT) + "  R1 = " + text::Str(t.R1); },
      [&] { return t.N; });
}

int32_t IsComputerCode(GameState& g, int32_t& e) {
  if (e > 0 && e < kFirstCorp) g.Owner(e) = e;
  const int32_t owner = g.Owner(e);
  if (owner <= 0 || owner >= kFirstCorp) return 0;
  return g.IsComputer(owner) == 1 ? 2 : 0;
}

}  // namespace tess
