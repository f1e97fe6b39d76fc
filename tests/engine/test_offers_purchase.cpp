// Purchases from the offers board: business slices and private deals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/deals/corporate_deals.h"
#include "market/holdings.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::offers_purchase_test {
namespace {

// Takes up board records through ExitIndustry, PrivateDeal and BuyBusiness and checks both sides
// of the trade. Payment, assets and record must move together: the buyer pays from cash and then
// by loan, the seller's capital or shares fall, and the record shrinks or goes. PurchaseTest sets
// up the companies; the fixtures derived from it set COCNT to the buyer, since PrivateDeal and
// BuyBusiness take no company argument.
constexpr int32_t kBuyer = 500, kSeller = 600, kHeld = 700, kLender = 20;

class PurchaseTest : public BooksTest {
 protected:
  PurchaseTest() {
    Corp(kBuyer, 5, "BUYR", 50);
    Corp(kSeller, 5, "SELR", 50);
    Corp(kHeld, 6, "HELD", 2);
    Corp(kLender, 1, "BANK");
    g.Cash(kLender) = 1000;
    g.IndName(5) = "Widget";
    // Each company is its own Owner, so they start as separate groups; a test joins two by giving
    // them the same Owner.
    for (int32_t n : {kBuyer, kSeller, kHeld}) {
      g.Owner(n) = n;
      g.CredRating(n) = 7;
    }
    g.Cash(kBuyer) = 1000;
    g.WorkingCapital(kBuyer) = 300;
    g.MgmtQuality(kBuyer) = 2;
    g.WorkingCapital(kSeller) = 200;
    g.MgmtQuality(kSeller) = 5;
    // Equipment stays where it is: only working capital changes hands.
    g.BusinessAssets(kBuyer) = 1000;
    g.BusinessAssets(kSeller) = 500;
    g.CurLender = kLender;
  }
  // Slot 0 holds the number of records as text and has to agree with the slots filled from 1 up.
  void Board(const std::string& record) {
    g.Offers(1) = record;
    g.Offers(0) = "1";
  }
};

TEST_F(PurchaseTest, GroupsDecideTheDiscountAndGoodwillAbsorbsIt) {
  // Each case moves 100 of working capital. Between groups it costs 95: the 5 saved is the
  // seller's loss in XORD and comes off the buyer's goodwill. With only 2 of goodwill, the other 5
  // - 2 = 3 becomes a gain in the buyer's XORD.
  const struct {
    bool same_group;
    double goodwill;
    double buyer_cash, seller_cash, goodwill_after;
    int64_t seller_xord, buyer_xord;
  } cases[] = {
      {true, 10, 900, 100, 10, 0, 0},      // one group: no discount
      {false, 10, 905, 95, 5, -5, 0},      // 5 % off
      {false, 2, 905, 95, 0, -5, 3},       // goodwill short by 3
  };
  for (const auto& c : cases) {
    // The cases share one world, so the figures are put back first; otherwise the second would
    // start from 400 and 100 of working capital.
    g.Cash(kBuyer) = 1000;
    g.Cash(kSeller) = 0;
    g.XORD(kBuyer) = g.XORD(kSeller) = 0;
    g.WorkingCapital(kBuyer) = 300;
    g.WorkingCapital(kSeller) = 200;
    g.Goodwill(kBuyer) = c.goodwill;
    g.MgmtQuality(kBuyer) = 2;
    g.Owner(kSeller) = c.same_group ? kBuyer : kSeller;
    g.Owner(kBuyer) = kBuyer;
    Board("600|CA|150|S|2|2030");
    ExitIndustry(g, kBuyer, 1, 100);
    EXPECT_DOUBLE_EQ(g.Cash(kBuyer), c.buyer_cash);
    EXPECT_DOUBLE_EQ(g.Cash(kSeller), c.seller_cash);
    EXPECT_DOUBLE_EQ(g.Goodwill(kBuyer), c.goodwill_after);
    EXPECT_EQ(g.XORD(kSeller), c.seller_xord);
    EXPECT_EQ(g.XORD(kBuyer), c.buyer_xord);
    EXPECT_DOUBLE_EQ(g.WorkingCapital(kBuyer), 400);
    EXPECT_DOUBLE_EQ(g.WorkingCapital(kSeller), 100);
    EXPECT_EQ(g.Offers(1), "600|CA|50|S|2|2030");
  }
  // (2 x 300 + 5 x 100) / 400, rounded
  EXPECT_EQ(g.MgmtQuality(kBuyer), 3);
}

TEST_F(PurchaseTest, BuyingTheLastBusinessMakesTheSellerAHoldingCompany) {
  g.Cash(kBuyer) = 50;
  Board("600|CA|200|S|2|2030");
  ExitIndustry(g, kBuyer, 1, 200);
  // The headline names industry 5 although IndNum ends at 70, so the name has to be taken before
  // the seller is moved.
  EXPECT_TRUE(Posted("SELR has withdrawn from the Widget industry."));
  EXPECT_EQ(g.IndNum(kSeller), 70);
  EXPECT_EQ(g.MgmtQuality(kSeller), 0);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kSeller), 0);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kSeller), 500);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kBuyer), 1000);
  EXPECT_EQ(g.Offers(1), "");
  EXPECT_EQ(g.Offers(0), "0");
  // 190 paid from 50 of cash: the rest is borrowed from the lender.
  EXPECT_EQ(g.Cash(kBuyer), 0);
  EXPECT_DOUBLE_EQ(g.Loan(kBuyer), 140);
  EXPECT_DOUBLE_EQ(g.Cash(kLender), 860);
}

