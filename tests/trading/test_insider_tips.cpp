/*
 * Checks what happens when a player asks an informant for a merger or an earnings tip: who gets an
 * offer, what buying costs and records, and how the informant answers a player who asks again. A
 * test sets the player's cash, case stage and any running tip, queues the answers to the message
 * boxes, then calls Ask with one of the two options. The queued answers must come before Ask,
 * because the boxes appear during that call. Afterwards the tests read the box texts, the posted
 * headlines and the tip fields. The target is drawn from a row of equally suitable companies, so
 * tests that buy read its number back from the state.
 */
#include "trading/insider_tips.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/trading/cheat_fixture.h"
#include "text/single.h"

namespace tess::testing::insider_tips_test {
namespace {

constexpr int kMerger = kCheatMerger;
constexpr int kEarnings = kCheatEarnings;
constexpr int kFirstTarget = 401;
constexpr int kTargets = 120;

// Ann, worth 100,000 dollars, at the screen in the second quarter of 2030,
// and a row of companies that all fit a merger tip.
struct TipWorld : CheatWorld {
  // COCNT at 300 is the base for a merger tip's due tick, and Seed 4 fixes which denial headline a
  // purchase posts; tests rely on both. The companies take the numbers 401 to 520.
  TipWorld() {
    g.Quarter = 2;
    g.COCNT = 300;
    g.Seed = 4;
    for (int n = kFirstTarget; n < kFirstTarget + kTargets; ++n) {
      Company(n, "Target " + std::to_string(n), "T" + std::to_string(n));
      g.CredRating(n) = 8;
      g.MktValue(n) = 30;  // near the analysts' target, so rated Hold or better
      g.Shares(n) = 1;
    }
  }
  // Earnings candidates instead: small companies of industry `ind` with weak
  // (good news ahead) or strong (bad news ahead) management.
  void EarningsTargets(int ind, bool good) {
    for (int n = kFirstTarget; n < kFirstTarget + kTargets; ++n) {
      g.IndNum(n) = static_cast<int16_t>(ind);
      g.MktValue(n) = 25;
      g.Shares(n) = 1;
      g.MgmtQuality(n) = good ? -10 : 10;
      // Worth enough that the good-news company's stock is cheap on its book.
      if (good) g.WorkingCapital(n) = 2000;
    }
  }
  // Gives 0 when no merger tip has been bought.
  int32_t Target() const { return g.InsiderMerger; }
};

class InsiderTipTest : public ::testing::Test, public TipWorld {};

TEST_F(InsiderTipTest, BuyingAMergerTipChargesMarksAndRecordsIt) {
  // Two boxes follow each other: the offer, which needs Yes, and the message that names the
  // company, which needs only OK.
  hp.ui.AnswerBox("Tip on Upcoming Merger -- FOR YOUR EYES ONLY!", Answer::kYes);
  hp.ui.AnswerBox("Message from Your Informant", Answer::kOk);
  // The target isn't known until Ask has drawn it, so the prices of the whole row are saved first.
  // The vector is indexed by company number, hence its size of kMaxEntity + 1.
  std::vector<double> mkt(kMaxEntity + 1);
  for (int n = kFirstTarget; n < kFirstTarget + kTargets; ++n) mkt[static_cast<size_t>(n)] = g.MktValue(n);
  Ask(kMerger);
  const int32_t c = Target();
  ASSERT_GE(c, kFirstTarget);
  ASSERT_LT(c, kFirstTarget + kTargets);
  const auto& offer = Box("Tip on Upcoming Merger");
  // The second button is the default, so a player who just confirms the offer buys nothing.
  EXPECT_EQ(offer.default_button, 2);
  EXPECT_TRUE(Has(offer.text, "And are you willing to pay the tipster the $4,000 he wants this time"));
  EXPECT_TRUE(Has(offer.text, "(NOTE: ACCEPTING THIS 'CHEAT' INFORMATION WILL DISQUALIFY YOUR SCORE FOR THIS GAME "
                              "AND 'FREEZE' YOUR TRADING STATUS AT THE CURRENT LEVEL.) "));
  EXPECT_EQ(g.Cash(P), 100000 - 4000);
  // A purchase leaves a mark drawn between 51 and 75. A player who only hears the offer keeps a
  // mark of 3, as the test of the refusing answers shows.
  EXPECT_GE(g.CheatMark(P), 51);
  EXPECT_LE(g.CheatMark(P), 75);
  EXPECT_EQ(g.InsiderTrades(P), 1);
  EXPECT_EQ(g.TipPlayer, P);
  EXPECT_EQ(g.SecCaseStage(P), 4);
  // The due tick counts from COCNT: at least 300 + 500 = 800 and at most 1400. A merger tip has no
  // end quarter, so TipExpiry stays 0.
  EXPECT_GE(g.TipDue, 300 + 500);
  EXPECT_LE(g.TipDue, 1400);
  EXPECT_EQ(g.TipExpiry, 0);
  EXPECT_EQ(g.MgmtQuality(c), 6);
  EXPECT_EQ(g.SpendRate(c), 0);
  // Buying pushes the target's price down by 3 percent, from 30 to about 29.1.
  EXPECT_DOUBLE_EQ(g.MktValue(c), mkt[static_cast<size_t>(c)] * 0.97_sgl);
  EXPECT_EQ(g.PricePremium(c), -20);
  EXPECT_TRUE(Posted(g.Sym(c) + " warns traders: 'No truth to takeover rumors'"));  // Seed 4
  const auto& reveal = Box("Message from Your Informant");
  EXPECT_TRUE(Has(reveal.text, "The name of the target company is " + g.CorpName(c) + "\r\rThe stock symbol is " +
                                   g.Sym(c) + ". The stock sells for "));
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "The money has changed hands. What you do with the information is now up to you.");
  // The target becomes the selected company.
  EXPECT_EQ(g.Selected, c);
  ExpectNoErrors();
}

// The fee is set in dollars and charged in the player's currency: ten times 4,000 is 40,000
// dollars, which at a rate of 0.5 makes 20,000 pounds. Cash is held in pounds, so 20,000 is what
// leaves it.
TEST(MergerTipTest, ARichPlayerPaysTenTimesAndAForeignerSeesDollars) {
  TipWorld w;
  w.g.Cash(TradingWorld::P) = 2000000;
  w.g.CurrencyCode = "UK";
  w.g.CurrencySym = "\xA3";
  w.g.ExchRate = 0.5f;
  w.hp.ui.AnswerBox("Tip on Upcoming Merger", Answer::kYes);
  w.hp.ui.AnswerBox("Message from Your Informant", Answer::kOk);
  w.Ask(kMerger);
  // The literal is split after the pound sign because a hex escape takes in as many hex digits as
  // follow it; written in one piece, the 20 of the amount would become part of the escape.
  EXPECT_TRUE(TradingWorld::Has(w.Box("Tip on Upcoming Merger").text, "the \xA3" "20,000 ( $40,000 U.S. dollars) he wants"));
  EXPECT_EQ(w.g.Cash(TradingWorld::P), 2000000 - 20000);
  EXPECT_EQ(w.Notices().back(),
            "You have paid \xA3" "20,000 to your informant. You need to act on it if you wish to earn a good return "
            "on that \"investment\" in valuable information");
}

// The second pass starts at the stage 3 left by the first and must end the same way, so repeated
// refusals add up to nothing.
TEST_F(InsiderTipTest, AnyAnswerButYesLeavesOnlyTheNewInformant) {
  for (Answer a : {Answer::kNo, Answer::kCancel}) {
    hp.ui.AnswerBox("Tip on Upcoming Merger", a);
    Ask(kMerger);
    // Stage 3 means that contact was made without a purchase; buying moves it to 4.
    EXPECT_EQ(g.SecCaseStage(P), 3);
    EXPECT_EQ(g.Cash(P), 100000);
    EXPECT_EQ(g.CheatMark(P), 3);
    EXPECT_EQ(g.TipPlayer, 0);
    EXPECT_EQ(g.InsiderMerger, 0);
    EXPECT_EQ(g.InsiderTrades(P), 0);
  }
  ExpectNoErrors();
}

// The rows lie on either side of 50,000: 40,000 gets a refusal and leaves the stage at 0, while
// 60,000 gets the offer and moves it to 3.
TEST(InsiderGateTest, ASmallInvestorIsNotOfferedAnything) {
  const struct {
    double cash;
    int option;
    int16_t stage_after;
    const char* caption;
  } cases[] = {
      {40000, kMerger, 0, "No one offering information to you now"},
      {40000, kEarnings, 0, "No one offering information to you now"},
      {60000, kMerger, 3, "Tip on Upcoming Merger -- FOR YOUR EYES ONLY!"},
  };
  for (const auto& c : cases) {
    TipWorld w;
    w.g.Cash(TradingWorld::P) = c.cash;
    // A refusal can only be acknowledged, while the offer is turned down, so that no row ends in a
    // purchase.
    w.hp.ui.AnswerBox(c.caption, c.cash < 50000 ? Answer::kOk : Answer::kNo);
    w.Ask(c.option);
    EXPECT_EQ(w.g.SecCaseStage(TradingWorld::P), c.stage_after) << c.cash;
    ASSERT_EQ(w.hp.ui.Boxes().size(), 1u);
    const std::string& text = w.hp.ui.Boxes()[0].box.text;
    EXPECT_EQ(w.hp.ui.Boxes()[0].box.caption, c.caption);
    if (c.cash < 50000) {
      const std::string about = c.option == kMerger ? "upcoming corporate transactions" : "companies";
      EXPECT_EQ(text.rfind("Rich Wall Street traders often are offered inside information on " + about + ", by", 0),
                0u);
    }
  }
}

// Another player holds the running tip, and only one can run at a time. The asking player learns
// nothing about it, and the other's merger company must still be in place afterwards.
TEST_F(InsiderTipTest, WithAnotherTipRunningBothKindsAreRefused) {
  g.TipPlayer = 2;
  g.InsiderMerger = 402;
  g.SecCaseStage(P) = 3;
  hp.ui.AnswerBox("No Merger Information Available Now", Answer::kOk);
  Ask(kMerger);
  hp.ui.AnswerBox("No Earnings 'Predictions' Available Now", Answer::kOk);
  Ask(kEarnings);
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text, "No insider information is currently available on upcoming mergers.... Try again later. ");
  EXPECT_EQ(g.InsiderMerger, 402);
}

