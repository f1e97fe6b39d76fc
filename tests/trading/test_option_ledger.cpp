/*
 * Checks how option records are stored in a numbered ledger, joined, sorted and found again. Entry
 * 0 states the record count as text, and the entries above it hold one record each, possibly with
 * holes between them. Most tests lay out the ledger with Fill, run one routine and compare the
 * exact text left behind. Adding to a position takes two steps: MergeOptionRecord is tried first,
 * and ContractsUpdate stores a new record when the merge returns 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "option_world.h"
#include "trading/options.h"
#include "trading/options/option_record.h"

namespace tess::option_ledger_test {
namespace {

using testing::OptionTest;

class OptionLedgerTest : public OptionTest {
 protected:
  static constexpr int P = 1;
  // Fills entries with the records given, `count` into entry 0.
  void Fill(const std::string& count, const std::vector<std::pair<long, std::string>>& entries) {
    // Clearing first drops what an earlier case left. The count is stored as given, even when it
    // disagrees with the entries, and several tests depend on that.
    g.OptionLedger.Clear();
    g.OptionLedger(0) = count;
    for (const auto& [slot, record] : entries) g.OptionLedger(slot) = record;
  }
};

TEST_F(OptionLedgerTest, InsertTakesTheFirstFreeEntryAndListsTheCompany) {
  // Entry 2 is a hole while the count is 2, so storing at count + 1 would overwrite the record in
  // entry 3. ContractsUpdate inserts when given slot 0, and deletes when given an empty record and
  // a slot.
  Fill("2", {{1, Rec(C, 1, 2, 5, 100, 6, 2031, 500)}, {3, Rec(C, 2, 2, 5, 100, 6, 2031, 500)}});
  const int other = 402;
  Company(other, 40);
  ContractsUpdate(g, Rec(other, 1, P, 3, 40, 9, 2031, 120), 0);
  EXPECT_EQ(g.OptionLedger(2), Rec(other, 1, P, 3, 40, 9, 2031, 120));
  EXPECT_EQ(g.OptionLedger(0), "3");
  EXPECT_EQ(g.OptListed(other), 1);
  ContractsUpdate(g, "", 2);
  EXPECT_EQ(g.OptionLedger(2), "");
  EXPECT_EQ(g.OptionLedger(0), "2");
  EXPECT_EQ(g.OptListed(other), 0);  // its last record is gone
  EXPECT_TRUE(errors.empty());
}

TEST_F(OptionLedgerTest, AFullLedgerStoresNothingAndKeepsItsCount) {
  g.OptionLedger(0) = "1000";
  for (long i = 1; i <= kLedgerSize; ++i) g.OptionLedger(i) = Rec(C, 1, 2, 1, 100, 6, 2031, 10);
  // This record differs from the stored ones in type, holder and size, so overwriting any entry
  // would show in the loop below.
  ContractsUpdate(g, Rec(C, 2, P, 7, 90, 6, 2031, 70), 0);
  EXPECT_EQ(g.OptionLedger(0), "1000");
  for (long i = 1; i <= kLedgerSize; ++i) ASSERT_EQ(g.OptionLedger(i), Rec(C, 1, 2, 1, 100, 6, 2031, 10));
}

// Deleting lowers the count, never below 0; the recount that follows puts the
// real number of records into entry 0 when it said otherwise.
TEST_F(OptionLedgerTest, DeleteKeepsTheCountAtZeroOrCorrectsIt) {
  Fill("0", {{4, Rec(C, 1, P, 5, 100, 6, 2031, 500)}});
  ContractsUpdate(g, "", 4);
  EXPECT_EQ(g.OptionLedger(0), "0");
  EXPECT_EQ(g.OptListed(C), 0);

  Fill("9", {{4, Rec(C, 1, P, 5, 100, 6, 2031, 500)}, {8, Rec(C, 1, 2, 5, 100, 6, 2031, 500)}});
  // Lowering 9 gives 8, but the recount finds only the record in entry 8 and writes 1. The leading
  // blank is the form the recount writes; the plain insert and delete above leave none.
  ContractsUpdate(g, "", 4);
  EXPECT_EQ(g.OptionLedger(0), " 1");
}

TEST_F(OptionLedgerTest, MergeJoinsOnlyTheSameSeriesBetTheSameWay) {
  const std::string held = Rec(C, 1, P, 5, 100, 6, 2031, 900);
  const std::string written = Rec(C, 1, P, -4, 100, 6, 2031, 300);
  // Merging adds both contracts and money: 5 + 5 = 10 with 900 + 1000.25 = 1900.25, and -4 - 2 =
  // -6 with 300 + 0.01 = 300.01. The sign of the strike is ignored, so -100 joins the series at
  // 100, and the stored strike stays positive.
  const struct {
    const char* name;
    std::string added;
    int32_t merged;
    std::string slot1, slot2;
  } cases[] = {
      {"more bought", Rec(C, 1, P, 5, -100, 6, 2031, 1000.25), 1,
       " 401| 1| 1| 10| 100| 6| 2031| 1900.25", written},
      {"more written", Rec(C, 1, P, -2, 100, 6, 2031, 0.01), 1, held,
       " 401| 1| 1|-6| 100| 6| 2031| 300.01"},
      {"other strike", Rec(C, 1, P, 5, 105, 6, 2031, 900), 0, held, written},
      {"other month", Rec(C, 1, P, 5, 100, 7, 2031, 900), 0, held, written},
      {"other holder", Rec(C, 1, 2, 5, 100, 6, 2031, 900), 0, held, written},
      {"a put", Rec(C, 2, P, 5, 100, 6, 2031, 900), 0, held, written},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill("2", {{1, held}, {2, written}});
    EXPECT_EQ(MergeOptionRecord(g, c.added), c.merged);
    EXPECT_EQ(g.OptionLedger(1), c.slot1);
    EXPECT_EQ(g.OptionLedger(2), c.slot2);
  }
}

TEST_F(OptionLedgerTest, BuyingIntoAWrittenSeriesMakesASecondRecord) {
  const std::string written = Rec(C, 1, P, -4, 100, 6, 2031, 300);
  Fill("1", {{1, written}});
  const std::string bought = Rec(C, 1, P, 5, 100, 6, 2031, 900);
  // The two sides are not netted to a single contract: -4 and 5 stay apart, each with its own
  // money.
  ASSERT_EQ(MergeOptionRecord(g, bought), 0);
  ContractsUpdate(g, bought, 0);
  EXPECT_EQ(g.OptionLedger(1), written);
  EXPECT_EQ(g.OptionLedger(2), bought);
  EXPECT_EQ(g.OptionLedger(0), "2");
}

TEST_F(OptionLedgerTest, ContractsHeldByFilter) {
  const int other = 402;
  Company(other, 40);
  Fill("6", {{1, Rec(C, 1, P, 5, 100, 6, 2031, 1)},
               {2, Rec(C, 1, P, -3, 110, 6, 2031, 1)},
               {3, Rec(C, 2, P, 7, 90, 6, 2031, 1)},
               {4, Rec(C, 2, P, -2, 90, 9, 2031, 1)},
               {5, Rec(C, 1, 2, 50, 100, 6, 2031, 1)},
               {6, Rec(other, 1, P, 40, 40, 6, 2031, 1)}});
  // Sizes add up without their sign: 5 + 3 calls and 7 + 2 puts make 17. The type filter takes
  // bought and written alike, while written_type 1 or 2 counts just the written calls (3) or the
  // written puts (2).
  const struct {
    int32_t written_type, type;
    int64_t contracts;
  } cases[] = {{0, 0, 17}, {0, 1, 8}, {0, 2, 9}, {1, 0, 3}, {2, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.written_type << "/" << c.type);
    EXPECT_EQ(OptionContractsHeld(g, P, C, c.written_type, c.type), c.contracts);
  }
  EXPECT_EQ(OptionContractsHeld(g, 3, C, 0, 0), 0);
}

// Holes left by deletions put records far above the count; every one of them
// is still seen, the last entry too.
TEST_F(OptionLedgerTest, RecordsHighAboveTheCountAreSeen) {
  Fill("2", {{1, Rec(402, 1, 2, 1, 40, 6, 2031, 1)},
               {900, Rec(C, 1, P, -4, 100, 6, 2031, 1)},
               {kLedgerSize, Rec(C, 2, P, -6, 100, 6, 2031, 1)}});
  Company(402, 40);
  EXPECT_EQ(OptionContractsHeld(g, P, C, 0, 0), 10);
  EXPECT_EQ(FindOptionPositions(g, P, C, 0, 0), -51);
  EXPECT_EQ(g.OptListed(C), 1);
  // A positive company asks for bets on a rise. The written put counts as 6, and the written call
  // of 4 is a bet on a fall, so it stays out.
  FindOptionRecord(g, P, C);
  EXPECT_EQ(g.PassVal1, 6);  // the written put of the last entry
}

TEST_F(OptionLedgerTest, FindOptionRecordReportsTheSlotAndContractsOfItsDirection) {
  g.HoldCorp(0, P) = 3;
  g.HoldCorp(3, P) = C;
  g.HoldShares(3, P) = 200;
  // The sign of company picks the direction, up or down. The return value is the slot of stock
  // held that way, 0 if there is none, and PassVal1 gets the contracts betting that way, negative
  // for down: a written put of -9 gives 9 when asked up.
  const struct {
    const char* name;
    std::vector<std::pair<long, std::string>> records;
    int32_t company;
    int32_t slot;
    double contracts;
  } cases[] = {
      {"long stock, bought call", {{1, Rec(C, 1, P, 4, 100, 6, 2031, 1)}}, C, 3, 4},
      {"long stock asked short", {{1, Rec(C, 1, P, 4, 100, 6, 2031, 1)}}, -C, 0, 0},
      {"bought put asked up", {{1, Rec(C, 2, P, 4, 100, 6, 2031, 1)}}, C, 3, 0},
      {"bought put asked down", {{1, Rec(C, 2, P, 4, 100, 6, 2031, 1)}}, -C, 0, -4},
      {"written put asked up", {{2, Rec(C, 2, P, -9, 100, 6, 2031, 1)}}, C, 3, 9},
      {"written call asked down", {{2, Rec(C, 1, P, -9, 100, 6, 2031, 1)}}, -C, 0, -9},
      {"another holder's", {{1, Rec(C, 1, 2, 4, 100, 6, 2031, 1)}}, C, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill("1", c.records);
    // A leftover 77 would show that PassVal1 was not set, which matters where 0 is expected.
    g.PassVal1 = 77;
    EXPECT_EQ(FindOptionRecord(g, P, c.company), c.slot);
    EXPECT_EQ(g.PassVal1, c.contracts);
  }
}

TEST_F(OptionLedgerTest, PackCompactsAndSortsByExpiry) {
  const std::string jan26 = Rec(C, 1, P, 1, 100, 1, 2026, 1);
  const std::string dec25 = Rec(C, 2, P, 2, 100, 12, 2025, 1);
  const std::string jun25 = Rec(C, 1, 2, 3, 100, 6, 2025, 1);
  const std::string jun25b = Rec(C, 2, 2, 4, 100, 6, 2025, 1);
  Fill("2", {{1, jan26}, {3, dec25}, {7, jun25}, {9, jun25b}});
  PackOptionLedger(g);
  EXPECT_EQ(g.OptionLedger(0), "4");
  // Year ranks before month, and two records of the same expiry do not keep their order: jun25b
  // stood after jun25 and now comes first.
  const std::vector<std::string> sorted = {jun25b, jun25, dec25, jan26};
  for (long i = 1; i <= 4; ++i) EXPECT_EQ(g.OptionLedger(i), sorted[i - 1]) << i;
  EXPECT_EQ(g.OptionLedger(5), "");
}

// 200 records in falling expiry need far more than the sort's 9,999
// comparisons (199 a pass). After 50 passes the 50 latest stand sorted at the
// end and the others still fall; the 51st pass stops after 49 comparisons,
// having carried the 150th expiry to entry 50.
TEST_F(OptionLedgerTest, SortStopsAfterItsComparisonBudget) {
  // Makes the k-th expiry counted in months from January 2030, so k = 13 is January 2031. The
  // money is k too.
  auto expiring = [](int k) { return Rec(C, 1, P, 1, 100, 1 + (k - 1) % 12, 2030 + (k - 1) / 12, k); };
  g.OptionLedger(0) = "200";
  for (int i = 1; i <= 200; ++i) g.OptionLedger(i) = expiring(201 - i);
  PackOptionLedger(g);
  for (int i = 151; i <= 200; ++i) ASSERT_EQ(g.OptionLedger(i), expiring(i)) << i;
  // The unfinished pass moved each of these down one entry: entry 1 now holds expiry 149 and entry
  // 49 holds 101. Entries 51 to 150 were not reached and still fall from 100 to 1.
  for (int i = 1; i <= 49; ++i) ASSERT_EQ(g.OptionLedger(i), expiring(150 - i)) << i;
  EXPECT_EQ(g.OptionLedger(50), expiring(150));
  for (int i = 51; i <= 150; ++i) ASSERT_EQ(g.OptionLedger(i), expiring(151 - i)) << i;
}

// Fields are read by their value whichever form they were written in; a field
// that is not a number reads as 0.
TEST(OptionRecord, FieldsReadByValueInEitherForm) {
  const OptionRecord r = ParseOptionRecord(" 401| 2|3|-5| 47.5|6| 2031|x");
  EXPECT_EQ(r.company, 401);
  EXPECT_EQ(r.type, 2);
  EXPECT_EQ(r.holder, 3);
  EXPECT_EQ(r.contracts, -5);
  EXPECT_EQ(r.strike, 47.5);
  EXPECT_EQ(r.month, 6);
  EXPECT_EQ(r.year, 2031);
  EXPECT_EQ(r.money, 0);
  // A field absent from a short record also reads as 0.
  EXPECT_EQ(ParseOptionRecord("401|1").holder, 0);
}

}  // namespace
}  // namespace tess::option_ledger_test
