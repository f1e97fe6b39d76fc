// The quarterly drift of a company's management code and spending level,
// and the news it makes: turnarounds, new management and breakthroughs.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "market/holdings.h"
#include "market/supply_demand.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

bool RatedBOrBetter(const std::string& rating) {
  return rating.find('A') != std::string::npos || rating.find('B') != std::string::npos;
}

// The management code's response to the spending level; above 5 the
// company may also make news (returns true then).
bool SpendingResponse(GameState& g, const TickContext& t, int32_t N) {
  const int64_t r = t.R1;
  int32_t& mq = g.MgmtQuality(N);
  if (r < 0) return false;
  if (r <= 1) {
    mq -= 1;
  } else if (r <= 3) {
    mq += (g.Seed % 2 == 1 && r == g.Quarter) ? 1 : -1;
  } else if (r <= 5) {
    if (g.Year % 4 + g.Quarter == 3) mq += 1;
  } else if (r > 10 + 15 * g.rng.Rnd()) {
    mq += 4;
  } else if (r > 8 + 3 * g.rng.Rnd()) {
    mq += 2;
  } else {
    mq += r > 7 ? 2 : 1;
  }
  return r > 5;
}

double Breakthrough(GameState& g, TickContext& t, int32_t N) {
  double x = static_cast<double>(t.R1) / 2;
  if (++g.Seed % 6 == 1) t.R1 = 3;
  x = text::Int(0.7_sgl + 2.5_sgl * g.rng.Rnd() * x);
  if (t.R1 == 3 && x > 2) x = 2;
  if (g.IndNum(N) == kInsurerIndustry && x > 7) x = 0.5_sgl * x;
  g.MgmtQuality(N) = ToInt32(g.MgmtQuality(N) + x);
  return x;
}

// A weak company's new management turns it around, the more so when the
// current player is heavily short of it.
void Turnaround(GameState& g, int32_t N) {
  if (5 * g.rng.Rnd() >= 1) return;
  double x = 5 + 5 * g.rng.Rnd();
  const int32_t s = HoldingSlot(g, g.PLAYER, N);
  if (s < 0 && std::llabs(g.HoldShares(-s, g.PLAYER)) > 100000 + 50000 * g.rng.Rnd()) x += 5;
  if (s >= 0 && g.CredRating(N) > 1) x -= g.CredRating(N);
  g.MgmtQuality(N) = ToInt32(g.MgmtQuality(N) + x);
  g.Headline = (2 * g.rng.Rnd() > 1 ? "Operational results showing improvement at "
                                     : "New management appears to be turning around ") +
               g.Sym(N);
}

void NewManagement(GameState& g, int32_t N) {
  if (g.MgmtQuality(N) < 0 && GetShortData(g, N, 0) == 2)
    g.Headline = "New management team installed at " + g.Sym(N) + " expresses optimism";
}

std::string ResearchNews(GameState& g, int32_t ind) {
  const std::string t1 = g.Seed % 5 > 2 ? "important " : "major new ";
  const std::string t2 = g.Seed % 7 > 4 ? " disclos" : " announc";
  std::string t3 = g.Seed % 4 > 1 ? "discovery in R&D program." : "technical breakthrough.";
  if (ind == 7 || ind == 9 || ind == 50) t3 = "find in exploration program.";
  return t2 + "es " + t1 + t3;
}

std::string MarketingNews(int32_t ind) {
  if (ind == kBankIndustry) return " advertising boosts profitability.";
  if (ind == kInsurerIndustry) return " ad campaign sharply improving profit margins.";
  return " gets excellent results on marketing campaign.";
}

// A big breakthrough lifts the stock and makes the news; a marketing
// success already in the news is not told again to a player with no stake.
void BreakthroughNews(GameState& g, int32_t N) {
  g.MktValue(N) *= 1.07_sgl;
  ChartsInsert(g, N);
  const int32_t ind = g.IndNum(N);
  const int32_t type = SpendType(static_cast<int16_t>(ind));
  if (type == 1) g.Headline = g.Sym(N) + ResearchNews(g, ind);
  if (type == 2) {
    g.Headline = g.Sym(N) + MarketingNews(ind);
    if (HeadlineListed(g, "excellent results") == 1 && HoldingSlot(g, g.PLAYER, N) == 0) g.Headline.clear();
  }
  AddNews(g, N, 0);
}

}  // namespace

void SpendLevelBlock(GameState& g, TickContext& t) {
  t.LABEL = "25600";
  const int32_t N = t.N;
  int32_t& mq = g.MgmtQuality(N);
  int16_t& spend = g.SpendRate(N);
  if (mq < -9) mq += 2;
  if (mq < 5) {
    if (g.Cash(N) > 0.25_sgl * g.WorkingCapital(N) && spend < g.Seed % 25) {
      spend = ToInt16(spend + g.Seed % 6);
    } else if (spend < g.Seed % 10 && RatedBOrBetter(t.RatingTextCopy)) {
      spend = ToInt16(spend + 11 * g.rng.Rnd());
    }
  }
  if (std::abs(mq) <= 20) return;
  mq = static_cast<int32_t>(text::Fix(0.9_sgl * mq));
  if (spend > 3 && mq > 15) spend = ToInt16(spend - 3);
}

void TurnaroundNews(GameState& g, TickContext& t) {
  const int32_t N = t.N;
  t.R1 = g.SpendRate(N);
  if (!SpendingResponse(g, t, N)) return;
  double x = 0;
  if (g.rng.Range(1, 6) == g.Quarter) {
    x = Breakthrough(g, t, N);
  } else {
    const int64_t drawn = 5 + g.rng.Range(1, 5);
    if (g.CredRating(N) < 4 && g.MgmtQuality(N) < drawn) {
      Turnaround(g, N);
    } else {
      NewManagement(g, N);
    }
  }
  if (x > 15) BreakthroughNews(g, N);
}

}  // namespace tess
