// The company notes' earnings trend names what its earlier figure is: the
// previous quarter, or, before any quarter was recorded, last year's
// average quarter (the figure the earnings report compares with).
#include <string>

#include "engine/tick/corp_summary.h"
#include "reports/analysis.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::notes_prior_year_test {
namespace {

constexpr int C = 500;

class NotesPriorYearTest : public NotesWorld {
 protected:
  NotesPriorYearTest() {
    Company(C, 5, "Zinc Works", 800, 100, 500);
    g.BA(C) = kBank;
    g.Selected = C;
  }
};

TEST_F(NotesPriorYearTest, TrendSaysWhichQuarterItComparesWith) {
  const struct {
    const char* record;
    const char* ending;
  } cases[] = {
      {"640|0|700|640|0|0|0|0|0|0|0|0|", "to $0.70 per share, from $0.64 a quarter in the prior year. "},
      {"640|0|700|500|0|0|0|0|0|0|0|0|", "to $0.70 per share, from $0.64 in the previous quarter. "},
  };
  for (const auto& c : cases) {
    SetSummary(g, C, c.record);
    const std::string notes = Notes(0);
    EXPECT_TRUE(Has(notes, c.ending)) << c.record << "\n" << notes;
  }
}

}  // namespace
}  // namespace tess::testing::notes_prior_year_test
