// Which file of the program folder shows a picture or icon resource, and
// what the headless backend tells a test of the pictures a form shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/pictures.h"
#include "platform/ui.h"

namespace tess::testing::pictures_test {
namespace {

using platform::ControlKind;
using platform::headless::TempFolder;

TEST(PictureFile, TheProgramsOwnResourceFirstThenTheSharedOne) {
  TempFolder dir;
  for (const char* name : {"Orvo_PROGRAM.png", "PROGRAM.png", "LOGO.bmp", "LOGO.ico", "BANNER.PNG"})
    dir.Write(name, "x");
  const platform::Files folder(dir.path());
  const struct {
    const char* program;
    const char* resource;
    std::string file;  // "" = none
  } cases[] = {
      {"Orvo", "PROGRAM", "Orvo_PROGRAM.png"},
      {"trader", "PROGRAM", "PROGRAM.png"},
      {"Orvo", "LOGO", "LOGO.bmp"},  // .bmp before .ico
      {"Orvo", "banner", "BANNER.PNG"},  // any case, as every file of the folder
      {"Orvo", "NONE", ""},
      {"Orvo", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::PictureFile(folder, c.program, c.resource), c.file.empty() ? "" : dir.path() + c.file)
        << c.program << " " << c.resource;
}

TEST(PictureFile, ProgramNameIsTheFileNameOfItsPath) {
  EXPECT_EQ(platform::ProgramName("/games/tess/Orvohelp"), "Orvohelp");
  EXPECT_EQ(platform::ProgramName("trader"), "trader");
}

TEST(HeadlessPictures, TheFileAFormsPictureAndIconResolveTo) {
  TempFolder dir;
  dir.Write("trader_PROGRAM.png", "x");
  dir.Write("FORM1_KLV_LOGO_BMP.png", "x");
  platform::headless::HeadlessPlatform hp(dir.path(), "trader");
  const platform::FormHandle form = hp.ui.NewForm(0, {"FORM1", "desk", 0, 0, 100, 50});
  hp.ui.AddControl(form, {ControlKind::kPicture, 7, "FORM1_KLV_LOGO_BMP", 0, 0, 60, 10});
  hp.ui.AddControl(form, {ControlKind::kPicture, 8, "FORM1_MISSING_BMP", 0, 10, 60, 10});
  hp.ui.AddControl(form, {ControlKind::kLabel, 9, "FORM1_KLV_LOGO_BMP", 0, 20, 60, 10});
  EXPECT_EQ(hp.ui.IconFile(form), "");
  hp.ui.SetIcon(form, "PROGRAM");
  EXPECT_EQ(hp.ui.IconFile(form), dir.path() + "trader_PROGRAM.png");
  EXPECT_EQ(hp.ui.PictureFile(form, 7), dir.path() + "FORM1_KLV_LOGO_BMP.png");
  EXPECT_EQ(hp.ui.PictureFile(form, 8), "");
  EXPECT_EQ(hp.ui.PictureFile(form, 9), "");  // a label is no picture
}

}  // namespace
}  // namespace tess::testing::pictures_test
