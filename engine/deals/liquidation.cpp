// A subsidiary wound up into its parent, tax-free: the tests that may
// refuse it before anything moves, the transfer, the retirement of the
// parent's own stock that comes back with it, and what follows the slot:
// the selection, the watch list and a successor bank or insurer.
#include "engine/deals/liquidation.h"

#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/liquidation_steps.h"
#include "engine/deals/new_entities.h"
#include "engine/deals/ownership.h"
#include "engine/deals/spin_off.h"
#include "engine/finance/corporate.h"
#include "engine/finance/corporate_services.h"
#include "engine/finance/subsidiary_bonds.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/menu_state.h"
#include "shell/play/selection.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/watch_rows.h"

namespace tess::liquidation {
namespace {

constexpr int32_t kMostBondSlots = 15;
constexpr int64_t kSoldFirstAbove = 9;  // T sells a stake in P above this first

int32_t FirstSlotOf(GameState& g, int32_t holder, int32_t held) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, holder) == held) return k;
  return 0;
}

bool Refused(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  if (g.JBOS(T) > 0 && g.BCOUP(T).find("cv") != std::string::npos) return true;
  if (IsBankOrInsurer(c.type) && g.IndNum(P) != c.type) return true;
  if (P == T) return true;
  return g.MktValue(T) > 25 + 25 * g.rng.Rnd() && 2 * g.rng.Rnd() > 1;
}

bool RegulatorsRefuse(GameState& g, const Case& c) {
  if (!IsBankOrInsurer(c.type)) return false;
  if (g.BondHoldIssuer(0, c.T) + g.BondHoldIssuer(0, c.P) <= kMostBondSlots) return false;
  std::string notice = "Liquidation aborted.... Government regulators will not permit " + c.t_name +
                       " to be liquidated by " + c.p_name + " at this time. No reason was given, other " +
                       "than 'protecting the interests of the public and " +
                       (c.type == kBankIndustry ? "depositors" : "policyholders") + ".'";
  ShowMesg(g, notice);
  return true;
}

// The companies P would hold once T's holdings are added and P's stake in T
// is gone.
int32_t SlotsNeeded(GameState& g, const Case& c) {
  int32_t count = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, c.P) != 0) ++count;
    const int32_t held = g.HoldCorp(k, c.T);
    if (held == 0) continue;
    ++count;
    if (FirstSlotOf(g, c.P, held) > 0) --count;
  }
  return count - 1;
}

bool SellsStakeInParent(GameState& g, const Case& c) {
  const int32_t k = FirstSlotOf(g, c.T, c.P);
  return k > 0 && (g.IndNum(c.P) < 3 || g.HoldShares(k, c.T) > kSoldFirstAbove);
}

// The share of its own stock P would hold after the transfer: what it holds
// already and what T passes on.
int64_t OwnStockAfter(GameState& g, const Case& c) {
  int64_t o = 0;
  if (const int32_t k = FirstSlotOf(g, c.P, c.P); k > 0) o += g.HoldShares(k, c.P);
  if (!SellsStakeInParent(g, c))
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, c.T) == c.P) o += g.HoldShares(k, c.T);
  return o;
}

bool Admitted(GameState& g, const Case& c) {
  if (Refused(g, c)) return false;
  PakArray(g);
  if (RegulatorsRefuse(g, c) || SlotsNeeded(g, c) > kHoldSlots) return false;
  // A circular holding would leave P owning all of itself: refused before
  // anything moves.
  if (OwnStockAfter(g, c) >= 100) Raise(kErrDivideByZero, "the parent would hold all of its own stock");
  if (g.IndNum(c.P) < 3 && PhysHoldingValue(g, c.T, "") > 0) SellLiquidatedPhys(g, c.T);
  if (SellsStakeInParent(g, c)) Divest(g, c.P, c.T, 0);
  return ResolveSubsidiaryBonds(g, c.P, c.T);
}

void CloseSlot(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  g.HoldCorp(0, T) = 0;
  g.Owner(T) = 0;
  g.ST(T) = 2;
  ClearArray(g, 2);
  g.ProjEarn(T) = 0;
  Post(g, c.t_name + " (" + g.Sym(T) + ") has been liquidated into " + g.Sym(P), P, T);
  if (!c.tax_note.empty()) Post(g, c.tax_note);
  if (!c.succession_note.empty()) Post(g, c.succession_note);
}

// The corporations' stakes in P, its own included, as control counts them:
// the active holders'.
int64_t CorporateStakes(GameState& g, int32_t P) {
  int64_t total = 0;
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (g.ST(i) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, i) == P && g.HoldShares(k, i) > 0) total += g.HoldShares(k, i);
  }
  return total;
}

