#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/menu_commands.h"
#include "shell/play/menu_state.h"
#include "support/typed_answers.h"
#include "text/strings.h"

namespace tess::menu_commands_test {
namespace {

using platform::Answer;
using testing::DeskWorld;

// Deriving from DeskWorld lets a test body use g, hp, dir and the helpers unqualified. A test that
// declares its own DeskWorld w works on that one instead, so there the state must be reached
// through w; a bare g would silently mean the fixture's other world.
struct MenuTest : ::testing::Test, DeskWorld {
  bool Started(const std::string& name) const {
    for (const auto& s : hp.processes.Started())
      if (s.name == name) return true;
    return false;
  }
};

// ---- Exit ----

TEST_F(MenuTest, ExitDuringAGameAsksAndNoKeepsTheGameWithTheTickerStopped) {
  StartGame({{"A"}, {"B"}});
  // The ticker is set running by hand, so that the STOP, the 0 and the START TICKER caption
  // checked below can be put down to the exit command. Answering No does not set it going again.
  g.TickerState = "RUN";
  g.TickerOn = 1;
  hp.ui.AnswerBox("Are you sure you want to quit?", Answer::kNo);

  ExitGame(g);

  EXPECT_EQ(hp.ui.Boxes().back().box.caption, "Tessarine");
  EXPECT_EQ(g.NoGame, "N");
  EXPECT_EQ(g.TickerHeld, "N");
  EXPECT_EQ(g.TickerState, "STOP");
  EXPECT_EQ(g.TickerOn, 0);
  EXPECT_EQ(Label(kTickerButton), "START TICKER");
  EXPECT_TRUE(hp.ui.IsOpen(g.hForm1));
}

// The question depends on two fields together: it comes when a game is loaded and NoGame is "N".
// The last row has a game loaded but already over, so it ends without asking, just as with no game
// loaded at all.
TEST_F(MenuTest, ExitEndsTheProgram) {
  struct Case {
    const char* what;
    int32_t loaded;
    const char* no_game;
    bool asks;
  };
  const Case cases[] = {{"running game, Yes", 1, "N", true},
                        {"no game", 0, "N", false},
                        {"game over", 1, "Y", false}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.g.GameLoaded = c.loaded;
    w.g.NoGame = c.no_game;
    // The answer is queued just for the row that expects the question. The box count afterwards, 1
    // or 0, proves that the other two rows closed the main window without a box.
    if (c.asks) w.hp.ui.AnswerBox("Are you sure you want to quit?", Answer::kYes);
    ExitGame(w.g);
    EXPECT_EQ(w.Boxes().size(), c.asks ? 1u : 0u) << c.what;
    EXPECT_EQ(w.g.NoGame, "Y") << c.what;
    EXPECT_FALSE(w.hp.ui.IsOpen(w.g.hForm1)) << c.what;
  }
}

// ---- Ticker speed ----

TEST_F(MenuTest, TickerSpeedOutOfRangeAsksAgainAndIsStored) {
  // The start value 40 differs from both answers. It has to show in the first prompt as the
  // current setting, and 150 must not replace it: 150 brings the range notice and a second input,
  // and then 75 is stored.
  g.TickerSpeed = 40;
  hp.ui.AnswerInput("speed setting", "150");
  hp.ui.AnswerInput("speed setting", "75");

  SetTickerSpeed(g);

  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(hp.ui.Inputs()[0].title, "Configure Stock Ticker");
  EXPECT_EQ(hp.ui.Inputs()[0].prompt,
            "Enter desired speed setting for the stock ticker, from 1 (slowest) to 100 (fastest).\r\n\r\n"
            "Current setting is: 40");
  EXPECT_EQ(Notices(), std::vector<std::string>{"Error:  Enter number between 1 and 100 only!"});
  EXPECT_EQ(g.TickerSpeed, 75);
  // An accepted speed has to land in three places: the state field, the caption of menu item 650
  // and the settings file.
  EXPECT_EQ(MenuText(650), "&Ticker Speed: 75");
  EXPECT_TRUE(hp.platform.files.Exists("cfig.klv"));
}

// A speed that is no number, or none a speed can be, is told with the
// speeds the box takes and asked again; the speed typed next is stored.
TEST(TickerSpeedAnswers, ASpeedThatIsNoNumberIsToldAndAskedAgain) {
  for (const testing::UnreadableAnswer& row : testing::AnswerRows("75")) {
    SCOPED_TRACE(row.typed);
    DeskWorld w;
    w.g.TickerSpeed = 40;
    // `*row.told` is true when the expected message is not empty. Such a row queues the bad answer
    // and then 75, so two inputs are expected; a row without a message queues 75 alone and expects
    // one.
    if (*row.told) w.hp.ui.AnswerInput("speed setting", row.typed);
    w.hp.ui.AnswerInput("speed setting", "75");
    SetTickerSpeed(w.g);
    EXPECT_EQ(w.g.TickerSpeed, 75);
    EXPECT_EQ(w.MenuText(650), "&Ticker Speed: 75");
    EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    EXPECT_EQ(w.Notices(), testing::ToldFor(row, "Please enter a whole number from 1 to 100."));
    // An empty rest of the script shows that the command really took each queued answer, and did
    // not stop asking after the first.
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
  }
}

TEST_F(MenuTest, TickerSpeedEmptyOrCancelChangesNothing) {
  DeskWorld w;
  // Zero stands for a speed that was never set. The prompt must offer 50, and 50 is also what the
  // field holds afterwards although nothing was typed; the settings file, however, is not written
  // for an empty answer.
  w.g.TickerSpeed = 0;
  w.hp.ui.AnswerInput("speed setting", "");
  SetTickerSpeed(w.g);
  EXPECT_EQ(w.g.TickerSpeed, 50);  // an unset speed counts as 50
  EXPECT_NE(w.hp.ui.Inputs()[0].prompt.find("Current setting is: 50"), std::string::npos);
  EXPECT_TRUE(w.Notices().empty());
  EXPECT_FALSE(w.hp.platform.files.Exists("cfig.klv"));
}

// Every answer but an empty one or Cancel is a speed or told: a whole
// number outside 1..100 with the box's own words, any other answer with
// what is wrong with it; the box then asks again.
TEST_F(MenuTest, TickerSpeedHostileAnswersAreToldAndAskedAgain) {
  const std::string out = "Error:  Enter number between 1 and 100 only!";
  std::vector<testing::UnreadableAnswer> rows = testing::WholeNumberRows();
  // Fractions must be refused as such, not rounded or cut. If 0.4 were cut to 0 it would get the
  // range notice, and 50.5 would pass as 50.
  rows.push_back({"50.5", "\"50.5\" is not a whole number."});
  rows.push_back({"0.4", "\"0.4\" is not a whole number."});
  // These rows carry no message of their own, because whole numbers are either accepted or told
  // with the range notice. 1 and 100 are the ends of the range and must pass; 0 and 101 lie just
  // beyond them.
  for (const char* whole : {"0", "-3", "101", "1", "100"}) rows.push_back({whole, ""});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    const std::string typed = row.typed;
    const bool outside = typed == "0" || typed == "-3" || typed == "101";
    // Both kinds of refusal lead to a second question. "-3" is outside, so 75 is queued after it
    // and ends up stored; "100" is neither outside nor told, so it is the one answer queued and
    // the speed becomes 100.
    const bool asked_again = *row.told || outside;
    DeskWorld w;
    w.g.TickerSpeed = 40;
    w.hp.ui.AnswerInput("speed setting", typed);
    if (asked_again) w.hp.ui.AnswerInput("speed setting", "75");
    SetTickerSpeed(w.g);
    // std::stoi runs just for accepted answers. The condition must stay in front of it, since stoi
    // throws on text that does not begin with a number.
    EXPECT_EQ(w.g.TickerSpeed, asked_again ? 75 : std::stoi(typed));
    EXPECT_EQ(w.Notices(), outside ? std::vector<std::string>{out}
                                   : testing::ToldFor(row, "Please enter a whole number from 1 to 100."));
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
  }
}

// ---- The seven toggles ----

struct ToggleCase {
  // The id of the menu item whose caption the command rewrites, also used to label failures.
  int item;
  std::function<void(GameState&)> command;
  // Pointers to members let one loop work on seven different settings. Applying them to the game
  // state with `.*` compiles because GameState derives from both table classes. `setting` is a
  // single value for the program, `own` a table indexed by player number.
  int32_t ProgramTables::*setting;
  Table<int32_t> ShellTables::*own;
  const char* item_on;
  const char* item_off;
  const char* caption;
  // The long box texts are checked at one end only: the message for switching on by its beginning,
  // the one for switching off by its ending.
  const char* message_on_start;
  const char* message_off_end;
  const char* note;
};

// Five of the seven rows share this wording. The rows for items 669 and 670 spell out their own,
// which differ by a word or two, so the texts must not be merged.
const char* const kNote =
    "(This setting will be overridden by setting stored in saved game file, if you load a saved game.)";

const ToggleCase kToggles[] = {
    {665, ToggleSuppressPopups, &ProgramTables::SuppressPopupSetting, &ShellTables::SuppressPopups,
     "Suppress P&opups: On", "Suppress P&opups: Off", "Suppress Popup Setting Changed?",
     "Small, timed popup news announcements", "regarding your companies...", kNote},
    {667, ToggleSuppressEarnings, &ProgramTables::SuppressEarnSetting, &ShellTables::SuppressEarnRept,
     "Suppress &Earn Rept.: On", "Suppress &Earn Rept.: Off", "Suppress Earnings Report Setting Changed",
     "Turning on suppression. Earnings reports", "releases its quarterly earnings", kNote},
    {664, ToggleSuppressCashFlow, &ProgramTables::SuppressCashSetting, &ShellTables::SuppressCashWarn,
     "Suppress Cash Flow &Warnings: On", "Suppress Cash Flow &Warnings: Off",
     "Suppress Cash Flow Warnings Setting Changed", "Turning on suppression. Cash flow warnings",
     "problem in the next three months....", kNote},
    {668, ToggleAutoSave, &ProgramTables::AutoSaveSetting, &ShellTables::AutoSave, "AutoSa&ve is: On",
     "AutoSa&ve is: Off", "AutoSave Setting Changed", "AutoSave feature is now turned ON.",
     "AutoSave feature is now turned OFF.", kNote},
    {669, ToggleExerciseOptions, &ProgramTables::ExerciseSetting, &ShellTables::ExerciseOpts,
     "E&xercise Options? Yes", "E&xercise Options? No", "Options Exercise Setting Changed",
     "Your instructions have been given to your stockbrokers, so that options you have bought or sold short "
     "will now be exercised",
     "will not be exercised for you (if long) or against you (if short).",
     "(This setting will be overridden by the setting stored in saved game file, if you load a saved game.)"},
    {670, ToggleAutoSweep, &ProgramTables::AutoSweepSetting, &ShellTables::AutoSweep,
     "AutoSweep Cash to &Margin Acct.? Yes", "AutoSweep Cash to &Margin Acct.? No",
     "Sweep Cash to Margin Account Setting Changed", "When the 'sweep' (AutoSweep) setting is turned on",
     "any margin debt).\r\rYou have now elected to turn the automatic 'sweep' option 'OFF.' When you wish to "
     "do so, you may still use the 'REPAY LOAN' button to pay off some or all of your margin debt.",
     "(This setting will be overridden by the setting stored in the saved game file, if you load a saved "
     "game.)"},
    {673, ToggleAutoAdd, &ProgramTables::AutoAddSetting, &ShellTables::AutoAdd,
     "&AutoAdd To Watch List is: On", "&AutoAdd To Watch List is: Off", "AutoAdd Setting Changed",
     "AutoAdd feature is now turned ON.", "to the Watch List.", kNote},
};

// The size check has to come first. For s = "ab" and end = "abc" the unsigned 2 - 3 would wrap to
// a huge position and compare would throw. An empty end matches every string.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Before a game the change is only a default, and the message says so; a
// current player's own copy follows the change without the note.
TEST_F(MenuTest, TogglesFlipTheirSettingRewriteTheItemAndExplain) {
  for (const ToggleCase& t : kToggles) {
    DeskWorld w;
    w.hp.ui.AcceptAllBoxes();
    // The setting goes 0, 1, 0 through two calls of the same command. The first call is made
    // without a game, the second with one, so a single pass covers both captions and both forms of
    // the message.
    w.g.*t.setting = 0;
    t.command(w.g);
    ASSERT_EQ(w.hp.ui.Boxes().size(), 1u) << t.item;
    const auto& on = w.hp.ui.Boxes()[0].box;
    EXPECT_EQ(w.g.*t.setting, 1) << t.item;
    EXPECT_EQ(w.MenuText(t.item), t.item_on);
    EXPECT_EQ(on.caption, t.caption);
    EXPECT_EQ(on.icon, platform::Icon::kNone);
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(on.text.rfind(t.message_on_start, 0), 0u) << t.item;
    EXPECT_TRUE(EndsWith(on.text, std::string("\r\r") + t.note)) << t.item;
    EXPECT_TRUE(w.hp.platform.files.Exists("cfig.klv")) << t.item;

    // Player 1's own copy is switched on by hand to agree with the setting, which the first call
    // left at 1. The second call must then bring both to 0; without this line the check on the own
    // copy could pass with nothing changed.
    w.StartGame({{"A"}, {"B"}});
    (w.g.*t.own)(1) = 1;
    t.command(w.g);
    const auto& off = w.hp.ui.Boxes()[1].box;
    EXPECT_EQ(w.g.*t.setting, 0) << t.item;
    EXPECT_EQ((w.g.*t.own)(1), 0) << t.item;
    EXPECT_EQ(w.MenuText(t.item), t.item_off);
    EXPECT_TRUE(EndsWith(off.text, t.message_off_end)) << t.item;
    // The word "overridden" occurs in all three wordings of the note, so its absence proves that
    // the note was left out whichever row is running.
    EXPECT_EQ(off.text.find("overridden"), std::string::npos) << t.item;
  }
}

// A finished game stops the automatic adding to the watch list, but that
// pause is no choice of the player's: whatever command stores the settings
// next (here the chart size) keeps the player's own AutoAdd choice for the
// next game, and a change the player makes after the game is stored as made.
TEST_F(MenuTest, AFinishedGameDoesNotStoreAutoAddAsOff) {
  // The first two rows end with the same live value 0 but store different ones. With no click
  // after the game, the 0 is just the pause and "1" is stored. With two clicks the setting goes 0,
  // 1, 0, and this last 0 is the player's own, so "0" is stored. The live value alone therefore
  // can't tell what belongs in the file.
  const struct {
    const char* what;
    int32_t chosen;  // the setting while the game ran
    bool over;
    int flips_after;  // AutoAdd menu clicks after the game
    int32_t live;     // the setting after the game
    const char* stored;
  } cases[] = {
      {"on, game over", 1, true, 0, 0, "1"},
      {"on, game over, turned off", 1, true, 2, 0, "0"},
      {"off, game over, turned on", 0, true, 1, 1, "1"},
      {"off, game over", 0, true, 0, 0, "0"},
      {"on, game running", 1, false, 0, 1, "1"},
      {"turned off, game running", 1, false, 1, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeskWorld w;
    w.hp.ui.AcceptAllBoxes();
    w.g.AutoAddSetting = c.chosen;
    w.StartGame({{"A"}, {"B"}});
    w.g.AutoAdd(1) = c.chosen;
    if (c.over) {
      // The end of the game is imitated by the flag and the menu update, without playing to a
      // finish. In the rows where AutoAdd was on, this is the step that takes the live setting
      // from 1 to 0.
      w.g.NoGame = "Y";
      SetGameOverMenus(w.g);
    }
    for (int i = 0; i < c.flips_after; ++i) ToggleAutoAdd(w.g);
    EXPECT_EQ(w.g.AutoAddSetting, c.live);
    // The chart size has nothing to do with AutoAdd, but its command writes the whole settings
    // record. That makes it a fair probe for what any later store would keep.
    ToggleChartSize(w.g);
    // The settings are in the first line of the file. at(0) throws if the file has no lines, which
    // fails the test instead of reading past the end.
    const std::string settings = w.hp.platform.files.ReadLines("cfig.klv").at(0);
    EXPECT_EQ(text::Trim(text::RecordField(settings, 12)), c.stored) << settings;
  }
}

// ---- Charts ----

TEST_F(MenuTest, ChartSizeToggles) {
  struct Case {
    int32_t before, after;
    const char* word;
  };
  // Size 1 is large and 2 is small. Only 1 leads to 2; the unset 0 and the unknown 3 go to 1 just
  // as 2 does, so an odd stored value ends in a valid size after one click.
  for (const Case c : {Case{0, 1, "Large"}, Case{3, 1, "Large"}, Case{2, 1, "Large"}, Case{1, 2, "Small"}}) {
    DeskWorld w;
    w.g.ChartSize = c.before;
    ToggleChartSize(w.g);
    EXPECT_EQ(w.g.ChartSize, c.after) << c.before;
    EXPECT_EQ(w.MenuText(671), std::string("Chart Si&ze: ") + c.word);
    EXPECT_EQ(w.Notices().back(), std::string("Stock charts will now be displayed as: ") + c.word +
                                      " size. Toggle this item again to change size to/from large/small.");
  }
}

TEST_F(MenuTest, ClearChartHistoryNeedsASelectionAndClearsOnYes) {
  ClearChartHistory(g);
  EXPECT_EQ(Notices().back(), "You have not selected the company whose stock chart you wish to erase and restart");

  Company(500, "ACME INC", "ACM");
  g.Selected = 500;
  // Both values are set so that the refusal and the clearing can be told apart. After No the 12 is
  // still there; after Yes the SP_LAST entry and the history point must both be 0.
  g.SP_LAST(0, 500) = 4;
  g.HistHigh(4, 500) = 12;
  hp.ui.AnswerBox("Clear Stock Chart History for ACME INC?", Answer::kNo);
  ClearChartHistory(g);
  EXPECT_EQ(g.HistHigh(4, 500), 12);

  hp.ui.AnswerBox("Clear Stock Chart History for ACME INC?", Answer::kYes);
  ClearChartHistory(g);
  EXPECT_EQ(g.SP_LAST(0, 500), 0);
  EXPECT_EQ(g.HistHigh(4, 500), 0);
  EXPECT_EQ(Notices().back(), "Done.\r\n\r\nIt will take 3 months to develop enough data for a new stock price chart");
}

TEST_F(MenuTest, StockChartOfACompanyWithoutHistoryExplainsWhy) {
  StartGame({{"A"}, {"B"}});
  struct Case {
    double pl2;
    const char* reason;
    const char* word;
  };
  // The value of PL2 alone picks the explanation here: 0 gives the wording for start-ups, 3.5 the
  // one for reorganized companies. The company is entered again under the same number for each
  // row, and no chart window may have been made by the end.
  for (const Case c : {Case{0, "new start-ups.", "new"},
                       Case{3.5, "recently reorganized (bankrupted) companies", "reorganized"}}) {
    Company(700, "NEWCO", "NEW");
    g.PL2(700) = c.pl2;
    int32_t entity = 700;
    StockChartCmd(g, entity);
    const std::string& notice = Notices().back();
    EXPECT_EQ(notice.find("Insufficient data.\r\n\r\nTessarine stock charts are not available for "), 0u);
    EXPECT_NE(notice.find(c.reason), std::string::npos) << c.reason;
    EXPECT_NE(notice.find(std::string("when the ") + c.word + " company has 3 months"), std::string::npos);
  }
  EXPECT_EQ(hp.ui.LastForm("FORM17"), 0);
}

TEST_F(MenuTest, StockChartOfThePlayerChartsTheLastCompanyOrAsksForOne) {
  StartGame({{"A"}, {"B"}});
  int32_t player = 1;
  StockChartCmd(g, player);
  EXPECT_EQ(Notices().back(),
            "You need to choose a corporation as the 'Selected Company' in order to view its stock chart.");

  Company(500, "ACME INC", "ACM");
  // With this value and LastCorp set, the same call that was just refused for player 1 now charts
  // company 500 in the player's place.
  g.SP_LAST(3, 500) = 9;
  g.LastCorp = 500;
  g.ChartSize = 2;
  std::string charted;
  // The caption has to be read inside the handler, while the chart window is open; the handler
  // then closes it.
  hp.ui.OnForm("FORM17", [&charted](platform::headless::FormDriver& f) {
    charted = f.Caption();
    f.Close();
  });
  StockChartCmd(g, player);
  EXPECT_EQ(charted, "ACME INC (ACM) Stock Chart");
  for (const std::string& n : Notices()) EXPECT_EQ(n.find("not in this version"), std::string::npos) << n;
}

TEST_F(MenuTest, StockChartOfSomethingGoneDrawsNothing) {
  StartGame({{"A"}, {"B"}});
  g.PlayerStatus(2) = "...OUT...";
  Company(500, "ACME INC", "ACM");
  // SP_LAST is filled as in the chart that does open, so missing history can't be why nothing is
  // drawn. What stops each entity is something else: 500 has ST 2, player 2 is marked out, and 7
  // was never set up in a game of two players.
  g.SP_LAST(3, 500) = 9;
  g.ST(500) = 2;
  for (int32_t entity : {500, 2, 7}) {
    StockChartCmd(g, entity);
    EXPECT_EQ(g.ChartEntity, 0) << entity;
  }
  EXPECT_EQ(hp.ui.LastForm("FORM17"), 0);
}

// ---- Editions and outside programs ----

TEST_F(MenuTest, SwitchEditionBeforeAGameStartsTheSingleScreenEdition) {
  std::vector<std::string> trader_args;
  hp.processes.Register("trader", [&trader_args](const std::vector<std::string>& args) {
    trader_args = args;
    return 0;
  });
  dir.Write("GTIME.DAT", "stamp");
  hp.ui.AnswerBox("DO YOU WANT TO USE THE SINGLE SCREEN VERSION?", Answer::kYes);

  SwitchEdition(g);

  EXPECT_EQ(g.SingleScreenPref, 1);
  EXPECT_EQ(trader_args, std::vector<std::string>{"BIGSCREEN"});
  EXPECT_FALSE(hp.processes.Started().back().wait);
  EXPECT_EQ(g.NoGame, "Y");
  EXPECT_FALSE(hp.ui.IsOpen(g.hForm1));
  EXPECT_FALSE(hp.platform.files.Exists("GTIME.DAT"));
  EXPECT_NE(hp.platform.files.ReadAll("cfig.klv").find("| 1"), std::string::npos);
}

// Three steps share one world: a running game refuses with a notice and no box; after the game the
// question comes, but the program can't be found and the preference stays 0; at last the question
// is cancelled.
TEST_F(MenuTest, SwitchEditionRefusalsAndFailures) {
  StartGame({{"A"}, {"B"}});
  SwitchEdition(g);
  EXPECT_EQ(Notices().back(),
            "To select the single (large) screen display, you must make this selection before you start a new "
            "game or before you load a saved game, not during game play.");
  EXPECT_TRUE(Boxes().empty());

  g.NoGame = "Y";  // over: allowed again, but the edition is missing
  g.SingleScreenPref = 0;
  hp.ui.AnswerBox("SINGLE SCREEN VERSION", Answer::kYes);
  SwitchEdition(g);
  EXPECT_EQ(Notices().back(), "Single screen version not found at " + g.PathSpec);
  EXPECT_EQ(g.SingleScreenPref, 0);

  // The preference starts at 1 so that the effect of Cancel is visible. It does not keep the old
  // choice but sets it to 0.
  g.SingleScreenPref = 1;
  hp.ui.AnswerBox("SINGLE SCREEN VERSION", Answer::kCancel);
  SwitchEdition(g);
  EXPECT_EQ(g.SingleScreenPref, 0);
}

TEST_F(MenuTest, TailorixRunsWithTheMainWindowHiddenAndTheNamesAreReadAgain) {
  // The command looks for this file before it starts anything; the next test shows that without it
  // no process is started.
  dir.Write("tailorix");
  dir.Write("CORPNAME.DAT", "0012|00|BNK  |  FIRST BANK |\r\n@END\r\n");
  bool hidden = false;
  std::vector<std::string> args;
  hp.processes.Register("tailorix", [&](const std::vector<std::string>& a) {
    // Visibility must be sampled while the program runs, since the window is back by the time the
    // command returns.
    hidden = !hp.ui.IsFormVisible(g.hForm1);
    args = a;
    // The names file changes during the run, as if the user had edited it. The record for 0012
    // must then give CorpName(12) "SECOND BANK" and Sym(12) "SEC", without the padding, which
    // works only if the command waits for the program and reads afterwards.
    dir.Write("CORPNAME.DAT", "0012|00|SEC  |  SECOND BANK |\r\n@END\r\n");
    return 0;
  });

  RunTailorix(g);

  EXPECT_TRUE(hidden);
  EXPECT_EQ(args, std::vector<std::string>{g.PathSpec});
  EXPECT_TRUE(hp.processes.Started().back().wait);
  EXPECT_TRUE(hp.ui.IsFormVisible(g.hForm1));
  EXPECT_EQ(g.CorpName(12), "SECOND BANK");
  EXPECT_EQ(g.Sym(12), "SEC");
}

TEST_F(MenuTest, TailorixKeepsTheNamesOfALoadedGameAndIsSkippedWhenMissing) {
  RunTailorix(g);
  EXPECT_TRUE(hp.processes.Started().empty());

  dir.Write("tailorix");
  dir.Write("CORPNAME.DAT", "0012|00|SEC  |  SECOND BANK |\r\n@END\r\n");
  hp.processes.Register("tailorix", [](const std::vector<std::string>&) { return 0; });
  // With a game loaded the program still runs, but its file is not taken over: the file says
  // SECOND BANK and company 12 stays FIRST BANK.
  g.GameLoaded = 1;
  g.CorpName(12) = "FIRST BANK";
  RunTailorix(g);
  EXPECT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_EQ(g.CorpName(12), "FIRST BANK");
}

TEST_F(MenuTest, HelpStartsTheViewerWithoutWaiting) {
  hp.processes.Register("Orvohelp", [](const std::vector<std::string>&) { return 0; });
  ShowHelp(g);
  ASSERT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_EQ(hp.processes.Started()[0].name, "Orvohelp");
  EXPECT_EQ(hp.processes.Started()[0].args, std::vector<std::string>{g.PathSpec});
  EXPECT_FALSE(hp.processes.Started()[0].wait);
  EXPECT_TRUE(Notices().empty());
}

// Without the viewer in the program folder the help command names the
// program it could not start, the edition's own.
TEST_F(MenuTest, HelpWithoutTheViewerNamesTheProgramThatCouldNotStart) {
  const struct {
    int32_t single_screen;
    const char* program;
  } cases[] = {{0, "Orvohelp"}, {1, "Klvhelp"}};
  for (const auto& c : cases) {
    g.SingleScreen = c.single_screen;
    // Both rows run in the fixture's one world, so notices pile up. Counting from here shows that
    // each call adds exactly one.
    const std::size_t before = Notices().size();
    ShowHelp(g);
    ASSERT_EQ(Notices().size(), before + 1);
    EXPECT_EQ(Notices().back(), std::string("The help viewer ") + c.program +
                                    " could not be started from the program folder " + g.PathSpec + ".");
  }
}

// The game has no updates page: the command says so.
TEST_F(MenuTest, TheUpdatesPageSaysItIsNotInThisVersion) {
  // The command stops a running ticker even though all it does is show a notice; nothing is handed
  // to the system to open.
  g.TickerOn = 1;
  g.TickerState = "RUN";
  OpenUpdatesPage(g);
  EXPECT_EQ(g.TickerOn, 0);
  EXPECT_EQ(g.TickerState, "STOP");
  EXPECT_TRUE(hp.processes.Opened().empty());
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "The updates page is not in this version of the game yet.");
}

TEST_F(MenuTest, AboutShowsTheRelease) {
  hp.ui.AnswerBox("Release", Answer::kOk);
  ShowAbout(g, 1);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "About the Software");
  // The line breaks on both sides are part of the search, so the release must stand on a line of
  // its own with its indent.
  EXPECT_NE(hp.ui.Boxes()[0].box.text.find("\r\n          Release 4.11\r\n"), std::string::npos);
}

