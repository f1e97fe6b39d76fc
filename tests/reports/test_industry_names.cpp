// The two ways the texts name an industry: the notes' plain mixed case, and
// the outlook's, which mends dashes and gives six industries a fixed name.
#include <gtest/gtest.h>

#include <string>

#include "reports/notes_text.h"
#include "reports/outlook_values.h"
#include "tests/support/game_fixture.h"

namespace tess::testing::industry_names_test {
namespace {

class IndustryNamesTest : public GameTest {};

TEST_F(IndustryNamesTest, TheNotesAndTheOutlookNameAnIndustryEachTheirWay) {
  const struct {
    int16_t ind;
    const char* name;
    const char* notes;
    const char* outlook;
  } cases[] = {
      {7, "OIL PRODUCTION & REFINING", "Oil Production and Refining", "Oil Production and Refining"},
      {3, "AUTOMOBILES -- NORTH AMERICA", "Automobiles -- North America", "Automobiles - North America"},
      {65, "CABLE & SATELLITE", "Cable and Satellite", "Cable and Satellite TV"},
  };
  for (const auto& c : cases) {
    g.IndName(c.ind) = c.name;
    EXPECT_EQ(NotesIndustryName(g, c.ind), c.notes) << c.name;
    EXPECT_EQ(OutlookIndustryName(g, c.ind), c.outlook) << c.name;
  }
}

}  // namespace
}  // namespace tess::testing::industry_names_test