// Unlike a player shut out by someone else's tip, the holder is told which of his own deals he is
// waiting for.
TEST_F(InsiderTipTest, TheHolderAskingForTheOtherKindHearsOfHisOwnTip) {
  g.TipPlayer = P;
  g.SecCaseStage(P) = 4;
  g.InsiderMerger = 402;
  hp.ui.AnswerBox("No Earnings 'Predictions' Available Now", Answer::kOk);
  Ask(kEarnings);
  EXPECT_TRUE(Has(Box("No Earnings").text, "wait until the current Target 402 merger deal works out...."));

  // The merger is cleared so that only one kind of tip runs. The minus sign in -403 means bad
  // news, which the text must turn into "collapse", naming company 403.
  g.InsiderMerger = 0;
  g.InsiderEarn = -403;
  hp.ui.AnswerBox("No Merger Information Available Now", Answer::kOk);
  Ask(kMerger);
  const std::string text = Box("No Merger").text;
  EXPECT_TRUE(Has(text, "Your source says to wait until the current earnings collapse at Target 403 "));
  EXPECT_TRUE(Has(text, ", which may take a while to work out."));
}

// Asking again for the kind already held gets a scolding only. The positive company number has to
// come out as "good news".
TEST_F(InsiderTipTest, TheHolderAskingAgainIsToldNotToBeGreedy) {
  g.TipPlayer = P;
  g.SecCaseStage(P) = 4;
  g.InsiderEarn = 402;
  g.TipIndustry = 10;
  hp.ui.AnswerBox("No Inside Information is Available", Answer::kOk);
  Ask(kEarnings);
  const std::string text = Box("No Inside Information").text;
  EXPECT_EQ(text.rfind("Don't be greedy. Your long-time source of 'investment advice' (leaks, that is) says you should "
                       "just be patient and wait for the company to report the good news.\r\rSince he leaked the info "
                       "on the Target 402 situation",
                       0),
            0u);
  // Stage 4 with a running tip does the player no harm here. The same stage without one, in the
  // test of the earlier buyer, sets off the regulator.
  EXPECT_EQ(g.IndictedPlayer, 0);
  EXPECT_EQ(g.SecCaseStage(P), 4);
}

