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

void ReadParties(text::RecordReader& r, Case& c) {
  c.defendant = r.ReadInt32();
  c.plaintiff = r.ReadInt32();
  c.strength = r.ReadInt32();
  c.exch_rate = r.ReadDouble();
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
  c.Defendant().reserve = r.ReadDouble();
  c.Defendant().xord = r.ReadInt64();
  c.Plaintiff().xord = r.ReadInt64();
  c.Defendant().pl = r.ReadDouble();
  c.Plaintiff().pl = r.ReadDouble();
  c.Defendant().cash = r.ReadDouble();
  c.defendant_net_worth = r.ReadDouble();
  c.Defendant().mkt_value = r.ReadDouble();
  c.Plaintiff().cash = r.ReadDouble();
  c.Plaintiff().loan = r.ReadDouble();
  c.lender = r.ReadInt32();
  c.credit_avail = r.ReadDouble();
  c.Plaintiff().mkt_value = r.ReadDouble();
  c.plaintiff_net_worth = r.ReadDouble();
  c.Lender().cash = r.ReadDouble();
  c.Lender().pl = r.ReadDouble();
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
