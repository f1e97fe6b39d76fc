// The game played in the toolkit as a person plays it: a saved game loaded
// through the File menu, a company chosen by its symbol, TRADE MENU opens
// the trading window, its buy label opens the order desk, whose boxes are
// answered for 100 shares; the desk's net worth and transactions change and
// My Account lists the position; then the shares are sold the same way.
// The bonds label's desk buys one government bond the same way.
// The windows are photographed and compared with their descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include "platform/palette.h"
#include "platform/ui.h"
#include "platform/wx/wx_message_box.h"
#include "shell/form_utils.h"
#include "shell/play/ticker.h"
#include "shell/windows/buttons.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing::trade_wx_test {
namespace {

using platform::FormHandle;
using platform::wx::FromWx;
using platform::wx::PaintedLabel;

constexpr int kBuyLabel = 1170, kSellLabel = 1165, kBondsLabel = 1160, kOptionsLabel = 1155,
              kFuturesLabel = 1150, kStocksEntry = 128;
constexpr int kReportList = 301;

wxColour Palette(int number) {
  const Rgb c = ColorNumberRGB(number);
  return wxColour(c.r, c.g, c.b);
}

class TradeOnScreen : public DeskOnScreen {
 protected:
  // An active, public company that 100 shares of which the player can pay
  // for in cash.
  int32_t AffordableCompany() {
    for (int32_t n = 131; n <= 1578; ++n) {
      if (g().ST(n) != 1 || g().Shares(n) <= 0 || g().Sym(n).empty() || g().IndNum(n) >= 70) continue;
      const double price = g().MktValue(n) / g().Shares(n);
      if (price > 3 && price * 100 < g().Cash(g().PLAYER) / 2) return n;
    }
    return 0;
  }

  // The saved game is in its first days, when the broker still checks a new
  // customer's background and refuses trades: time passes silently, as the
  // desk's own commands let it pass, until the check is done.
  void WaitForTheBackgroundCheck() {
    for (int i = 0; i < 20 && g().Year == g().StartYear && g().Quarter == 1 && g().COCNT < 250; ++i)
      SilentFastForward(g(), 25);
    ASSERT_GE(g().COCNT, 250);
  }

  void SelectBySymbol(int32_t n) {
    TypeInto(Control(kSymbolBox), g().Sym(n));
    Fire(Control(kGoButton), wxEVT_BUTTON);
    Settle();
    ASSERT_EQ(g().Selected, n);
  }

  // The trading window as described: five cyan menu labels under one
  // another, 20 dialog units apart, on the black window, and their captions.
  void CheckTradingWindow(FormHandle f, const wxImage& shot, const std::string& sym) {
    wxWindow* window = Ui().FormWindow(f);
    EXPECT_EQ(Ui().Caption(f), "TRADING MENU");
    const int ids[] = {kBuyLabel, kSellLabel, kBondsLabel, kOptionsLabel, kFuturesLabel};
    const wxRect first = Ui().ControlWindow(f, kBuyLabel)->GetRect();
    const wxRect second = Ui().ControlWindow(f, kSellLabel)->GetRect();
    const int step = second.y - first.y;
    EXPECT_GT(step, first.height) << "the labels stand apart";
    for (int k = 0; k < 5; ++k) {
      wxWindow* label = Ui().ControlWindow(f, ids[k]);
      EXPECT_EQ(label->GetRect().x, first.x);
      EXPECT_EQ(label->GetRect().width, first.width);
      EXPECT_NEAR(label->GetRect().y, first.y + k * step, 2) << ids[k];  // dialog units round
      EXPECT_EQ(ColourAt(shot, window, label, {3, 3}), Palette(11)) << ids[k];
    }
    EXPECT_EQ(shot.GetRed(1, shot.GetHeight() - 2), Palette(0).Red()) << "the window is black";
    auto* buy = dynamic_cast<PaintedLabel*>(Ui().ControlWindow(f, kBuyLabel));
    ASSERT_NE(buy, nullptr);
    EXPECT_NE(FromWx(buy->ShownText()).find(sym), std::string::npos) << FromWx(buy->ShownText());
    EXPECT_EQ(FromWx(dynamic_cast<wxButton*>(Ui().ControlWindow(f, 1))->GetLabel()), "CL&OSE");
  }

