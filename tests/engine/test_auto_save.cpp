#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tick/big_loop.h"
#include "platform/ui.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "shell/play/main_refresh.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::auto_save_test {
namespace {

constexpr const char* kAutoSaving = " ... AUTO-SAVING GAME DATA ... ONE MOMENT, PLEASE ...";

// The end of a pass in quarter 2 of 2031, auto-save on, slot 1.
class AutoSaveTest : public TickTest {
 protected:
  AutoSaveTest() {
    Seat(2, 2);
    g.GameNum = 1;
    g.AutoSaveSetting = 1;
    g.Quarter = 2;
    g.Year = 2031;
    g.COCNT = kMaxEntity;
    // A game the reader takes, which a save writes: it refuses any other.
    g.Difficulty = 2;
    g.GameStartMoney = 100000;
    for (int32_t p = 1; p <= g.NumPlayers; ++p) {
      g.TurnOrder(p) = p;
      g.PlayerStatus(p) = g.CorpName(p);
    }
    g.Version = "4.11";
    hp.ui.AcceptAllBoxes();
  }

  int Saves() const {
    int n = 0;
    for (const std::string& notice : hp.processes.Notices()) n += notice.rfind("Game saved", 0) == 0;
    return n;
  }

  // Records of the game saved in slot 1, as written.
  std::vector<std::string> SavedRecords() {
    int32_t mode = 1;
    EXPECT_TRUE(MailGame(g, mode, "GAME01.DAT"));
    return g.files().ReadLines(kWorkFile);
  }
};

TEST_F(AutoSaveTest, WrapSavesTheGameAsAtTheLastEntity) {
  BigLoop(g);
  EXPECT_TRUE(hp.ui.BoxTexts().empty()) << "the save was refused: " << hp.ui.BoxTexts().front();
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(g.COCNT, 1);
  EXPECT_EQ(g.SaveState, 0);
  EXPECT_TRUE(errors.empty());
  const auto records = SavedRecords();
  ASSERT_GT(records.size(), 65u);
  EXPECT_EQ(records[22], "1600");  // COCNT
  EXPECT_EQ(records[65], "2");     // SaveState: saved automatically
}

// Play carried a player's cash past the end a saved game holds: the pass's
// end holds it there whether or not it saves the game, and the quarter's
// save writes the game rather than refusing it.
TEST_F(AutoSaveTest, ThePassEndHoldsAnAmountPastItsEndSavedOrNot) {
  for (const int32_t setting : {0, 1}) {
    SCOPED_TRACE("auto-save " + std::to_string(setting));
    g.AutoSaveSetting = setting;
    g.COCNT = kMaxEntity;
    g.Cash(2) = 1.5e12;
    BigLoop(g);
    EXPECT_EQ(g.Cash(2), 1e12);
    EXPECT_TRUE(hp.ui.BoxTexts().empty()) << "the save was refused: " << hp.ui.BoxTexts().front();
    EXPECT_EQ(Saves(), setting);
  }
  EXPECT_TRUE(errors.empty());
}

// Play carried the index's members far past its band between two refreshes
// (here its divisor puts them at 2,000,000 points): the pass's end splits
// the index back, telling each split as the refresh does, saved or not (a
// save of such a game is in the save's own tests).
TEST_F(AutoSaveTest, ThePassEndSplitsAnIndexFarPastItsBandBackAndTellsIt) {
  g.AutoSaveSetting = 0;
  g.ST(300) = 1;  // the one member, at 10 a share
  g.MktValue(300) = 1000;
  g.Shares(300) = 100;
  g.IndexRatio = 1000 / 2e6;
  BigLoop(g);
  EXPECT_TRUE(hp.ui.BoxTexts().empty()) << hp.ui.BoxTexts().front();
  EXPECT_NEAR(IndexLevel(g), 80000, 800);
  EXPECT_NEAR(g.StockIndex, 80000, 800);
  int splits = 0;
  for (const std::string& notice : hp.processes.Notices())
    splits += notice.rfind("Because the Global Stock Index has reached a very high level", 0) == 0;
  EXPECT_EQ(splits, 2);
  EXPECT_TRUE(errors.empty());
}

// The pass's end holds a player's cash at its top, but the save's marking
// of the futures then pays the player's margin back into cash, past the
// top again: the save writes the account at its end, in the file only.
TEST_F(AutoSaveTest, TheSaveHoldsAGainItsOwnMarkingPaysPastTheTop) {
  g.Cash(2) = 1e12;
  g.CommodMargin(2) = 5000;  // a deposit with no contract left to need it
  BigLoop(g);
  EXPECT_TRUE(hp.ui.BoxTexts().empty()) << "the save was refused: " << hp.ui.BoxTexts().front();
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(g.Cash(2), 1e12) << "the game in play keeps its cells";
  EXPECT_EQ(g.CommodMargin(2), 5000);
  EXPECT_TRUE(g.files().Exists("GAME01.DAT"));
  EXPECT_TRUE(errors.empty());
}

// The scripted user interface, remembering every text the ticker line was
// given and the entity counter at that moment.
class TickerLog : public platform::headless::HeadlessUi {
 public:
  explicit TickerLog(GameState& g) : g_(g) {}
  void SetText(platform::FormHandle form, int id, const std::string& text) override {
    if (id == kTickerLine) shown.push_back({text, g_.COCNT});
    HeadlessUi::SetText(form, id, text);
  }
  struct Shown {
    std::string text;
    int32_t cocnt;
  };
  std::vector<Shown> shown;

