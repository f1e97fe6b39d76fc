// The settlement of an approved stock-for-stock merger: the government's
// approvals, the exchange of the target's stock for the acquirer's, and
// the winding-up of the target.
#include <algorithm>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/dominance.h"
#include "engine/deals/liquidation.h"
#include "engine/deals/merger_steps.h"
#include "engine/deals/ownership.h"
#include "engine/finance/corporate.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alerts.h"
#include "trading/convertibles.h"
#include "trading/options.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess::merger {
namespace {

constexpr int32_t kDampedMove = 2;
constexpr size_t kListSize = 100;

void Fail(GameState& g, Deal& d, double share) {
  d.C *= share;
  ChargeCosts(g, d);
}

bool Approve(GameState& g, Deal& d) {
  g.Headline = g.Sym(d.T) + " stockholders approve merger with " + g.Sym(d.A) + " by" + text::Str(d.V) + "% vote.";
  AddNews(g, d.A, d.T);
  g.PassVal1 = d.A;
  g.PassVal2 = d.T;
  g.PassVal3 = 2;
  int32_t mode = 1;
  if (IndusDominance(g, mode) == 1) return true;
  Fail(g, d, 0.6);
  return false;
}

// The company that owns more of the other one survives. False when the
// target owns all of the acquirer: nothing happens, nothing is charged.
bool ExchangeRoles(GameState& g, Deal& d) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, d.T) != d.A) continue;
    if (g.HoldShares(k, d.T) >= 100) return false;
    if (g.HoldShares(k, d.T) <= d.a.cross_pct) continue;
    std::swap(d.A, d.T);
    std::swap(d.a, d.t);
    d.mv0 = g.MktValue(d.T);
    d.swapped = true;
    return true;
  }
  return true;
}

std::string CountryWord(GameState& g, int32_t c) { return c == 0 ? "U.S." : g.CountryName(c); }

// False when the acquirer owns all of the target already, or has no slot
// for it (the government blocks the merger).
bool TakeSlot(GameState& g, Deal& d) {
  const int32_t k = FindHoldingSlot(g, d.A, d.T);
  if (k > 0 && g.HoldCorp(k, d.A) == d.T && g.HoldShares(k, d.A) >= 100) return false;
  if (k > 0) return true;
  g.Headline = CountryWord(g, g.Country(d.T)) + " Govt. blocks merger of " + g.Sym(d.A) + " and " + g.Sym(d.T);
  AddNews(g, d.A, d.T);
  Fail(g, d, 0.7);
  return false;
}

void Announce(GameState& g, Deal& d) {
  g.Headline = g.CorpName(d.A) + " (" + g.Sym(d.A) + ") announces merger with " + g.Sym(d.T);
  AddNews(g, 0, 0);
  UpdateControl(g, d.T);
  UpdateControl(g, d.A);
}

std::string Agency(GameState& g, int32_t country) {
  if (country <= 0) return g.Seed % 2 != 0 ? "Federal Trade Commission" : "U.S. Justice Department";
  const std::string& name = g.CountryName(country);
  return name.size() >= 16 ? "Trade Ministry" : "Govt. of " + text::MixedCase(name);
}

bool MustDivest(GameState& g, const Deal& d, int32_t h) {
  if (h == d.T || g.Owner(h) != g.Owner(d.A)) return false;
  if (g.IndNum(h) != g.IndNum(d.T) && g.IndNum(h) != g.IndNum(d.A)) return false;
  const int32_t k = HoldingSlot(g, h, d.A);
  return k > 0 && g.HoldShares(k, h) >= 20 && g.HoldShares(k, h) <= 50;
}

