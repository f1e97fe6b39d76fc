#include "market/holdings.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/market/fixture.h"

namespace tess::testing::holdings_test {
namespace {

class HoldingsTest : public MarketTest {};

TEST_F(HoldingsTest, CompactionMovesTheLastUsedSlotIntoTheFirstHole) {
  const int P = 200;
  Activate(P);
  Hold(P, 1, 301, 10, 5);
  Hold(P, 2, 0, 7, 3);  // a freed slot with a stale amount and cost
  Hold(P, 3, 302, 20, 6);
  Hold(P, 4, 303, 0, 7);  // amount 0 still counts as used
  g.HoldCorp(0, P) = 9;   // stale count
  PakArray(g);
  EXPECT_EQ(g.HoldCorp(0, P), 3);
  EXPECT_EQ(g.HoldCorp(1, P), 301);
  EXPECT_EQ(g.HoldCorp(2, P), 303);
  EXPECT_EQ(g.HoldShares(2, P), 0);
  EXPECT_EQ(g.HoldCost(2, P), 7);
  EXPECT_EQ(g.HoldCorp(3, P), 302);
  EXPECT_EQ(g.HoldShares(3, P), 20);
  for (int k = 4; k <= 15; ++k) {
    EXPECT_EQ(g.HoldCorp(k, P), 0);
    EXPECT_EQ(g.HoldShares(k, P), 0);
    EXPECT_EQ(g.HoldCost(k, P), 0);
  }
}

TEST_F(HoldingsTest, CountOfFullAndEmptyTables) {
  Activate(300);
  Activate(301);
  for (int k = 1; k <= 15; ++k) Hold(300, k, 400 + k, 1);
  g.HoldCorp(0, 301) = 4;
  PakArray(g);
  EXPECT_EQ(g.HoldCorp(0, 300), 15);
  EXPECT_EQ(g.HoldCorp(0, 301), 0);
}

TEST_F(HoldingsTest, MovedNegativeCostIsRecaptured) {
  for (int P : {5, 300}) {
    Activate(P);
    Hold(P, 1, 0, 0, 0);
    Hold(P, 2, 150, 100, -1);  // not moved
    Hold(P, 3, 151, 30, -40);
  }
  PakArray(g);
  EXPECT_EQ(g.HoldCorp(0, 5), 2);
  EXPECT_EQ(g.HoldCorp(1, 5), 151);
  EXPECT_EQ(g.HoldCost(1, 5), -40);
  // The call for the player looks at every corporation: 300's basis is
  // recaptured before its own slot moves.
  EXPECT_EQ(g.HoldCorp(1, 300), 151);
  EXPECT_EQ(g.HoldCost(1, 300), 0);
  EXPECT_EQ(g.PL(300), 40);
}

TEST_F(HoldingsTest, InactiveEntitiesKeepSlotsAndStaleCount) {
  for (int st : {0, 2}) {
    const int P = 500 + st;
    g.ST(P) = st;
    Hold(P, 3, 600, 5, 9);
    g.HoldCorp(0, P) = 7;
    PakArray(g);
    EXPECT_EQ(g.HoldCorp(0, P), 7) << "ST " << st;
    EXPECT_EQ(g.HoldCorp(3, P), 600) << "ST " << st;
  }
}

TEST_F(HoldingsTest, BondTableCompactsOnlyIssuersAboveZeroAndOnlyUpTo1583) {
  for (int P : {20, 1583, 1584}) {
    Activate(P);
    g.BondHoldIssuer(1, P) = -3;  // not a used slot
    g.BondHoldFace(1, P) = 50;
    g.BondHoldIssuer(4, P) = 140;
    g.BondHoldFace(4, P) = 1000;
    g.BondHoldCost(4, P) = 990;
  }
  PakArray(g);
  for (int P : {20, 1583}) {
    EXPECT_EQ(g.BondHoldIssuer(0, P), 1);
    EXPECT_EQ(g.BondHoldIssuer(1, P), 140);
    EXPECT_EQ(g.BondHoldFace(1, P), 1000);
    EXPECT_EQ(g.BondHoldCost(1, P), 990);
    EXPECT_EQ(g.BondHoldIssuer(4, P), 0);
  }
  EXPECT_EQ(g.BondHoldIssuer(4, 1584), 140);
  EXPECT_EQ(g.BondHoldIssuer(0, 1584), 0);
}

TEST_F(HoldingsTest, LedgersArePackedAndCounted) {
  struct Case {
    Ledger* ledger;
    const char* full;
  };
  for (const Case& c : {Case{&g.OptionLedger, "1000"}, Case{&g.FuturesLedger, "1000"},
                        Case{&g.SwapLedger, "1000"}, Case{&g.PhysLedger, "1000"},
                        Case{&g.Offers, "100"}}) {
    Ledger& l = *c.ledger;
    for (long i = 1; i <= l.Hi(); ++i) l(i) = "r" + std::to_string(i);
    PakArray(g);
    EXPECT_EQ(l(0), c.full);

    l.Fill("");
    PakArray(g);
    EXPECT_EQ(l(0), "0");

    l(2) = "a";
    l(5) = "b";
    l(9) = "c";
    PakArray(g);
    EXPECT_EQ(l(0), "3");
    EXPECT_EQ(l(1), "c");
    EXPECT_EQ(l(2), "a");
    EXPECT_EQ(l(3), "b");
    EXPECT_EQ(l(9), "");
    l.Fill("");
  }
}

// The lists kept beside a ledger (who owns which records) are rebuilt when
// its stamp moves; packing what is already packed must not move it.
TEST_F(HoldingsTest, PackingAPackedLedgerKeepsItsStamp) {
  g.FuturesLedger(1) = "OIL|5|1|3|2031|100|50";
  g.FuturesLedger(2) = "GOLD|6|1|3|2031|100|50";
  PakArray(g);
  const std::uint64_t packed = g.FuturesLedger.Stamp();
  PakArray(g);
  EXPECT_EQ(g.FuturesLedger.Stamp(), packed);
  g.FuturesLedger(1).clear();
  PakArray(g);
  EXPECT_NE(g.FuturesLedger.Stamp(), packed);
  EXPECT_EQ(std::as_const(g.FuturesLedger)(1), "GOLD|6|1|3|2031|100|50");
}

// The ten bytes that carry a long double's value.
std::array<unsigned char, 10> Bits(long double v) {
  std::array<unsigned char, 10> b{};
  std::memcpy(b.data(), &v, b.size());
  return b;
}

// A free slot's cost other than 0 makes packing rewrite the entity, which
// clears it; a 0 of either sign is left as it is. Checked for both tables
// against the comparison with 0 itself, over the patterns that read oddly.
TEST_F(HoldingsTest, AFreeSlotsCostIsClearedExactlyWhenItIsNotZero) {
  long double unnormal = 0;  // an exponent with no integer bit
  const std::uint16_t exponent = 0x4000;
  std::memcpy(reinterpret_cast<char*>(&unnormal) + 8, &exponent, sizeof exponent);
  using Limits = std::numeric_limits<long double>;
  const long double costs[] = {0.0L,         -0.0L,           Limits::denorm_min(), -Limits::denorm_min(),
                               Limits::min(), Limits::quiet_NaN(), Limits::infinity(), unnormal, 1e-4000L, -7};
  int P = 200;
  int bank = 20;
  for (const long double cost : costs) {
    Activate(++P);
    Hold(P, 1, 301, 10, 5);
    g.HoldCost(2, P) = cost;
    Activate(++bank);
    g.BondHoldIssuer(1, bank) = 140;
    g.BondHoldIssuer(0, bank) = 1;
    g.BondHoldCost(2, bank) = cost;
    PakArray(g);
    const auto expected = Bits(cost != 0 ? 0.0L : cost);
    EXPECT_EQ(Bits(g.HoldCost(2, P)), expected) << "stock, cost " << cost;
    EXPECT_EQ(Bits(g.BondHoldCost(2, bank)), expected) << "bonds, cost " << cost;
    EXPECT_EQ(g.HoldCost(1, P), 5);
  }
}

// Packing passes over a ledger untouched since it last packed it; a ledger
// put in its place, by copy or by move, is packed again.
TEST_F(HoldingsTest, ALedgerReplacedAfterPackingIsPackedAgain) {
  g.FuturesLedger(1) = "A";
  PakArray(g);
  Ledger copied(0, kLedgerSize);
  copied(4) = "B";
  copied(0) = "9";
  g.FuturesLedger = copied;
  PakArray(g);
  EXPECT_EQ(std::as_const(g.FuturesLedger)(1), "B");
  EXPECT_EQ(std::as_const(g.FuturesLedger)(0), "1");
  Ledger moved(0, kLedgerSize);
  moved(7) = "C";
  moved(9) = "D";
  g.FuturesLedger = std::move(moved);
  PakArray(g);
  EXPECT_EQ(std::as_const(g.FuturesLedger)(1), "D");
  EXPECT_EQ(std::as_const(g.FuturesLedger)(2), "C");
  EXPECT_EQ(std::as_const(g.FuturesLedger)(0), "2");
  EXPECT_TRUE(PackedLedgersHold(g));
}

// A record written through a reference kept across a packing leaves the
// stamp the packing saw: the check finds the ledger unpacked, and the next
// packing reads every ledger again.
TEST_F(HoldingsTest, AWriteThePackingCouldNotSeeIsFoundAndPacked) {
  std::string& kept = g.SwapLedger(6);
  PakArray(g);
  EXPECT_TRUE(PackedLedgersHold(g));
  kept = "S";
  EXPECT_FALSE(PackedLedgersHold(g));
  PakArray(g);
  EXPECT_EQ(std::as_const(g.SwapLedger)(1), "S");
  EXPECT_EQ(std::as_const(g.SwapLedger)(6), "");
  EXPECT_EQ(std::as_const(g.SwapLedger)(0), "1");
  EXPECT_TRUE(PackedLedgersHold(g));
}

// What packing leaves of one entity's stock or bond slots: the used slots
// first, the free ones with no amount and no cost, and their number stated.
template <typename Ids, typename Amounts, typename Costs, typename IsUsed>
bool LeftPacked(const Ids& ids, const Amounts& amounts, const Costs& costs, int P, IsUsed used) {
  int count = 0;
  while (count < kHoldSlots && used(ids(count + 1, P))) ++count;
  for (int k = count + 1; k <= kHoldSlots; ++k)
    if (used(ids(k, P)) || amounts(k, P) != 0 || costs(k, P) != 0) return false;
  return ids(0, P) == count;
}

bool StocksPacked(const GameState& g, int P) {
  return LeftPacked(g.HoldCorp, g.HoldShares, g.HoldCost, P, [](int16_t held) { return held != 0; });
}
bool BondsPacked(const GameState& g, int P) {
  return LeftPacked(g.BondHoldIssuer, g.BondHoldFace, g.BondHoldCost, P, [](int32_t issuer) { return issuer > 0; });
}

// Packing looks again only at the entities whose slots were written since
// it last left them packed: each of the six tables, written after a
// packing so that the entity needs packing again, gets it packed by the
// next, and the marks packing keeps agree with a reading of every entity.
TEST_F(HoldingsTest, AWriteToAnyHoldingsTableAfterPackingIsPacked) {
  struct Case {
    const char* what;
    void (*write)(GameState&, int);
  };
  const Case cases[] = {
      {"a holding freed before a used one", [](GameState& g, int P) { g.HoldCorp(1, P) = 0; }},
      {"shares left in a free slot", [](GameState& g, int P) { g.HoldShares(6, P) = 4; }},
      {"a cost left in a free slot", [](GameState& g, int P) { g.HoldCost(6, P) = -0.5L; }},
      {"a stated count of stock slots", [](GameState& g, int P) { g.HoldCorp(0, P) = 5; }},
      {"a bond issuer taken out of use", [](GameState& g, int P) { g.BondHoldIssuer(1, P) = -3; }},
      {"face left in a free bond slot", [](GameState& g, int P) { g.BondHoldFace(6, P) = 1000; }},
      {"a cost left in a free bond slot", [](GameState& g, int P) { g.BondHoldCost(6, P) = 2; }},
  };
  const int first = 20;
  for (int P = first; P < first + static_cast<int>(std::size(cases)); ++P) {
    Activate(P);
    Hold(P, 1, 301, 10, 5);
    Hold(P, 2, 302, 20, 6);
    g.BondHoldIssuer(1, P) = 140;
    g.BondHoldIssuer(2, P) = 141;
    g.BondHoldIssuer(0, P) = 2;
  }
  PakArray(g);
  EXPECT_TRUE(PackedHoldingsHold(g));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) cases[i].write(g, first + i);
  PakArray(g);
  EXPECT_TRUE(PackedHoldingsHold(g));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const int P = first + i;
    EXPECT_TRUE(StocksPacked(g, P) && BondsPacked(g, P)) << cases[i].what;
  }
  EXPECT_EQ(g.HoldCorp(0, first), 1);
  EXPECT_EQ(g.HoldCorp(1, first), 302);
  EXPECT_EQ(g.BondHoldIssuer(1, first + 4), 141);
}

