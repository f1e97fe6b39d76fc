// A corporation buys stock in another: an open-market buy below 6 % of the
// company, a cash tender offer from there on, priced, checked against the
// float, the buyer's cash and the banking regulators, booked and announced.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/deals/liquidation.h"
#include "engine/deals/ownership.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/computer_players.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr int32_t kTenderStake = 6;       // a stake from this percentage on is bought by tender
constexpr int32_t kFirstManagedFund = 1579;
constexpr int32_t kLastFixedFund = 1585;  // funds 1579..1585 never buy stock
constexpr int32_t kLastBuyableFund = 1583;
constexpr int32_t kFirstFundNumber = 1579;

struct Purchase {
  int32_t B = 0, T = 0;
  int64_t p = 0;      // percentage bought
  int64_t h = 0;      // the buyer's stake before
  int32_t k = 0;      // its holding slot
  float V0 = 0;       // the target's market value before
  int32_t F0 = 0;     // the float before
  double W = 0;       // offer value
  int64_t P = 0;      // the players' percentage
  int32_t F = 0;      // the float net of players
  double C = 0;       // cost
  bool priced = false;
  // Control of the target before the purchase.
  int32_t tax_parent = 0, largest = 0, control = 0, outside = 0;
};

bool IsFundBuyer(GameState& g, int32_t n) { return g.IndNum(n) == kFundIndustry; }

bool Starts(GameState& g, Purchase& d) {
  const int32_t B = d.B, T = d.T;
  if (B == T || B < kFirstCorp) return false;
  if (IsFundBuyer(g, B) && B >= kFirstManagedFund && B <= kLastFixedFund) return false;
  if (IsFundBuyer(g, B) && d.p > 1 && HoldingSlot(g, B, T) > 0) d.p = 1;
  if (g.IndNum(T) == kFundIndustry && T > kLastBuyableFund) return false;
  d.k = FindHoldingSlot(g, B, T);
  if (d.k == 0) return false;
  if (g.HoldCorp(d.k, B) == T) d.h = ToInt64(static_cast<double>(g.HoldShares(d.k, B)));
  return true;
}

void ReadControl(GameState& g, Purchase& d) {
  d.V0 = static_cast<float>(g.MktValue(d.T));
  CorpControl(g, d.T);
  d.F0 = g.PublicPct;
  d.tax_parent = g.TaxParent;
  d.largest = g.LargestHolder;
  d.control = g.CtrlCount;
  d.outside = g.OutsidePct;
}

void Price(GameState& g, Purchase& d) {
  const double v0 = d.V0;
  if (d.T >= kFirstFundNumber)
    d.W = 1.01 * v0;
  else if (d.h + d.p < kTenderStake)
    d.W = (1 + 0.3 * 0.005 * g.Difficulty * static_cast<double>(d.p)) * v0;
  else
    d.W = TenderPrice(g, d.B, d.T, static_cast<double>(d.p), d.F0);
  g.MktValue(d.T) = d.W;
  d.priced = true;
}

bool FloatCovers(GameState& g, Purchase& d) {
  d.P = PlayersShares(g, d.T, 1);
  d.F = ToInt32(static_cast<double>(d.F0 - d.P));
  g.PublicPct = ToInt16(d.F);
  return d.F >= d.p;
}

bool TakeoverAttempt(const Purchase& d) {
  const int64_t left = d.F - d.p;
  return left < 81 && d.tax_parent == 0 && (d.largest <= 10 || left <= 59) && d.control <= 49 &&
         (d.control <= d.p + d.h || d.outside - d.h != d.F) && d.B > 10;
}

// Banking regulators halt a takeover between banks of different groups,
// save in one quarter in six; attempts in a row make one headline.
bool Halted(GameState& g, const Purchase& d) {
  const int32_t B = d.B, T = d.T;
  if (!TakeoverAttempt(d) || g.IndNum(B) != kBankIndustry || g.IndNum(T) != kBankIndustry) return false;
  if (g.Owner(B) == g.Owner(T) || (g.Year + g.Quarter + T + B) % 6 == 1) return false;
  g.Headline = "Banking regulators halt attempted takeover of " + g.Sym(T) + " by " + g.Sym(B);
  if (g.Headlines(60).rfind("Banking", 0) != 0)
    AddNews(g, B, T);
  else
    g.Headline.clear();
  return true;
}

