// The FINANCES paragraph of the company notes: what the three-month
// cash-flow outlook of an insurer, operating or holding company says about
// its cash, its bank line and its bonds.
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/valuation.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// What the outlook left besides its code.
struct Outlook {
  int32_t N = 0;
  // Result of CashFlowProj, which picks the paragraph: 1 is growing cash, 2 and 3 ample liquidity,
  // 4 and 5 burning cash, 6 and up running dry. Below 1 there is no paragraph.
  int32_t code = 0;
  bool positive_before_debt = false;  // cash flow before debt repayments is positive
  double capacity = 0;                // borrowing capacity not yet used
};

// Companies in industries numbered from kHoldingIndustry up fail this test, so they get neither
// the capital-spending nor the expansion wording.
bool Operating(const GameState& g, int32_t N) {
  return IsCompany(N) && g.IndNum(N) < kHoldingIndustry;
}

// A bank number outside 1..kMaxEntity gives an empty name, so CorpName is not asked for an entity
// that does not exist.
std::string LenderName(const GameState& g, int32_t N) {
  const int32_t bank = g.BA(N);
  return bank >= 1 && bank <= kMaxEntity ? g.CorpName(bank) : "";
}

// k = 1: cash keeps growing, and what the company does with it.
std::string GrowingCash(const GameState& g, int32_t N) {
  std::string s = "Cash flow is expected to remain positive over the next three months for the company";
  const double loan = g.Loan(N);
  const auto bonds = static_cast<double>(g.JBOS(N));
  // The first four characters of BCOUP serve as the year the bonds fall due. With Year 2000, bonds
  // due by 2005 are near enough to mention, those due in 2006 are not.
  const std::string due = text::Left(g.BCOUP(N), 4);
  // The first case that matches supplies the ending; when none does, the sentence stands without
  // one.
  if (Operating(g, N) && g.GR(N) <= 0 && loan >= bonds) {
    s += ", which has halted capital spending in order to conserve cash";
    if (loan > 10 * g.ExchRate) {
      std::string repay = " and pay down its bank loan";
      // The wording follows the parity of N + Quarter and not a random draw, so it holds for a
      // whole quarter: company 20 names its lender in quarter 1 (sum 21) and has a plain "bank
      // loan" in quarter 2.
      if ((N + g.Quarter) % 2 != 0) Sub(repay, "bank loan", "credit line with " + LenderName(g, N));
      s += repay;
    }
  } else if (loan > 10 && loan > bonds) {
    s += ", enabling it to reduce its borrowing from " + LenderName(g, N);
  } else if (loan < bonds && text::Val(due) < g.Year + 6 && static_cast<double>(g.BondPrice(N)) < 150) {
    std::string redeem = ", which is accumulating cash to redeem bonds due in " + due;
    // Cash above the bond total means the money is already there, so the tense changes.
    if (g.Cash(N) > bonds) Sub(redeem, "is accumulating", "has accumulated");
    s += redeem;
  }
  return s;
}

// Starts with a space and has no full stop, because callers append it inside a sentence.
std::string Expansion(const GameState& g, int32_t N) {
  return Operating(g, N) && g.GR(N) > 15 ? " to finance its continued rapid expansion" : "";
}

std::string AmpleLiquidity(const GameState& g, const Outlook& o) {
  std::string s = "Negative cash flow is projected over the next three months, but " + g.CorpName(o.N) +
                  " has ample liquidity" + (o.capacity > 0 ? " and a bank line of credit" : "") + Expansion(g, o.N);
  // Left out when cash flow before debt is positive, since FinancesParagraph then closes with a
  // sentence that would contradict it.
  if (o.code == 3 && !o.positive_before_debt) s += ". However, the company is burning cash at a fairly rapid rate";
  return s;
}

std::string BurningCash(const GameState& g, const Outlook& o) {
  std::string s =
      "The company is burning cash rapidly and is expected to use up most of its existing cash in the next three "
      "months, and may run out of cash at that burn rate in six months or less";
  // Leaves "The company is expected to use up most of its existing cash", which agrees with the
  // closing sentence on positive cash flow before debt.
  if (o.positive_before_debt) Sub(s, " burning cash rapidly and is", "");
  if (o.code == 4)
    return s + ". However, it should be able to draw on its existing line of credit, if needed" + Expansion(g, o.N);
  return s + ". It has no line of credit at present, so it may be forced to liquidate assets unless it can slow the "
             "drain on its liquid assets";
}

std::string RunningDry(GameState& g, const Outlook& o) {
  const int32_t N = o.N;
  std::string s = g.Sym(N) +
                  " will have negative cash flow in the next three months. Unless there are major changes, it will "
                  "have completely exhausted its existing cash by then";
  // With Cash at zero or below there is no existing cash to exhaust.
  if (g.Cash(N) <= 0) Sub(s, "its existing cash", "any cash resources");
  if (o.code == 6 || o.code == 7) s += " and will need to utilize its bank line of credit" + Expansion(g, N);
  if (o.code == 7)
    s += ". However, it appears that its line of credit may not be sufficient to cover the cash deficit and avoid a "
         "forced liquidation of assets";
  if (o.code == 8) {
    // CurLender keeps this bank after the paragraph is written, which is one reason the game state
    // is not const here.
    g.CurLender = g.BA(N);
    const bool frozen = g.CreditLine(N) == 1 && g.CredRating(N) > 3;
    s += std::string(". Since the ") +
         (frozen ? "bank line of credit of the company is frozen by " + LenderName(g, N)
                 : "company has no bank line of credit") +
         " at present, it may soon be forced to begin liquidating assets";
  }
  return s;
}

}  // namespace

// Returns its text with the paragraph break already attached, so the caller must append it as it
// is. Banks, and industries numbered from kFundIndustry up, get an empty string.
std::string FinancesParagraph(GameState& g, int32_t N) {
  if (N <= kLastBank || g.IndNum(N) >= kFundIndustry) return "";
  Outlook o;
  o.N = N;
  o.code = CashFlowProj(g, N, 1);
  // CashFlowProj reports this flag through the shared PassVal1, with -99 as the signal. It is read
  // straight after the call and then reset, so that no later reader mistakes it for its own value.
  o.positive_before_debt = g.PassVal1 == -99;
  g.PassVal1 = 0;
  if (o.code < 1) return "";
  // CorpInfoItems must run before CreditAvail is read, or the capacity could belong to an entity
  // valued earlier.
  CorpInfoItems(g, N);
  o.capacity = g.CreditAvail;
  std::string s;
  if (o.code == 1) s = GrowingCash(g, N);
  else if (o.code <= 3) s = AmpleLiquidity(g, o);
  else if (o.code <= 5) s = BurningCash(g, o);
  else s = RunningDry(g, o);
  // Code 1 is left out because its sentence already calls the cash flow positive.
  if (o.code > 1 && o.positive_before_debt) s += ". Cash flow before debt repayments is actually positive";
  return "FINANCES: " + s + "." + std::string(kParagraph);
}

}  // namespace tess
