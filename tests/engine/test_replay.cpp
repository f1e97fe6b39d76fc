// One seed and the same inputs play the same game: two runs of a shipped-world
// game save byte-identical files, and so do two runs resumed from one save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/trading_levels.h"
#include "market/holdings.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "shell/play/command_guard.h"
#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"
#include "tests/trading/report_capture.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options/orders.h"
#include "trading/short_positions.h"

namespace tess::replay_test {
namespace {

constexpr int32_t kQuarterTicks = 1600;
constexpr uint32_t kSeed = 20261;

using tess::testing::ShippedDataDir;

// Where two saved files part: the first line that differs, as text.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const auto line = std::count(a.begin(), a.begin() + static_cast<long>(i), '\n') + 1;
  return "line " + std::to_string(line) + " (byte " + std::to_string(i) + ")";
}

std::string SavedBytes(soak::ShippedGame& game) {
  SaveGame(*game.g, 0);
  for (const ErrorReport& e : game.errors)
    ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  return game.g->files().ReadAll(game.dir.path() + SlotFileName(game.g->GameNum));
}

// A new game of the seed, played silently by the computer for a year and
// saved in slot 1.
std::string PlayAYear() {
  soak::ShippedGame game(ShippedDataDir(), {10, 1, 5, kSeed});
  EXPECT_TRUE(game.generated());
  game.AllComputer();
  for (int quarter = 0; quarter < 4; ++quarter) game.FastForward(kQuarterTicks);
  EXPECT_EQ(game.g->Year, game.g->StartYear + 1);
  return SavedBytes(game);
}

// The year's save, played once for every test that resumes it.
const std::string& SavedYear() {
  static const std::string saved = PlayAYear();
  return saved;
}

// The saved game opened through the File menu in `program`'s folder, played
// one more quarter from the seed and saved again.
std::string ResumeAQuarter(soak::ShippedGame& program, const std::string& slot_bytes) {
  GameState& s = *program.g;
  program.dir.Write(SlotFileName(1), slot_bytes);
  program.dir.Write("LASTGAME.DAT", "1\r\n");
  program.hp.ui.AnswerBox("continue the last game", platform::Answer::kYes);
  program.hp.ui.AcceptAllBoxes();
  s.rng.Fix(kSeed);
  OpenFile_Select(s);
  EXPECT_EQ(s.GameLoaded, 1);
  program.AllComputer();
  program.FastForward(kQuarterTicks);
  return SavedBytes(program);
}

// The same in a program started afresh in a folder of its own, with the
// data files a program folder holds.
std::string ResumeAQuarter(const std::string& slot_bytes) {
  soak::ShippedGame fresh(ShippedDataDir());
  return ResumeAQuarter(fresh, slot_bytes);
}

// A program that has played three quarters and a half of another game.
std::unique_ptr<soak::ShippedGame> PlayedProgram() {
  auto used = std::make_unique<soak::ShippedGame>(ShippedDataDir(), soak::GameSpec{10, 1, 5, kSeed + 9});
  EXPECT_TRUE(used->generated());
  used->AllComputer();
  for (int quarter = 0; quarter < 3; ++quarter) used->FastForward(kQuarterTicks);
  used->FastForward(kQuarterTicks / 2);
  GameState& s = *used->g;
  // The computer players' purchase stamps live for the whole program run by
  // design; whether the played quarters left one depends on their course.
  for (int32_t p = 1; p <= kMaxPlayers; ++p) s.AutoBuyStamp(p) = 0;
  // The played game's notices held the clock; the resumed game posts the
  // time of day it resumed at.
  used->hp.clock.Set(platform::VirtualClock().Now());
  return used;
}

TEST(Replay, OneSeedPlaysOneYearByteForByte) {
  const std::string first = PlayAYear();
  const std::string second = PlayAYear();
  ASSERT_GT(first.size(), 100000u);
  EXPECT_TRUE(first == second) << "two runs of one seed saved different games from "
                               << FirstDifference(first, second);
}

TEST(Replay, OneSaveResumesIntoOneQuarterByteForByte) {
  const std::string& saved = SavedYear();
  const std::string first = ResumeAQuarter(saved);
  const std::string second = ResumeAQuarter(saved);
  ASSERT_GT(first.size(), 100000u);
  EXPECT_FALSE(first == saved) << "the resumed quarter changed nothing";
  EXPECT_TRUE(first == second) << "two runs resumed from one save saved different games from "
                               << FirstDifference(first, second);
}

// A game of four seats in which every seat trades all through: the computer
// players play their turns in a row whenever the human ends one, and the
// human at the screen, at each turn, sells a company short and buys call
// options on another through the desks' orders, answering their boxes as a
// player does.
class TradingSeats {
 public:
  explicit TradingSeats(int32_t auto_save) : game_(ShippedDataDir(), {4, 1, 5, kSeed}) {
    EXPECT_TRUE(game_.generated());
    GameState& g = *game_.g;
    g.AutoSaveSetting = auto_save;
    for (int32_t p = 1; p <= g.NumPlayers; ++p)
      if (g.IsComputer(p) != 1) human_ = p;
    EXPECT_GT(human_, 0);
    g.TradingLevel(human_) = kOptionsLevel;
    g.AutoSave(human_) = auto_save;  // the human's own setting, taken up at each turn
    game_.hp.ui.AcceptAllBoxes();
  }

