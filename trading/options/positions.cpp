// Option positions: the position code of a holder, the listing flag of each
// optioned company and the value of an entity's positions at model prices.
//
// Deletions leave holes in the ledger until the next compaction, so the
// records are counted over the whole ledger; a holder's or a company's
// records are found through the lists kept beside the ledger.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "platform/ui.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options_value.h"

namespace tess {
namespace {

// Counts the records and puts the count into entry 0 when it says otherwise.
// The count is kept with the ledger's stamp as it stands after the count:
// while the stamp stays (no ledger ever takes another's), nothing in the
// ledger has changed, entry 0 included, and the count stands.
int32_t Recount(Ledger& ledger) {
  thread_local std::uint64_t counted = 0;  // no ledger has stamp 0
  thread_local int32_t kept = 0;
  if (ledger.Stamp() == counted) return kept;
  int32_t records = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!std::as_const(ledger)(i).empty()) ++records;
  if (LedgerStatedCount(ledger) != records) ledger(0) = text::Str(records);
  counted = ledger.Stamp();
  kept = records;
  return records;
}

// A record's field read as an entity number: -1 when it is not a whole
// number from 0 up, so that no entity asked for matches it.
int32_t EntityIn(double field) {
  return field >= 0 && field <= kMaxEntity && field == std::floor(field) ? static_cast<int32_t>(field) : -1;
}
int32_t HolderOf(std::string_view record) { return EntityIn(ParseOptionRecord(record).holder); }
int32_t CompanyOf(std::string_view record) { return EntityIn(ParseOptionRecord(record).company); }

// The elements of the holder's records, ascending.
const std::vector<long>& RecordsOf(GameState& g, int32_t holder) {
  return g.OptionHolders.Of(std::as_const(g.OptionLedger), holder, HolderOf);
}

// Sets OptListed(company) to whether any record names the company. With
// holder 0 the first such record is all the caller wants: returns true then.
bool RefreshListed(GameState& g, int32_t holder, int32_t company) {
  const bool listed = !OptionRecordsOn(g, company).empty();
  g.OptListed(company) = listed ? 1 : 0;
  return listed && holder == 0;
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
int32_t Classify(GameState& g, int32_t holder, int32_t company, int32_t mode) {
  const int32_t base = BoughtCode(g, company, mode);
  if (base == 0) return 0;
  bool bought = false, written = false;
  for (const long i : RecordsOf(g, holder)) {
    const OptionRecord r = ParseOptionRecord(std::as_const(g.OptionLedger)(i));
    if ((company != 0 && r.company != company) || !TypeFits(mode, r.type)) continue;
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
        if (Recount(g.OptionLedger) == 0) {
          if (company > kMaxPlayers) g.OptListed(company) = 0;
          return;
        }
        if (company > kMaxPlayers && (RefreshListed(g, holder, company) || holder == 0)) return;
        code = Classify(g, holder, company, mode);
      },
      [holder] { return "Plr =" + text::Str(holder); }, [company] { return company; });
  return code;
}

const std::vector<long>& OptionRecordsOn(GameState& g, int32_t company) {
  return g.OptionCompanies.Of(std::as_const(g.OptionLedger), company, CompanyOf);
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
        // A copy: valuing a record may look up positions again.
        const std::vector<long> records = RecordsOf(g, entity);
        for (const long i : records) {
          slot = i;
          ValueRecord(g, ParseOptionRecord(std::as_const(g.OptionLedger)(i)));
        }
      },
      [&slot] { return "N1 =" + text::Str(static_cast<int32_t>(slot)); }, [entity] { return entity; });
}

}  // namespace tess
