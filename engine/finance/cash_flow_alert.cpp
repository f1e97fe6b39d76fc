// The liquidity alert: once a quarter each corporation's three-month
// outlook is looked at, and the human player in turn is warned of one
// heading for a cash shortage when a position would lose by its failure or
// the company is the one selected now or before.
#include <algorithm>
#include <string>

#include "core/trading_levels.h"
#include "engine/finance/cash_flow_alert.h"
#include "engine/finance/corporate_finance.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/play/selection.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"

namespace tess {
namespace {

constexpr int32_t kHalfCycle = 800;
constexpr int32_t kQuarterlyDrop = 60;  // the company whose look drops the oldest alert
// A company with more working capital than this has business to sell.
constexpr double kSaleWorkingCapital = 200;
const std::string kParagraph = "\r\r";

bool RecentlyAlerted(GameState& g, int32_t n) {
  for (long k = 1; k <= 3; ++k)
    if (g.RecentCashAlerts(k) == n) return true;
  return false;
}

void DropOldestAlert(GameState& g) {
  g.RecentCashAlerts(1) = g.RecentCashAlerts(2);
  g.RecentCashAlerts(2) = g.RecentCashAlerts(3);
  g.RecentCashAlerts(3) = 0;
}

void NoteAlert(GameState& g, int32_t n) {
  for (long k = 1; k <= 3; ++k) {
    if (g.RecentCashAlerts(k) != 0) continue;
    g.RecentCashAlerts(k) = n;
    return;
  }
  DropOldestAlert(g);
  g.RecentCashAlerts(3) = n;
}

// Long stock, a convertible bond of the company, bought calls or written
// puts: positions that lose when the company fails.
bool Exposed(GameState& g, int32_t p, int32_t n) {
  if (g.SuppressCashSetting == 1) return false;
  if (HoldingSlot(g, p, n) > 0) return true;
  const int32_t k = FindBondSlot(g, p, n);
  if (k > 0 && g.BondHoldIssuer(k, p) == n && text::Instr(g.BCOUP(n), "cv") > 0) return true;
  if (g.TradingLevel(p) < kOptionsLevel) return false;
  if (FindOptionPositions(g, p, n, 1, 0) > 0) return true;
  const int32_t puts = FindOptionPositions(g, p, n, 2, 0);
  return puts < 0 || puts == 32;
}

bool HumanInTurn(GameState& g) {
  const int32_t p = g.PLAYER;
  return p >= 1 && p <= g.NumPlayers && p <= kMaxPlayers && g.IsComputer(p) != 1;
}

platform::Answer Warn(GameState& g, int32_t n) {
  const std::string& name = g.CorpName(n);
  std::string text = "FINANCIAL ALERT RE " + name + "!" + kParagraph + "A spokesperson for " + name +
                     " says the company is projecting a significant cash flow deficit in the " +
                     "next three months and may soon be making forced sales of assets due to its severe "
                     "liquidity problems.";
  if (g.Cash(n) < 0) {
    CorpInfoItems(g, n);
    if (g.CreditAvail == 0)
      text += " In fact, the company currently has a cash deficit and has no line of credit!";
  }
  text += kParagraph + "DO YOU WANT TO VIEW A CASH FLOW PROJECTION FOR " + g.Sym(n) + " NOW?";
  return AskBox(g, text, "Important Financial Alert", platform::Buttons::kYesNoCancel, platform::Icon::kStop);
}

void OfferSelection(GameState& g, int32_t n) {
  if (n == g.Selected) return;
  const platform::Answer a = AskBox(g, "Make " + g.CorpName(n) + " the 'Selected Company' now?",
                                    "Change Selected Company to " + g.Sym(n) + "?", platform::Buttons::kYesNo,
                                    platform::Icon::kQuestion);
  if (a == platform::Answer::kNo) return;
  g.PendingPick = n;
  SymChanged(g);
  g.ui().SetText(g.hForm1, kSymbolBox, g.Sym(g.Selected));
}

// The company half a cycle away from the one in turn, so that each is
// looked at once a quarter.
int32_t CompanyLookedAt(GameState& g) {
  int32_t n = g.COCNT + kHalfCycle;
  if (n > kMaxEntity) n -= kMaxEntity;
  return n;
}

void Alert(GameState& g) {
  const int32_t n = CompanyLookedAt(g);
  if (n == kQuarterlyDrop) DropOldestAlert(g);
  if (n < kFirstInsurer || n > kMaxEntity || g.ST(n) != 1 || RecentlyAlerted(g, n)) return;
  if (!HumanInTurn(g)) return;
  const int32_t p = g.PLAYER;
  if (!Exposed(g, p, n) && n != g.Selected && n != g.LastCorp) return;
  const int32_t status = CashFlowProj(g, n, 1);
  g.PassVal1 = 0;
  if (status <= 6) return;
  const platform::Answer answer = Warn(g, n);
  NoteAlert(g, n);
  if (n >= kFirstCompany && g.WorkingCapital(n) > kSaleWorkingCapital) g.CashStep = n;
  if (answer != platform::Answer::kYes) return;
  CashFlowProj(g, n, 0);
  OfferSelection(g, n);
  g.PassVal1 = 0;
}

}  // namespace

void CashFlowAlert(GameState& g) { Alert(g); }

}  // namespace tess
