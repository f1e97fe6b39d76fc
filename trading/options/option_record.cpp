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

std::string OptionRecordText(const OptionRecord& r, unsigned trimmed) {
  const auto form = [trimmed](double v, unsigned field) {
    return (trimmed & field) != 0 ? text::NumberText(v) : text::Str(v);
  };
  constexpr unsigned kOther = ~(kTrimCompany | kTrimMoney);
  std::string s = form(r.company, kTrimCompany);
  for (double v : {r.type, r.holder, r.contracts, r.strike, r.month, r.year}) s += "|" + form(v, kOther);
  return s + "|" + form(r.money, kTrimMoney);
}

const LedgerShape& OptionShape() {
  static const LedgerShape shape{"the option ledger",
                                 {fields::kCompanyNo,
                                  {FieldKind::kWhole, {kCallOption, kPutOption}},
                                  fields::kHolder,
                                  {FieldKind::kNonZero, fields::kCount},  // a record that comes to 0 contracts goes
                                  // strike: a price a share, from a cent to a share's
                                  // top. A forward split divides it by its ratio, the
                                  // money of an exercise kept: a share whose price runs
                                  // up a thousandfold within the option's life splits
                                  // again and again and carries it below a cent, where
                                  // the pass's end holds it (less than a cent a share
                                  // off a share priced forty or more after its split).
                                  {FieldKind::kNumber,
                                   save::Held({0.01L, save::kSharePrice.hi * save::kExchangeRate.hi})},
                                  fields::kMonth,
                                  fields::kYear,
                                  // money, paid or received
                                  {FieldKind::kNumber, {-fields::kMaxHolderMoney, fields::kMaxHolderMoney}}}};
  return shape;
}

double LedgerStatedCount(const Ledger& ledger) { return text::Val(ledger(0)); }

}  // namespace tess
