/*
 * Turns a corporation's quarterly result into a headline, a quote on the ticker line and, for a
 * watched company, a price move. The functions work on the company t.N and read figures and texts
 * that must already be in the TickContext, such as EpsText, STARTMV and STARTPE. The headline
 * function leaves its text pending in g.Headline, while the surprise function posts its own at
 * once.
 */
#include "engine/news/earnings_news.h"

#include <cmath>

#include "core/industry_codes.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation_tables.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr int32_t kQuietTicks = 30;          // since the last headline
constexpr std::size_t kTickerShort = 115;    // a line shorter than this takes any stock
// Tested before a piece is added, so the finished line can run past this length.
constexpr std::size_t kTickerFull = 150;
constexpr double kSplitAbove = 300;

bool SlotMentionsEarnings(GameState& g) {
  return g.Headlines(59).find("earnings") != std::string::npos ||
         g.Headlines(60).find("earnings") != std::string::npos;
}

// A company without shares yields 0 instead of a division by zero.
double PerShare(GameState& g, int32_t n, double v) { return g.Shares(n) == 0 ? 0 : v / g.Shares(n); }

}  // namespace

void EarningsHeadline(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  t.LABEL = "26890A";
  // The gap must exceed 30 ticks: after news at tick 100, tick 131 is the first that passes.
  if (!g.Headline.empty() || g.COCNT - g.LastNewsTick <= kQuietTicks) return;
  if (g.IndNum(n) == kFundIndustry || SlotMentionsEarnings(g)) return;
  // An unchanged result reads "unchanged from prior year.", so last year's figure is dropped.
  const std::string last = t.CompareWord == "unchanged" ? "" : t.EpsLastYearText;
  g.Headline = g.Sym(n) + " (Q" + text::Using("#", g.Quarter) + ") earnings of " + t.EpsText +
               " per share " + t.CompareWord + " from " + last + "prior year.";
}

void TickerPiece(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double change = g.MktValue(n) - t.STARTMV;
  const std::string change_text = text::Trim(text::Using("####.00", PerShare(g, n, change)));
  // A company founded during its own turn had no price when the tick began:
  // its quote goes on the ticker without a change.
  if (t.STARTMV <= 0) {
    // The text is cleared because t may still hold an earlier one.
    t.PriceChangeText.clear();
  } else if (text::Val(change_text) == 0) {
    // The test uses the rounded text: a change of 0.004 per share prints as zero and counts as
    // unchanged.
    t.PriceChangeText = "_UNCH";
  } else {
    // A fall needs no sign here, since the formatted number brings its own minus.
    t.PriceChangeText = (change > 0 ? "_+" : "_") + change_text;
  }
  g.PriceMode = 0;
  // A split has to come before StockPrice, so that the quote is made from the new share count.
  if (PerShare(g, n, g.MktValue(n)) > kSplitAbove && PlayerWithStake(g, n) == 0) SplitCheck(g, n);
  StockPrice(g, n);
  std::string& line = g.TickerText;
  // A line of 115 characters or more takes a stock only by a 1 in 18 draw or when its value moved
  // less than 1.3 percent, under 13 on 1000.
  const bool any = line.size() < kTickerShort || 18 * g.rng.Rnd() < 1 ||
                   std::fabs(change) < 0.013_sgl * t.STARTMV;
  // The price ceiling is drawn anew each time, so the dearer a stock, the less often it is listed.
  const bool cheap = text::Val(g.PriceText) < static_cast<double>(g.rng.Range(150, 900));
  if (any && line.size() < kTickerFull && cheap)
    line += "   " + g.CorpName(n) + " (" + g.Sym(n) + ") " + g.PriceText + t.PriceChangeText;
}

void EarningsSurprise(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  const double estimate = t.STARTPE;
  const bool watched = n == g.Selected || n == g.LastCorp || n == g.ActivePlayer;
  if (n < 11 || g.ST(n) != 1 || g.IndNum(n) == kFundIndustry || estimate == 0 || !watched) return;
  // A loss that was expected as a loss makes no surprise, whatever its size.
  if (estimate <= 0 && t.NetIncome <= 0) return;
  const double miss = std::fabs(t.NetIncome - estimate);
  // With an estimate of 100, earnings of 108 do nothing, 112 beat it and 116 count as well above.
  if (miss <= 0.1_sgl * std::fabs(estimate)) return;
  const bool wide = miss > 0.15_sgl * std::fabs(estimate);
  std::string text;
  if (t.NetIncome > estimate) {
    text = wide ? " reports earnings well above Wall Street estimates"
                : " reports earnings that beat Wall Street estimates";
    if (2 * g.rng.Rnd() > 1) text = text::Replace(text, "estimate", "projection");
    g.MktValue(n) *= 1.025_sgl;
    g.PricePremium(n) += 5;
  } else {
    text = wide ? " misses on earnings, which came in well below expectations"
                : " misses on earnings, which came in below expectations";
    g.MktValue(n) *= 0.955_sgl;
    g.PricePremium(n) -= 5;
  }
  ChartsInsert(g, n);
  // Companies numbered 85 or lower have their price and sentiment moved, but get no headline.
  if (n <= 85) return;
  g.Headline = g.Sym(n) + text;
  AddNews(g, 0, 0);
}

}  // namespace tess
