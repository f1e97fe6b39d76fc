// Long company names in the ranked lists and the search results are cut
// short of the next column, so that a blank always parts the two.
#include <string>

#include "reports/ranked_lists.h"
#include "reports/search.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing::column_gaps_test {
namespace {

constexpr int kShareList = 1, kCashList = 3;
const std::string kLongName = "Redmarsh Medical Systems Group";  // 30 characters

class ColumnGapsTest : public ReportWorld {
 protected:
  ColumnGapsTest() {
    g.ProgTitle = "Tessarine";
    g.IndName(5) = "MEDICAL EQUIPMENT";
    Company(200, 5, kLongName, 60, 10, 1);
  }
};

TEST_F(ColumnGapsTest, RankedListsCutNamesToTheirRule) {
  for (int mode : {kShareList, kCashList}) {
    ShownReport& r = Capture();
    DBLists(g, mode);
    ASSERT_TRUE(r.shown) << mode;
    // The header's rule: 25 places for the name, then two blanks.
    EXPECT_EQ(r.Line(3).substr(0, 27), std::string(25, '-') + "  ") << mode;
    EXPECT_EQ(r.Line(4).substr(0, 27), "Redmarsh Medical Systems   ") << mode;
  }
}

TEST_F(ColumnGapsTest, SearchResultKeepsABlankBeforeTheIndustry) {
  g.Sym(200) = "REDMA";
  g.SearchSettings.SearchEntered = 1;
  g.SearchSettings.SearchReady = 1;
  ShownReport& r = Capture();
  int32_t mode = 2;
  SearchDisplay(g, mode);
  ASSERT_TRUE(r.shown);
  // The name gives way to the whole symbol; a blank still parts them from
  // the industry.
  EXPECT_EQ(r.Line(1).substr(0, 38), "Redmarsh Medical Systems (REDMA)  Ind:");
}

}  // namespace
}  // namespace tess::testing::column_gaps_test
