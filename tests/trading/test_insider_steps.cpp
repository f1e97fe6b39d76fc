/*
 * Drives the insider-trading steps of the game, InsiderQuarterStep, InsiderRumors and
 * InsiderTradingTrial, and checks the headlines, tip fields and company figures they leave behind.
 * The tests plant a tip, a case stage or an indictment straight into the game state, call a step,
 * then read the state back together with the posted headlines and the notices shown. Two values
 * steer most outcomes: the quarter, which picks the headline or makes a tip fall due, and COCNT,
 * which tells whether it is the tipped company's own turn. Tables build a fresh world for each row
 * so that nothing leaks between rows, while outcomes left to chance are run over many seeds or
 * checked as ranges.
 */
#include "trading/insider_steps.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "text/single.h"

namespace tess::testing::insider_steps_test {
namespace {

using platform::headless::FormDriver;

// Reads in binary mode so that the bytes arrive unchanged on any platform. A file that can't be
// opened gives an empty string, not an error, so a wrong path shows up only in the checks that
// follow.
std::string ReadBytes(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

// Ann (player 1) and Bo (player 2) in the third quarter of 2030; Acme
// Widgets (401, industry 10) is the tipped company.
struct StepWorld : TradingWorld {
  // Both players are human because the trial silently releases a computer defendant. COCNT is 5,
  // not the tipped company, so InsiderRumors behaves as on the quarter close's call until a test
  // sets COCNT to C.
  StepWorld() {
    g.Year = 2030;
    g.Quarter = 3;
    g.COCNT = 5;
    g.IsComputer(1) = g.IsComputer(2) = 0;
    g.SuppressPopupSetting = 1;  // headlines about the player are not popped up
    g.CurrencyName = "U.S. Dollar";
  }
  // The sign of InsiderEarn carries the kind of news: plus the company number for good, minus for
  // bad. Here due and expiry are quarter numbers, compared with g.Quarter. TipIndustry has to
  // equal the company's industry, so a test that changes IndNum must change both, or the tip ends
  // without a headline.
  void EarningsTip(bool good, int16_t due, int16_t expiry) {
    g.TipPlayer = P;
    g.SecCaseStage(P) = 4;
    g.InsiderEarn = static_cast<int16_t>(good ? C : -C);
    g.TipIndustry = 10;
    g.TipDue = due;
    g.TipExpiry = expiry;
  }
  // For a merger, due is a tick count such as 900, not a quarter as in EarningsTip. TipExpiry is
  // left alone.
  void MergerTip(int16_t due) {
    g.TipPlayer = P;
    g.SecCaseStage(P) = 4;
    g.InsiderMerger = C;
    g.TipDue = due;
  }
  // Matches the whole text of a notice, at any position in the list, so it proves that a notice
  // was shown but not when.
  bool Noticed(const std::string& text) const {
    for (const auto& n : Notices())
      if (n == text) return true;
    return false;
  }
};

class InsiderStepsTest : public ::testing::Test, public StepWorld {};

// ---- The quarter step ----

TEST_F(InsiderStepsTest, QuarterStepFirstClearsTipsThatNoLongerHold) {
  // Each row is a tip whose parts contradict one another: a company with no holder, a holder with
  // no company, or a holder whose company is no longer active.
  const struct {
    int16_t holder, merger, earn;
    bool company_active;
  } cases[] = {
      {0, 402, 0, true},    // a company without a holder
      {0, 0, -402, true},   // the same for earnings
      {2, 0, 0, true},      // a holder without a company
      {2, 402, 0, false},   // the merger company is gone
      {2, 0, 402, false},   // the earnings company is gone
  };
  for (const auto& c : cases) {
    StepWorld w;
    w.Company(402, "Bolt", "BLT");
    // Status 1 stands for an active company and 2 for one that is gone. In the first three rows
    // the company is active, so only the mismatch between holder and company can cause the
    // clearing.
    w.g.ST(402) = c.company_active ? 1 : 2;
    w.g.TipPlayer = c.holder;
    w.g.InsiderMerger = c.merger;
    w.g.InsiderEarn = c.earn;
    // A due value other than zero is planted so that the zero expected below proves it was
    // cleared.
    w.g.TipDue = 700;
    InsiderQuarterStep(w.g);
    EXPECT_EQ(w.g.TipPlayer, 0);
    EXPECT_EQ(w.g.InsiderMerger, 0);
    EXPECT_EQ(w.g.InsiderEarn, 0);
    EXPECT_EQ(w.g.TipDue, 0);
    EXPECT_TRUE(w.hp.ui.Boxes().empty());
  }
}

TEST(MergerRumourTest, AWaitingMergerTipMakesRumoursByQuarterAndPosition) {
  // The wording depends on both the quarter and whether the holder has a position. The "merger
  // talks persist" line serves two cases, quarter 1 without a position and quarter 2 with one;
  // quarters 3 and 4 are tried only with a position.
  const struct {
    int32_t quarter;
    bool positioned;
    const char* headline;
  } cases[] = {
      {1, true, "Insiders said to be buying ACME shares -- Is takeover imminent?"},
      {1, false, "Rumors that ACME is in merger talks persist on the Street"},
      {2, true, "Rumors that ACME is in merger talks persist on the Street"},
      {2, false, "Analysts say ACME is a prime target for a takeover"},
      {3, true, "On Bullhorn Business Network, Ann touts the stock of ACME as 'undervalued'"},
      {4, true, "After upping stakes in ACME, Street ponders next move by insiders"},
  };
  for (const auto& c : cases) {
    StepWorld w;
    // 30 lies below the limit of 50, so the step has to draw a new due tick. The draw is random,
    // which is why the checks below allow 50 to 150.
    w.MergerTip(30);
    w.g.Quarter = c.quarter;
    if (c.positioned) w.Hold(TradingWorld::P, 1, TradingWorld::C, 100);
    InsiderQuarterStep(w.g);
    EXPECT_TRUE(w.Posted(c.headline)) << c.quarter << c.positioned;
    EXPECT_TRUE(w.Noticed(c.headline)) << c.quarter << c.positioned;
    EXPECT_EQ(w.g.PricePremium(TradingWorld::C), 10);
    EXPECT_GE(w.g.TipDue, 50);  // a due tick below 50 is redrawn
    EXPECT_LE(w.g.TipDue, 150);
    EXPECT_EQ(w.g.PassVal1, 0);
  }
}

// Two reasons for silence with different effects on the tip: a pending merger of the same company
// sets the due tick to 0, while an absent holder leaves the tick, the price premium and the tip
// untouched.
TEST_F(InsiderStepsTest, MergerTipWhileItsMergerIsPendingOrTheHolderIsAway) {
  MergerTip(900);
  g.MergerTarget = C;
  InsiderQuarterStep(g);
  EXPECT_EQ(g.TipDue, 0);
  EXPECT_TRUE(Notices().empty());

  // The pending merger is cleared and the due tick put back, because the first half changed it;
  // the second half then tests the absent holder alone.
  g.MergerTarget = 0;
  g.TipDue = 900;
  g.PLAYER = 2;  // the holder is not at the screen: no rumours
  InsiderQuarterStep(g);
  EXPECT_EQ(g.TipDue, 900);
  EXPECT_EQ(g.PricePremium(C), 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(g.InsiderMerger, C);
}

// The world stands in quarter 3 and the tip expires in 3, so this step ends it. Management still
// gets its nudge of 5 first, from 4 to 9. The case stage stays at 4 after the tip is gone, which
// leaves the former holder open to the regulator's later passes.
TEST_F(InsiderStepsTest, AnEarningsTipAtItsEndQuarterNudgesManagementAndEnds) {
  EarningsTip(true, 2, 3);
  g.MgmtQuality(C) = 4;
  InsiderQuarterStep(g);
  EXPECT_EQ(g.MgmtQuality(C), 9);
  EXPECT_EQ(g.InsiderEarn, 0);
  EXPECT_EQ(g.TipPlayer, 0);
  EXPECT_EQ(g.SecCaseStage(P), 4);
}

TEST(RegulatorPassTest, StopsAtTheFirstPlayerGivenAHeadline) {
  // Each seed adds to exactly one of the two counters, so together they come to 40.
  int sought = 0, evidence = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    StepWorld w;
    GameState& g = w.g;
    g.rng.Seed(seed);
    g.Quarter = 2;  // 2030 + 2 gives MOD 3 = 1: any continuing case makes news
    g.NumPlayers = 3;
    w.SeatPlayer(3, "Cy");
    g.PlayerStatus(1) = "...OUT...";
    g.SecCaseStage(1) = 4;
    // Bo and Cy start at the same stage. Bo comes first and gets a headline with any seed, so a
    // change in Cy's stage would mean that the pass had gone on too far.
    g.SecCaseStage(2) = g.SecCaseStage(3) = 4;
    InsiderQuarterStep(g);
    EXPECT_EQ(g.SecCaseStage(1), 0);  // out of the game
    EXPECT_EQ(g.SecCaseStage(3), 4);  // the pass stopped before Cy
    // Mounting evidence keeps the case open at stage 4. The other headlines close this stage and
    // move it to -1, whichever of the three outcomes is drawn.
    if (w.Posted("Evidence against Bo mounts, in insider trading scandal") ||
        w.Posted("Evidence against Bo mounts, in fraud investigation")) {
      ++evidence;
      EXPECT_EQ(g.SecCaseStage(2), 4);
    } else {
      ++sought;
      EXPECT_EQ(g.SecCaseStage(2), -1);
      const bool known = w.Posted("S.E.C. seeks indictment of Bo in stock fraud case") ||
                         w.Posted("S.E.C. ends investigation of Bo in stock fraud case") ||
                         w.Posted("Bo indicted for series of insider trading violations");
      EXPECT_TRUE(known) << seed;
      // Both sides must agree: an indictment headline without an indicted player, or the reverse,
      // fails. The other two outcomes must leave IndictedPlayer at 0.
      EXPECT_EQ(g.IndictedPlayer != 0, w.Posted("Bo indicted for series of insider trading violations"));
    }
  }
  // Loose lower bounds, there to prove that both branches above really ran and not to measure the
  // odds.
  EXPECT_GT(sought, 3);
  EXPECT_GT(evidence, 10);
}

// Ann holds the tip but Bo is at the screen, so her tip makes no rumours either. Bo's stage 4
// would otherwise be open to the regulator's pass, and it has to stay as it is.
TEST_F(InsiderStepsTest, TheRegulatorWaitsWhileATipIsHeld) {
  MergerTip(900);
  g.PLAYER = 2;
  g.SecCaseStage(2) = 4;
  InsiderQuarterStep(g);
  EXPECT_EQ(g.SecCaseStage(2), 4);
  EXPECT_TRUE(Notices().empty());
}

// The trial of an indicted player makes news from the quarter step itself, with no tip running.
// The headline has to be both posted and shown as a notice.
TEST_F(InsiderStepsTest, AnIndictedPlayersTrialContinuesInOddPeriods) {
  g.Quarter = 1;  // 2031: odd
  g.SecCaseStage(2) = -1;
  g.IndictedPlayer = 2;
  InsiderQuarterStep(g);
  EXPECT_TRUE(Posted("Insider trading fraud trial of Bo continues"));
  EXPECT_TRUE(Noticed("Insider trading fraud trial of Bo continues"));
}

// ---- The earnings tip ----

TEST(EarningsRumourTest, ThePositionedHolderIsRumouredToTradeByQuarter) {
  const struct {
    int32_t quarter;
    bool good;
    const char* headline;
  } cases[] = {
      {1, true, "Insiders reported to be accumulating shares of ACME stock"},
      {2, true, "S.E.C. is investigating possible illegal insider trading at ACME"},
      {3, true, "Recent activity in shares of ACME subject of S.E.C. probe"},
      {3, false, "Recent short selling in shares of ACME subject of S.E.C. probe"},
      {4, true, "Company executives rumored to be accumulating shares of ACME stock"},
  };
  for (const auto& c : cases) {
    StepWorld w;
    GameState& g = w.g;
    g.Quarter = c.quarter;
    // The due quarter is set one after the current one, wrapping from 4 to 1: quarter 3 gives 3 %
    // 4 + 1 = 4, and quarter 4 gives 1. The surprise therefore can't fire in this call. Expiry 0
    // matches no quarter, so the tip can't end either.
    w.EarningsTip(c.good, static_cast<int16_t>(c.quarter % 4 + 1), 0);
    // A good-news holder owns shares and a bad-news holder is short, hence the negative count. In
    // quarter 3 this turns "Recent activity" into "Recent short selling".
    w.Hold(TradingWorld::P, 1, TradingWorld::C, c.good ? 100 : -100);
    g.SpendRate(TradingWorld::C) = 7;
    g.COCNT = TradingWorld::C;
    InsiderRumors(g);
    EXPECT_TRUE(w.Posted(c.headline)) << c.headline;
    EXPECT_EQ(g.MgmtQuality(TradingWorld::C), c.good ? 5 : -5);
    // Only good news brings the spending rate down to 0; with bad news the planted 7 must survive.
    EXPECT_EQ(g.SpendRate(TradingWorld::C), c.good ? 0 : 7);
    EXPECT_EQ(g.InsiderEarn, c.good ? TradingWorld::C : -TradingWorld::C);  // the tip goes on
  }
}

// Quarter 3 is neither the due quarter 4 nor the expiry quarter 1, so only the rumour could make
// news, and it needs a position.
TEST_F(InsiderStepsTest, AHolderWithoutAPositionMakesNoRumour) {
  EarningsTip(true, 4, 1);
  g.COCNT = C;
  InsiderRumors(g);
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i), "");
  // The nudge to management doesn't depend on the holder's position, so it happens even though no
  // headline appears.
  EXPECT_EQ(g.MgmtQuality(C), 5);
}

TEST(EarningsSurpriseTest, EffectsHoldOnBothCallsOfTheSurpriseQuarter) {
  // lo and hi bound the management quality after the first call. Good news must take 25 to exactly
  // 27, while bad news may take -5 to either -22 or -21.
  const struct {
    bool good;
    int32_t mgmt;
    int32_t lo, hi;
    double factor;
    int32_t premium;
  } cases[] = {
      {true, 25, 27, 27, 1.1_sgl, 45},
      {false, -5, -22, -21, 0.9_sgl, -35},
  };
  for (const auto& c : cases) {
    StepWorld w;
    GameState& g = w.g;
    w.EarningsTip(c.good, 3, 4);
    g.MgmtQuality(TradingWorld::C) = c.mgmt;
    g.GR(TradingWorld::C) = 5;
    g.SpendRate(TradingWorld::C) = 2;
    // Taken before the first call because both calls are measured against it. With good news the
    // value goes to about 1.1 and then 1.21 times this figure; with bad news to about 0.9 and then
    // 0.81.
    const double before = g.MktValue(TradingWorld::C);
    InsiderRumors(g);  // the quarter close's call: COCNT is not the company
    EXPECT_GE(g.MgmtQuality(TradingWorld::C), c.lo);
    EXPECT_LE(g.MgmtQuality(TradingWorld::C), c.hi);
    // Good news raises growth and leaves spending alone; bad news does the opposite. The planted 5
    // and 2 show that the other field was not touched.
    EXPECT_EQ(g.GR(TradingWorld::C), c.good ? 20 : 5);
    EXPECT_EQ(g.SpendRate(TradingWorld::C), c.good ? 2 : 10);
    EXPECT_NEAR(g.MktValue(TradingWorld::C), before * c.factor, 1e-9);
    EXPECT_EQ(g.PricePremium(TradingWorld::C), c.premium);
    // The tip has to outlive this call, or the company's own turn would find nothing to announce.
    EXPECT_NE(g.InsiderEarn, 0);
    ASSERT_EQ(w.Notices().size(), 1u);  // the analysts' headline, shown and posted
    EXPECT_TRUE(w.Posted(w.Notices()[0]));

    // The company's turn: the effects again, the outcome, the end.
    g.COCNT = TradingWorld::C;
    InsiderRumors(g);
    EXPECT_NEAR(g.MktValue(TradingWorld::C), before * c.factor * c.factor, 1e-9);
    EXPECT_EQ(g.InsiderEarn, 0);
    EXPECT_EQ(g.TipPlayer, 0);
  }
}

TEST(EarningsOutcomeTest, TheOutcomeHeadlineFollowsTheIndustryGroup) {
  // Quarter 3 is the due quarter and COCNT is the company, so one call brings the outcome and ends
  // the tip. Industry 3 has no headline of its own but must still end the tip.
  const struct {
    bool good;
    int16_t industry;
    const char* headline;  // "" = none
  } cases[] = {
      {true, 10, "Tech companies agree to pay massive, ongoing patent royalties to ACME"},
      {true, 12, "ACME announces gigantic new iron ore deposits, world's largest"},
      {true, 7, "ACME announces gigantic new oil and gas discovery; will double its reserves"},
      {true, 30, "ACME announces patenting, licensing, of amazing new digital switch"},
      {true, 59, "Shares soar, as ACME gets approval to build 2 new casinos in Macao"},
      {false, 50, "'World class' ACME gold deposit turns out to be a fraud -- nothing there"},
      {false, 25, "ACME accused of covering up deadly radioactive waste spill"},
      {false, 22, "Govt. bans promising new medical implant device from ACME as unsafe"},
      {false, 44, "ACME workers vote to join union -- wage costs for company may triple"},
      {true, 3, ""},
  };
  for (const auto& c : cases) {
    StepWorld w;
    GameState& g = w.g;
    w.EarningsTip(c.good, 3, 4);
    // Company and tip get the same industry. If they differed, the tip would end silently and no
    // headline could be checked.
    g.IndNum(TradingWorld::C) = c.industry;
    g.TipIndustry = c.industry;
    g.COCNT = TradingWorld::C;
    InsiderRumors(g);
    if (*c.headline) {
      EXPECT_TRUE(w.Posted(c.headline)) << c.headline;
      EXPECT_TRUE(w.Noticed(c.headline)) << c.headline;
    } else {
      // No notice at all is expected, so the analysts' headline of the quarter close's call must
      // not appear on the company's turn either.
      EXPECT_TRUE(w.Notices().empty());
    }
    EXPECT_EQ(g.InsiderEarn, 0);
  }
}

// The draw decides between two restatements and either is accepted. "Over 70% lower" must leave 20
// to 30 percent of last year's 500, that is at least 100 and under 150; "as a loss" must leave a
// figure below zero.
TEST_F(InsiderStepsTest, RestatedAccountsCutLastYearsProfits) {
  EarningsTip(false, 3, 4);
  g.IndNum(C) = 15;
  g.TipIndustry = 15;
  g.COCNT = C;
  InsiderRumors(g);
  const bool lower = Posted("S.E.C. watchdogs make ACME restate its 2029 earnings, over 70% lower");
  const bool loss = Posted("S.E.C. watchdogs make ACME restate its 2029 earnings, as a loss");
  EXPECT_TRUE(lower || loss);
  if (lower) {
    EXPECT_GE(g.PL1(C), 500 * 0.2_sgl);
    EXPECT_LT(g.PL1(C), 500 * 0.3_sgl);
  } else {
    EXPECT_LT(g.PL1(C), 0);
  }
}

// The tip is due in the current quarter, so without these checks the surprise would make news. The
// empty notice list shows that the company's status and industry are tested before that.
TEST_F(InsiderStepsTest, ATipOnACompanyGoneOrInANewLineOfBusinessEndsSilently) {
  EarningsTip(true, 3, 4);
  g.ST(C) = 2;
  InsiderRumors(g);
  EXPECT_EQ(g.InsiderEarn, 0);

  // The tip is planted again because the first half cleared it, and the company is made active
  // again so that only the industry, 11 against the tip's 10, can end it.
  EarningsTip(true, 3, 4);
  g.ST(C) = 1;
  g.IndNum(C) = 11;
  InsiderRumors(g);
  EXPECT_EQ(g.InsiderEarn, 0);
  EXPECT_EQ(g.TipPlayer, 0);
  EXPECT_TRUE(Notices().empty());
}

// ---- The trial ----

TEST_F(InsiderStepsTest, AComputerOrOutDefendantIsReleasedSilently) {
  // The first pass has a computer still in the game, the second a human who is out. Each condition
  // is thus shown to be enough without the other.
  for (int variant = 0; variant < 2; ++variant) {
    g.IndictedPlayer = 2;
    g.IsComputer(2) = variant == 0 ? 1 : 0;
    g.PlayerStatus(2) = variant == 0 ? "Bo" : "...OUT...";
    InsiderTradingTrial(g);
    EXPECT_EQ(g.IndictedPlayer, 0);
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

// An acquittal and a dropped case both clear IndictedPlayer, so it has to be set again before the
// second trial.
TEST_F(InsiderStepsTest, NoTradesToProsecuteMeansAcquittalOrDroppedCharges) {
  g.IndictedPlayer = 2;
  g.SecCaseStage(2) = 4;
  InsiderTradingTrial(g);
  EXPECT_EQ(g.IndictedPlayer, 0);
  EXPECT_EQ(g.SecCaseStage(2), -1);
  // The notice carries the full sentence with its reason, while the posted headline stops after
  // "charges".
  EXPECT_EQ(Notices().back(),
            "Stock trader Bo acquitted of insider trading charges, based on lack of evidence defendant acted on any "
            "inside information");
  EXPECT_TRUE(Posted("Stock trader Bo acquitted of insider trading charges"));

  // A small fish: the prosecution drops the case.
  g.IndictedPlayer = 2;
  // The same two trades that cost a rich defendant a fine in the next test lead to dropped charges
  // here, where the defendant has only 20,000. The cash must come through unchanged.
  g.InsiderTrades(2) = 2;
  g.Cash(2) = 20000;
  hp.ui.AnswerBox("Statement from the Prosecution", Answer::kOk);
  InsiderTradingTrial(g);
  EXPECT_EQ(g.IndictedPlayer, 0);
  EXPECT_EQ(Box("Statement from the Prosecution").text.rfind("S.E.C. drops securities fraud charges against Bo!\r\r"
                                                             "Prosecutors stated that the defendant was a \"little fish\"",
                                                             0),
            0u);
  EXPECT_TRUE(Posted("S.E.C. drops securities fraud charges against Bo"));
  EXPECT_EQ(g.Cash(2), 20000);
}

TEST(InsiderTrialTest, ARichDefendantIsFinedAndEndowsALibrary) {
  int fined = 0;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    StepWorld w;
    GameState& g = w.g;
    g.rng.Seed(seed);
    // The world works in its own directory, so the real news file is copied there for the trial's
    // report to use.
    w.dir.Write("MSCNEWS.DAT", ReadBytes(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT"));
    std::vector<std::string> news;
    // The list is copied before the form closes, into a variable that outlives the call, so the
    // report can still be checked after the trial returns.
    w.hp.ui.OnEveryForm("FORM4", [&news](FormDriver& f) {
      news = f.Items(301);  // the report list
      f.Close();
    });
    g.Cash(2) = 1000001;
    g.IndictedPlayer = 2;
    g.SecCaseStage(2) = 4;
    g.InsiderTrades(2) = 2;
    InsiderTradingTrial(g);
    EXPECT_EQ(g.IndictedPlayer, 0);
    // Unchanged cash is how an acquittal is recognised. Such a seed is skipped, since none of the
    // checks on the fine apply to it.
    if (g.Cash(2) == 1000001) continue;  // acquitted on a technicality (1 in 20)
    ++fined;
    // The donation of 50,000 is taken out first, so that what remains is the fine alone. If
    // 600,001 were left, the fine would be 1,000,001 - 50,000 - 600,001 = 350,000.
    const double fine = 1000001 - 50000 - g.Cash(2);
    EXPECT_GE(fine, 325000);
    EXPECT_LE(fine, 373750);
    EXPECT_EQ(g.SecCaseStage(2), -1);
    // One trial uses up one of the two trades and does not wipe the record.
    EXPECT_EQ(g.InsiderTrades(2), 1);
    EXPECT_EQ(g.HumorText, "S.E.C.");
    // The report is broken into list lines, so they are joined with spaces to let a phrase that
    // runs over a line end still be found.
    std::string joined;
    for (const auto& l : news) joined += l + " ";
    EXPECT_NE(joined.find("Bo has been fined $"), std::string::npos) << joined;
    EXPECT_NE(joined.find(" U.S. Dollars for securities fraud"), std::string::npos) << joined;
    EXPECT_NE(joined.find("by the S.E.C."), std::string::npos) << joined;
    const std::string& text = w.Notices().back();
    EXPECT_EQ(text.rfind("Bo has been fined $", 0), 0u);
    EXPECT_NE(text.find("for securities fraud.\r\n\r\nAsked about the hefty fine, Bo's only comment"), std::string::npos);
    EXPECT_NE(text.find("\"I was framed. But don't worry, I'll survive this ******** witch hunt.\""), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nIn related news, the legendary Wall Street trader Bo has been awarded an honorary "
                        "doctorate by Ashbury University, after making a generous donation of $50,000 (U.S.) to the "
                        "university, for additions to its library collection"),
              std::string::npos);
    w.ExpectNoErrors();
  }
  // Without this, a run in which the seeds all ended in acquittal would pass with nothing checked.
  EXPECT_GT(fined, 5);
}

// The trial is put off, not cancelled: the defendant stays indicted and hears nothing while the
// tip runs.
TEST_F(InsiderStepsTest, NoTrialWhileTheDefendantHoldsATip) {
  g.IndictedPlayer = P;
  MergerTip(900);
  g.InsiderTrades(P) = 3;
  InsiderTradingTrial(g);
  EXPECT_EQ(g.IndictedPlayer, P);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace tess::testing::insider_steps_test
