// Under a window manager, on the screen the test runs on (CTest runs it on
// 1440 x 900, 1280 x 800 and 1024 x 768), with a saved game loaded in each
// edition: every menu window and submenu, and the windows they open, comes
// up wholly within the screen's work area, frame and title bar included, and
// in front of the main window that stays up beside it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "platform/ui.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "shell/play/ticker.h"
#include "single/desk_ids.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "text/numbers.h"
#include "trading/alerts.h"
#include "trading/bonds.h"
#include "tests/gui_select/desk_on_screen.h"
#include "tests/gui/on_display.h"

namespace tess::testing::windows_wm_test {
namespace {

using platform::FormHandle;

// Control ids of the multi-screen edition's menu windows.
constexpr int kClose = 1;
constexpr int kResearchCompanyInfo = 1125, kResearchIndustryInfo = 1120;
constexpr int kMiscPrices = 705, kMiscQuotes = 703;
constexpr int kResearchSearch = 1110, kSearchClose = 388;
constexpr int kAccountStatus = 127;

// The part of the screen that windows may take.
wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }

std::string Text(const wxRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

class WindowsOnScreen : public DeskOnScreen {
 protected:
  wxTopLevelWindow* MainWindow() { return Ui().FormWindow(desk()); }

  // Opens the form `name` by a click on `opener` (a button, or a framed label
  // that reports clicks), runs `inside` once it is on screen, and closes it by
  // its close button (`close`) unless `inside` ended it.
  void WhileOpen(wxWindow* opener, const char* name, const std::function<void(FormHandle, wxTopLevelWindow*)>& inside,
                 int close = kClose) {
    ASSERT_NE(opener, nullptr) << name;
    AwaitClicks(opener);
    Later([&, name] {
      const FormHandle f = Ui().FindForm(name);
      ASSERT_NE(f, 0) << name << " did not open";
      wxTopLevelWindow* window = Ui().FormWindow(f);
      OnScreen(window);
      Settle();
      inside(f, window);
      if (Ui().IsOpen(f)) Fire(Ui().ControlWindow(f, close), wxEVT_BUTTON);
    });
    if (dynamic_cast<wxButton*>(opener))
      Fire(opener, wxEVT_BUTTON);
    else
      ClickLabel(opener);
    Settle();
  }

  // The window stands wholly within the screen's work area, frame and title
  // bar as the window manager drew them included.
  void ExpectWhole(const std::string& what, wxTopLevelWindow* window) {
    const wxRect seen = OnDisplay(window);
    EXPECT_TRUE(WorkArea().Contains(seen)) << what << " stands at " << Text(seen) << " in a work area of "
                                           << Text(WorkArea());
  }

  // The window is in front of the main window, when that is up.
  void ExpectInFrontOfMain(const std::string& what, wxTopLevelWindow* window) {
    if (!MainWindow()->IsShown()) return;
    EXPECT_TRUE(StackedAbove(window, MainWindow())) << what << " is behind the main window";
  }

  void ExpectWholeInFront(const std::string& what, wxTopLevelWindow* window) {
    ExpectWhole(what, window);
    ExpectInFrontOfMain(what, window);
  }
};

// Plays the player's part while the game asks: picks the stock alert in the
// alert dialog, takes every message box's default button, and looks at the
// first input box that comes up (where the window manager shows it, frame
// included, and its prompt's lines as laid out) before cancelling it.
class PromptWatch {
 public:
  PromptWatch() {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
    timer_.Start(50);
  }
  ~PromptWatch() { timer_.Stop(); }

  bool seen = false;
  wxRect frame;        // the input box on the display
  wxString prompt;     // its lines, joined by line breaks
  int widest = 0;      // the widest line
  int room = 0;        // the box's inside
  std::vector<std::string> boxes;  // the message boxes' titles

 private:
  void Look() {
    constexpr int kStockAlertOption = 1205, kApply = 1254;
    if (const FormHandle dialog = Ui().FindForm("FORM30"); dialog && !picked_) {
      picked_ = true;
      Fire(Ui().ControlWindow(dialog, kStockAlertOption), wxEVT_RADIOBUTTON);
      Fire(Ui().ControlWindow(dialog, kApply), wxEVT_BUTTON);
      return;
    }
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* box = dynamic_cast<platform::wx::MessageBoxDialog*>(w); box && box->IsModal()) {
        boxes.push_back(platform::wx::FromWx(box->GetTitle()));
        box->EndModal(box->DefaultButtonId());
        return;
      }
      if (auto* entry = dynamic_cast<platform::wx::InputBoxDialog*>(w); entry && entry->IsModal()) {
        timer_.Stop();
        OnScreen(entry);
        frame = OnDisplay(entry);
        room = entry->GetClientSize().x;
        for (wxWindow* child : entry->GetChildren())
          if (auto* line = dynamic_cast<wxStaticText*>(child)) {
            prompt += (prompt.empty() ? "" : "\n") + line->GetLabelText();
            widest = std::max(widest, line->GetSize().x);
          }
        seen = true;
        entry->EndModal(wxID_CANCEL);
        return;
      }
    }
  }

