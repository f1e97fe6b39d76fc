// The stock ticker run in the toolkit as a player runs it: a saved game
// loaded through the File menu, the ticker made fast through its own menu
// setting, START TICKER pressed, whatever pops up meanwhile answered with its
// default button, and the ticker stopped with the same button once every
// entity has had its turn, a quarter has closed and the player's turn has
// gone round to the computer players and back.
//
// The saved game's ticker line is empty, and in this small world (28 active
// companies) the desk's refreshes seldom add a quote to it: the run also
// shows that time goes on when the line runs dry.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include "platform/ui.h"
#include "shell/play/ticker.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing::ticker_wx_test {
namespace {

using platform::wx::FromWx;

constexpr int kTickerSpeedMenu = 650;

// How far a run is to go before the watch stops the ticker: at least `ticks`
// ticks, `wraps` passes back to entity 1 and `turns` ended turns, or `limit`
// on the clock, whichever comes first.
struct RunGoal {
  int ticks = 0;
  int wraps = 0;
  int turns = 0;
  std::chrono::milliseconds limit{0};
};

// Presses the default button of a window that has one, as Enter would;
// true when there was one.
bool PressDefault(wxTopLevelWindow* window) {
  auto* button = dynamic_cast<wxButton*>(window->GetDefaultItem());
  if (!button || !button->IsEnabled()) return false;
  Fire(button, wxEVT_BUTTON);
  return true;
}

// A click on the ticker's button, a framed label that reports clicks; a
// disabled one gets none from the toolkit.
void ClickTickerButton(GameState& g) {
  wxWindow* button = Ui().ControlWindow(g.hForm1, kTickerButton);
  ASSERT_TRUE(button->IsEnabled());
  Mouse(button, wxEVT_LEFT_DOWN);
  Mouse(button, wxEVT_LEFT_UP);
}

// Watches the running ticker from a timer, as a player at the screen
// watches it: answers what pops up and notes its text, notes notices the
// game hands to its pop-up program, follows COCNT, and presses the ticker
// button again once the game has run far enough.
class TickerWatch {
 public:
  TickerWatch(GameState& g, std::string notice_file, RunGoal goal)
      : g_(g), notice_file_(std::move(notice_file)), goal_(goal), last_cocnt_(g.COCNT) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
  }
  ~TickerWatch() { timer_.Stop(); }

  void Start() {
    began_ = std::chrono::steady_clock::now();
    last_cocnt_ = g_.COCNT;
    last_trades_ = g_.TurnTrades;
    first_line_ = g_.TickerText;
    timer_.Start(15);
  }
  bool Stopped() const { return stopped_; }
  bool OutOfTime() const { return std::chrono::steady_clock::now() - began_ > goal_.limit; }
  bool GoalReached() const {
    return wraps_ >= goal_.wraps && ticks_ >= goal_.ticks && turns_ >= goal_.turns;
  }
  int Turns() const { return turns_; }
  int Ticks() const { return ticks_; }
  int Wraps() const { return wraps_; }
  bool LineMoved() const { return line_moved_; }
  const std::vector<std::string>& PopUps() const { return popups_; }
  const std::vector<std::string>& Notices() const { return notices_; }

 private:
  void Look() {
    if (busy_) return;
    busy_ = true;
    AnswerPopUps();
    NoteNotice();
    FollowCount();
    line_moved_ = line_moved_ || g_.TickerText != first_line_;
    StopWhenDone();
    busy_ = false;
  }

  // Presses the ticker button once the goal is reached; a ticker that keeps
  // running after it is held, as a turn change holds it, so that the test
  // ends with a failure rather than at its time-out.
  void StopWhenDone() {
    const auto now = std::chrono::steady_clock::now();
    if (!stopped_ && g_.TickerState == "RUN" && (GoalReached() || OutOfTime())) {
      stopped_ = true;
      stopped_at_ = now;
      ClickTickerButton(g_);
    }
    if (stopped_ && g_.TickerState == "RUN" && g_.TickerHeld != "Y" &&
        now - stopped_at_ > std::chrono::seconds(5)) {
      ADD_FAILURE() << "the ticker still runs 5 s after its button was pressed to stop it";
      g_.TickerHeld = "Y";
    }
  }

