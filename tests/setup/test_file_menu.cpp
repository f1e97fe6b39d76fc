#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/tick/big_loop.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "saved_game_fixture.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "setup/world_symbols.h"
#include "shell/main_ids.h"
#include "support/typed_answers.h"
#include "trading/swaps.h"

namespace tess::file_menu_test {
namespace {

using platform::Answer;
using platform::ControlKind;
using platform::ControlSpec;

class FileMenuTest : public testing::SavedGameTest {
 protected:
  // A main window with the controls the commands write to.
  void MainWindow(GameState& s) {
    s.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    for (int id : {kTickerLine, kPlayerLabel, kStockLabel, kSymbolBox, kSelectLastButton,
                   kTickerButton, kTransactionsLabel})
      hp.ui.AddControl(s.hForm1, ControlSpec{ControlKind::kLabel, id, ""});
  }
  std::string Label(GameState& s, int id) { return hp.ui.GetText(s.hForm1, id); }
  bool BoxShown(const std::string& text) const {
    const auto texts = hp.ui.BoxTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool BoxStarting(const std::string& start) const {
    const auto texts = hp.ui.BoxTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
  }
  // The game saved into slot n, as the menu's Save does it.
  void SaveInto(int32_t n) {
    g.GameNum = n;
    SaveGame(g, 0);
    ASSERT_TRUE(g.files().Exists(SlotFileName(n)));
  }
  std::string Path(const std::string& name) const { return dir.path() + name; }
  // The `count` notices shown from the `first`th on (fewer when fewer were).
  std::vector<std::string> NoticesFrom(std::size_t first, std::size_t count) {
    const std::vector<std::string> all = Notices();
    first = std::min(first, all.size());
    count = std::min(count, all.size() - first);
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(first + count)};
  }
};

TEST_F(FileMenuTest, SaveAsAsksBeforeOverwritingAndSavesOnYes) {
  Generate();
  g.files().WriteLines("GAME07.DAT", {"@EC4.11", "older game"});
  g.files().WriteLines(kWorkFile, {"left over"});
  g.GameNum = 3;
  const size_t before = hp.ui.Inputs().size();
  hp.ui.AnswerInput("Save Game As", "7");
  hp.ui.AnswerBox("already been saved as Game 07", Answer::kNo);
  hp.ui.AnswerInput("Save Game As", "7");
  hp.ui.AnswerBox("already been saved as Game 07", Answer::kYes);
  SaveGameAs(g);
  ASSERT_EQ(hp.ui.Inputs().size(), before + 2);
  EXPECT_EQ(hp.ui.Inputs()[before].title, "Save Game As... GAMExx.DAT");
  EXPECT_EQ(hp.ui.Inputs()[before].default_text, "3");
  EXPECT_EQ(hp.ui.Inputs()[before].prompt,
            "Enter the game number you want to save this game data as, (Game 1 to 50), if you "
            "want to save it as a game number other than # 3.");
  EXPECT_TRUE(BoxShown("A file has already been saved as Game 07 -- do you want to overwrite it?"));
  EXPECT_EQ(g.GameNum, 7);
  EXPECT_EQ(g.files().ReadLines("GAME07.DAT").front(), "@EC4.11");
  EXPECT_NE(g.files().ReadLines("GAME07.DAT")[1], "older game");
  EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"7"});
  EXPECT_FALSE(g.files().Exists(kWorkFile));
  EXPECT_TRUE(BoxShown("Game saved to disk as file " + Path("GAME07.DAT")));
  EXPECT_EQ(g.TickerState, "STOP");
}

