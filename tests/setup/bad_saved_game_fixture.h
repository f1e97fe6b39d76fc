// Slot 1 holding the saved game of the release-4.11 fixture, spoiled line by
// line, opened through the File menu into a program without a game or over
// a loaded one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "saved_game_fixture.h"
#include "setup/file_menu.h"
#include "setup/save_io.h"
#include "setup/slot_files.h"
#include "shell/main_ids.h"

namespace tess::testing {

using platform::ControlKind;
using platform::ControlSpec;
using WorkLines = std::vector<std::string>;

constexpr int32_t kGameBefore = 7;  // the game number a refused file must leave alone

class BadSavedGameTest : public SavedGameTest {
 protected:
  BadSavedGameTest() {
    CopyShipped("CORPNAME.DAT");
    const auto slot = g.files().ReadLines(SourcePath("fixtures/GAME01.DAT"));
    bool failed = false;
    for (size_t i = 1; i < slot.size(); ++i)
      if (auto l = MailGameUnscramble(g, slot[i], failed)) good.push_back(*l);
  }

  // The work-file lines as slot 1.
  std::string AsSlot(const WorkLines& lines, const std::string& first = "@EC4.11") {
    std::string out = first + "\r\n";
    for (const auto& l : lines) out += *MailGameScramble(g, l) + "\r\n";
    return out;
  }
  // The work-file lines a save of `s` writes, but with every cell as it
  // stands: a save holds an amount past its end at that end, and a test's
  // value outside its range is to reach the file.
  static WorkLines AsTheyStand(GameState& s) {
    s.SaveToggle = 0;
    const std::string bytes = save::MapFields(s).bytes;
    WorkLines lines;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // The line index of header record r (1-based).
  static size_t Record(int r) { return static_cast<size_t>(r - 1); }

  // A main window of its own for `s`, with the controls that opening a game
  // writes to.
  void GiveMainWindow(GameState& s) {
    s.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    for (int id : {kTickerLine, kPlayerLabel, kStockLabel, kSymbolBox, kSelectLastButton,
                   kTickerButton})
      hp.ui.AddControl(s.hForm1, ControlSpec{ControlKind::kLabel, id, ""});
  }

  // Opens slot 1 in a state that has no game, as the menu does.
  std::unique_ptr<GameState> Open(const std::string& slot_bytes) {
    dir.Write("GAME01.DAT", slot_bytes);
    g.files().DeleteIfExists(kLastGameFile);
    auto s = Fresh();
    GiveMainWindow(*s);
    s->GameNum = kGameBefore;
    s->TickerSpeed = 100;
    hp.ui.AcceptAllBoxes();
    hp.ui.AnswerInput("Enter number of game", "1");
    errors.Check();
    OpenFile_Select(*s);
    return s;
  }

  // The state of a program that has no game, after a refused file.
  void ExpectNoGame(const GameState& s) {
    EXPECT_EQ(s.GameLoaded, 0);
    EXPECT_EQ(s.GameNum, kGameBefore);
    EXPECT_EQ(s.NoGame, "N");  // the main loop goes on
    EXPECT_EQ(s.COCNT, 0);
    EXPECT_EQ(s.NumPlayers, 0);
    EXPECT_EQ(s.Year, 0);
    EXPECT_EQ(s.ProgTitle, kTitle);
    for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(s.ST(n), 0) << n;
    for (int32_t k = 0; k <= 15; ++k) ASSERT_EQ(s.HoldCorp(k, 1), 0) << k;
    EXPECT_EQ(s.FuturesLedger(1), "");
    EXPECT_FALSE(g.files().Exists(kWorkFile));
    EXPECT_FALSE(g.files().Exists(kLastGameFile));
  }

  // Opens slot 1 holding `slot_bytes` in the state `s` as it stands, with a
  // main window of its own (a failed read closes the window).
  void OpenOver(GameState& s, const std::string& slot_bytes) {
    dir.Write("GAME01.DAT", slot_bytes);
    g.files().DeleteIfExists(kLastGameFile);
    GiveMainWindow(s);
    hp.ui.AnswerInput("Enter number of game", "1");
    errors.Check();
    OpenFile_Select(s);
  }

  // Opens `slot` into a program without a game, then over `loaded`: each
  // time the file is refused with one report of `error` that says
  // `diagnostic`, and the loaded game stays as `before` has it. Returns the
  // entity the first report names.
  int32_t ExpectRefused(GameState& loaded, const std::string& before, const std::string& slot,
                        int error, const std::string& diagnostic) {
    auto s = Open(slot);
    ExpectNoGame(*s);
    EXPECT_EQ(errors.size(), 1u);
    if (errors.empty()) return -1;
    EXPECT_EQ(errors[0].routine, "ReadAll");
    EXPECT_EQ(errors[0].number, error);
    EXPECT_EQ(errors[0].diagnostic, AsRuleNotice(diagnostic, errors[0].diagnostic));
    const int32_t entity = errors[0].entity;
    errors.Expect("ReadAll", error);

    OpenOver(loaded, slot);
    errors.Expect("ReadAll", error);
    EXPECT_EQ(loaded.GameLoaded, 1);
    EXPECT_TRUE(Written(loaded) == before);
    return entity;
  }

  // A refusal by a rule between cells tells the rule in place of the words
  // of a number outside its range: `expected`, given in those words for a
  // part where the file's cells disagree, as `actual` tells the same part
  // when it names a rule there ("...: its entries disagree with each other:
  // turn order 1 (the players' records)"); otherwise `expected`.
  static std::string AsRuleNotice(const std::string& expected, const std::string& actual) {
    const std::string range = "a number in it is outside what the game allows (";
    const std::string rule = save::kCellsDisagree;
    const auto at = expected.find(range);
    const auto told = actual.find(rule);
    if (at == std::string::npos || told != at || actual.compare(0, at, expected, 0, at) != 0) return expected;
    const std::string where = expected.substr(at + range.size() - 1);  // "(the part)"
    if (actual.size() < where.size() || actual.compare(actual.size() - where.size(), where.size(), where) != 0)
      return expected;
    return actual;
  }

  // The record file of the game in memory, written with the same toggle.
  std::string Written(GameState& s) {
    s.SaveToggle = 0;
    EXPECT_TRUE(WriteAll(s, "WRITTEN.DAT"));
    return g.files().ReadAll("WRITTEN.DAT");
  }

  WorkLines good;
};

}  // namespace tess::testing
