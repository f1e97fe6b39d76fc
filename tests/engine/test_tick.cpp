#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/tick/big_loop.h"
#include "engine/tick/corp_summary.h"
#include "engine/tick/tick_steps.h"
#include "market/market_tables.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "tests/engine/tick_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::tick_test {
namespace {

using platform::Answer;

class TickStepTest : public TickTest {};

// ---- Order of a tick's steps ----

TEST_F(TickStepTest, PriceSweepRunsBeforeTheEmptyPlayerSlotsEndTheTick) {
  Seat(3);
  g.PriceSweepInd = 6;
  Corp(500, 7, "SEVN");
  TickAt(6);  // an empty player slot, but even
  EXPECT_EQ(g.PriceSweepInd, 7);
  EXPECT_NE(g.SP_LAST(0, 500), 0);  // re-priced
  EXPECT_EQ(g.COCNT, 6);
}

TEST_F(TickStepTest, TurnTradesBumpOnTwoTicksOfThePassUpToFive) {
  const struct {
    int32_t cocnt, before, after;
  } cases[] = {{520, 0, 1}, {1015, 4, 5}, {1015, 5, 5}, {521, 0, 0}};
  for (const auto& c : cases) {
    g.TurnTrades = c.before;
    TickAt(c.cocnt);
    EXPECT_EQ(g.TurnTrades, c.after) << c.cocnt;
  }
}

TEST_F(TickStepTest, TenPlayersCloseTheQuarterAndTheFirstBankMovesInOneTick) {
  Seat(10);
  Corp(11, 1, "BANK");
  DueIssue(11);
  TickAt(11);
  EXPECT_EQ(g.Quarter, 2);
  EXPECT_TRUE(IssuePaid(11));
  Seat(3);
  TickAt(4);  // with fewer players the close's slot is empty: the tick ends
  EXPECT_EQ(g.Quarter, 3);
}

// ---- Price sweep ----

TEST_F(TickStepTest, PriceSweepCyclesThroughTheIndustriesOnEvenTicks) {
  g.PriceSweepInd = 70;
  TickAt(300);
  EXPECT_EQ(g.PriceSweepInd, 71);
  TickAt(301);
  EXPECT_EQ(g.PriceSweepInd, 71);
  TickAt(302);
  EXPECT_EQ(g.PriceSweepInd, 1);
}

TEST_F(TickStepTest, PriceSweepPricesTheIndustryAndClosesOptionsOfGoneCompanies) {
  Seat(2);
  g.PriceSweepInd = 6;
  Corp(500, 7, "SEVN");
  Corp(501, 8, "EGHT");
  Corp(502, 7, "GONE");
  g.ST(502) = 2;
  g.OptListed(502) = 1;
  g.OptionLedger(1) = "502|1|1|2|20|6|2032|100";  // a bought call, worthless now
  g.OptionLedger(0) = "1";
  g.IndNum(503) = 7;  // a free slot of the industry
  TickAt(300);
  EXPECT_NE(g.SP_LAST(0, 500), 0);
  for (int32_t e : {501, 502, 503}) EXPECT_EQ(g.SP_LAST(0, e), 0) << e;
  EXPECT_EQ(g.OptionLedger(1), "");
  EXPECT_EQ(g.OptListed(502), 0);
  EXPECT_EQ(static_cast<double>(g.CapGains(1)), -100);
}

// ---- Mid-quarter review ----

TEST_F(TickStepTest, EachPlayerIsReviewedAtHisHundredsTick) {
  const struct {
    int32_t cocnt, reviewed;  // 0: nobody
  } cases[] = {{101, 1}, {203, 3}, {1503, 3}, {104, 0}, {200, 0}, {5, 0}};
  for (const auto& c : cases) {
    Seat(3);
    // No net worth behind a 10,000 loan: the review calls half of it in.
    for (int32_t p = 1; p <= 3; ++p) {
      g.Cash(p) = 8000;
      g.Loan(p) = 10000;
    }
    TickAt(c.cocnt);
    for (int32_t p = 1; p <= 3; ++p)
      EXPECT_DOUBLE_EQ(g.Loan(p), p == c.reviewed ? 5000 : 10000) << c.cocnt << " player " << p;
  }
}

TEST_F(TickStepTest, APlayerKnockedOutInTheReviewRepeatsTheTick) {
  Seat(3);
  Corp(203, 5, "TWO3");
  DueIssue(203);
  g.Cash(3) = -500;  // broke: no net worth to cover it
  TickAt(203);
  EXPECT_EQ(g.PlayerStatus(3), "...OUT...");
  EXPECT_NE(g.TickerText.find("PLAYER3 GOES BANKRUPT"), std::string::npos);
  EXPECT_EQ(g.COCNT, 202);
  EXPECT_FALSE(IssuePaid(203));
  g.TickerText.clear();
  BigLoop(g);
  EXPECT_EQ(g.COCNT, 203);
  EXPECT_EQ(g.TickerText.find("BANKRUPT"), std::string::npos);  // no second review of a player who is out
  EXPECT_TRUE(IssuePaid(203));  // the company gets its turn
}

// ---- A player's turn ----

TEST_F(TickStepTest, PlayersTurnRunsForPlayersWhoAreOutToo) {
  Seat(3, 3);
  Corp(500, 7, "SEVN");  // a listed company, so that the market opens as in a game
  g.PlayerStatus(2) = "...OUT...";
  g.Cash(1) = -100;
  g.Cash(2) = -100;
  hp.ui.AnswerBox("Bankruptcy Notice", platform::Answer::kOk);  // Player1 is at the screen
  TickAt(1);
  // The warning comes first, then the review finds nothing to sell.
  long trouble = 0, broke = 0;
  for (long i = 1; i <= 60; ++i) {
    if (g.Headlines(i) == "Player1 in financial trouble, unable to pay expenses.") trouble = i;
    if (g.Headlines(i).starts_with("Player1 unable to pay debts, ")) broke = i;
  }
  EXPECT_GT(trouble, 0);
  EXPECT_GT(broke, trouble);
  EXPECT_EQ(g.PlayerStatus(1), "...OUT...");
  g.HoldCorp(1, 2) = 900;  // a stake in a company that is gone
  g.HoldShares(1, 2) = 10;
  TickAt(2);
  EXPECT_EQ(g.HoldCorp(1, 2), 0);  // the turn's purge ran
  EXPECT_DOUBLE_EQ(g.Cash(2), -100);  // the review leaves a player who is out alone
}

// ---- Sanity sweep ----

TEST_F(TickStepTest, AnomalousValuesAreReportedAtMostTwiceAndNeverChanged) {
  hp.ui.AcceptAllBoxes();
  Corp(500, 5, "BIG");
  g.Cash(500) = 1e16;
  TickAt(300);
  TickAt(301);
  TickAt(302);
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Anomalous value found for company # 500 BIG Corp"});
  EXPECT_EQ(g.Cash(500), 1e16);
  Corp(700, 5, "HUGE");
  g.MktValue(700) = -1e14;
  TickAt(303);
  EXPECT_EQ(BoxTexts().size(), 1u);  // the stop mark holds for the rest of the run
}

TEST_F(TickStepTest, TwoAnomaliesInOneSweepGiveTwoBoxesThenSilence) {
  hp.ui.AcceptAllBoxes();
  Corp(500, 5, "BIG");
  Corp(600, 5, "HUGE");
  g.Cash(500) = -2e15;
  g.MktValue(600) = 1e14;
  Corp(601, 5, "EDGE");
  g.MktValue(601) = 99'999'998'889'999.0;  // the limits themselves are not anomalous
  g.Cash(601) = 999'999'999'999'999.0;
  TickAt(300);
  TickAt(301);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Anomalous value found for company # 500 BIG Corp",
                                                  "Anomalous value found for company # 600 HUGE Corp"}));
  EXPECT_EQ(g.AnomalyMark, 1);
}