// In one merger of ten the group's holders of the acquirer in the same
// lines of business must sell; one order in five kills the merger instead.
bool DivestmentOrders(GameState& g, Deal& d) {
  if ((d.T + g.Year + d.A) % 10 != 1) return true;
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (!MustDivest(g, d, h)) continue;
    if (g.rng.Rnd() * 5 > 1) {
      g.Headline = "The " + Agency(g, g.Country(d.A)) + " requires divestment, in " + g.Sym(d.A) + " merger.";
      AddNews(g, 0, 0);
      Divest(g, d.A, h, 0);
      continue;
    }
    g.Headline = "Merger of " + g.Sym(d.A) + " and " + g.Sym(d.T) + " killed by divestment requirement.";
    AddNews(g, 0, 0);
    Fail(g, d, 0.8);
    return false;
  }
  return true;
}

void SettleShortsAndOptions(GameState& g, Deal& d) {
  if (GetShortData(g, d.T, 0) == 2) ShortCover(g, 1, 0, d.T, 0);
  if (CloseOptions(g, 0, d.T, 1, 0) == 1) {
    g.Headline = "All options on " + g.Sym(d.T) + " have been settled, due to the " + g.Sym(d.A) + " merger";
    AddNews(g, 0, 0);
  }
  d.attempt.clear();
  ChargeCosts(g, d);
}

struct Former {
  int64_t pct = 0;
  double cost = 0;
};

// Empties the acquirer's slots of the target: its stake and their cost.
Former RemoveStake(GameState& g, const Deal& d) {
  Former f;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, d.A) != d.T) continue;
    f.pct += g.HoldShares(k, d.A);
    f.cost += static_cast<double>(g.HoldCost(k, d.A));
    g.HoldCorp(k, d.A) = 0;
    g.HoldShares(k, d.A) = 0;
    g.HoldCost(k, d.A) = 0;
  }
  if (f.pct >= 100) f.pct = 99;
  return f;
}

// A company is 100 points of stake, each worth its MktValue: its whole
// value, in the millions its books are kept in, is 100 times MktValue.
constexpr double kPointsOfACompany = 100;

// The acquirer's last net worth restated for the combined company by the
// value ratio, which books the target's part at the acquirer's own
// price-to-book. An acquirer whose stock has fallen to its price floor is
// worth next to nothing against its books, and the ratio would multiply them
// a million times over: the restated worth stays within what both companies'
// books hold together with the whole combined value.
double RestatedNetWorth(GameState& g, const Deal& d, double part, double W, double r) {
  const double own = g.LastNetWorth(d.A);
  const double most = own + part * std::max(g.LastNetWorth(d.T), 0.0) + kPointsOfACompany * W;
  return std::min(own / r, most);
}

// The acquirer grows by the part of the target it did not own: r is its old
// share of the combined value.
double Combine(GameState& g, const Deal& d, double a) {
  const double W = (100 - a) * g.MktValue(d.T) * 0.01 + g.MktValue(d.A);
  const double r = Div(g.MktValue(d.A), W);
  g.Shares(d.A) = Div(g.Shares(d.A), r);
  const double growth = 100 / r - 100;
  AdjustCVTerms(g, d.A, 0, ToInt32(growth));
  AdjustAlertsForSplit(g, d.A, 0, growth);
  g.MktValue(d.A) = W;
  const double part = (100 - a) * 0.01;
  for (auto* t : {&g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD}) (*t)(d.A) += part * (*t)(d.T);
  if (g.LastNetWorth(d.A) > 0) g.LastNetWorth(d.A) = RestatedNetWorth(g, d, part, W, r);
  return r;
}

void CashOutHeadline(GameState& g, const Deal& d, int32_t h, double amount) {
  const int64_t whole = ToInt64(amount);
  const std::string tail = " in " + g.Sym(d.A) + " merger with " + g.Sym(d.T);
  g.Headline = whole == 0 ? g.Sym(h) + " receives cash" + tail
                          : g.Sym(h) + " cashed out for " + text::Trim(g.CurrencySym) + std::to_string(whole) + " " +
                                g.UnitLetter + "." + tail;
  AddNews(g, h, 0);
}

void Note(std::vector<int32_t>& list, int32_t h) {
  if (list.size() < kListSize && (list.empty() || list.back() != h)) list.push_back(h);
}