 private:
  GameState& g_;
};

TEST_F(AutoSaveTest, TickerLineTellsOfTheSaveAtTheLastEntity) {
  TickerLog log(g);
  hp.platform.ui = &log;
  g.hForm1 = log.NewForm(0, {"FORM1", "Tessarine", 0, 0, 500, 300});
  log.AddControl(g.hForm1, {platform::ControlKind::kLabel, kTickerLine, "", 0, 0, 300, 10});
  BigLoop(g);
  ASSERT_FALSE(log.shown.empty());
  EXPECT_EQ(log.shown[0].text, kAutoSaving);
  EXPECT_EQ(log.shown[0].cocnt, kMaxEntity);
  EXPECT_EQ(Saves(), 1);
}

TEST_F(AutoSaveTest, NoSaveInTheLastQuarterWhenOffOrAfterTheGame) {
  const struct {
    int32_t quarter, year, setting;
    const char* no_game;
  } cases[] = {{4, 2032, 1, "N"}, {4, 2033, 1, "N"}, {2, 2031, 0, "N"}, {2, 2031, 1, "Y"}};
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.Year = c.year;
    g.AutoSaveSetting = c.setting;
    g.NoGame = c.no_game;
    g.COCNT = kMaxEntity;
    BigLoop(g);
    EXPECT_EQ(g.COCNT, 1);
  }
  EXPECT_EQ(Saves(), 0);
  EXPECT_FALSE(g.files().Exists("GAME01.DAT"));
  g.Quarter = 3;  // the quarter before the last still saves
  g.Year = 2032;
  g.AutoSaveSetting = 1;
  g.NoGame = "N";
  g.COCNT = kMaxEntity;
  BigLoop(g);
  EXPECT_EQ(Saves(), 1);
}

TEST_F(AutoSaveTest, GameLoadedFromAnAutoSaveSkipsItsFirstSave) {
  g.SaveState = 2;
  BigLoop(g);
  EXPECT_EQ(g.SaveState, 0);
  EXPECT_EQ(g.COCNT, 1);
  EXPECT_EQ(Saves(), 0);
  g.COCNT = kMaxEntity;  // the next pass's end saves again
  BigLoop(g);
  EXPECT_EQ(Saves(), 1);
}

}  // namespace
}  // namespace tess::testing::auto_save_test