// A value that is not a number has run away too, in the first and the last
// slot the sweep reads as well as anywhere between.
TEST_F(TickStepTest, NotANumberIsAnomalousInEverySlot) {
  for (int32_t n : {11, 1599, 1600}) {
    SCOPED_TRACE(n);
    hp.ui.AcceptAllBoxes();
    const size_t before = BoxTexts().size();
    g.AnomalyMark = 0;
    Corp(n, 5, "NAN");
    g.MktValue(n) = std::nan("");
    TickAt(300);
    ASSERT_EQ(BoxTexts().size(), before + 1);
    EXPECT_EQ(BoxTexts().back(), "Anomalous value found for company #" + text::Str(n) + " NAN Corp");
    g.MktValue(n) = 0;
  }
}

// ---- Error trap ----

TEST_F(TickStepTest, AnErrorInABlockEndsTheTickWithOneReportAndTheNextEntityFollows) {
  Seat(2);
  Corp(291, 5, "GROW");
  g.IndDemand(5) = 9'100'000'000'000'000'000;  // a twentieth of 100 % growth overflows
  g.IndGrowth(5) = 100;
  Corp(292, 5, "NEXT");
  TickAt(291);
  errors.Expect("BigLoop", kErrOverflow);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrOverflow);
  EXPECT_EQ(errors[0].routine, "BigLoop");
  EXPECT_EQ(errors[0].diagnostic, "INCR DEMAND TGT =  0  R1 =  0");
  EXPECT_EQ(errors[0].entity, 291);
  EXPECT_EQ(g.CorpSummary(291), "0");  // the rest of the schedule is skipped
  BigLoop(g);
  EXPECT_EQ(g.COCNT, 292);
  EXPECT_EQ(text::ParseCount(g.CorpSummary(292), "|"), 42);
  EXPECT_EQ(errors.size(), 1u);
}

