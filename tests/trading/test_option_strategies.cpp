// The station's automatic fill: the strategy dialog, the questions for the
// expiry and the contracts, and the legs posted to the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "station_world.h"
#include "support/typed_answers.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options/station_grid.h"

namespace tess::testing::option_strategies_test {
namespace {

constexpr const char* kExpiryTitle = "Expiration Month/Year";
constexpr const char* kCountTitle = "Number of Option Contracts";

int StrategyButton(int k) { return 1400 + 3 * k; }

struct FillWorld : StationWorld {
  // The dialog picks strategy k and presses GO.
  void Pick(int k) {
    hp.ui.OnForm("FORM32", [k](FormDriver& d) {
      d.Click(StrategyButton(k));
      d.Click(1);
    });
  }
  // One row as the grid shows it: letter, strike, expiry, count.
  static std::vector<std::string> RowCells(FormDriver& f, int row) {
    return {f.Text(BuySell(row)), f.Text(Strike(row)), f.Text(Expiry(row)), f.Text(Count(row))};
  }
};

class OptionStrategyTest : public ::testing::Test, public FillWorld {};

// A long strangle picked on a share priced at 40.75; the answers to its
// boxes are the test's.
struct StrangleFill : FillWorld {
  StrangleFill() {
    Price(C, 40.75);
    Pick(5);
  }
  // The fill, once its answers are given, posts four contracts a leg.
  void ExpectFourPosted() {
    std::vector<std::string> put;
    ASSERT_TRUE(Station([&](FormDriver& f) {
      f.Click(kAutoTrade);
      put = RowCells(f, 1);
    }));
    EXPECT_EQ(put, (std::vector<std::string>{"B", "31", "12/2030", "4"}));
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
    ExpectNoErrors();
  }
};

// The notices before the fill's own "Done." notice, which must be among them.
std::vector<std::string> BeforeDone(const std::vector<std::string>& notices) {
  const auto done = std::find_if(notices.begin(), notices.end(),
                                 [](const std::string& t) { return t.starts_with("Done. The elements of a "); });
  EXPECT_NE(done, notices.end());
  return {notices.begin(), done};
}

TEST_F(OptionStrategyTest, ALongStrangleIsPostedPricedAndNamed) {
  Price(C, 40.75);
  Pick(5);
  hp.ui.AnswerInput(kExpiryTitle, "12/2030");
  hp.ui.AnswerInput(kCountTitle, "4");
  std::vector<std::string> put, call;
  std::string status, priced;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Click(kAutoTrade);
    put = RowCells(f, 1);
    call = RowCells(f, 5);
    status = f.Text(kStatus);
    priced = f.Text(PriceCell(5));
  }));
  ExpectNoErrors();
  EXPECT_EQ(put, (std::vector<std::string>{"B", "31", "12/2030", "4"}));
  EXPECT_EQ(call, (std::vector<std::string>{"B", "49", "12/2030", "4"}));
  EXPECT_EQ(status, "Strategy selected: Long Strangle");
  EXPECT_FALSE(priced.empty());
  EXPECT_TRUE(Noticed("Done. The elements of a long strangle have been created and posted to the Advanced Options "
                      "Trading Station screen"));
  const auto& asked = hp.ui.Inputs().at(0);
  EXPECT_EQ(asked.prompt,
            "Enter expiration month and year, from 07/2030 to 06/2032, in format such as 9/2032 or 9/32.");
  EXPECT_TRUE(Has(hp.ui.Inputs().at(1).prompt, "Enter number of options per contract, from 1 to"));
  EXPECT_TRUE(Has(hp.ui.Inputs().at(1).prompt, "options, on the stock of Acme Widgets. (Enter positive, whole "
                                               "numbers, only.)"));
}

TEST_F(OptionStrategyTest, AStrikeAboveTheRangeIsCappedAt999) {
  Price(C, 900);
  Pick(5);
  hp.ui.AnswerInput(kExpiryTitle, "12/2030");
  hp.ui.AnswerInput(kCountTitle, "1");
  hp.ui.AcceptAllBoxes();
  std::string put, call;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Click(kAutoTrade);
    put = f.Text(Strike(1));
    call = f.Text(Strike(5));
  }));
  EXPECT_EQ(put, "693");
  EXPECT_EQ(call, "999");
}

