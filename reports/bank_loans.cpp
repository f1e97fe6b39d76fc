/*
 * Builds the text report of one bank's loans and shows it. ListLoans runs ShowLoans under Trap;
 * ShowLoans collects headings, sorted borrowers, portfolios and the interbank loan in a vector and
 * hands it to a ReportText. Ratings and rates pass through shared fields of the game state, so
 * CorpInfoItems has to run for an entity before its line is composed.
 */
#include "reports/bank_loans.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "reports/report_columns.h"

namespace tess {
namespace {

using columns::Fit;
using columns::Last;

// Equals the number of entries Headings writes, 0 to 8; a heading added there must raise it, or
// the sort would mix headings with borrowers.
constexpr int32_t kFirstBorrowerLine = 9;

// A loan book's figures in the columns of the report.
std::string Amount(double amount) { return Last("* ###########.0", amount, 13); }

std::string Rate(double rate) { return text::Right(text::Using("* ##.00", rate) + "%", 6); }

// The share of the whole portfolio T, `width` characters wide with `tail`
// after the percent sign; "N/A" when the bank has no portfolio to share.
std::string Share(double amount, double T, const char* tail, long width) {
  // T is the divisor below, so 0 is handled first. Padding left and cutting from the right aligns
  // the text: width 7 with a one-space tail gives three spaces, N/A and a space.
  if (T == 0) return text::Right(text::Space(width) + "N/A" + tail, width);
  return text::Right(text::Using("* ###.0", 100 * amount / T) + "%" + tail, width);
}

bool IsBorrowerOf(const GameState& g, int32_t n, int32_t bank) {
  return g.ST(n) == 1 && g.BA(n) == bank && g.Loan(n) != 0;
}

std::string BorrowerLine(GameState& g, int32_t n, double T) {
  CorpInfoItems(g, n);
  std::string line = Fit(g.CorpName(n) + " (" + g.Sym(n) + ")", 32) + Amount(g.Loan(n));
  // The columns add up to the 66 of the dashed rule: 51 up to the rating, then 2 + 6 + 1 + 6. The
  // frozen mark stands beyond them.
  line = Fit(line + "   " + g.RatingText, 51);
  line += "  " + Share(g.Loan(n), T, "", 6) + " " + Rate(g.LoanRate);
  if (g.CreditLine(n) == 1) line += " FROZ.";
  return WithLinkTag(line, "@C", n);
}

std::string PortfolioLine(const char* label, double amount, double T, double rate) {
  return Fit(label, 32) + Amount(amount) + "   N/A  " + Share(amount, T, " ", 7) + Rate(rate);
}

void Headings(GameState& g, std::vector<std::string>& lines, int32_t bank) {
  const std::string currency = g.CurrencyCode == "EUR" ? "Euro" : g.CurrencyName;
  lines = {"",
           "",
           "        LIST OF BUSINESS LOANS OF " + g.CorpName(bank) + ":",
           "        (" + currency + " amounts shown in " + g.MillionWord + "illions)",
           "",
           text::RepeatChar(66, '-'),
           "                                               Credit  % of  Loan",
           "     Name of Borrower           Amount of Loan Rating Total  Rate",
           "---------------------------     -------------- ------ ----- ------"};
}

// The bank's loan to the bank in the next slot, when it has one.
void InterbankLine(GameState& g, std::vector<std::string>& lines, int32_t bank, double T) {
  const int32_t next = bank + 1;
  // The last bank has no bank after it, so the slot that follows must not be taken for one.
  if (bank >= kLastBank || g.Loan(next) <= 0) return;
  CorpInfoItems(g, next);
  std::string line = Fit("Interbank Loan to " + g.Sym(next), 32) + Amount(g.Loan(next));
  line = Fit(line + "   " + g.RatingText + text::Space(6), 53);
  line += Share(g.Loan(next), T, " ", 7) + Rate(g.InterbankRate);
  if (g.PickWhat == "ChangeCorp") line = WithLinkTag(line, "@C", next);
  lines.push_back("");
  lines.push_back(line);
}

void ShowLoans(GameState& g, int32_t& in_hand) {
  const int32_t bank = g.Selected;
  std::vector<std::string> lines;  // entry 0 unused: lines count from 1
  Headings(g, lines, bank);
  CorpInfoItems(g, bank);
  // Copied before the loop, where BorrowerLine calls CorpInfoItems for other entities.
  const double T = g.LoanBook;  // the whole book: business, consumer, mortgage, subprime, interbank
  for (int32_t n = kFirstInsurer; n <= kMaxEntity; ++n) {
    in_hand = n;
    if (IsBorrowerOf(g, n, bank)) lines.push_back(BorrowerLine(g, n, T));
  }
  // Done before the portfolio lines are added, so that those stay below the borrowers.
  std::sort(lines.begin() + kFirstBorrowerLine, lines.end());  // by name
  lines.insert(lines.end(), {"", PortfolioLine("Consumer Loan Portfolio", g.ConsumerLoans(bank), T, RateByClass(g, 1)),
                             "", PortfolioLine("Prime Mortgage Loan Portfolio", g.MortgageLoans(bank), T, RateByClass(g, 2)),
                             "", PortfolioLine("Subprime Mortgage Securities", g.Subprime(bank), T, RateByClass(g, 3))});
  InterbankLine(g, lines, bank, T);
  if (lines.size() - 1 < 995) lines.insert(lines.end(), {"  ", "  "});
  lines.push_back("@END");
  // Entry 0 is not counted, hence the minus 1. The size is read before the move; afterwards the
  // count must come from r.lines().
  ReportText r(static_cast<int32_t>(lines.size()) - 1);
  r.lines() = std::move(lines);
  r.Show(g, static_cast<int32_t>(r.lines().size()) - 1,
         "           === BANK LOAN PORTFOLIO OF " + g.CorpName(bank) + " (" + g.Sym(bank) + ") ===");
}

}  // namespace

void ListLoans(GameState& g, int32_t) {
  // Lives outside ShowLoans so that the last lambda given to Trap can still return the entity the
  // loop had reached, or 0 before it began.
  int32_t in_hand = 0;
  Trap(
      g, "ListLoans", [&] { ShowLoans(g, in_hand); }, nullptr, [&] { return in_hand; });
}

}  // namespace tess
