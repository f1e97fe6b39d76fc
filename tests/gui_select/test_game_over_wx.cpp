// The end of a game on the trading desk drawn by the toolkit: once the last
// year has come and the player ends the turn, the game is over and the File
// menu no longer offers to save it.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <fstream>
#include <string>

#include "platform/ui.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing::game_over_wx_test {
namespace {

constexpr int kRestartGame = 605, kSaveGameAs = 620, kAutoSave = 668;

using GameEndOnScreen = DeskOnScreen;

// Closes the report window once it is up, keeping its caption. It looks
// every 50 ms by a timer: a chain of queued calls would keep the event queue
// from ever running dry, which the game's own event pumping waits for.
class ReportCloser : public wxTimer {
 public:
  explicit ReportCloser(std::string& caption) : caption_(caption) { Start(50); }
  void Notify() override {
    const platform::FormHandle report = Ui().FindForm("FORM4");
    if (report == 0 || !Ui().IsOpen(report)) return;
    Stop();
    caption_ = platform::wx::FromWx(Ui().FormWindow(report)->GetTitle());
    Fire(Ui().ControlWindow(report, 1), wxEVT_BUTTON);
  }

 private:
  std::string& caption_;
};

TEST_F(GameEndOnScreen, SaveAndSaveAsAreGreyedOnceTheGameIsOver) {
  OnDesk([&] {
    OpenLastGame();
    wxMenuBar* bar = Ui().FormWindow(desk())->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsEnabled(kSaveGame));
    EXPECT_TRUE(bar->IsEnabled(kSaveGameAs));

    g().EndYear = g().Year;  // the last year has come
    // A record no score of this game beats: the high-score library shows
    // nothing.
    std::ofstream(folder() + "SCORES.KLV") << "\"Top | 99999999999 | 01-02-2020 | JJJJJJJJJJJQWERTYUIOPAS |\"\r\n";
    wxString final_box;
    AnswerNextBox(final_box);
    std::string standings;
    ReportCloser closer(standings);
    wxWindow* end_turn = Control(kEndTurnButton);
    ASSERT_TRUE(end_turn->IsEnabled());
    Mouse(end_turn, wxEVT_LEFT_UP);
    Settle();

    EXPECT_TRUE(final_box.StartsWith("THE GAME IS OVER")) << final_box;
    EXPECT_EQ(g().NoGame, "Y");
    EXPECT_NE(standings.find("FINAL STANDINGS"), std::string::npos) << standings;
    EXPECT_FALSE(bar->IsEnabled(kSaveGame));
    EXPECT_FALSE(bar->IsEnabled(kSaveGameAs));
    EXPECT_FALSE(bar->IsEnabled(kAutoSave));
    EXPECT_TRUE(bar->IsEnabled(kRestartGame));
    EXPECT_EQ(bar->GetLabel(kRestartGame), "&Restart Game");
  });
}

}  // namespace
}  // namespace tess::testing::game_over_wx_test