// A number that names no slot, or part of one, is told and asked again;
// only an empty answer or Cancel ends the command, without a save.
TEST_F(FileMenuTest, SaveAsToldOfEveryNumberThatNamesNoSlotAndCancelChangesNothing) {
  Generate();
  g.GameNum = 3;
  const std::string takes = "Please enter a game number from 1 to 50.";
  hp.ui.AnswerInput("Save Game As", "51");
  hp.ui.AnswerInput("Save Game As", "0");
  hp.ui.AnswerInput("Save Game As", "-3");
  hp.ui.AnswerInput("Save Game As", "2.5");
  hp.ui.AnswerInput("Save Game As", "");
  const std::size_t notices = Notices().size(), inputs = hp.ui.Inputs().size();
  SaveGameAs(g);
  EXPECT_EQ(hp.ui.Inputs().size() - inputs, 5u);
  EXPECT_EQ(NoticesFrom(notices, 4),
            (std::vector<std::string>{takes, takes, takes, "\"2.5\" is not a whole number. " + takes}));
  EXPECT_EQ(g.GameNum, 3);
  for (const char* file : {"GAME03.DAT", "GAME51.DAT", "GAME02.DAT", "GAME00.DAT"})
    EXPECT_FALSE(g.files().Exists(file));
  EXPECT_FALSE(g.files().Exists(kLastGameFile));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(FileMenuTest, ASaveAsNumberThatIsNoNumberIsToldAndAskedAgain) {
  Generate();
  for (const testing::UnreadableAnswer& row : testing::AnswerRows("9")) {
    SCOPED_TRACE(row.typed);
    g.GameNum = 3;
    g.files().DeleteIfExists("GAME09.DAT");
    const std::size_t inputs = hp.ui.Inputs().size(), notices = Notices().size();
    if (*row.told) hp.ui.AnswerInput("Save Game As", row.typed);
    hp.ui.AnswerInput("Save Game As", "9");
    SaveGameAs(g);
    EXPECT_EQ(hp.ui.Inputs().size() - inputs, *row.told ? 2u : 1u);
    const std::vector<std::string> told = testing::ToldFor(row, "Please enter a game number from 1 to 50.");
    EXPECT_EQ(NoticesFrom(notices, told.size()), told);
    EXPECT_EQ(g.GameNum, 9);
    EXPECT_TRUE(g.files().Exists("GAME09.DAT"));
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
}

TEST_F(FileMenuTest, OpenContinuesTheLastGame) {
  Generate();
  g.TurnTrades = 2;
  SaveInto(12);
  auto fresh = Fresh();
  GameState& h = *fresh;
  MainWindow(h);
  h.Headline.clear();
  hp.ui.AnswerBox("continue the last game", Answer::kYes);
  OpenFile_Select(h);
  EXPECT_TRUE(BoxShown("Do you want to continue the last game you were playing?\r\r(Game # 12)"));
  ASSERT_TRUE(errors.empty()) << errors[0].routine << " " << errors[0].diagnostic;
  EXPECT_EQ(h.GameLoaded, 1);
  EXPECT_EQ(h.GameNum, 12);
  // The game goes on where it was saved: the load ends with one short burst
  // of ticks, which may post news after the resumption notice.
  EXPECT_GE(h.COCNT, g.COCNT);
  EXPECT_LE(h.COCNT, g.COCNT + 20);
  EXPECT_FALSE(h.files().Exists(kWorkFile));
  EXPECT_EQ(h.files().ReadLines(kLastGameFile), std::vector<std::string>{"12"});
  EXPECT_EQ(Label(h, kTickerButton), "START TICKER");
  EXPECT_EQ(Label(h, kPlayerLabel), " Player:  " + h.CurPlayerName);
  EXPECT_EQ(h.TurnTrades, 2);
  EXPECT_EQ(Label(h, kTransactionsLabel), "Transactions Remaining:  3");
  const std::string resumed = "... SIMULATED TRADING RESUMED AT " + h.clock().TimeText().substr(0, 3);
  int at = 60;
  while (at > 40 && h.Headlines(at).rfind(resumed, 0) != 0) --at;
  ASSERT_GT(at, 40) << "no resumption notice among the latest headlines";
  EXPECT_NE(h.Headlines(at).find(" ON 01-01-2026..."), std::string::npos);
  // The loaded computer players play with fixed settings.
  EXPECT_EQ(h.IsComputer(1), 1);
  EXPECT_EQ(h.SuppressPopups(1), 1);
  EXPECT_EQ(h.ExerciseOpts(1), 1);
}

// A game saved in its first quarter has its companies' first months drawn
// when they are first charted: the load marks every active company with
// profits in the two years before the last.
TEST_F(FileMenuTest, OpenInTheFirstQuarterMarksHistoriesForSynthesis) {
  Generate();
  const int32_t with = ActiveIn(131, 1578);
  const int32_t without = ActiveIn(with + 1, 1578);
  g.PL2(with) = 0;
  g.PL3(with) = 4.5;
  g.PL2(without) = g.PL3(without) = 0;
  for (int32_t quarter : {1, 2}) {
    SCOPED_TRACE(quarter);
    g.Quarter = quarter;
    ASSERT_EQ(g.Year, g.StartYear);
    SaveInto(12);
    auto fresh = Fresh();
    GameState& h = *fresh;
    MainWindow(h);
    hp.ui.AnswerBox("continue the last game", Answer::kYes);
    OpenFile_Select(h);
    ASSERT_EQ(h.GameLoaded, 1);
    EXPECT_EQ(h.HistHigh(0, with), quarter == 1 ? -1 : 0);
    EXPECT_EQ(h.HistHigh(0, without), 0);
  }
}

// A game saved before the crypto trusts existed gets the missing funds
// when it is opened: the player is told before and after, the trusts open
// with their coins and the funds 1581..1585 take this version's names.
TEST_F(FileMenuTest, OpenOfAGameWithoutTheTrustsInstallsThemAndRenamesTheNewerFunds) {
  Generate();
  for (int32_t n : {1579, 1580}) {
    g.ST(n) = 0;
    g.IndNum(n) = 0;
    g.Sym(n) = n == 1579 ? "OLDA" : "OLDB";
  }
  g.PhysLedger.Clear();
  g.PhysLedger(0) = "0";
  for (int32_t n = 1581; n <= 1585; ++n) g.CorpName(n) = "OLD FUND " + std::to_string(n);
  g.Sym(1585) = "SHRT";
  const int32_t other = ActiveIn(131, 1578);
  g.Sym(other) = "BEAR";  // the inverse fund's new ticker is taken
  g.Version = "2.1";
  g.NamesChanged = 1;
  SaveInto(12);
  auto fresh = Fresh();
  GameState& h = *fresh;
  MainWindow(h);
  hp.ui.AnswerBox("continue the last game", Answer::kYes);
  OpenFile_Select(h);
  ASSERT_EQ(h.GameLoaded, 1);
  const auto& notices = Notices();
  ASSERT_GE(notices.size(), 2u);
  const auto upgrade = std::find_if(notices.begin(), notices.end(), [](const std::string& t) {
    return t.rfind("This saved game was started with an older version of Tessarine that only included 15 or 20 "
                   "Exchange-Traded Funds (ETFs).", 0) == 0;
  });
  ASSERT_NE(upgrade, notices.end());
  EXPECT_NE(upgrade->find("in a moment.\r\n\r\nClick 'OK' to install the new ETFs now"), std::string::npos);
  ASSERT_NE(upgrade + 1, notices.end());
  EXPECT_EQ(*(upgrade + 1), "Done");
  EXPECT_EQ(h.ST(1579), 1);
  EXPECT_EQ(h.IndNum(1580), 71);
  EXPECT_EQ(h.CorpName(1579), "BITCOIN TRUST");
  EXPECT_EQ(h.Sym(1580), kEthereumTrustSymbol);
  EXPECT_EQ(h.Country(1580), 30);
  EXPECT_EQ(h.PhysLedger(0), "2");
  EXPECT_EQ(h.PhysLedger(1).rfind("BITCOIN | 1579 | 2000 | ", 0), 0u);
  EXPECT_EQ(h.CorpName(1581), "PRUDENCE GOV'T SECURITIES");
  EXPECT_EQ(h.Sym(1581), "GOVB");
  EXPECT_EQ(h.CorpName(1585), "ULTRA-SHORT LEVERAGE FUND");
  EXPECT_EQ(h.Country(1585), 19);
  EXPECT_EQ(h.Sym(1585), "SHRT");
  EXPECT_EQ(h.NamesChanged, 1);
}

// One trust in the game is enough; so is a trust that has left it (status
// 2): a slot once taken never becomes free again, so only a game saved
// before the trusts existed has both free.
TEST_F(FileMenuTest, OpenOfAGameWithTheTrustsChangesNoFund) {
  const struct {
    const char* name;
    int16_t bitcoin, ethereum;
  } rows[] = {{"one trust free", 1, 0}, {"both trusts gone", 2, 2}, {"one gone, one free", 2, 0}};
  Generate();
  const GameCopy generated(g);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    generated.PutBack(g);
    g.CorpName(1581) = "OLD FUND 1581";
    g.ST(1579) = r.bitcoin;
    g.ST(1580) = r.ethereum;
    g.NamesChanged = 1;
    SaveInto(12);
    auto fresh = Fresh();
    GameState& h = *fresh;
    MainWindow(h);
    SwapPayAccum(h, 600, 1, 77);  // a swap payment of a game played before in this run
    const std::size_t notices_before = Notices().size();
    hp.ui.AnswerBox("continue the last game", Answer::kYes);
    OpenFile_Select(h);
    ASSERT_EQ(h.GameLoaded, 1);
    EXPECT_EQ(SwapPayAccum(h, 600, 2, 0), 0);
    EXPECT_EQ(h.CorpName(1581), "OLD FUND 1581");
    EXPECT_EQ(h.ST(1579), r.bitcoin);
    EXPECT_EQ(h.ST(1580), r.ethereum);
    for (std::size_t i = notices_before; i < Notices().size(); ++i)
      EXPECT_EQ(Notices()[i].find("older version"), std::string::npos);
  }
}

TEST_F(FileMenuTest, OpenWithoutTheLastGameAsksForANumber) {
  Generate();
  SaveInto(12);
  auto fresh = Fresh();
  hp.ui.AnswerBox("continue the last game", Answer::kNo);
  hp.ui.AnswerInput("Enter number of game to be retrieved, 1 to 50", "");
  OpenFile_Select(*fresh);
  ASSERT_FALSE(hp.ui.Inputs().empty());
  EXPECT_EQ(hp.ui.Inputs().back().title, "Load Saved Game Data");
  EXPECT_EQ(hp.ui.Inputs().back().default_text, "");
  EXPECT_EQ(fresh->GameLoaded, 0);
}

// A game number that is no number, or none a number can be, is told with
// the numbers the box takes and asked again; the game typed next opens.
TEST_F(FileMenuTest, AGameNumberThatIsNoNumberIsToldAndAskedAgain) {
  Generate();
  g.TurnTrades = 4;
  SaveInto(12);
  for (const testing::UnreadableAnswer& row : testing::AnswerRows("12")) {
    SCOPED_TRACE(row.typed);
    auto fresh = Fresh();
    GameState& h = *fresh;
    MainWindow(h);
    const std::size_t inputs = hp.ui.Inputs().size(), notices = Notices().size();
    hp.ui.AnswerBox("continue the last game", Answer::kNo);
    if (*row.told) hp.ui.AnswerInput("Enter number of game to be retrieved, 1 to 50", row.typed);
    hp.ui.AnswerInput("Enter number of game to be retrieved, 1 to 50", "12");
    OpenFile_Select(h);
    EXPECT_EQ(h.GameLoaded, 1);
    EXPECT_EQ(h.GameNum, 12);
    EXPECT_EQ(h.TurnTrades, 4);
    EXPECT_EQ(hp.ui.Inputs().size() - inputs, *row.told ? 2u : 1u);
    const std::vector<std::string> told = testing::ToldFor(row, "Please enter a game number from 1 to 50.");
    EXPECT_EQ(NoticesFrom(notices, told.size()), told);
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
}

TEST_F(FileMenuTest, OpenOfAMissingOrPlaceholderSlotSaysNotFound) {
  g.ProgTitle = testing::kTitle;
  hp.ui.AcceptAllBoxes();
  for (bool placeholder : {false, true}) {
    g.files().WriteLines(kLastGameFile, {"12"});
    if (placeholder) g.files().WriteLines("GAME12.DAT", {"@DUMMY"});
    hp.ui.AnswerBox("continue the last game", Answer::kYes);
    OpenFile_Select(g);
    EXPECT_EQ(hp.ui.BoxTexts().back(), "File " + Path("GAME12.DAT") + " not found in " +
                                           testing::kTitle + " directory!");
    EXPECT_EQ(g.GameLoaded, 0);
  }
}

// A slot that converts but does not read leaves the program as it started.
TEST_F(FileMenuTest, FailedLoadResetsTheGameState) {
  Generate();
  ASSERT_TRUE(WriteAll(g, kWorkFile));
  auto lines = g.files().ReadLines(kWorkFile);
  lines.resize(3000);
  g.files().WriteLines(kWorkFile, lines);
  int32_t mode = 2;
  ASSERT_TRUE(MailGame(g, mode, Path("GAME05.DAT")));
  g.files().DeleteIfExists(kLastGameFile);
  auto fresh = Fresh();
  GameState& h = *fresh;
  MainWindow(h);
  hp.ui.AnswerInput("Enter number of game", "5");
  OpenFile_Select(h);
  errors.Expect("ReadAll", kErrPastEnd);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "ReadAll");
  EXPECT_EQ(h.NoGame, "N");
  EXPECT_EQ(h.GameLoaded, 0);
  EXPECT_EQ(h.COCNT, 0);
  EXPECT_EQ(h.NumPlayers, 0);
  EXPECT_EQ(h.ProgTitle, testing::kTitle);
  for (int32_t n = 11; n <= kMaxEntity; ++n) ASSERT_EQ(h.ST(n), 0) << n;
  EXPECT_FALSE(h.files().Exists(kWorkFile));
  EXPECT_FALSE(hp.ui.IsOpen(h.hForm1));
}

TEST_F(FileMenuTest, QuarterEndSaveFromTheEntityPass) {
  Generate();
  g.GameNum = 2;
  g.COCNT = kMaxEntity;
  g.AutoSaveSetting = 1;
  g.Quarter = 2;
  g.Year = 2027;
  BigLoop(g);
  EXPECT_EQ(g.SaveState, 0);
  EXPECT_EQ(g.COCNT, 1);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(), "Game saved, at end of quarter # 2 of 2027....");
  int32_t mode = 1;
  ASSERT_TRUE(MailGame(g, mode, "GAME02.DAT"));
  EXPECT_EQ(g.files().ReadLines(kWorkFile)[65], "2");  // record 66, SaveState
  EXPECT_EQ(g.files().ReadLines(kWorkFile)[22], "1600");  // record 23, COCNT
}