// An entity left unpacked while out of play keeps its slots untouched; once
// back in play, the next packing packs it although nothing was written.
TEST_F(HoldingsTest, AnEntityBackInPlayIsPackedWithoutAWrite) {
  const int P = 600;
  g.ST(P) = 2;
  Hold(P, 3, 700, 5, 9);
  g.BondHoldIssuer(4, P) = 140;
  PakArray(g);
  EXPECT_EQ(g.HoldCorp(3, P), 700);
  EXPECT_TRUE(PackedHoldingsHold(g));
  PakArray(g);
  g.ST(P) = 1;
  PakArray(g);
  EXPECT_EQ(g.HoldCorp(1, P), 700);
  EXPECT_EQ(g.HoldShares(1, P), 5);
  EXPECT_EQ(g.BondHoldIssuer(1, P), 140);
  EXPECT_TRUE(StocksPacked(g, P) && BondsPacked(g, P));
  EXPECT_TRUE(PackedHoldingsHold(g));
}

// A table put in place of a holdings table counts as written throughout.
TEST_F(HoldingsTest, AHoldingsTableReplacedAfterPackingIsPacked) {
  const int P = 310;
  Activate(P);
  Hold(P, 1, 301, 10, 5);
  PakArray(g);
  WatchedTable2<long double> costs = g.HoldCost;
  costs(9, P) = 4;
  g.HoldCost = costs;
  PakArray(g);
  EXPECT_EQ(g.HoldCost(9, P), 0);
  EXPECT_EQ(g.HoldCost(1, P), 5);
  EXPECT_TRUE(PackedHoldingsHold(g));
}

