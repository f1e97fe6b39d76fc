// The end of a streak: after a long run of monthly rises or falls of the
// stock index the market may turn sharply, with a headline, and the turn may
// be followed by further moves at ticks scheduled in MarketMoveTick.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "engine/scenarios/market_cycle.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/strings.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {

constexpr int32_t kIndexCommodity = 6;
constexpr double kMinPrice = 4.8;  // cheaper stocks stay out of the market's moves
constexpr int32_t kLastScheduled = 1585;

using formula::U;
using formula::LowOneIn;
using formula::Round;

// The corporations a market-wide move reaches.
bool InMarket(const GameState& g, int32_t n) {
  return g.ST(n) == 1 && g.Shares(n) > 0 && g.MktValue(n) / g.Shares(n) >= kMinPrice;
}

void Swap(std::string& h, const char* from, const char* to) { h = text::Replace(h, from, to); }

std::string FallHeadline(GameState& g, int32_t t) {
  std::string h = "Stock market's winning streak ends with sharp reversal";
  if (LowOneIn(g, 2)) Swap(h, "sharp", "major");
  if (LowOneIn(g, 2)) Swap(h, "reversal", "sell off");
  if (std::abs(t) > 7) Swap(h, "winning", "long winning");
  const int32_t k = g.Seed % 4;
  if (k == 1) h = "Profit-taking sends stock market into tailspin";
  if (k == 2 && g.MonetaryState == 2 && g.PrimeTarget > 6)
    h = "Tight money fears put a halt to recent stock market gains";
  if (k == 2 && g.GDPRate < 1) {
    h = "Nervous investors, worried about weak economy, send market lower";
    if (LowOneIn(g, 2)) Swap(h, "lower", "tumbling");
  }
  if (k == 3) {
    if (t < 6) {
      h = "Market plunges, as trading algorithms trigger panic selling on Wall Street";
    } else {
      h = "Market plunge surprises complacent investors after long, steady rise";
      if (3 * U(g) < 2) Swap(h, "complacent", "overconfident");
    }
  }
  return h;
}

std::string RiseHeadline(GameState& g, int32_t t) {
  std::string h = "Bargain hunters halt market decline, as stocks soar, on no news";
  if (LowOneIn(g, 2)) {
    Swap(h, "on no news", "in a technical bounce");
    if (PctChange(g, kStockIndexSeries, 5) < -5) Swap(h, "technical", "'dead cat'");
  }
  if (g.GDPRate > 3.5f) h = "Stocks mount major rally, on continuing flow of good economic news";
  const int32_t k = g.Seed % 5;
  if (k == 1) h = "Sharp upturn in stock market reverses declining market trend";
  if (k == 2 && t < -5) h = "Market rallies strongly, ending long period of falling stock prices";
  if (k == 3 && g.GDPRate < 0) h = "Strong market rally surprises short sellers, in weak economy";
  if (k == 4) {
    h = "Major rally in stocks; outraged short-sellers say government intervened";
    if (3 * U(g) < 2) Swap(h, "outraged", "unhappy");
    if (LowOneIn(g, 2)) Swap(h, "short-sellers say", "bears claim");
  }
  return h;
}

void CoolEconomy(GameState& g) {
  if (g.EconFactor > 0.6) g.EconFactor *= 0.8;
  if (g.MarketLevel > 0.62f) g.MarketLevel *= 0.8f;
}

void WarmEconomy(GameState& g) {
  g.CommodCarry(kIndexCommodity) = static_cast<int16_t>(g.CommodCarry(kIndexCommodity) + 150);
  if (g.EconFactor < 1.2) g.EconFactor *= 1.25;
  if (g.MarketLevel < 1.25f) g.MarketLevel *= 1.2f;
}

// Two in three of the market's stocks turn by factor h; a third of those
// also change in sentiment.
void TurnPrices(GameState& g, double h, bool fall) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (!InMarket(g, n) || 3 * U(g) >= 2) continue;
    g.MktValue(n) *= h;
    ChartsInsert(g, n);
    if (LowOneIn(g, 3)) g.PricePremium(n) += fall ? -15 : 15;
  }
}

// A follow-up tick: `base` ticks ahead of now with a spread of `spread`,
// early in the next quarter when that runs past the quarter's end.
int32_t FollowUpTick(GameState& g, int32_t base, int32_t spread, bool too_early_counts) {
  int32_t tick = Round(base + g.COCNT + spread * U(g));
  if (tick > kLastScheduled || (too_early_counts && tick < 25)) tick = Round(50 + 100 * U(g));
  return tick;
}

// Posted at once, the headline stands in for the index report of the
// refresh that follows, and a further move is scheduled.
void AnnounceTurn(GameState& g, bool fall) {
  AddNews(g, g.PLAYER, 0);
  g.IndexMoveAnnounced = 1;
  UpdateAll(g);
  const int32_t tick = FollowUpTick(g, 100, 150, false);
  g.MarketMoveTick = fall ? -tick : tick;
}

}  // namespace

void MarketReversal(GameState& g, int32_t tick) {
  if (g.MarketMoveTick != 0) return;
  if (tick == 0) {
    g.ReversalTick = Round(200 + g.COCNT + 350 * U(g));
    return;
  }
  g.ReversalTick = 0;
  const int32_t t = TrendRun(g, kStockIndexSeries);
  if (t == 0 || g.rng.Range(1, 60) < 60 - 3 * std::abs(t)) return;
  double m = 0.06 + 0.08 * U(g);
  if (m > 0.1 && std::abs(t) < 5) m *= 0.75;
  const bool fall = t > 0;
  TurnPrices(g, fall ? 1 - m : 1 + m, fall);
  if (fall) {
    g.Headline = FallHeadline(g, t);
    CoolEconomy(g);
  } else {
    g.Headline = RiseHeadline(g, t);
    WarmEconomy(g);
  }
  if (LowOneIn(g, 2)) AnnounceTurn(g, fall);
}

void MarketMove(GameState& g) {
  const int32_t a = g.MarketMoveTick;
  g.MarketMoveTick = 0;
  if (LowOneIn(g, 4)) return;
  const double m = 0.08 + 0.06 * U(g);
  const bool up = (a > 0) != LowOneIn(g, 4);
  const double h = up ? 1 + m : 1 - m;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (!InMarket(g, n) || !LowOneIn(g, 3)) continue;
    g.MktValue(n) *= h;
    ChartsInsert(g, n);
    if (3 * U(g) < 2) g.PricePremium(n) += Round(25 * h);
  }
  if (g.COCNT % 3 != 0) return;
  const int32_t next = FollowUpTick(g, 200, 150, true);
  g.MarketMoveTick = a < 0 ? -next : next;
}

}  // namespace tess