TEST_F(OptionStrategyTest, ACoveredCallWritesACallAndBuysTheShares) {
  Pick(1);
  hp.ui.AnswerInput(kExpiryTitle, "9/31");
  hp.ui.AnswerInput(kCountTitle, "3");
  std::vector<std::string> call;
  std::string stock, other;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Click(kAutoTrade);
    call = RowCells(f, 5);
    stock = f.Text(kStock);
    other = f.Text(BuySell(1));
  }));
  EXPECT_EQ(call, (std::vector<std::string>{"S", "40", "9/31", "3"}));
  EXPECT_EQ(stock, "300");
  EXPECT_EQ(other, "");
}

// A faulty expiry or count is explained and asked again; a blank answer
// cancels the fill before the grid is touched.
TEST_F(OptionStrategyTest, FaultyAnswersAreAskedAgainAndABlankOneCancels) {
  Pick(3);
  for (const char* typed : {"11-2032", "13/2031", "5/2030", "7/2032", "1/34"}) hp.ui.AnswerInput(kExpiryTitle, typed);
  hp.ui.AnswerInput(kExpiryTitle, "");
  std::vector<std::string> row;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 2, "S", "35", "10/2030", "1");
    f.Click(kAutoTrade);
    row = RowCells(f, 2);
  }));
  EXPECT_EQ(row, (std::vector<std::string>{"S", "35", "10/2030", "1"}));
  const std::vector<std::string> expected = {
      "Error: Expiration month/year not in proper format, such as 1/2032",
      "Error: Expiration month/year is out of allowable range",
      "Error: Expiration month/year is out of allowable range",
      "Error: Expiration month/year is out of allowable range",
      "Error: Expiration month/year is out of allowable range",
      "Canceling...",
  };
  EXPECT_EQ(Notices(), expected);
}

// A month or year that is no number in digits, or none a date can hold,
// is out of format and asked again; the expiry typed next is posted.
TEST(OptionStrategyAnswers, AnExpiryThatIsNoNumberIsOutOfFormat) {
  for (const char* typed : {"9/1e999", "1e99/30", "9/1e-400", "nan/30", "9/inf", "0x9/30", "9/0x1f", "12/2030"}) {
    SCOPED_TRACE(typed);
    const bool good = std::string(typed) == "12/2030";
    StrangleFill w;
    if (!good) w.hp.ui.AnswerInput(kExpiryTitle, typed);
    w.hp.ui.AnswerInput(kExpiryTitle, "12/2030");
    w.hp.ui.AnswerInput(kCountTitle, "4");
    w.ExpectFourPosted();
    EXPECT_EQ(BeforeDone(w.Notices()),
              good ? std::vector<std::string>{}
                   : std::vector<std::string>{"Error: Expiration month/year not in proper format, such as 1/2032"});
  }
}

TEST_F(OptionStrategyTest, ACountOutsideTheLimitIsAskedAgain) {
  Pick(4);
  hp.ui.AnswerInput(kExpiryTitle, "12/2030");
  hp.ui.AnswerInput(kCountTitle, "0");
  hp.ui.AnswerInput(kCountTitle, "100000");
  hp.ui.AnswerInput(kCountTitle, "");
  std::string status;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Click(kAutoTrade);
    status = f.Text(kStatus);
  }));
  ASSERT_EQ(Notices().size(), 3u);
  EXPECT_TRUE(Has(Notices()[0], "Error: Enter a number in the range of 1 to"));
  EXPECT_EQ(Notices()[1], Notices()[0]);
  EXPECT_EQ(Notices()[2], "Canceling...");
  EXPECT_EQ(status, "");
}

