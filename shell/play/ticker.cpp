#include "shell/play/ticker.h"

#include <algorithm>

#include "engine/news/events.h"
#include "engine/tick/big_loop.h"
#include "market/holdings.h"
#include "market/prime_rate.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "reports/earnings.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/play/command_guard.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "shell/play/turns.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities.h"
#include "trading/watch_list.h"

namespace tess {

namespace {

constexpr int kShownChars = 60;     // the ticker label shows at most this much

double Now(GameState& g) { return g.clock().SecondsSinceMidnight(); }

// How many ticks a burst runs: the count asked for or a random 10..20,
// half as many again at high speeds, and one while the ticker loop runs.
int32_t BurstLength(GameState& g, int32_t count) {
  int32_t k = static_cast<int32_t>(g.rng.Range(10, 20));
  if (count >= 1) k = count;
  if (g.TickerSpeed > 75) {
    k = text::CInt(k * 1.5);
    if (g.TickerSpeed > 92) k = text::CInt(k * 1.5);
  }
  if (g.TickerState == "STOP" || g.TickerState == "RUN") k = 1;
  return k;
}

enum class Scroll { kShown, kStopped };

// Scrolls the ticker line one character and shows it, then sleeps as long
// as the speed setting asks. Ticks only run while the line scrolls, so a line
// that has run dry (the refresh adds quotes only now and then, and a game may
// have been saved with it empty) is refilled rather than stopping time.
Scroll ScrollTicker(GameState& g) {
  if (g.TickerText.empty()) g.TickerText = kTickerFiller;
  g.TickerText.erase(0, 1);
  const auto n = std::min<std::size_t>(g.TickerText.size(), kShownChars);
  if (g.TickerState == "STOP") return Scroll::kStopped;
  g.ui().SetText(g.hForm1, kTickerLine, g.TickerText.substr(0, n));
  if (g.TickerSpeed == 0) g.TickerSpeed = 50;
  const int ms = (100 - g.TickerSpeed) * 2;
  if (ms > 0) g.clock().SleepMs(ms);
  return Scroll::kShown;
}

// A company the player follows (selected, last selected or held) whose turn
// it is.
bool Followed(GameState& g, int32_t n) {
  if (n < kFirstCorp || g.ST(n) != 1) return false;
  if (n == g.Selected || n == g.LastCorp) return true;
  return g.PLAYER > 0 && HoldingSlot(g, g.PLAYER, n) != 0;
}

// Shows the earnings report of the company whose turn it is, with the
// main window pointing at it meanwhile.
void FollowedEarnings(GameState& g) {
  const int32_t n = g.COCNT;
  if (n == g.Selected) ShowNextReport(g);
  if (g.SuppressEarnSetting != 0) return;
  platform::Ui& ui = g.ui();
  g.clock().SleepMs(300);
  g.ChartEntity = n;
  ShowGameDate(g);
  if (n != g.Selected) ui.SetText(g.hForm1, kStockLabel, " Click 'GO' to select " + g.Sym(n));
  ui.SetText(g.hForm1, kSymbolBox, g.Sym(n));
  EarnReport(g, n);
  // The desk's name line is its own: its routine writes it back.
  if (!DeskCall(g, g.desk.DeskFigures))
    ui.SetText(g.hForm1, kStockLabel, " Stock:  " + text::Replace(g.SelectedName, "&", "&&"));
  if (g.Selected >= kFirstCorp) ui.SetText(g.hForm1, kSymbolBox, g.Sym(g.Selected));
  g.ChartEntity = 0;
  RefreshWatchList(g, n - 1, n + 1);
}

// One tick's work after the scroll: events, the entity's turn, the news
// item, a followed company's report, demand and the yearly economy steps.
void RunTick(GameState& g) {
  TickEvents(g);
  BigLoop(g);
  ShowPendingNews(g);
  if (Followed(g, g.COCNT)) FollowedEarnings(g);
  if (g.COCNT > kLastInsurer) CutDemand(g);
  g.Seed += 1;
  if (g.PhaseCount > 22) {
    NewYear(g);
    CommodBands(g);
    MoveCommodities(g);
    ChangePrime(g);
  }
}

// The news list is refreshed when something was posted, or when the newest
// headline has changed since the last refresh.
void RefreshNewsAfterBurst(GameState& g) {
  if (g.NothingPosted.empty()) {
    RefreshNewsList(g);
  } else {
    const std::string start = text::Left(g.Headlines(60), 9);
    if (start != g.LastHeadlineStart) {
      RefreshNewsList(g);
      g.LastHeadlineStart = start;
    }
  }
  g.NothingPosted.clear();
}

void AfterBurst(GameState& g) {
  AddNews(g, 0, 0);
  RefreshNewsAfterBurst(g);
  if (g.TickerState == "RUN" || g.ModeWord == "SUPP") {
    g.UpdateCounter += 1;
    if (g.UpdateCounter >= 40) {
      UpdateAll(g);
      g.UpdateCounter = 0;
    }
  } else {
    UpdateAll(g);
  }
  DeskCall(g, g.desk.TradeCaptions);
  if (g.TurnTrades >= kTradesPerTurn && g.ModeWord != "AUTO") {
    UpdateAll(g);
    g.TickerHeld = "Y";
    TurnEnded(g);
    if (g.NoGame != "Y") g.TickerHeld = "N";
  }
  if (g.Year == g.EndYear) {
    g.TurnTrades = kTradesPerTurn;
    g.GameOverFlag = 0;
    g.TickerText = " ...GAME OVER...!";
    g.ui().SetText(g.hForm1, kTickerLine, g.TickerText);
  }
}

bool TickerWindowProc(platform::FormHandle, const platform::Event&) { return false; }

void CloseTickerWindow(GameState& g) {
  if (g.hTicker != 0) g.ui().EndForm(g.hTicker, 0);
  g.hTicker = 0;
}

void OpenTickerWindow(GameState& g, platform::FormHandle parent) {
  platform::FormSpec spec{"TICKER", "", 147, 199, 341, 10};
  spec.style.caption = false;
  spec.style.system_menu = false;
  spec.style.modal_frame = false;
  g.hTicker = g.ui().NewForm(parent, spec);
  g.ui().SetCallback(g.hTicker, TickerWindowProc);
  g.ui().ShowModeless(g.hTicker, false);
}

// One turn of the ticker loop; false when the loop is to end.
bool TickerStep(GameState& g, bool& restart) {
  platform::Ui& ui = g.ui();
  ui.PumpOne();
  if (g.NoGame == "Y" || g.TickerHeld == "Y") {
    g.TickerState = "STOP";
    return false;
  }
  // With a lone human, leaving the main window pauses the ticker until the
  // player comes back to it.
  if (HumansStillIn(g) == 1 && !ui.IsForeground(g.hForm1) && g.TickerState == "RUN")
    restart = true;
  if (restart && ui.IsForeground(g.hForm1)) return false;
  if (Now(g) > g.TickDeadline) g.TickDeadline = 0;
  if (g.TickerState == "RUN" && Now(g) > g.TickDeadline) {
    TickBurst(g, 0);
  } else if (g.TickerState == "RUN" && g.ListRefreshCount < 2) {
    RefreshNewsList(g);
    g.ListRefreshCount += 1;
  }
  if (g.TickerState != "RUN") {
    g.TickerOn = 0;
    return false;
  }
  return true;
}

// Runs the loop in a fresh ticker window; true when it is to start again.
// The return to the main window restarts only a clock that still runs: the
// click that brings the player back is often the one on the ticker button,
// and a clock the player has just stopped stays stopped.
bool TickerLoop(GameState& g, platform::FormHandle parent) {
  CloseTickerWindow(g);
  OpenTickerWindow(g, parent);
  g.TickerState = "RUN";
  g.ListRefreshCount = 0;
  bool restart = false;
  while (TickerStep(g, restart)) {
  }
  const bool again = restart && g.TickerState == "RUN";
  if (g.NothingPosted.empty()) RefreshNewsList(g);
  g.TickerState.clear();
  CloseTickerWindow(g);
  return again;
}

}  // namespace

namespace {

// The game has reached its end, or ended while the burst ran (a closed
// account, or a burst started from a window a tick opened).
bool GameClockStopped(const GameState& g) { return g.NoGame == "Y" || g.Year == g.EndYear; }

void Burst(GameState& g, int32_t count) {
  if (g.ui().IsMinimized(g.hForm1)) PauseTicker(g, 2.0);
  if (Now(g) + 0.6 < g.TickDeadline) return;
  g.Seed += g.clock().Now().second;
  if (g.Seed > 32000) g.Seed -= 31000;
  const int32_t k = BurstLength(g, count);
  for (int32_t i = 1; i <= k; ++i) {
    if (g.ModeWord != "SUPP") {
      if (ScrollTicker(g) == Scroll::kStopped) break;
    }
    RunTick(g);
    if (g.after_tick) g.after_tick(g);
    // The last year's close ends the game: no tick runs past it, so the
    // final standings show the world as it closed.
    if (GameClockStopped(g)) break;
  }
  AfterBurst(g);
}

}  // namespace

void StopTicker(GameState& g) {
  g.TickerState = "STOP";
  if (g.hTicker != 0) g.ui().EndForm(g.hTicker, 0);
  g.hTicker = 0;
  g.TickerOn = 0;
}

void SilentFastForward(GameState& g, int32_t ticks) {
  g.TickDeadline = 0;
  g.TickerState.clear();
  g.TickerOn = 0;
  g.ModeWord = "SUPP";
  TickBurst(g, ticks);
  g.ModeWord.clear();
}

void TickBurst(GameState& g, int32_t count) {
  if (g.NoGame == "Y" || g.TickerHeld == "Y" || g.GameLoaded == 0) return;
  Guarded(g, "TickBurst", [&] { Burst(g, count); });
}

void RunTicker(GameState& g, platform::FormHandle parent) {
  while (TickerLoop(g, parent)) {
    g.TickerState = "RUN";
    g.TickerOn = 1;
    PauseTicker(g, 0.8);
    TickBurst(g, 1);
  }
}

void StartGameCells(GameState& g) {
  g.Seed = g.StartSeed;
  g.TickerText = kTickerFiller;
  InitNewsLines(g);
}


}  // namespace tess
