// The multi-screen main window's pictures and icon, and every program's
// icon, in the program folder the build lays out.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/pictures.h"
#include "shell/form_utils.h"
#include "shell/program_folder.h"
#include "shell/windows/main_window.h"
#include "tests/support/shipped_pictures.h"

namespace tess::testing::shipped_pictures_test {
namespace {

TEST(ShippedPictures, TheMainWindowsLogoBannerAndIconAreInTheProgramFolder) {
  ProgramFolder pf;
  std::unique_ptr<GameState> g = pf.NewState();
  g->ProgTitle = "Tessarine: The Stock Trading Simulation";
  g->Version = "4.11";
  g->PathSpec = pf.dir.path();
  g->NoGame = "N";
  CreateColorBrushes(*g);
  LoadStockFonts(*g);
  bool looked = false;
  pf.hp.ui.OnForm("FORM1", [&](platform::headless::FormDriver& f) {
    ExpectShippedPictures(pf.hp.ui, f.handle(), "Orvo");
    looked = true;
    f.Close();
  });
  ShowMainWindow(*g, 0);
  EXPECT_TRUE(looked);
}

// Each program of the folder finds an icon of its own, not another's.
TEST(ShippedPictures, EveryProgramHasItsOwnIcon) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  for (const char* program :
       {"Orvo", "trader", "Orvohelp", "Klvhelp", "currency", "lawsuit", "tavrin", "tailorix", "glimmer"}) {
    const std::string icon = platform::PictureFile(folder, program, "PROGRAM");
    EXPECT_EQ(icon, folder.Path(std::string(program) + "_PROGRAM.png")) << program;
    EXPECT_TRUE(IsPng(icon)) << program;
  }
}

}  // namespace
}  // namespace tess::testing::shipped_pictures_test