  // TRADE MENU, then the label `id` of the trading window; the window's
  // CLOSE afterwards when the trade left it open.
  void TradeThroughTheMenu(int id, const std::string& shot_name, const std::string& sym) {
    AwaitClicks(Control(kTradeMenuButton));
    bool played = false;
    Later([&] {
      const FormHandle f = Ui().FindForm("FORM25");
      ASSERT_NE(f, 0);
      wxWindow* window = Ui().FormWindow(f);
      OnScreen(window);
      EXPECT_FALSE(Ui().FormWindow(desk())->IsShown()) << "the desk hides behind the menu window";
      CheckTradingWindow(f, Screenshot(window, shot_name), sym);
      ClickLabel(Ui().ControlWindow(f, id));
      if (Ui().IsOpen(f)) {
        EXPECT_TRUE(window->IsShown()) << "the trading window shows again after the desk";
        Fire(Ui().ControlWindow(f, 1), wxEVT_BUTTON);
      }
      played = true;
    });
    ClickLabel(Control(kTradeMenuButton));
    Settle();
    EXPECT_TRUE(played);
    EXPECT_FALSE(Ui().IsOpen(Ui().FindForm("FORM25")));
    EXPECT_TRUE(Ui().FormWindow(desk())->IsShown());
  }

  // My Account's stock portfolio, as its report window lists it.
  std::vector<std::string> PortfolioOnScreen(const std::string& shot_name) {
    std::vector<std::string> listed;
    AwaitClicks(Control(kMyFinInfoButton));
    Later([&] {
      const FormHandle f = Ui().FindForm("FORM29");
      ASSERT_NE(f, 0);
      wxWindow* window = Ui().FormWindow(f);
      OnScreen(window);
      const wxImage shot = Screenshot(window, shot_name);
      wxWindow* stocks = Ui().ControlWindow(f, kStocksEntry);
      EXPECT_EQ(ColourAt(shot, window, stocks, {3, 3}), Palette(11));
      Later([&] {
        const FormHandle report = Ui().FindForm("FORM4");
        ASSERT_NE(report, 0);
        OnScreen(Ui().FormWindow(report));
        Screenshot(Ui().FormWindow(report), "my_stock_portfolio.png");
        for (int i = 0; i < Ui().ListCount(report, kReportList); ++i)
          listed.push_back(Ui().ListItem(report, kReportList, i));
        Fire(Ui().ControlWindow(report, 1), wxEVT_BUTTON);
      });
      ClickLabel(stocks);
      if (Ui().IsOpen(f)) Fire(Ui().ControlWindow(f, 1), wxEVT_BUTTON);
    });
    ClickLabel(Control(kMyFinInfoButton));
    Settle();
    EXPECT_FALSE(Ui().IsOpen(Ui().FindForm("FORM29")));
    return listed;
  }