// A cell written through a reference kept across a packing is not noted:
// the check finds the entity taken as packed unpacked, and the next packing
// reads every entity's slots again.
TEST_F(HoldingsTest, ASlotWriteThePackingCouldNotSeeIsFoundAndPacked) {
  const int P = 300;
  Activate(P);
  Hold(P, 1, 301, 10, 5);
  int64_t& kept = g.HoldShares(4, P);
  PakArray(g);
  EXPECT_TRUE(PackedHoldingsHold(g));
  kept = 7;
  EXPECT_FALSE(PackedHoldingsHold(g));
  PakArray(g);
  EXPECT_EQ(g.HoldShares(4, P), 0);
  EXPECT_TRUE(PackedHoldingsHold(g));
}

// Random writes to every holdings table, among entities in and out of play,
// some rounds touching a few entities and some hundreds: after every
// packing, the entities in play are packed and the kept marks are those a
// reading of every entity gives.
TEST_F(HoldingsTest, PackingFollowsRandomWritesExactly) {
  std::mt19937 rng(62);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const long double costs[] = {0.0L, -0.0L, 3.5L, -2, 1e-4000L};
  for (int round = 0; round < 60; ++round) {
    const int writes = round % 5 == 4 ? 400 : pick(0, 12);
    for (int w = 0; w < writes; ++w) {
      const int P = pick(1, kMaxEntity);
      const int k = pick(0, kHoldSlots);
      switch (pick(0, 6)) {
        case 0: g.HoldCorp(k, P) = static_cast<int16_t>(pick(0, 2) * pick(kFirstCorp, kMaxEntity)); break;
        case 1: g.HoldShares(k, P) = pick(-1, 1) * pick(0, 50); break;
        case 2: g.HoldCost(k, P) = costs[pick(0, 4)]; break;
        case 3: g.BondHoldIssuer(k, P) = pick(-1, 1) * pick(0, 200); break;
        case 4: g.BondHoldFace(k, P) = pick(0, 1) * 1000; break;
        case 5: g.BondHoldCost(k, P) = costs[pick(0, 4)]; break;
        default: g.ST(P) = pick(0, 2); break;
      }
    }
    PakArray(g);
    for (int P = 1; P <= kMaxEntity; ++P) {
      if (g.ST(P) != 1) continue;
      ASSERT_TRUE(StocksPacked(g, P)) << "round " << round << " entity " << P;
      if (P <= 1583) {
        ASSERT_TRUE(BondsPacked(g, P)) << "round " << round << " entity " << P;
      }
    }
    ASSERT_TRUE(PackedHoldingsHold(g)) << "round " << round;
  }
}

