// Forced sales of an overdrawn entity's stock holdings, slot by slot and lot
// by lot, with the block discount a large player sale takes and the price
// pressure a corporation's sales put on the company sold.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/liquidity.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

// A player's lots grow with what is left of the holding.
constexpr int64_t kTenthLotAbove = 1000000;
// A corporation's sales never push the company's value below this share of
// what it was before them.
constexpr double kFloorShare = 0.8;

// One holding slot being sold.
struct LiqSale {
  int32_t E = 0;
  int32_t k = 0;
  int32_t C = 0;
  double floor = 0;
  int32_t tier = 0;  // block-discount tier of a large player sale
  int64_t sold = 0;
};

double SharePrice(GameState& g, int32_t C) { return g.Shares(C) > 0 ? g.MktValue(C) / g.Shares(C) : 0; }

int32_t BlockTier(double needed) {
  static constexpr double kTops[] = {7500, 50000, 100000, 250000, 500000, 1000000};
  return static_cast<int32_t>(std::count_if(std::begin(kTops), std::end(kTops), [&](double t) { return needed > t; }));
}

int64_t PlayerLot(int64_t a) {
  if (a > kTenthLotAbove) return std::llround(a / 10.0);
  if (a > 500) return 100;
  if (a > 100) return 20;
  if (a > 50) return 10;
  if (a > 25) return 5;
  if (a > 2) return 2;
  return 1;
}

void Book(GameState& g, const LiqSale& s, double proceeds, long double cost_part) {
  g.Cash(s.E) += proceeds;
  const long double gain = proceeds - cost_part;
  if (IsPlayer(s.E)) g.CapGains(s.E) += gain;
  else g.XORD(s.E) += std::llround(static_cast<double>(gain));
}

// The last share (or percent) goes whole and frees the slot.
void SellWhole(GameState& g, LiqSale& s) {
  const double proceeds = IsPlayer(s.E) ? SharePrice(g, s.C) - 10 : 0.999 * g.MktValue(s.C);
  const long double cost = g.HoldCost(s.k, s.E);
  s.sold += g.HoldShares(s.k, s.E);
  g.HoldCorp(s.k, s.E) = 0;
  g.HoldShares(s.k, s.E) = 0;
  g.HoldCost(s.k, s.E) = 0;
  if (g.HoldCorp(0, s.E) > 0) --g.HoldCorp(0, s.E);
  Book(g, s, proceeds, cost);
}

void SellLot(GameState& g, LiqSale& s) {
  const bool player = IsPlayer(s.E);
  const int64_t a = g.HoldShares(s.k, s.E);
  const int64_t lot = player ? PlayerLot(a) : 1;
  long double& cost = g.HoldCost(s.k, s.E);
  const long double part = player && a > kTenthLotAbove ? cost / 10 : cost * lot / a;
  cost = player ? std::max(cost - part, 0.0L) : cost - part;
  g.HoldShares(s.k, s.E) = a - lot;
  // Selling out of a consolidated subsidiary brings back its excess loss.
  if (!player && a >= 80 && a - lot < 80 && cost < 0) RecaptureExcessLoss(g, s.C, s.E);
  s.sold += lot;
  Book(g, s, player ? lot * SharePrice(g, s.C) : g.MktValue(s.C), part);
}

// A corporation's sale presses the price, down to just above the floor; a
// company seller may lose some growth.
void AfterCorporateLot(GameState& g, const LiqSale& s) {
  g.MktValue(s.C) *= 0.995;
  if (g.MktValue(s.C) < s.floor) g.MktValue(s.C) = 1.01 * s.floor;
  if (s.E >= kFirstCompany && g.WorkingCapital(s.E) > 50 && 20 * g.rng.Rnd() < g.GR(s.E)) --g.GR(s.E);
}

void Announce(GameState& g, const LiqSale& s) {
  g.PriceMode = 0;
  StockPrice(g, s.C);
  const bool player = IsPlayer(s.E);
  const std::string verb = player && g.IsComputer(s.E) == 1 ? " sells " : " forced to sell ";
  const std::string count = text::Trim(text::Using("* ###,", static_cast<double>(s.sold)));
  const std::string unit = player ? (s.sold == 1 ? " share" : " shares") : "%";
  g.Headline = (player ? g.PlayerStatus(s.E) : g.Sym(s.E)) + verb + count + unit + " of " + g.Sym(s.C) +
               " stock at " + text::Trim(g.CurrencySym) + g.PriceText + (player ? " a share." : "");
  AddNews(g, s.C, s.E);
  g.PricePremium(s.C) -= 2 * s.tier;
  ChartsInsert(g, s.C);
}

// A large player sale marks the company down by the size of the block the
// shortfall calls for. False when the slot cannot be sold: a company priced
// at 0 gives no share count to aim at.
bool BlockDiscount(GameState& g, LiqSale& s) {
  const int64_t a = g.HoldShares(s.k, s.E);
  if (!IsPlayer(s.E) || a <= 7500 || g.Cash(s.E) >= 0) return true;
  const double price = SharePrice(g, s.C);
  if (price <= 0) return false;
  const double needed = std::min(std::round(-g.Cash(s.E) / price), static_cast<double>(a));
  s.tier = BlockTier(needed);
  g.MktValue(s.C) *= 1 - 0.01 * s.tier;
  return true;
}

void SellSlot(GameState& g, int32_t E, int32_t k, std::string& result) {
  LiqSale s{E, k, g.HoldCorp(k, E)};
  if (!IsPlayer(E)) s.floor = kFloorShare * g.MktValue(s.C);
  if (g.IndNum(E) == kInsurerIndustry && E >= kFirstInsurer && g.GR(E) > -5) g.GR(E) -= 3;
  if (!BlockDiscount(g, s)) return;
  while (g.Cash(E) < 0 && g.HoldShares(k, E) > 0) {
    if (g.HoldShares(k, E) < 2) SellWhole(g, s);
    else SellLot(g, s);
    if (!IsPlayer(E)) AfterCorporateLot(g, s);
  }
  if (s.sold == 0) return;
  Announce(g, s);
  result += std::to_string(s.C) + "^";
}

}  // namespace

std::string StockLiq(GameState& g, int32_t entity) {
  std::string result;
  Trap(
      g, "StockLiq",
      [&] {
        for (int32_t k = 1; k <= kHoldSlots; ++k)
          if (IsCorp(g.HoldCorp(k, entity)) && g.HoldShares(k, entity) > 0) SellSlot(g, entity, k, result);
      },
      {}, [&] { return entity; });
  return result;
}

}  // namespace tess
