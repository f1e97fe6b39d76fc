/*
 * Decides whether two corporations may combine by weighing their working capital in one industry
 * after another. IndusDominance takes the pair from the PassVal cells, SumIndustry adds up the
 * industry and both groups, and Dominates tests the shares against its limits. The first industry
 * that fails ends the search and goes to PostBar.
 */
#include "engine/deals/dominance.h"

#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "shell/play/headlines.h"

namespace tess {
namespace {

constexpr double kCombinedFloor = 0.55;
constexpr int32_t kQuietHeadlines = 3;

struct IndustrySums {
  int64_t total = 0, group_a = 0, group_t = 0;
};

// Whole-number sums of the industry's working capital, rounded after every
// addition so that many small companies add up the way a whole-number
// counter would.
IndustrySums SumIndustry(GameState& g, int16_t q, int32_t A, int32_t T, int32_t mode) {
  IndustrySums s;
  const int32_t a_owner = g.Owner(A);
  for (int32_t d = kFirstCompany; d <= kMaxEntity; ++d) {
    if (g.ST(d) != 1 || g.IndNum(d) != q) continue;
    const double assets = g.WorkingCapital(d);
    s.total = ToInt64(static_cast<double>(s.total) + assets);
    // A's group is what A owns plus what A's own owner holds, so A itself counts through its
    // owner, and a T under that same owner counts here and not in group_t.
    const int32_t o = g.Owner(d);
    if (o != A && o != a_owner) {
      if (d == T || o == T) s.group_t = ToInt64(static_cast<double>(s.group_t) + assets);
      continue;
    }
    if (o > kMaxPlayers || mode == kQuietHeadlines)
      s.group_a = ToInt64(static_cast<double>(s.group_a) + assets);
  }
  return s;
}

bool Dominates(GameState& g, const IndustrySums& s, int32_t A, int32_t T) {
  if (s.total <= 0 || s.group_a <= 0 || s.group_t <= 0) return false;
  const double total = static_cast<double>(s.total);
  const double combined = static_cast<double>(s.group_t + s.group_a);
  if (combined / total <= kCombinedFloor) return false;
  const int32_t combined_pct = ToInt32(100.0 * combined / total);
  const int32_t share_pct = ToInt32(100.0 * static_cast<double>(s.group_a) / total);
  int64_t combined_limit = 60, share_limit = 20;
  // On this remainder both limits ease. Sums of 250 for A's group and 320 for T's in a total of
  // 1000 give 57 and 25 percent: barred at the usual limits because 25 reaches 20, allowed here
  // because 57 is under 68 and 25 under 38.
  if ((T + A + g.Year + g.Quarter) % 8 == 2) {
    combined_limit = 68 + g.rng.Range(0, 4);
    share_limit = 38 + g.rng.Range(0, 5);
  }
  return combined_pct >= combined_limit || share_pct >= share_limit;
}

void PostBar(GameState& g, int32_t A, int32_t T, int32_t mode) {
  g.Headline = "Government bars combination of " + g.Sym(A) + " and " + g.Sym(T) +
               " on antitrust grounds";
  if (HeadlineListed(g, "Government bars") == 0 && mode != kQuietHeadlines)
    AddNews(g, 0, T);
  else
    g.Headline.clear();
}

}  // namespace

int32_t IndusDominance(GameState& g, int32_t& headline_mode) {
  const int32_t A = ToInt32(g.PassVal1);
  const int32_t T = ToInt32(g.PassVal2);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  if (T <= kLastInsurer) return 1;
  int32_t result = 0;
  // Declared outside the trapped body so that the error detail can name the industry reached.
  int16_t q = kFirstIndustry;
  Trap(
      g, "Indus. Dominance",
      [&] {
        for (; q <= kLastIndustry; ++q) {
          if (!Dominates(g, SumIndustry(g, q, A, T, headline_mode), A, T)) continue;
          PostBar(g, A, T, headline_mode);
          result = -q;
          return;
        }
        result = 1;
      },
      [&] { return "  IND% #" + std::to_string(q); });
  return result;
}

}  // namespace tess
