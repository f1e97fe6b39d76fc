// The single-screen desk's pictures and icon in the program folder the
// build lays out.
#include <gtest/gtest.h>

#include "tests/support/shipped_pictures.h"
#include "tests/single/desk_world.h"

namespace tess::testing::desk_pictures_test {
namespace {

struct DeskPictures : ::testing::Test, DeskWindowWorld {};

TEST_F(DeskPictures, TheDesksLogoBannerAndIconAreInTheProgramFolder) {
  bool looked = false;
  Show([&](FormDriver& f) {
    ExpectShippedPictures(pf.hp.ui, f.handle(), "trader");
    looked = true;
  });
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace tess::testing::desk_pictures_test
