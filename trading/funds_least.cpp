// Least versions until the funds are built: the slots open as active funds;
// their names, prices and notices come with the fund model, and a fund
// invests nothing.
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
