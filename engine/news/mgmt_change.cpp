/*
 * Adds a change to a company's management quality, then to field 30 of its summary record, which
 * is split at the bars, altered and joined again. The quality moves first, so the early returns
 * after it skip only the summary.
 */
#include <string>
#include <vector>

#include "engine/news/events.h"
#include "engine/tick/corp_summary.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr long kMgmtField = 30;

std::vector<std::string> SplitFields(const std::string& record) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = record.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(record.substr(start, bar - start));
  // The text after the last bar counts as a field, even when empty, so joining restores the record
  // exactly.
  parts.push_back(record.substr(start));
  return parts;
}

std::string JoinFields(const std::vector<std::string>& parts) {
  std::string record;
  for (std::size_t i = 0; i < parts.size(); ++i) record += (i ? "|" : "") + parts[i];
  return record;
}

}  // namespace

void ChangeMgmt(GameState& g, int32_t N, int32_t delta) {
  if (N < kFirstCorp || delta == 0) return;
  Trap(
      g, "ChangeMgmt",
      [&] {
        g.MgmtQuality(N) = ToInt32(static_cast<double>(g.MgmtQuality(N)) + delta);
        const int32_t ind = g.IndNum(N);
        if (ind < 3 || ind > 69) return;
        std::vector<std::string> parts = SplitFields(g.CorpSummary(N));
        // Field 30 is at index 29; a record of exactly 30 fields is left alone too.
        if (static_cast<long>(parts.size()) <= kMgmtField) return;
        std::string& field = parts[kMgmtField - 1];
        field = text::Trim(text::Using("###.0", text::Val(field) + delta));
        SetSummary(g, N, JoinFields(parts));
      },
      [delta] { return "  Percent change =" + text::Str(delta); }, [N] { return N; });
}

}  // namespace tess
