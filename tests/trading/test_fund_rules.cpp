// The rules that decide what a fund holds and how it is judged: the
// companies each sector fund may own, the yearly review's margins against
// the index, and the 300% rule's limits on bank debt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "tests/trading/fund_world.h"
#include "trading/funds.h"
#include "trading/market_steps.h"

namespace tess::testing::fund_rules_test {
namespace {

class FundLimitTest : public FundWorld {};

// What each sector fund may hold, by the held company's industry; the East
// Asia fund goes by the company's country instead.
TEST_F(FundLimitTest, EachSectorFundTakesItsOwnIndustriesAndNoOthers) {
  const struct Case {
    int32_t fund;
    std::vector<int32_t> keys;
  } cases[] = {
      {1586, {3, 18, 55, 67, 68}},
      {1587, {4, 10, 24, 26, 30, 35, 39, 40, 61, 64}},
      {1588, {7, 8, 63, 69}},
      {1589, {15, 17, 28, 34, 46, 57}},
      {1590, {4, 21, 22, 43, 56}},
      {1591, {41, 42, 43, 44, 45, 46, 47, 48, 57}},
      {1592, {11, 16, 23, 25, 52}},
      {1593, {8, 18, 22, 26, 27, 28, 35, 40, 47, 48}},  // countries
      {1594, {13, 14, 20, 49, 53, 54, 64}},
      {1595, {1, 2, 37}},
      {1596, {17, 19, 28, 31, 32, 33, 34, 58, 60, 66}},
      {1597, {5, 6, 59, 60, 63}},
      {1598, {27, 29, 36, 39, 62, 65}},
      {1599, {7, 9, 12, 15, 33, 50}},
      {1600, {6, 9, 12, 20, 33, 50, 51}},
  };
  constexpr int32_t kCandidate = 600;
  Company(kCandidate, 3, "CAND");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fund);
    const bool by_country = c.fund == 1593;
    // Every industry but the holding companies', which fit any fund; for
    // the East Asia fund a company of industry 3 in every country.
    for (int32_t key = 1; key <= 69; ++key) {
      g.IndNum(kCandidate) = by_country ? 3 : key;
      g.Country(kCandidate) = by_country ? key : 0;
      const bool listed = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
      EXPECT_EQ(PickFundStock(g, c.fund, kCandidate), listed ? kCandidate : 0) << key;
    }
  }
}

// A health-care fund with five stakes worth 5 in all, so that its net worth
// is its cash + 5 - its debt, owes its bank `loan` and has `bonds` of its
// own outstanding, priced at par so that it buys none back. Debt beyond
// three times the net worth is repaid down to a third of the net worth
// (0.3333 of it), from the bank loan only, when that comes to more than 5
// and the debt to more than 10.
TEST_F(FundLimitTest, TheFundRepaysBankDebtBeyondTheRuleWhenTheExcessIsWorthIt) {
  const struct Case {
    const char* what;
    double cash, loan;
    int32_t bonds;
    double loan_after;
  } cases[] = {
      {"net worth 405, loan 600", 1000, 600, 0, 405 * 0.3333},
      {"net worth exactly three times the loan", 239995, 60000, 0, 60000},
      {"debt of 10", 15, 10, 0, 10},
      {"debt of 11, net worth 9", 15, 11, 0, 9 * 0.3333},
      {"an excess of 4.0016", 63, 20, 0, 20},
      {"an excess of 6.0014", 57, 20, 0, 42 * 0.3333},
      {"bonds only", 1000, 0, 500, 0},
  };
  constexpr int32_t F = 1590;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearNews();
    Company(kBank, 1, "BANK", 50000);
    Fund(F, "HLTF", c.cash);
    g.Loan(F) = c.loan;
    g.JBOS(F) = c.bonds;
    g.BCOUP(F) = "2045@05.00";
    g.BondPrice(F) = 100;
    Stakes(F, 5, 300, 21);
    g.COCNT = 790;
    Check300Rule(g);
    const double repaid = c.loan - c.loan_after;
    EXPECT_NEAR(g.Loan(F), c.loan_after, 1e-6);
    EXPECT_NEAR(g.Cash(F), c.cash - repaid, 1e-6);
    EXPECT_NEAR(g.Cash(kBank), 50000 + repaid, 1e-6);
    EXPECT_EQ(PostedPart("HLTF in violation of 300% Rule, forced to reduce bank loan"), repaid > 0);
  }
}

}  // namespace
}  // namespace tess::testing::fund_rules_test
