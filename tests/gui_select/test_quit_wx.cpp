// Leaving the program from the desk drawn by the toolkit: the close box
// asks before a running game is lost, and File > Exit or the close box end
// the program whatever separate window runs above the desk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/windows/separate_windows.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing::quit_wx_test {
namespace {

using platform::FormHandle;

const wxString kQuitQuestion = "Are you sure you want to quit?";

// The close box of a form, or File > Exit of the desk; nothing once the
// form has gone.
void CloseBox(FormHandle form) {
  if (wxWindow* window = Ui().FormWindow(form)) window->Close();
}

void ExitMenu(FormHandle desk) {
  wxCommandEvent exit(wxEVT_MENU, kMenuExit);
  if (wxWindow* window = Ui().FormWindow(desk)) window->ProcessWindowEvent(exit);
}

using QuitOnScreen = DeskOnScreen;

TEST_F(QuitOnScreen, CloseBoxAsksWhileAGameRunsAndNoKeepsIt) {
  wxString first, second;
  Later([&] {
    OnScreen(Ui().FormWindow(desk()));
    OpenLastGame();
    AnswerIfAsked(first, wxID_NO);
    CloseBox(desk());
    EXPECT_EQ(first, kQuitQuestion);
    EXPECT_TRUE(Ui().IsOpen(desk())) << "No keeps the game on the desk";
    EXPECT_EQ(g().NoGame, "N");
    EXPECT_EQ(g().TickerHeld, "N");
    AnswerIfAsked(second, wxID_YES);
    CloseBox(desk());
    if (Ui().IsOpen(desk())) Ui().EndForm(desk(), 0);
  });
  ShowMainWindow(g(), 0);
  EXPECT_EQ(second, kQuitQuestion);
  EXPECT_EQ(g().NoGame, "Y") << "Yes ends the program";
}

TEST_F(QuitOnScreen, CloseBoxWithoutAGameEndsAtOnce) {
  wxString asked;
  Later([&] {
    OnScreen(Ui().FormWindow(desk()));
    AnswerIfAsked(asked, wxID_YES);
    CloseBox(desk());
  });
  ShowMainWindow(g(), 0);
  EXPECT_TRUE(asked.empty()) << asked;
  EXPECT_EQ(g().NoGame, "Y");
  Settle();
}

// The streaming quotes and the market prices run loops of their own above
// the desk's; leaving the program from the desk must end them, or the
// program never ends.
TEST_F(QuitOnScreen, LeavingEndsTheWindowsBesideTheDesk) {
  struct Row {
    const char* what;
    const char* form;
    std::function<void(GameState&, FormHandle)> open;
    std::function<void(FormHandle)> leave;
  };
  const Row rows[] = {
      {"streaming quotes, File > Exit", "FORM27", ShowWatchList, ExitMenu},
      {"market prices, File > Exit", "FORM28", ShowMarketPrices, ExitMenu},
      {"streaming quotes, close box", "FORM27", ShowWatchList, CloseBox},
      {"market prices, close box", "FORM28", ShowMarketPrices, CloseBox},
  };
  bool loaded = false;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g().NoGame = "N";
    wxString question;
    bool beside_ended = false;
    Later([&] {
      OnScreen(Ui().FormWindow(desk()));
      if (!loaded) OpenLastGame();
      loaded = true;
      Later([&] {
        const FormHandle beside = Ui().FindForm(row.form);
        ASSERT_NE(beside, 0);
        OnScreen(Ui().FormWindow(beside));
        AnswerIfAsked(question, wxID_YES);
        row.leave(desk());
        beside_ended = !Ui().IsOpen(beside);
        if (!beside_ended) Ui().EndForm(beside, 0);  // lets a failing test end
      });
      row.open(g(), desk());
      if (Ui().IsOpen(desk())) Ui().EndForm(desk(), 0);
    });
    ShowMainWindow(g(), 0);
    EXPECT_EQ(question, kQuitQuestion);
    EXPECT_TRUE(beside_ended) << row.form << " stays open after the desk ended";
    EXPECT_EQ(g().NoGame, "Y");
    Settle();
  }
}

}  // namespace
}  // namespace tess::testing::quit_wx_test