TEST_F(FileMenuTest, NoSaveOnceTheGameIsOver) {
  Generate();
  g.NoGame = "Y";
  SaveGame(g, 0);
  SaveGame(g, 2);
  ASSERT_EQ(hp.processes.Notices().size(), 2u);
  EXPECT_EQ(hp.processes.Notices().back(), "Game is over.  Too late to save...");
  EXPECT_FALSE(g.files().Exists("GAME01.DAT"));
  EXPECT_FALSE(g.files().Exists(kWorkFile));
}

TEST_F(FileMenuTest, FailedWriteKeepsTheSlotAndSaysNothingOfASave) {
  Generate();
  SaveInto(7);
  const std::string slot = g.files().ReadAll("GAME07.DAT");
  g.files().WriteLines(kLastGameFile, {"9"});
  std::filesystem::create_directory(Path(kWorkFile));
  const size_t boxes = hp.ui.Boxes().size();
  g.Seed += 1;
  SaveGame(g, 0);
  EXPECT_EQ(g.files().ReadAll("GAME07.DAT"), slot);
  EXPECT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"9"});
  EXPECT_EQ(hp.ui.Boxes().size(), boxes);
  errors.Expect("WriteAll", kErrMedia);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "WriteAll");
}

constexpr const char* kRestartQuestion = "Are you sure you want to end this game and start a new one?";

