// Handing the suit in progress to the lawsuit module: the case goes out in
// the exchange file, the module runs while the game waits, and its verdict
// comes back in the same file. The verdict is read and checked whole before
// any of it is applied, so a reply that breaks off never pays one party and
// not the other; a bad reply is reported and the suit stays in progress.
#include <array>
#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/antitrust.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "shell/clock.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/record.h"

namespace tess {
namespace {

constexpr int32_t kLastIndustryNamed = 69;

struct Verdict {
  std::string status, headline;
  int64_t xord_d = 0, xord_p = 0;
  double pl_d = 0, pl_p = 0;
  double cash_d = 0, value_d = 0, reserve_d = 0, income_d = 0;
  double cash_p = 0, loan_p = 0, value_p = 0;
  double bank_cash = 0, bank_pl = 0;
  double charge_p = 0;
  std::array<int32_t, 10> recent{};
};

bool HasLender(int32_t bank) { return bank >= 1 && bank <= kMaxEntity; }

std::string IndustryName(GameState& g, int32_t company) {
  const int32_t ind = g.IndNum(company);
  return ind < 0 || ind > kLastIndustryNamed ? "NULL" : g.IndName(ind);
}

// Decimal amounts go out with as many digits as they need to read back as
// the same double (WriteExtended of a double).
void WriteNames(GameState& g, text::RecordWriter& w, int32_t d, int32_t p, int32_t code) {
  w.WriteText("N").EndLine().WriteText("").EndLine();
  w.WriteInt(d).WriteInt(p).WriteInt(g.SuitStrength).WriteSingle(g.ExchRate).WriteInt(g.CorpTaxRate).EndLine();
  w.WriteText(g.CorpName(d)).WriteText(g.CorpName(p)).WriteText(g.Sym(d)).WriteText(g.Sym(p)).EndLine();
  w.WriteText(g.ComputerPlayers).WriteText(g.UnitLetter).WriteText(g.CurrencySym).WriteText(g.CurrencyUnit);
  w.WriteInt(g.Difficulty).EndLine();
  w.WriteInt(code).WriteInt(g.SuitDamages).WriteInt(g.Owner(d)).WriteInt(g.Owner(p));
  w.WriteExtended(g.ContingencyReserve(d)).EndLine();
  w.WriteInt(g.XORD(d)).WriteInt(g.XORD(p)).WriteExtended(g.PL(d)).WriteExtended(g.PL(p)).EndLine();
}

// Both parties are valued afresh, so that net worth, lender and credit are
// current; returns the plaintiff's lending bank, 0 when it has none.
int32_t WriteMoney(GameState& g, text::RecordWriter& w, int32_t d, int32_t p) {
  CorpInfoItems(g, d);
  w.WriteExtended(g.Cash(d)).WriteExtended(g.NetWorth).WriteExtended(g.MktValue(d)).EndLine();
  CorpInfoItems(g, p);
  const int32_t bank = HasLender(g.CurLender) ? g.CurLender : 0;
  w.WriteExtended(g.Cash(p)).WriteExtended(g.Loan(p)).WriteInt(bank).WriteExtended(g.CreditAvail);
  w.WriteExtended(g.MktValue(p)).WriteExtended(g.NetWorth).EndLine();
  w.WriteExtended(bank ? g.Cash(bank) : 0).WriteExtended(bank ? g.PL(bank) : 0).EndLine();
  return bank;
}

std::string CaseFile(GameState& g, int32_t code, int32_t& bank) {
  const int32_t d = g.Defendant, p = g.ATrustPtf;
  text::RecordWriter w;
  WriteNames(g, w, d, p, code);
  bank = WriteMoney(g, w, d, p);
  w.WriteInt(g.SuitFlag).EndLine();
  w.WriteText(IndustryName(g, d)).EndLine();
  for (int k = 1; k <= 10; ++k) w.WriteInt(g.RecentPlaintiff(k)).EndLine();
  return w.Take();
}

// Reads the rest of a line into the cells, in order.
template <typename... Cells>
void ReadLine(text::RecordReader& r, Cells&... cells) {
  ((cells = static_cast<Cells>(r.ReadDouble())), ...);
  r.EndRecord();
}

void ReadOutcome(text::RecordReader& r, Verdict& v) {
  v.xord_d = r.ReadInt64();
  v.xord_p = r.ReadInt64();
  ReadLine(r, v.pl_d, v.pl_p);
  ReadLine(r, v.cash_d, v.value_d, v.reserve_d, v.income_d);
  ReadLine(r, v.cash_p, v.loan_p, v.value_p);
  ReadLine(r, v.bank_cash, v.bank_pl);
  ReadLine(r, v.charge_p);
  for (int32_t& slot : v.recent) {
    slot = r.ReadInt32();
    r.EndRecord();
    if (slot < 0 || slot > kMaxEntity) Raise(kErrTypeMismatch, "recent plaintiff out of range");
  }
}

// The status and headline, and with "Y" the fifteen lines of the outcome;
// every field must be there in its form, or nothing is taken.
Verdict ReadVerdict(const std::string& bytes) {
  text::RecordReader r(bytes);
  r.SetStrict(true);
  Verdict v;
  v.status = r.ReadText();
  r.EndRecord();
  v.headline = r.ReadText();
  r.EndRecord();
  if (v.status == "Y") ReadOutcome(r, v);
  return v;
}

void ApplyMoney(GameState& g, const Verdict& v, int32_t d, int32_t p, int32_t bank) {
  g.XORD(d) = v.xord_d;
  g.XORD(p) = v.xord_p;
  g.PL(d) = v.pl_d;
  g.PL(p) = v.pl_p;
  g.Cash(d) = v.cash_d;
  g.MktValue(d) = v.value_d;
  g.ContingencyReserve(d) = v.reserve_d;
  g.Cash(p) = v.cash_p;
  g.Loan(p) = v.loan_p;
  g.MktValue(p) = v.value_p;
  if (bank) {
    g.Cash(bank) = v.bank_cash;
    g.PL(bank) = v.bank_pl;
  }
  for (int k = 1; k <= 10; ++k) g.RecentPlaintiff(k) = v.recent[k - 1];
}

// The finished suit: new figures, the income adjustment of the defendant and
// the reserve the plaintiff sets aside; both parties are companies here.
void Apply(GameState& g, const Verdict& v, int32_t d, int32_t p, int32_t bank) {
  ApplyMoney(g, v, d, p, bank);
  g.EQN(d) += v.income_d;
  if (v.charge_p > 0) {
    g.EQN(p) -= v.charge_p;
    g.ContingencyReserve(p) += v.charge_p;
  }
  if (v.headline.find("pending") == std::string::npos && v.headline.find("drops") == std::string::npos) {
    EquityEarnings(g, d);
    EquityEarnings(g, p);
  }
  ClearSuit(g);
}

void Announce(GameState& g, const std::string& headline, int32_t d, int32_t p) {
  for (const int32_t n : {d, p}) {
    g.PriceMode = 3;
    StockPrice(g, n);
  }
  PostSuitNews(g, headline, d, p);
}

void HandOver(GameState& g, int32_t code) {
  const int32_t d = g.Defendant, p = g.ATrustPtf;
  const std::string file = g.PathSpec + kLawsuitFile;
  int32_t bank = 0;
  g.files().WriteAll(file, CaseFile(g, code, bank));
  if (!g.plat->StartProgram("ZUVIZIV.EXE", {g.PathSpec}, true))
    Raise(kErrFileNotFound, "the lawsuit module did not start");
  PauseTicker(g, 2.0);
  const Verdict v = ReadVerdict(g.files().ReadAll(file));
  if (v.status == "Y") Apply(g, v, d, p, bank);
  g.files().Delete(file);
  if (!v.headline.empty()) Announce(g, v.headline, d, p);
  UpdateAll(g);
}

}  // namespace

void ATrustGoEXE(GameState& g) {
  const double code = g.PassVal1;
  g.PassVal1 = 0;
  if (g.Defendant < kFirstCompany || g.ATrustPtf < kFirstCompany) return;
  Trap(g, "ATrustGoEXE", [&] { HandOver(g, ToInt32(code)); },
       [&] { return "ATrustPtf =" + text::Str(g.ATrustPtf) + " Defendant =" + text::Str(g.Defendant); });
}

}  // namespace tess