  // Every window shown besides the desk and the ticker's own strip is
  // something that popped up.
  void AnswerPopUps() {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* window = dynamic_cast<wxTopLevelWindow*>(w);
      if (!window || !window->IsShown() || window->IsBeingDeleted()) continue;
      if (window == Ui().FormWindow(g_.hForm1) || window == Ui().FormWindow(g_.hTicker)) continue;
      Answer(window);
    }
  }

  void Answer(wxTopLevelWindow* window) {
    if (auto* box = dynamic_cast<platform::wx::MessageBoxDialog*>(window)) {
      if (!box->IsModal()) return;
      popups_.push_back("box: " + FromWx(box->GetTitle()) + " | " + FromWx(box->GetMessage()));
      if (!PressDefault(box)) box->EndModal(wxID_OK);
      return;
    }
    if (auto* entry = dynamic_cast<wxTextEntryDialog*>(window)) {
      if (!entry->IsModal()) return;
      popups_.push_back("entry: " + FromWx(entry->GetTitle()));
      entry->EndModal(wxID_OK);
      return;
    }
    if (!answered_.insert(window).second) return;
    popups_.push_back("form: " + FromWx(window->GetTitle()));
    if (!PressDefault(window)) window->Close();
  }

  // The game writes each notice to a file for its pop-up program.
  void NoteNotice() {
    std::ifstream in(notice_file_, std::ios::binary);
    if (!in) return;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(notice_file_, ec);
    if (text == last_notice_ && stamp == last_stamp_) return;
    last_notice_ = text;
    last_stamp_ = stamp;
    notices_.push_back(text);
  }

  // COCNT runs 1..kMaxEntity and starts again at 1: the players' own ticks
  // and the quarter's close come right after a wrap.
  void FollowCount() {
    const int32_t now = g_.COCNT;
    if (now < last_cocnt_) wraps_ += 1;
    ticks_ += (now - last_cocnt_ + kMaxEntity) % kMaxEntity;
    last_cocnt_ = now;
    // A turn that ended starts the next one with no transactions made.
    if (g_.TurnTrades < last_trades_) turns_ += 1;
    last_trades_ = g_.TurnTrades;
  }

  GameState& g_;
  std::string notice_file_;
  RunGoal goal_;
  wxTimer timer_;
  std::chrono::steady_clock::time_point began_;
  std::chrono::steady_clock::time_point stopped_at_;
  bool busy_ = false;
  bool stopped_ = false;
  int32_t last_cocnt_;
  std::string first_line_;
  bool line_moved_ = false;
  int ticks_ = 0;
  int wraps_ = 0;
  int32_t last_trades_ = 0;
  int turns_ = 0;
  std::set<wxWindow*> answered_;
  std::vector<std::string> popups_;
  std::vector<std::string> notices_;
  std::string last_notice_;
  std::filesystem::file_time_type last_stamp_{};
};

class TickerOnScreen : public DeskOnScreen {
 protected:
  // Options > Ticker Speed, answered with `speed`.
  void SetSpeed(int speed) {
    Later([speed] {
      auto* entry = OpenDialog<wxTextEntryDialog>();
      ASSERT_NE(entry, nullptr);
      entry->SetValue(std::to_string(speed));
      entry->EndModal(wxID_OK);
    });
    wxCommandEvent pick(wxEVT_MENU, kTickerSpeedMenu);
    Ui().FormWindow(desk())->ProcessWindowEvent(pick);
    EXPECT_EQ(g().TickerSpeed, speed);
  }

