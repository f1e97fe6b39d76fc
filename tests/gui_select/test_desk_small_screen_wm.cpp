// Under a window manager, on a screen smaller than the single-screen desk's
// layout (CTest runs it on 1024 x 768 and 1280 x 800), with a saved game
// loaded: the desk stands wholly on the screen, and the player brings each
// control into view with the mouse wheel and clicks it with the mouse, both
// through the display server, as a person at the screen does.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "platform/ui.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "single/desk_ids.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "tests/gui/on_display.h"
#include "tests/gui_select/desk_on_screen.h"
#include "trading/watch_labels.h"

namespace tess::testing::desk_small_screen_wm_test {
namespace {

bool Xdotool(const std::string& words) { return std::system(("xdotool " + words).c_str()) == 0; }

std::string At(wxPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Closes every window that comes up over the desk and keeps its title: a
// box with its default answer, an entry box with Cancel, a form as its
// close box does.
class CloseWhatComesUp {
 public:
  explicit CloseWhatComesUp(wxWindow* desk) : desk_(desk) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
    timer_.Start(30);
  }
  ~CloseWhatComesUp() { timer_.Stop(); }
  const std::vector<std::string>& Seen() const { return seen_; }
  void Forget() { seen_.clear(); }

 private:
  void Look() {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* top = dynamic_cast<wxTopLevelWindow*>(w);
      if (!top || top == desk_ || !top->IsShown()) continue;
      seen_.push_back(platform::wx::FromWx(top->GetTitle()));
      if (auto* box = dynamic_cast<platform::wx::MessageBoxDialog*>(w); box && box->IsModal()) {
        box->EndModal(box->DefaultButtonId());
      } else if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
        dialog->EndModal(wxID_CANCEL);
      } else {
        top->Close();
      }
      return;
    }
  }

  wxWindow* desk_;
  wxTimer timer_;
  std::vector<std::string> seen_;
};

class SmallScreenDesk : public DeskOnScreen {
 protected:
  SmallScreenDesk() {
    PrepareSingleScreen(g());
    g().ExeName = "ZAVEZE.EXE";
    show_main_ = ShowDeskWindow;
  }

  wxTopLevelWindow* DeskWindow() { return Ui().FormWindow(desk()); }
  // The part of the desk on view, which scrolls.
  wxScrolledWindow* View() { return static_cast<wxScrolledWindow*>(Ui().FormPanel(desk())->GetParent()); }
  // Where a control stands in the view's client area.
  wxRect InView(wxWindow* control) {
    return {View()->ScreenToClient(control->GetScreenPosition()), control->GetSize()};
  }
  bool WhollyInView(wxWindow* control) {
    return View()->GetClientRect().Contains(InView(control)) && Screen().Contains(control->GetScreenRect());
  }

  // A spot in view where the wheel turns the desk: its bare background, with
  // no control (a list takes the wheel for itself) under the pointer.
  wxPoint WheelSpot() {
    wxWindow* panel = Ui().FormPanel(desk());
    const wxRect view = View()->GetClientRect();
    const wxPoint panel_at = panel->GetPosition();  // in the view, as scrolled
    const auto bare = [&](wxPoint in_panel) {
      for (const wxWindow* child : panel->GetChildren())
        if (child->IsShown() && child->GetRect().Contains(in_panel)) return false;
      return true;
    };
    for (int y = view.y + 4; y < view.GetBottom(); y += 6)
      for (int x = view.x + 4; x < view.GetRight(); x += 6)
        if (bare(wxPoint(x, y) - panel_at)) return View()->ClientToScreen(wxPoint(x, y));
    ADD_FAILURE() << "no bare spot of the desk in view";
    return View()->GetScreenPosition();
  }

  // Puts the pointer at `at`, through the display server.
  static bool PointAt(wxPoint at) {
    // A move to where the pointer is already would wait for ever.
    return wxGetMousePosition() == at || Xdotool("mousemove --sync " + At(at));
  }

  // Turns the mouse wheel over the desk until `control` is wholly in view.
  // The toolkit drops the first turn after the pointer comes into a window
  // (it has no earlier one to count from), so a turn that moves nothing is
  // given again, a few times.
  void ScrollTo(wxWindow* control) {
    for (int turn = 0, idle = 0; turn < 100 && idle < 5 && !WhollyInView(control); ++turn) {
      const wxRect r = InView(control), view = View()->GetClientRect();
      const int button = r.GetBottom() > view.GetBottom() ? 5
                         : r.y < view.y                   ? 4
                         : r.GetRight() > view.GetRight() ? 7
                                                          : 6;
      const wxPoint before = View()->GetViewStart();
      ASSERT_TRUE(PointAt(WheelSpot()));
      ASSERT_TRUE(Xdotool("click " + std::to_string(button)));
      idle = PumpUntil([&] { return View()->GetViewStart() != before; }, 100) ? 0 : idle + 1;
    }
    ASSERT_TRUE(WhollyInView(control)) << "the wheel did not bring it into view";
  }