// The library shows a record above 100 itself; the shell explains only when
// it showed nothing.
TEST_F(MenuTest, HighScoreNoticeOnlyWhenTheLibraryShowedNoRecord) {
  struct Case {
    const char* file;  // the score file's record; null: no file
    bool notice;
  };
  // The limit is strict: a record of exactly 100 still counts as none and brings the notice, while
  // 150 does not. A missing file counts as no record as well.
  const Case cases[] = {{nullptr, true},
                        {"\"Ann |  50 | 03-05-2026 | FAQWERTYUIOPAS |\"\r\n", true},
                        {"\"Ann |  100 | 03-05-2026 | BAAQWERTYUIOPAS |\"\r\n", true},
                        {"\"Ann |  150 | 03-05-2026 | BFAQWERTYUIOPAS |\"\r\n", false},
                        {"\"Bob |  250000 | 01-02-2027 | CFAAAAQWERTYUIOPAS |\"\r\n", false}};
  for (const Case& c : cases) {
    DeskWorld w;
    if (c.file) w.dir.Write("SCORES.KLV", c.file);
    w.hp.ui.AcceptAllBoxes();
    ShowHighScore(w.g);
    const bool shown = !w.Notices().empty() && w.Notices().back() == "No recorded high score yet.";
    EXPECT_EQ(shown, c.notice) << (c.file ? c.file : "no file");
    // The library's own box: the record, or the missing file.
    const auto boxes = w.hp.ui.BoxTexts();
    const bool record = !boxes.empty() && boxes.back().rfind("Best score to date", 0) == 0;
    // The record box and the shell's notice exclude each other, so a row shows exactly one of
    // them. Without a file the library reports that in a box, and the notice follows in addition.
    EXPECT_EQ(record, !c.notice) << (c.file ? c.file : "no file");
    if (!c.file) {
      EXPECT_EQ(boxes, std::vector<std::string>{"Unable to find file SCORES.KLV at " + w.g.PathSpec});
    }
  }
}

}  // namespace
}  // namespace tess::menu_commands_test