// The company is looked up when the holder asks, so a liquidated one ends the tip at once instead
// of at its due quarter.
TEST_F(InsiderTipTest, AGoneEarningsCompanyCallsTheDealOff) {
  g.TipPlayer = P;
  g.SecCaseStage(P) = 4;
  g.InsiderEarn = 402;
  g.ST(402) = 2;
  hp.ui.AnswerBox("Encrypted Message -- Deal is Off", Answer::kOk);
  Ask(kEarnings);
  EXPECT_EQ(Box("Deal is Off").text, "Target 402 (T402) has been liquidated, so this caper is over.");
  EXPECT_EQ(g.InsiderEarn, 0);
  EXPECT_EQ(g.TipPlayer, 0);
}

// A player who bought an earlier tip asks again: the informant is under
// investigation and the regulator reacts.
TEST(InformantAnswerTest, AnEarlierBuyerMayBeIndictedOrExonerated) {
  // Only two of the three outcomes are counted. The third, witnesses being interviewed, is checked
  // where it occurs.
  int indicted = 0, exonerated = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    TipWorld w;
    w.g.rng.Seed(seed);
    // Stage 4 with no TipPlayer set marks a player whose earlier tip is over.
    w.g.SecCaseStage(TradingWorld::P) = 4;
    w.hp.ui.AcceptAllBoxes();
    w.Ask(kMerger);
    GameState& g = w.g;
    // Whatever the draw, asking again closes this stage, so the stage alone doesn't tell an
    // indicted player from an exonerated one; IndictedPlayer does.
    EXPECT_EQ(g.SecCaseStage(TradingWorld::P), -1);
    if (g.IndictedPlayer == TradingWorld::P) {
      ++indicted;
      // Worth 100,000 dollars: never "Fabled investor".
      EXPECT_TRUE(w.Posted("Stock trader Ann indicted for insider trading")) << seed;
      EXPECT_TRUE(TradingWorld::Has(w.Box("No Inside Information is Available").text,
                                    "However, your informant knows things about you that may be of considerable "
                                    "interest to the F.B.I. or the S.E.C. Criminal Fraud Division"));
    } else if (w.Posted("Ann exonerated, in insider trading case")) {
      ++exonerated;
      // An exoneration comes as a notice and takes the place of the informant's refusal.
      EXPECT_FALSE(w.Shown("No Inside Information is Available"));
      ASSERT_FALSE(w.Notices().empty());
      EXPECT_EQ(w.Notices().back().rfind("BREAKING NEWS: Ann exonerated, in insider trading case. Key witness", 0), 0u);
    } else {
      EXPECT_TRUE(w.Posted("Government interviewing witnesses in Ann stock fraud case")) << seed;
    }
  }
  EXPECT_GT(indicted, 10);
  EXPECT_GT(exonerated, 0);
}

