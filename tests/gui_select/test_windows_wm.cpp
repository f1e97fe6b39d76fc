// Under a window manager, on the screen the test runs on (CTest runs it on
// 1440 x 900 and on 1280 x 800), with a saved game loaded in each edition:
// every menu window and submenu comes up wholly on the screen, and in front
// of the main window that stays up beside it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <wx/button.h>

#include "platform/ui.h"
#include "single/desk_ids.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "tests/gui_select/desk_on_screen.h"
#include "tests/gui/on_display.h"

namespace tess::testing::windows_wm_test {
namespace {

using platform::FormHandle;

// Control ids of the multi-screen edition's menu windows.
constexpr int kClose = 1;
constexpr int kResearchCompanyInfo = 1125, kResearchIndustryInfo = 1120;
constexpr int kMiscPrices = 705, kMiscQuotes = 703;

std::string Text(const wxRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

class WindowsOnScreen : public DeskOnScreen {
 protected:
  wxTopLevelWindow* MainWindow() { return Ui().FormWindow(desk()); }

  // Opens the form `name` by a click on `opener` (a button, or a framed label
  // that reports clicks), runs `inside` once it is on screen, and closes it by
  // its close button unless `inside` ended it.
  void WhileOpen(wxWindow* opener, const char* name, const std::function<void(FormHandle, wxTopLevelWindow*)>& inside) {
    ASSERT_NE(opener, nullptr) << name;
    AwaitClicks(opener);
    Later([&, name] {
      const FormHandle f = Ui().FindForm(name);
      ASSERT_NE(f, 0) << name << " did not open";
      wxTopLevelWindow* window = Ui().FormWindow(f);
      OnScreen(window);
      Settle();
      inside(f, window);
      if (Ui().IsOpen(f)) Fire(Ui().ControlWindow(f, kClose), wxEVT_BUTTON);
    });
    if (dynamic_cast<wxButton*>(opener))
      Fire(opener, wxEVT_BUTTON);
    else
      ClickLabel(opener);
    Settle();
  }

  // The window stands wholly on the screen, frame and title bar included.
  void ExpectWhole(const std::string& what, wxTopLevelWindow* window) {
    const wxRect seen = OnDisplay(window);
    EXPECT_TRUE(Screen().Contains(seen)) << what << " stands at " << Text(seen) << " on a screen of "
                                         << Text(Screen());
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
      for (const int label : {kResearchCompanyInfo, kResearchIndustryInfo})
        WhileOpen(Ui().ControlWindow(research, label), "FORM2",
                  [&](FormHandle, wxTopLevelWindow* submenu) { ExpectWholeInFront("FORM2", submenu); });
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

}  // namespace
}  // namespace tess::testing::windows_wm_test
