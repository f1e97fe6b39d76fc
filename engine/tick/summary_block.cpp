// The quarterly summary record of a corporation: 41 "|"-terminated fields
// that the reports, the valuation and the corporate routines read during
// the next quarter. Numbers are written by whole-number or two-decimal
// masks without blanks; a field whose value is 0 is either left empty or
// written "0", as each reader expects.
#include <cmath>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/industry_codes.h"
#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kFields = 41;

enum class Zero { kEmpty, kNaught, kKept };

// Whether a number a mask wrote reads back as something other than 0: it
// shows a digit other than 0. Reading stops at a thousands comma, and a text
// this long may stand for a number beyond a double, which reading refuses:
// those are read.
bool ReadsNonZero(const std::string& s) {
  if (s.size() > 300 || s.find(',') != std::string::npos) return text::Val(s) != 0;
  return s.find_first_of("123456789") != std::string::npos;
}

// A mask and whether the formatter accepts it, found once a record: a field
// of 0 by an accepted mask is known without formatting it.
struct FieldMask {
  constexpr FieldMask(std::string_view mask, bool ok) : text(mask), accepted(ok) {}
  constexpr FieldMask(const char* literal) : text(literal), accepted(true) {}  // the masks written here
  std::string_view text;
  bool accepted;
};

FieldMask Checked(std::string_view mask) {
  try {
    text::Using(mask, 0);
    return {mask, true};
  } catch (const RuntimeError&) {
    return {mask, false};  // refused again where a field is formatted by it
  }
}

// The value by the mask, trimmed; when it reads back as 0 the field is
// empty, "0", or kept as formatted. A 0 of either sign shows only zeros.
std::string Field(const FieldMask& mask, double v, Zero zero) {
  if (v == 0 && mask.accepted && zero != Zero::kKept) return zero == Zero::kNaught ? "0" : "";
  std::string s = text::Using(mask.text, v);
  if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) s = text::Trim(s);
  if (zero == Zero::kKept || ReadsNonZero(s)) return s;
  return zero == Zero::kNaught ? "0" : "";
}

// New borrowing and repayment of the quarter are shown net of each other;
// amounts below 1 are dropped.
void NetBankMoney(TickContext& t) {
  if (t.NewBorrowing <= t.REPAID) {
    t.REPAID -= t.NewBorrowing;
    t.NewBorrowing = 0;
  }
  if (t.REPAID < t.NewBorrowing) {
    t.NewBorrowing -= t.REPAID;
    t.REPAID = 0;
  }
  if (t.NewBorrowing < 1) t.NewBorrowing = 0;
  if (t.REPAID < 1) t.REPAID = 0;
}

// -2 eliminated, -1 cut, 1 raised, 2 initiated; changes under 0.1 % count
// as none.
int32_t DividendAction(double before, double now) {
  if (now * 1.001_sgl < before) return now == 0 ? -2 : -1;
  if (before * 1.001_sgl < now) return before == 0 ? 2 : 1;
  return 0;
}

void PeriodFields(GameState& g, TickContext& t, const FieldMask& m2, const FieldMask& m0) {
  const int32_t n = t.N;
  auto& x = t.XS;
  x[2] = Field(m2, g.PL1(n) * 0.25_sgl * g.Quarter, Zero::kEmpty);
  x[3] = Field(m2, t.NetIncome, Zero::kKept);
  x[4] = Field(m2, g.PL1(n) * 0.25_sgl, Zero::kEmpty);
  x[5] = Field(m2, t.EarningsToDate, Zero::kEmpty);
  x[6] = text::Str(g.Quarter);
  x[7] = Field(m0, t.NewBorrowing, Zero::kEmpty);
  x[8] = Field(m0, t.AssetSaleGain, Zero::kEmpty);
  x[9] = t.StakesSold;
  x[10] = Field("###", t.GrowthAtStart, Zero::kNaught);
  x[11] = Field("##", DividendAction(t.DividendBefore, g.DV(n)), Zero::kEmpty);
  x[12] = Field(m2, t.Distribution, Zero::kEmpty);
  x[13] = Field(m2, t.REPAID, Zero::kEmpty);
  x[14] = text::Val(t.MARGINTXT) == 0 ? "0" : t.MARGINTXT;
  x[15] = Field(m0, t.BondSale1, Zero::kEmpty);
  x[16] = Field(m0, t.IND, Zero::kKept);
  x[17] = Field(m0, text::RoundHalfEven(t.Provision), Zero::kEmpty);
  x[18] = Field(m0, t.UnderwritingResult, Zero::kEmpty);
  x[19] = Field(m0, t.CashAtClose, Zero::kNaught);
  x[20] = Field(m0, t.LoanAtClose, Zero::kEmpty);
}

