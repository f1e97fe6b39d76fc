#include "lawsuit/case_file.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "text/numbers.h"
#include "text/record.h"

namespace tess::lawsuit {
namespace {

// No company of any game comes near this many millions, in any currency
// (the largest world's largest company starts below a million million
// dollars, a thousandth of it); an amount beyond it is a damaged file, and
// one far beyond it would overflow the decision's sums to amounts that are
// no finite number.
constexpr double kMaxAmount = 1e10;
// Exchange rates are game-currency units per U.S. dollar.
constexpr double kMaxExchRate = 1e6;

double Amount(text::RecordReader& r) {
  const double v = r.ReadDouble();
  if (!(std::fabs(v) <= kMaxAmount)) Raise(kErrOverflow, "an amount of the case is out of range");
  return v;
}

// A whole amount (XORD, the suit's damages), within the same bounds.
int64_t WholeAmount(text::RecordReader& r) { return ToInt64(Amount(r)); }

// An entity number of the game's tables, or 0 for none; the decision itself
// refuses parties below the first corporation.
int32_t Entity(text::RecordReader& r) {
  const int32_t n = r.ReadInt32();
  if (n < 0 || n > kMaxEntity) Raise(kErrOutOfRange, "an entity of the case is out of range");
  return n;
}

void ReadParties(text::RecordReader& r, Case& c) {
  c.defendant = Entity(r);
  c.plaintiff = Entity(r);
  c.strength = r.ReadInt32();
  c.exch_rate = r.ReadDouble();
  c.corp_tax_rate = r.ReadInt32();
  r.EndRecord();
  // Every threshold of the decision is a multiple of the rate: one that is
  // not above 0 would turn them upside down.
  if (!(c.exch_rate > 0)) Raise(kErrTypeMismatch, "exchange rate not above 0");
  if (c.exch_rate > kMaxExchRate) Raise(kErrOverflow, "exchange rate out of range");
  c.defendant_name = r.ReadText();
  c.plaintiff_name = r.ReadText();
  c.Defendant().sym = r.ReadText();
  c.Plaintiff().sym = r.ReadText();
  r.EndRecord();
  c.computer_players = r.ReadText();
  c.unit_letter = r.ReadText();
  c.currency_sym = r.ReadText();
  c.currency_unit = r.ReadText();
  c.difficulty = r.ReadInt32();
  r.EndRecord();
}

void ReadMoney(text::RecordReader& r, Case& c) {
  c.caller_code = r.ReadInt32();
  c.suit_amount = WholeAmount(r);
  c.Defendant().owner = Entity(r);
  c.Plaintiff().owner = Entity(r);
  c.Defendant().reserve = Amount(r);
  r.EndRecord();
  c.Defendant().xord = WholeAmount(r);
  c.Plaintiff().xord = WholeAmount(r);
  c.Defendant().pl = Amount(r);
  c.Plaintiff().pl = Amount(r);
  r.EndRecord();
  c.Defendant().cash = Amount(r);
  c.defendant_net_worth = Amount(r);
  c.Defendant().mkt_value = Amount(r);
  r.EndRecord();
  c.Plaintiff().cash = Amount(r);
  c.Plaintiff().loan = Amount(r);
  c.lender = Entity(r);
  c.credit_avail = Amount(r);
  c.Plaintiff().mkt_value = Amount(r);
  c.plaintiff_net_worth = Amount(r);
  r.EndRecord();
  c.Lender().cash = Amount(r);
  c.Lender().pl = Amount(r);
  r.EndRecord();
}

// The shortest plain decimal text that reads back as exactly `v`.
std::string Exact(double v) {
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return text::NumberText(v, 17);
  return std::string(buf, end);
}

std::string Whole(double v) { return std::to_string(ToInt64(v)); }

// One record of plain numbers.
void Numbers(text::RecordWriter& w, const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
  w.WriteLine(line);
}

}  // namespace

void ReadCase(const std::string& bytes, Case& c) {
  // The game writes every record on a line of its own, texts quoted and
  // numbers plain: a field of another form (a word or "NaN" where a number
  // is due, which would read as 0) or a record of another length is a
  // damaged case, refused rather than decided on made-up figures.
  text::RecordReader r(bytes);
  r.SetStrict(true);
  c.status = r.ReadText();
  r.EndRecord();
  c.headline = r.ReadText();
  r.EndRecord();
  ReadParties(r, c);
  ReadMoney(r, c);
  c.extra = r.ReadInt32();
  r.EndRecord();
  c.industry = r.ReadText();
  r.EndRecord();
  for (int32_t& slot : c.recent) {
    slot = Entity(r);
    r.EndRecord();
  }
}

std::string ReplyText(Case& c) {
  text::RecordWriter w;
  w.WriteText(c.status).EndLine().WriteText(c.headline).EndLine();
  if (c.status != "Y") return w.Take();
  Books &d = c.Defendant(), &p = c.Plaintiff(), &bank = c.Lender();
  Numbers(w, {std::to_string(d.xord), std::to_string(p.xord), Exact(d.pl), Exact(p.pl)});
  Numbers(w, {Whole(d.cash), Exact(d.mkt_value), Exact(d.reserve), Exact(c.reserve_draw)});
  Numbers(w, {Whole(p.cash), Exact(p.loan), Exact(p.mkt_value)});
  Numbers(w, {Exact(bank.cash), Exact(bank.pl)});
  Numbers(w, {Exact(c.reserve_set_aside)});
  for (const int32_t slot : c.recent) Numbers(w, {std::to_string(slot)});
  return w.Take();
}

}  // namespace tess::lawsuit