void Book(GameState& g, Purchase& d) {
  const int32_t B = d.B, T = d.T, k = d.k;
  g.HoldCorp(k, B) = static_cast<int16_t>(T);
  g.HoldShares(k, B) += d.p;
  g.HoldCost(k, B) += d.C;
  if (g.HoldCorp(0, B) < k) g.HoldCorp(0, B) = static_cast<int16_t>(k);
  g.Cash(B) -= d.C;
  g.PricePremium(T) = ToInt32(g.PricePremium(T) + 0.2 * static_cast<double>(d.p));
  if (d.p > 5) g.PricePremium(T) += 5;
}

void TenderHeadline(GameState& g, const Purchase& d) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  if (d.h + d.p < kTenderStake) return;
  g.PriceMode = 0;
  StockPrice(g, d.T);
  const std::string verb = g.Sym(d.B).size() < 12 ? " completes" : " makes";
  g.Headline = g.Sym(d.B) + verb + " cash tender offer for " + g.Sym(d.T) + " at " + text::Trim(g.CurrencySym) +
               g.PriceText + " per share.";
  if (d.B >= kFirstFundNumber || d.T >= kFirstFundNumber || (d.T == g.MergerTarget && d.h >= 1))
    g.Headline.clear();
  AddNews(g, 0, 0);
}

void PurchaseHeadline(GameState& g, const Purchase& d) {
  const int32_t B = d.B, T = d.T;
  const std::string verb = 2 * g.rng.Rnd() > 1 ? " has bought" : " acquires";
  g.Headline = g.Sym(B) + verb + text::Str(d.p) + "% of " + g.Sym(T);
  if (d.C >= 0.7)
    g.Headline += " for " + text::Trim(g.CurrencySym) + text::Trim(text::Using("###,", d.C)) + " " + g.UnitLetter + ".";
  const int64_t stake = g.HoldShares(d.k, B);
  if (stake > d.p) g.Headline += " and now owns" + text::Str(stake) + "% of its shares";
  if (B >= kFirstFundNumber)
    g.Headline.clear();
  else
    AddNews(g, 0, 0);
}

// The target ends halfway between its old value and the offer; players are
// cashed out of a company gone private, and a whole same-industry company
// without a loss carried forward may be merged into the buyer.
void Aftermath(GameState& g, const Purchase& d) {
  const int32_t B = d.B, T = d.T;
  ChartsInsert(g, T);
  if (d.V0 > 0) {
    g.MktValue(T) = (static_cast<double>(d.V0) + d.W) / 2;
    ChartsInsert(g, T);
  }
  CorpControl(g, T);
  g.PublicPct = ToInt16(static_cast<double>(g.PublicPct - d.P));
  if (g.PublicPct <= 0 && PlayerWithStake(g, T) > 0) AutoStockSale(g, 0, T, 0);
  const int32_t type = g.IndNum(T);
  if (d.p == 100 && B > 10 && g.IndNum(B) == type && type >= 3 && type <= kUtilityIndustry && g.Seed % 2 == 1 &&
      g.TaxLossCarry(T) >= 0)
    Liquidate(g, B, T);
  UpdateControl(g, T);
}

void Run(GameState& g, Purchase& d) {
  if (!Starts(g, d)) return;
  ReadControl(g, d);
  // Without a float there is nothing to buy, and nothing to price a tender by.
  if (d.F0 <= 0) return;
  Price(g, d);
  d.C = d.W * static_cast<double>(d.p);
  if (!FloatCovers(g, d) || Halted(g, d) || g.Cash(d.B) < d.C) {
    g.MktValue(d.T) = d.V0;
    return;
  }
  Book(g, d);
  TenderHeadline(g, d);
  PurchaseHeadline(g, d);
  Aftermath(g, d);
}

}  // namespace

double TenderPrice(GameState& g, int32_t buyer, int32_t target, double percent, int32_t float_pct) {
  const double p = percent;
  double q = std::min(p, 25.0) * 0.1 + p * 0.05 + 2 + (buyer + target + g.Year + g.Quarter) % 6 +
             std::ceil(Div(5 * p, float_pct));
  if (q < 5) q = 5;
  if (q > 15) q = 18;
  return (1 + q / 100) * g.MktValue(target) * 1.01;
}

void BuyStock(GameState& g, int32_t buyer, int32_t company) {
  Purchase d{.B = buyer, .T = company};
  d.p = ToInt64(g.PassVal1);
  g.PassVal1 = 0;
  const bool ok = Trap(
      g, "BuyStock", [&] { Run(g, d); },
      [&] { return "  Target # " + text::Str(company) + " Buyer #" + text::Str(buyer); });
  if (!ok && d.V0 > 0) g.MktValue(company) = d.V0;
}

}  // namespace tess