// Stage -1 with a standing indictment means that the source is lost. Asking only brings the
// message and must not lift the indictment.
TEST_F(InsiderTipTest, TheInformantOfAnIndictedPlayerIsInPrison) {
  g.SecCaseStage(P) = -1;
  g.IndictedPlayer = P;
  g.Quarter = 2;  // 2030 + 2 is even: the lawyer's warning
  hp.ui.AnswerBox("No Inside Information is Available", Answer::kOk);
  Ask(kMerger);
  const std::string text = Box("No Inside Information").text;
  EXPECT_EQ(text.rfind("Your previous source of leaks, for inside information, is no longer able to offer his ", 0), 0u);
  EXPECT_TRUE(Has(text, "(Other than to have his lawyer get a message to you to warn that several of your phone "
                        "conversations with him had been tapped and recorded by the Feds.)"));
  EXPECT_EQ(g.IndictedPlayer, P);
}

// The search for a company comes before the fee, so a failed search costs nothing. The stage still
// moves to 3, since the contact did take place.
TEST_F(InsiderTipTest, NoCandidateMeansNoChargeForEitherKind) {
  for (int n = kFirstTarget; n < kFirstTarget + kTargets; ++n) g.ST(n) = 2;
  // The fixture's own company is closed as well, so that it can't turn up as the one remaining
  // candidate.
  g.ST(C) = 2;
  hp.ui.AnswerBox("Message from Your Insider Contact", Answer::kOk);
  Ask(kMerger);
  hp.ui.AnswerBox("Message from Your Insider Contact", Answer::kOk);
  Ask(kEarnings);
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  EXPECT_TRUE(Has(hp.ui.Boxes()[0].box.text, "Your source of information on merger deals"));
  EXPECT_TRUE(Has(hp.ui.Boxes()[1].box.text, "Your source of 'investment advice,'"));
  EXPECT_EQ(g.Cash(P), 100000);
  EXPECT_EQ(g.SecCaseStage(P), 3);
}

