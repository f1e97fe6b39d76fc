// The banks' change of heart at full ticker speed: the quarter's credit step
// shows its headline as a notice now and then, and that is the only place
// the notice comes from. Once the step has had its tick, the headline waits
// for the news list and is posted there; nothing shows it again, whether the
// clock runs on the ticker or in the bursts of days that the desk's commands
// let pass; in pounds as in dollars, with several humans at one screen, and
// in a game saved after the step and opened again, whose headlines come back
// from the file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/play/ticker.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::credit_notice_test {
namespace {

using platform::headless::FormDriver;

constexpr int32_t kCreditStepTick = 960;  // the entity counter of the quarter's credit step
constexpr int32_t kOilNewsTick = 990;     // ... and of the oil news, which shows a waiting headline

bool CreditNotice(const std::string& text) {
  for (const char* headline : {"Banks grow more aggressive in lending, increasing loan limits",
                               "As rates rise, banks tighten lines of credit for corporations"})
    if (text.find(headline) != std::string::npos) return true;
  return false;
}

// Whether the game's list of headlines holds a credit headline.
bool HeadlineKept(const GameState& g) {
  for (int32_t i = 1; i <= 60; ++i)
    if (CreditNotice(g.Headlines(i))) return true;
  return false;
}

enum class Clock { kTickerButton, kCommandBursts };

// A single-screen game of `humans` human and computer players, four in all,
// on the shipped world, with the ticker at its fastest and every notice
// shown.
struct FullSpeedGame {
  soak::ShippedGame game{tess::testing::ShippedDataDir()};
  GameState& g = *game.g;
  // Credit notices by the quarter whose credit step had run last when they
  // came up ("2028 Q1 step"), or by the tick that showed them elsewhere.
  std::map<std::string, int> at_step;
  std::vector<std::string> elsewhere;
  std::size_t seen = 0;  // notices already sorted

  FullSpeedGame(int32_t humans, uint32_t seed) {
    PrepareSingleScreen(g);
    g.ChartSize = 2;
    CreateColorBrushes(g);
    LoadStockFonts(g);
    InitMonthNames(g);
    game.Generate({4, humans, 5, seed});
    g.TickerSpeed = 100;
    g.SuppressPopupSetting = 0;
    game.hp.ui.AcceptAllBoxes();
    game.hp.ui.OnEveryForm("FORM4", [](FormDriver& f) { f.Close(); });
  }

  // Plays until `years` game years have passed since the start, sorting
  // every credit notice by the tick that showed it. With `reopen`, the game
  // is saved and opened again, as the File menu does it, after the credit
  // step has shown its notice and before the oil news of the same quarter,
  // so that the headlines the game keeps come back from the file.
  void Play(Clock clock, int32_t years, bool reopen = false) {
    const int32_t end = g.StartYear + years;
    int32_t counter_before = g.COCNT;
    g.after_tick = [&](const GameState& s) {
      const auto& notices = game.hp.processes.Notices();
      for (; seen < notices.size(); ++seen) {
        if (!CreditNotice(notices[seen])) continue;
        const std::string when = std::to_string(s.Year) + " Q" + std::to_string(s.Quarter);
        if (counter_before == kCreditStepTick)
          at_step[when + " step"] += 1;
        else
          elsewhere.push_back(when + " tick " + std::to_string(counter_before));
      }
      counter_before = s.COCNT;
    };
    game.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      for (int i = 0; i < 2000 && g.Year < end && g.NoGame != "Y" && f.IsOpen(); ++i) {
        if (reopen && !at_step.empty() && g.COCNT > kCreditStepTick && g.COCNT < kOilNewsTick) {
          reopen = false;
          g.GameNum = 2;
          SaveGame(g, 0);
          ASSERT_TRUE(g.files().Exists(SlotFileName(2)));
          ASSERT_TRUE(OpenSlot(g, 2));
          EXPECT_TRUE(HeadlineKept(g));
          g.TickerSpeed = 100;
          counter_before = g.COCNT;
          reopened = true;
        }
        if (clock == Clock::kTickerButton) {
          f.Click(kTickerButton);  // runs until the turn ends
        } else {
          // A command's days with the ticker standing; the human's turn
          // goes on, and each burst comes after the pause of a notice.
          g.TickerState.clear();
          g.TurnTrades = 0;
          game.hp.clock.Advance(3.0);
          TickBurst(g, 20);
        }
      }
      if (f.IsOpen()) f.Close();
    });
    ShowDeskWindow(g, 0);
    g.after_tick = nullptr;
  }
  bool reopened = false;
};

struct GameSetUp {
  const char* name;
  int32_t humans;
  uint32_t seed;  // one whose credit step shows its notice in two years
  Clock clock;
  bool reopened;  // saved after the credit step's notice, then opened
};

TEST(CreditNoticeAtFullSpeed, ComesOnlyFromTheCreditStepOncePerQuarter) {
  const GameSetUp setups[] = {
      {"ticker", 1, 2, Clock::kTickerButton, false},
      {"command bursts", 1, 2, Clock::kCommandBursts, false},
      {"three humans at one screen, ticker", 3, 2, Clock::kTickerButton, false},
      {"saved after the step and opened again", 1, 2, Clock::kCommandBursts, true},
  };
  for (const GameSetUp& s : setups) {
    SCOPED_TRACE(s.name);
    FullSpeedGame w(s.humans, s.seed);
    w.Play(s.clock, 2, s.reopened);
    EXPECT_EQ(w.reopened, s.reopened);
    EXPECT_GE(w.g.Year, w.g.StartYear + 2);
    EXPECT_TRUE(w.game.errors.empty());
    EXPECT_FALSE(w.at_step.empty());
    for (const auto& [when, count] : w.at_step) EXPECT_EQ(count, 1) << when;
    EXPECT_TRUE(w.elsewhere.empty()) << w.elsewhere.size() << " more, first " << w.elsewhere.front();
  }
}

}  // namespace
}  // namespace tess::testing::credit_notice_test
