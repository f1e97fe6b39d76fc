// Least versions until the funds are built: the slots open as active funds
// with their fixed strategies; their names, prices and notices come with the
// fund model, and a fund invests nothing.
#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "shell/play/headlines.h"
#include "trading/funds.h"

#include <cmath>
#include <string>

namespace tess {

void ETFUpgrade(GameState& g) {
  RecordCall(g, "ETFUpgrade");
  if (g.ST(kBitcoinTrust) > 0 || g.ST(kEthereumTrust) > 0) return;
  for (int32_t n = kFirstFund; n <= 1585; ++n) {
    if (n > kEthereumTrust && g.ST(n) == 1 && g.IndNum(n) == kFundIndustry) continue;
    g.ST(n) = 1;
    g.IndNum(n) = kFundIndustry;
  }
  g.NamesChanged = 1;
}

std::string FundDescription(const GameState&, int32_t fund) {
  static const char* const kStrategies[] = {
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
      "Basic materials (metals, paper, etc., stocks and futures)."};
  if (fund < kFirstFund || fund > kMaxEntity) return "";
  return kStrategies[fund - kFirstFund];
}

// The fund loses its adviser; hiring the next one comes with the fund model.
void ReadviseFund(GameState& g, int32_t adviser, int32_t mode) {
  RecordCall(g, "ReadviseFund", adviser, mode);
  for (int32_t n = kFirstFund; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.FundAdviser(n) != adviser) continue;
    g.FundAdviser(n) = 0;
    return;
  }
}

int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount) {
  RecordCall(g, "ETFAddToPositions", fund, std::llround(amount));
  return 0;
}

// The fund model picks no stock yet.
int32_t PickFundStock(GameState& g, int32_t fund, int32_t candidate) {
  RecordCall(g, "PickFundStock", fund, candidate);
  return 0;
}

// The holding worth least (percentage held times the company's market
// value), once all 15 slots are used.
int32_t SmallestHolding(GameState& g, int32_t entity) {
  if (g.HoldCorp(0, entity) < 15) return 0;
  int32_t smallest = 0;
  double least = 0;
  for (int32_t k = 1; k <= 15; ++k) {
    const int32_t c = g.HoldCorp(k, entity);
    if (c < 1) continue;
    const double value = static_cast<double>(g.HoldShares(k, entity)) * g.MktValue(c);
    if (value <= 0 || (smallest != 0 && value >= least)) continue;
    smallest = c;
    least = value;
  }
  return smallest;
}

void ReplaceFundAdviser(GameState& g, int32_t fund, int32_t exclude, int32_t mode) {
  RecordCall(g, "ReplaceFundAdviser", fund, exclude, mode);
}

void TransferAdvisory(GameState& g, int32_t acquirer, int32_t adviser) {
  RecordCall(g, "TransferAdvisory", acquirer, adviser);
  bool moved = false;
  for (int32_t n = kFirstFund; n <= kMaxEntity; ++n) {
    if (g.FundAdviser(n) != adviser) continue;
    g.FundAdviser(n) = acquirer;
    moved = true;
  }
  if (!moved) return;
  g.Headline = "All ETF management contracts of " + g.Sym(adviser) + " have been transferred to " + g.Sym(acquirer);
  AddNews(g, 0, 0);
}

}  // namespace tess
