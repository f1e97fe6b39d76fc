// The end of a game on the trading desk drawn by the toolkit: once the last
// year has come and the player ends the turn, the game is over and the File
// menu no longer offers to save it.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>

#include "platform/ui.h"
#include "tests/gui_select/desk_on_screen.h"

namespace tess::testing {
namespace {

constexpr int kRestartGame = 605, kSaveGame = 615, kSaveGameAs = 620, kAutoSave = 668;

using GameEndOnScreen = DeskOnScreen;

TEST_F(GameEndOnScreen, SaveAndSaveAsAreGreyedOnceTheGameIsOver) {
  OnDesk([&] {
    OpenLastGame();
    wxMenuBar* bar = Ui().FormWindow(desk())->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsEnabled(kSaveGame));
    EXPECT_TRUE(bar->IsEnabled(kSaveGameAs));

    g().EndYear = g().Year;  // the last year has come
    wxString final_box;
    AnswerNextBox(final_box);
    wxWindow* end_turn = Control(kEndTurnButton);
    ASSERT_TRUE(end_turn->IsEnabled());
    Mouse(end_turn, wxEVT_LEFT_UP);
    Settle();

    EXPECT_TRUE(final_box.StartsWith("THE GAME IS OVER")) << final_box;
    EXPECT_EQ(g().NoGame, "Y");
    EXPECT_FALSE(bar->IsEnabled(kSaveGame));
    EXPECT_FALSE(bar->IsEnabled(kSaveGameAs));
    EXPECT_FALSE(bar->IsEnabled(kAutoSave));
    EXPECT_TRUE(bar->IsEnabled(kRestartGame));
    EXPECT_EQ(bar->GetLabel(kRestartGame), "&Restart Game");
  });
}

}  // namespace
}  // namespace tess::testing
