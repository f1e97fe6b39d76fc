/*
 * Runs ExpiryReminder against hand-written option and futures ledgers and compares the notice it
 * shows word for word. Each test fills the ledgers, sets the tick counter that selects the month,
 * and reads the notices back. The notices pile up within a test, so a check needs either the
 * newest entry or the change in their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/calendar.h"
#include "tests/trading/option_world.h"
#include "trading/options.h"

namespace tess::testing::expiry_reminder_test {
namespace {

constexpr int P = 1;
constexpr int Other = 402;

class ExpiryReminderTest : public OptionTest {
 protected:
  ExpiryReminderTest() {
    InitMonthNames(g);
    g.NumPlayers = 3;
    g.PLAYER = P;
    g.Quarter = 1;
    g.CorpName(C) = "Acme Tools";
    g.CorpName(Other) = "Bolt Works";
    Company(Other, 50);
  }

  // Entry 0 holds the count as text and the records start at 1. Entries left by a longer earlier
  // list are not cleared, and the reminder reads entries above the count too.
  void Options(const std::vector<std::string>& records) {
    g.OptionLedger(0) = std::to_string(records.size());
    for (size_t i = 0; i < records.size(); ++i) g.OptionLedger(static_cast<long>(i) + 1) = records[i];
  }
  void Futures(const std::vector<std::string>& records) {
    g.FuturesLedger(0) = std::to_string(records.size());
    for (size_t i = 0; i < records.size(); ++i) g.FuturesLedger(static_cast<long>(i) + 1) = records[i];
  }
  // Gives every notice shown since the test began, not just those of this tick.
  std::vector<std::string> RemindAt(int counter) {
    g.COCNT = counter;
    ExpiryReminder(g);
    return hp.processes.Notices();
  }
};

// Each reminder tick of a quarter looks at the month whose expiry comes
// next: the quarter's first, second and third month.
TEST_F(ExpiryReminderTest, NamesTheMonthWhoseExpiryComesNext) {
  // The month is 3 x (quarter - 1) plus 1, 2 or 3 for the ticks 8, 525 and 1020: quarter 4 at 1020
  // gives 9 + 3 = 12.
  const struct {
    int quarter, counter, month;
    const char* name;
  } cases[] = {
      {1, 8, 1, "January"}, {1, 525, 2, "February"}, {1, 1020, 3, "March"},
      {3, 8, 7, "July"},    {4, 1020, 12, "December"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // If either Bolt Works record counted, the sentence would change, since a second company adds
    // a clause. For January the month before is 0, which matches no month.
    g.Quarter = c.quarter;
    // A record of the month before and one of another holder do not count.
    Options({Rec(C, 1, P, 2, 100, c.month, kYear, 300), Rec(Other, 1, P, 2, 50, c.month - 1, kYear, 300),
             Rec(Other, 1, 2, 2, 50, c.month, kYear, 300)});
    const size_t before = hp.processes.Notices().size();
    const auto shown = RemindAt(c.counter);
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back(), std::string("You have option positions on Acme Tools expiring in mid-") + c.name +
                                ". Your current setting for exercise of options is: NO.");
  }
}

TEST_F(ExpiryReminderTest, OtherCompaniesAddAClauseAndTheLaterRecordIsNamed) {
  // Turns the closing word of the notice from NO to YES.
  g.ExerciseOpts(P) = 1;
  Options({Rec(C, 1, P, 2, 100, 1, kYear, 300), Rec(Other, 2, P, -1, 50, 1, kYear, 120)});
  const auto shown = RemindAt(8);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "You have option positions on Bolt Works expiring in mid-January and you have other option positions "
            "also expiring then. Your current setting for exercise of options is: YES.");
}

TEST_F(ExpiryReminderTest, FuturesSentenceNamesOneCommodityOnly) {
  // One commodity is named in its own wording, as STOCKS becomes "stock index"; two different ones
  // leave the name out. The longest list stands last, so no case leaves a record behind for the
  // next.
  const struct {
    std::vector<std::string> records;
    const char* sentence;
  } cases[] = {
      {{"BITCOIN|1|1|1|2030|5000|50000"}, "You have Bitcoin futures positions expiring in mid-January. "},
      {{"STOCKS|1|1|1|2030|5000|50"}, "You have stock index futures positions expiring in mid-January. "},
      {{"GOLD|1|1|1|2030|5000|50", "OIL|1|-2|1|2030|5000|50"}, "You have futures positions expiring in mid-January. "},
  };
  // Blanks entries 1 and 2; the count of 2 this writes is then replaced by 0.
  Options({"", ""});
  g.OptionLedger(0) = "0";  // an empty option ledger still lets the futures be named
  for (const auto& c : cases) {
    Futures(c.records);
    const auto shown = RemindAt(8);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.sentence);
  }
}

// The option part comes first, then "Also....", then the futures sentence, which keeps its
// trailing blank.
TEST_F(ExpiryReminderTest, OptionsAndFuturesShareOneNotice) {
  Options({Rec(C, 1, P, 2, 100, 2, kYear, 300)});
  Futures({"WHEAT|1|3|2|2030|5000|6"});
  const auto shown = RemindAt(525);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "You have option positions on Acme Tools expiring in mid-February. Your current setting for exercise "
            "of options is: NO.\r\n\r\nAlso....\r\n\r\nYou have wheat futures positions expiring in mid-February. ");
}

// A takeover empties entries low in the ledgers; the count they state then
// falls far below the entries still used, and the player's records there
// are reminded all the same.
TEST_F(ExpiryReminderTest, RecordsHighAboveTheStatedCountAreReminded) {
  g.OptionLedger(0) = "1";
  g.OptionLedger(900) = Rec(C, 1, P, 2, 100, 1, kYear, 300);
  g.FuturesLedger(0) = "1";
  g.FuturesLedger(950) = "GOLD|1|1|1|2030|5000|50";
  const auto shown = RemindAt(8);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "You have option positions on Acme Tools expiring in mid-January. Your current setting for exercise "
            "of options is: NO.\r\n\r\nAlso....\r\n\r\nYou have gold futures positions expiring in mid-January. ");
}

TEST_F(ExpiryReminderTest, ComputerTurnsRemindPlayerTwoAndAnEmptyLedgerNobody) {
  Options({Rec(C, 1, 2, 2, 100, 1, kYear, 300)});
  EXPECT_TRUE(RemindAt(8).empty()) << "player 1 holds nothing";
  // In this mode player 2's records are reminded although PLAYER is still 1.
  g.ModeWord = "AUTO";
  EXPECT_EQ(RemindAt(8).size(), 1u);
  // An empty count differs from "0", which still lets futures through. The size stays 1 because
  // the earlier notice remains in the list and none is added.
  g.OptionLedger(0) = "";
  Futures({"GOLD|2|1|1|2030|5000|50"});
  EXPECT_EQ(RemindAt(8).size(), 1u) << "no count in the option ledger: no reminder at all";
}

}  // namespace
}  // namespace tess::testing::expiry_reminder_test
