// The forced buy-back of naked written options: when the maintenance margin
// calls for it, how far it goes, and what it costs beyond the buy-back.
#include <gtest/gtest.h>

#include <cmath>

#include "market/valuation.h"
#include "option_desk_world.h"
#include "trading/options.h"
#include "trading/options/option_record.h"

namespace tess::testing::naked_margin_close_out_test {
namespace {

constexpr const char* kLetter = "Notice Re Option Margin Regulations Compliance";

// Twenty calls written at 40 on a stock at 60: a liability far above the
// player's modest cash, with no rating to lean on.
struct CloseOutWorld : OptionDeskWorld {
  CloseOutWorld() {
    Price(C, 60);
    g.CredRating(P) = 5;
    Records({Rec(C, 1, P, -20, 40, 9, kYear, 2000)});
    hp.ui.AnswerBox(kLetter, Answer::kOk);
  }
  double Contracts() { return ParseOptionRecord(g.OptionLedger(1)).contracts; }
  // Sets the cash so that the adjusted net worth is `adj`.
  void AdjustedNetWorth(double adj) {
    CorpInfoItems(g, P);
    g.Cash(P) += adj - g.AdjNetWorth;
    CorpInfoItems(g, P);
    ASSERT_NEAR(g.AdjNetWorth, adj, 1e-6);
    ASSERT_LT(g.NetWorth, 0.5 * Liability());  // the net worth test does not save it
  }
  double Liability() { return GetNakedOptionLiab(g, P, 0, 0); }
};

// Nothing is bought back while the adjusted net worth is above 30 % of the
// liability; at 30 % or below the buy-back starts.
TEST(NakedMarginCloseOutTest, ThirtyPercentOfTheLiabilityIsTheLine) {
  const struct {
    double above;  // the adjusted net worth less 30 % of the liability
    bool closed;
  } cases[] = {{1, false}, {0.01, false}, {-0.01, true}, {-1, true}};
  for (const auto& c : cases) {
    CloseOutWorld w;
    w.AdjustedNetWorth(0.3 * w.Liability() + c.above);
    CheckNakedOptions(w.g, P);
    EXPECT_EQ(w.Contracts() > -20, c.closed) << c.above;
    w.ExpectNoErrors();
  }
}

// Each buy-back is followed by the 30 % test against the account's value
// from before the pass, and a record processed costs a fee of 5 on top of
// the buy-back, charged to cash and to the year's capital gains. Here the
// first tenth bought back brings the liability low enough, so the record
// is processed once: the same cash and gains as that one buy-back alone,
// less 5. The buy-back itself lowers the adjusted net worth by 0.63: an
// account 0.30 above the line only passes as valued before the pass.
TEST(NakedMarginCloseOutTest, OneTenthBoughtBackMeetsTheMarginAndCostsAFeeOfFive) {
  for (const double above : {1.0, 0.3}) {
    SCOPED_TRACE(above);
    CloseOutWorld forced;
    const double after_one_tenth = 0.9 * forced.Liability();
    forced.AdjustedNetWorth(0.3 * after_one_tenth + above);
    CloseOutWorld alone;
    alone.g.Cash(P) = forced.g.Cash(P);
    ASSERT_EQ(CloseOptions(alone.g, P, C, 0, 3), C);
    ASSERT_EQ(alone.Contracts(), -18);
    ASSERT_NEAR(alone.Liability(), after_one_tenth, 1e-6);
    CorpInfoItems(alone.g, P);
    ASSERT_LT(alone.g.AdjNetWorth, 0.3 * after_one_tenth + above - 0.6);

    CheckNakedOptions(forced.g, P);
    EXPECT_EQ(forced.Contracts(), -18);
    EXPECT_NEAR(static_cast<double>(forced.g.Cash(P)), static_cast<double>(alone.g.Cash(P)) - 5, 1e-6);
    EXPECT_NEAR(static_cast<double>(forced.g.CapGains(P)), static_cast<double>(alone.g.CapGains(P)) - 5, 1e-6);
    forced.ExpectNoErrors();
  }
}

}  // namespace
}  // namespace tess::testing::naked_margin_close_out_test
