#include "lawsuit/case_file.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "text/numbers.h"
#include "text/record.h"

namespace tess::lawsuit {
namespace {

// No company of any game comes near this many millions, in any currency; an
// amount beyond it (a damaged file) would overflow the decision's sums and
// send back amounts that are no finite number.
constexpr double kMaxAmount = 1e15;

double Amount(text::RecordReader& r) {
  const double v = r.ReadDouble();
  if (!(std::fabs(v) <= kMaxAmount)) Raise(kErrOverflow, "an amount of the case is out of range");
  return v;
}

void ReadParties(text::RecordReader& r, Case& c) {
  c.defendant = r.ReadInt32();
  c.plaintiff = r.ReadInt32();
  c.strength = r.ReadInt32();
  c.exch_rate = Amount(r);
  c.corp_tax_rate = r.ReadInt32();
  // Every threshold of the decision is a multiple of the rate: one that is
  // not above 0 would turn them upside down.
  if (!(c.exch_rate > 0)) Raise(kErrTypeMismatch, "exchange rate not above 0");
  c.defendant_name = r.ReadText();
  c.plaintiff_name = r.ReadText();
  c.Defendant().sym = r.ReadText();
  c.Plaintiff().sym = r.ReadText();
  c.computer_players = r.ReadText();
  c.unit_letter = r.ReadText();
  c.currency_sym = r.ReadText();
  c.currency_unit = r.ReadText();
  c.difficulty = r.ReadInt32();
}

void ReadMoney(text::RecordReader& r, Case& c) {
  c.caller_code = r.ReadInt32();
  c.suit_amount = r.ReadInt64();
  c.Defendant().owner = r.ReadInt32();
  c.Plaintiff().owner = r.ReadInt32();
  c.Defendant().reserve = Amount(r);
  c.Defendant().xord = r.ReadInt64();
  c.Plaintiff().xord = r.ReadInt64();
  c.Defendant().pl = Amount(r);
  c.Plaintiff().pl = Amount(r);
  c.Defendant().cash = Amount(r);
  c.defendant_net_worth = Amount(r);
  c.Defendant().mkt_value = Amount(r);
  c.Plaintiff().cash = Amount(r);
  c.Plaintiff().loan = Amount(r);
  c.lender = r.ReadInt32();
  c.credit_avail = Amount(r);
  c.Plaintiff().mkt_value = Amount(r);
  c.plaintiff_net_worth = Amount(r);
  c.Lender().cash = Amount(r);
  c.Lender().pl = Amount(r);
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
  text::RecordReader r(bytes);
  c.status = r.ReadText();
  c.headline = r.ReadText();
  ReadParties(r, c);
  ReadMoney(r, c);
  c.extra = r.ReadInt32();
  c.industry = r.ReadText();
  for (int32_t& slot : c.recent) slot = r.ReadInt32();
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
