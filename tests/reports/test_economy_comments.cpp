/*
 * Checks three functions that return a remark on one industry, or an empty string when there is
 * nothing to say. The fixture sets up a middling economy and wraps each function, so that a test
 * passes only the industry and its ratings, while growth, prices, rates and the date reach the
 * function through g. Most tests walk a table and change g before each call; whatever a row does
 * not set carries over from the rows before it. Quarter and year count as inputs too, because they
 * choose between wordings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "reports/economy_comments.h"
#include "tests/support/game_fixture.h"

namespace tess::testing::economy_comments_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A middling economy in the first quarter of 2026, crude at 100 dollars.
class EconomyCommentTest : public GameTest {
 protected:
  EconomyCommentTest() {
    g.Quarter = 1;
    g.Year = 2026;
    g.StartYear = 2026;
    // Counts as slow in COMMENT_MEDIOCRE_ECON, where 3.5 already goes to the steady table.
    g.GDPRate = 2.5f;
    // Held in hundreds of dollars, so 1.35 in a table below means 135 dollars.
    g.OilPrice = 1.0f;
    g.PrimeTarget = 6.0f;
    g.GoldPrice = 1800;
  }

  // An empty `expect` asks for no comment, any other text for a comment
  // that holds it.
  static void ExpectComment(const std::string& comment, const char* expect) {
    // Needs a branch of its own: every string contains the empty string, so HasSubstr("") would
    // pass whatever came back.
    if (*expect == '\0')
      EXPECT_EQ(comment, "");
    else
      EXPECT_THAT(comment, HasSubstr(expect));
  }

  // Takes the projected rating before the current one, as do the two wrappers below. Both are
  // floats, so the compiler will not notice a swap.
  std::string Mediocre(int16_t ind, float proj, float cur, const std::string& name = "Widgets", int32_t cls = 1) {
    return COMMENT_MEDIOCRE_ECON(g, ind, cls, proj, cur, name);
  }
  std::string Extreme(int16_t ind, float proj, float cur, const std::string& name = "Widgets", int32_t cls = 1) {
    return COMMENT_EXTREME_ECON(g, ind, cls, proj, cur, name);
  }
  // The default class here is 7, not the 1 of the other two wrappers.
  std::string Negative(int16_t ind, float proj, float cur, const std::string& name = "Widgets", int32_t cls = 7) {
    return Comment_Negative(g, ind, cls, proj, cur, name);
  }
};

TEST_F(EconomyCommentTest, StrongIndustriesInASlowOrSteadyEconomy) {
  struct Case {
    const char* what;
    int16_t ind;
    float gdp, proj, cur;
    const char* expect;  // "" for no comment
  };
  // Industry 21 gets the same sentence at growth of 3.5 and 2.5, because a slow economy without a
  // row for it falls back on the steady table. The two rows for industry 24 differ only in the
  // current rating: 17 fails the further condition and 19 meets it.
  const Case cases[] = {
      {"precious metals in a slow economy", 50, 2.5f, 25, 25, ""},
      {"transportation equipment in a slow economy", 53, 2.5f, 25, 25, ""},
      {"a slow economy's own sentence", 5, 2.5f, 25, 25, "the housing industry is performing well"},
      {"growth of 3.5 % skips to the steady table", 21, 3.5f, 25, 25, "new drugs"},
      {"a slow economy without its own row", 21, 2.5f, 25, 25, "new drugs"},
      {"a failed further condition gives no comment", 24, 2.5f, 25, 17, ""},
      {"the further condition met", 24, 2.5f, 25, 19, "including the Widgets industry, which remains strong"},
      {"neither strong nor weak", 21, 3.5f, 19.4f, 19.4f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.GDPRate = c.gdp;
    ExpectComment(Mediocre(c.ind, c.proj, c.cur), c.expect);
  }
}

TEST_F(EconomyCommentTest, OilProducersDoWellDespiteCheaperCrude) {
  // At 90 dollars the sentence about OPEC's reduced influence is expected; at 130 dollars, further
  // down, it is not. Both calls compare the whole text, so an extra sentence would fail them.
  g.OilPrice = 0.9f;
  EXPECT_EQ(Mediocre(7, 35, 25, "Oil Production and Refining"),
            "Despite a mediocre economic growth rate, the demand for energy remains strong. "
            "The oil production and refining industry continues to do extremely well, despite OPEC's "
            "reduced influence and the consequent low price of crude oil, as downstream operations "
            "(refining and marketing) both remain highly lucrative. ");
  g.OilPrice = 1.3f;  // dear oil: an insatiable demand and no OPEC clause
  EXPECT_EQ(Mediocre(8, 35, 25), "Despite a mediocre economic growth rate, the demand for energy remains insatiable. ");
}

TEST_F(EconomyCommentTest, TelecomGrowthIsWrittenAsAPlainNumber) {
  // The figure quoted for industry 61 comes from entry 30 of IndGrowth, not from its own entry. A
  // 9 is printed as 9%, without decimals.
  g.IndGrowth(30) = 9;
  EXPECT_THAT(Mediocre(61, 25, 25), EndsWith("growing at an annual rate of 9%. "));
  g.IndGrowth(30) = 6;  // no comment of the slow economy: the steady table's
  EXPECT_THAT(Mediocre(61, 25, 25), StartsWith("The growing need for data storage"));
}

TEST_F(EconomyCommentTest, LaggingASolidEconomy) {
  g.GDPRate = 3.5f;
  struct Case {
    const char* what;
    int32_t quarter;
    float proj, cur, oil;
    const char* ending;  // "" for no comment
  };
  // Industry and year stay fixed, so the quarter alone moves the key. Ratings of -6 and -11 bring
  // in the wording on bankruptcy. Crude has to lie within a band: 70 and 135 dollars both silence
  // the remark, as does a current rating of 12 beside a projected 5.
  const Case cases[] = {
      {"key 1", 1, 5, 5, 1.0f, "remain at low to non-existent levels, due to excessive competition. "},
      {"key 2", 2, 5, 5, 1.0f, "will remain depressed until the existing supply/demand imbalance is corrected. "},
      {"heavy losses, key 1", 1, -6, -11, 1.0f,
       "are non-existent, which may push some companies in the industry into bankruptcy. "},
      {"heavy losses, key 2", 2, -6, -11, 1.0f,
       "are non-existent, which may force some companies out of the industry. "},
      {"crude at 135 dollars", 1, 5, 5, 1.35f, ""},
      {"crude at 70 dollars", 1, 5, 5, 0.7f, ""},
      {"a current rating of 12", 1, 5, 12, 1.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Quarter = c.quarter;
    g.OilPrice = c.oil;
    const std::string comment = Mediocre(24, c.proj, c.cur, "Personal Computers");
    if (*c.ending == '\0') {
      EXPECT_EQ(comment, "");
    } else {
      // The opening, the industry's name and the ending are checked apart, which leaves the words
      // between them free.
      EXPECT_THAT(comment, StartsWith("Although the global economy is "));
      EXPECT_THAT(comment, HasSubstr("profits in the Personal Computers industry "));
      EXPECT_THAT(comment, EndsWith(c.ending));
    }
  }
  // The table's last row has put crude back at 100 dollars, so the price of oil is not what
  // silences the next call. A new last row with another price would blur that.
  g.Quarter = 1;
  g.PrimeTarget = 8.0f;  // builders get nothing while rates are high
  EXPECT_EQ(Mediocre(5, 5, 5), "");
}

TEST_F(EconomyCommentTest, BoomAndSlump) {
  struct Case {
    const char* what;
    int16_t ind;
    float gdp, proj, cur;
    int16_t growth;
    const char* expect;  // "" for no comment
    // Last in the struct and with a default, so a row may leave it off. Only the building boom
    // sets it, to 4.4.
    float prime = 6.0f;
  };
  // Growth of 5.0 is a boom. For industry 24, demand growth of 7 silences the remark and 6 allows
  // it. Car makers get none at a current rating of 15, although 25 is projected. Industry 12 has a
  // slump sentence at growth of 1.0 but nothing at 0.3.
  const Case cases[] = {
      {"a boom with fast demand growth", 24, 5.0f, 25, 25, 7, ""},
      {"a boom for industry 60", 60, 5.0f, 25, 25, 0,
       "Widgets industry profit levels are significantly influenced by the general economy, and thus the industry "
       "should continue to do well if the economy remains strong. "},
      {"a building boom at low rates", 63, 5.0f, 25, 25, 0,
       "remains strong. Construction activity is booming, due in part to low interest rates and increased housing "
       "demand. ",
       4.4f},
      {"a boom in sporting goods", 45, 5.0f, 25, 25, 0,
       "remains strong. Increased consumer discretionary spending is generally a boon to sporting goods sales. "},
      {"a boom with moderate demand growth", 24, 5.0f, 25, 25, 6,
       "Widgets industry profit levels are greatly influenced by the general economy"},
      {"car makers already earning well", 3, 5.0f, 25, 15, 0, ""},
      {"a stall, not yet a slump", 12, 0.3f, 5, 5, 0, ""},
      {"a slump", 12, 1.0f, 5, 5, 0, "The slow economy is strongly"},
      {"a boom for a weak industry", 24, 5.0f, 5, 5, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.GDPRate = c.gdp;
    g.PrimeTarget = c.prime;
    g.IndGrowth(c.ind) = c.growth;
    // Set after the row's own entry, so a row for industry 5 would have its growth replaced by 12;
    // the table has no such row.
    g.IndGrowth(5) = 12;  // housing demand, for the building boom
    ExpectComment(Extreme(c.ind, c.proj, c.cur), c.expect);
  }
}

TEST_F(EconomyCommentTest, SlumpInRetailAndOil) {
  g.GDPRate = -0.5f;
  EXPECT_EQ(Extreme(43, 5, 5, "Drugstores"),
            "Drugstore chains' profits are usually resistant to overall economic trends, but, like most other "
            "retail sectors, drugstores have been unable to grow in the current downturn. ");
  EXPECT_EQ(Extreme(41, 5, 5, "Specialty Retail"),
            "Same-store sales volumes have fallen significantly in the current soft economy, taking a toll on "
            "profits of this retail sector. ");
  // From here on growth is 1.0 and crude 50 dollars, and both still hold for the two building
  // industries at the end.
  g.GDPRate = 1.0f;
  g.OilPrice = 0.5f;
  EXPECT_EQ(Extreme(8, 4, 10),
            "The weak economy has brought down petroleum prices to disastrously low levels, which is the chief "
            "source of the oil service industry's problems. ");
  EXPECT_EQ(Extreme(7, 6, 6),
            "The weak economy has brought down petroleum prices, which is the chief source of the oil "
            "industry's problems. ");
  // High rates are needed for the two sentences about "woes"; the fixture's 6.0 is the middling
  // level.
  g.PrimeTarget = 8.0f;
  EXPECT_EQ(Extreme(5, 5, 5, "Homebuilding"), "A weak economy is adding to the housing industry's woes. ");
  EXPECT_EQ(Extreme(6, 5, 5, "Building Materials"),
            "A weak economy is adding to the building materials industry's woes. ");
}

TEST_F(EconomyCommentTest, NegativeFactors) {
  struct Case {
    const char* what;
    int16_t ind;
    float proj, cur, oil;
    const char* expect;  // "" for no comment
  };
  // The gap between the ratings matters for industry 20: from 12 to 15 is a gain of three points
  // and gives no remark, from 12 to 13 is one point and does. Oil producers need dear crude, 120
  // dollars but not 100, while base metals get their sentence even at 50.
  const Case cases[] = {
      {"middling and projected to gain three points", 20, 15, 12, 1.0f, ""},
      {"middling and projected to gain a point", 20, 13, 12, 1.0f, "Tough new environmental laws"},
      {"oil producers at 100 dollars", 7, 10, 10, 1.0f, ""},
      {"oil producers at 120 dollars", 7, 10, 10, 1.2f, "Oil exploration and production are being constrained"},
      {"base metals at any price", 9, 10, 10, 0.5f,
       "Mine development and production are being constrained by stiff new environmental regulations. "},
      {"precious metals, too well rated", 50, 16, 16, 1.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.OilPrice = c.oil;
    ExpectComment(Negative(c.ind, c.proj, c.cur), c.expect);
  }
}

TEST_F(EconomyCommentTest, ActivistsKeepOutRestaurantChains) {
  // Growth of 2 lets the remark through, and 5, set below, silences it.
  g.IndGrowth(57) = 2;
  const std::string comment = Negative(57, 8, 8);
  EXPECT_THAT(comment, HasSubstr("in this sector is being"));
  EXPECT_THAT(comment, HasSubstr(" large restaurant chains from opening outlets"));
  // The sentence has to speak of restaurants and must not carry wording meant for shops.
  EXPECT_THAT(comment, ::testing::Not(HasSubstr("retail")));
  g.IndGrowth(57) = 5;
  EXPECT_EQ(Negative(57, 8, 8), "");
}

TEST_F(EconomyCommentTest, LaborCostsAbroad) {
  // The two settings differ both in the key and in the parity of the sum. Here 3 + 2027 + 4 = 2034
  // is even and Eastern Europe is expected; below, 2031 is odd and the text names Latin America.
  g.Year = 2027;
  g.Quarter = 4;  // key 7 for industry 3
  EXPECT_EQ(Negative(3, 8, 8),
            "The industry's costs of offshore production are rapidly rising, as unionization of workers in "
            "Eastern Europe is pushing up wage costs. ");
  g.Year = 2026;
  g.Quarter = 2;  // key 5; 3 + 2026 + 2 is odd
  EXPECT_EQ(Negative(3, 8, 8),
            "The industry's costs of offshore production are rapidly rising, as spreading labor strife in "
            "Latin America is pushing up wage costs. ");
}

TEST_F(EconomyCommentTest, TheEndOfAnInvestorMania) {
  g.BubbleInd = 23;
  struct Case {
    int32_t stage;
    bool mania;
  };
  // Of these stages only 77 brings the mania sentence. Its neighbour 78 gives nothing, and neither
  // do 101 and the negative stage.
  for (const Case c : {Case{77, true}, Case{78, false}, Case{101, false}, Case{-3, false}}) {
    SCOPED_TRACE(c.stage);
    g.BubbleStage = c.stage;
    // The industry matches BubbleInd, which the sentence needs. The name goes in with capitals and
    // is expected in lower case.
    const std::string comment = Negative(23, 8, 8, "Ocean Shipping");
    if (c.mania)
      EXPECT_THAT(comment, HasSubstr("recent investor mania that led to unrealistic valuations of stocks of "
                                     "companies in the ocean shipping industry. "));
    else
      EXPECT_EQ(comment, "");
  }
  g.BubbleStage = 77;
  g.BubbleInd = 20;  // an industry with a table comment keeps it
  EXPECT_THAT(Negative(20, 8, 8), StartsWith("Tough new"));
  // Industry 23 has no table comment to fall back on, so it gets nothing once the mania belongs to
  // industry 20.
  EXPECT_EQ(Negative(23, 8, 8), "");
}

}  // namespace
}  // namespace tess::testing::economy_comments_test
