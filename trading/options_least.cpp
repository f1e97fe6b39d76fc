// Least versions until the closing of option positions and the naked-option
// margin are built: a company's options are closed by removing their records.
#include <string>

#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"

namespace tess {

int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t value, int32_t mode) {
  RecordCall(g, "CloseOptions", holder, company, value, mode);
  if (holder != 0 || company < kFirstCorp) return 0;
  FindOptionPositions(g, 0, company, 0, 0);
  if (g.OptListed(company) == 0) return 0;
  int32_t closed = 0;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& record = g.OptionLedger(i);
    if (record.empty() || text::Val(text::ParseField(record, "|", 1)) != company) continue;
    g.OptionLedger(i).clear();
    closed = 1;
  }
  FindOptionPositions(g, 0, company, 0, 0);
  return closed;
}

void CheckNakedOptions(GameState& g, int32_t entity) { RecordCall(g, "CheckNakedOptions", entity); }

double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t a, int32_t b) {
  RecordCall(g, "GetNakedOptionLiab", entity, a, b);
  return 0;
}

}  // namespace tess