// A count that is no number, or none a count can be, is told with the
// counts the box takes and asked again; the count typed next is posted.
TEST(OptionStrategyAnswers, ACountThatIsNoNumberIsToldAndAskedAgain) {
  for (const UnreadableAnswer& row : AnswerRows("4")) {
    SCOPED_TRACE(row.typed);
    StrangleFill w;
    w.hp.ui.AnswerInput(kExpiryTitle, "12/2030");
    if (*row.told) w.hp.ui.AnswerInput(kCountTitle, row.typed);
    w.hp.ui.AnswerInput(kCountTitle, "4");
    w.ExpectFourPosted();
    EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 3u : 2u);
    ASSERT_GT(w.g.StationLimit, 4);
    EXPECT_EQ(BeforeDone(w.Notices()),
              ToldFor(row, "Please enter a whole number of option contracts from 1 to " +
                               text::Trim(text::Using("* ####,", w.g.StationLimit)) + "."));
  }
}

TEST_F(OptionStrategyTest, TheDialogsCloseBoxKeepsTheChoiceAndCancelDropsIt) {
  hp.ui.OnForm("FORM32", [](FormDriver& d) {
    d.Click(StrategyButton(7));
    d.Close();
  });
  StrategyDialog(g, 0);
  EXPECT_EQ(g.PassVal1, 7);
  hp.ui.OnForm("FORM32", [](FormDriver& d) {
    d.Click(StrategyButton(7));
    d.Click(1444);
  });
  StrategyDialog(g, 0);
  EXPECT_EQ(g.PassVal1, 0);
  hp.ui.OnForm("FORM32", [](FormDriver& d) { d.Click(1); });
  StrategyDialog(g, 0);
  EXPECT_EQ(g.PassVal1, 0);
  const auto d = hp.ui.Driver("FORM32");
  EXPECT_EQ(d.Caption(), "Automated Option Strategy Creation");
  EXPECT_EQ(d.Text(StrategyButton(14)), "Iron Condor");
  EXPECT_EQ(d.Tooltip(1), "Fill the station with the strategy chosen");
}

TEST_F(OptionStrategyTest, WithoutACompanyNothingIsAsked) {
  EXPECT_EQ(AutoOptCreate(g, 5), "");
  EXPECT_EQ(LastNotice(), "Error: Must select a company as the 'Selected Entity'");
  EXPECT_TRUE(hp.ui.Forms().empty());
}

// Every strategy's script reads as whole legs on rows 1..8 with a letter
// and a factor the fill accepts, except the stock leg of the first two.
TEST(OptionStrategyScripts, EveryLegIsWellFormed) {
  for (int s = 1; s <= kStrategyCount; ++s) {
    const std::string script = OptionStrategyScript()[s - 1].script;
    const long fields = text::ParseCount(script, "|");
    EXPECT_EQ(fields % 3, 0) << s;
    for (long leg = 0; leg < fields / 3; ++leg) {
      const int row = text::CInt(text::Val(text::ParseField(script, "|", 3 * leg + 1)));
      const std::string letter = text::Trim(text::ParseField(script, "|", 3 * leg + 2));
      const double factor = text::Val(text::ParseField(script, "|", 3 * leg + 3));
      EXPECT_TRUE(row >= 1 && (row <= 8 || (s <= 2 && row == 9))) << s;
      EXPECT_TRUE(letter == "B" || letter == "S") << s;
      EXPECT_TRUE(factor > 0.74 && factor < 1.26) << s;
    }
  }
}

// A faulty leg is reported in a box and still posted.
TEST_F(OptionStrategyTest, AFaultyScriptLegIsReportedAndPosted) {
  hp.ui.AcceptAllBoxes();
  std::vector<std::string> row;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    const station::Bounds b = station::StationBounds(g, C);
    station::PostScriptLegs(g, " 3 | X | 1.5", false, b, "12/2030", 2);
    row = RowCells(f, 3);
  }));
  EXPECT_EQ(row, (std::vector<std::string>{"X", "50", "12/2030", "2"}));
  const auto texts = hp.ui.BoxTexts();
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Data Error in AutoOptCreate -- String must be B or S") !=
              texts.end());
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Data Error in AutoOptCreate script -- Z# value is:  1.5") !=
              texts.end());
}

}  // namespace
}  // namespace tess::testing::option_strategies_test