// ---- A corporation's turn ----

std::string Record41(const std::string& f3, const std::string& f30) {
  std::string r;
  for (int i = 1; i <= 41; ++i) r += (i == 3 ? f3 : i == 30 ? f30 : std::to_string(i)) + "|";
  return r;
}

TEST_F(TickStepTest, SummaryRecordIsCutToLastQuarterBeforeTheTurn) {
  const struct {
    std::string record;
    int32_t st, quarter;
    double pl1;
    std::string cut, margin;
  } cases[] = {
      {Record41("12.5", "7.5"), 1, 2, 0, "12.5", "7.5"},
      {"1|2|3.25|4|5|6|7|8|9|10", 1, 2, 0, "3.25", ""},  // fewer than 30 fields
      {"BKRUP", 1, 1, 100, "25.00", ""},
      {std::string(20, '9'), 1, 1, 100, "25.00", ""},  // 20 characters is a short record
      {"", 1, 1, -50, "-12.50", ""},
      {"", 1, 2, 100, "0", ""},
      {"", 1, 1, 0, "0", ""},
      // A gone or free slot keeps its status word, whatever it is.
      {"BKRUP", 2, 1, 100, "BKRUP", ""},
      {" 512", 2, 2, 0, " 512", ""},
      {"", 2, 1, 100, "", ""},
      {"", 0, 2, 0, "", ""},
  };
  for (const auto& c : cases) {
    Corp(500, 5, "SUMM");
    g.ST(500) = c.st;
    g.Quarter = c.quarter;
    g.PL1(500) = c.pl1;
    SetSummary(g, 500, c.record);
    g.COCNT = g.TickStart = 500;
    TickContext t;
    t.N = 500;
    t.MASK2 = "##############.00";
    t.MASK0 = "##############";
    CorporationTurn(g, t);
    // An active corporation's new record keeps the cut-down one as field 1.
    EXPECT_EQ(text::ParseField(g.CorpSummary(500), "|", 1), c.cut) << c.record;
    EXPECT_EQ(t.MARGINTXT, c.margin) << c.record;
    EXPECT_EQ(g.InputText, "SUMM");
    EXPECT_EQ(t.NAMESYM, "SUMM Corp (SUMM)");
  }
}

// After its tick in the pass a bankrupt company is still told as broke, not
// as liquidated into nothing.
TEST_F(TickStepTest, AGoneCompanyStillTellsItsFateAfterItsTick) {
  Seat(1);
  Corp(500, 5, "BUST");
  g.ST(500) = 2;
  SetSummary(g, 500, "BKRUP");
  TickAt(500);
  ASSERT_EQ(g.CorpSummary(500), "BKRUP");
  Status2Mesg(g, 500);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(), "BUST Corp has gone broke, and no longer exists.");
}