  // Bursts of days with the human's trades between them, and the turn
  // ended after each, until `quarters` quarters have passed.
  void Play(int quarters) {
    GameState& g = *game_.g;
    const int32_t end = g.Year * 4 + g.Quarter - 1 + quarters;
    while (g.Year * 4 + g.Quarter - 1 < end && g.NoGame != "Y") {
      game_.FastForward(kBurst);
      if (g.PLAYER == human_) {
        SellShort();
        BuyCalls();
      }
      game_.EndTurn();
    }
  }

  // The human's short positions and option records as the game ends.
  int Shorts() const {
    int n = 0;
    for (int32_t k = 1; k <= kHoldSlots; ++k) n += game_.g->HoldShares(k, human_) < 0;
    return n;
  }
  int Options() const {
    const Ledger& ledger = game_.g->OptionLedger;
    int n = 0;
    for (long i = 1; i <= static_cast<long>(text::Val(ledger(0))); ++i)
      n += text::Val(text::ParseField(ledger(i), "|", 3)) == human_;
    return n;
  }
  int Saves() const {
    int saves = 0;
    for (const std::string& notice : game_.hp.processes.Notices()) saves += notice.rfind("Game saved, at end", 0) == 0;
    return saves;
  }
  int trades() const { return trades_; }

  // The game saved, the auto-save's settings and its toggle (which counts
  // the saves) aside.
  std::string Saved() {
    GameState& g = *game_.g;
    g.SaveToggle = 0;
    g.AutoSaveSetting = 0;
    g.AutoSave(human_) = 0;
    return SavedBytes(game_);
  }

 private:
  static constexpr int32_t kBurst = 400;

  // The turn's n-th company that trades between 20 and 200 a share, is rated
  // and has a price history, and of which the human holds no shares; 0 when
  // there is none.
  int32_t Company(int n) const {
    const GameState& g = *game_.g;
    for (int32_t c = kLastCompany; c >= kFirstCorp; --c) {
      if (g.ST(c) != 1 || g.Shares(c) <= 0 || g.CredRating(c) < 4 || g.SP_LAST(0, c) <= 0) continue;
      const double price = g.MktValue(c) / g.Shares(c);
      if (price <= 20 || price >= 200 || HoldingSlot(g, human_, c) != 0) continue;
      if (n-- == 0) return c;
    }
    return 0;
  }

  void Select(int32_t c) {
    GameState& g = *game_.g;
    g.Selected = c;
    g.SelectedName = g.CorpName(c);
  }

  void SellShort() {
    GameState& g = *game_.g;
    const int32_t c = Company(turns_ % 7);
    if (c == 0) return;
    Select(c);
    const int before = Shorts();
    game_.hp.ui.AnswerBox("Stock Quotation", platform::Answer::kYes);
    game_.hp.ui.AnswerInput("Stock Short Sale", "100");
    game_.hp.ui.AnswerBox("Review Terms of Proposed Sale", platform::Answer::kYes);
    game_.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", platform::Answer::kOk);
    FrontSellShort(g);
    trades_ += Shorts() > before;
  }

  void BuyCalls() {
    GameState& g = *game_.g;
    const int32_t c = Company(turns_++ % 7 + 7);
    if (c == 0) return;
    Select(c);
    const int before = Options();
    const double price = g.MktValue(c) / g.Shares(c);
    game_.hp.ui.AnswerInput("Enter the strike price", std::to_string(static_cast<int>(price)));
    testing::PickReportLine(game_.hp, kOptionMonthLine, option_months_);
    // One call: as many as the cash allows may be fewer than a round lot.
    game_.hp.ui.AnswerInput("Enter the number of options to buy", "1");
    FrontBuyOptions(g, 1);
    trades_ += Options() > before;
  }

