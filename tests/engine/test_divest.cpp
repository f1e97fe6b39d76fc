// A holder's sale of its whole stake at 10 % below the market and the
// search for a corporation that takes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/finance/corporate.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "tests/engine/books_fixture.h"
#include "text/mask.h"

namespace tess::testing::divest_test {
namespace {

constexpr int32_t kX = 500, kSeller = 600;

class DivestTest : public BooksTest {
 protected:
  DivestTest() {
    Corp(kX, 7, "XCO", 10);
    g.PricePremium(kX) = 10;
    Corp(kSeller, 8, "SELL", 50);
    g.Owner(kSeller) = kSeller;
    g.Cash(kSeller) = 100;
    // Two slots of the same company: both are sold and both bases count.
    g.HoldCorp(1, kSeller) = kX;
    g.HoldShares(1, kSeller) = 30;
    g.HoldCost(1, kSeller) = 200;
    g.HoldCorp(3, kSeller) = kX;
    g.HoldShares(3, kSeller) = 10;
    g.HoldCost(3, kSeller) = 50;
    g.HoldCorp(0, kSeller) = 3;
  }
  // The market value X's damped move alone would reach with this seed.
  double DampedMove(uint32_t seed) {
    const double v0 = g.MktValue(kX);
    g.rng.Fix(seed);
    g.PriceMode = 2;
    StockPrice(g, kX);
    const double moved = g.MktValue(kX);
    g.MktValue(kX) = v0;
    g.PricePremium(kX) = 10;
    g.rng.Fix(seed);
    return moved;
  }
  std::vector<std::string> Notices() { return hp.processes.Notices(); }
};

TEST_F(DivestTest, DecreeSellsBelowTheMarketAndAnnouncesIt) {
  const double moved = DampedMove(11);
  Divest(g, kX, kSeller, 0);
  EXPECT_NEAR(g.MktValue(kX), 0.9 * moved, 0.01);
  EXPECT_EQ(g.PricePremium(kX), 10 - 40);
  const double t = 40 * g.MktValue(kX);
  EXPECT_NEAR(g.Cash(kSeller), 100 + t, 1e-6);
  EXPECT_EQ(g.XORD(kSeller), ToInt64(t - 250));
  EXPECT_EQ(HoldingSlot(g, kSeller, kX), 0);
  ASSERT_EQ(Notices().size(), 1u);
  const std::string head = "SELL divests stock of XCO Corp (XCO) for $";
  EXPECT_EQ(Notices()[0].rfind("DIVESTITURE ANNOUNCEMENT:  Pursuant to a government decree, " + head, 0), 0u)
      << Notices()[0];
  EXPECT_TRUE(Posted(head + text::Trim(text::Using("###,", t)) + " M."));
}

// A corporation able to take any stake sold.
void Buyer(GameState& g, int32_t n) {
  g.ST(n) = 1;
  g.IndNum(n) = 9;
  g.Sym(n) = "B" + std::to_string(n);
  g.MktValue(n) = 1000;
  g.Shares(n) = 1;
  g.Owner(n) = n;
  g.Cash(n) = 5000;
}

TEST_F(DivestTest, ModesChooseLeadInNoticeAndBuyerSearch) {
  const struct {
    int32_t mode;
    const char* notice;  // nullptr: no notice
    bool search;
  } cases[] = {
      {1, "DIVESTITURE ANNOUNCEMENT:  Due to antitrust considerations, SELL divests", true},
      {2, "DIVESTITURE ANNOUNCEMENT:  SELL divests", true},
      {3, nullptr, false},
      {4, nullptr, true},
  };
  Buyer(g, 1600);
  for (const auto& c : cases) {
    const size_t before = Notices().size();
    g.HoldCorp(1, kSeller) = kX;
    g.HoldShares(1, kSeller) = 30;
    g.HoldShares(3, kSeller) = 0;
    g.HoldCorp(1, 1600) = 0;
    g.HoldShares(1, 1600) = 0;
    Divest(g, kX, kSeller, c.mode);
    if (c.notice == nullptr) {
      EXPECT_EQ(Notices().size(), before) << c.mode;
    } else {
      ASSERT_EQ(Notices().size(), before + 1);
      EXPECT_EQ(Notices().back().rfind(c.notice, 0), 0u) << Notices().back();
    }
    EXPECT_EQ(HoldingSlot(g, 1600, kX) != 0, c.search) << c.mode;
    EXPECT_TRUE(Posted("SELL divests stock of XCO Corp (XCO) for $" +
                       text::Trim(text::Using("###,", 30 * g.MktValue(kX))) + " M."));
  }
}

TEST_F(DivestTest, FundKeepsItsValue) {
  g.IndNum(kX) = 71;
  const double moved = DampedMove(5);
  Divest(g, kX, kSeller, 3);
  EXPECT_DOUBLE_EQ(g.MktValue(kX), moved);
}

// The search starts at a random entity and looks only upward; a buyer short
// of cash borrows the rest from its lender. The company sold never buys
// its own stock.
TEST_F(DivestTest, BuyerSearchLooksUpwardAndBorrows) {
  Buyer(g, 131);
  Buyer(g, 1600);
  g.Cash(1600) = 100;
  g.BusinessAssets(1600) = 5000;
  g.CreditMultiple = 1;
  Corp(20, 1, "BNK");
  g.BA(1600) = 20;
  g.Cash(20) = 1000;
  g.Owner(kX) = kX;
  g.rng.Fix(3);
  Divest(g, kX, kSeller, 4);
  const double t = 40 * g.MktValue(kX);
  const int32_t slot = HoldingSlot(g, 1600, kX);
  ASSERT_GT(slot, 0);
  EXPECT_EQ(HoldingSlot(g, 131, kX), 0);
  EXPECT_EQ(HoldingSlot(g, kX, kX), 0);
  EXPECT_EQ(g.HoldShares(slot, 1600), 40);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(slot, 1600)), t, 1e-6);
  EXPECT_EQ(g.Cash(1600), 0);
  EXPECT_NEAR(g.Loan(1600), t - 100, 1e-6);
  EXPECT_NEAR(g.Cash(20), 1000 - (t - 100), 1e-6);
  EXPECT_TRUE(Posted("B1600 acquires XCO stock in divestiture by SELL."));
}

TEST_F(DivestTest, NothingWithoutAPositiveHolding) {
  g.HoldShares(1, kSeller) = 0;
  g.HoldShares(3, kSeller) = -5;
  Divest(g, kX, kSeller, 0);
  EXPECT_EQ(g.Cash(kSeller), 100);
  EXPECT_EQ(g.PricePremium(kX), 10);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace tess::testing::divest_test