// The other corporate holders of P grow by the stock P retires.
void RestateHolders(GameState& g, int32_t P, int64_t o) {
  const double factor = 100.0 / static_cast<double>(100 - o);
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, i) != P) continue;
      g.HoldShares(k, i) = ToInt64(static_cast<double>(g.HoldShares(k, i)) * factor);
      if (g.HoldShares(k, i) != 0) continue;
      g.XORD(i) -= ToInt64(static_cast<double>(g.HoldCost(k, i)));
      g.HoldCorp(k, i) = 0;
      g.HoldCost(k, i) = 0;
      Post(g, g.CorpName(i) + " stock in " + g.Sym(P) + " cashed out.");
    }
  }
}

// P retires the stock of its own that came back from T.
void RetireOwnStock(GameState& g, Case& c) {
  const int32_t P = c.P;
  const int32_t k = FirstSlotOf(g, P, P);
  if (k == 0) return;
  c.no_float = CorporateStakes(g, P) >= 100;
  c.own_pct = g.HoldShares(k, P);
  g.HoldCorp(k, P) = 0;
  g.HoldShares(k, P) = 0;
  g.HoldCost(k, P) = 0;
  const int64_t o = c.own_pct;
  if (o >= 100) Raise(kErrDivideByZero, "the parent holds all of its own stock");
  RestateHolders(g, P, o);
  g.Shares(P) *= static_cast<double>(100 - o) / 100;
  AdjIndexDivisor(g, P, ToInt32(static_cast<double>(-o)));
  Restate(g, P, ToInt32(static_cast<double>(-o)));
}

void Reselect(GameState& g, const Case& c) {
  if (g.LastCorp == c.T) SelectLastLabel(g, c.T);
  PakArray(g);
  if (g.Selected != c.T) return;
  ChangeSelectedCompany(g, 1);
  CloseAllPopups(g, 0);
  g.PendingPick = c.P;
  g.InputText = g.Sym(c.P);
  SymChanged(g);
}

// A bank or insurer slot followed by an active one is taken at once by a
// new bank or insurer.
void Successor(GameState& g, const Case& c) {
  const int32_t T = c.T;
  if (!IsBankOrInsurer(c.type) || T >= kLastInsurer || g.ST(T + 1) != 1) return;
  if (c.type == kBankIndustry && T < kLastBank) {
    g.PassVal1 = 0;
    g.PassVal2 = g.ExchRate * (2000 + 8000 * g.rng.Rnd());
    CreateBank(g, T, 2);
  } else if (c.type == kInsurerIndustry && T < kLastInsurer) {
    g.PassVal1 = g.ExchRate * (2500 + 5000 * g.rng.Rnd());
    g.PassVal2 = g.ExchRate * (400 + 1200 * g.rng.Rnd());
    CreateInsurer(g, T, 0);
  } else {
    return;
  }
  if (g.ST(T) != 1) return;
  SetSummary(g, T, "");
  g.PriceMode = 3;
  StockPrice(g, T);
  const std::string kind = c.type == kBankIndustry ? "bank, " : "insurer, ";
  Post(g, "A new " + kind + g.CorpName(T) + " (" + g.Sym(T) + ") has been started up.");
}

void Close(GameState& g, Case& c) {
  CloseSlot(g, c);
  RetireOwnStock(g, c);
  CorpControl(g, c.P);
  // The other holders' rounded stakes come to all of P when the public had
  // none of it, and to no more than 100 % otherwise: a float left beside
  // the retired stock stays the public's.
  if (c.own_pct > 0)
    BalanceOwnership(g, c.P, c.no_float ? 1 : 0);
  else if (g.PublicPct == 0)
    BalanceOwnership(g, c.P, 1);
  CleanCo(g, c.T);
  if (g.ActiveCorps > 0) --g.ActiveCorps;  // 0 asks for a recount
  Reselect(g, c);
  BuildWatchListRows(g, 2);
  // What names the company goes with it before a successor takes the slot:
  // no target, bargain, merger, option, stake or bond of the old company
  // passes to the newcomer.
  LetGoOfGoneCompany(g, c.T);
  Successor(g, c);
  for (const int32_t s : c.subsidiaries)
    if (g.IndNum(s) != kHoldingIndustry) SetConsolParent(g, s);
}

void Run(GameState& g, Case& c) {
  g.PassVal1 = 0;
  c.t_name = g.CorpName(c.T);
  c.p_name = g.CorpName(c.P);
  c.type = g.IndNum(c.T);
  if (!Admitted(g, c)) return;
  Transfer(g, c);
  Close(g, c);
}

}  // namespace
}  // namespace tess::liquidation

namespace tess {

void Liquidate(GameState& g, int32_t P, int32_t T) {
  liquidation::Case c{.P = P, .T = T};
  Trap(
      g, "Liquidate", [&] { liquidation::Run(g, c); },
      [P, T] { return "  PARENT = # " + text::Str(P) + " TGT = # " + text::Str(T); },
      [&g] { return g.ActivePlayer; });
}

}  // namespace tess