  wxTimer timer_;
  bool picked_ = false;
};

class TraderWindowsOnScreen : public WindowsOnScreen {
 protected:
  TraderWindowsOnScreen() {
    PrepareSingleScreen(g());
    g().ExeName = "ZAVEZE.EXE";
    show_main_ = ShowDeskWindow;
  }
};

// The single-screen desk's two information submenus are the tallest windows
// the desk opens.
TEST_F(TraderWindowsOnScreen, TheCompanyAndGeneralSubmenusStandWhollyOnTheScreen) {
  OnDesk([&] {
    OpenLastGame();
    SelectOrdinaryCompany();
    for (const auto& [button, what] : {std::pair{kCompanyInfoBtn, "the company submenu"},
                                       std::pair{kGeneralBtn, "the general submenu"}}) {
      WhileOpen(Control(button), "FORM2", [&](FormHandle, wxTopLevelWindow* submenu) {
        EXPECT_GT(submenu->GetClientSize().y, 500) << what << " has all its buttons";
        ExpectWholeInFront(what, submenu);
      });
    }
  });
  errors_.Check();
}

// The portfolio listings are the widest report windows the desk opens: each
// stands wholly on the screen, and so does its list inside it.
TEST_F(TraderWindowsOnScreen, TheStockAndBondPortfolioListingsStandWhollyOnTheScreen) {
  constexpr int kReportList = 301;
  OnDesk([&] {
    OpenLastGame();
    SelectOrdinaryCompany();
    GameState& s = g();
    const int32_t p = s.PLAYER;
    s.HoldCorp(1, p) = static_cast<int16_t>(s.Selected);
    s.HoldShares(1, p) = 100;
    s.HoldCorp(0, p) = 1;
    s.ShortBondFace(p) = 10;
    for (const auto& [label, what] : {std::pair{kMyStocksLabel, "the stock portfolio listing"},
                                      std::pair{kMyBondsLabel, "the bond portfolio listing"}}) {
      WhileOpen(Control(label), "FORM4", [&](FormHandle report, wxTopLevelWindow* window) {
        ExpectWholeInFront(what, window);
        wxWindow* list = Ui().ControlWindow(report, kReportList);
        const wxRect shown(list->GetScreenPosition(), list->GetSize());
        const wxRect inside(Ui().FormPanel(report)->GetScreenPosition(), Ui().FormPanel(report)->GetClientSize());
        EXPECT_TRUE(inside.Contains(shown)) << what << ": the list at " << Text(shown) << " in " << Text(inside);
      });
    }
  });
  errors_.Check();
}

// Each of the main window's menu buttons opens its window, and the research
// menu its two information submenus: all wholly on the screen.
TEST_F(WindowsOnScreen, TheMenuWindowsAndSubmenusStandWhollyOnTheScreen) {
  OnDesk([&] {
    OpenLastGame();
    SelectOrdinaryCompany();
    const struct {
      int button;
      const char* form;
    } windows[] = {{kTradeMenuButton, "FORM25"}, {kMyFinInfoButton, "FORM29"}, {kCorpInfoButton, "FORM2"},
                   {kMiscMenuButton, "FORM26"}};
    for (const auto& w : windows)
      WhileOpen(Control(w.button), w.form,
                [&](FormHandle, wxTopLevelWindow* window) { ExpectWholeInFront(w.form, window); });
    WhileOpen(Control(kResearchMenuButton), "FORM24", [&](FormHandle research, wxTopLevelWindow* window) {
      ExpectWholeInFront("FORM24", window);
      for (const auto& [label, what] : {std::pair{kResearchCompanyInfo, "the company information submenu"},
                                        std::pair{kResearchIndustryInfo, "the industry and economic submenu"}})
        WhileOpen(Ui().ControlWindow(research, label), "FORM2",
                  [&](FormHandle, wxTopLevelWindow* submenu) { ExpectWholeInFront(what, submenu); });
      WhileOpen(
          Ui().ControlWindow(research, kResearchSearch), "FORM10",
          [&](FormHandle, wxTopLevelWindow* search) { ExpectWhole("the database search", search); }, kSearchClose);
    });
    WhileOpen(Control(kMyFinInfoButton), "FORM29", [&](FormHandle account, wxTopLevelWindow*) {
      WhileOpen(Ui().ControlWindow(account, kAccountStatus), "FORM23", [&](FormHandle status, wxTopLevelWindow* box) {
        ExpectWhole("the status update", box);
        // Its CLOSE button shows whole inside the window.
        wxWindow* close = Ui().ControlWindow(status, kClose);
        const wxRect button(close->GetScreenPosition(), close->GetSize());
        const wxRect inside(Ui().FormPanel(status)->GetScreenPosition(), Ui().FormPanel(status)->GetClientSize());
        EXPECT_TRUE(inside.Contains(button)) << "the CLOSE button at " << Text(button) << " in " << Text(inside);
      });
    });
  });
  errors_.Check();
}

