// The physical-commodity ledger: storing and removing records, finding and
// valuing holdings (also records padded with blanks), and merging a
// corporation's duplicates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trading/futures_world.h"
#include "trading/commodity_values.h"
#include "trading/physical.h"

namespace tess::testing::physical_ledger_test {
namespace {

class PhysicalLedgerTest : public FuturesTest {
 protected:
  static constexpr int32_t kTrust = 1579;

  PhysicalLedgerTest() {
    Owner(kTrust, 71, "BTCT");
    g.GoldPrice = 2000;
    g.BitcoinPrice = 40000;
  }
  void Stored(const std::vector<std::string>& records) {
    g.PhysLedger.Clear();
    g.PhysLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.PhysLedger(static_cast<long>(i + 1)) = records[i];
  }
};

TEST_F(PhysicalLedgerTest, RecordsAreStoredInTheFirstGapAndReplacedByTheLast) {
  Stored({"GOLD|600|1|0.2", "", "OIL|600|2|0.1"});
  g.PhysLedger(0) = "2";
  PhysArrayUpdate(g, "CORN|600|3|0.05", 0);
  EXPECT_EQ(g.PhysLedger(2), "CORN|600|3|0.05");
  EXPECT_EQ(g.PhysLedger(0), "3");
  PhysArrayUpdate(g, "", 1);
  EXPECT_EQ(g.PhysLedger(1), "OIL|600|2|0.1");
  EXPECT_EQ(g.PhysLedger(3), "");
  EXPECT_EQ(g.PhysLedger(0), "2");
  PhysArrayUpdate(g, "", 2);  // the last: nothing moves
  EXPECT_EQ(g.PhysLedger(1), "OIL|600|2|0.1");
  EXPECT_EQ(g.PhysLedger(0), "1");
  PhysArrayUpdate(g, "", 1);
  EXPECT_EQ(g.PhysLedger(0), "0");
  for (long i = 1; i <= 1000; ++i) g.PhysLedger(i) = "GOLD|600|1|1";
  g.PhysLedger(0) = "1000";
  PhysArrayUpdate(g, "OIL|600|1|1", 0);
  EXPECT_EQ(g.PhysLedger(0), "1000");
}

TEST_F(PhysicalLedgerTest, APaddedTrustRecordIsFoundAndValued) {
  Stored({"GOLD|600|10|1.5", "BITCOIN | 1579 | 3 | 0.09"});
  EXPECT_EQ(FindPhysRecord(g, kTrust, "BITCOIN"), 2);
  EXPECT_EQ(FindPhysRecord(g, kCo, "GOLD"), 1);
  EXPECT_EQ(FindPhysRecord(g, kCo, "gold"), 0);  // names are compared exactly
  EXPECT_EQ(FindPhysRecord(g, kCo, "SILVER"), 0);
  EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kTrust, "BITCOIN"), 3 * 0.001 * 40000);
  EXPECT_DOUBLE_EQ(g.PhysCostTotal, 0.09);
  // Ten gold units at 2,000 dollars are two million; any text beginning with
  // the first three letters names the commodity.
  EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, "GOLDEN"), 2);
  EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, ""), 2);
  EXPECT_DOUBLE_EQ(g.PhysCostTotal, 1.5);
  EXPECT_EQ(PhysHoldingValue(g, kCo, "OIL"), 0);
  g.ExchRate = 1.5f;
  EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, ""), 3);
  // A gone owner's records are not found.
  g.ST(kCo) = 2;
  EXPECT_EQ(FindPhysRecord(g, kCo, "GOLD"), 0);
}

// A record's commodity is read from its first three characters after its
// leading blanks: a record too short to name one is worth nothing.
TEST_F(PhysicalLedgerTest, AStoredRecordIsValuedByItsFirstThreeLettersAfterItsBlanks) {
  const struct {
    const char* record;
    double value;
  } cases[] = {{"   GOLD|600|10|1.5", 2}, {"GOL|600|10|1.5", 2}, {"GO|600|10|1.5", 0}, {" gold|600|10|1.5", 0}};
  for (const auto& c : cases) {
    Stored({c.record});
    EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, ""), c.value) << c.record;
    EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, " GOLD "), c.value) << c.record;
    EXPECT_DOUBLE_EQ(g.PhysCostTotal, c.value == 0 ? 0 : 1.5) << c.record;
  }
}

TEST_F(PhysicalLedgerTest, ACorporationsDuplicatesMergeAndAPlayersStay) {
  Stored({"GOLD|600|10|1.5", "OIL|600|1|0.1", " GOLD | 600 | 4 | 0.5", "GOLD|1|2|0.2", "GOLD|1|3|0.3"});
  PhysDuplcates(g, kCo);
  EXPECT_EQ(g.PhysLedger(1), "GOLD|600|14|2");
  EXPECT_EQ(g.PhysLedger(2), "OIL|600|1|0.1");
  EXPECT_EQ(g.PhysLedger(3), "");
  EXPECT_EQ(g.PhysLedger(0), "5");  // the count stays until the ledger is compacted
  EXPECT_DOUBLE_EQ(PhysHoldingValue(g, kCo, "GOLD"), 14 * 0.0001 * 2000);
  PhysDuplcates(g, kPlayer);
  EXPECT_EQ(g.PhysLedger(4), "GOLD|1|2|0.2");
  EXPECT_EQ(g.PhysLedger(5), "GOLD|1|3|0.3");
}

TEST_F(PhysicalLedgerTest, ThreeRecordsMergeInOneCall) {
  Stored({"CORN|600|1|0.1", "CORN|600|2|0.2", "CORN|600|3|0.3"});
  PhysDuplcates(g, kCo);
  EXPECT_EQ(g.PhysLedger(1), "CORN|600|6|0.6");
  EXPECT_EQ(g.PhysLedger(2), "");
  EXPECT_EQ(g.PhysLedger(3), "");
}

}  // namespace
}  // namespace tess::testing::physical_ledger_test
