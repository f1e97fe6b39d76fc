// What each fund slot invests in: its strategy text and, for the sector
// funds, the industries (or, for the East Asia fund, the countries) whose
// stocks fit it.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "trading/funds.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int32_t kEastAsiaFund = 1593;
constexpr int32_t kLastStockDraw = 1580;
constexpr int kCountedDraws = 2000;
// Inactive draws are not counted; in a world of few companies this bounds
// the search all the same.
constexpr int kAllDraws = 200 * kCountedDraws;

const char* const kDescriptions[] = {
    "Bitcoin cryptocurrency and some cash equivalents.",
    "Ethereum cryptocurrency and some cash equivalents.",
    "Long-term and short-term government bonds.",
    "Investment-grade corporate bonds.",
    "High-yield junk-rated corporate bonds.",
    "Triple leverage long (bullish) Stock Index futures.",
    "Triple leverage inverse (bearish) Stock Index futures.",
    "Automobile makers, auto parts, tire manufacturers.",
    "High tech stocks (biotech, software, computers, etc.)",
    "Energy sector (oil, oil service, utilities, engineering).",
    "Food and beverage production, restaurants, supermarkets.",
    "Health care services, biotech, drugs, drugstores.",
    "A wide variety of retailers, including restaurants.",
    "Transportation (rail, air, trucking, and shipping).",
    "East Asia stocks (China, Japan, Korea, Hong Kong, etc.)",
    "Heavy industrial (defense, capital goods, machinery).",
    "Financials (banks, insurance, brokers, holding cos.)",
    "Consumer goods (household, tobacco, food, clothing).",
    "Real estate (housing, materials, hotels, furnishings).",
    "Services (media, Internet, cable, advertising, security).",
    "Natural resources (oil, mining, paper, and agriculture).",
    "Basic materials (metals, paper, etc., stocks and futures).",
};

// The industries of each sector fund 1586..1600 (for 1593, countries).
const std::vector<int32_t> kUniverse[] = {
    {3, 18, 55, 67, 68},
    {4, 10, 24, 26, 30, 35, 39, 40, 61, 64},
    {7, 8, 63, 69},
    {15, 17, 28, 34, 46, 57},
    {4, 21, 22, 43, 56},
    {41, 42, 43, 44, 45, 46, 47, 48, 57},
    {11, 16, 23, 25, 52},
    {8, 18, 22, 26, 27, 28, 35, 40, 47, 48},
    {13, 14, 20, 49, 53, 54, 64},
    {1, 2, 37},
    {17, 19, 28, 31, 32, 33, 34, 58, 60, 66},
    {5, 6, 59, 60, 63},
    {27, 29, 36, 39, 62, 65},
    {7, 9, 12, 15, 33, 50},
    {6, 9, 12, 20, 33, 50, 51},
};

bool Fits(const GameState& g, int32_t fund, int32_t c) {
  const std::vector<int32_t>& list = kUniverse[fund - funds::kFirstStockFund];
  const int32_t key = fund == kEastAsiaFund ? g.Country(c) : g.IndNum(c);
  return std::find(list.begin(), list.end(), key) != list.end();
}

// A drawn company the fund may buy: it fits, a sixth or more of it is in
// public hands, and the fund does not hold it yet but has room for it.
bool Buyable(GameState& g, int32_t fund, int32_t c) {
  if (!Fits(g, fund, c)) return false;
  CorpControl(g, c);
  if (g.PublicPct < 15) return false;
  return HoldingSlot(g, fund, c) == 0 && FindHoldingSlot(g, fund, c) != 0;
}

int32_t DrawStock(GameState& g, int32_t fund) {
  int counted = 0;
  for (int draw = 0; draw < kAllDraws && counted < kCountedDraws; ++draw) {
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstCorp, kLastStockDraw));
    if (g.ST(c) != 1) continue;
    ++counted;
    if (Buyable(g, fund, c)) return c;
  }
  return 0;
}

}  // namespace

std::string FundDescription(int32_t fund) {
  if (fund < kFirstFund || fund > kMaxEntity) return "";
  return kDescriptions[fund - kFirstFund];
}

int32_t PickFundStock(GameState& g, int32_t fund, int32_t candidate) {
  int32_t pick = 0;
  Trap(
      g, "PickFundStock",
      [&] {
        if (fund < funds::kFirstStockFund || fund > kMaxEntity) return;
        if (candidate <= 10) {
          pick = DrawStock(g, fund);
        } else if (g.IndNum(candidate) == kHoldingIndustry || Fits(g, fund, candidate)) {
          pick = candidate;
        }
      },
      nullptr, [fund] { return fund; });
  return pick;
}

int32_t LargestHoldingSlot(GameState& g, int32_t entity) {
  int32_t best = 0;
  double largest = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, entity);
    if (c <= 10) continue;
    const double value = g.MktValue(c) * static_cast<double>(g.HoldShares(k, entity));
    if (best == 0 || value > largest) {
      best = k;
      largest = value;
    }
  }
  return best;
}

}  // namespace tess