// During a game the player is asked first and only Yes restarts; a game
// that is over has nothing left to lose and restarts at once.
TEST_F(FileMenuTest, RestartGameAsksDuringAGameAndRestartsTheProgramOnYes) {
  const struct {
    int32_t single_screen;
    const char* no_game;
    Answer answer;
    bool asks, restarts;
    const char* program;
  } cases[] = {
      {0, "N", Answer::kYes, true, true, "Orvo"},
      {1, "N", Answer::kYes, true, true, "trader"},
      {0, "N", Answer::kNo, true, false, ""},
      {1, "N", Answer::kNo, true, false, ""},
      {0, "Y", Answer::kNo, false, true, "Orvo"},
  };
  for (const char* program : {"Orvo", "trader"})
    hp.processes.Register(program, [](const std::vector<std::string>&) { return 0; });
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.no_game) + (c.answer == Answer::kYes ? " yes" : " no") +
                 (c.single_screen == 1 ? " desk" : ""));
    auto fresh = Fresh();
    GameState& s = *fresh;
    MainWindow(s);
    s.SingleScreen = c.single_screen;
    s.GameLoaded = 1;
    s.NoGame = c.no_game;
    const size_t started = hp.processes.Started().size();
    const auto asked = [&] {
      const auto texts = hp.ui.BoxTexts();
      return std::count(texts.begin(), texts.end(), kRestartQuestion);
    };
    const auto asked_before = asked();
    if (c.asks) hp.ui.AnswerBox(kRestartQuestion, c.answer);
    NewGame(s);
    EXPECT_EQ(asked() - asked_before, c.asks ? 1 : 0);
    EXPECT_EQ(hp.processes.Started().size() - started, c.restarts ? 1u : 0u);
    EXPECT_EQ(s.files().Exists("RESTART.DAT"), c.restarts);
    EXPECT_EQ(hp.ui.IsOpen(s.hForm1), !c.restarts);
    EXPECT_EQ(s.NoGame, c.restarts ? "Y" : c.no_game);
    if (!c.restarts) continue;
    const auto& run = hp.processes.Started().back();
    EXPECT_EQ(s.files().ReadAll("RESTART.DAT"), "\"xxx\"\r\n");
    EXPECT_EQ(run.name, c.program);
    EXPECT_EQ(run.args, std::vector<std::string>{"1"});
    EXPECT_FALSE(run.wait);
    s.files().Delete("RESTART.DAT");
  }
}