TEST_F(TickStepTest, FundCarriesItsLossesAndKeepsItsYearEndGains) {
  const struct {
    int32_t quarter;
    int64_t xord;
    double carry, fund_xord;
  } cases[] = {{4, 40, 0, 40}, {4, -30, -30, -30}, {2, 40, 0, 0}};
  for (const auto& c : cases) {
    Corp(1590, 71, "FUND");
    g.Quarter = c.quarter;
    g.XORD(1590) = c.xord;
    g.TaxLossCarry(1590) = 99;
    SetSummary(g, 1590, Record41("1", "2"));
    g.COCNT = g.TickStart = 1590;
    TickContext t;
    t.N = 1590;
    t.MASK2 = "##############.00";
    t.MASK0 = "##############";
    CorporationTurn(g, t);
    EXPECT_EQ(g.TaxLossCarry(1590), c.carry);
    EXPECT_EQ(t.FUNDXORD, c.fund_xord);
  }
}

TEST_F(TickStepTest, SeedTakesTheSecondsUnitsDigitAndStaysSmall) {
  hp.clock.Set({2030, 1, 1, 9, 0, 37, 0.0});
  g.Seed = 100;
  TickAt(500);
  EXPECT_GE(g.Seed, 107);
  EXPECT_LE(g.Seed, 111);
  g.Seed = 31995;
  TickAt(501);
  EXPECT_LT(g.Seed, 5000);
}

TEST_F(TickStepTest, CashRichCorporationsAreNoted) {
  // Banks are the corporations 11..85: the bank row takes a bank's number.
  const struct {
    int32_t n, industry;
    double cash, working_capital;
    int32_t rating;
    bool noted;
  } cases[] = {{500, 5, 2000, 1000, 5, true}, {500, 5, 1200, 1000, 5, false}, {500, 5, 2000, 4000, 5, false},
               {500, 70, 1500, 0, 8, true},   {500, 70, 1500, 0, 7, false},   {40, 1, 2000, 0, 9, false}};
  for (const auto& c : cases) {
    Corp(c.n, c.industry, "RICH");
    g.Cash(c.n) = c.cash;
    g.WorkingCapital(c.n) = c.working_capital;
    g.CredRating(c.n) = c.rating;
    g.CashRichBuyer = 0;
    TickAt(c.n);
    EXPECT_EQ(g.CashRichBuyer, c.noted ? c.n : 0) << c.industry << " " << c.cash;
  }
}

// ---- Block schedule ----

class ScheduleTest : public TickTest {
 protected:
  std::vector<std::string> RunSchedule(int32_t cocnt, int32_t quarter) {
    calls.calls.clear();
    g.COCNT = g.TickStart = cocnt;
    g.Quarter = quarter;
    TickContext t;
    t.N = cocnt;
    t.MSHARE = mshare;
    t.MASK2 = "##############.00";
    t.MASK0 = "##############";
    BlockSchedule(g, t);
    return calls.calls;
  }
  int32_t mshare = 0;

  // Eleven years into the game, when runaway long-term growth is trimmed:
  // industry 20 expects 40 % a year.
  void GrowthDueForTrim() {
    g.Year = g.StartYear + 11;
    g.IDGRO(20) = 40;
  }
  bool GrowthTrimmed() const { return g.IDGRO(20) == 32; }
};

TEST_F(ScheduleTest, RowsRunInOrderWhenTheirConditionsHold) {
  Corp(775, 70, "HOLD", 0);  // a holding company worth nothing: the winding-up draw hits
  g.Loan(775) = 50;
  g.BA(775) = 20;
  DueIssue(775);  // paid off in the debt-maturity block
  g.Cash(775) = 200;
  g.Seed = 8;  // MOD 5 = 3: a buy-out attempt
  g.AsbestosCorp = 300;  // the corporate events take the storyline's step
  mshare = 25;
  GrowthDueForTrim();
  RunSchedule(775, 2);
  // The corporate moves ran (the corporate events moved the asbestos
  // claims) and the junk-bond sale did not; the bonds paid off show that
  // the debt-maturity block ran, and the share handed to the market-share
  // test is cleared.
  EXPECT_TRUE(Among({"RandSellJunk"}).empty());
  // The claims of a company no longer active passed to another entity.
  EXPECT_NE(g.AsbestosCorp, 300);
  EXPECT_TRUE(GrowthTrimmed());
  EXPECT_TRUE(IssuePaid(775));
  EXPECT_EQ(g.PassVal1, 0);
  // The loan repayment went to the company's bank.
  EXPECT_GT(g.Cash(20), 0);
  EXPECT_EQ(g.CurLender, 20);
  // The quarter closed between the loan repayment and the market-share test.
  EXPECT_EQ(text::ParseCount(g.CorpSummary(775), "|"), 42);
}

