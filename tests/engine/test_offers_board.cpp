// The offers board: adding and deleting records, cutting offers and the
// expiry at the quarter roll.
#include <gtest/gtest.h>

#include <string>

#include "engine/deals/corporate_deals.h"
#include "engine/deals/offers_board.h"
#include "engine/finance/corporate_services.h"
#include "market/model_utils.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::offers_board_test {
namespace {

constexpr int32_t kSeller = 600, kHeld = 700;

class OffersBoardTest : public BooksTest {
 protected:
  OffersBoardTest() {
    Corp(kSeller, 5, "SELR");
    g.WorkingCapital(kSeller) = 100;  // the business that can be offered
    g.BusinessAssets(kSeller) = 1000;  // equipment, which is not
    Corp(kHeld, 6, "HELD");
    CorpHolds(kSeller, kHeld, 30);
  }
  void Board(const std::vector<std::string>& records) {
    for (int32_t e = 0; e <= 100; ++e) g.Offers(e).clear();
    for (size_t i = 0; i < records.size(); ++i) g.Offers(static_cast<int32_t>(i + 1)) = records[i];
    g.Offers(0) = std::to_string(records.size());
  }
  const std::vector<std::string>& Notices() { return hp.processes.Notices(); }
};

TEST_F(OffersBoardTest, AddingAndDeletingKeepTheRecordsTogether) {
  Board({"a", "b", "c"});
  OffersUpdate(g, "d", 0);
  EXPECT_EQ(g.Offers(4), "d");
  EXPECT_EQ(g.Offers(0), "4");
  OffersUpdate(g, "", 2);
  EXPECT_EQ(g.Offers(2), "d");
  EXPECT_EQ(g.Offers(4), "");
  EXPECT_EQ(g.Offers(0), "3");
  // Deleting the last record leaves nothing to move.
  OffersUpdate(g, "", 3);
  EXPECT_EQ(g.Offers(3), "");
  EXPECT_EQ(g.Offers(0), "2");
}

TEST_F(OffersBoardTest, AFullBoardTakesNoRecord) {
  std::vector<std::string> full(100, "x");
  Board(full);
  OffersUpdate(g, "y", 0);
  EXPECT_EQ(g.Offers(0), "100");
  for (int32_t e = 1; e <= 100; ++e) ASSERT_EQ(g.Offers(e), "x");
}

TEST_F(OffersBoardTest, ReduceOfferCutsToWhatTheSellerStillHas) {
  const struct {
    std::string record;
    int32_t percent;
    int64_t amount;
    std::string after;  // "" when deleted
  } cases[] = {
      {"600|700|20|S|2|2030", 20, 0, ""},                   // sold whole
      {"600|700|25|S|2|2030", 5, 0, "600|700|20|S|2|2030"}, // the rest
      {"600|700|50|S|2|2030", 5, 0, "600|700|30|S|2|2030"}, // cut to the 30 % held
      {"600|555|50|S|2|2030", 5, 0, ""},                    // not held at all
      {"600|CA|60|S|2|2030", 0, 20, "600|CA|40|S|2|2030"},
      {"600|CA|300|S|2|2030", 0, 20, "600|CA|100|S|2|2030"},  // cut to the working capital
      {"600|CA|60|S|2|2030", 0, 60, ""},
  };
  for (const auto& c : cases) {
    Board({c.record, "other|record"});
    ReduceOffer(g, 1, c.percent, c.amount);
    if (c.after.empty()) {
      EXPECT_EQ(g.Offers(1), "other|record") << c.record;
      EXPECT_EQ(g.Offers(0), "1") << c.record;
    } else {
      EXPECT_EQ(g.Offers(1), c.after) << c.record;
    }
  }
}

TEST_F(OffersBoardTest, ReduceOfferWithoutParametersShowsAnErrorAndChangesNothing) {
  Board({"600|700|20|S|2|2030"});
  ReduceOffer(g, 1, 0, 0);
  EXPECT_EQ(g.Offers(1), "600|700|20|S|2|2030");
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back().rfind("Error in SUB ReduceOffer -- zero params passed.  K$ = 600|700|20|S|2|2030", 0),
            0u);
}

// Year 2030, quarter 2 has just begun.
TEST_F(OffersBoardTest, ExpiryAtTheQuarterRoll) {
  g.Quarter = 2;
  Corp(650, 5, "GONE");
  g.ST(650) = 2;
  Board({"600|700|10|S|2|2030",   // dated to the quarter just begun
         "600|700|10|S|3|2030",   // stays
         "650|CA|10|S|3|2030",    // its seller is gone
         "600|700|40|S|4|2030",   // cut to the 30 % held
         "600|CA|150.7|S|1|2031", // cut by its excess, rounded
         "600|700",               // malformed: passed by
         "600|abc|1|S|1|2031"});
  OffersExpire(g);
  EXPECT_EQ(g.Offers(0), "5");
  EXPECT_EQ(g.Offers(1), "600|abc|1|S|1|2031");  // the last record fills the first hole
  EXPECT_EQ(g.Offers(2), "600|700|10|S|3|2030");
  EXPECT_EQ(g.Offers(3), "600|700");
  EXPECT_EQ(g.Offers(4), "600|700|30|S|4|2030");
  EXPECT_EQ(g.Offers(5), "600|CA|99.7|S|1|2031");  // less the excess of 51, rounded
}