  // A month of the options' table some months ahead, so that most calls are
  // held through a quarter's end before they expire.
  static constexpr int kOptionMonthLine = 6;

  soak::ShippedGame game_;
  // The lines of the options' table the last purchase showed. A purchase
  // that shows no table leaves its pick for the next table shown, a later
  // turn's: it must still have a place to put them.
  std::vector<std::string> option_months_;
  int32_t human_ = 0;
  int turns_ = 0;
  int trades_ = 0;
};

// The quarter's auto-save records the game and changes none of it: one
// seed played with the auto-save on and off is the same game, quarter
// after quarter, with every seat trading and the human's short sales and
// options in every save.
TEST(Replay, TheAutoSaveChangesNothingInPlay) {
  constexpr int kQuarters = 12;
  TradingSeats off(0);
  off.Play(kQuarters);
  TradingSeats on(1);
  on.Play(kQuarters);
  EXPECT_EQ(off.Saves(), 0);
  EXPECT_GE(on.Saves(), kQuarters - 1);
  EXPECT_GE(on.trades(), 2 * kQuarters) << "the human hardly traded";
  EXPECT_GT(on.Shorts(), 0);
  EXPECT_GT(on.Options(), 0);
  const std::string saved_off = off.Saved(), saved_on = on.Saved();
  ASSERT_GT(saved_off.size(), 100000u);
  EXPECT_TRUE(saved_on == saved_off) << "the auto-saved game played differently from "
                                     << FirstDifference(saved_on, saved_off);
}

// A saved game opened in a program that has played another game goes on
// exactly as in a program started afresh: what the file does not hold (free
// entity slots, ledger records past their counts, cells no save carries)
// is what a fresh program has, not what the other game left.
TEST(Replay, ASaveResumesAlikeInAFreshProgramAndAfterAnotherGame) {
  const std::string& saved = SavedYear();
  const std::string in_fresh = ResumeAQuarter(saved);
  ASSERT_GT(in_fresh.size(), 100000u);
  const struct {
    std::string name;
    bool abandoned;
  } cases[] = {
      {"over the other game, still in memory", false},
      {"after the other game was abandoned mid-turn", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto used = PlayedProgram();
    if (c.abandoned) AbandonGame(*used->g);
    const std::string in_used = ResumeAQuarter(*used, saved);
    EXPECT_TRUE(in_used == in_fresh) << "the save resumed differently from "
                                     << FirstDifference(in_used, in_fresh) << " ("
                                     << in_used.size() << " against " << in_fresh.size()
                                     << " bytes)";
  }
}

// A game started in a program that has just played one begins exactly as
// it would in a program started afresh: nothing of the played game (its
// clock, its running counter, its renamed companies, its news) carries over.
TEST(Replay, ANewGameAfterAPlayedOneStartsAsInAFreshProgram) {
  const soak::GameSpec spec{10, 1, 5, kSeed};
  soak::ShippedGame again(ShippedDataDir(), spec);
  again.AllComputer();
  again.FastForward(kQuarterTicks);
  GameState& s = *again.g;
  s.CorpName(300) = "Renamed In Play";
  s.Headlines(1) = "A headline of the played game";
  // The computer players' purchase stamps live for the whole program run by
  // design; whether the played quarter left one depends on its course.
  for (int32_t p = 1; p <= kMaxPlayers; ++p) s.AutoBuyStamp(p) = 0;
  // The played quarter's notices held the clock, and the turn order of a
  // new game draws on the seconds: the second game starts at the time of
  // day a fresh program starts at.
  again.hp.clock.Set(platform::VirtualClock().Now());
  again.Generate(spec);
  ASSERT_TRUE(again.generated());

  soak::ShippedGame fresh(ShippedDataDir(), spec);
  ASSERT_TRUE(fresh.generated());
  EXPECT_EQ(s.Seed, fresh.g->Seed);
  EXPECT_EQ(s.CorpName(300), fresh.g->CorpName(300));
  for (int32_t i = 1; i <= 60; ++i) EXPECT_EQ(s.Headlines(i), fresh.g->Headlines(i)) << i;
  const std::string first = SavedBytes(again);
  const std::string second = SavedBytes(fresh);
  EXPECT_TRUE(first == second) << "the second game of a program saved differently from "
                               << FirstDifference(first, second);
}

}  // namespace
}  // namespace tess::replay_test