class PrivateDealTest : public PurchaseTest {
 protected:
  PrivateDealTest() {
    g.COCNT = kBuyer;
    CorpHolds(kSeller, kHeld, 40, 40);
    Board("600|700|40|S|2|2030");
  }
  // Runs the deal on the first seed whose opening draw lets it go ahead.
  void Deal() {
    // The probe uses the seed later given to g.rng, so its first number stands for the deal's
    // opening draw; above 0.5 the seed is passed over. The search restarts at 1 in each call, so
    // repeated deals replay the same draws and differ only by the state of the world.
    for (uint32_t seed = 1;; ++seed) {
      Rng probe(seed);
      if (2 * probe.Rnd() > 1) continue;
      g.rng.Fix(seed);
      return PrivateDeal(g);
    }
  }
};

TEST_F(PrivateDealTest, ACostAboveCashIsBorrowedFromThePassLender) {
  CorpHolds(kBuyer, kHeld, 5, 10);  // first search: a stock it holds
  g.Cash(kBuyer) = 10;
  g.BorrowPower = 100;
  Deal();
  // 0.75 x 100 / 2 = 37.5 -> 38, cut to the 40 offered: 38 at 2 x 0.95
  const int32_t k = HoldingSlot(g, kBuyer, kHeld);
  ASSERT_GT(k, 0);
  // 38 x 1.90 = 72.20: 10 comes from cash and 62.20 from the lender, which ends at 937.80. The
  // seller keeps 40 - 38 = 2, and the record is cut to match.
  EXPECT_EQ(g.HoldShares(k, kBuyer), 5 + 38);
  EXPECT_EQ(g.Cash(kBuyer), 0);
  EXPECT_NEAR(g.Loan(kBuyer), 38 * 2 * 0.95 - 10, 1e-9);
  EXPECT_NEAR(g.Cash(kLender), 1000 - (38 * 2 * 0.95 - 10), 1e-9);
  EXPECT_EQ(g.HoldShares(HoldingSlot(g, kSeller, kHeld), kSeller), 2);
  EXPECT_EQ(g.Offers(1), "600|700|2|S|2|2030");
}

TEST_F(PrivateDealTest, AFundNeverPassesTenPercent) {
  Corp(1590, 71, "FUND", 100);
  g.Owner(1590) = 1590;
  g.Cash(1590) = 1000;
  g.COCNT = 1590;
  g.BorrowPower = 1000;
  CorpHolds(1590, kHeld, 4, 8);
  // The 40 on offer are worth at most 40 x 2 = 80 against 1000 of cash, so money is not the limit.
  // From 4 the fund has room for 6 more over the three rounds.
  for (int round = 0; round < 3; ++round) Deal();
  const int32_t k = HoldingSlot(g, 1590, kHeld);
  ASSERT_GT(k, 0);
  EXPECT_LE(g.HoldShares(k, 1590), 10);
}

class BuyBusinessTest : public PurchaseTest {
 protected:
  BuyBusinessTest() {
    g.COCNT = kBuyer;
    g.BorrowPower = 1000;
    g.IndCapacity(5) = 10;
    g.IndDemand(5) = 100000;
    g.MillionWord = "m";
    // Only the whole 80 is bought, and the 0.6 left over does not keep the seller in its industry.
    g.WorkingCapital(kSeller) = 80.6;
  }
  // Clears every slot first, so that no record of an earlier board lingers beyond the new count.
  void Offers(const std::vector<std::string>& records) {
    for (int32_t e = 0; e <= 100; ++e) g.Offers(e).clear();
    for (size_t i = 0; i < records.size(); ++i) g.Offers(static_cast<int32_t>(i + 1)) = records[i];
    g.Offers(0) = std::to_string(records.size());
  }
};

TEST_F(BuyBusinessTest, NothingWithFewerThanThreeRecords) {
  // The number of records decides, not their kind: the test below buys from a board of three, one
  // of which is no business offer.
  Offers({"600|CA|50|S|2|2030", "1|2|3|S|2|2030"});
  EXPECT_EQ(BuyBusiness(g), 0);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kBuyer), 300);
  EXPECT_EQ(g.Offers(1), "600|CA|50|S|2|2030");
}

// The offer of 200 is cut to the 80 the seller has, which is its last
// business: the seller withdraws and the record goes. A record whose seller
// is gone is removed on the way.
TEST_F(BuyBusinessTest, AnOfferAboveTheSellersAssetsIsCutAndItsLastBusinessBought) {
  Corp(650, 5, "GONE");
  g.ST(650) = 2;
  Offers({"650|CA|90|S|2|2030", "600|CA|200|S|2|2030", "1|700|3|S|2|2030"});
  EXPECT_EQ(BuyBusiness(g), 1);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kBuyer), 380);
  EXPECT_EQ(g.IndNum(kSeller), 70);
  EXPECT_EQ(g.MgmtQuality(kSeller), 0);
  EXPECT_TRUE(Posted("SELR has withdrawn from the Widget industry."));
  // Deleting a record moves the last one into its place, so slots are not fixed after the call;
  // the test searches all three for a CA record instead.
  for (int32_t e = 1; e <= 3; ++e) EXPECT_EQ(g.Offers(e).find("CA"), std::string::npos) << g.Offers(e);
}

}  // namespace
}  // namespace tess::testing::offers_purchase_test
