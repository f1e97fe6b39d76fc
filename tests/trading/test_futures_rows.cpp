// The futures ledger read into typed rows kept beside it: after any change
// of the ledger the rows and the lists by owner are those a fresh reading of
// every record gives.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "trading/contract_ledger.h"
#include "trading/futures/futures_record.h"

namespace tess::testing::futures_rows_test {
namespace {

using Elements = std::vector<long>;

class FuturesRowsTest : public FuturesTest {
 protected:
  static constexpr int32_t kFund = 1590;

  // Every element's row and every owner's list against a reading of the
  // ledger's texts from scratch.
  void ExpectFresh(const std::string& what) {
    const Ledger& ledger = g.FuturesLedger;
    const std::vector<futures::Row>& rows = futures::Rows(g);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(ledger.Hi()) + 1) << what;
    for (long i = 1; i <= ledger.Hi(); ++i) {
      const futures::Row fresh = ledger(i).empty() ? futures::Row{} : futures::ParseRow(ledger(i));
      EXPECT_EQ(rows[static_cast<std::size_t>(i)], fresh) << what << ", element " << i;
    }
    for (const int32_t owner : {0, kPlayer, kCo, kFund}) {
      Elements scanned;
      for (long i = 1; i <= ledger.Hi(); ++i)
        if (!ledger(i).empty() && futures::OwnerOf(ledger(i)) == owner) scanned.push_back(i);
      EXPECT_EQ(futures::RecordsOf(g, owner), scanned) << what << ", owner " << owner;
    }
    EXPECT_TRUE(futures::RowsMatch(g)) << what;
  }
};

// Blanks around a name are ignored, nothing else is: other white space, case
// and partial names name no commodity.
TEST(CommodityNumber, ReadsTheNameBetweenItsBlanks) {
  const struct {
    const char* name;
    int32_t number;
  } cases[] = {{"OIL", 1},   {"  OIL  ", 1}, {"ETHEREUM ", 8}, {" STOCKS", 6}, {"oil", 0},
               {"\tOIL", 0}, {"OI", 0},      {"OIL OIL", 0},   {"", 0},        {"   ", 0}};
  for (const auto& c : cases) EXPECT_EQ(futures::CommodityNumber(c.name), c.number) << '"' << c.name << '"';
}

// The factors kept for a rate are those compounded afresh, bit for bit,
// whichever months were asked before and however many rates came between.
double CompoundedAfresh(double rate, int64_t months) {
  double f = 1;
  for (int64_t i = 1; i <= months; ++i) {
    if (i > 12 && i % 12 == 1) rate *= 0.7;
    f *= 1 + rate;
  }
  return f;
}

TEST(CarryFactor, IsTheFactorCompoundedAfresh) {
  const double rates[] = {0.000065 * 10 * 5.25 / 12, 0.000065 * 200, -0.000065 * 25 * 12 / 12, 0, 1e-9,
                          0.0004, 0.0005, 0.0006, 0.0007, 0.0008, 0.0009};
  const int64_t months[] = {1200, 0, 1, 12, 13, 24, 25, 37, 600, 1199, 5};
  for (int round = 0; round < 2; ++round)
    for (const double rate : rates)
      for (const int64_t m : months)
        ASSERT_EQ(std::bit_cast<uint64_t>(futures::CarryFactor(rate, m)),
                  std::bit_cast<uint64_t>(CompoundedAfresh(rate, m)))
            << rate << " over " << m << " months";
  EXPECT_EQ(futures::CarryFactor(0.01, -3), 1);
}

TEST_F(FuturesRowsTest, RowsFollowEveryWayTheLedgerChanges) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8), Rec(" GOLD ", kPlayer, -2, 6, 2031, 300000, 1500),
           Rec("STOCKS", kFund, 40, 12, 2032, 20, 5000)});
  ExpectFresh("as stored");
  EXPECT_EQ(futures::Rows(g)[2].commodity, 2) << "the name is read trimmed";
  EXPECT_EQ(futures::Rows(g)[2].record.contracts, -2);

  struct Change {
    const char* what;
    void (*apply)(Ledger&);
  };
  const Change changes[] = {
      {"an owner changed in place, same length", [](Ledger& l) { l(1) = Rec("OIL", 601, 10, 5, 2031, 1, 0.8); }},
      {"a record rewritten", [](Ledger& l) { l(3) = Rec("STOCKS", kFund, 39, 12, 2032, 19.5, 5000); }},
      {"a record emptied", [](Ledger& l) { l(2).clear(); }},
      {"a record far down the ledger", [](Ledger& l) { l(900) = Rec("CORN", kPlayer, 1, 3, 2031, 20000, 4); }},
      {"an unknown commodity and no owner", [](Ledger& l) { l(4) = "TEA|0|1|1|2031|5|5"; }},
      {"a copy assigned", [](Ledger& l) {
         Ledger other(0, kLedgerSize);
         other(7) = Rec("WHEAT", kCo, 3, 9, 2031, 30000, 6);
         l = other;
       }},
      {"a ledger moved in", [](Ledger& l) {
         Ledger other(0, kLedgerSize);
         other(2) = Rec("SILVER", kPlayer, 2, 9, 2031, 200000, 20);
         l = std::move(other);
       }},
      {"cleared", [](Ledger& l) { l.Clear(); }},
  };
  for (const Change& c : changes) {
    c.apply(g.FuturesLedger);
    ExpectFresh(c.what);
  }
}