// No leaves the game exactly as it was: it saves to the same bytes, and the
// random sequence goes on where it stood.
TEST_F(FileMenuTest, RestartAnsweredNoLeavesTheGameAsItWas) {
  Generate();
  MainWindow(g);
  const auto saved = [&] {
    g.SaveToggle = 0;
    EXPECT_TRUE(WriteAll(g, kWorkFile));
    return g.files().ReadAll(kWorkFile);
  };
  const std::string before = saved();
  Rng draws = g.rng;
  hp.ui.AnswerBox(kRestartQuestion, Answer::kNo);
  NewGame(g);
  EXPECT_TRUE(BoxShown(kRestartQuestion));
  EXPECT_EQ(saved(), before);
  EXPECT_EQ(g.rng.Rnd(), draws.Rnd());
  EXPECT_TRUE(hp.processes.Started().empty());
  EXPECT_TRUE(hp.ui.IsOpen(g.hForm1));
  EXPECT_EQ(g.NoGame, "N");
  errors.Check();
}

TEST_F(FileMenuTest, RestartedRunGreetsWithTheBrokerNotice) {
  g.RestartFlag = "Y";
  g.files().WriteLines("GAME01.DAT", {"@EC4.11"});
  g.files().WriteLines("GAME02.DAT", {"@DUMMY"});
  ScriptSetUp();
  hp.ui.Post([this] { g.TickerState = "STOP"; });
  try {
    NewGame(g);
  } catch (const platform::headless::ScriptFailure& f) {
    FAIL() << f.message;
  }
  EXPECT_EQ(g.GameNum, 2);
  EXPECT_EQ(g.GameLoaded, 1);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back().rfind("Your brokers, " + g.BrokerName +
                                                    ", are doing the usual criminal background",
                                                0),
            0u);
  EXPECT_FALSE(BoxStarting("      NOTICE OF OPENING NEW BROKERAGE ACCOUNT:"));
}

