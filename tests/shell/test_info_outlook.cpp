#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/info_menu.h"

namespace tess::info_outlook_test {
namespace {

using platform::headless::FormDriver;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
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
  g.Year = 2027;  // past the first year's guide
  g.SelectedInd = 12;
  EXPECT_THAT(Notes(2), AllOf(StartsWith("... "), HasSubstr("...\r\n\r\nINDUSTRY OUTLOOK: "),
                              HasSubstr(" the STEEL industry")));
  g.Selected = 500;
  g.SelectedName = "STEELCO INC";
  EXPECT_THAT(Notes(1), AllOf(StartsWith("STEELCO INC (STL) is in the STEEL industry. \r\n\r\n"),
                              HasSubstr("\r\n\r\nSTL'S INDUSTRY OUTLOOK: "), HasSubstr(" the STEEL industry")));
  g.ST(500) = 2;  // without an active company there is no outlook
  const std::string commentary = Notes(2);
  EXPECT_THAT(commentary, StartsWith("... "));
  EXPECT_THAT(commentary, Not(HasSubstr("OUTLOOK")));
}

// In the game's first year the company notes open with a guide to the
// window, under the notes' heading.
TEST_F(InfoOutlookTest, TheFirstYearsCompanyNotesOpenWithTheGuide) {
  g.Selected = 500;
  g.SelectedName = "STEELCO INC";
  std::string heading, notes;
  hp.ui.OnForm("FORM2", [&heading, &notes](FormDriver& f) {
    heading = f.Text(479);
    notes = f.Text(kNotes);
    f.Click(kClose);
  });
  g.PassVal1 = 1;
  ShowInfoSubmenu(g, g.hForm1);
  EXPECT_EQ(heading, "COMPANY AND INDUSTRY NOTES:");
  EXPECT_THAT(notes,
              StartsWith("HOW TO USE THIS MENU: Click on any of buttons shown on the right side of this menu to view "
                         "detailed financial information about the current Selected Company, STL, or to see industry "
                         "information about the Steel industry. Use the buttons below to change the Selected "
                         "Company. \r\n\r\nSTEELCO INC (STL) is in the STEEL industry. "));
}

}  // namespace
}  // namespace tess::info_outlook_test
