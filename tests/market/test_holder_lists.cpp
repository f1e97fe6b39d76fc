#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "market/control.h"
#include "market/holder_lists.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "setup/saved_game_fixture.h"

namespace tess::testing::holder_lists_test {
namespace {

// Every holder of `held` found by looking at every slot of every entity.
template <typename Table>
std::vector<int16_t> Surveyed(const Table& t, int32_t held) {
  std::vector<int16_t> holders;
  for (int32_t h = 0; h <= kMaxEntity; ++h)
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (t(k, h) == held) {
        holders.push_back(static_cast<int16_t>(h));
        break;
      }
  return holders;
}

class HolderListsTest : public SavedGameTest {};

// Random writes to both holdings tables, with the same entity in two slots
// of one holder, slots emptied, whole tables cleared and copied back, and
// lookups in between: every list is what a survey finds, in entity order.
TEST_F(HolderListsTest, ListsFollowEveryWrite) {
  std::mt19937 rng(11);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto check = [&](int round) {
    for (int32_t held = 1; held <= kMaxEntity; held += 37) {
      ASSERT_EQ(StockHolders(g, held), Surveyed(std::as_const(g.HoldCorp), held)) << round << " " << held;
      ASSERT_EQ(BondHolders(g, held), Surveyed(std::as_const(g.BondHoldIssuer), held)) << round << " " << held;
    }
  };
  for (int round = 0; round < 60; ++round) {
    for (int w = 0; w < 400; ++w) {
      const int h = pick(0, kMaxEntity), k = pick(1, kHoldSlots);
      // Few distinct values, so that holders share companies and slots repeat.
      const int v = pick(0, 3) == 0 ? 0 : 1 + 37 * pick(0, 43);
      if (pick(0, 1) == 0) {
        g.HoldCorp(k, h) = static_cast<int16_t>(v);
      } else {
        g.BondHoldIssuer(k, h) = v;
      }
    }
    if (round == 20) g.HoldCorp.Clear();
    if (round == 40) {
      const WatchedTable2<int32_t> copy = g.BondHoldIssuer;
      g.BondHoldIssuer.Clear();
      check(round);
      g.BondHoldIssuer = copy;
    }
    check(round);
  }
  EXPECT_TRUE(HolderListsMatch(g));
}

// The check against a survey finds lists that went wrong, and rebuilds them.
TEST_F(HolderListsTest, AStaleListIsFoundAndRebuilt) {
  g.HoldCorp(3, 500) = 700;
  g.BondHoldIssuer(2, 20) = 700;
  ASSERT_EQ(StockHolders(g, 700), std::vector<int16_t>{500});
  ASSERT_EQ(BondHolders(g, 700), std::vector<int16_t>{20});
  g.Holders.stock[700].push_back(900);
  g.Holders.bonds[700].clear();
  EXPECT_FALSE(HolderListsMatch(g));
  EXPECT_EQ(StockHolders(g, 700), std::vector<int16_t>{500});
  EXPECT_EQ(BondHolders(g, 700), std::vector<int16_t>{20});
  EXPECT_TRUE(HolderListsMatch(g));
}

// Pricing and control read who holds a company from the lists. The same game
// with the lists and surveying the tables comes out the same to the last
// bit, also after holdings move, are sold, compacted and bought between two
// valuations.
TEST_F(HolderListsTest, ValuingEveryEntityMatchesASurvey) {
  Generate();
  ASSERT_TRUE(WriteAll(g, "PRICED.DAT"));
  const auto loaded = [&](bool lists) {
    auto s = Fresh();
    EXPECT_TRUE(ReadAll(*s, "PRICED.DAT"));
    s->Holders.enabled = lists;
    s->rng = g.rng;
    return s;
  };
  const auto changes = [](GameState& s) {
    // A corporation's stake moves to another slot, another is sold, a bank
    // takes another's bonds, then everything is compacted.
    for (int32_t h = 131; h <= kMaxEntity; ++h) {
      if (s.ST(h) != 1 || s.HoldCorp(1, h) == 0) continue;
      s.HoldCorp(9, h) = s.HoldCorp(1, h);
      s.HoldShares(9, h) = s.HoldShares(1, h) + 3;
      s.HoldCorp(1, h) = 0;
      if (h % 3 == 0) s.HoldCorp(9, h) = 0;
    }
    for (int32_t b = kFirstBank; b <= kLastBank; b += 2)
      for (int32_t k = 1; k <= kHoldSlots; ++k) s.BondHoldIssuer(k, b) = s.BondHoldIssuer(k, b + 1);
    PakArray(s);
  };
  auto with = loaded(true);
  auto without = loaded(false);
  for (int32_t n = 11; n <= kMaxEntity; ++n) {
    if (n == 700) {
      changes(*with);
      changes(*without);
    }
    for (GameState* s : {with.get(), without.get()}) {
      CorpControl(*s, n);
      s->PriceMode = 1;
      StockPrice(*s, n);
    }
    ASSERT_EQ(with->Controller, without->Controller) << n;
    ASSERT_EQ(with->PublicPct, without->PublicPct) << n;
    ASSERT_EQ(with->BondFaceTotal, without->BondFaceTotal) << n;
    ASSERT_EQ(with->LargestBondHolder, without->LargestBondHolder) << n;
    ASSERT_EQ(with->MktValue(n), without->MktValue(n)) << n;
  }
  EXPECT_EQ(with->rng.Rnd(), without->rng.Rnd());
  ASSERT_TRUE(WriteAll(*with, "WITH.DAT"));
  ASSERT_TRUE(WriteAll(*without, "WITHOUT.DAT"));
  EXPECT_TRUE(Bytes("WITH.DAT") == Bytes("WITHOUT.DAT")) << "the two games differ in some saved cell";
  EXPECT_TRUE(HolderListsMatch(*with));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tess::testing::holder_lists_test