TEST_F(FileMenuTest, NewGameAsksBeforeTakingAUsedSlotFifty) {
  for (int32_t n = 1; n <= 50; ++n) g.files().WriteLines(SlotFileName(n), {"@EC4.11"});
  hp.ui.AnswerBox("replacing the game saved there", Answer::kNo);
  NewGame(g);
  EXPECT_TRUE(BoxStarting("Games 1 to 50 are all in use."));
  EXPECT_EQ(g.GameLoaded, 0);
  EXPECT_EQ(g.GameNum, 0);
}

// The slot a new game takes near either end of the range: the first free
// one, a placeholder counting as free (and going on an XP run); with 1 to 49
// in use the game goes into 50, asking first only when 50 holds a game.
TEST_F(FileMenuTest, ANewGameTakesTheFirstFreeSlotUpToFifty) {
  enum Holds { kNothing, kGame, kPlaceholder };
  const struct {
    const char* what;
    int32_t games;  // slots 1 to `games` hold games
    Holds slot49, slot50;
    const char* os;
    bool asked;     // whether the player is asked before 50 is replaced
    Answer answer;  // and what the player answers
    int32_t slot;   // 0: no new game
  } cases[] = {
      {"all free", 0, kNothing, kNothing, "", false, Answer::kOk, 1},
      {"49 free", 48, kNothing, kGame, "", false, Answer::kOk, 49},
      {"49 a placeholder", 48, kPlaceholder, kGame, "", false, Answer::kOk, 49},
      {"49 a placeholder on XP", 48, kPlaceholder, kGame, "XP", false, Answer::kOk, 49},
      {"50 free", 49, kGame, kNothing, "", false, Answer::kOk, 50},
      {"50 a placeholder", 49, kGame, kPlaceholder, "", false, Answer::kOk, 50},
      {"all in use, replace 50", 49, kGame, kGame, "", true, Answer::kYes, 50},
      {"all in use, keep 50", 49, kGame, kGame, "", true, Answer::kNo, 0},
  };
  CopyShipped("CORPNAME.DAT");  // without it the set-up never asks
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t n = 1; n <= 51; ++n) g.files().DeleteIfExists(SlotFileName(n));
    for (int32_t n = 1; n <= c.games; ++n) g.files().WriteLines(SlotFileName(n), {"@EC4.11"});
    const auto lay = [&](int32_t n, Holds h) {
      if (h != kNothing) g.files().WriteLines(SlotFileName(n), {h == kGame ? "@EC4.11" : "@DUMMY"});
    };
    lay(49, c.slot49);
    lay(50, c.slot50);
    g.OSWord = c.os;
    g.GameNum = 0;
    const std::size_t boxes = hp.ui.BoxTexts().size();
    if (c.asked) hp.ui.AnswerBox("replacing the game saved there", c.answer);
    if (c.slot != 0) hp.ui.AnswerBox("Number of Players?", Answer::kCancel);  // the set-up stops at once
    try {
      NewGame(g);
    } catch (const platform::headless::ScriptFailure& f) {
      FAIL() << f.message;
    }
    EXPECT_EQ(g.GameNum, c.slot);
    const auto texts = hp.ui.BoxTexts();
    const bool asked = std::any_of(texts.begin() + static_cast<long>(boxes), texts.end(),
                                   [](const std::string& t) { return t.starts_with("Games 1 to 50 are all in use."); });
    EXPECT_EQ(asked, c.asked);
    // Nothing is written before the first save; only XP's placeholder goes.
    const bool placeholder_gone = c.slot49 == kPlaceholder && std::string(c.os) == "XP";
    EXPECT_EQ(g.files().Exists(SlotFileName(49)), c.slot49 != kNothing && !placeholder_gone);
    EXPECT_EQ(g.files().Exists(SlotFileName(50)), c.slot50 != kNothing);
    EXPECT_FALSE(g.files().Exists(SlotFileName(51)));
  }
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