// ---- MakeOffer ----

class MakeOfferTest : public OffersBoardTest {
 protected:
  MakeOfferTest() {
    g.COCNT = kSeller;
    g.CredRating(kSeller) = 7;
    g.MgmtQuality(kSeller) = 5;  // never offers its business
  }
  // Posts from many draws; the records posted, each then taken off.
  std::vector<std::string> Posts(int draws = 40) {
    std::vector<std::string> out;
    for (int d = 1; d <= draws; ++d) {
      g.rng.Fix(static_cast<uint32_t>(d));
      MakeOffer(g);
      if (g.Offers(1).empty()) continue;
      out.push_back(g.Offers(1));
      Board({});
    }
    return out;
  }
};

TEST_F(MakeOfferTest, NobodyPostsOnABoardOfFiftyOne) {
  std::vector<std::string> records(51, "1|2|3|S|1|2040");
  g.CredRating(kSeller) = 2;
  g.MgmtQuality(kSeller) = -5;
  for (int d = 1; d <= 20; ++d) {
    Board(records);
    g.rng.Fix(static_cast<uint32_t>(d));
    MakeOffer(g);
    EXPECT_EQ(g.Offers(0), "51");
    EXPECT_EQ(g.Offers(52), "");
  }
}

TEST_F(MakeOfferTest, ASoundSellerOffersOnlyStocksRatedSellAndKeepsSeventyFiveToEighty) {
  const int32_t r = StockRatingLine(g, kHeld);
  const auto posts = Posts();
  if (r <= 3) {
    EXPECT_TRUE(posts.empty()) << r;
  } else {
    ASSERT_FALSE(posts.empty()) << r;
    for (const auto& rec : posts) EXPECT_EQ(rec.rfind("600|700|22|S|", 0), 0u) << rec;  // 0.2 x 10 + 20 of 30
  }
  g.HoldShares(1, kSeller) = 77;
  EXPECT_TRUE(Posts().empty());
}

// The block of a stock rated Strong Sell that a seller offers, by the
// seller's rating and kind and the size of its holding.
TEST_F(MakeOfferTest, TheBlockOfferedDependsOnTheSellerAndItsHolding) {
  constexpr int32_t kBank = 20;
  Corp(kBank, 1, "BANK");
  g.CredRating(kHeld) = 1;
  ASSERT_EQ(StockRatingLine(g, kHeld), 5);
  const struct {
    int32_t seller, rating;
    int64_t held, block;  // a block of 0: nothing is posted
  } cases[] = {
      {kSeller, 7, 85, 5},   // a sound seller keeps 80
      {kSeller, 7, 80, 0},
      {kSeller, 7, 75, 0},   // nor would it be left with 75 to 80
      {kSeller, 7, 74, 31},  // 0.2 x 54 + 20
      {kSeller, 7, 21, 20},
      {kSeller, 7, 20, 20},  // a small holding goes whole
      {kSeller, 3, 39, 39},  // a weak seller sells a holding below 40 whole
      {kSeller, 3, 40, 20},  // and at least 20 of a larger one
      {kBank, 5, 29, 29},    // a bank rated B sells below 30 whole,
      {kBank, 5, 35, 21},    // 60 % below 40,
      {kBank, 5, 30, 20},    // but at least 20
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seller) + " rated " + std::to_string(c.rating) + " holding " +
                 std::to_string(c.held));
    g.COCNT = c.seller;
    g.CredRating(c.seller) = c.rating;
    CorpHolds(c.seller, kHeld, c.held);
    const auto posts = Posts();
    if (c.block == 0) {
      EXPECT_TRUE(posts.empty());
      continue;
    }
    ASSERT_FALSE(posts.empty());
    const std::string start = std::to_string(c.seller) + "|" + std::to_string(kHeld) + "|" + std::to_string(c.block) + "|S|";
    for (const auto& rec : posts) EXPECT_EQ(rec.rfind(start, 0), 0u) << rec;
  }
}

TEST_F(MakeOfferTest, AWeakSellerOffersPartOfItsBusiness) {
  g.HoldCorp(0, kSeller) = 0;
  g.HoldCorp(1, kSeller) = 0;
  g.CredRating(kSeller) = 3;
  g.MgmtQuality(kSeller) = -5;
  g.Seed = 2;
  const auto posts = Posts();
  ASSERT_FALSE(posts.empty());
  for (const auto& rec : posts) {
    const long a = std::stol(text::ParseField(rec, "|", 3));
    EXPECT_GE(a, 20) << rec;  // 20 to 30 % of the 100 of working capital
    EXPECT_LE(a, 30) << rec;
    EXPECT_EQ(rec.substr(rec.size() - 9), "|S|3|2030") << rec;  // above 500: up next quarter too
  }
}

}  // namespace
}  // namespace tess::testing::offers_board_test
