#include "engine/tick/corp_summary.h"

#include <string>
#include <string_view>

#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

bool FullSummary(GameState& g, int32_t N) {
  return static_cast<long>(g.CorpSummary(N).size()) > kShortSummary;
}

namespace {

void ReadFields(ReadSummary& r, const std::string& record) {
  r.read = true;
  r.text = record;
  r.values.clear();
  r.refused.clear();
  std::string_view rest = record;
  for (;;) {
    const size_t bar = rest.find('|');
    double v = 0;
    bool refused = false;
    try {
      v = text::Val(rest.substr(0, bar));
    } catch (const RuntimeError&) {
      refused = true;
    }
    r.values.push_back(v);
    r.refused.push_back(refused);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

// N's record read into numbers, read anew only when the record has changed.
const ReadSummary& Fields(GameState& g, int32_t N) {
  const std::string& record = g.CorpSummary(N);
  ReadSummary& r = g.CorpSummaryRead(N);
  if (!r.read || r.text != record) ReadFields(r, record);
  return r;
}

}  // namespace

long SummaryFieldCount(GameState& g, int32_t N) { return static_cast<long>(Fields(g, N).values.size()); }

double SummaryField(GameState& g, int32_t N, long k) {
  const ReadSummary& r = Fields(g, N);
  if (k < 1 || k > static_cast<long>(r.values.size())) return 0;
  const auto i = static_cast<size_t>(k - 1);
  if (r.refused[i]) return text::Val(text::ParseField(g.CorpSummary(N), "|", k));
  return r.values[i];
}

double SummaryLatestEarnings(GameState& g, int32_t N) {
  return FullSummary(g, N) ? SummaryField(g, N, 3) : text::Val(g.CorpSummary(N));
}

}  // namespace tess
