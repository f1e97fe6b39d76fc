// A running game on the scripted platform for the ticks of the quarterly
// pass: a main window with its ticker line, players seated, the calendar of
// a game of 2030 to 2033 in dollars, and helpers to run a tick at a given
// entity counter and to read the stand-ins' records.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tick/big_loop.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

class TickTest : public GameTest {
 protected:
  TickTest() {
    WatchCalls();
    g.ProgTitle = "Tessarine";
    g.NoGame = "N";
    g.GameLoaded = 1;
    g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Tessarine", 0, 0, 500, 300});
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, kTickerLine, "", 0, 0, 300, 10});
    hp.ui.ShowModeless(g.hForm1, true);
    g.CurrencyCode = "USA";
    g.CurrencySym = "$ ";
    g.UnitLetter = "M";
    g.ExchRate = 1;
    g.BrokerName = "Brisco & Vane";
    g.StartYear = g.Year = 2030;
    g.EndYear = 2033;
    g.Quarter = 1;
  }

  // Seats `count` players, the first `humans` of them human; player 1 moves.
  void Seat(int32_t count, int32_t humans = 1) {
    g.NumPlayers = count;
    for (int32_t p = 1; p <= count; ++p) {
      g.PlayerStatus(p) = g.CorpName(p) = g.Sym(p) = "Player" + std::to_string(p);
      g.IsComputer(p) = p > humans ? 1 : 0;
      g.ST(p) = 1;
      g.Cash(p) = 100000;
      g.CheatMark(p) = 3;
    }
    g.PLAYER = 1;
    g.CurPlayerName = g.PlayerStatus(1);
  }

  // An active corporation.
  void Corp(int32_t n, int32_t industry, const std::string& sym, double value = 10) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Sym(n) = sym;
    g.CorpName(n) = sym + " Corp";
    g.MktValue(n) = value;
    g.Shares(n) = 1;
  }

  // Corporation h holds pct % of company c in slot `slot`.
  void Holds(int32_t h, int32_t slot, int32_t c, int64_t pct, double cost = 0) {
    g.HoldCorp(slot, h) = static_cast<int16_t>(c);
    g.HoldShares(slot, h) = pct;
    g.HoldCost(slot, h) = cost;
    if (g.HoldCorp(0, h) < slot) g.HoldCorp(0, h) = static_cast<int16_t>(slot);
  }
  // The stake of h in c, 0 when no long slot holds it.
  int64_t Pct(int32_t h, int32_t c) {
    const int32_t k = HoldingSlot(g, h, c);
    return k > 0 ? g.HoldShares(k, h) : 0;
  }

  // Gives corporation n a small bond issue due this year and the cash to
  // repay it: the debt-maturity block of n's turn pays it off, which shows
  // that the turn ran.
  void DueIssue(int32_t n) {
    g.JBOS(n) = 10;
    g.BCOUP(n) = std::to_string(g.Year) + "@05.00";
    g.Cash(n) += 100;
  }
  bool IssuePaid(int32_t n) const { return g.JBOS(n) == 0; }

  // Company n's working capital is too small for a spending step but, with
  // its cash, enough to stay in its industry; its business assets are what
  // the working capital calls for, so the quarter's cash-shortage ladder
  // finds nothing to do.
  void SmallButStaying(int32_t n) {
    g.WorkingCapital(n) = 20;
    g.Cash(n) = 15;
    g.BusinessAssets(n) = 35 * AssetReturnRate(g, n);
  }

  // The tick that brings COCNT to `cocnt`.
  void TickAt(int32_t cocnt) {
    g.COCNT = cocnt - 1;
    BigLoop(g);
  }

  int Count(const std::string& call) const {
    return static_cast<int>(calls.Count(call));
  }
  // The recorded calls that are among `names`, in order.
  std::vector<std::string> Among(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const std::string& call : calls.calls)
      if (std::find(names.begin(), names.end(), call) != names.end()) out.push_back(call);
    return out;
  }

  std::string TickerLabel() const { return hp.ui.GetText(g.hForm1, kTickerLine); }
  std::vector<std::string> BoxTexts() const { return hp.ui.BoxTexts(); }
};

}  // namespace tess::testing