void BalanceFields(GameState& g, TickContext& t, const FieldMask& m2, const FieldMask& m0) {
  const int32_t n = t.N;
  const bool operating = g.IndNum(n) <= kUtilityIndustry;
  auto& x = t.XS;
  x[21] = Field(m0, t.WriteDown, Zero::kEmpty);
  x[22] = Field(m0, t.ReserveChargeAmt, Zero::kNaught);
  x[23] = t.AssetSoldText;
  x[24] = Field(m0, t.BondsRetired, Zero::kEmpty);
  x[25] = Field(m0, t.BuyBackGain, Zero::kEmpty);
  // A fund's capital gains show only in the quarter that pays them.
  const bool fund_gains_wait = n > 1578 && g.IndNum(n) == kFundIndustry && g.Quarter < 4;
  x[26] = fund_gains_wait ? "" : Field(m0, t.ExtraItems, Zero::kEmpty);
  x[27] = Field(m2, t.StatutoryTax, Zero::kEmpty);
  x[28] = Field(m0, t.TaxParent, Zero::kEmpty);
  x[29] = operating ? Field(m0, t.SpendAtStart, Zero::kEmpty) : "";
  x[30] = operating ? Field("###.0", t.Margin * 100, Zero::kNaught) : "";
  x[31] = Field(m0, t.TaxNote, Zero::kNaught);
  x[32] = Field(m2, t.GoodwillCharge, Zero::kNaught);
  x[33] = Field(m2, t.CarbonTax, Zero::kNaught);
  x[34] = Field(m2, t.OilTax, Zero::kNaught);
  x[35] = Field(m2, static_cast<double>(g.SummaryAux2(n)), Zero::kNaught);
  g.SummaryAux2(n) = 0;
  x[36] = Field(m2, t.SharesTax, Zero::kNaught);
  x[37] = Field(m2, t.HealthTax, Zero::kNaught);
  x[38] = Field(m2, n > 130 ? g.SummaryAux(n) : 0, Zero::kNaught);
  x[39] = Field(m2, t.TaxCreditsUsed, Zero::kNaught);
  x[40] = std::fabs(t.ChargeToReserve) < 1 ? "0" : Field(m2, t.ChargeToReserve, Zero::kKept);
  x[41] = Field(m2, t.STARTPE, Zero::kNaught);
  if (n > 130) g.SummaryAux(n) = 0;
}

}  // namespace

void SummaryBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (g.ST(n) != 1) return;
  t.LABEL = "26200";
  NetBankMoney(t);
  t.XS[1] = g.CorpSummary(n);
  SetSummary(g, n, "");
  const FieldMask m2 = Checked(t.MASK2);
  const FieldMask m0 = Checked(t.MASK0);
  PeriodFields(g, t, m2, m0);
  BalanceFields(g, t, m2, m0);
  size_t length = 0;
  for (int32_t i = 1; i <= kFields; ++i) length += t.XS[i].size() + 1;
  std::string record;
  record.reserve(length);
  for (int32_t i = 1; i <= kFields; ++i) {
    record.append(t.XS[i]).push_back('|');
    t.XS[i].clear();
  }
  SetSummary(g, n, std::move(record));
  t.LABEL = "26201";
}

}  // namespace tess
