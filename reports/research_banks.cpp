// The research report's sections on a bank or an insurer: the industry line
// and the interest-rate outlook for both; a bank's loan book, its reserves
// against expected losses, problem loans and liquidity; and, after the
// extraordinary items, a bank's overhead. The insurer's own paragraphs are
// in research_insurers.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "reports/earnings_story.h"
#include "reports/research_insurer.h"
#include "reports/research_report.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Below this prime-rate target rates count as low, from the upper one as
// high; in between the outlook says nothing.
constexpr float kLowRates = 4.5f;
constexpr float kHighRates = 6.5f;
// The level at which a central bank's move runs against the rates.
constexpr float kRateMidpoint = 5.0f;

// ---- industry line and rate outlook ----

// The central bank as the sentence names it: a company abroad in a dollar
// game reads of the "U.S." central bank.
std::string CentralBankName(const GameState& g, int32_t e) {
  return (g.CurrencyCode == "USA" && g.Country(e) != 0 ? "U.S. " : "") + g.CentralBank;
}

// Whether the rates help a lender (low rates) or an insurer that owes more
// than it holds in cash (low) or holds more than it owes (high).
bool RatesHelp(GameState& g, int32_t e, bool high) {
  if (g.IndNum(e) == kBankIndustry) return !high;
  return (g.Loan(e) > g.Cash(e) && !high) || (g.Loan(e) < g.Cash(e) && high);
}

// A central bank that pushes against the rates: easing (quantitative easing
// too) while they are 5 or more, tightening while they are below 5.
void PolicyAgainstRates(GameState& g, ResearchText& r) {
  if (g.MonetaryState == 1) return;
  const bool lower = g.MonetaryState <= 0;
  if (lower != (g.PrimeTarget >= kRateMidpoint)) return;
  r.Put("<< The " + CentralBankName(g, r.entity) + " is pushing interest rates " + (lower ? "lower" : "higher") +
        ", however.");
}

void RateOutlook(GameState& g, ResearchText& r) {
  const float target = g.PrimeTarget;
  if (target > kLowRates && target < kHighRates) return;
  // A target of exactly 6.5 is high: the outlook speaks of high rates.
  const bool high = target >= kHighRates;
  r.Put(std::string("<< Continued ") + (high ? "high" : "low") + " interest rates are expected to " +
        (RatesHelp(g, r.entity, high) ? "help" : "harm") + " near-term");
  r.Put("   earnings prospects.");
  PolicyAgainstRates(g, r);
}

// ---- a bank's loan book ----

// The bank's borrowers in trouble, from valuing each of them.
struct ProblemLoans {
  double reserve_pct = 0;  // bad debt reserve, % of the loan book
  int64_t d_rated = 0;     // loans to D-rated borrowers
  int64_t c_rated = 0;     // loans to C-rated borrowers
  int32_t largest = 0;     // the borrower with negative net worth owing most
};

double PercentOfBook(const GameState& g, double amount) { return g.LoanBook > 0 ? 100 * amount / g.LoanBook : 0; }

// Values every active borrower of bank e, then the bank again.
ProblemLoans SurveyBorrowers(GameState& g, int32_t e) {
  ProblemLoans p;
  p.reserve_pct = PercentOfBook(g, g.BadDebtReserve(e));
  double largest_loan = 0;
  for (int32_t b = kFirstBank; b <= kMaxEntity; ++b) {
    if (g.BA(b) != e || g.ST(b) != 1) continue;
    CorpInfoItems(g, b);
    const double loan = g.Loan(b);
    if (g.RatingText == "D") p.d_rated = static_cast<int64_t>(text::RoundHalfEven(p.d_rated + loan));
    if (g.RatingText == "C") p.c_rated = static_cast<int64_t>(text::RoundHalfEven(p.c_rated + loan));
    if (g.NetWorth < 0 && (p.largest == 0 || loan > largest_loan)) {
      p.largest = b;
      largest_loan = loan;
    }
  }
  CorpInfoItems(g, e);
  return p;
}

std::string Percent3(double x) { return Masked("###", x); }

// A single business loan above a quarter of the book; else consumer loans
// of 40% to 99%; else subprime securities of 50% to 98% of the mortgages.
void Concentration(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double book = g.LoanBook;
  if (g.LargestLoan > 0.25 * book && book > 0) {
    const int32_t frozen = g.BankFlag(e);
    r.Put("<< " + g.Sym(e) + " has a dangerously undiversified loan portfolio, with");
    r.Put("   a single business loan accounting for approximately " + Percent3(100 * g.LargestLoan / book) + "% of");
    r.Put("   its total loan portfolio" + (frozen > 0 ? " (loan to " + g.CorpName(frozen) + ")" : std::string()) + ".");
    return;
  }
  if (book > 0 && g.ConsumerLoans(e) > 300) {
    const double x = 100 * static_cast<double>(g.ConsumerLoans(e)) / book;
    if (x <= 40 || x >= 99) return;
    r.Put("<< The bank has concentrated heavily on lending to consumers,");
    r.Put("   and such risky loans now make up " + Percent3(x) + "% of its loan portfolio.");
    return;
  }
  const double subprime = static_cast<double>(g.Subprime(e));
  if (subprime <= 500 || subprime <= 0.2 * book) return;
  const double x = 100 * subprime / (static_cast<double>(g.MortgageLoans(e)) + subprime) - 1;
  if (x <= 50 || x >= 98) return;
  r.Put("<< " + g.Sym(e) + " has committed over " + Percent3(x) + "% of its mortgage loan portfolio to");
  r.Put("   investments in high-risk subprime mortgage-backed securities.");
}

