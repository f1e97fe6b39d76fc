#include "trading/options/option_record.h"

#include "text/numbers.h"

namespace tess {

OptionRecord ParseOptionRecord(std::string_view record) {
  OptionRecord r;
  double* const fields[] = {&r.company, &r.type,  &r.holder, &r.contracts,
                            &r.strike,  &r.month, &r.year,   &r.money};
  for (double* field : fields) {
    const std::size_t bar = record.find('|');
    *field = text::Val(record.substr(0, bar));
    if (bar == std::string_view::npos) break;
    record.remove_prefix(bar + 1);
  }
  return r;
}

std::string OptionRecordText(const OptionRecord& r) {
  std::string s;
  for (double v : {r.company, r.type, r.holder, r.contracts, r.strike, r.month, r.year, r.money}) {
    if (!s.empty()) s += '|';
    s += text::Str(v);
  }
  return s;
}

double LedgerStatedCount(const Ledger& ledger) { return text::Val(ledger(0)); }

}  // namespace tess