TEST_F(InsiderTipTest, BuyingAGoodNewsEarningsTip) {
  EarningsTargets(10, true);
  g.TradingLevel(P) = 100;  // may not sell short: good news only
  // Both boxes carry the same caption, so the order of these two lines decides which answer goes
  // to the offer and which to the message that names the company.
  hp.ui.AnswerBox("Encrypted Message -- Delete After Reading", Answer::kYes);
  hp.ui.AnswerBox("Encrypted Message -- Delete After Reading", Answer::kOk);
  Ask(kEarnings);
  const int32_t c = g.InsiderEarn;
  ASSERT_GE(c, kFirstTarget);
  const std::string offer = hp.ui.Boxes()[0].box.text;
  EXPECT_TRUE(Has(offer, "You will absolutely want to go 'long' on this one."));
  EXPECT_TRUE(Has(offer, "\r\rThe company , a client of your informant's auditing firm, is soon going to announce a "
                         "legal settlement with almost all of the world's leading technology corporations,"));
  EXPECT_TRUE(Has(offer, "ARE YOU INTERESTED?\r\rThe information will cost you $4,000. (NOTE:"));
  EXPECT_EQ(g.TipPlayer, P);
  // An earnings tip is timed in quarters, not ticks: bought in quarter 2, it falls due in 3 and
  // ends in 4.
  EXPECT_EQ(g.TipDue, 3);
  EXPECT_EQ(g.TipExpiry, 4);
  EXPECT_EQ(g.TipIndustry, 10);
  EXPECT_EQ(g.SecCaseStage(P), 4);
  EXPECT_EQ(g.InsiderTrades(P), 1);
  EXPECT_EQ(g.Cash(P), 96000);
  // The same 3 percent drop as for a merger tip, here from 25 to about 24.25.
  EXPECT_DOUBLE_EQ(g.MktValue(c), 25 * 0.97_sgl);
  EXPECT_EQ(g.Selected, c);
  EXPECT_TRUE(Has(hp.ui.Boxes()[1].box.text, "The client company is Target " + std::to_string(c)));
  EXPECT_EQ(Notices().back(), "The \"fee\" of $4,000 has been paid, in small, unmarked bills");
  ExpectNoErrors();
}

TEST(EarningsTipTest, BadNewsStoryAndItsHeadlineForTheAccountingGroup) {
  TipWorld w;
  GameState& g = w.g;
  w.EarningsTargets(12, false);
  g.Quarter = 1;
  g.TradingLevel(TradingWorld::P) = 600;
  // 60 lies in the range a purchase leaves behind, so the offer must drop its note on
  // disqualification.
  g.CheatMark(TradingWorld::P) = 60;  // bought before: no note
  bool seen = false;
  // The level of 600 allows both kinds of news, so the draw decides. The loop tries seeds until a
  // "short" offer turns up and then stops.
  for (uint32_t seed = 1; seed <= 20 && !seen; ++seed) {
    g.rng.Seed(seed);
    // Asking moves the stage on, so it is put back for each try to start as a first contact. Since
    // the default answer refuses the offer, no tip is left running and one world can serve all the
    // tries.
    g.SecCaseStage(TradingWorld::P) = 0;
    w.hp.ui.AcceptAllBoxes();  // the offer's default answer is No
    w.Ask(kEarnings);
    ASSERT_FALSE(w.hp.ui.Boxes().empty());
    // The last box is read because those of earlier tries may come before it.
    const std::string offer = w.hp.ui.Boxes().back().box.text;
    if (!TradingWorld::Has(offer, "go 'short'")) continue;
    seen = true;
    EXPECT_TRUE(TradingWorld::Has(offer, "The company is being investigated by the government securities regulators "
                                         "(the S.E.C.). The government accountants are seriously questioning the "
                                         "company's financial statements for 2029, which appear"));
    EXPECT_FALSE(TradingWorld::Has(offer, "NOTE:"));
    EXPECT_EQ(g.Headline, "");  // the refused offer's headline is dropped
  }
  // Fails if none of the 20 seeds produced a bad-news offer, in which case the checks in the loop
  // would never have run.
  EXPECT_TRUE(seen);
}

// 299 is one below the level that allows bad news. The companies fit bad news only, so the search
// must come up empty with each seed, and the contact's message appears in place of an offer.
TEST(EarningsTipTest, BelowLevelThreeHundredOnlyGoodNewsIsOffered) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    TipWorld w;
    w.EarningsTargets(22, false);  // only bad news would find a company
    w.g.TradingLevel(TradingWorld::P) = 299;
    w.g.rng.Seed(seed);
    w.hp.ui.AcceptAllBoxes();
    w.Ask(kEarnings);
    ASSERT_EQ(w.hp.ui.Boxes().size(), 1u);
    EXPECT_EQ(w.hp.ui.Boxes()[0].box.caption, "Message from Your Insider Contact") << seed;
  }
}

}  // namespace
}  // namespace tess::testing::insider_tips_test
