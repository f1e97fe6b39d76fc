// The research report on the financial institutions: a bank's or an
// insurer's rate outlook, a bank's loan concentration, reserves, problem
// loans, liquidity and overhead, an insurer's growth, underwriting, mortgage
// securities and the funds it manages; and an exchange-traded fund's
// policies, performance, fees and adviser, gains and borrowing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "market/valuation.h"
#include "tests/reports/research_fixture.h"
#include "text/strings.h"
#include "trading/funds.h"

namespace tess::testing::research_institutions_test {
namespace {

// Runs single sections of the research report against a small made-up world and compares the text
// they write. A table row names an entity, a setup that changes a fresh InstitutionWorld, the
// lines expected and the texts forbidden. Check applies the setup, RunSection values the company
// and calls the section, and Written reads the lines back for comparison. The setup has to come
// before the valuation, because the sections read figures that the valuation leaves in the game
// state. Other tests show the whole report, which covers the placing of the sections and the
// absence of error notices.
constexpr int32_t kBank = 12;     // FIRST BANK, the fixture's lender
constexpr int32_t kInsurer = 90;  // SAFE INSURANCE
constexpr int32_t kDebtor = 300;
constexpr int32_t kFirm = 400;  // ASSET MANAGERS, the funds' adviser
// The constructor gives all four funds the same size, fee and adviser, so a difference in their
// policy text comes from the fund number. The cases use 1583 for the junk-bond text, 1584 for the
// leveraged long fund, 1585 for the inverse one and 1590 for what every fund reports.
constexpr int32_t kJunk = 1583, kLong = 1584, kInverse = 1585, kSector = 1590;

// A world with an insurer, rates in the quiet middle (no outlook), and funds
// advised by an investment firm at half a percent a year.
struct InstitutionWorld : ResearchWorld {
  InstitutionWorld() {
    g.ExchRate = 1;
    // 5.5 lies between 4.5, which the rate cases treat as low, and 6.5, which they treat as high.
    // A case that leaves the rates alone therefore gets no outlook sentence among its lines.
    g.PrimeTarget = 5.5f;
    g.MonetaryState = 1;
    g.CentralBank = "Federal Reserve";
    g.IndName(1) = "Banking";
    g.IndName(2) = "Insurance";
    Company(kInsurer, 2, "SAFE INSURANCE", 0, 5000, 2000);
    // At 7 the insurer's report says nothing of its insurance in force (3 is called very slow, 9
    // rapid), so cases about other subjects start without a growth paragraph.
    g.GR(kInsurer) = 7;
    g.GR(kBank) = 7;
    Company(kFirm, 37, "ASSET MANAGERS", 0, 5000, 2000);
    for (const int32_t f : {kJunk, kLong, kInverse, kSector}) {
      Company(f, 71, "FUND " + std::to_string(f), 0, 1000, 1000);
      g.FundAdviser(f) = kFirm;
      // Half a percent lies inside the range of 0.2 to 1.0 that the fee test accepts for a fund.
      // On a fund of 1,000 it comes to 1,000 x 0.5% = 5 million a year, the amount the fee case
      // expects.
      g.FundFee(f) = 0.5f;
    }
  }

  // The fund's value a year ago and now.
  void YearAgo(int32_t f, double then, double now) {
    // Entry 0 points to the newest entry, 20, and the value of a year ago stands twelve entries
    // before it, 20 - 12 = 8. The three indexes have to move together, or the performance is
    // measured over another span.
    g.SP_LAST(0, f) = 20;
    g.SP_LAST(8, f) = then;
    g.SP_LAST(20, f) = now;
  }

