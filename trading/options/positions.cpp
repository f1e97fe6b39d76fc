// Option positions: the position code of a holder, the listing flag of each
// optioned company and the value of an entity's positions at model prices.
//
// The classification scans up to the highest occupied entry of the ledger:
// deletions leave holes until the next compaction, and a bound of the count
// plus a margin would miss records above it.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "platform/ui.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options_value.h"

namespace tess {
namespace {

struct LedgerSpan {
  int32_t records = 0;  // non-empty entries
  long last = 0;        // the highest of them, 0 when none
};

// Counts the records and puts the count into entry 0 when it says otherwise.
LedgerSpan Recount(Ledger& ledger) {
  LedgerSpan span;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (ledger(i).empty()) continue;
    ++span.records;
    span.last = i;
  }
  if (LedgerStatedCount(ledger) != span.records) ledger(0) = text::Str(span.records);
  return span;
}

// Sets OptListed(company) to whether any record names the company. With
// holder 0 the first such record is all the caller wants: returns true then.
bool RefreshListed(GameState& g, int32_t holder, int32_t company, long last) {
  g.OptListed(company) = 0;
  for (long i = 1; i <= last; ++i) {
    if (g.OptionLedger(i).empty() || ParseOptionRecord(g.OptionLedger(i)).company != company) continue;
    g.OptListed(company) = 1;
    if (holder == 0) return true;
  }
  return false;
}

bool TypeFits(int32_t mode, double type) { return mode == 0 || type == mode; }

// The code for "bought only" of the asked kind: calls, puts or both types, on
// one company or on all of them; 0 for a mode or company the question has
// not, after the error box.
int32_t BoughtCode(GameState& g, int32_t company, int32_t mode) {
  static constexpr int32_t kOneCompany[] = {51, 1, 31};
  static constexpr int32_t kAllCompanies[] = {41, 11, 21};
  const char* which = company > kMaxPlayers ? "#1" : company == 0 ? "#2" : "#3";
  if (company >= 0 && mode >= 0 && mode <= 2)
    return company == 0 ? kAllCompanies[mode] : kOneCompany[mode];
  g.ui().MessageBox({std::string("Erroneous CASE value in FindOptionPositions ") + which, g.ProgTitle});
  return 0;
}

// The holder's records of the company (every company for 0) and the mode's
// type: the code of what was found. For company 0 each record found also
// marks its company as listed.
int32_t Classify(GameState& g, int32_t holder, int32_t company, int32_t mode, long last) {
  const int32_t base = BoughtCode(g, company, mode);
  if (base == 0) return 0;
  bool bought = false, written = false;
  for (long i = 1; i <= last; ++i) {
    if (g.OptionLedger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
    if (r.holder != holder || (company != 0 && r.company != company) || !TypeFits(mode, r.type)) continue;
    bought = bought || r.contracts > 0;
    written = written || r.contracts < 0;
    if (company == 0 && r.company >= kFirstCorp && r.company <= kMaxEntity)
      g.OptListed(static_cast<int32_t>(r.company)) = 1;
  }
  if (bought && written) return base + 1;
  return bought ? base : written ? -base : 0;
}

// The value of one record of the entity: bought contracts at the model's
// premium, written ones at the asked price (at least 0.01 a share), to the
// cent; the money field joins CiExt4 with the record's sign.
void ValueRecord(GameState& g, const OptionRecord& r) {
  const auto company = ToInt32(r.company);
  const auto type = ToInt32(r.type);
  const double premium =
      GetOptionPrice(g, company, std::abs(r.strike), ToInt32(r.year), ToInt32(r.month), type, 0);
  if (r.contracts > 0) {
    const double value = text::RoundHalfEven(kSharesPerContract * premium * r.contracts * 100) / 100;
    g.OptionsVal += value;
    g.LongOptVal += value;
    g.CiExt4 += r.money;
  } else if (r.contracts < 0) {
    const double asked = std::max(0.01, std::abs(MoneynessFactor(g, type, company, r.strike)) * premium);
    g.OptionsVal += text::RoundHalfEven(kSharesPerContract * asked * r.contracts * 100) / 100;
    g.CiExt4 -= r.money;
  }
}

}  // namespace

int32_t FindOptionPositions(GameState& g, int32_t holder, int32_t company, int32_t mode,
                            int32_t /*spare*/) {
  if (company != 0 && company >= -kMaxPlayers && company <= kMaxPlayers) return 0;
  int32_t code = 0;
  Trap(
      g, "FindOptionPositions",
      [&] {
        const LedgerSpan span = Recount(g.OptionLedger);
        if (span.records == 0) {
          if (company > kMaxPlayers) g.OptListed(company) = 0;
          return;
        }
        if (company > kMaxPlayers && (RefreshListed(g, holder, company, span.last) || holder == 0)) return;
        code = Classify(g, holder, company, mode, span.last);
      },
      [holder] { return "Plr =" + text::Str(holder); }, [company] { return company; });
  return code;
}

void GetOptionsPortfolVal(GameState& g, int32_t entity) {
  g.OptionsVal = 0;
  g.LongOptVal = 0;
  g.CiExt4 = 0;
  long slot = 0;
  Trap(
      g, "GetOptionsPortfolVal",
      [&] {
        if (FindOptionPositions(g, entity, 0, 0, 0) == 0) return;
        for (slot = 1; slot <= kLedgerSize; ++slot) {
          if (g.OptionLedger(slot).empty()) continue;
          const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
          if (r.holder == entity) ValueRecord(g, r);
        }
      },
      [&slot] { return "N1 =" + text::Str(static_cast<int32_t>(slot)); }, [entity] { return entity; });
}

}  // namespace tess
