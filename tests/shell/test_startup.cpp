/*
 * Runs the program's start from ProgramMain on a headless platform whose folder, clock, message
 * boxes and child processes the tests control. A test first lays out the files, sets the clock or
 * command line and registers form handlers, then runs the start, because the handlers are called
 * while ProgramMain is still running. Afterwards it reads the recorded boxes, notices, started
 * processes and main window count, and often the game state. The cases follow the start through
 * its checks of files and settings, the time stamp against a second start, the install run, and
 * the hand-over to the single screen program.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/epoch.h"
#include "platform/ui.h"
#include "shell/program_folder.h"
#include "shell/windows/startup.h"

namespace tess::startup_test {
namespace {

using platform::Answer;
using platform::headless::FormDriver;
using testing::ProgramFolder;

// Spelled out in full because the boxes and notices are compared with it, and it must equal the
// ProgTitle that the start sets.
const std::string kTitle = "Tessarine: The Stock Trading Simulation";
// The ten player names that form the second line of cfig.klv. They are counted from 1, so
// SetupName(2) is Bob and SetupName(10) is Jo.
const std::string kNames = "Ann|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|Jo";

// One registration answers one showing of the window. A test that shows it again has to register
// again before that run.
void CloseMainWindowWhenShown(ProgramFolder& pf) {
  pf.hp.ui.OnForm("FORM1", [](FormDriver& f) { f.Close(); });
}

// The state is gone when this returns, so only traces left in the folder and the platform can be
// checked afterwards. Tests that look at the game state call NewState and ProgramMain themselves.
void RunProgram(ProgramFolder& pf, const std::string& command = "") {
  pf.hp.platform.command_tail = command;
  auto g = pf.NewState();
  ProgramMain(*g);
}

// The date is fixed, so two calls in one test differ only in the time of day and a stamp's age is
// the plain difference between them.
void SetClock(ProgramFolder& pf, int h, int m, int s) {
  pf.hp.clock.Set({2026, 3, 5, h, m, s, 0.0});
}

// Dates the start stamp by the game's clock, `age` seconds ago: the game
// compares the stamp's file time with its own clock, which in these tests is
// not the machine's.
void DateStamp(ProgramFolder& pf, int64_t age = 0) {
  // The age is taken off the game's clock, not the machine's: with the clock at 14:23:45 and an
  // age of 86400 the file appears to be from 14:23:45 the day before.
  const auto when = static_cast<time_t>(platform::EpochSeconds(pf.hp.clock.Now()) - age);
  const utimbuf times{when, when};
  // GTIME.DAT must exist already, since utime fails on a missing file. Call this after a start
  // that wrote the stamp, or after writing the file by hand.
  ASSERT_EQ(::utime(pf.hp.platform.files.Path("GTIME.DAT").c_str(), &times), 0);
}

TEST(Startup, GettingStartedTopicThenTheMainWindowUntilItsCloseBox) {
  ProgramFolder pf;
  auto g = pf.NewState();
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    ASSERT_TRUE(pf.Started("Orvohelp"));  // the topic came first
    EXPECT_EQ(f.Caption(), "TESSARINE: The Stock Trading Simulation v. 4.11 -- Trading Desk");
    EXPECT_EQ(f.Text(112), "Transactions Remaining:   5");
    EXPECT_EQ(f.Text(141), " Date: January 1, 2026");
    EXPECT_EQ(f.Text(176), "Stock Price: (N/A)");
    EXPECT_EQ(f.MenuItem(605).text, "&New Game");
    EXPECT_TRUE(f.MenuItem(605).enabled);
    EXPECT_TRUE(f.MenuItem(610).enabled);
    // These four entries stay disabled at this point, because no game is running when the window
    // first appears.
    for (int id : {615, 620, 670, 672}) EXPECT_FALSE(f.MenuItem(id).enabled) << id;
    f.Close();
  });
  ProgramMain(*g);

  const auto& started = pf.hp.processes.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "Orvohelp");
  // The folder and the marker after it travel as a single argument, not two.
  EXPECT_EQ(started[0].args, std::vector<std::string>{pf.dir.path() + "|NT|"});
  // The start waits for the help program to end, which is why the topic comes before the main
  // window.
  EXPECT_TRUE(started[0].wait);
  EXPECT_EQ(pf.MainWindows(), 1);
  EXPECT_EQ(g->NoGame, "Y");
  EXPECT_EQ(g->PathSpec, pf.dir.path());
  EXPECT_EQ(g->DriveRoot, "");
  EXPECT_EQ(g->ProgTitle, kTitle);
  EXPECT_EQ(g->TickerText, "...Time progresses as the stock ticker moves...");
  EXPECT_TRUE(pf.hp.ui.Boxes().empty());
}

// EndForm takes the window down without going through its close box, so NoGame keeps its value and
// the start builds the window once more. The second handler uses Close, which ends the loop;
// without it the second window would have no answer.
TEST(Startup, ACloseThatLeavesNoGameAtNRebuildsTheWindow) {
  ProgramFolder pf;
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) { pf.hp.ui.EndForm(f.handle(), 0); });
  CloseMainWindowWhenShown(pf);
  RunProgram(pf);
  EXPECT_EQ(pf.MainWindows(), 2);
}

// Two boxes are expected in this order: one naming the main data file, then the summary listing
// what is missing. Each needs its own prepared answer, matched by a fragment of its text.
TEST(Startup, MissingMainDataFileStopsBeforeAnyWindow) {
  ProgramFolder pf;
  pf.hp.platform.files.Delete("ZEP101.DAT");
  pf.hp.ui.AnswerBox("main data file", Answer::kOk);
  pf.hp.ui.AnswerBox("Unable to proceed", Answer::kOk);
  RunProgram(pf);
  const auto texts = pf.hp.ui.BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Error -- unable to find " + kTitle + " main data file, ZEP101.DAT");
  const std::string tail = "The missing file(s): ZEP101.DAT  ";
  EXPECT_EQ(texts[1].substr(0, 47), "Unable to proceed, as we do not detect certain ");
  EXPECT_EQ(texts[1].substr(texts[1].size() - tail.size()), tail);
  EXPECT_EQ(pf.MainWindows(), 0);
  EXPECT_TRUE(pf.hp.processes.Started().empty());
}

TEST(Startup, CutOffCompanyNameFileIsReportedAndStopsBeforeAnyWindow) {
  ProgramFolder pf;
  // Both records are well formed; what is lacking is the closing @END line. The reader therefore
  // goes on past the second record and meets the end of the file, which gives error 62.
  pf.dir.Write("CORPNAME.DAT", "131|1|ABC|Abc Corp\r\n132|1|DEF|Def Corp\r\n");
  RunProgram(pf);
  const auto& notices = pf.hp.processes.Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].substr(0, 55), "Error number 62 (Input past end of file) detected in su");
  EXPECT_NE(notices[0].find("GetCorpNames ... exiting program"), std::string::npos);
  EXPECT_EQ(pf.MainWindows(), 0);
  EXPECT_FALSE(pf.Started("Orvohelp"));
}

// A company-name line the game cannot use stops the program before any game
// can start, with the notice naming the file, the line and what is wrong.
TEST(Startup, CompanyNameLineWithoutNameOrWithAnUnknownCountryStopsBeforeAnyWindow) {
  // A name of blanks only and a name field that is absent altogether give the same message. The
  // two country cases lie on either side of the range 0 to 53.
  const struct {
    std::string line, problem;
  } cases[] = {
      {"0132|05|DEF  |    |", "company 132 has no name"},
      {"0132|05|DEF", "company 132 has no name"},
      {"0132|999|DEF  |  Def Corp |", "the country number 999 is not between 0 and 53"},
      {"0132|-1|DEF  |  Def Corp |", "the country number -1 is not between 0 and 53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProgramFolder pf;
    // This handler comes into play only if the start gets as far as the window, which the window
    // count below would then report.
    CloseMainWindowWhenShown(pf);
    pf.dir.Write("CORPNAME.DAT", "0131|01|ABC  |  Abc Corp |\r\n" + c.line + "\r\n@END\r\n");
    RunProgram(pf);
    const auto& notices = pf.hp.processes.Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].substr(0, 47), "Error number 9 (Out of range) detected in subpr");
    EXPECT_NE(notices[0].find("GetCorpNames ... exiting program.... (Diagnostic:  the company-name "
                              "file CORPNAME.DAT is damaged: " + c.problem + " (line 2: " +
                              c.line + "))"),
              std::string::npos)
        << notices[0];
    EXPECT_EQ(pf.MainWindows(), 0);
    EXPECT_FALSE(pf.Started("Orvohelp"));
  }
}

// A settings file the game cannot use is told at start; the game then runs
// with the standard settings in its place, and the next save of the
// settings writes them.
TEST(Startup, DamagedSettingsFileIsToldAndTheGameStartsWithTheStandardSettings) {
  ProgramFolder pf;
  CloseMainWindowWhenShown(pf);
  // Four fields are out of range: field 3 is -3, field 5 is 99999, field 6 is 9 and field 11 is
  // 99. The others are usable, so the notice must list just these four.
  pf.dir.Write("cfig.klv", "USA| 50| -3| 100000| 99999| 9| 0| 0| 0| 1| 99| 1| 1| 0| 0| 0\r\n" +
                               kNames + "\r\n");
  pf.hp.ui.AnswerBox("settings file cfig.klv", Answer::kOk);
  auto g = pf.NewState();
  ProgramMain(*g);
  const auto texts = pf.hp.ui.BoxTexts();
  // All bad fields are gathered into one box instead of one box each.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0],
            "The settings file cfig.klv holds settings the game cannot use: the number of players "
            "(field 3, \"-3\" is neither 0 nor between 2 and 10); the game length (field 5, \"99999\" is "
            "not between 0 and 30); the difficulty (field 6, \"9\" is not between 0 and 3); the "
            "chart size (field 11, \"99\" is not between 0 and 2). The game uses its standard "
            "settings for these instead, and writes them into the file when the settings are next "
            "saved.");
  EXPECT_EQ(pf.MainWindows(), 1);
  // The standard values that replace the four bad fields: 0 players, 3 years, difficulty 2 and
  // chart size 2. The names line was sound, so Bob below still comes from the file.
  EXPECT_EQ(g->NumPlayers, 0);
  EXPECT_EQ(g->GameYears, 3);
  EXPECT_EQ(g->Difficulty, 2);
  EXPECT_EQ(g->ChartSize, 2);
  EXPECT_EQ(g->SetupName(2), "Bob");
}

// The currency of the settings file must be one of the game's: a code the
// currency table lacks is told at start, before the main window, and the
// U.S. dollar stands in on the menu and in the start lines; the file's other
// settings stand. The file itself is left as it is until the settings are
// next saved, which the notice announces.
TEST(Startup, UnknownCurrencyCodeIsToldAtStartAndTheDollarStandsIn) {
  const struct {
    std::string code;
    bool told;
    std::string currency;  // the game's currency after the start
  } cases[] = {
      {"XYZ", true, "USA"},
      {"GBR", true, "USA"},
      {"EUR", false, "EUR"},
      {"NZ", false, "NZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ProgramFolder pf;
    // Players, years, difficulty and chart size (4, 5, 3, 1) all differ from the standard 0, 3, 2,
    // 2. Falling back to the standard settings as a whole because of one bad currency would
    // therefore show in the checks below.
    const std::string file =
        c.code + "| 75| 4| 250000| 5| 3| 0| 0| 0| 1| 1| 1| 1| 0| 0| 0\r\n" + kNames + "\r\n";
    pf.dir.Write("cfig.klv", file);
    pf.hp.ui.AnswerBox("settings file cfig.klv", Answer::kOk);
    std::vector<std::string> boxes_before_window, start_lines;
    std::string menu_item;
    pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      // Copied while the window is up, so the comparison after the run proves that the notice came
      // before the window and that no box followed it.
      boxes_before_window = pf.hp.ui.BoxTexts();
      start_lines = f.Items(205);  // the news list
      menu_item = f.MenuItem(651).text;
      f.Close();
    });
    auto g = pf.NewState();
    ProgramMain(*g);

    EXPECT_EQ(pf.hp.ui.BoxTexts(), boxes_before_window);
    if (c.told) {
      ASSERT_EQ(boxes_before_window.size(), 1u);
      EXPECT_EQ(boxes_before_window[0],
                "The settings file cfig.klv holds settings the game cannot use: the currency code "
                "(field 1, \"" + c.code + "\" is not a currency the game knows, so the U.S. dollar "
                "stands in). The game uses its standard settings for these instead, and writes them "
                "into the file when the settings are next saved.");
    } else {
      EXPECT_TRUE(boxes_before_window.empty());
    }
    EXPECT_EQ(g->CurrencyCode, c.currency);
    // A known code is also kept as the next currency; a refused one leaves that field empty.
    EXPECT_EQ(g->NextCurrency, c.told ? "" : c.code);
    EXPECT_EQ(menu_item, "Reselect Currenc&y: (" + c.currency + ")");
    // The rows are joined without a separator so that the phrase is found even if it is spread
    // over two rows of the list.
    std::string lines;
    for (const auto& l : start_lines) lines += l;
    EXPECT_NE(lines.find("selected currency (" + c.currency + ")"), std::string::npos) << lines;
    // The other settings are the file's.
    EXPECT_EQ(g->TickerSpeed, 75);
    EXPECT_EQ(g->NumPlayers, 4);
    EXPECT_EQ(g->StartMoney, 250000);
    EXPECT_EQ(g->GameYears, 5);
    EXPECT_EQ(g->Difficulty, 3);
    EXPECT_EQ(g->ChartSize, 1);
    EXPECT_EQ(g->SetupName(10), "Jo");
    // Starting changes nothing in the file.
    EXPECT_EQ(pf.hp.platform.files.ReadAll("cfig.klv"), file);
  }
}

TEST(Startup, ProgramFileUnderAnotherNameEndsAtTheRequiredFiles) {
  // The program name does not match, so it is not cut off the path but taken as a further folder.
  // The first box shows this, and the required files are then looked for in a place that does not
  // exist.
  ProgramFolder pf("Orvo-old");
  pf.hp.ui.AcceptAllBoxes();
  RunProgram(pf);
  const auto texts = pf.hp.ui.BoxTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Error in FindDrivePath:  PathSpec$ =" + pf.dir.path() + "Orvo-old/");
  EXPECT_NE(texts[2].find("The missing file(s): ZUVIZIV.EXE  SCORES.KLV  ZEP101.DAT  "
                          "MSCNEWS.DAT  "),
            std::string::npos);
  EXPECT_EQ(pf.MainWindows(), 0);
}

// ORVO in capitals must pass as the program's name, while PathSpec must come out spelled exactly
// as the folder is.
TEST(Startup, ProgramNameMatchesWithoutRegardToCaseAndFolderKeepsItsCase) {
  ProgramFolder pf("ORVO");
  auto g = pf.NewState();
  CloseMainWindowWhenShown(pf);
  ProgramMain(*g);
  EXPECT_TRUE(pf.hp.ui.Boxes().empty());
  EXPECT_EQ(g->PathSpec, pf.dir.path());
  EXPECT_EQ(pf.MainWindows(), 1);
}

// The platform is built by hand because the program folder has to be a subfolder with blanks and
// brackets in its name. CORPNAME.DAT gets real content since the start parses it.
TEST(Startup, FolderWithBlanksGoesToTheHelpViewerAsOneArgument) {
  platform::headless::TempFolder dir;
  const std::string folder = dir.path() + "My Games (old)/";
  std::filesystem::create_directory(folder);
  for (const char* name : testing::kRequiredFiles) dir.Write(std::string("My Games (old)/") + name);
  dir.Write("My Games (old)/CORPNAME.DAT", testing::kCorpNames);
  platform::headless::HeadlessPlatform hp(folder);
  hp.ui.OnForm("FORM1", [](FormDriver& f) { f.Close(); });
  auto g = MakeGameState(hp.platform);
  ProgramMain(*g);
  ASSERT_EQ(hp.processes.Started().size(), 1u);
  EXPECT_EQ(hp.processes.Started()[0].args, std::vector<std::string>{folder + "|NT|"});
}

// The last case is the last second of a late year, whose date counted in
// seconds does not fit 32 bits (the sanitized build checks the arithmetic).
TEST(Startup, SeedComesFromTheClock) {
  // Each range is the seconds since midnight, divided by 3 when above 30000, plus a spread of up
  // to 10000. 14:23:40 is 51820 seconds, and a third of that is 17273. 86399 / 3 is 28799.67, so
  // the lower bound of 28800 is the quotient rounded to the nearest whole number, not cut off.
  const struct {
    platform::LocalTime at;
    int lo, hi;
  } cases[] = {
      {{2026, 3, 5, 2, 0, 0, 0.0}, 7200, 17200},        // 7200 seconds
      {{2026, 3, 5, 14, 23, 40, 0.0}, 17273, 27273},    // 51820 seconds, above 30000: divided by 3
      {{9999, 12, 31, 23, 59, 59, 0.999}, 28800, 38800},  // 86399 seconds
  };
  for (const auto& c : cases) {
    ProgramFolder pf;
    pf.hp.clock.Set(c.at);
    auto g = pf.NewState();
    // An install run sets the seed but opens no window, so no form handler is needed. The command
    // tail stays set for the second run below.
    pf.hp.platform.command_tail = "INSTALL";
    ProgramMain(*g);
    EXPECT_GE(g->Seed, c.lo) << c.at.year;
    EXPECT_LE(g->Seed, c.hi) << c.at.year;
    auto again = pf.NewState();  // the same clock gives the same seed
    ProgramMain(*again);
    EXPECT_EQ(again->Seed, g->Seed);
  }
}

// The stamp holds the time without its last digit, so 14:23:40 and 14:23:49 both read 14:23:4,
// while 14:23:50 reads 14:23:5 and starts a new slot. Within one slot a plain second start ends
// without a box or notice; one with SMALLSCREEN on the command line goes on.
TEST(StartStamp, SecondStartInTheSameTenSecondsEndsSilentlyUnlessHandedOver) {
  for (const std::string command : {"", "SMALLSCREEN"}) {
    ProgramFolder pf;
    CloseMainWindowWhenShown(pf);
    SetClock(pf, 14, 23, 40);
    RunProgram(pf, command);
    ASSERT_EQ(pf.MainWindows(), 1);
    // Gives the stamp file the game's time of 14:23:40, so that it is nine seconds old at the next
    // start.
    DateStamp(pf);

    SetClock(pf, 14, 23, 49);
    // Registered only where a window is expected, so that no unused handler is left for the third
    // start.
    if (command == "SMALLSCREEN") CloseMainWindowWhenShown(pf);
    RunProgram(pf, command);
    EXPECT_EQ(pf.MainWindows(), command == "SMALLSCREEN" ? 2 : 1) << command;
    EXPECT_TRUE(pf.hp.ui.Boxes().empty());
    EXPECT_TRUE(pf.hp.processes.Notices().empty());

    SetClock(pf, 14, 23, 50);
    CloseMainWindowWhenShown(pf);
    RunProgram(pf, command);
    EXPECT_EQ(pf.MainWindows(), command == "SMALLSCREEN" ? 3 : 2) << command;
    EXPECT_EQ(pf.hp.platform.files.ReadAll("GTIME.DAT"), "14:23:5\r\n");
  }
}

// The text of the stamp matches the present slot, 14:23:4, but the file is a day old. Matching
// text alone must not refuse a start; the file's age counts too.
TEST(StartStamp, AnOldStampInTheSameSlotDoesNotRefuse) {
  ProgramFolder pf;
  pf.dir.Write("GTIME.DAT", "14:23:4\r\n");
  SetClock(pf, 14, 23, 45);
  DateStamp(pf, 24 * 3600);
  CloseMainWindowWhenShown(pf);
  RunProgram(pf);
  EXPECT_EQ(pf.MainWindows(), 1);
}

// Both markers are written beforehand so that their removal can be seen. The success message
// arrives as a notice, and the run ends before the help topic and the main window.
TEST(Startup, InstallRunClearsTheMarkersAndOpensNothing) {
  ProgramFolder pf;
  pf.dir.Write("GTIME.DAT", "14:23:4\r\n");
  pf.dir.Write("LASTGAME.DAT", "3\r\n");
  RunProgram(pf, "INSTALL");
  EXPECT_FALSE(pf.Has("GTIME.DAT"));
  EXPECT_FALSE(pf.Has("LASTGAME.DAT"));
  ASSERT_EQ(pf.hp.processes.Notices().size(), 1u);
  EXPECT_EQ(pf.hp.processes.Notices()[0],
            "Installation of v. 4.11 of " + kTitle + " was successful.\r\n\r\nTo re-start the "
            "program and begin a game, click on the " + kTitle +
            " desktop icon (the green dollar sign -- $).");
  EXPECT_EQ(pf.MainWindows(), 0);
  EXPECT_FALSE(pf.Started("Orvohelp"));
}

// The file is written without content, since its presence alone sets RestartFlag. Deleting it
// makes the marker count for one start only.
TEST(Startup, RestartMarkerIsTakenAndDeleted) {
  for (const bool marker : {true, false}) {
    ProgramFolder pf;
    if (marker) pf.dir.Write("RESTART.DAT");
    CloseMainWindowWhenShown(pf);
    auto g = pf.NewState();
    ProgramMain(*g);
    EXPECT_EQ(g->RestartFlag, marker ? "Y" : "");
    EXPECT_FALSE(pf.Has("RESTART.DAT"));
  }
}

// The last field of the settings line, the 16th, is 1 here and 0 in the other tests; it is the
// single screen preference. The stamp file is there so that the hand-over test can see it removed.
struct SingleScreen : ::testing::Test {
  SingleScreen() {
    pf.dir.Write("cfig.klv",
                 "USA| 50| 2| 100000| 3| 2| 0| 0| 0| 1| 2| 1| 1| 0| 0| 1\r\n" + kNames + "\r\n");
    pf.dir.Write("GTIME.DAT", "09:00:0\r\n");
  }
  ProgramFolder pf;
};

TEST_F(SingleScreen, PreferenceHandsOverWithoutAWindow) {
  // Registering the name lets the launch succeed; the next test leaves this out to make it fail.
  pf.hp.processes.Register("trader", [](const std::vector<std::string>&) { return 0; });
  auto g = pf.NewState();
  ProgramMain(*g);
  const auto& started = pf.hp.processes.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "trader");
  EXPECT_TRUE(started[0].args.empty());
  // Not waited for, unlike the help topic: this program ends while the other one runs on.
  EXPECT_FALSE(started[0].wait);
  EXPECT_FALSE(pf.Has("GTIME.DAT"));
  EXPECT_EQ(g->NoGame, "Y");
  EXPECT_EQ(pf.MainWindows(), 0);
}

// With no trader registered the launch fails. The start then leaves a notice, opens its own
// window, and keeps the preference at 1.
TEST_F(SingleScreen, FailedHandOverIsNotedAndThisEditionRuns) {
  CloseMainWindowWhenShown(pf);
  auto g = pf.NewState();
  ProgramMain(*g);
  ASSERT_EQ(pf.hp.processes.Notices().size(), 1u);
  EXPECT_EQ(pf.hp.processes.Notices()[0], "Single screen version not found at " + pf.dir.path());
  EXPECT_EQ(pf.MainWindows(), 1);
  EXPECT_EQ(g->SingleScreenPref, 1);
}

TEST_F(SingleScreen, AnyCommandLineSkipsTheHandOverAndClearsThePreference) {
  pf.hp.processes.Register("trader", [](const std::vector<std::string>&) { return 0; });
  CloseMainWindowWhenShown(pf);
  // The text has no special meaning here; that the command line is not empty is enough. Although
  // trader could be started, the preference is set to 0 and the main window opens.
  pf.hp.platform.command_tail = "1";
  auto g = pf.NewState();
  ProgramMain(*g);
  EXPECT_FALSE(pf.Started("trader"));
  EXPECT_EQ(pf.MainWindows(), 1);
  EXPECT_EQ(g->SingleScreenPref, 0);
}

}  // namespace
}  // namespace tess::startup_test