  // A D-rated borrower of the bank: it owes twice what it has.
  void Debtor(int32_t n, const std::string& name, double loan) {
    // Assets are half the loan: a loan of 400 leaves 200 to repay it with. The problem-loan cases
    // rely on this ratio to have the loan reported as non-performing.
    Company(n, 5, name, loan / 2, 0, 10);
    g.Loan(n) = loan;
  }
};

using Setup = std::function<void(InstitutionWorld&)>;

// The section run as the report runs it: the company valued first.
ResearchText RunSection(InstitutionWorld& w, int32_t e, void (*section)(GameState&, ResearchText&)) {
  ResearchText r;
  r.entity = e;
  r.name = w.g.CorpName(e);
  r.counter = 20;
  // Works out the figures for this entity that the section then reads. A section run without it
  // would describe the company from figures that do not belong to the setup just made.
  CorpInfoItems(w.g, e);
  section(w.g, r);
  return r;
}

// The lines up to the counter (a fund's narrative starts again at line 7).
std::vector<std::string> Written(const ResearchText& r) {
  // The counter is the next free line, so the loop stops before it. Reading starts at 1 and not at
  // 20 so that a fund's lines from 7 on are included; for a bank the lines before 20 merely come
  // along, since the checks look for a run of lines wherever it stands.
  std::vector<std::string> out;
  for (int32_t i = 1; i < r.counter; ++i) out.push_back(r.lines(i));
  return out;
}

// One table row. An empty run requires no line and an empty absent list forbids nothing, so a row
// about silence fills in the second alone. Rows are initialized by position, which means a field
// added anywhere but at the end shifts the meaning of the existing rows.
struct Case {
  const char* what;
  int32_t entity;
  Setup setup;
  std::vector<std::string> run;     // consecutive lines that must be written
  std::vector<std::string> absent;  // texts that must not be
};

// Builds a new world for every row, so one row's setup cannot colour the next. The expectations do
// not stop the function: a row with a missing line still has its forbidden texts checked, and each
// failure prints all the lines written.
void Check(const Case& c, void (*section)(GameState&, ResearchText&)) {
  InstitutionWorld w;
  c.setup(w);
  const std::vector<std::string> lines = Written(RunSection(w, c.entity, section));
  if (!c.run.empty()) {
    EXPECT_TRUE(HasLineRun(lines, c.run)) << c.what << DumpLines(lines);
  }
  for (const std::string& a : c.absent) EXPECT_FALSE(AnyLineHas(lines, a)) << c.what << ": " << a << DumpLines(lines);
}

// In the cases state 2 goes with a central bank pushing rates higher and 0 or -1 with one pushing
// them lower; state 1 goes with neither.
void Rates(ResearchWorld& w, float target, int16_t state) {
  w.g.PrimeTarget = target;
  w.g.MonetaryState = state;
}

TEST(ResearchBanksTest, IndustryLineAndRateOutlook) {
  // The sentence about the central bank ends in "however" and is expected just where it runs
  // against the outlook. 4.5 is low, so state 2 brings it; 7.0 is high, so 0 or -1 brings it. At
  // 4.0 with state 0 both point down and it stays away. At 5.5 there is no outlook to contradict,
  // so even state 2 adds nothing.
  const Case cases[] = {
      {"low target against tightening", kBank, [](InstitutionWorld& w) { Rates(w, 4.5f, 2); },
       {"<< S12 is in the Banking industry.", "<< Continued low interest rates are expected to help near-term",
        "   earnings prospects.", "<< The Federal Reserve is pushing interest rates higher, however."}},
      {"quiet middle", kBank, [](InstitutionWorld& w) { Rates(w, 5.5f, 2); },
       {"<< S12 is in the Banking industry."}, {"Continued", "pushing"}},
      {"exactly 6.5 is high", kBank, [](InstitutionWorld& w) { Rates(w, 6.5f, 1); },
       {"<< Continued high interest rates are expected to harm near-term"}, {"pushing"}},
      {"easing with low rates runs with them", kBank, [](InstitutionWorld& w) { Rates(w, 4.0f, 0); },
       {"<< Continued low interest rates are expected to help near-term"}, {"pushing"}},
      {"quantitative easing pushes lower", kBank, [](InstitutionWorld& w) { Rates(w, 7.0f, -1); },
       {"<< The Federal Reserve is pushing interest rates lower, however."}},
      {"a company abroad reads of the U.S. bank", kBank,
       [](InstitutionWorld& w) {
         Rates(w, 7.0f, 0);
         // A bank outside the U.S. gets "U.S." put before the name of the central bank. The push
         // is still downward against a high rate, so the sentence itself is due.
         w.g.Country(kBank) = 3;
       },
       {"<< The U.S. Federal Reserve is pushing interest rates lower, however."}},
      {"insurer with cash, high rates", kInsurer, [](InstitutionWorld& w) { Rates(w, 7.0f, 1); },
       {"<< Continued high interest rates are expected to help near-term"}},
      {"insurer with cash, low rates", kInsurer, [](InstitutionWorld& w) { Rates(w, 4.0f, 1); },
       {"<< Continued low interest rates are expected to harm near-term"}},
      {"indebted insurer, low rates", kInsurer,
       [](InstitutionWorld& w) {
         Rates(w, 4.0f, 1);
         // A debt of 9,000 exceeds the 5,000 the insurer was set up with. That turns the effect of
         // the rates round: low rates harm an insurer with cash but help an indebted one, as they
         // help a bank.
         w.g.Loan(kInsurer) = 9000;
       },
       {"<< Continued low interest rates are expected to help near-term"}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

// The bank's book: consumer, mortgage and subprime loans and the next bank
// slot's loan.
void Book(ResearchWorld& w, int64_t consumer, int64_t mortgage, int64_t subprime) {
  // Shares are taken of the whole book: 4,500 of consumer loans beside 5,500 of mortgages make
  // 45%. Loans owed by companies come on top of these three amounts, as the borrower cases show.
  w.g.ConsumerLoans(kBank) = consumer;
  w.g.MortgageLoans(kBank) = mortgage;
  w.g.Subprime(kBank) = subprime;
}

// A book of 18,000 in mortgages of which one business borrower owes `loan`.
void OneBigBorrower(ResearchWorld& w, int64_t loan) {
  Book(w, 0, 18000, 0);
  // Capital of 50,000 against a loan of at most 12,000 keeps the borrower sound, so what stands
  // out is the loan's share of the book. The loan counts in the total too: 12,000 / (18,000 +
  // 12,000) = 40%.
  w.Company(kDebtor, 5, "BIG BORROWER", 50000, 0, 1000);
  w.g.Loan(kDebtor) = loan;
}

TEST(ResearchBanksTest, LoanConcentration) {
  // Subprime is measured against mortgages and subprime together: 6,000 / 7,000 = 85.7%, told as
  // "over 85%". The first row has the same two amounts, but 3,000 of consumer loans, 30% of the
  // book, keep that paragraph away without earning one of their own. A single borrower has to pass
  // a quarter: 6,400 / 24,400 = 26.2% is told, 6,000 / 24,000 = 25% is not.
  const Case cases[] = {
      {"consumer loans at 30% hide the subprime line too", kBank, [](InstitutionWorld& w) { Book(w, 3000, 1000, 6000); },
       {}, {"concentrated heavily", "subprime mortgage-backed", "undiversified"}},
      {"consumer loans at 45%", kBank, [](InstitutionWorld& w) { Book(w, 4500, 5500, 0); },
       {"<< The bank has concentrated heavily on lending to consumers,",
        "   and such risky loans now make up 45% of its loan portfolio."}},
      {"subprime securities", kBank, [](InstitutionWorld& w) { Book(w, 0, 1000, 6000); },
       {"<< S12 has committed over 85% of its mortgage loan portfolio to",
        "   investments in high-risk subprime mortgage-backed securities."}},
      {"one borrower with 40% of the book", kBank,
       [](InstitutionWorld& w) { OneBigBorrower(w, 12000); },
       {"<< S12 has a dangerously undiversified loan portfolio, with",
        "   a single business loan accounting for approximately 40% of",
        "   its total loan portfolio (loan to BIG BORROWER)."}},
      {"one borrower with 26% of the book", kBank,
       [](InstitutionWorld& w) { OneBigBorrower(w, 6400); },
       {"<< S12 has a dangerously undiversified loan portfolio, with",
        "   a single business loan accounting for approximately 26% of"}},
      {"one borrower with a quarter of the book", kBank,
       [](InstitutionWorld& w) { OneBigBorrower(w, 6000); },
       {}, {"undiversified"}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

TEST(ResearchBanksTest, ProblemLoansNeedMoreThanThreePercent) {
  const Case cases[] = {
      {"3% of the book", kBank,
       [](InstitutionWorld& w) {
         // The debtor's 300 completes a book of 10,000, so the bad loan is exactly 3%, which is
         // not yet enough.
         Book(w, 0, 9700, 0);
         w.Debtor(kDebtor, "BUST CO", 300);
       },
       {}, {"auditors"}},
      {"4% of the book", kBank,
       [](InstitutionWorld& w) {
         // The mortgages drop by what the debtor adds, so the book stays at 10,000 and the share
         // alone moves, to 4%.
         Book(w, 0, 9600, 0);
         w.Debtor(kDebtor, "BUST CO", 400);
       },
       {"<< The company's auditors report that S12 currently has $400",
        "   million of non-performing loans, or approximately 4% of its",
        "   portfolio. Its largest problem loan is to BUST CO."}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

TEST(ResearchBanksTest, ReservesLiquidityAndSolvency) {
  // The row of the bank that lends nothing covers a book of zero, over which no percentage can be
  // formed: neither the reserve nor the auditors may be mentioned.
  const Case cases[] = {
      {"a reserve above the expected losses", kBank,
       [](InstitutionWorld& w) {
         Book(w, 0, 10000, 0);
         w.g.BadDebtReserve(kBank) = 500;
       },
       {"<< The bank's bad debt loss reserves appear to be more than",
        "   adequate to cover any reasonably anticipated loan losses.",
        "   The current bad debt reserve is 5.00% of its total loans."}},
      {"a reserve that covers a mortgage book", kBank,
       [](InstitutionWorld& w) {
         // 150 / 20,000 = 0.75% is adequate here, far less than the 5.00% of the row above. The
         // verdict depends on the losses expected from the kind of loan, not on a fixed
         // percentage.
         Book(w, 0, 20000, 0);
         w.g.BadDebtReserve(kBank) = 150;
       },
       {"<< The bank's bad debt loss reserves appear to be more than",
        "   adequate to cover any reasonably anticipated loan losses.",
        "   The current bad debt reserve is 0.75% of its total loans."}},
      {"the same book lent to the next bank, above a tenth of the assets", kBank,
       [](InstitutionWorld& w) {
         // Amount and reserve equal those of the mortgage row, but the whole sum is now owed by
         // one borrower, the bank in the next slot, and the same 150 no longer suffices.
         w.g.Loan(kBank + 1) = 20000;
         w.g.BadDebtReserve(kBank) = 150;
       },
       {"<< Next quarter's earnings are likely to be adversely affected"}},
      {"no reserve against a consumer book", kBank, [](InstitutionWorld& w) { Book(w, 10000, 0, 0); },
       {"<< Next quarter's earnings are likely to be adversely affected",
        "   by the need to increase S12's loan loss reserves, which at",
        "   present are only 0.00% of the bank's loan portfolio."}},
      {"a bank that lends nothing has no reserve paragraph", kBank, [](InstitutionWorld&) {}, {},
       {"reserve", "auditors"}},
      {"interbank borrowing, and lines frozen for want of capital", kBank,
       [](InstitutionWorld& w) {
         // Each setting brings its own sentence: the bank's own debt of 60,000 the interbank
         // borrowing, and the credit line value of 1 the order to freeze lending.
         w.g.Loan(kBank) = 60000;
         w.g.CreditLine(kBank) = 1;
       },
       {"<< The bank has had to liquidate bond holdings and has found it",
        "   necessary to resort to interbank borrowing, to fund lending.",
        "   Regulators have ordered to the bank to freeze most lines of",
        "   credit, due to its weak capital position and illiquidity."}},
      {"deep overdraft in Japan, after its customers' deposits", kBank,
       [](InstitutionWorld& w) {
         // The overdraft has to be this deep because customers' deposits are set against it first.
         // The country then chooses the rumored lender in the text.
         w.g.Cash(kBank) = -30000;
         w.g.Country(kBank) = 26;
       },
       {"<< S12 is incurring severe liquidity problems and is rumored to be",
        "   secretly borrowing from the Yakuza, at 8% over the LIBOR rate."}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

// A full summary record of the insurer with one field set.
void SummaryWith(InstitutionWorld& w, long field, double value) {
  // Builds 40 fields parted by bars, counted from 1, each "1" except the chosen one. Field 22 with
  // 120 gives 21 ones, then "120.000000", since std::to_string writes six decimals, then 18 ones.
  // The neutral value is 1 and not 0, so the other fields are present and readable as numbers.
  std::string rec;
  for (long k = 1; k <= 40; ++k) rec += (k > 1 ? "|" : "") + (k == field ? std::to_string(value) : std::string("1"));
  SetSummary(w.g, kInsurer, rec);
}

TEST(ResearchInsurersTest, GrowthOfTheInsuranceInForce) {
  // The rows stand on both sides of the bands: 0, 3 and -5 get the short sentence, 7 gets none,
  // and 9 and -6 get the long paragraph. Shrinking by 5 is still slow and by 6 already rapid.
  const Case cases[] = {
      {"no growth", kInsurer, [](InstitutionWorld& w) { w.g.GR(kInsurer) = 0; },
       {"<< The company's insurance in force is not growing at", "   all."}},
      {"slow growth", kInsurer, [](InstitutionWorld& w) { w.g.GR(kInsurer) = 3; },
       {"<< The company's insurance in force is now growing at", "   a very slow pace."}},
      {"slow shrinking", kInsurer, [](InstitutionWorld& w) { w.g.GR(kInsurer) = -5; },
       {"   a negative rate."}},
      {"7% says nothing", kInsurer, [](InstitutionWorld&) {}, {}, {"insurance in force"}},
      {"rapid growth", kInsurer, [](InstitutionWorld& w) { w.g.GR(kInsurer) = 9; },
       {"<< S90 is rapidly expanding its insurance in force, which is",
        "   currently depressing its underwriting profitability, but",
        "   which will, in the long run, eventually increase its asset",
        "   base on which it can earn investment income. "}},
      {"rapid shrinking", kInsurer, [](InstitutionWorld& w) { w.g.GR(kInsurer) = -6; },
       {"<< S90 is rapidly shrinking its insurance in force, which is",
        "   currently improving its underwriting profitability, but",
        "   which will, in the long run, eventually decrease its asset"}},
      {"growth bought with bad risks", kInsurer,
       [](InstitutionWorld& w) {
         // Growth of 12 brings the rapid-growth paragraph. The low spending, the underwriting loss
         // and the negative figure in summary field 18 are set together to get the added sentence
         // about lower standards.
         w.g.GR(kInsurer) = 12;
         w.g.SpendRate(kInsurer) = 2;
         w.g.InsInForce(kInsurer) = -50;
         SummaryWith(w, 18, -30);
       },
       {"   base on which it can earn investment income. Its rapid growth",
        "   in business is due largely to lower underwriting standards,",
        "   which means insuring more bad risks, thus higher claims losses."}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

TEST(ResearchInsurersTest, UnderwritingSecuritiesAndFunds) {
  // The management verdict and the loss warning are independent: the third row has the loss
  // without the verdict, the first the verdict without the warning. In the subprime row 5,000 is
  // added to the 5,000 the insurer already has, which makes half of the total, told as "over 49%".
  const Case cases[] = {
      {"able management, no loss", kInsurer, [](InstitutionWorld& w) { w.g.MgmtQuality(kInsurer) = 9; },
       {"<< S90 is relatively profitable in its insurance", "   underwriting, considering its growth rate."},
       {"warning"}},
      {"poor management, shrinking, losing more than the stock is worth", kInsurer,
       [](InstitutionWorld& w) {
         w.g.MgmtQuality(kInsurer) = -2;
         w.g.GR(kInsurer) = -4;
         // The loss of 2,500 is more than the 2,000 the insurer's stock is worth, which brings the
         // warning on top of the verdict on management.
         w.g.InsInForce(kInsurer) = -2500;
       },
       {"<< S90 is relatively unprofitable in its insurance",
        "   underwriting, considering its negative growth rate.",
        "<< The company is warning that it has incurred substantial",
        "   insurance underwriting losses in the current quarter."}},
      {"a heavy loss with nothing said of management", kInsurer,
       [](InstitutionWorld& w) { w.g.InsInForce(kInsurer) = -2500; },
       {"<< The company is warning that it has incurred substantial"}, {"relatively"}},
      {"a write-down of mortgage securities", kInsurer, [](InstitutionWorld& w) { SummaryWith(w, 22, 120); },
       {"<< During the last quarter, S90 wrote down the value of its",
        "   holdings of (subprime) mortgage-backed securities by $120 M.,",
        "   noting that many of the mortgages underlying these securities", "   are in default."}},
      {"subprime holdings of half the assets", kInsurer, [](InstitutionWorld& w) { w.g.Subprime(kInsurer) = 5000; },
       {"<< The insurer has invested heavily in 'subprime' mortgage",
        "   securities, for the high yields. At present, the company",
        "   has committed over 49% of its total assets to holding such",
        "   high-yield but risky mortgage-backed securities."}},
      {"manager of one fund", kInsurer,
       [](InstitutionWorld& w) {
         // Takes over the slot of kSector under a new name and moves it from the firm to the
         // insurer. The other three funds keep their adviser, so the insurer manages exactly one
         // and the report gives its name.
         w.Company(1590, 71, "GROWTH FUND", 0, 100, 100);
         w.g.FundAdviser(1590) = kInsurer;
       },
       {"<< S90 is investment manager of GROWTH FUND (S1590)."}},
  };
  for (const Case& c : cases) Check(c, ResearchBanksInsurers);
}

TEST(ResearchBanksTest, Overhead) {
  // The expected figures fit (50 - quality + advertising) / 25: quality 10 gives 40 / 25 = 1.6,
  // and advertising of 3 at quality 0 gives 53 / 25 = 2.12, shown as 2.1. Quality -60 would give
  // 4.4 but stops at 3.8, and 40 would give 0.4 but stops at 0.9. The figure is padded, hence the
  // two spaces before it.
  const Case cases[] = {
      {"able management without advertising", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = 10; },
       {"<< Annual overhead expenses are currently  1.6% of deposits,", "   which is lower than the industry norm."}},
      {"near the norm, with advertising", kBank, [](InstitutionWorld& w) { w.g.SpendRate(kBank) = 3; },
       {"<< Annual overhead and ad expenses are currently  2.1% of deposits."}, {"norm"}},
      // more than 5 from the norm either way: 44 / 25, 45 / 25, 56 / 25, 55 / 25
      {"six better than the norm", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = 6; },
       {"<< Annual overhead expenses are currently  1.8% of deposits,", "   which is lower than the industry norm."}},
      {"five better is the norm", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = 5; },
       {"<< Annual overhead expenses are currently  1.8% of deposits."}, {"norm"}},
      {"six worse than the norm", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = -6; },
       {"<< Annual overhead expenses are currently  2.2% of deposits,", "   which is higher than the industry norm."}},
      {"five worse is the norm", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = -5; },
       {"<< Annual overhead expenses are currently  2.2% of deposits."}, {"norm"}},
      {"very poor management is capped", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = -60; },
       {"<< Annual overhead expenses are currently  3.8% of deposits,", "   which is higher than the industry norm."}},
      {"very able management has a floor", kBank, [](InstitutionWorld& w) { w.g.MgmtQuality(kBank) = 40; },
       {"<< Annual overhead expenses are currently  0.9% of deposits,"}},
  };
  for (const Case& c : cases) Check(c, ResearchBankOverhead);
}

// The whole report on a bank and an insurer: the sections sit between the
// earnings narrative and the country line, and a bank with an empty loan
// book reports without an error.
TEST(ResearchBanksTest, TheReportOnABankAndAnInsurer) {
  for (const int32_t e : {kBank, kInsurer}) {
    InstitutionWorld w;
    Rates(w, 4.0f, 1);
    w.g.Selected = e;
    // The name has to follow the number, as Show is given the choice of company through both
    // fields.
    w.g.SelectedName = w.g.CorpName(e);
    const ShownReport& shown = w.Show();
    ASSERT_TRUE(shown.shown) << e;
    // The bank's loan book is empty here, so a division by its total would show up as a notice.
    EXPECT_TRUE(w.Notices().empty()) << e;
    EXPECT_TRUE(ResearchWorld::Contains(shown, "<< S" + std::to_string(e) + " is in the ")) << e;
    EXPECT_TRUE(ResearchWorld::Contains(shown, "<< Continued low interest rates")) << e;
    // An equality covers both directions: the overhead paragraph has to appear for the bank and
    // has to be missing for the insurer.
    EXPECT_EQ(ResearchWorld::Contains(shown, "<< Annual overhead"), e == kBank) << e;
  }
}

TEST(ResearchFundTest, WhatTheFundIsAndItsPolicies) {
  // The description of kSector is taken from FundDescription itself, so that row checks that the
  // report prints it and not what it says. The last two rows differ in money: the inverse fund
  // keeps its 1,000 and is told to have closed its futures, while 20,000 of cash for the long fund
  // keeps the "However" sentence away.
  const Case cases[] = {
      {"every fund", kSector, [](InstitutionWorld&) {},
       {"<< S1590 is an investment fund (ETF), with no operating assets.",
        "   As an investment company, S1590 is exempt from income taxes,",
        "   as well as from taxes on capital. The fund invests primarily", "   in: " + FundDescription(kSector),
        "<< The fund's current Net Asset Value per share is: $1.00."}},
      {"high-yield bonds", kJunk, [](InstitutionWorld&) {},
       {"<< S1583 invests nearly all of its assets in corporate bonds with",
        "   \"junk\" credit ratings of BB or lower. It will usually sell",
        "   off bonds whose credit rating falls to D (defaulted), or whose",
        "   credit rating improves to 'A' or higher."}},
      {"the inverse fund, small and without futures", kInverse, [](InstitutionWorld&) {},
       {"   that does frequent Index futures trades, to stay short futures",
        "   with a value equal to 3 x its net worth. It can be useful as a",
        "   highly leveraged short-term trading vehicle, but definitely is",
        "   NOT suitable as a long-term investment.",
        "<< This is an \"inverse\" fund, one designed to move in the opposite",
        "   direction as the Stock Index, at 3 times the rate of change.",
        "   However, the ETF has closed all futures positions temporarily,",
        "   while it decides whether to raise more capital or liquidate."}},
      {"the leveraged long fund, large", kLong, [](InstitutionWorld& w) { w.g.Cash(kLong) = 20000; },
       {"<< This is a leveraged fund, one designed to move in the same"}, {"However"}},
  };
  for (const Case& c : cases) Check(c, ResearchFund);
}

TEST(ResearchFundTest, PerformanceOverTwelveMonths) {
  // Every row starts from 100 a year ago, so the present value is also the change in percent: 130
  // is up 30%, 91 down nine. A gain of 12% gets no line. A fall of nine is spelled as a word, one
  // of 20 is given in digits.
  const struct {
    double now;
    const char* line;  // nullptr: no performance line
  } cases[] = {
      {112, nullptr},
      {130, "<< Performance was excellent over the last 12 months, up 30%."},
      {160, "<< Performance was outstanding over the last 12 months, up 60%."},
      {120, "<< Performance was very good over the last 12 months, up 20%."},
      {91, "<< In the last year, S1590's share price has declined by nine percent."},
      {80, "<< In the last year, S1590's share price has declined by 20%."},
  };
  for (const auto& c : cases) {
    InstitutionWorld w;
    w.YearAgo(kSector, 100, c.now);
    const std::vector<std::string> lines = Written(RunSection(w, kSector, ResearchFund));
    if (c.line == nullptr) {
      // A quiet year must bring neither the wording for gains nor the one for losses, so both are
      // looked for.
      EXPECT_FALSE(AnyLineHas(lines, "Performance") || AnyLineHas(lines, "declined")) << c.now << DumpLines(lines);
    } else {
      EXPECT_TRUE(HasLineRun(lines, {c.line})) << c.now << DumpLines(lines);
    }
  }
}

TEST(ResearchFundTest, FeesAdviserGainsAndBorrowing) {
  // With 600 of debt the fund of 1,000 has 400 left, well below 3 x 600 = 1,800, which brings the
  // warning on its net worth. Adviser 85 lies among the bank slots and leaves out the adviser's
  // line, while 400 is named.
  const Case cases[] = {
      {"half a percent, a named adviser", kSector, [](InstitutionWorld&) {},
       {"<< Annual fund management and advisory fees are 0.5% of assets,", "   or roughly $5 million per year.",
        "<< The ETF's investment advisor is ASSET MANAGERS (S400)."}},
      {"a whole percent", kSector, [](InstitutionWorld& w) { w.g.FundFee(kSector) = 1.0f; },
       {"<< Annual fund management and advisory fees are 1.0% of assets,", "   or roughly $10 million per year."}},
      {"an adviser from the bank slots is not named", kSector, [](InstitutionWorld& w) { w.g.FundAdviser(kSector) = 85; }, {},
       {"investment advisor"}},
      {"capital gains", kSector, [](InstitutionWorld& w) { w.g.XORD(kSector) = 1500; },
       {"<< S1590 has recognized net capital gains thus far this year, of",
        "   $1,500 million, which will be distributed to its shareholders",
        "   at year-end, unless offset by capital losses before then."}},
      {"a fund deep in debt", kSector, [](InstitutionWorld& w) { w.g.Loan(kSector) = 600; },
       {"<< The ETF's net worth is currently less than 3 times its debts. It may"}},
      {"the largest holding", kSector,
       [](InstitutionWorld& w) {
         // Entry 0 of the holdings is their count, and the holdings themselves start at 1. Without
         // the count the entry below would not be part of the list.
         w.g.HoldCorp(0, kSector) = 1;
         w.g.HoldCorp(1, kSector) = ResearchWorld::kCo;
         w.g.HoldShares(1, kSector) = 5;
       },
       {"<< Its largest stock holding is in shares of ACME STEEL."}},
  };
  for (const Case& c : cases) Check(c, ResearchFund);
}

TEST(ResearchFundTest, AFeeOutsideTheRangeGetsANewAdviserFirst) {
  InstitutionWorld w;
  w.g.FundFee(kSector) = 1.5f;
  w.g.Cash(kSector) = 10000;
  const std::vector<std::string> lines = Written(RunSection(w, kSector, ResearchFund));
  // Read after the section has run, because the section replaces the fee in the game state. The
  // new fee is not fixed in advance, so the range is checked, and the printed line is then
  // compared with the value found.
  const float fee = w.g.FundFee(kSector);
  EXPECT_TRUE(fee >= 0.2f && fee <= 1.0f) << fee;
  EXPECT_TRUE(HasLineRun(lines, {"<< Annual fund management and advisory fees are " + FundFeeText(fee) + "% of assets,"}))
      << DumpLines(lines);
  EXPECT_FALSE(AnyLineHas(lines, "1.5%"));
}

TEST(ResearchFundTest, FeeTextsHaveOneLeadingZeroAndNoSingleNoise) {
  // 0.7 has no exact form in single precision; widened to double it is 0.699999988, which must not
  // reach the text. A whole percent keeps its decimal and 0.25 keeps both of its digits.
  const struct {
    float fee;
    const char* text;
  } cases[] = {{0.5f, "0.5"}, {0.7f, "0.7"}, {0.25f, "0.25"}, {0.2f, "0.2"}, {1.0f, "1.0"}};
  for (const auto& c : cases) EXPECT_EQ(FundFeeText(c.fee), c.text) << c.fee;
}

// The whole report on a fund starts with the fund narrative and has no
// earnings sentence.
TEST(ResearchFundTest, TheReportOnAFund) {
  InstitutionWorld w;
  w.g.Selected = kJunk;
  w.g.SelectedName = w.g.CorpName(kJunk);
  const ShownReport& shown = w.Show();
  ASSERT_TRUE(shown.shown);
  ASSERT_GE(shown.lines.size(), 7u);
  // The shown line is trimmed on the right, so padding does not matter. It stands at 7, where the
  // fund narrative starts.
  EXPECT_EQ(text::RTrim(shown.Line(7)), "<< S1583 is an investment fund (ETF), with no operating assets.");
  EXPECT_TRUE(ResearchWorld::Contains(shown, "   credit rating improves to 'A' or higher."));
  EXPECT_FALSE(ResearchWorld::Contains(shown, "per share for the full year"));
}

}  // namespace
}  // namespace tess::testing::research_institutions_test
