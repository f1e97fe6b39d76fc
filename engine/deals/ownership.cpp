#include "engine/deals/ownership.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr int kChainSteps = 100;
constexpr int kBalancePasses = 100;
constexpr size_t kSummaryFields = 41;
constexpr size_t kScaledFields = 5;

// Follows the chain of largest holders upward; CorpControl of a holder
// leaves that holder's own largest holder behind.
void ControlUpTheChain(GameState& g) {
  for (int step = 0; step < kChainSteps; ++step)
    if (g.LargestHolder > kMaxPlayers) CorpControl(g, g.LargestHolder);
}

void ControlOfHoldings(GameState& g, int32_t c) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t d = g.HoldCorp(k, c);
    if (d <= 0) continue;
    CorpControl(g, d);
    for (int32_t j = 1; j <= kHoldSlots; ++j)
      if (g.HoldCorp(j, d) > 0) CorpControl(g, g.HoldCorp(j, d));
  }
}

struct StakeSurvey {
  int64_t total = 0;
  int32_t holder = 0, slot = 0;  // the largest stake; holder 0 when none
};

StakeSurvey SurveyStakes(GameState& g, int32_t c) {
  StakeSurvey s;
  int64_t largest = -1;
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, h) != c || g.HoldShares(k, h) < 0) continue;
      s.total += g.HoldShares(k, h);
      if (g.HoldShares(k, h) > largest) {
        largest = g.HoldShares(k, h);
        s.holder = h;
        s.slot = k;
      }
    }
  }
  return s;
}

std::vector<std::string> Fields(const std::string& record) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t bar; (bar = record.find('|', start)) != std::string::npos; start = bar + 1)
    fields.push_back(record.substr(start, bar - start));
  if (start < record.size()) fields.push_back(record.substr(start));
  return fields;
}

// The first 41 fields, each followed by "|", the first five scaled by f.
void RestateSummary(GameState& g, int32_t c, float f) {
  const std::vector<std::string> fields = Fields(g.CorpSummary(c));
  if (fields.size() < kSummaryFields) return;
  std::string record;
  for (size_t i = 0; i < kSummaryFields; ++i) {
    if (i < kScaledFields)
      record += text::Trim(text::Using("##############.00", text::Val(fields[i]) * f));
    else
      record += fields[i];
    record += "|";
  }
  SetSummary(g, c, std::move(record));
}

}  // namespace

void UpdateControl(GameState& g, int32_t c) {
  if (c < kFirstCorp || c > kMaxEntity || g.ST(c) != 1) return;
  Trap(
      g, "UpdateControl",
      [&] {
        CorpControl(g, c);
        if (g.Owner(c) > 0 && g.Owner(c) != c && g.LargestHolder > 0) ControlUpTheChain(g);
        ControlOfHoldings(g, c);
      },
      {}, [c] { return c; });
}

void BalanceOwnership(GameState& g, int32_t c, int32_t mode) {
  // The players' long shares are not the corporations' to hold.
  const int64_t whole = CorporateRoom(g, c);
  // Control is read once the stakes stand balanced: read while they stand
  // past the whole, it would find nothing left to the public, take the
  // company private and cash the players out.
  for (int pass = 0; pass < kBalancePasses; ++pass) {
    const StakeSurvey s = SurveyStakes(g, c);
    if (s.total == whole || (s.total <= whole && mode == 0)) break;
    // Without any corporate stake there is nothing to raise.
    if (s.holder == 0) break;
    g.HoldShares(s.slot, s.holder) += s.total > whole ? -1 : 1;
  }
  CorpControl(g, c);
}

void Restate(GameState& g, int32_t c, int32_t q) {
  if (c < kFirstCorp || c > kMaxEntity || q == 0 || std::abs(q) > 99) return;
  if (g.ST(c) != 1 || g.CorpSummary(c).size() < 21) return;
  Trap(
      g, "Restate",
      [&] {
        const float f = static_cast<float>(100 + q) * 0.01f;
        for (auto* table : {&g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD, &g.ProjEarn, &g.LastNetWorth})
          (*table)(c) *= f;
        RestateSummary(g, c, f);
      },
      [q] { return "Q =" + text::Str(q); }, [c] { return c; });
}

}  // namespace tess