TEST_F(ScheduleTest, TickBoundRowsRunOnlyOnTheirTicks) {
  const struct {
    int32_t cocnt, quarter;
    const char* step;
    bool runs;
  } cases[] = {
      {500, 1, "RandSellJunk", false},
  };
  for (const auto& c : cases) {
    Corp(c.cocnt, 5, "ROW");
    const auto calls = RunSchedule(c.cocnt, c.quarter);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), c.step), c.runs ? 1 : 0) << c.cocnt << " " << c.step;
  }
}

TEST_F(ScheduleTest, TheBanksSettleTheirInterbankLoansAtNinetyFive) {
  for (const auto& [cocnt, settles] : {std::pair{195, true}, std::pair{196, false}}) {
    Corp(cocnt, 5, "ROW");
    Corp(40, 1, "BNKA");
    Corp(41, 1, "BNKB");
    g.Owner(40) = g.Owner(41) = 0;
    g.CreditLine(40) = 1;
    g.Cash(40) = 100;
    g.Loan(40) = 30;  // repaid from its cash to its lender
    g.BA(40) = 41;
    g.Cash(41) = 0;
    RunSchedule(cocnt, 1);
    EXPECT_EQ(g.Loan(40), settles ? 0 : 30) << cocnt;
    EXPECT_EQ(g.Cash(41), settles ? 30 : 0) << cocnt;
  }
}

// The long-term growth trim is due at entity 775 of a second quarter only.
TEST_F(ScheduleTest, GrowthIsTrimmedAtEntity775OfTheSecondQuarter) {
  const struct {
    int32_t cocnt, quarter;
    bool trimmed;
  } cases[] = {{775, 2, true}, {775, 1, false}, {776, 2, false}};
  for (const auto& c : cases) {
    Corp(c.cocnt, 5, "ROW");
    GrowthDueForTrim();
    RunSchedule(c.cocnt, c.quarter);
    EXPECT_EQ(GrowthTrimmed(), c.trimmed) << c.cocnt << " in quarter " << c.quarter;
  }
}

TEST_F(ScheduleTest, OverdraftSweepRunsOnTheFirstTickOfEachHundred) {
  for (const auto& [cocnt, sweeps] : {std::pair{201, true}, std::pair{202, false}}) {
    Corp(900, 5, "SHORT");
    g.Cash(900) = -10;
    g.BusinessAssets(900) = 100;
    Corp(cocnt, 5, "ROW");
    RunSchedule(cocnt, 1);
    EXPECT_EQ(g.BusinessAssets(900), sweeps ? 90 : 100) << cocnt;
  }
}

TEST_F(ScheduleTest, FreeSlotsPassTheWindingUpDrawButAreNotWoundUp) {
  mshare = 0;
  const auto calls = RunSchedule(900, 1);
  EXPECT_EQ(g.ST(900), 0);  // the winding-up passes over a free slot
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "MarkFuturesToMarket"), 0);  // nothing to close
  EXPECT_EQ(g.CorpSummary(900), "");
}

// ---- Small blocks ----

TEST_F(TickStepTest, DeadHoldingsAreEmptiedLeavingCostAndCount) {
  Corp(600, 5, "LIVE");
  Corp(601, 5, "DEAD");
  g.ST(601) = 2;
  Corp(602, 5, "ZERO");
  const int32_t held[] = {600, 601, 602, 0};
  const int64_t shares[] = {10, 5, 0, 7};
  for (int k = 1; k <= 4; ++k) {
    g.HoldCorp(k, 500) = static_cast<int16_t>(held[k - 1]);
    g.HoldShares(k, 500) = shares[k - 1];
    g.HoldCost(k, 500) = 100;
  }
  g.HoldCorp(0, 500) = 4;
  g.COCNT = 500;
  TickContext t;
  PurgeDeadHoldings(g, t);
  EXPECT_EQ(t.LABEL, "25350");
  EXPECT_EQ(g.HoldCorp(1, 500), 600);
  EXPECT_EQ(g.HoldShares(1, 500), 10);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(g.HoldCorp(k, 500), 0) << k;
    EXPECT_EQ(g.HoldShares(k, 500), 0) << k;
    EXPECT_EQ(g.HoldCost(k, 500), 100) << k;
  }
  EXPECT_EQ(g.HoldCorp(0, 500), 4);
}

