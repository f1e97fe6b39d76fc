/*
 * Checks the bounds-checked tables and the kinds that also remember being written: one notes
 * written columns for each consumer, one moves a version and watches for sign bits, and a ledger's
 * changes must show in the lists of records by owner. The tests mix reads, writes, copies and
 * resizing, then ask what was noticed. ErrorOf turns a refused index into a number, so that a
 * refusal can be compared in one line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/ledger_owners.h"
#include "core/table.h"

namespace tess {
namespace {

// Gives 0 when nothing was raised; an exception of another type passes through.
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Table, KeepsItsBoundsAndChecksEveryIndex) {
  Table<double> cash(1, 1600);
  cash(1) = 5;
  cash(1600) = 7;
  // Round and square brackets reach the same cells: 5 + 7 = 12.
  EXPECT_EQ(cash(1) + cash[1600], 12);
  EXPECT_EQ(ErrorOf([&] { cash(0) = 1; }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)cash(1601); }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)cash(-5); }), kErrOutOfRange);
}

TEST(Table, RedimEmptiesAndResizes) {
  Table<int> fonts(0, 5);
  fonts(5) = 3;
  fonts.Redim(0, 31);
  // Index 5 lies in both ranges, so the 0 shows that Redim dropped the 3 rather than carrying it
  // over.
  EXPECT_EQ(fonts(5), 0);
  EXPECT_EQ(fonts.Hi(), 31);
  // A table made without bounds has no valid index, not even 0.
  Table<int> empty;
  EXPECT_EQ(ErrorOf([&] { (void)empty(0); }), kErrOutOfRange);
}

TEST(Table2, ChecksBothIndexes) {
  Table2<int> hold(1, 1600, 0, 15);
  hold(1600, 15) = 4;
  hold(1, 0) = 2;
  EXPECT_EQ(hold(1600, 15), 4);
  EXPECT_EQ(hold(1, 0), 2);
  EXPECT_EQ(hold(2, 0), 0);
  // The first index runs from 1 to 1600 and the second from 0 to 15, so this breaks only the
  // second and the next line only the first.
  EXPECT_EQ(ErrorOf([&] { (void)hold(1, 16); }), kErrOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)hold(0, 1); }), kErrOutOfRange);
}

// A watched table tells which columns were reached for writing since it
// was last asked, each once; const reads tell nothing; clearing and copying
// make every column count as changed.
TEST(WatchedTable2, NotesTheColumnsWrittenSinceLastAsked) {
  WatchedTable2<int> t(0, 15, 0, 1600);
  std::vector<long> noted;
  // False means that single columns cannot be told. Asking also starts the notes afresh, so the
  // next call answers true with an empty list.
  EXPECT_FALSE(t.TakeNoted(noted)) << "a new table counts as wholly changed";
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_TRUE(noted.empty());
  // The column is the second index, so this write and the next give one note between them.
  t(3, 700) = 1;
  t(4, 700) = 2;
  t(1, 12) += 5;
  // The const reference picks the reading accessor; column 1500, read through it, must not turn up
  // in the notes.
  const WatchedTable2<int>& read = t;
  EXPECT_EQ(read(3, 700) + read(1, 1500), 1);
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_EQ(noted, (std::vector<long>{700, 12}));
  t(0, 700) = 9;
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_EQ(noted, std::vector<long>{700}) << "a column taken once is noted again when written again";
  EXPECT_EQ(ErrorOf([&] { t(1, 1601) = 1; }), kErrOutOfRange);
  EXPECT_TRUE(t.TakeNoted(noted));
  EXPECT_TRUE(noted.empty()) << "a refused write notes nothing";
  WatchedTable2<int> copy = t;
  EXPECT_FALSE(copy.TakeNoted(noted));
  EXPECT_EQ(copy(4, 700), 2);
  // The cells assigned equal those already there, and the table still counts as wholly changed.
  t = copy;
  EXPECT_FALSE(t.TakeNoted(noted));
  t.Clear();
  EXPECT_FALSE(t.TakeNoted(noted));
  EXPECT_EQ(read(4, 700), 0);
}

// Every way of writing a tracked table moves its version, reads do not, and
// a value with its sign bit set is remembered until the caller has looked.
TEST(TrackedTable, SeesEveryWriteAndEverySignedValue) {
  TrackedTable<double> t(1, 1600);
  const TrackedTable<double>& read = t;
  t.NoSignSet();
  const auto v0 = t.Version();
  // The table is not const here, so t(6) goes through the writing accessor. That accessor can tell
  // a read from a write only by returning something other than a plain reference.
  EXPECT_EQ(read(5) + t(6), 0);
  EXPECT_TRUE(t(7) < 1.0);
  EXPECT_EQ(t.Version(), v0) << "reads, through either accessor, are not writes";
  // Assigning a cell from a cell is a case of its own: if the accessor returns an object, that
  // object's copy assignment is a different operator from the one that takes a value.
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"=", [&] { t(5) = 2; }},
      {"+=", [&] { t(5) += 1; }},
      {"-=", [&] { t(5) -= 1; }},
      {"*=", [&] { t(5) *= 3; }},
      {"/=", [&] { t(5) /= 3; }},
      {"++", [&] { ++t(5); }},
      {"postfix --", [&] { t(5)--; }},
      {"cell from cell", [&] { t(6) = t(5); }},
      {"Fill", [&] { t.Fill(1); }},
      {"Clear", [&] { t.Clear(); }},
      {"Redim", [&] { t.Redim(1, 1600); }},
      {"copy", [&] { t = TrackedTable<double>(1, 1600); }},
  };
  for (const auto& [name, write] : writes) {
    const auto before = t.Version();
    write();
    EXPECT_NE(t.Version(), before) << name;
  }
  EXPECT_EQ(ErrorOf([&] { t(1601) = 1; }), kErrOutOfRange);

  t.NoSignSet();
  t(3) = 4;
  t(4) += 2;
  EXPECT_FALSE(t.MaySignSet()) << "positive values leave no sign";
  // The cell goes from 0 to 2 to -3: the sign is looked for in the result stored, not in the
  // operand.
  t(4) -= 5;
  EXPECT_TRUE(t.MaySignSet()) << "a sum that turns negative";
  t.NoSignSet();
  // -0.0 compares equal to 0, so a test for values below zero would miss it.
  t(9) = -0.0;
  EXPECT_TRUE(t.MaySignSet()) << "-0 carries the sign bit";
  t.NoSignSet();
  // The flag of t has just been lowered, so the raised one in the copy comes from the copying.
  TrackedTable<double> copy = t;
  EXPECT_TRUE(copy.MaySignSet()) << "a copy is taken as wholly written";
  EXPECT_NE(copy.Version(), t.Version());

  TrackedTable<int16_t> small(1, 10);
  small(2) = 7;
  // 40007 is past the largest int16_t, 32767, so the sum has to be made in int.
  EXPECT_EQ(small(2) + 40000, 40007) << "a cell reads as its value, promoted in arithmetic";
  // The postfix form gives the old 7 and leaves 8, which the next line reads.
  EXPECT_EQ(small(2)++, 7);
  EXPECT_EQ(read(5) + small(2), 8);
}

// Each of a watched table's two consumers is handed every column written
// since it last asked, whatever the other took in between.
TEST(WatchedTable2, EachConsumerIsHandedItsOwnNotes) {
  WatchedTable2<int> t(0, 15, 0, 1600);
  std::vector<long> noted;
  // Only consumer 0 asks here; for consumer 1 the table still counts as wholly changed.
  EXPECT_FALSE(t.TakeNoted(noted, 0));
  t(1, 5) = 1;
  EXPECT_TRUE(t.TakeNoted(noted, 0));
  EXPECT_EQ(noted, std::vector<long>{5});
  t(2, 5) = 2;
  t(2, 9) = 3;
  EXPECT_FALSE(t.TakeNoted(noted, 1)) << "consumer 1 has not asked since the table was made";
  // The list held 5 from the call before, so a false answer empties it too.
  EXPECT_TRUE(noted.empty());
  t(3, 9) = 4;
  EXPECT_TRUE(t.TakeNoted(noted, 1));
  EXPECT_EQ(noted, std::vector<long>{9});
  EXPECT_TRUE(t.TakeNoted(noted, 0));
  EXPECT_EQ(noted, (std::vector<long>{5, 9})) << "each column once, in the order first noted";
  EXPECT_TRUE(t.TakeNoted(noted, 0));
  EXPECT_TRUE(noted.empty());
  t.Clear();
  EXPECT_FALSE(t.TakeNoted(noted, 1));
  // Consumer 1 has heard of the Clear and gets this column alone. Consumer 0 has not, so its next
  // answer is false.
  t(0, 1600) = 1;
  EXPECT_FALSE(t.TakeNoted(noted, 0));
  EXPECT_TRUE(t.TakeNoted(noted, 1));
  EXPECT_EQ(noted, std::vector<long>{1600});
}

// A record's owner is its leading digit here; anything else owns nothing.
int32_t LeadingDigit(const std::string& r) { return r[0] >= '0' && r[0] <= '9' ? r[0] - '0' : 0; }

using Elements = std::vector<long>;

TEST(LedgerOwners, FollowsEveryWayALedgerChanges) {
  Ledger ledger(0, 6);
  LedgerOwners owners;
  // Captures by reference, so each call asks the same owners object about the ledger as it stands
  // then.
  const auto of = [&](int32_t owner) { return owners.Of(ledger, owner, LeadingDigit); };
  ledger(2) = "3|a";
  ledger(5) = "3|b";
  ledger(4) = "x";
  EXPECT_EQ(of(3), (Elements{2, 5}));
  EXPECT_EQ(of(0), Elements{4}) << "a record naming no owner belongs to 0";
  // An owner without records, or a number below zero, gives an empty list and raises nothing.
  EXPECT_EQ(of(7), Elements{});
  EXPECT_EQ(of(-1), Elements{});

  const Ledger& read = ledger;
  EXPECT_EQ(read(2), "3|a");
  const std::uint64_t stamp = ledger.Stamp();
  EXPECT_EQ(read(5) + read(1), "3|b");
  EXPECT_EQ(ledger.Stamp(), stamp) << "reading through a const ledger keeps the list";

  struct Change {
    const char* what;
    void (*apply)(Ledger&);
    Elements owned_by_3;
  };
  // The changes build on one another: elements 2 and 5 become 1, 2 and 5, then 1 and 5 once 2 is
  // emptied. Assigning or moving replaces the whole ledger, so the earlier elements must vanish
  // from the list.
  const Change changes[] = {
      {"a write through the accessor", [](Ledger& l) { l(1) = "3|c"; }, {1, 2, 5}},
      {"a record emptied", [](Ledger& l) { l[2].clear(); }, {1, 5}},
      {"a copy assigned", [](Ledger& l) {
         Ledger other(0, 6);
         other(6) = "3|d";
         l = other;
       }, {6}},
      {"a ledger moved in", [](Ledger& l) {
         Ledger other(0, 6);
         other(3) = "3|e";
         l = std::move(other);
       }, {3}},
      {"cleared", [](Ledger& l) { l.Clear(); }, {}},
      {"sized anew", [](Ledger& l) {
         // Element 9 lies outside the old range of 0 to 6, so the write needs the new size first.
         l.Redim(0, 9);
         l(9) = "3|f";
       }, {9}},
  };
  for (const Change& c : changes) {
    c.apply(ledger);
    // Asking after each change brings the list up to date, so the next change has to be noticed by
    // itself.
    EXPECT_EQ(of(3), c.owned_by_3) << c.what;
  }

  // Both are copied while owner 3 has element 9 alone; the write to the copy must then show in one
  // list and not in the other.
  Ledger copy = ledger;
  LedgerOwners copied_owners = owners;
  copy(1) = "3|g";
  EXPECT_EQ(copied_owners.Of(copy, 3, LeadingDigit), (Elements{1, 9})) << "a copy's list is its own";
  EXPECT_EQ(of(3), Elements{9});
}

}  // namespace
}  // namespace tess