TEST_F(HoldingsTest, ClearArrayMode2ClearsOnlyGoneEntities) {
  const int free_slot = 700, active = 701, gone = 702, gone_fund = 1590;
  g.ST(free_slot) = 0;
  g.ST(active) = 1;
  g.ST(gone) = 2;
  g.ST(gone_fund) = 2;
  for (int P : {free_slot, active, gone, gone_fund}) {
    Hold(P, 2, 800, 5, 1);
    g.BondHoldIssuer(1, P) = 140;
  }
  ClearArray(g, 2);
  EXPECT_EQ(g.HoldCorp(2, free_slot), 800);
  EXPECT_EQ(g.HoldCorp(2, active), 800);
  EXPECT_EQ(g.HoldCorp(2, gone), 0);
  EXPECT_EQ(g.HoldShares(2, gone), 0);
  EXPECT_EQ(g.HoldCost(2, gone), 0);
  EXPECT_EQ(g.HoldCorp(0, gone), 0);
  EXPECT_EQ(g.BondHoldIssuer(1, gone), 0);
  EXPECT_EQ(g.HoldCorp(2, gone_fund), 0);
  EXPECT_EQ(g.BondHoldIssuer(1, gone_fund), 140);  // bond tables end at 1583

  ClearArray(g, 1);
  EXPECT_EQ(g.HoldCorp(2, active), 0);
  EXPECT_EQ(g.HoldCorp(2, free_slot), 800);
  EXPECT_TRUE(errors.empty());
}

