// A game saved and opened again through the File menu in the single-screen
// edition: the desk's name line shows the selected company's name as the
// company has it, an ampersand once.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "setup/file_menu.h"
#include "setup/slot_files.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"

namespace tess::testing::desk_reopen_test {
namespace {

using platform::headless::FormDriver;

constexpr uint32_t kSeed = 31;
constexpr char kName[] = "Ackland Bank & Trust";

void ReadyTheDesk(GameState& g) {
  PrepareSingleScreen(g);
  g.ChartSize = 2;
  CreateColorBrushes(g);
  LoadStockFonts(g);
  InitMonthNames(g);
}

// A two-player game whose selected company is given a name with an
// ampersand, saved in slot 1: the slot's bytes.
std::string SavedWithTheName() {
  soak::ShippedGame game(ShippedDataDir());
  GameState& g = *game.g;
  ReadyTheDesk(g);
  game.Generate({2, 1, 5, kSeed});
  EXPECT_TRUE(game.generated());
  int32_t n = 0;
  for (int32_t c = kFirstCorp; c <= kMaxEntity && n == 0; ++c)
    if (g.ST(c) == 1 && g.IndNum(c) >= 3 && g.IndNum(c) <= 69) n = c;
  g.CorpName(n) = kName;
  g.Selected = n;
  g.SelectedName = kName;
  g.GameNum = 1;
  SaveGame(g, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front().routine;
  return g.files().ReadAll(g.PathSpec + SlotFileName(1));
}

TEST(DeskReopen, TheNameLineShowsAnAmpersandOnceInAnOpenedGame) {
  const std::string slot = SavedWithTheName();
  ASSERT_FALSE(slot.empty());
  soak::ShippedGame program(ShippedDataDir());
  GameState& g = *program.g;
  ReadyTheDesk(g);
  program.dir.Write(SlotFileName(1), slot);
  program.dir.Write("LASTGAME.DAT", "1\r\n");
  program.hp.ui.OnEveryForm("FORM4", [](FormDriver& f) { f.Close(); });
  std::string text, shown;
  program.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    program.hp.ui.AnswerBox("continue the last game", platform::Answer::kYes);
    program.hp.ui.AcceptAllBoxes();
    OpenFile_Select(g);
    ASSERT_EQ(g.GameLoaded, 1);
    text = f.Text(kStockLabel);
    shown = f.Shown(kStockLabel);
    program.hp.ui.AnswerBox("Are you sure", platform::Answer::kYes);
    f.Close();
  });
  ShowDeskWindow(g, 0);
  EXPECT_EQ(g.SelectedName, kName);
  EXPECT_EQ(shown, kName) << "the label holds \"" << text << "\"";
}

}  // namespace
}  // namespace tess::testing::desk_reopen_test
