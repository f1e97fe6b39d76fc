/*
 * Turns the text of a swap record into numbers and back. RecordText joins the seven fields with
 * "|", Parse reads them by position, and Shape lists the allowed values in the same order, so a
 * change to one needs the others changed too. Records serves the whole ledger parsed. Start,
 * expiry and today all pass through QuarterDate, so callers can compare them directly.
 */
#include "trading/swaps/swap_record.h"

#include <cmath>
#include <utility>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::swaps {
namespace {

double Field(std::string_view text, long n) { return text::Val(text::ParseField(text, "|", n)); }

// A party outside the entity range reads as 0, which no active entity is.
int32_t PartyField(std::string_view text, long n) {
  const double e = Field(text, n);
  // The range is tested on the double before the cast, so a huge number cannot overflow int32_t; a
  // fraction is cut, 12.7 giving 12.
  return e >= 1 && e <= kMaxEntity ? static_cast<int32_t>(e) : 0;
}

}  // namespace

std::string RecordText(const Terms& t) {
  return std::to_string(t.long_party) + "|" + std::to_string(t.short_party) + "|" + t.fixed + "|" + t.basis + "|" +
         text::SingleText(t.start) + "|" + text::SingleText(t.expiry) + "|" + std::to_string(t.notional);
}

std::string WithParties(const std::string& text, int32_t long_party, int32_t short_party) {
  return WithFieldTexts(text, text::ParseCount(text, "|"),
                        {{1, std::to_string(long_party)}, {2, std::to_string(short_party)}});
}

const LedgerShape& Shape() {
  // Players never hold swaps.
  constexpr save::Range kQuarterDate{1, 9999.4L};  // year + quarter / 10
  static const LedgerShape shape{"the swap ledger",
                                 {fields::kCompanyNo,
                                  fields::kCompanyNo,
                                  {FieldKind::kNumber, save::kRate},  // the fixed rate, % a year
                                  {FieldKind::kWord, {}, {"P", "L", "S"}},
                                  {FieldKind::kQuarter, kQuarterDate},  // start
                                  {FieldKind::kQuarter, kQuarterDate},  // last quarter
                                  {FieldKind::kNumber, fields::kCorpMillions}}};  // notional
  return shape;
}

Record Parse(std::string_view text) {
  Record r;
  r.long_party = PartyField(text, 1);
  r.short_party = PartyField(text, 2);
  r.fixed = Field(text, 3);
  r.basis = text::Trim(text::ParseField(text, "|", 4));
  r.start = QuarterDate(Field(text, 5));
  r.expiry = QuarterDate(Field(text, 6));
  r.notional = Field(text, 7);
  return r;
}

const std::vector<Record>& Records(GameState& g) {
  return g.SwapRecords.Of(std::as_const(g.SwapLedger), [](const std::string& r) { return Parse(r); });
}

// For 2027.3 stored as a single, about 2027.300049, the product is about 20273000.49, which rounds
// to 20273000 and gives 2027.3 again.
double QuarterDate(double date) { return std::round(date * 10000.0) / 10000.0; }

double Today(const GameState& g) { return QuarterDate(g.Year + 0.1 * g.Quarter); }

double VariableRate(const GameState& g, std::string_view basis) {
  if (basis == "L") return g.LongBondYield;
  if (basis == "S") return g.ShortBondYield;
  // The prime rate answers for "P" and equally for an empty or unknown basis.
  return g.PrimeRate;
}

// A caller walking the ledger upward has to look at element i again, since another record may have
// moved into it.
void DeleteAndCompact(GameState& g, long i) {
  g.SwapLedger(i).clear();
  PakArray(g);
}

}  // namespace tess::swaps