TEST_F(TickStepTest, BanksAndDebtFreeCorporationsRepayNothing) {
  for (const auto& [industry, loan] : {std::pair{1, 100.0}, std::pair{5, 0.0}}) {
    Corp(40, industry, "BANK");
    g.Loan(40) = loan;
    TickContext t;
    t.N = 40;
    g.BA(40) = 20;
    t.REPAID = 7;
    LoanRepayBlock(g, t);
    EXPECT_EQ(t.REPAID, 0);
    EXPECT_EQ(t.LABEL, "25900");
    EXPECT_EQ(g.Loan(40), loan);
  }
  EXPECT_EQ(g.CurLender, 0);
}

TEST_F(TickStepTest, ManagementChangeListsMoveOn) {
  const struct {
    int32_t quarter;
    std::string text, queue, new_text, new_queue;
  } cases[] = {
      {2, "0523/0611/", "", "0611/", ""},
      {4, "0523/", "0700/", "XXXX/", "0700/"},
      {1, "0523/0611/", "0700/0800/", "0523/0611/", "0800/"},  // the verdict on 700 is due
      {3, "0001/0002/0003/0004/", "07", "0002/0003/0004/", ""},
      {1, "0001/0002/0003/", "", "0001/0002/0003/", ""},
  };
  for (const auto& c : cases) {
    calls.calls.clear();
    g.Quarter = c.quarter;
    g.MgmtChangeText = c.text;
    g.MgmtChangeQueue = c.queue;
    TickContext t;
    MgmtChangeBlock(g, t);
    EXPECT_EQ(g.MgmtChangeText, c.new_text) << c.quarter << " " << c.text;
    EXPECT_EQ(g.MgmtChangeQueue, c.new_queue) << c.quarter << " " << c.text;
  }
}

TEST_F(TickStepTest, SellOffBlockLetsARandomHolderSell) {
  g.COCNT = 421;
  TickContext t;
  t.N = 421;
  g.PassVal1 = 9;
  SellOffBlock(g, t);
  // The sale read and cleared the mode word the block handed it.
  EXPECT_EQ(g.PassVal3, 0);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(t.N, 421);
  EXPECT_EQ(t.LABEL, "35900");
}

TEST_F(TickStepTest, JunkTradingIsForBanksAndInsurers) {
  // Both hold bonds of an issuer rated too low to keep in every slot: a
  // bank or insurer that trades sells one holding.
  Corp(600, 5, "ISS");
  g.JBOS(600) = 1000;
  g.BCOUP(600) = "2035@06.00";
  for (int32_t n : {50, 131}) {
    Corp(n, n < 131 ? 1 : 5, "JNK");
    g.BondHoldIssuer(0, n) = kHoldSlots;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      g.BondHoldIssuer(k, n) = 600;
      g.BondHoldFace(k, n) = 10;
    }
    g.CredRating(600) = 1;
    g.COCNT = n;
    TickContext t;
    t.N = n;
    JunkTradeBlock(g, t);
    EXPECT_EQ(t.LABEL, "35925  Co.= " + std::to_string(n) + " SYM$=JNK");
  }
  EXPECT_EQ(g.BondHoldIssuer(0, 50), kHoldSlots - 1);
  EXPECT_EQ(g.BondHoldIssuer(0, 131), kHoldSlots);
  EXPECT_EQ(g.BondHoldFace(kHoldSlots, 131), 10);
}

TEST_F(TickStepTest, IsComputerCodeAsksWhetherAComputerPlayerControls) {
  Seat(3, 2);
  Corp(500, 5, "OWND");
  const struct {
    int32_t entity, owner, code;
  } cases[] = {{3, 0, 2}, {2, 0, 0}, {500, 3, 2}, {500, 1, 0}, {500, 600, 0}, {500, 0, 0}};
  for (const auto& c : cases) {
    g.Owner(c.entity) = c.owner;
    int32_t e = c.entity;
    EXPECT_EQ(IsComputerCode(g, e), c.code) << c.entity << " " << c.owner;
    if (c.entity <= 10) {
      EXPECT_EQ(g.Owner(c.entity), c.entity);
    }
  }
}

}  // namespace
}  // namespace tess::testing::tick_test