// The streaming quotes and the market prices stand beside the main window,
// which comes back for them: the miscellaneous menu they were opened from
// stays in front of it, and so does a miscellaneous menu opened again from
// the main window while the quotes are up.
TEST_F(WindowsOnScreen, TheMiscellaneousMenuStaysInFrontOfTheMainWindowBesideTheQuotes) {
  OnDesk([&] {
    OpenLastGame();
    WhileOpen(Control(kMiscMenuButton), "FORM26", [&](FormHandle misc, wxTopLevelWindow* menu) {
      WhileOpen(Ui().ControlWindow(misc, kMiscQuotes), "FORM27", [&](FormHandle list, wxTopLevelWindow* quotes) {
        EXPECT_TRUE(MainWindow()->IsShown()) << "the quotes stand beside the main window";
        ExpectWholeInFront("the streaming quotes", quotes);
        ExpectWholeInFront("the miscellaneous menu", menu);
        WhileOpen(Control(kMiscMenuButton), "FORM26", [&](FormHandle, wxTopLevelWindow* again) {
          ExpectWholeInFront("the miscellaneous menu opened again", again);
          // The quotes closed bring the main window back, behind the menu.
          Fire(Ui().ControlWindow(list, kClose), wxEVT_BUTTON);
          OnScreen(MainWindow());
          Settle();
          ExpectWholeInFront("the miscellaneous menu once the quotes closed", again);
        });
      });
    });
    WhileOpen(Control(kMiscMenuButton), "FORM26", [&](FormHandle misc, wxTopLevelWindow* menu) {
      WhileOpen(Ui().ControlWindow(misc, kMiscPrices), "FORM28", [&](FormHandle, wxTopLevelWindow* prices) {
        ExpectWholeInFront("the market prices", prices);
        ExpectWholeInFront("the miscellaneous menu", menu);
      });
    });
  });
  errors_.Check();
}

// The two prompts that were one line far wider than the screen, the stock
// price alert's and the corporate bond purchase's, asked by the game itself:
// the input box stands within the work area, frame included, and shows every
// word of the prompt, wrapped only at its blanks.
TEST_F(WindowsOnScreen, TheLongPromptsShowWholeWithinTheScreen) {
  OnDesk([&] {
    OpenLastGame();
    // The broker's background check of a new customer is over.
    for (int i = 0; i < 20 && g().COCNT < 250 && g().Year == g().StartYear && g().Quarter == 1; ++i)
      SilentFastForward(g(), 25);
    // A company with bonds that come due after next year, and a sound rating.
    int32_t n = 131;
    while (n < 1578 && (g().ST(n) != 1 || g().Sym(n).empty() || g().IndNum(n) < 3 || g().IndNum(n) > 69 ||
                        g().JBOS(n) <= 0 || text::Val(g().BCOUP(n)) <= g().Year + 1 || g().CredRating(n) < 5))
      ++n;
    ASSERT_LT(n, 1578) << "no company with bonds";
    TypeInto(Control(kSymbolBox), g().Sym(n));
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    ASSERT_EQ(g().Selected, n);
    const struct {
      const char* what;
      std::function<void()> ask;
      const char* begins;
      const char* holds;
      const char* ends;
    } prompts[] = {
        {"the stock price alert", [&] { SetPriceAlert(g()); }, "Enter a price for the stock of ",
         ", which must be above or below the current price, which is: ", " per share."},
        {"the bond purchase", [&] { FrontTradeBonds(g(), 1); }, "You are buying ",
         " face amount bonds do you wish to buy?  (", " bonds.)"},
    };
    for (const auto& p : prompts) {
      SCOPED_TRACE(p.what);
      PromptWatch watch;
      p.ask();
      Settle();
      ASSERT_TRUE(watch.seen) << "no input box; boxes: " << watch.boxes.size();
      EXPECT_TRUE(WorkArea().Contains(watch.frame))
          << "the box stands at " << Text(watch.frame) << " in a work area of " << Text(WorkArea());
      EXPECT_LE(watch.widest, watch.room) << "a line runs past the box";
      wxString joined = watch.prompt;
      EXPECT_GT(joined.Replace("\n", " "), 0) << "the prompt is not wrapped: " << joined;
      EXPECT_TRUE(joined.StartsWith(p.begins)) << joined;
      EXPECT_TRUE(joined.EndsWith(p.ends)) << joined;
      EXPECT_TRUE(joined.Contains(p.holds)) << joined;
    }
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::windows_wm_test
