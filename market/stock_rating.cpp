// The analyst rating and one-line quote of a stock.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "market/control.h"
#include "core/industry_codes.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "reports/history_stats.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

const char* const kRatingWord[] = {"", "Strong Buy", "Buy", "Hold", "Sell", "Strong Sell"};

// A fund by its six-month change and its current monthly trend, tilted by
// the season.
int32_t FundRating(GameState& g, int32_t N) {
  const int32_t x = PctChange(g, N, 6);
  const int32_t t = TrendRun(g, N);
  int32_t b = 3;
  if (std::abs(x) < 10 && t > 0) b = 2;
  if (x > 10 && t == 0) b = 2;
  if (x > 10 && t > 0) b = 1;
  if (x < -10 && t == 0) b = 4;
  if (std::abs(x) < 10 && t < 0) b = 4;
  if (x < -10 && t < 0) b = 5;
  if ((g.Quarter + N) % 2 == 0) b += g.Quarter <= 2 ? -1 : 1;
  return b;
}

// The target value the analysts weigh the price against.
double AnalystTarget(GameState& g, int32_t N) {
  g.PriceMode = 4;
  StockPrice(g, N);
  double d = text::RoundHalfEven(g.PriceAux);
  if (N == std::abs(g.AsbestosCorp) || (g.SuperfundCorp != 0 && N == g.SuperfundCorp))
    d = text::RoundHalfEven(0.6 * d);
  if (N % 2 == g.Quarter % 2) {
    d = text::RoundHalfEven(1.5 * d);
  } else if (N % 3 == g.Quarter % 3) {
    d = text::RoundHalfEven(0.65 * d);
  }
  return d;
}

// A company by its market value against the analysts' target.
int32_t CompanyRating(GameState& g, int32_t N) {
  const double d = AnalystTarget(g, N);
  const double mv = g.MktValue(N);
  int32_t b = 3;
  if (0.92 * d > mv) b = 2;
  if (0.75 * d > mv && g.PL2(N) < g.PL1(N) && g.PL3(N) < g.PL2(N) && g.CredRating(N) > 7) b = 1;
  if (1.2 * d < mv) b = 4;
  if (1.35 * d < mv || g.CredRating(N) < 2) b = 5;
  return b;
}

std::string QuoteLine(GameState& g, int32_t N, int32_t b) {
  const std::string p = text::Trim(text::Using("* #######,.00", Div(g.MktValue(N), g.Shares(N))));
  if (g.PublicPct <= 0) return "Stock Value:  " + p + "  (Not Traded)";
  const std::string line = "Price:  " + p + "  Rated:  " + g.RatingWord;
  return b > 1 && b < 5 ? "Stock " + line : line;
}

}  // namespace

int32_t StockRatingLine(GameState& g, int32_t N) {
  if (!IsCorp(N) || g.ST(N) != 1) return 0;
  int32_t b = g.IndNum(N) == kFundIndustry ? FundRating(g, N) : CompanyRating(g, N);
  b = std::clamp(b, 1, 5);
  g.RatingWord = kRatingWord[b];
  CorpControl(g, N);
  const std::string line = QuoteLine(g, N, b);
  // The single-screen edition shows the rating without the quote line.
  if (g.SingleScreen != 1) g.RatingLine = line;
  return b;
}

}  // namespace tess
