// How many options a new purchase may buy: half the unused credit on top of
// the cash, no more than half the adjusted net worth, but never less than
// the cash less twice the debt.
#include <gtest/gtest.h>

#include <string>

#include "option_desk_world.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options/orders.h"

namespace tess::testing::option_purchase_power_test {
namespace {

// The asked price per share on a line of the quote table.
double AskedOn(const std::string& line) {
  const std::string key = "price per share = ";
  const auto at = line.find(key);
  return at == std::string::npos ? -1 : text::Val(line.substr(at + key.size(), 18));
}

// A player with 100,000 in cash and nothing else but the loan of the case:
// the adjusted net worth is the cash less the loan.
TEST(OptionPurchasePower, HalfTheAdjustedNetWorthBoundsTheBuyingPower) {
  const struct {
    const char* name;
    double loan;
    double power;  // worked out by hand
  } cases[] = {
      {"no debt: the cash itself", 0, 100000},
      {"a loan of 50,000: half the net worth of 50,000", 50000, 25000},
      {"a loan of 20,000: the cash less twice the loan", 20000, 60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionDeskWorld w;
    w.Price(OptionDeskWorld::C, 40);
    w.g.Loan(P) = c.loan;
    w.hp.ui.AcceptAllBoxes();
    w.hp.ui.AnswerInput("Enter the strike price", "30");  // 10.00 in the money
    auto& quotes = w.PickLine(1);
    w.hp.ui.AnswerInput("Enter the number of options to buy", "");
    FrontBuyOptions(w.g, 1);
    ASSERT_FALSE(quotes.empty());
    const double per_contract = 100 * AskedOn(quotes[0]);
    ASSERT_GT(per_contract, 0);
    const auto most = static_cast<int64_t>(c.power / (per_contract + 5));
    ASSERT_EQ(w.hp.ui.Inputs().size(), 2u);
    const std::string& prompt = w.hp.ui.Inputs()[1].prompt;
    EXPECT_TRUE(w.Has(prompt, "You may buy up to " + text::Trim(text::Using("* ###,", static_cast<double>(most))) +
                                  " calls on the stock of ACME."))
        << prompt;
    EXPECT_EQ(w.g.TurnTrades, 0);
    w.ExpectNoErrors();
  }
}

}  // namespace
}  // namespace tess::testing::option_purchase_power_test
