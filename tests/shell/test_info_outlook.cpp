#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/info_menu.h"

namespace tess {
namespace {

using platform::headless::FormDriver;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::DeskWorld;

constexpr int kNotes = 460, kClose = 1;

// A steel maker whose capacity meets the industry's demand.
struct InfoOutlookTest : ::testing::Test, DeskWorld {
  InfoOutlookTest() {
    StartGame({{"A"}, {"B"}});
    Company(500, "STEELCO INC", "STL", 12);
    g.WorkingCapital(500) = 1000;
    g.MktValue(500) = 10;
    g.IndName(12) = "STEEL";
    g.IndDemand(12) = 1000;
    g.GDPRate = 2.5f;
    g.OilPrice = 1.0f;
  }

  // The notes box of the submenu of `kind`, as the window showed it.
  std::string Notes(int32_t kind) {
    std::string notes;
    hp.ui.OnForm("FORM2", [&notes](FormDriver& f) {
      notes = f.Text(kNotes);
      f.Click(kClose);
    });
    g.PassVal1 = kind;
    ShowInfoSubmenu(g, g.hForm1);
    return notes;
  }
};

TEST_F(InfoOutlookTest, TheNotesCarryTheIndustryOutlook) {
  g.SelectedInd = 12;
  EXPECT_THAT(Notes(2), AllOf(StartsWith("INDUSTRY OUTLOOK: "), HasSubstr(" the STEEL industry")));
  g.Selected = 500;
  g.SelectedName = "STEELCO INC";
  EXPECT_THAT(Notes(1), AllOf(StartsWith("STL'S INDUSTRY OUTLOOK: "), HasSubstr(" the STEEL industry")));
  g.ST(500) = 2;  // without an active company there is no outlook
  EXPECT_EQ(Notes(2), "");
}

}  // namespace
}  // namespace tess