  // The saved game loaded, the ticker at full speed, START TICKER pressed
  // (again whenever the game stopped the ticker by itself, at a turn's end
  // say) until the watch has stopped it; then a picture of the desk.
  void RunTicker(TickerWatch& watch, const std::string& shot) {
    OpenLastGame();
    // The saved game has an antitrust suit pending between two companies. Its
    // hearing starts the lawsuit module and waits for the player to close it,
    // and the test's folder holds no module: withdraw the suit beforehand.
    g().Defendant = 0;
    // A suit filed while the ticker runs is heard all the same, and the game
    // reports that the module did not start; how far the ticker gets in its
    // time, and so whether a suit comes up, depends on the machine's load.
    errors_.Allow("ATrustGoEXE", kErrFileNotFound);
    SetSpeed(100);
    Settle();
    before_ = {g().COCNT, QuarterNumber(), Shown(kTickerLine), Shot("desk_before_ticker.png")};
    watch.Start();
    while (!watch.Stopped() && !watch.OutOfTime() && presses_ < 20) {
      EXPECT_EQ(Shown(kTickerButton), "START TICKER");
      ClickTickerButton(g());
      ++presses_;
      Settle();
    }
    after_ = Shot(shot);
    std::cout << "presses " << presses_ << ", ticks " << watch.Ticks() << ", wraps "
              << watch.Wraps() << ", turns " << watch.Turns() << ", COCNT " << before_.cocnt
              << " -> " << g().COCNT << "\npop-ups:" << Listed(watch.PopUps())
              << "\nnotices:" << Listed(watch.Notices()) << "\n";
  }

  // The first entity whose cash or market value is not a finite number.
  int32_t FirstNotFinite() {
    for (int32_t n = 1; n <= kMaxEntity; ++n)
      if (!std::isfinite(g().Cash(n)) || !std::isfinite(g().MktValue(n))) return n;
    return 0;
  }

  // The ticker is off as the button leaves it once its loop has ended, and
  // the game is still on.
  void CheckStoppedAndSane(const TickerWatch& watch) {
    EXPECT_TRUE(watch.Stopped()) << "the ticker stopped before its button was pressed again";
    EXPECT_NE(g().TickerState, "RUN");
    EXPECT_EQ(g().TickerOn, 0);
    EXPECT_NE(g().TickerHeld, "Y");
    EXPECT_EQ(g().hTicker, 0);
    EXPECT_EQ(Ui().GetText(desk(), kTickerButton), "START TICKER");
    EXPECT_EQ(Shown(kTickerButton), "START TICKER");
    EXPECT_EQ(FirstNotFinite(), 0);
    EXPECT_EQ(g().NoGame, "N");
    EXPECT_EQ(g().GameLoaded, 1);
    for (const std::string& text : watch.PopUps())
      EXPECT_EQ(text.find("Anomalous value"), std::string::npos) << text;
  }

  static std::string Listed(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
  }

  std::string NoticeFile() const { return folder() + "TMP_TAVRIN.DAT"; }

  int32_t QuarterNumber() { return 4 * g().Year + g().Quarter; }

  struct Before {
    int32_t cocnt = 0;
    int32_t quarter = 0;
    std::string line;
    wxImage shot;
  } before_;
  wxImage after_;
  int presses_ = 0;
};

TEST_F(TickerOnScreen, TickerRunsRoundTheWorldAndStopsOnItsButton) {
  TickerWatch watch(g(), NoticeFile(), {kMaxEntity, 1, 1, std::chrono::seconds(60)});
  OnDesk([&] {
    RunTicker(watch, "desk_after_ticker.png");
    EXPECT_TRUE(watch.GoalReached())
        << "ran out of time after " << watch.Ticks() << " ticks, " << watch.Wraps() << " wraps";
    EXPECT_NE(g().COCNT, before_.cocnt);
    // The line scrolled while the ticker ran, and shows the start of what is
    // left to scroll, on screen too. A line that ran dry is refilled with the
    // text it started with, so the line at the stop may read as it did before.
    EXPECT_TRUE(watch.LineMoved());
    EXPECT_EQ(g().TickerText.rfind(Shown(kTickerLine), 0), 0u) << Shown(kTickerLine);
    if (Shown(kTickerLine) != before_.line) {
      EXPECT_TRUE(LooksChanged(before_.shot, after_, kTickerLine));
    }
    EXPECT_GT(QuarterNumber(), before_.quarter) << "no quarter was closed";
    CheckStoppedAndSane(watch);
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::ticker_wx_test
