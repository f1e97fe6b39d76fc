/*
 * Checks, rewrites and limits ledger records, which are texts of fields joined by bars. Checking
 * splits a record, compares the field count with the shape and takes the fields in order, so the
 * first bad one raises the error. Limiting uses the same split but corrects amounts instead of
 * refusing them. The split parts are views into the record, so its text must stay unchanged while
 * they are in use.
 */
#include "trading/ledger_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/errors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Takes the field counted from 0 and reports it counted from 1. It does not return, so callers go
// on as if the check had passed.
[[noreturn]] void RefuseRecordField(int number, const LedgerShape& shape, size_t field, std::string_view record) {
  Raise(number, shape.name + " record \"" + std::string(record) + "\", field " + std::to_string(field + 1));
}

// The field's number; throws as CheckLedgerRecord says.
long double LedgerFieldNumber(std::string_view text, const LedgerShape& shape, size_t field,
                              std::string_view record) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Tested first so that "1E+400" is reported as an overflow and not as a text that is no number.
  if (ec == std::errc::result_out_of_range) RefuseRecordField(kErrOverflow, shape, field, record);
  // The end test refuses trailing text such as "12x"; from_chars also reads "inf" and "nan", which
  // the finite test turns away.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    RefuseRecordField(kErrTypeMismatch, shape, field, record);
  return v;
}

// Whether v is a year plus a tenth for each quarter, 1 to 4; the dates are
// written as singles ("2027.3"), so a tenth may be a little off.
bool IsQuarterDate(long double v) {
  const long double tenths = (v - std::floor(v)) * 10;
  const long double quarter = std::round(tenths);
  // Singles near 2027 lie about 0.00012 apart, so a tenth is off by at most 0.0006 after the
  // multiplication, within the tolerance. 2027.3 passes as quarter 3; 2027.0, 2027.5 and 2027.25
  // fail.
  return quarter >= 1 && quarter <= 4 && std::fabs(tenths - quarter) < 1e-3L;
}

void CheckLedgerField(const FieldRule& rule, std::string_view text, const LedgerShape& shape, size_t field,
                      std::string_view record, int32_t players) {
  // Words come before numbers, so a permitted word passes even in a numeric field.
  if (std::find(rule.words.begin(), rule.words.end(), text) != rule.words.end()) return;
  if (rule.kind == FieldKind::kWord) RefuseRecordField(kErrOutOfRange, shape, field, record);
  // from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  const long double v = LedgerFieldNumber(text, shape, field, record);
  const bool whole = rule.kind != FieldKind::kNumber && rule.kind != FieldKind::kQuarter;
  // In a game of 4 players the holders 1 to 4 pass, and a higher number passes only if it lies in
  // the corporations' range.
  const bool in_range = rule.kind == FieldKind::kHolder ? (v >= 1 && v <= players) || fields::kCompany.Holds(v)
                                                        : rule.range.Holds(v);
  const bool zero = rule.kind == FieldKind::kNonZero && v == 0;
  const bool date = rule.kind != FieldKind::kQuarter || IsQuarterDate(v);
  if ((whole && v != std::floor(v)) || !in_range || zero || !date)
    RefuseRecordField(kErrOutOfRange, shape, field, record);
}

// Empty fields are kept: "a||b" gives three parts, a closing bar adds an empty one, and an empty
// record gives a single empty part.
std::vector<std::string_view> SplitLedgerRecord(std::string_view record) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t bar = record.find('|', start);
    parts.push_back(record.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

}  // namespace

// With 4 fields and a new text X for field 2, "A|B|C" becomes "A|X|C|". New texts go in untrimmed,
// the first entry wins if a field is named twice, and one numbered above `fields` has no effect.
std::string WithFieldTexts(std::string_view record, long fields, std::initializer_list<FieldText> changed,
                           bool trim) {
  std::string out;
  for (long f = 1; f <= fields; ++f) {
    if (f > 1) out += '|';
    const auto c = std::find_if(changed.begin(), changed.end(), [f](const FieldText& t) { return t.field == f; });
    if (c != changed.end()) {
      out += c->text;
      continue;
    }
    const std::string kept = text::ParseField(record, "|", f);
    out += trim ? text::Trim(kept) : kept;
  }
  return out;
}

void HoldAtItsEnds(const LedgerShape& shape, std::string& record) {
  const auto held = [&](size_t i) {
    // The index test lets a record have more fields than its shape; the extra ones are copied
    // unchanged.
    return i < shape.fields.size() && shape.fields[i].kind == FieldKind::kNumber && shape.fields[i].range.held;
  };
  const std::vector<std::string_view> parts = SplitLedgerRecord(record);
  bool past = false;
  // A first pass only looks, so a record within its ranges is returned exactly as written.
  for (size_t i = 0; i < parts.size() && !past; ++i)
    past = held(i) && !shape.fields[i].range.Holds(text::Val(parts[i]));
  if (!past) return;
  std::string kept;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) kept += '|';
    const long double v = held(i) ? text::Val(parts[i]) : 0;
    kept += held(i) && !shape.fields[i].range.Holds(v)
                ? text::NumberText(static_cast<double>(shape.fields[i].range.Nearest(v)))
                : std::string(parts[i]);
  }
  // Assigned only now, because the parts still point into the old text until the loop is done.
  record = std::move(kept);
}

void CheckLedgerRecord(const LedgerShape& shape, std::string_view record, int32_t players) {
  if (record.empty()) return;
  const std::vector<std::string_view> parts = SplitLedgerRecord(record);
  // A wrong count is reported at the last field present: 5 fields where 7 are due names field 5.
  if (parts.size() != shape.fields.size()) RefuseRecordField(kErrTypeMismatch, shape, parts.size() - 1, record);
  for (size_t i = 0; i < parts.size(); ++i) {
    // Play rewrites a record a field at a time and keeps the others as they
    // stand: a field no longer than the ledgers write one keeps the record
    // far inside the longest text a save takes.
    if (parts[i].size() > kLongestLedgerField) RefuseRecordField(kErrOutOfRange, shape, i, record);
    CheckLedgerField(shape.fields[i], text::Trim(parts[i]), shape, i, record, players);
  }
}


}  // namespace tess