// A writable reference taken before the rows were read and written after
// leaves them stale: the check finds it and the rows are read anew.
TEST_F(FuturesRowsTest, TheCheckFindsRowsLeftStaleAndReadsThemAgain) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8)});
  std::string& record = g.FuturesLedger(1);
  EXPECT_EQ(futures::RecordsOf(g, kCo), Elements{1});
  record = Rec("OIL", kPlayer, 10, 5, 2031, 1, 0.8);
  EXPECT_FALSE(futures::RowsMatch(g));
  EXPECT_EQ(futures::RecordsOf(g, kCo), Elements{});
  EXPECT_EQ(futures::RecordsOf(g, kPlayer), Elements{1});
  EXPECT_TRUE(futures::RowsMatch(g));
}

// A field too large for a double makes reading the record raise an
// overflow: the row raises it where the record is read, as the text does,
// and the record stays listed under the owner its text names.
TEST_F(FuturesRowsTest, AnUnreadableRecordRaisesWhereItIsRead) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8), "OIL|600|10|5|2031|1e999|0.8"});
  EXPECT_EQ(futures::RecordsOf(g, kCo), (Elements{1, 2}));
  EXPECT_TRUE(futures::Rows(g)[1].readable);
  EXPECT_FALSE(futures::Rows(g)[2].readable);
  EXPECT_NO_THROW(futures::RowAt(g, 1));
  int parsed = 0, parsed_again = 0, rowed = 0;
  try {
    futures::Parse(g.FuturesLedger(2));
  } catch (const RuntimeError& e) {
    parsed = e.number();
  }
  // Parsing it again raises again: the texts parsed lately are kept with
  // their fields, but not one whose fields could not be read.
  try {
    futures::Parse(g.FuturesLedger(2));
  } catch (const RuntimeError& e) {
    parsed_again = e.number();
  }
  try {
    futures::RowAt(g, 2);
  } catch (const RuntimeError& e) {
    rowed = e.number();
  }
  EXPECT_NE(parsed, 0);
  EXPECT_EQ(parsed_again, parsed);
  EXPECT_EQ(rowed, parsed);
  EXPECT_TRUE(futures::RowsMatch(g));
}

// The stated counts are kept by ledger stamp: asked in turn of more ledgers
// than are kept, after each write, each gives what its count text reads.
TEST_F(FuturesRowsTest, StatedCountsFollowTheirLedgersWrites) {
  Ledger spare(0, 10);
  Ledger* ledgers[] = {&g.FuturesLedger, &g.SwapLedger, &g.PhysLedger, &g.OptionLedger, &g.Offers, &spare};
  const char* counts[] = {"", "12", " 3.7", "-2", "7", "0", "999"};
  long written = 0;
  for (const char* count : counts) {
    for (Ledger* l : ledgers) {
      (*l)(0) = count + std::string(written++ % 2 ? "" : " ");
      for (Ledger* asked : ledgers) {
        const std::string& text = std::as_const(*asked)(0);
        EXPECT_EQ(StatedCount(*asked), static_cast<long>(text::Fix(text::Val(text)))) << '"' << text << '"';
      }
    }
  }
}

}  // namespace
}  // namespace tess::testing::futures_rows_test
