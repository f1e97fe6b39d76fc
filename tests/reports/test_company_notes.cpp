#include <algorithm>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "reports/analysis.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::company_notes_test {
namespace {

constexpr int C = 500;

class CompanyNotesTest : public NotesWorld {
 protected:
  CompanyNotesTest() {
    Company(C, 5, "Zinc Works", 800, 100, 500);
    g.BA(C) = kBank;
    g.IndName(5) = "METALS & MINING";
    g.Selected = C;
  }
  // A full quarterly record whose first field is the previous quarter's
  // earnings and whose third is the latest quarter's.
  void Earnings(double previous, double latest) {
    SetSummary(g, C, std::to_string(previous) + "|0|" + std::to_string(latest) + "|0|0|0|0|0|0|0|0|0|");
  }
  // The paragraph of the notes that starts with `heading`, "" when none.
  static std::string Paragraph(const std::string& notes, const std::string& heading) {
    const auto at = notes.find(heading);
    if (at == std::string::npos) return "";
    return notes.substr(at, notes.find("\r\n\r\n", at) - at);
  }
};

TEST_F(CompanyNotesTest, TheNotesNameTheCompanyAndItsIndustry) {
  const std::string notes = Notes(0);
  EXPECT_TRUE(StartsWith(notes, "Zinc Works (S500) is in the METALS AND MINING industry. \r\n\r\n")) << notes;
}

// Earnings per share are 0.01 x earnings / shares (10 shares here).
TEST_F(CompanyNotesTest, TheEarningsParagraphComparesTheLastTwoQuarters) {
  const struct {
    const char* record;  // "" for Earnings(previous, latest)
    double previous, latest, projected, shares;
    const char* paragraph;
  } cases[] = {
      {"", 300, 300, 150, 10,
       "EARNINGS PROJECTION: S500's earnings for this quarter are projected to decline to $0.15 per share."},
      {"", 0, 300, 450, 10,
       "EARNINGS PROJECTION: S500's earnings for this quarter are projected to increase to $0.45 per share."},
      {"", 100, 300, 0, 10,
       "EARNINGS TREND: S500's net earnings from operations soared in its most recent quarter, to $0.30 per "
       "share, from $0.10 in the previous quarter. "},
      {"", -300, -100, -100, 10,
       "EARNINGS TREND: S500's net losses from operations lessened in its most recent quarter, to $-0.10 per "
       "share, from $-0.30 in the previous quarter. S500's earnings for this quarter are projected to be $-0.10 "
       "per share."},
      {"", -100, -300, -200, 10,
       "EARNINGS TREND: S500's net loss from operations worsened in its most recent quarter, to $-0.30 per share, "
       "from $-0.10 in the previous quarter. S500's earnings for this quarter are projected to improve to $-0.20 "
       "per share."},
      // A record too short to hold two quarters compares nothing.
      {"450", 0, 0, 300, 10,
       "EARNINGS PROJECTION: S500's earnings for this quarter are projected to be $0.30 per share."},
  };
  for (const auto& c : cases) {
    Earnings(c.previous, c.latest);
    if (*c.record) SetSummary(g, C, c.record);
    g.ProjEarn(C) = c.projected;
    g.Shares(C) = c.shares;
    const std::string notes = Notes(0);
    EXPECT_TRUE(Has(notes, std::string("\r\n\r\n") + c.paragraph + "\r\n\r\n")) << c.paragraph << "\n" << notes;
  }
}

// Without shares every per-share figure is 0 and nothing compares. (The
// refresh would give the Selected Company one share, so another is.)
TEST_F(CompanyNotesTest, NoSharesGiveNoEarningsPerShare) {
  Earnings(100, 300);
  g.ProjEarn(C) = 200;
  g.Shares(C) = 0;
  g.Selected = 0;
  EXPECT_TRUE(Has(Notes(C), "\r\n\r\nEARNINGS PROJECTION: S500's earnings for this quarter are projected to be "
                            "$0.00 per share.\r\n\r\n"));
}

// The projection speaks of next quarter once the company's turn this quarter
// has passed.
TEST_F(CompanyNotesTest, APassedTurnProjectsNextQuarter) {
  Earnings(300, 300);
  g.ProjEarn(C) = 300;
  g.COCNT = C + 1;
  EXPECT_TRUE(Has(Notes(0), "S500's earnings for next quarter are projected to be $0.30 per share."));
}

TEST_F(CompanyNotesTest, AFundIsDescribedAndNamesItsAdviser) {
  constexpr int kFund = 1586;
  Company(kFund, 71, "Motor Fund", 0, 500, 500);
  Company(300, 2, "Vane Advisers", 100, 10, 50);
  g.IndName(71) = "EXCHANGE-TRADED FUNDS";
  g.FundAdviser(kFund) = 300;
  Earnings(100, 300);
  SetSummary(g, kFund, g.CorpSummary(C));
  g.Selected = kFund;
  const std::string notes = Notes(0);
  EXPECT_TRUE(StartsWith(notes,
                         "Motor Fund (S1586) is in the EXCHANGE-TRADED FUNDS industry. The ETF's investment strategy "
                         "consists of making investments primarily in the following sector: Automobile makers, auto "
                         "parts, tire manufacturers.\r\n\r\n"
                         "EARNINGS TREND: (Earnings are not relevant for Motor Fund, which is an exchange traded fund "
                         "(ETF), or investment company.)\r\n\r\n"))
      << notes;
  EXPECT_TRUE(Has(notes, "\r\n\r\nCONTROL: The fund is managed by Vane Advisers.\r\n\r\n")) << notes;
  EXPECT_FALSE(Has(notes, "FINANCES:"));
}

TEST_F(CompanyNotesTest, APrivateCompanyHasNoQuoteAndAValueInsteadOfAPrice) {
  Company(400, 70, "Parent Holdings", 1000, 100, 900);
  Hold(400, 1, C, 100);  // a corporation's holding is a percentage
  History(C, {50, 52, 55, 57, 60, 63, 66, 70, 74, 78});
  const std::string notes = Notes(0);
  EXPECT_FALSE(Has(notes, "ANALYSTS' STOCK RATING")) << notes;
  const std::string trend = Paragraph(notes, "STOCK PRICE TREND:");
  EXPECT_TRUE(StartsWith(trend,
                         "STOCK PRICE TREND: S500's stock is not publicly traded, but its private equity value "
                         "regularly fluctuates in response to earnings and other factors. The company's share value "
                         "has risen for nine months in "))
      << trend;
  EXPECT_FALSE(Has(trend, "price")) << trend;
  EXPECT_TRUE(Has(notes, "CONTROL: Zinc Works is controlled by Parent Holdings, at present.")) << notes;
}

TEST_F(CompanyNotesTest, APublicCompanyCarriesTheAnalystsRating) {
  const std::string notes = Notes(0);
  const std::string rating = Paragraph(notes, "ANALYSTS' STOCK RATING:");
  ASSERT_FALSE(rating.empty()) << notes;
  std::string line = g.RatingLine;  // as the clean-up leaves it: single blanks
  while (Has(line, "  ")) line.replace(line.find("  "), 2, " ");
  EXPECT_EQ(rating, "ANALYSTS' STOCK RATING: " + line);

  g.SingleScreen = 1;
  const std::string word = Paragraph(Notes(0), "ANALYSTS' STOCK RATING:");
  const std::vector<std::string> words = {"ANALYSTS' STOCK RATING: Strong Buy", "ANALYSTS' STOCK RATING: Buy",
                                          "ANALYSTS' STOCK RATING: Hold", "ANALYSTS' STOCK RATING: Sell",
                                          "ANALYSTS' STOCK RATING: Strong Sell"};
  EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
}

TEST_F(CompanyNotesTest, OnlyInsurersAndCompaniesGetAFinancesParagraph) {
  const struct {
    int n, industry;
    bool finances;
  } cases[] = {{20, 1, false}, {100, 2, true}, {C, 5, true}, {1470, 70, true}, {1590, 71, false}};
  for (const auto& c : cases) {
    Company(c.n, c.industry, "Subject", 800, 100, 500);
    g.BA(c.n) = kBank;
    g.Selected = c.n;
    const std::string notes = Notes(0);
    EXPECT_EQ(Has(notes, "\r\n\r\nFINANCES: "), c.finances) << c.n << "\n" << notes;
  }
}

// Each row is in August unless it names another month.
TEST_F(CompanyNotesTest, PriceTrendsOverTheMonths) {
  const std::vector<double> flat(12, 100);
  const auto then = [&](double now) {
    std::vector<double> h = flat;
    h.push_back(now);
    return h;
  };
  // Eight months back 100, then 150, 200 three months back, `two_back`
  // two months back and `now`: a year that rose and a recent fall.
  const auto turned = [](double two_back, double now) {
    return std::vector<double>{100, 100, 100, 100, 100, 150, 150, 150, 150, 200, two_back, (two_back + now) / 2, now};
  };
  // The values eight, six and three months back, held until the next.
  const auto moved = [](double eight_back, double six_back, double three_back, double now) {
    return std::vector<double>{100,      100,      100,        100,        eight_back, eight_back, six_back,
                               six_back, six_back, three_back, three_back, three_back, now};
  };
  const struct {
    std::vector<double> history;
    const char* sentence;
    bool said = true;
    int month = 8;
  } cases[] = {
      // Year to date from the last January's value (m = 8 months back).
      {{60, 61, 60, 61, 60, 61, 60, 61, 60, 61, 60, 61, 70}, "The price of the company's stock has risen by"},
      {{60, 61, 60, 61, 60, 61, 60, 61, 60, 61, 60, 61, 50}, "The price of the company's stock has declined by"},
      // Only a move of more than 5 %.
      {then(106), "so far this year"},
      {then(105), "so far this year", false},
      // Falling for more than five months in a row.
      {{100, 95, 90, 85, 80, 75, 70, 65}, "The company's share price has fallen for seven months in"},
      {{100, 95, 90, 85, 80, 75, 70}, "The company's share price has fallen for six months in"},
      {{100, 95, 90, 85, 80, 75}, "months in", false},
      // A year's rise turned: three months down 10 % or more, else two
      // months down 8 % or more, else no turn.
      {turned(200, 180), ". However, the price has fallen ten percent in the three most recent months"},
      {turned(200, 182), ". However, the price has fallen nine percent in the two most recent months"},
      {turned(196, 182), ". However, the price has", false},
      // The turn is told from June on (the year to date here is 20 %, from
      // five or six months back).
      {turned(200, 180),
       "The price of the company's stock has risen by twenty percent so far this year, and eighty percent over the "
       "last 12 months. However, the price has fallen ten percent in the three most recent months. ",
       true, 6},
      {turned(200, 180),
       "The price of the company's stock has risen by twenty percent so far this year, and eighty percent over the "
       "last 12 months. ",
       true, 5},
      {turned(200, 180), ". However, the price has", false, 5},
      // The year to date is told from April to October.
      {then(106), "so far this year", false, 3},
      {then(106), "The price of the company's stock has risen by six percent so far this year. ", true, 4},
      {then(106), "The price of the company's stock has risen by six percent so far this year. ", true, 10},
      {then(106), "so far this year", false, 11},
      // The year to date beside the last 12 months: risen and up more than
      // 12 %, or declined and down more than 8 %.
      {then(113), "so far this year, and thirteen percent over the last 12 months"},
      {then(112), "so far this year, and", false},
      {then(91), "so far this year, and nine percent over the last 12 months"},
      {then(92), "so far this year, and", false},
      // The move of the last six months when it is 7 % or more, else that
      // of three months when it is more than 6 %; above 24 % a livelier word.
      // (The year to date is under 5 % in these.)
      {moved(104, 100, 100, 107), "The stock of Zinc Works is up seven percent in the last six months."},
      {moved(103, 100, 100, 106), "The stock of Zinc Works", false},
      {moved(103, 100, 99, 106), "The stock of Zinc Works is up eight percent in the last three months."},
      {moved(120, 100, 100, 124), "The stock of Zinc Works is up"},
      {moved(121, 100, 100, 125), "The stock of Zinc Works is up", false},
      {moved(84, 100, 100, 80), "The stock of Zinc Works is down twenty percent in the last six months."},
      {moved(83, 100, 100, 79), "The stock of Zinc Works has plunged 21% in the last six months."},
      // Each period with its own figure: 100 six months back, 125 three
      // back, 156 now is 56 % over six months and 25 % over three; with 150
      // six months back the six months' 4 % gives way to the three's 56 %.
      {moved(100, 100, 125, 156), " 56% in the last six months.", true, 11},
      {moved(100, 100, 125, 156), "25%", false, 11},
      {moved(100, 150, 100, 156), " 56% in the last three months.", true, 11},
      // Nothing else to say: six months' 3 % with three months' under 5 %
      // is flat; a move of 4 % over six months says nothing at all.
      {moved(103, 100, 103, 103), "Zinc Works's stock price performance has been relatively flat over the past six months."},
      {moved(103, 100, 99.5, 103), "relatively flat over the past six months."},
      {moved(104, 100, 104, 104), "relatively flat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    g.Quarter = (c.month + 2) / 3;
    g.COCNT = 300 + 500 * ((c.month - 1) % 3);  // 300, 800, 1300: the quarter's months
    History(C, c.history);
    const std::string trend = Paragraph(Notes(0), "STOCK PRICE TREND:");
    EXPECT_EQ(Has(trend, c.sentence), c.said) << trend;
  }
}

TEST_F(CompanyNotesTest, TheMarketShareOfTheLeaderAndTheRunnerUp) {
  Company(600, 5, "Tin Works", 500, 100, 400);
  g.GR(C) = 8;
  g.GR(600) = 3;
  const std::string leader = Paragraph(Notes(0), "MARKET SHARE:");
  EXPECT_EQ(leader,
            "MARKET SHARE: S500 is the largest company in the Metals and Mining industry and is taking market share "
            "from its main competitor, Tin Works. ");
  g.Selected = 600;
  EXPECT_EQ(Paragraph(Notes(0), "MARKET SHARE:"),
            "MARKET SHARE: Zinc Works is the largest company in the Metals and Mining industry, and while Tin Works "
            "is the #2 company, it is losing market share to Zinc Works. ");
  // A runner-up growing no faster than a shrinking leader: no paragraph.
  g.GR(C) = -2;
  g.GR(600) = -3;
  EXPECT_EQ(Paragraph(Notes(0), "MARKET SHARE:"), "");
}

TEST_F(CompanyNotesTest, PoundsAreWordsAndNoBlankFollowsADollarSign) {
  Earnings(100, 300);
  g.ProjEarn(C) = 0;
  g.Headlines(50) = "Zinc Works (S500) wins  a $ 5 million order";
  g.Headlines(60) = "Record earnings of S500 lift the metals group";
  const std::string dollars = Notes(0);
  EXPECT_FALSE(Has(dollars, "  "));
  EXPECT_FALSE(Has(dollars, "$ "));
  const auto news = dollars.rfind("RECENT NEWS: ");
  ASSERT_NE(news, std::string::npos) << dollars;
  EXPECT_EQ(dollars.substr(news), "RECENT NEWS: Zinc Works (S500) wins a $5 million order");

  g.CurrencyCode = "UK";
  g.CurrencySym = "\xA3 ";
  const std::string pounds = Notes(0);
  EXPECT_TRUE(Has(pounds, "to 0.30 pounds per share, from 0.10 pounds in the previous quarter.")) << pounds;
  EXPECT_FALSE(Has(pounds, "\xA3"));
}

TEST_F(CompanyNotesTest, AHeadlineQuotingOnlyEarningsIsNoNews) {
  g.Headlines(60) = "Record earnings of S500 lift the metals group";
  EXPECT_FALSE(Has(Notes(0), "RECENT NEWS"));
}

TEST_F(CompanyNotesTest, TheFirstYearOpensWithTheGuide) {
  g.Year = g.StartYear;
  EXPECT_TRUE(StartsWith(Notes(0),
                         "HOW TO USE THIS MENU: Click on any of buttons shown on the right side of this menu to view "
                         "detailed financial information about the current Selected Company, S500, or to see industry "
                         "information about the Metals and Mining industry. Use the buttons below to change the "
                         "Selected Company. \r\n\r\nZinc Works (S500)"));
}

TEST_F(CompanyNotesTest, OnlyTheTwoSubmenusGetNotes) {
  g.InfoMode = 3;
  EXPECT_EQ(Notes(0), "");
  EXPECT_EQ(Notes(1).substr(0, 20), "YOUR TRADING STATUS:");  // a subject of its own makes it a company submenu
  EXPECT_EQ(g.InfoMode, 1);
}

TEST_F(CompanyNotesTest, AnErrorKeepsTheTextWrittenSoFar) {
  g.SP_LAST(0, C) = 99;  // a history pointing past its months
  errors.Expect("GetForm2Txt", kErrOutOfRange);
  const std::string notes = Notes(0);
  EXPECT_TRUE(StartsWith(notes, "Zinc Works (S500) is in the")) << notes;
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front().diagnostic, "  ActventyNum = #500");
  EXPECT_EQ(errors.front().entity, C);
}

}  // namespace
}  // namespace tess::testing::company_notes_test