// Open near either end of the slots: the last game is offered when
// LASTGAME.DAT names a slot from 1 to 50; a number typed from 1 to 50 opens
// that slot, 0 ends the command and a number beyond 50 is asked again. The
// slots hold games told apart by the transactions of the turn.
TEST_F(FileMenuTest, OpenTakesTheSlotsFromOneToFifty) {
  Generate();
  const struct {
    int32_t slot, trades;
  } saved[] = {{1, 1}, {49, 2}, {50, 3}};
  for (const auto& s : saved) {
    g.TurnTrades = s.trades;
    SaveInto(s.slot);
  }
  const struct {
    const char* last;  // LASTGAME.DAT's number; nullptr: no such file
    Answer answer;     // to the question whether to continue it, when asked
    std::vector<std::string> typed;
    int32_t opened;  // 0: nothing
  } cases[] = {
      {nullptr, Answer::kOk, {"1"}, 1},
      {nullptr, Answer::kOk, {"49"}, 49},
      {nullptr, Answer::kOk, {"50"}, 50},
      {nullptr, Answer::kOk, {"51", "50"}, 50},
      {nullptr, Answer::kOk, {"-1", "0", "2.5", ""}, 0},
      {"1", Answer::kYes, {}, 1},
      {"49", Answer::kYes, {}, 49},
      {"50", Answer::kYes, {}, 50},
      {"50", Answer::kNo, {"1"}, 1},
      {"51", Answer::kOk, {"49"}, 49},
      {"0", Answer::kOk, {"0", ""}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.last ? c.last : "no last game") << ", typed "
                                      << ::testing::PrintToString(c.typed));
    g.files().DeleteIfExists(kLastGameFile);
    if (c.last != nullptr) g.files().WriteLines(kLastGameFile, {c.last});
    const bool offered = c.last != nullptr && std::string(c.last) != "0" && std::string(c.last) != "51";
    auto fresh = Fresh();
    GameState& h = *fresh;
    MainWindow(h);
    const std::size_t boxes = hp.ui.BoxTexts().size(), inputs = hp.ui.Inputs().size();
    if (offered) hp.ui.AnswerBox("continue the last game", c.answer);
    for (const std::string& t : c.typed) hp.ui.AnswerInput("Enter number of game to be retrieved, 1 to 50", t);
    OpenFile_Select(h);
    const auto texts = hp.ui.BoxTexts();
    const std::string question =
        offered ? "Do you want to continue the last game you were playing?\r\r(Game # " + std::string(c.last) + ")" : "";
    EXPECT_EQ(std::count(texts.begin() + static_cast<long>(boxes), texts.end(), question), offered ? 1 : 0);
    EXPECT_EQ(hp.ui.Inputs().size() - inputs, c.typed.size());
    EXPECT_EQ(h.GameLoaded, c.opened != 0 ? 1 : 0);
    if (c.opened == 0) continue;
    EXPECT_EQ(h.GameNum, c.opened);
    EXPECT_EQ(h.TurnTrades, c.opened == 1 ? 1 : c.opened == 49 ? 2 : 3);
    EXPECT_EQ(h.files().ReadLines(kLastGameFile), std::vector<std::string>{std::to_string(c.opened)});
  }
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  EXPECT_FALSE(g.files().Exists(SlotFileName(51)));
}

}  // namespace
}  // namespace tess::file_menu_test

