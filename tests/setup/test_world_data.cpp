/*
 * Checks how world data text becomes companies, industries and holdings in a game state. A test
 * either sends a complete file through Read, or hands a single line to CompanyLine or IndustryLine
 * with the reader's fields set by hand. The reader keeps state from line to line, such as the
 * current industry, the current company and the last rating, so cases that must not influence each
 * other each build a new World. Values drawn at random are checked against ranges, often over many
 * seeds. Faults show up in three ways: a notice box, a false result or a RuntimeError.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "setup/world_data.h"

namespace tess::world_data_test {
namespace {

using platform::Answer;
using platform::headless::HeadlessPlatform;
using platform::headless::TempFolder;

// A fresh game state over a temporary program folder, with the year the
// reader needs set and every notice answered.
struct World {
  World() : hp(dir.path()), g(MakeGameState(hp.platform)) {
    g->PathSpec = dir.path();
    g->StartYear = 2026;
    // A fixed seed makes the draws repeat from run to run; tests that loop over seeds replace it.
    g->rng.Seed(7);
    hp.ui.AcceptAllBoxes();
  }
  // Writes the lines as ZEP101.DAT (CR LF line ends) and reads it.
  bool Read(const std::vector<std::string>& lines) {
    hp.platform.files.WriteLines(std::string(kWorldDataFile), lines);
    return ReadWorldData(*g, reader);
  }
  // Reads one company line with the current industry as given.
  void Company(int32_t industry, const std::string& line) {
    // Stands in for an industry line. Other reader fields, the rating among them, stay as the
    // previous call left them.
    reader.industry = industry;
    reader.line = line;
    // A failed ASSERT here leaves only this helper, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(CompanyLine(*g, reader));
  }
  // The order of these members matters: hp is built on the folder's path and g on hp's platform.
  // Destruction runs in reverse, so the game state goes before the platform, and the folder goes
  // last.
  TempFolder dir;
  HeadlessPlatform hp;
  std::unique_ptr<GameState> g;
  WorldReader reader;
};

TEST(WorldData, FixtureFillsIndustriesCompaniesAndHoldings) {
  World w;
  ASSERT_TRUE(w.Read({
      "REM the world of the tests",
      "REMARK comments begin with REM",
      "   REM also after blanks",
      "",
      "**IND=1  INDNAM=BANKING",
      "#  11 ST=1 CR=AA  CASH=3000 MAG=5",
      "#  12 ST=1 CR=A   CASH=2000 BA%=40",
      "**IND=38 IDGRO%=7  IDVOL%=12 INDNAM=PHARMACEUTICALS",
      "#1471 ST=1 CR=BBB BA%=12 MAG=10 GR%=5  DV%=30 PL1=250",
      "453>35%",
      "  454 > 12",
      "#1472 ST=0 CR=AAA JBOS=900 BCOUP=2031@05.25 BA%=12 MAG=3 CASH=777",
      "# 453 ST=1 CR=A   BA%=12",
      "# 454 ST=1 CR=A   BA%=12",
      "@END",
      "#1473 ST=1 after the end",
  }));
  const GameState& g = *w.g;
  EXPECT_EQ(g.IDGRO(38), 7);
  EXPECT_EQ(g.BaseGrowth(38), 7);
  EXPECT_EQ(g.IDVOL(38), 12);
  EXPECT_EQ(g.IndName(38), "PHARMACEUTICALS");
  EXPECT_EQ(g.IndName(1), "BANKING");

  // Banks borrow from the slot below, whatever the line says.
  EXPECT_EQ(g.BA(11), 10);
  EXPECT_EQ(g.BA(12), 11);
  EXPECT_EQ(g.IndNum(11), 1);
  EXPECT_DOUBLE_EQ(g.Cash(12), 2000);

  EXPECT_EQ(g.IndNum(1471), 38);
  EXPECT_EQ(g.ST(1471), 1);
  EXPECT_EQ(g.BA(1471), 12);
  EXPECT_EQ(g.GR(1471), 5);
  EXPECT_DOUBLE_EQ(g.DV(1471), 30);
  EXPECT_DOUBLE_EQ(g.PL1(1471), 250);
  EXPECT_DOUBLE_EQ(g.Shares(1471), 6);
  // Holding lines belong to the company line before them and fill its slots from 1 in file order.
  // Both "453>35%" and "  454 > 12" are read, so blanks and the percent sign are optional, and the
  // companies held may have their own lines further down.
  EXPECT_EQ(g.HoldCorp(1, 1471), 453);
  EXPECT_EQ(g.HoldShares(1, 1471), 35);
  EXPECT_EQ(g.HoldCorp(2, 1471), 454);
  EXPECT_EQ(g.HoldShares(2, 1471), 12);

  // Active entities wait for their histories; a dormant slot keeps only its
  // status and industry.
  EXPECT_EQ(g.HistHigh(0, 11), -1);
  EXPECT_EQ(g.HistHigh(0, 1471), -1);
  EXPECT_EQ(g.HistHigh(0, 1472), 0);
  EXPECT_EQ(g.ST(1472), 0);
  EXPECT_EQ(g.IndNum(1472), 38);
  EXPECT_EQ(g.JBOS(1472), 0);
  EXPECT_EQ(g.BCOUP(1472), "");
  EXPECT_EQ(g.BA(1472), 0);
  EXPECT_DOUBLE_EQ(g.Cash(1472), 0);
  EXPECT_DOUBLE_EQ(g.Shares(1472), 0);
  // Nothing after the end line is read, and no notice was needed.
  EXPECT_EQ(g.ST(1473), 0);
  EXPECT_TRUE(w.hp.ui.Boxes().empty());
}

TEST(WorldData, SizeClassSetsShareUnitsAndSizeBase) {
  // MAG decides both results in industry 38. The lines without MAG all get the base of 300, the
  // same as MAG=0, but their share units differ by industry: 0.5 in industry 2, and 2 in
  // industries 70 and 1.
  const struct {
    int32_t industry;
    std::string line;
    double shares, base;
  } cases[] = {
      {38, "#200 ST=1 BA%=12 MAG=5", 1, 7500},
      {38, "#200 ST=1 BA%=12 MAG=10", 6, 150000},
      {38, "#200 ST=1 BA%=12 MAG=0", 1, 300},
      {38, "#200 ST=1 BA%=12 MAG=12", 8, 550000},
      {2, "#90 ST=1 BA%=12", 0.5, 300},
      {70, "#1400 ST=1 BA%=12", 2, 300},
      {1, "#20 ST=1 CASH=100", 2, 300},
  };
  for (const auto& c : cases) {
    World w;
    w.Company(c.industry, c.line);
    EXPECT_DOUBLE_EQ(w.g->Shares(w.reader.n), c.shares) << c.line;
    EXPECT_DOUBLE_EQ(w.reader.S, c.base) << c.line;
  }
}

TEST(WorldData, OldBondMaturitiesMoveIntoTheGame) {
  World w;
  for (int seed = 1; seed <= 40; ++seed) {
    w.g->rng.Seed(seed);
    w.Company(38, "#300 ST=1 BA%=12 JBOS=500 BCOUP=2019@06.50");
    const std::string bcoup = w.g->BCOUP(300);
    // The first four characters are the year and the rest is the coupon. 2019 lies before the
    // start year 2026, so the year is redrawn within 2026 to 2030 while "@06.50" must survive
    // unchanged.
    const int year = std::stoi(bcoup.substr(0, 4));
    EXPECT_GE(year, 2026);
    EXPECT_LE(year, 2030);
    EXPECT_EQ(bcoup.substr(4), "@06.50");
    EXPECT_EQ(w.g->JBOS(300), 500);
  }
  // 2028 is not before the start year, so this maturity stays as written.
  w.Company(38, "#300 ST=1 BA%=12 JBOS=500 BCOUP=2028@06.50");
  EXPECT_EQ(w.g->BCOUP(300), "2028@06.50");
}

TEST(WorldData, RatingTextDecidesTheBankLoan) {
  // A holding company borrows on its cash: 0.9 to 1.1 times the rating's share.
  const struct {
    std::string line;
    double share;  // 0 = no loan
  } cases[] = {
      {"#1400 ST=1 CR=A  BA%=12 CASH=1000", 0.27},
      {"#1400 ST=1 BA%=12 CASH=1000", 0},  // no rating given or carried: no loan
      {"#1400 ST=1 CR=D  BA%=12 CASH=1000", 1.07},
      {"#1400 ST=1 CR=CC BA%=12 CASH=1000", 0.80},
  };
  for (const auto& c : cases) {
    // A new World for each case is essential: ratings carry over, so the line without CR= would
    // otherwise borrow on the A of the case before it.
    World w;
    w.Company(70, c.line);
    const double loan = w.g->Loan(1400);
    if (c.share == 0) {
      EXPECT_EQ(loan, 0) << c.line;
    } else {
      // For CR=A with cash of 1000 the loan must lie between 0.9 * 0.27 * 1000 = 243 and 1.1 *
      // 0.27 * 1000 = 297.
      EXPECT_GE(loan, 0.9 * c.share * 1000) << c.line;
      EXPECT_LE(loan, 1.1 * c.share * 1000) << c.line;
    }
  }
}

TEST(WorldData, RatingIsCarriedToTheNextLineWithoutOne) {
  World w;
  w.Company(38, "#300 ST=1 CR=BB BA%=12");
  // No CR= here, so the BB of company 300 applies, even though the industry has changed. Its share
  // of 0.56 gives a loan of at least 504.
  w.Company(70, "#1400 ST=1 BA%=12 CASH=1000");
  EXPECT_EQ(w.reader.rating, "BB");
  EXPECT_GE(w.g->Loan(1400), 0.9 * 0.56 * 1000);
}

TEST(WorldData, TopRatedBorrowOnlySometimes) {
  int borrowed = 0;
  World w;
  for (int seed = 1; seed <= 60; ++seed) {
    w.g->rng.Seed(seed);
    // The World is shared by all seeds, so a loan left from an earlier seed must be cleared or it
    // could be counted again.
    w.g->Loan(1400) = 0;
    w.Company(70, "#1400 ST=1 CR=AAA BA%=12 CASH=1000");
    const double loan = w.g->Loan(1400);
    if (loan != 0) {
      ++borrowed;
      EXPECT_GE(loan, 0.9 * 50);
      EXPECT_LE(loan, 1.1 * 50);
    }
  }
  // 10 x RND rounded is 7 or more about one time in three.
  EXPECT_GT(borrowed, 5);
  // A third of 60 seeds is about 20, so these limits leave wide room for chance but still catch a
  // rule that lends nearly always or hardly ever.
  EXPECT_LT(borrowed, 40);
}

TEST(WorldData, CompanyCashIsTheFilesOrMadeUpPlusItsBonds) {
  World with;
  with.Company(38, "#300 ST=1 CR=A  BA%=12 CASH=400 JBOS=900 BCOUP=2031@05.00 MAG=3");
  // The 400 from the file plus the 900 of bonds.
  EXPECT_DOUBLE_EQ(with.g->Cash(300), 1300);

  World without;
  without.Company(38, "#300 ST=1 CR=A  BA%=12 JBOS=900 BCOUP=2031@05.00 MAG=3");
  // 5 % of the spread size base 2000, spread once more.
  const double made_up = without.g->Cash(300) - 900;
  // The two spreads of 20 % multiply: 5 % of 2000 is 100, so the made-up cash lies between 64 and
  // 144.
  EXPECT_GE(made_up, 0.05 * 2000 * 0.8 * 0.8);
  EXPECT_LE(made_up, 0.05 * 2000 * 1.2 * 1.2);
  EXPECT_GT(without.g->WorkingCapital(300), 0);
  EXPECT_GT(without.g->BusinessAssets(300), 0);
  EXPECT_NE(without.g->PL1(300), 0);
}

TEST(WorldData, InsurerBalanceSheetIsDrawnFromItsSize) {
  World w;
  w.Company(2, "#90 ST=1 CR=AA BA%=12 MAG=2");
  const GameState& g = *w.g;
  EXPECT_GE(g.LongBondFace(90), 0.25 * 1000 - 0.2 * 1000);
  EXPECT_LE(g.LongBondFace(90), 0.25 * 1000 + 0.1 * 1000);
  // In the default rounding mode nearbyint takes halves to the even number: a long face of 103
  // gives 154.5 and so 154, where std::round would give 155.
  EXPECT_EQ(g.ShortBondFace(90), static_cast<int64_t>(std::nearbyint(1.5 * static_cast<double>(g.LongBondFace(90)))));
  EXPECT_GT(g.Subprime(90), 0);
  EXPECT_GT(g.ContingencyReserve(90), 0);
  EXPECT_GT(g.PolicyReserves(90), 0);
  EXPECT_GT(g.Loan(90), 0);
}

TEST(WorldData, MissingKeysAreDrawnByType) {
  World w;
  for (int seed = 1; seed <= 30; ++seed) {
    w.g->rng.Seed(seed);
    w.Company(69, "#500 ST=1 BA%=12");
    const GameState& g = *w.g;
    EXPECT_GE(g.GR(500), -3);
    EXPECT_LE(g.GR(500), 9);
    EXPECT_GE(g.DV(500), 25);  // utilities pay 15 more
    EXPECT_LE(g.DV(500), 49);
    EXPECT_GE(g.SpendRate(500), 0);
    EXPECT_LE(g.SpendRate(500), 9);
    EXPECT_FALSE(w.reader.rating.empty());
  }
  World fund;
  // Industry 71 draws no dividend, loan or spending rate for the missing keys; all three stay at
  // zero.
  fund.Company(71, "#1590 ST=1 BA%=12 CASH=50");
  EXPECT_EQ(fund.g->DV(1590), 0);
  EXPECT_EQ(fund.g->Loan(1590), 0);
  EXPECT_EQ(fund.g->SpendRate(1590), 0);
  World fast;
  fast.Company(38, "#300 ST=1 BA%=12 GR%=20");
  EXPECT_EQ(fast.g->DV(300), 0);  // fast growers pay nothing
}

TEST(WorldData, FaultyLinesGiveNoticesAndReadingGoesOn) {
  const struct {
    int32_t industry;
    std::string line;
    std::string notice;
  } cases[] = {
      {38, "#300 ST=1 BA%=12 JBOS=500", "ERROR IN DATA FILE: NO BOND DESCRIPTION FOUND!  -  CO. # 300"},
      {38, "#300 ST=1", "ERROR:  NO LENDER BANK SPECIFIED FOR THIS (ACTIVE) COMPANY! # 300"},
      {1, "#20 ST=1", "BANK'S CASH= ITEM IS MISSING FROM DATA FILE! # 20"},
      // These two notices come before the new game stops.
      {38, "#300 ST=3 BA%=12", "ZEP101.DAT FILE IS CORRUPTED! ST= OUT OF RANGE FOR CORP. # 300"},
      {0, "#300 ST=1 BA%=12", "ERROR-- NO INDUSTRY NUMBER FOR CO. #  300"},
  };
  for (const auto& c : cases) {
    World w;
    w.reader.industry = c.industry;
    w.reader.line = c.line;
    // Some of these lines return after their notice and others throw, so both ways out are
    // accepted. The notice is checked afterwards in either case.
    try {
      CompanyLine(*w.g, w.reader);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrOutOfRange) << c.line;
    }
    // Guards the call to front() below, which must not be made on an empty list.
    ASSERT_FALSE(w.hp.ui.Boxes().empty()) << c.line;
    const auto& box = w.hp.ui.Boxes().front().box;
    EXPECT_EQ(box.text, c.notice);
    EXPECT_EQ(box.buttons, platform::Buttons::kOk);
    EXPECT_EQ(box.icon, platform::Icon::kNone);
  }
}

TEST(WorldData, IndustryLineNoticesShowTheLineToo) {
  World w;
  // Industry 12 lacks both rates and gets a notice for each. Industry 1 in the first test lacks
  // them too, yet no box appears there.
  w.reader.line = "**IND=12 INDNAM=STEEL";
  IndustryLine(*w.g, w.reader);
  EXPECT_EQ(w.hp.ui.BoxTexts(),
            (std::vector<std::string>{"......ERROR -- NO IND GROWTH RATE FOUND!", w.reader.line,
                                      "......ERROR -- NO IND VOLATILITY RATE FOUND!",
                                      w.reader.line}));
  // The name is stored although both rates are missing.
  EXPECT_EQ(w.g->IndName(12), "STEEL");
}

TEST(WorldData, CompanyLineWithoutStatusStopsTheReading) {
  World w;
  EXPECT_FALSE(w.Read({"**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X", "#300 CR=A BA%=12",
                       "#301 ST=1 BA%=12", "@END"}));
  EXPECT_EQ(w.hp.ui.BoxTexts(), std::vector<std::string>{"ERROR:  ST= NOT FOUND"});
  // Company 301 has a valid line, so its zero status shows that reading ended at the faulty line
  // instead of skipping it.
  EXPECT_EQ(w.g->ST(301), 0);
}

TEST(WorldData, BrokenFilesRaiseRunTimeErrors) {
  // The first file has no "@END", so the reader runs past its last line. These faults throw,
  // unlike a missing ST=, which makes Read return false.
  const struct {
    std::vector<std::string> lines;
    int error;
  } cases[] = {
      {{"**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X", "#300 ST=1 BA%=12"}, kErrPastEnd},
      {{"#1601 ST=1", "@END"}, kErrOutOfRange},
      {{"#0 ST=1", "@END"}, kErrOutOfRange},
      {{"**IND=72 IDGRO%=7 IDVOL%=12 INDNAM=X", "@END"}, kErrOutOfRange},
      {{"453>35%", "@END"}, kErrOutOfRange},  // a holding before any company
  };
  for (const auto& c : cases) {
    World w;
    try {
      w.Read(c.lines);
      ADD_FAILURE() << c.lines[0];
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.lines[0];
    }
  }
}

// The stakes in one company may come to all of it, and a company borrows
// from an active bank, the first bank among them, or from none (0).
TEST(WorldData, StakesUpToAllOfACompanyAndActiveLendersRead) {
  World w;
  // Companies 300 and 301 hold 60 % and 40 % of company 400, exactly 100 together. Company 302
  // names the dormant bank 13 as its lender, but is dormant itself, so the file is still accepted.
  ASSERT_TRUE(w.Read({"**IND=1 INDNAM=BANKING", "#  11 ST=1 CASH=100", "#  12 ST=1 CASH=100", "#  13 ST=0",
                      "**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X", "# 300 ST=1 BA%=12", "400>60%", "# 301 ST=1 BA%=12",
                      "400>40%", "# 302 ST=0 BA%=13", "# 303 ST=1 BA%=11",
                      "# 400 ST=1 BA%=0", "@END"}));
  EXPECT_EQ(w.g->HoldShares(1, 300) + w.g->HoldShares(1, 301), 100);
  EXPECT_EQ(w.g->BA(301), 12);
  EXPECT_EQ(w.g->BA(303), 11);
  EXPECT_EQ(w.g->BA(400), 0);
}

TEST(WorldData, SixteenHoldingsUnderOneCompanyAreAnError) {
  std::vector<std::string> lines = {"**IND=1 INDNAM=BANKING", "#  12 ST=1 CASH=100",
                                    "**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X"};
  for (int i = 0; i < 15; ++i) lines.push_back("#" + std::to_string(400 + i) + " ST=1 BA%=12");
  lines.push_back("#300 ST=1 BA%=12");
  for (int i = 0; i < 15; ++i) lines.push_back(std::to_string(400 + i) + ">5%");
  World fifteen;
  lines.push_back("@END");
  EXPECT_TRUE(fifteen.Read(lines));
  // The holdings run from 400 to 414, so the fifteenth slot holds 400 + 14.
  EXPECT_EQ(fifteen.g->HoldCorp(15, 300), 414);

  // Goes in before "@END", since nothing after that line is read.
  lines.insert(lines.end() - 1, "499>5%");
  World sixteen;
  try {
    sixteen.Read(lines);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrOutOfRange);
    // The reader still points at company 300, so the error came from its sixteenth holding and not
    // from a company line.
    EXPECT_EQ(sixteen.reader.n, 300);
  }
}

}  // namespace
}  // namespace tess::world_data_test
