// Under a window manager, with a saved game loaded: where the game's
// windows come up and come back, as the display server has them, frames
// included.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/ticker.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "tests/gui_select/desk_on_screen.h"
#include "tests/gui/on_display.h"

namespace tess::testing::places_wm_test {
namespace {

using platform::FormHandle;

class PlacesOnScreen : public DeskOnScreen {
 protected:
  // The game's first month is over, when the broker has looked at the
  // player's application for futures.
  void PastTheFirstMonth() {
    for (int i = 0; i < 40 && ApplicationsPending(g()); ++i) SilentFastForward(g(), 25);
    ASSERT_FALSE(ApplicationsPending(g()));
  }

  // Gives the player futures privileges and `contracts` gold contracts for
  // December of next year, held long, as a purchase books them.
  void HoldGold(int contracts) {
    const int32_t p = g().PLAYER;
    g().TradingLevel(p) = 500;
    const int32_t year = g().Year + 1;
    const double price = text::Val(GetCommodPrice(g(), "GOLD", 12, year, 5));
    const double units = text::Val(text::ParseField(GetCommodData(g(), "GOLD", 6), "|", 1));
    ASSERT_GT(price * units, 0);
    const double cost = contracts * units * price * g().ExchRate;
    FuturesUpdate(g(),
                  "GOLD|" + text::NumberText(p) + "|" + text::NumberText(contracts) + "|12|" + text::NumberText(year) +
                      "|" + text::Using("##############.00", cost) + "|" + text::Using("#####.00", price),
                  0);
    g().CommodMargin(p) += 0.05 * cost;
  }
};

// The trading menu goes while the commodity desk runs its orders, and
// comes back where it was when the desk closes, after a sale of part of a
// position as after anything else. It comes back where the display had it,
// whatever the toolkit noted: a manager's late word about a window it has
// just framed can leave the screen's corner noted (one time in several),
// and here the manager's word says so every time.
TEST_F(PlacesOnScreen, TheTradingMenuComesBackWhereItWasAfterACommodityDeskSale) {
  constexpr int kFuturesLabel = 1150, kGold = 544, kSell = 544, kCloseDesk = 556;
  OnDesk([&] {
    OpenLastGame();
    PastTheFirstMonth();
    HoldGold(5);
    AwaitClicks(Control(kTradeMenuButton));
    wxRect before, after;
    bool sold = false;
    Later([&] {
      const FormHandle menu = Ui().FindForm("FORM25");
      ASSERT_NE(menu, 0);
      wxFrame* window = Ui().FormWindow(menu);
      OnScreen(window);
      Settle();
      before = OnDisplay(window);
      SayItStandsInTheCorner(window);
      Later([&] {
        const FormHandle d = Ui().FindForm("FORM18");
        ASSERT_NE(d, 0);
        OnScreen(Ui().FormWindow(d));
        Fire(Ui().ControlWindow(d, kGold), wxEVT_BUTTON);
        {
          DeskAnswers answers("2");
          Fire(Ui().ControlWindow(d, kSell), wxEVT_BUTTON);
          sold = !answers.Seen().empty();
        }
        ASSERT_TRUE(Ui().IsOpen(d));
        OnScreen(Ui().FormWindow(d));
        Fire(Ui().ControlWindow(d, kCloseDesk), wxEVT_BUTTON);
      });
      ClickLabel(Ui().ControlWindow(menu, kFuturesLabel));
      ASSERT_TRUE(Ui().IsOpen(menu));
      OnScreen(window);
      Settle();
      after = OnDisplay(window);
      Fire(Ui().ControlWindow(menu, 1), wxEVT_BUTTON);
    });
    ClickLabel(Control(kTradeMenuButton));
    Settle();
    EXPECT_TRUE(sold) << "the desk asked how many contracts to sell";
    EXPECT_EQ(g().TurnTrades, 1);
    EXPECT_EQ(after, before) << "the trading menu came back elsewhere";
    EXPECT_NE(before.GetPosition(), Screen().GetPosition()) << "the menu stands in the middle of the screen";
  });
  errors_.Check();
}

// A form hidden and shown again, by either of the two ways the game does it,
// stands where the display had it, with a title bar or without one as the
// menu windows are, even when the toolkit's note of its place is the screen's
// corner.
TEST(PlacesOfForms, AHiddenFormComesBackWhereTheDisplayHadIt) {
  const struct {
    const char* what;
    bool caption;
    bool modeless;  // hidden and shown as a modeless form; else as any form
  } cases[] = {
      {"a form without a title bar", false, false},
      {"a modeless form without a title bar", false, true},
      {"a form with a title bar", true, false},
      {"a modeless form with a title bar", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FormSpec spec{"MENU", "Menu", 40, 30, 160, 120};
    spec.style.caption = c.caption;
    spec.style.system_menu = c.caption;
    const FormHandle form = Ui().NewForm(0, spec);
    const auto show = [&](bool visible) {
      if (c.modeless)
        Ui().ShowModeless(form, visible);
      else
        Ui().ShowForm(form, visible);
    };
    Ui().ShowModeless(form, true);
    wxFrame* window = Ui().FormWindow(form);
    OnScreen(window);
    const wxRect before = OnDisplay(window);
    SayItStandsInTheCorner(window);
    show(false);
    Settle();
    show(true);
    OnScreen(window);
    EXPECT_EQ(OnDisplay(window), before);
    Ui().EndForm(form, 0);
    Settle();
  }
}

bool Inside(const wxRect& inner, const wxRect& outer) { return outer.Contains(inner); }

// The company information submenu is tall: on a screen 800 pixels high it
// stands wholly on the screen, title bar and buttons included. A report
// asked for from it comes up by it, and on the screen too.
TEST_F(PlacesOnScreen, TheCompanySubmenuAndItsReportsStandWhollyOnTheScreen) {
  constexpr int kResearchReport = 461, kCloseMenu = 1, kReportOk = 1;
  OnDesk([&] {
    OpenLastGame();
    int32_t n = 131;
    while (n < 1578 && (g().ST(n) != 1 || g().Sym(n).empty() || g().IndNum(n) < 3)) ++n;
    TypeInto(Control(kSymbolBox), g().Sym(n));
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    ASSERT_EQ(g().Selected, n);
    AwaitClicks(Control(kCorpInfoButton));
    wxRect submenu, report;
    Later([&] {
      const FormHandle menu = Ui().FindForm("FORM2");
      ASSERT_NE(menu, 0);
      wxFrame* window = Ui().FormWindow(menu);
      OnScreen(window);
      Settle();
      submenu = OnDisplay(window);
      Later([&] {
        const FormHandle r = Ui().FindForm("FORM4");
        ASSERT_NE(r, 0);
        OnScreen(Ui().FormWindow(r));
        Settle();
        report = OnDisplay(Ui().FormWindow(r));
        Fire(Ui().ControlWindow(r, kReportOk), wxEVT_BUTTON);
      });
      Fire(Ui().ControlWindow(menu, kResearchReport), wxEVT_BUTTON);
      Fire(Ui().ControlWindow(menu, kCloseMenu), wxEVT_BUTTON);
    });
    ClickLabel(Control(kCorpInfoButton));
    Settle();
    const wxRect screen = Screen();
    EXPECT_GT(submenu.height, 500) << "the submenu is the tall one";
    EXPECT_TRUE(Inside(submenu, screen)) << "submenu " << submenu.x << "," << submenu.y << " " << submenu.width
                                         << "x" << submenu.height;
    EXPECT_TRUE(Inside(report, screen)) << "report " << report.x << "," << report.y << " " << report.width << "x"
                                        << report.height;
    EXPECT_TRUE(report.Intersects(submenu)) << "the report comes up by the submenu that asked for it";
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::places_wm_test
