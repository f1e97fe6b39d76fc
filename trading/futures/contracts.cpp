// What a commodity contract covers and what it costs for a delivery month:
// the spot price carried forward month by month at a rate set by the
// commodity's carry and the prime rate, with the nearest unexpired month at
// spot.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/price_labels.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

constexpr int32_t kGold = 2, kSilver = 3, kIndex = 6;

// Beyond this many months the carry rate has decayed below anything a
// double can add to 1, so further months change no price.
constexpr int64_t kMostCarryMonths = 1200;

// The spot-price label of each futures commodity and the characters of the
// masked price it keeps; the coins have none.
struct SpotLabel {
  int id;
  long keep;
};
constexpr SpotLabel kSpotLabels[] = {{154, 9}, {159, 9}, {161, 7}, {163, 7}, {165, 7}, {114, 11}};

// The carry kept inside its working range while a game runs: a small
// positive or negative carry is pushed out of the dead zone, a low carry of
// gold or silver is drawn afresh (they are never cheaper later), and the
// extremes are capped.
void ClampCarry(GameState& g, int32_t c) {
  int16_t& carry = g.CommodCarry(c);
  if (carry >= 0 && carry <= 9)
    carry = 10;
  else if (carry >= -9 && carry <= -1)
    carry = -11;
  if ((c == kGold || c == kSilver) && carry < 5)
    carry = ToInt16(text::RoundHalfEven(20 + 20 * commod::Fraction(g)));
  if (carry > 200) carry = 200;
  if (carry < -28) carry = -25;
}

// Whether this month's contracts have already gone to delivery: the expiry
// runs at ticks 250, 750 and 1250, and the players' ticks at the start of a
// pass belong to the month that just closed.
bool CurrentMonthExpired(const GameState& g) {
  const int32_t c = g.COCNT;
  return (c >= 251 && c <= 500) || (c >= 751 && c <= 1000) || c > 1250 || c < g.NumPlayers;
}

int64_t CarryMonths(GameState& g, int32_t month, int32_t year) {
  int64_t n = (static_cast<int64_t>(year) - g.Year) * 12 + month -
              static_cast<int64_t>(std::ceil(GameMonth(g, g.COCNT)));
  if (CurrentMonthExpired(g)) --n;
  return std::clamp<int64_t>(n, 0, kMostCarryMonths);
}

// The spot price in U.S. dollars a unit (a negative spot is stored back
// positive first); 0 for the coins, which have no futures.
double Spot(GameState& g, int32_t c) {
  switch (c) {
    case 1: g.OilPrice = std::fabs(g.OilPrice); return 100.0 * g.OilPrice;
    case 2: g.GoldPrice = std::fabs(g.GoldPrice); return g.GoldPrice;
    case 3: g.SilverPrice = std::fabs(g.SilverPrice); return g.SilverPrice;
    case 4: g.WheatPrice = std::fabs(g.WheatPrice); return g.WheatPrice;
    case 5: g.CornPrice = std::fabs(g.CornPrice); return g.CornPrice;
    case 6: g.StockIndex = std::fabs(g.StockIndex); return g.StockIndex;
    default: return 0;
  }
}

// The spot price into its label. Oil and the index are written only one
// time in three while the ticker runs fast; that draw is made whether or not
// the window is open, so that an open window does not change the game.
void ShowSpot(GameState& g, int32_t c, double spot) {
  if (c < 1 || c > kIndex) return;
  if ((c == 1 || c == kIndex) && g.TickerSpeed > 60 && 3 * commod::Fraction(g) >= 1) return;
  const SpotLabel& l = kSpotLabels[c - 1];
  commod::ShowSpotLabel(g, l.id, spot, l.keep);
}

}  // namespace

std::string GetCommodData(GameState& g, const std::string& name, int32_t mode) {
  if (const int32_t c = futures::CommodityNumber(name)) return futures::ContractSpec(c);
  g.ui().MessageBox({"Error in FUNCTION GetCommodData() SELECT/CASE: T$ = " + text::Trim(name) + "  Z$ = " + name +
                         " Commodity$ = " + g.CommodSel + " X&=" + text::Str(mode) + " COCNT =" + text::Str(g.COCNT),
                     g.ProgTitle});
  return "ERROR";
}

namespace {

// Reckons the unrounded futures price of one unit into `price`. Gives the
// text GetCommodPrice shows in place of a price ("ERROR" for an unknown
// name, "" when the reckoning fails), or nothing when `price` holds it.
std::optional<std::string> ReckonPrice(GameState& g, const std::string& name, int32_t month, int32_t year,
                                       int32_t diag, double& price) {
  std::optional<std::string> instead;
  const bool ok = Trap(g, "GetCommodPrice", [&] {
    if (year < g.Year) year = g.Year + 1;
    const int32_t c = futures::CommodityNumber(name);
    if (c == 0) {
      instead = GetCommodData(g, name, 2);
      return;
    }
    if (g.NoGame != "Y") ClampCarry(g, c);
    const double rate = 0.000065 * g.CommodCarry(c) * std::min(static_cast<double>(g.PrimeTarget), 12.0) / 12;
    const double factor = futures::CarryFactor(rate, CarryMonths(g, month, year));
    const double spot = Spot(g, c);
    ShowSpot(g, c, spot);
    price = factor * spot;
  });
  if (!ok) {
    const int32_t c = futures::CommodityNumber(name);
    const std::string spec = c == 0 ? "" : futures::ContractSpec(c);
    g.ui().MessageBox({"Diag& =" + text::Str(diag) + " A$ = " + spec, g.ProgTitle});
    return std::string();
  }
  return instead;
}

constexpr const char* kPriceMask = "* #####.00";

}  // namespace

std::string GetCommodPrice(GameState& g, const std::string& name, int32_t month, int32_t year, int32_t diag) {
  double price = 0;
  if (auto instead = ReckonPrice(g, name, month, year, diag, price)) return *std::move(instead);
  return text::Replace(text::Using(kPriceMask, price), " ", "");
}

double CommodPriceValue(GameState& g, const std::string& name, int32_t month, int32_t year, int32_t diag) {
  double price = 0;
  if (ReckonPrice(g, name, month, year, diag, price)) return 0;
  return text::RoundUsing(price, 2);
}

double FuturesValue(GameState& g, const std::string& record) {
  futures::Row row;
  row.record = futures::Parse(record);
  row.commodity = futures::CommodityNumber(row.record.name);
  return FuturesValue(g, row);
}

double FuturesValue(GameState& g, const futures::Row& row) {
  const futures::Record& r = row.record;
  const int32_t c = row.commodity;
  if (c == 0) {
    GetCommodData(g, r.name, 1);  // its notice names the unknown commodity
    return 0;
  }
  const double price = CommodPriceValue(g, r.name, ToInt32(r.month), ToInt32(r.year), 1);
  const double value = r.contracts * futures::ContractSize(c) * price * g.ExchRate;
  return r.owner > kMaxPlayers ? value * 0.000001 : value;
}

}  // namespace tess
