// The two coin prices: each walks a random part of the way toward a target
// drawn from the gold or silver target, the years played and the index.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "text/numbers.h"
#include "trading/commodities/draws.h"
#include "trading/market_setup.h"

namespace tess {
namespace {

using commod::Fraction;
using commod::WholeFrom;

int32_t Round(double v) { return text::CInt(v); }

// The targets' growth term: the years played up to the peak year, falling
// by one a year after it, never below -5.
int32_t GrowthTerm(GameState& g) {
  if (g.CryptoPeakYear == 0) g.CryptoPeakYear = 15 + WholeFrom(g, 0, 5);
  const int32_t e = g.Year - g.StartYear;
  int32_t t = e < 1 ? 1 : std::min(e, g.CryptoPeakYear);
  if (e > t) t -= e - t;
  return std::max(t, -5);
}

// A coin's target: `metal` x (base + a draw of 1..draw_hi times the growth
// term), before the random scale of a redraw.
double MetalTarget(GameState& g, double metal, int32_t base, int32_t draw_hi, int32_t growth) {
  return metal * (base + WholeFrom(g, 1, draw_hi) * growth);
}

// A game whose targets were lost (a save that does not hold them) keeps its
// prices and walks on from them; a game without prices draws them afresh.
void TargetsFromPrices(GameState& g) {
  if (g.BitcoinTarget == 0 && g.BitcoinPrice > 0) g.BitcoinTarget = g.BitcoinPrice;
  if (g.EthereumTarget == 0 && g.EthereumPrice > 0) g.EthereumTarget = g.EthereumPrice;
}

void FreshStart(GameState& g, int32_t growth) {
  g.BitcoinTarget = Round(30000 + 30000 * Fraction(g));
  g.EthereumTarget = Round(2000 + 2000 * Fraction(g));
  if (g.GoldTarget > 0 && g.SilverTarget > 0) {
    g.BitcoinTarget = Round(MetalTarget(g, g.GoldTarget, 50, 4, growth));
    g.EthereumTarget = Round(MetalTarget(g, g.SilverTarget, 100, 3, growth));
  }
  g.BitcoinPrice = Round(g.BitcoinTarget * (0.9 + 0.2 * Fraction(g)));
  g.EthereumPrice = Round(g.EthereumTarget * (0.9 + 0.2 * Fraction(g)));
}

// A newly drawn target: with probability 2/3 the index bonus joins it, and
// a ban cuts it to a tenth.
int32_t WithBonusAndBan(GameState& g, double target, double bonus) {
  int32_t t = Round(target);
  if (3 * Fraction(g) > 1) t = Round(t + bonus);
  if (g.CryptoBan == 1) t = Round(t / 10.0);
  return t;
}

void AgeTarget(int16_t& age) { age = static_cast<int16_t>(std::min(age + 1, 20)); }

// The price closes part of its gap to the target, the more the older the
// target; one step in five goes the other way. A step away from a target far
// above the price could carry it below nothing: it stays as far above 0, as
// the market's step would leave it anyway, so no save holds a price below 0.
void WalkPrice(GameState& g, int32_t& price, int32_t target, int16_t age) {
  const double d = static_cast<double>(target) - price;
  int32_t step = Round(d * 0.12 * Fraction(g) + age * 0.01 * d);
  if (5 * Fraction(g) > 4) step = -step;
  price = std::abs(Round(static_cast<double>(price) + step));
}

void Bitcoin(GameState& g, int32_t growth, int32_t bonus) {
  if (g.Seed % 15 == 1 || g.BitcoinTargetAge == 20) {
    const double t = MetalTarget(g, g.GoldTarget, 50, 4, growth);
    g.BitcoinTarget = WithBonusAndBan(g, t * (0.6 + Fraction(g)), bonus);
    g.BitcoinTargetAge = 1;
  } else {
    AgeTarget(g.BitcoinTargetAge);
  }
  WalkPrice(g, g.BitcoinPrice, g.BitcoinTarget, g.BitcoinTargetAge);
}

void Ethereum(GameState& g, int32_t growth, int32_t bonus) {
  if (15 * Fraction(g) > 14 || g.EthereumTargetAge == 20) {
    const double t = MetalTarget(g, g.SilverTarget, 100, 3, growth);
    g.EthereumTarget = WithBonusAndBan(g, t * (0.7 + 0.8 * Fraction(g)), 0.1 * bonus);
    g.EthereumTargetAge = 1;
  } else {
    AgeTarget(g.EthereumTargetAge);
  }
  WalkPrice(g, g.EthereumPrice, g.EthereumTarget, g.EthereumTargetAge);
}

void UpdateCryptoBody(GameState& g) {
  const int32_t growth = GrowthTerm(g);
  if (g.BitcoinTargetAge == 0) g.BitcoinTargetAge = 6;
  if (g.EthereumTargetAge == 0) g.EthereumTargetAge = 6;
  TargetsFromPrices(g);
  if (g.BitcoinTarget == 0 || g.EthereumTarget == 0) return FreshStart(g, growth);
  if (g.GoldTarget < 1 || g.EconFactor == 0 || g.MarketLevel == 0) return;
  const int32_t bonus = static_cast<int32_t>(std::min(text::RoundHalfEven(g.StockIndex), 27000.0));
  Bitcoin(g, growth, bonus);
  Ethereum(g, growth, bonus);
}

}  // namespace

void UpdateCrypto(GameState& g) {
  Trap(g, "UpdateCrypto", [&] { UpdateCryptoBody(g); }, [&] { return "BitCoin =" + text::Str(g.BitcoinPrice); });
}

}  // namespace tess