// The bank's loans to the next bank slot.
double InterbankLending(const GameState& g, int32_t e) { return e < kLastBank ? g.Loan(e + 1) : 0; }

// The loan losses a prudent reserve should cover.
double ExpectedLosses(GameState& g, int32_t e, const ProblemLoans& p) {
  const double excess = std::max(0.0, g.LargestLoan - 0.25 * g.BizLoanPort);
  g.LargestLoan = excess;
  const double subprime = static_cast<double>(g.Subprime(e));
  double loss = 0.2 * p.d_rated + 0.005 * g.LoanBook + 0.03 * p.c_rated +
                0.06 * static_cast<double>(g.ConsumerLoans(e)) + 0.1 * excess + 0.03 * subprime;
  if (g.SubprimeStage > 0) loss += 0.1 * subprime;
  const double interbank = InterbankLending(g, e), tenth = 0.1 * g.TotalAssets;
  if (interbank > tenth) loss += 0.15 * (interbank - tenth);
  return loss;
}

void Reserves(GameState& g, ResearchText& r, const ProblemLoans& p) {
  const int32_t e = r.entity;
  const double loss = ExpectedLosses(g, e, p), reserve = g.BadDebtReserve(e);
  const std::string pct = Masked("##.00", p.reserve_pct);
  if (loss < reserve) {
    r.Put("<< The bank's bad debt loss reserves appear to be more than");
    r.Put("   adequate to cover any reasonably anticipated loan losses.");
    r.Put("   The current bad debt reserve is " + pct + "% of its total loans.");
  } else if (1.05 * reserve < loss) {
    r.Put("<< Next quarter's earnings are likely to be adversely affected");
    r.Put("   by the need to increase " + g.Sym(e) + "'s loan loss reserves, which at");
    r.Put("   present are only " + pct + "% of the bank's loan portfolio.");
  }
}

void NonPerforming(GameState& g, ResearchText& r, const ProblemLoans& p) {
  const int32_t e = r.entity;
  const int32_t np = text::CInt(PercentOfBook(g, static_cast<double>(p.d_rated)));
  if (np <= 3) return;
  r.Put("<< The company's auditors report that " + g.Sym(e) + " currently has " + MoneySign(g) +
        Masked(kWholeMask, static_cast<double>(p.d_rated)));
  r.Put("   " + g.MillionWord + "illion of non-performing loans, or approximately" + NumberWord(g, np, 5, 1) + " of its");
  // Without a borrower of negative net worth there is no problem loan to name.
  r.Put(p.largest > 0 ? "   portfolio. Its largest problem loan is to " + g.CorpName(p.largest) + "."
                      : std::string("   portfolio."));
}

void Liquidity(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double liquid = g.GovBondVal + g.Cash(e) + g.CorpBondVal;
  if (g.Loan(e) == 0 && liquid > 0.05 * g.TotalAssets) return;
  if (g.Loan(e) > 0) {
    r.Put("<< The bank has had to liquidate bond holdings and has found it");
    r.Put("   necessary to resort to interbank borrowing, to fund lending.");
  }
  const int32_t debtor = g.BankFlag(e);
  if (g.CreditLine(e) == 1) {
    r.Put("   Regulators have ordered to the bank to freeze most lines of");
    r.Put("   credit, due to its weak capital position and illiquidity.");
  } else if (debtor > 0 && g.Loan(debtor) > 10000 * g.ExchRate) {
    r.Put("   Bank examiners have forced it to freeze further lending to, and");
    r.Put("   reduce loans to, its largest debtor, " + g.CorpName(debtor) + ".");
  }
}

void Solvency(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.BadDebtReserve(e) + g.NetWorth < 0) r.Put("<< The bank is in serious danger of collapsing.");
  if (g.Cash(e) >= -2500 * g.ExchRate) return;
  constexpr int32_t kJapan = 26;
  r.Put("<< " + g.Sym(e) + " is incurring severe liquidity problems and is rumored to be");
  r.Put(std::string("   secretly borrowing from the ") + (g.Country(e) == kJapan ? "Yakuza" : "Mafia") +
        ", at 8% over the LIBOR rate.");
}

void Bank(GameState& g, ResearchText& r) {
  const ProblemLoans p = SurveyBorrowers(g, r.entity);
  Concentration(g, r);
  Reserves(g, r, p);
  NonPerforming(g, r, p);
  Liquidity(g, r);
  Solvency(g, r);
}

}  // namespace

void ResearchBanksInsurers(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  r.Put("<< " + g.Sym(e) + " is in the " + g.IndName(g.IndNum(e)) + " industry.");
  RateOutlook(g, r);
  if (g.IndNum(e) == kBankIndustry)
    Bank(g, r);
  else
    ResearchInsurer(g, r);
}

// Overhead against deposits, from management quality net of spending; a
// figure more than 5 from the norm is compared with the industry.
void ResearchBankOverhead(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t d = g.MgmtQuality(e) - g.SpendRate(e);
  double overhead = (50.0 - d) / 25;
  if (overhead > 4) overhead = 3.8;
  if (overhead < 0.8) overhead = 0.9;
  const bool off_norm = std::abs(d) > 5;
  r.Put(std::string("<< Annual overhead") + (g.SpendRate(e) != 0 ? " and ad" : "") + " expenses are currently " +
        text::Right("    " + text::Using("##.0", overhead), 4) + "% of deposits" + (off_norm ? "," : "."));
  if (off_norm) r.Put(std::string("   which is ") + (d > 5 ? "lower" : "higher") + " than the industry norm.");
}

}  // namespace tess