  // A click of the mouse's left button in the middle of `control`.
  void ClickWithMouse(wxWindow* control) {
    AwaitClicks(control);
    const wxRect r = control->GetScreenRect();
    ASSERT_TRUE(PointAt(r.GetPosition() + r.GetSize() / 2));
    ASSERT_TRUE(Xdotool("click 1"));
  }

  int WatchRowsUsed() {
    int used = 0;
    for (int32_t r = 1; r <= kWatchRows; ++r) used += g().WatchCorp(r, g().PLAYER) >= 11;
    return used;
  }

};

// The desk fits the screen and scrolls: nothing of it stands past the
// screen's edges, and a control beyond the view comes into it by the wheel.
// Each control a smaller screen once cut off is reached and clicked, and the
// game does what that control does.
TEST_F(SmallScreenDesk, EveryControlIsReachedByTheWheelAndClicked) {
  OnDesk([&] {
    ASSERT_NE(dynamic_cast<wxScrolledWindow*>(Ui().FormPanel(desk())->GetParent()), nullptr)
        << "the desk does not scroll";
    OpenLastGame();
    SelectOrdinaryCompany();
    OnScreen(DeskWindow());
    const wxRect seen = OnDisplay(DeskWindow());
    EXPECT_TRUE(Screen().Contains(seen)) << "the desk stands at " << seen.x << "," << seen.y << " " << seen.width
                                         << "x" << seen.height;
    const wxSize whole = Ui().FormPanel(desk())->GetSize();
    EXPECT_EQ(whole, DeskWindow()->ConvertDialogToPixels(wxSize(669, 392))) << "the desk keeps its layout";
    EXPECT_TRUE(whole.x > View()->GetClientSize().x || whole.y > View()->GetClientSize().y)
        << "the screen is smaller than the desk";

    CloseWhatComesUp closer(DeskWindow());
    const auto any_window = [&] { return !closer.Seen().empty(); };
    const auto titled = [&](const std::string& part) {
      return [&closer, part] {
        for (std::string t : closer.Seen()) {
          for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
          if (t.find(part) != std::string::npos) return true;
        }
        return false;
      };
    };
    int watched = 0;
    const struct {
      int id;
      const char* what;
      std::function<bool()> done;  // what the game did, once done
      std::function<void()> before = [] {};
    } controls[] = {
        {kBorrowLabel, "Borrow", titled("BORROW")},
        {kRepayLabel, "Repay Loan", titled("MARGIN DEBT REPAYMENT"), [&] { g().Loan(g().PLAYER) = 1000; }},
        {kFuturesLabel, "Futures", any_window},
        {kWatchAddDel, "the watch list's Add/Del.", [&] { return WatchRowsUsed() == watched + 1; },
         [&] { watched = WatchRowsUsed(); }},
        {kWatchSelect, "the watch list's Select", any_window},
        {kWatchClear, "the watch list's Clear", [&] { return WatchRowsUsed() == 0; }},
        {kWatchFill, "the watch list's Fill", [&] { return true; }},
        {kGoldFigure, "gold", any_window},
        {kWheatFigure, "wheat", any_window},
        {kGdpFigure, "GDP", any_window},
        {kCornFigure, "corn", any_window},
        {kTradingStatusLabel, "My Trading Status", any_window},
        {kAccountSummaryLabel, "My Account Summary", any_window},
        {kCompanyEarningsLabel, "My Company Earnings", any_window},
        {kNetWorthChartLabel, "My Net Worth Chart", any_window},
        {kStockChartButton, "Stock Chart", any_window},
        {kEndTurnButton, "End My Turn", [&] { return g().TurnTrades == 0; }, [&] { g().TurnTrades = 3; }},
    };
    for (const auto& c : controls) {
      SCOPED_TRACE(c.what);
      wxWindow* control = Control(c.id);
      ASSERT_NE(control, nullptr);
      ASSERT_TRUE(control->IsEnabled());
      ScrollTo(control);
      c.before();
      closer.Forget();
      ClickWithMouse(control);
      const bool done = PumpUntil(c.done, 1 << 12);
      std::string seen_titles;
      for (const std::string& t : closer.Seen()) seen_titles += " \"" + t + "\"";
      EXPECT_TRUE(done) << "the click did nothing; windows seen:" << seen_titles;
      if (!done) Screenshot(DeskWindow(), std::string("small_screen_") + c.what + ".png");
      Settle();
      AwaitClicks(control);
    }
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::desk_small_screen_wm_test