  int64_t Held(int32_t n) {
    for (int k = 1; k <= 15; ++k)
      if (g().HoldCorp(k, g().PLAYER) == n) return g().HoldShares(k, g().PLAYER);
    return 0;
  }
};

TEST_F(TradeOnScreen, BuyAndSellAHundredSharesThroughTheTradingWindow) {
  OnDesk([&] {
    OpenLastGame();
    WaitForTheBackgroundCheck();
    const int32_t n = AffordableCompany();
    ASSERT_GT(n, 0);
    SelectBySymbol(n);
    const std::string sym = g().Sym(n);
    const int32_t trades = g().TurnTrades;
    const std::string worth = Shown(kNetWorthFigure);
    const std::string remaining = Shown(kTransactionsLabel);
    {
      DeskAnswers answers("100");
      TradeThroughTheMenu(kBuyLabel, "trading_window_buy.png", sym);
      EXPECT_EQ(Held(n), 100) << ::testing::PrintToString(answers.Seen());
    }
    EXPECT_EQ(g().TurnTrades, trades + 1);
    EXPECT_NE(Shown(kNetWorthFigure), worth) << "the commission shows in the net worth";
    EXPECT_NE(Shown(kTransactionsLabel), remaining);
    Screenshot(Ui().FormWindow(desk()), "desk_after_purchase.png");

    const std::vector<std::string> listed = PortfolioOnScreen("my_account.png");
    const bool listed_position = std::any_of(listed.begin(), listed.end(), [&](const std::string& line) {
      // The symbol column (the whole symbol, up to five letters), then the
      // share count right-aligned in 15.
      const std::string column = (sym.substr(0, 5) + "     ").substr(0, 5);
      const std::size_t at = line.find(" " + column);
      return at != std::string::npos && at + 1 + 5 + 15 <= line.size() &&
             line.substr(at + 1 + 5, 15).ends_with(" 100");
    });
    EXPECT_TRUE(listed_position) << ::testing::PrintToString(listed);

    const std::string remaining_after_buy = Shown(kTransactionsLabel);
    {
      DeskAnswers answers("100");
      TradeThroughTheMenu(kSellLabel, "trading_window_sell.png", sym);
      EXPECT_EQ(Held(n), 0) << ::testing::PrintToString(answers.Seen());
    }
    EXPECT_EQ(g().TurnTrades, trades + 2);
    EXPECT_NE(Shown(kTransactionsLabel), remaining_after_buy);
  });
  errors_.Check();
}

// The bond desk drawn by the toolkit: reached from the trading window's
// bonds label, it buys one short government bond and shows itself again.
TEST_F(TradeOnScreen, BuyAGovernmentBondOnTheBondDesk) {
  constexpr int kBuyShort = 484, kGo = 1, kClose = 2;
  OnDesk([&] {
    OpenLastGame();
    WaitForTheBackgroundCheck();
    const int32_t p = g().PLAYER;
    const int64_t before = g().ShortBondFace(p);
    DeskAnswers answers("1");
    bool played = false;
    AwaitClicks(Control(kTradeMenuButton));
    Later([&] {
      const FormHandle f = Ui().FindForm("FORM25");
      ASSERT_NE(f, 0);
      OnScreen(Ui().FormWindow(f));
      Later([&] {
        const FormHandle d = Ui().FindForm("FORM13");
        ASSERT_NE(d, 0);
        wxWindow* window = Ui().FormWindow(d);
        OnScreen(window);
        const wxImage shot = Screenshot(window, "bond_desk.png");
        EXPECT_TRUE(Ui().Caption(d).starts_with("Bond Trading Desk - ")) << Ui().Caption(d);
        EXPECT_EQ(shot.GetRed(1, shot.GetHeight() - 2), Palette(2).Red()) << "the desk is drawn in colour 2";
        EXPECT_EQ(shot.GetGreen(1, shot.GetHeight() - 2), Palette(2).Green());
        Fire(Ui().ControlWindow(d, kBuyShort), wxEVT_RADIOBUTTON);
        Fire(Ui().ControlWindow(d, kGo), wxEVT_BUTTON);
        EXPECT_TRUE(Ui().IsOpen(d) && window->IsShown()) << "the desk shows again after the order";
        Fire(Ui().ControlWindow(d, kClose), wxEVT_BUTTON);
        played = true;
      });
      ClickLabel(Ui().ControlWindow(f, kBondsLabel));
      if (Ui().IsOpen(f)) Fire(Ui().ControlWindow(f, 1), wxEVT_BUTTON);
    });
    ClickLabel(Control(kTradeMenuButton));
    Settle();
    EXPECT_TRUE(played);
    EXPECT_EQ(g().ShortBondFace(p), before + 1) << ::testing::PrintToString(answers.Seen());
  });
  errors_.Check();
}

}  // namespace
}  // namespace tess::testing::trade_wx_test
