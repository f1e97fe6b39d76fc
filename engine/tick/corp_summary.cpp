#include "engine/tick/corp_summary.h"

#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

bool FullSummary(GameState& g, int32_t N) {
  return static_cast<long>(g.CorpSummary(N).size()) > kShortSummary;
}

long SummaryFieldCount(GameState& g, int32_t N) { return text::ParseCount(g.CorpSummary(N), "|"); }

double SummaryField(GameState& g, int32_t N, long k) {
  return text::Val(text::ParseField(g.CorpSummary(N), "|", k));
}

double SummaryLatestEarnings(GameState& g, int32_t N) {
  return FullSummary(g, N) ? SummaryField(g, N, 3) : text::Val(g.CorpSummary(N));
}

}  // namespace tess