TEST_F(HoldingsTest, SlotSearches) {
  const int P = 3;
  Hold(P, 1, 150, 100);
  Hold(P, 2, 0, 0);
  Hold(P, 3, 151, -20);  // short
  Hold(P, 4, 152, 0);
  struct Case {
    int q, find, slot;
  };
  for (const Case& c : {Case{150, 1, 1}, Case{151, 3, -3}, Case{152, 4, 4}, Case{999, 2, 0},
                        Case{0, 2, 0}}) {
    EXPECT_EQ(FindHoldingSlot(g, P, c.q), c.find) << c.q;
    EXPECT_EQ(HoldingSlot(g, P, c.q), c.slot) << c.q;
  }
  for (int k = 1; k <= 15; ++k) Hold(8, k, 200 + k, 1);
  EXPECT_EQ(FindHoldingSlot(g, 8, 999), 0);
  EXPECT_EQ(HoldingSlot(g, 8, 999), 0);
}

TEST_F(HoldingsTest, BondSlotSearch) {
  for (int P : {132, 700, 1581})
    EXPECT_EQ(FindBondSlot(g, P, 150), 0) << P;
  for (int P : {1, 11, 131, 1582, 1600}) {
    EXPECT_EQ(FindBondSlot(g, P, 150), 15) << P;  // highest free slot
    g.BondHoldIssuer(6, P) = 150;
    EXPECT_EQ(FindBondSlot(g, P, 150), 6) << P;
  }
  for (int k = 1; k <= 15; ++k) g.BondHoldIssuer(k, 40) = 300 + k;
  EXPECT_EQ(FindBondSlot(g, 40, 150), 0);
  g.BondHoldIssuer(9, 40) = 0;
  g.BondHoldIssuer(3, 40) = 0;
  EXPECT_EQ(FindBondSlot(g, 40, 150), 9);
}

TEST_F(HoldingsTest, LargestHoldingByMarketValue) {
  // Corporation: percent times market value.
  Activate(400);
  for (int c : {150, 151, 152}) Activate(c);
  g.MktValue(150) = 100;  // 30 % -> 3000
  g.MktValue(151) = 500;  // 10 % -> 5000
  g.MktValue(152) = 9000; // short
  Hold(400, 1, 150, 30);
  Hold(400, 2, 151, 10);
  Hold(400, 3, 152, -50);
  Hold(400, 4, 7, 90);    // a player is not a company
  EXPECT_EQ(LargestHolding(g, 400), 151);

  // Player: shares times price.
  g.ST(2) = 1;
  g.Shares(150) = 10;     // price 10
  g.Shares(151) = 1000;   // price 0.5
  Hold(2, 1, 151, 1000);  // 500
  Hold(2, 2, 150, 60);    // 600
  EXPECT_EQ(LargestHolding(g, 2), 150);

  Hold(401, 1, 150, 0);
  Activate(401);
  EXPECT_EQ(LargestHolding(g, 401), 0);
  g.ST(400) = 2;
  EXPECT_EQ(LargestHolding(g, 400), 0);
  EXPECT_EQ(LargestHolding(g, 0), 0);
}

}  // namespace
}  // namespace tess::testing::holdings_test
