/*
 * Turns each corporation's text record into a list of numbers and answers field queries from that
 * list. A query passes through Fields, which compares the record's version with the one its
 * numbers came from and rereads the text only on a mismatch. SetSummary leaves the kept numbers
 * alone, because that version check catches the change. StaleSummaries repeats the reading on its
 * own and compares the results without updating anything.
 */
#include "engine/tick/corp_summary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

bool FullSummary(GameState& g, int32_t N) {
  return static_cast<long>(g.CorpSummary(N).size()) > kShortSummary;
}

namespace {

// A field the number reading refuses is kept as NaN (no reading gives NaN),
// so that a reading of a kept field looks at one number only.
void ReadFields(ReadSummary& r, const std::string& record) {
  r.values.clear();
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
    // A refused field still takes its place, so later fields keep their positions: "5||7" gives
    // three entries and an empty record gives one.
    r.values.push_back(refused ? std::numeric_limits<double>::quiet_NaN() : v);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

// N's record read into numbers, read anew only after the record was written.
const ReadSummary& Fields(GameState& g, int32_t N) {
  ReadSummary& r = g.CorpSummaryRead(N);
  const auto version = g.CorpSummary.Version(N);
  if (r.read_from != version) {
    ReadFields(r, g.CorpSummary(N));
    r.read_from = version;
  }
  return r;
}

bool SameReading(const ReadSummary& kept, const ReadSummary& fresh) {
  if (kept.values.size() != fresh.values.size()) return false;
  // Bits are compared because NaN never equals itself, so two refused fields would otherwise count
  // as different.
  for (size_t i = 0; i < kept.values.size(); ++i)
    if (std::bit_cast<std::uint64_t>(kept.values[i]) != std::bit_cast<std::uint64_t>(fresh.values[i])) return false;
  return true;
}

}  // namespace

void SetSummary(GameState& g, int32_t N, std::string record) { g.CorpSummary.Set(N, std::move(record)); }

std::vector<int32_t> StaleSummaries(const GameState& g) {
  std::vector<int32_t> stale;
  ReadSummary fresh;
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    const ReadSummary& kept = g.CorpSummaryRead(n);
    if (kept.read_from != g.CorpSummary.Version(n)) continue;
    ReadFields(fresh, g.CorpSummary(n));
    if (!SameReading(kept, fresh)) stale.push_back(n);
  }
  return stale;
}

long SummaryFieldCount(GameState& g, int32_t N) { return static_cast<long>(Fields(g, N).values.size()); }

double SummaryField(GameState& g, int32_t N, long k) {
  const ReadSummary& r = Fields(g, N);
  if (k < 1 || k > static_cast<long>(r.values.size())) return 0;
  const double v = r.values[static_cast<size_t>(k - 1)];
  // Goes back to the text so that a refusal by Val reaches the caller who asked for this field,
  // instead of being caught as in ReadFields.
  if (std::isnan(v)) return text::Val(text::ParseField(g.CorpSummary(N), "|", k));
  return v;
}

double SummaryLatestEarnings(GameState& g, int32_t N) {
  return FullSummary(g, N) ? SummaryField(g, N, 3) : text::Val(g.CorpSummary(N));
}

}  // namespace tess