// One slot of a corporate holder: stock of T becomes stock of A at f per
// point, A's own stock is diluted by r. A stake that rounds to nothing is
// paid in cash by A; returns the cash paid, or 0 when the stake was kept.
double ConvertSlot(GameState& g, Deal& d, int32_t h, int32_t k, double f, double r) {
  const bool of_target = g.HoldCorp(k, h) == d.T;
  const double old_pct = static_cast<double>(g.HoldShares(k, h));
  const int64_t pct = ToInt64(old_pct * (of_target ? f : r));
  if (pct != 0) {
    g.HoldCorp(k, h) = static_cast<int16_t>(d.A);
    g.HoldShares(k, h) = pct;
    Note(of_target ? d.received : d.diluted, h);
    return 0;
  }
  const double amount = old_pct * (of_target ? g.MktValue(d.T) : g.MktValue(d.A) * r);
  g.Cash(h) += amount;
  g.Cash(d.A) -= amount;
  g.XORD(h) += ToInt64(amount - static_cast<double>(g.HoldCost(k, h)));
  g.HoldCorp(k, h) = 0;
  g.HoldShares(k, h) = 0;
  g.HoldCost(k, h) = 0;
  return amount;
}

void ConvertCorporateHolders(GameState& g, Deal& d, double f, double r) {
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    double last = 0;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      const int32_t held = g.HoldCorp(k, h);
      if ((held != d.T && held != d.A) || g.HoldShares(k, h) == 0) continue;
      last = ConvertSlot(g, d, h, k, f, r);
    }
    if (last > 0) CashOutHeadline(g, d, h, last);
  }
}

// A holder that had A already and received more keeps one slot of it.
void JoinDuplicates(GameState& g, const Deal& d) {
  for (int32_t h : d.received) {
    if (std::find(d.diluted.begin(), d.diluted.end(), h) == d.diluted.end()) continue;
    int32_t first = 0;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, h) != d.A) continue;
      if (first == 0) {
        first = k;
        continue;
      }
      g.HoldShares(k, h) += g.HoldShares(first, h);
      g.HoldCost(k, h) += g.HoldCost(first, h);
      g.HoldCorp(first, h) = 0;
      g.HoldShares(first, h) = 0;
      g.HoldCost(first, h) = 0;
      break;
    }
  }
}

// Returns r, the acquirer's former share of the combined value.
double Exchange(GameState& g, Deal& d, const Former& former) {
  const double a = static_cast<double>(former.pct);
  const double r = Combine(g, d, a);
  const double f = (1 - r) / (1 - 0.01 * a);
  // The players' shares of the target are exchanged at the value the
  // acquirer issued its new shares for: the offer's, or, once the roles
  // swapped, the new target's own, which carries no premium.
  CoverShortInMerger(g, d.A, d.T, d.mv0, d.swapped ? 0 : d.P);
  ConvertCorporateHolders(g, d, f, r);
  JoinDuplicates(g, d);
  if (d.L > 0 && HoldingSlot(g, d.L, d.A) > 0) {
    g.Headline = g.Sym(d.L) + " receives stock of " + g.Sym(d.A) + " in merger of " + g.Sym(d.A) + " and " + g.Sym(d.T);
    AddNews(g, 0, 0);
  }
  return r;
}

// A holder that carried an excess-loss account on the target's stock and
// now owns less than 80 % of the acquirer must take it into income.
void RecaptureTargetLoss(GameState& g, const Deal& d) {
  const int32_t e = d.t.ela_holder;
  if (d.t.ela <= 0 || e <= 10) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, e) != d.A || g.HoldShares(k, e) >= 80) continue;
    g.PL(e) += d.t.ela;
    g.HoldCost(k, e) = 0;
    g.Headline = g.Sym(e) + " must recapture Excess Loss A/C on transfer of " + g.Sym(d.T) + " stock.";
    AddNews(g, d.T, e);
  }
}