namespace tess::file_menu_test {
namespace {

// The program killed in the middle of a save, at the moment the user
// interface is handed `at` (the ticker line's progress or the confirming
// box): nothing after that moment is done.
struct Killed {};
class KillingUi : public platform::headless::HeadlessUi {
 public:
  std::string at;
  void SetText(platform::FormHandle form, int id, const std::string& text) override {
    if (!at.empty() && text.find(at) != std::string::npos) throw Killed{};
    HeadlessUi::SetText(form, id, text);
  }
  Answer MessageBox(const platform::MessageBoxSpec& box) override {
    if (!at.empty() && box.text.find(at) != std::string::npos) throw Killed{};
    return HeadlessUi::MessageBox(box);
  }
};

// The last-game file names a slot holding the game it names, wherever a
// Save As into a new slot is cut short: before the slot is written, or
// after it and before the last-game file is.
TEST_F(FileMenuTest, ASaveKilledBetweenTheSlotAndTheLastGameFileLeavesThemAgreeing) {
  Generate();
  for (const std::string at : {"50% SAVED", "Game saved to disk as file"}) {
    SCOPED_TRACE("killed at " + at);
    for (const char* name : {"GAME03.DAT", "GAME05.DAT", kLastGameFile}) g.files().DeleteIfExists(name);
    KillingUi ui;
    platform::Ui* const before = hp.platform.ui;
    hp.platform.ui = &ui;
    g.hForm1 = ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    ui.AddControl(g.hForm1, ControlSpec{ControlKind::kLabel, kTickerLine, ""});
    ui.AcceptAllBoxes();
    g.TurnTrades = 1;
    g.GameNum = 3;
    SaveGame(g, 0);
    const std::string saved_in_3 = g.files().ReadAll("GAME03.DAT");
    ASSERT_EQ(g.files().ReadLines(kLastGameFile), std::vector<std::string>{"3"});
    g.TurnTrades = 4;  // the game played on, then saved as game 5
    ui.at = at;
    ui.AnswerInput("Save Game As", "5");
    EXPECT_THROW(SaveGameAs(g), Killed);
    hp.platform.ui = before;
    g.hForm1 = 0;
    const int32_t last = LastGameNumber(g.files().ReadAll(kLastGameFile));
    ASSERT_TRUE(g.files().Exists(SlotFileName(last))) << "the last game is game " << last;
    if (last == 3) {
      EXPECT_TRUE(g.files().ReadAll("GAME03.DAT") == saved_in_3);
    } else {
      auto fresh = Fresh();
      ASSERT_TRUE(OpenSlot(*fresh, last));
      EXPECT_EQ(fresh->TurnTrades, 4);
    }
  }
}

}  // namespace
}  // namespace tess::file_menu_test