void OwnWholeTarget(GameState& g, const Deal& d, const Former& former) {
  const int32_t k = FindHoldingSlot(g, d.A, d.T);
  const double a = static_cast<double>(former.pct);
  const double bought = former.pct > 0 ? former.cost + g.MktValue(d.T) * (100 - a) : 100 * g.MktValue(d.T);
  g.HoldCorp(k, d.A) = static_cast<int16_t>(d.T);
  g.HoldShares(k, d.A) = 100;
  g.HoldCost(k, d.A) = std::min(d.t.base, bought);
  if (g.HoldCorp(0, d.A) < k) g.HoldCorp(0, d.A) = static_cast<int16_t>(k);
  RecaptureTargetLoss(g, d);
}

// While the corporations hold more than the players' long shares leave of
// A (100 % less their percentage, rounded up), the first largest stake
// gives up a point; a stake used up is paid out at one point's value.
void BalanceStakes(GameState& g, int32_t A) {
  const int64_t whole = CorporateRoom(g, A);
  for (;;) {
    int64_t total = 0, top = 0;
    int32_t th = 0, tk = 0;
    for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h)
      for (int32_t k = 1; k <= kHoldSlots; ++k) {
        if (g.HoldCorp(k, h) != A) continue;
        total += g.HoldShares(k, h);
        if (g.HoldShares(k, h) > top) top = g.HoldShares(k, h), th = h, tk = k;
      }
    if (total <= whole || th == 0) return;
    if (--g.HoldShares(tk, th) > 0) continue;
    g.Cash(th) += g.MktValue(A);
    g.XORD(th) += ToInt64(g.MktValue(A) - static_cast<double>(g.HoldCost(tk, th)));
    g.HoldCorp(tk, th) = 0;
    g.HoldCost(tk, th) = 0;
  }
}

bool Either(GameState& g, const Deal& d, int32_t ind) { return g.IndNum(d.A) == ind || g.IndNum(d.T) == ind; }

// Whether the target is folded into the acquirer or stays a subsidiary.
bool FoldsIn(GameState& g, const Deal& d) {
  if (g.IndNum(d.A) < 3 || g.IndNum(d.T) < 3) return false;
  const bool holding = Either(g, d, kHoldingIndustry);
  if (g.IndNum(d.A) != g.IndNum(d.T)) {
    if (!holding) return false;
    if (g.IndNum(d.A) == kHoldingIndustry && g.Seed % 10 != 7) return false;
    if (g.TaxLossCarry(d.T) < -10) return false;
  }
  return !(g.TaxLossCarry(d.T) < -10 && g.rng.Rnd() * 10 > 1 && holding);
}

void WindUp(GameState& g, Deal& d, double r, int32_t a) {
  g.MktValue(d.T) = d.mv0;
  AdjIndexDivisor(g, d.T, 100 - a);
  RescaleHistory(g, d.A, 1.0L / r);  // a share of A is now worth 1 / r of one before
  g.PriceMode = kDampedMove;
  StockPrice(g, d.T);
  BalanceStakes(g, d.A);
  if (!FoldsIn(g, d)) return;
  if (g.TaxLossCarry(d.T) < -1000 * g.ExchRate && g.TaxLossCarry(d.A) > -500) Infusion(g, d.A, d.T);
  Liquidate(g, d.A, d.T);
  RecaptureExcessLoss(g, d.A, 0);
  if (g.ST(d.T) == 1 && g.IndNum(d.T) == kHoldingIndustry) Liquidate2(g, d.T);
}

}  // namespace

bool Settle(GameState& g, Deal& d) {
  if (!Approve(g, d) || !ExchangeRoles(g, d) || !TakeSlot(g, d)) return false;
  Announce(g, d);
  if (!DivestmentOrders(g, d)) return false;
  SettleShortsAndOptions(g, d);
  const Former former = RemoveStake(g, d);
  const double r = Exchange(g, d, former);
  OwnWholeTarget(g, d, former);
  WindUp(g, d, r, static_cast<int32_t>(former.pct));
  return true;
}

}  // namespace tess::merger
