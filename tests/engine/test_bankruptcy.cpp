// Bankruptcy: complete liquidation, bank failure, the insurer taken over by
// its regulators and the court reorganization of a company.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/deals/bankruptcy.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/events.h"
#include "market/holdings.h"
#include "platform/ui.h"
#include "tests/engine/books_fixture.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing::bankruptcy_test {
namespace {

using platform::headless::FormDriver;

constexpr int32_t kCo = 500;
constexpr int32_t kHolder = 600;

class BankruptcyTest : public BooksTest {
 protected:
  BankruptcyTest() {
    QuietEconomy(g);
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    Corp(kBank, 1, "FBK");
    g.CorpName(kBank) = "First Bank";
    g.Cash(kBank) = 50000;
    g.BadDebtReserve(kBank) = 100;
    Corp(kCo, 7, "SEVN");
    g.BA(kCo) = kBank;
    g.ActiveCorps = 40;
    g.MarketLevel = 1;
    g.EconFactor = 1;
  }

  void File(int32_t N, int32_t reason, int32_t flag = 0) {
    g.PassVal1 = reason;
    g.PassVal2 = flag;
    Bankruptcy(g, N);
  }

  // A company with working capital w that owes `loan` to the bank.
  void Debtor(double loan, double w) {
    g.Loan(kCo) = loan;
    g.WorkingCapital(kCo) = w;
    g.Cash(kCo) = 0;
  }

  // Seen as a posted headline, or still pending in the buffer.
  bool Seen(const std::string& text) const { return Posted(text) || g.Headline == text; }
  bool SeenStart(const std::string& start) const {
    if (g.Headline.starts_with(start)) return true;
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).starts_with(start)) return true;
    return false;
  }

  void Bonds(int32_t issuer, int32_t holder, int64_t face, double cost) {
    g.JBOS(issuer) = 500;
    g.BCOUP(issuer) = "2040@08.00";
    g.BondHoldIssuer(1, holder) = issuer;
    g.BondHoldFace(1, holder) = face;
    g.BondHoldCost(1, holder) = cost;
    g.BondHoldIssuer(0, holder) = 1;
  }
};

// ---- Complete liquidation ----

std::string ShippedNews() {
  std::ifstream in(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(BankruptcyTest, LiquidationWritesTheLoanOffAndTheNewsItemFollowsOnTheTick) {
  g.Loan(kCo) = 400;
  g.PL(kBank) = 50;
  File(kCo, 7);
  EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBank), 3);
  EXPECT_DOUBLE_EQ(g.PL(kBank), 50 - 303);
  EXPECT_EQ(g.PendingNewsItem, 483);
  EXPECT_EQ(g.PendingNewsCorp, kCo);
  EXPECT_EQ(g.PendingNewsText, "First Bank HAS INCURRED A BAD DEBT LOSS OF");
  EXPECT_EQ(g.PendingNewsAmt, 400);
  EXPECT_TRUE(Posted("SEVN has been completely liquidated in bankruptcy."));
  EXPECT_EQ(g.ST(kCo), 2);
  EXPECT_EQ(g.CorpSummary(kCo), "BKRUP");
  EXPECT_EQ(g.ActiveCorps, 39);
  EXPECT_EQ(g.Loan(kCo), 0);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_TRUE(errors.empty());

  // Later in the same tick the queued item opens the news window.
  dir.Write("MSCNEWS.DAT", ShippedNews());
  std::vector<std::string> shown;
  std::string caption;
  hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    caption = f.Caption();
    shown = f.Items(301);
    f.Close();
  });
  ShowPendingNews(g);
  EXPECT_EQ(caption, "       === BUSINESS AND WORLD NEWS UPDATE ===     ");
  std::string text;
  for (const std::string& line : shown) text += line + "\n";
  EXPECT_NE(text.find("SEVN Corp has been liquidated"), std::string::npos) << text;
  EXPECT_NE(text.find("First Bank HAS INCURRED A BAD DEBT LOSS OF 400 M."), std::string::npos) << text;
  EXPECT_EQ(g.PendingNewsCorp, 0);
}

// A loan past 2^31 millions (in a currency worth 500 to the dollar) is
// queued for the news item whole.
TEST_F(BankruptcyTest, ALoanPast2To31MillionsIsQueuedWhole) {
  g.ExchRate = 500;
  g.Loan(kCo) = 3e9;
  File(kCo, 7);
  EXPECT_EQ(g.PendingNewsItem, 483);
  EXPECT_EQ(g.PendingNewsAmt, 3'000'000'000);
  EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBank), 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(BankruptcyTest, TheLiquidationsNewsItem) {
  constexpr int32_t kGoneBondFund = 1582;
  const struct {
    int32_t n;
    double loan;
    bool bonds;
    int32_t item;
    std::string text;
  } cases[] = {
      {kCo, 0, false, 481, ""},    {kCo, 0, true, 482, ""},
      {kCo, 50, true, 484, "First Bank HAS INCURRED A BAD DEBT LOSS OF"},
      {1584, 0, false, 469, "LONG"}, {1585, 0, false, 469, "SHORT"}, {1585, 0, true, 470, "SHORT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    calls.calls.clear();
    g.ST(kGoneBondFund) = 2;  // a fund slot that a fund's failure revives
    Corp(c.n, c.n > 1578 ? 71 : 7, "LIQ");
    g.BA(c.n) = kBank;
    g.Loan(c.n) = c.loan;
    if (c.bonds) Bonds(c.n, kBank, 10, 9);
    File(c.n, 7);
    EXPECT_EQ(g.PendingNewsItem, c.item);
    EXPECT_EQ(g.PendingNewsText, c.text);
    EXPECT_EQ(g.JBOS(c.n), 0);
    EXPECT_EQ(g.ST(kGoneBondFund), c.n > 1578 ? 1 : 2);
  }
}

// A short seller keeps the cost of the position; a long holder loses it.
TEST_F(BankruptcyTest, LiquidationSettlesTheOldStock) {
  PlayerHolds(2, kCo, 1000, 5000);
  g.HoldCorp(1, kHolder) = kCo;
  g.HoldShares(1, kHolder) = 10;
  g.HoldCost(1, kHolder) = 30;
  g.HoldCorp(0, kHolder) = 1;
  Corp(kHolder, 70, "HOLD");
  File(kCo, 7);
  EXPECT_EQ(g.CapGains(2), -5000);
  EXPECT_EQ(g.HoldCorp(1, 2), 0);
  EXPECT_EQ(g.XORD(kHolder), -30);
  EXPECT_EQ(g.HoldCorp(1, kHolder), 0);
  EXPECT_EQ(g.HoldShares(1, kHolder), 0);
}

TEST_F(BankruptcyTest, AnInactiveEntityIsAnErrorAndNothingChanges) {
  g.ST(kCo) = 2;
  g.Loan(kCo) = 400;
  File(kCo, 7);
  errors.Expect("Bankruptcy", 99);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, 99);
  EXPECT_EQ(errors[0].routine, "Bankruptcy");
  EXPECT_EQ(errors[0].diagnostic, "Bankrupt");
  EXPECT_EQ(errors[0].entity, kCo);
  EXPECT_EQ(g.Loan(kCo), 400);
  EXPECT_EQ(g.BadDebtReserve(kBank), 100);
  EXPECT_EQ(g.PendingNewsCorp, 0);
}

// Any reason but 7 and 11 runs only the closing steps: the company stays,
// under new management.
TEST_F(BankruptcyTest, AnotherReasonRunsOnlyTheFinalSteps) {
  for (const int32_t reason : {0, 5, 99}) {
    g.MgmtChangeQueue.clear();
    Debtor(1000, 100);
    File(kCo, reason);
    EXPECT_EQ(g.ST(kCo), 1) << reason;
    EXPECT_EQ(g.Loan(kCo), 1000) << reason;
    EXPECT_EQ(g.PendingNewsCorp, 0) << reason;
    EXPECT_EQ(g.MgmtChangeQueue, "XXXX/0500/") << reason;
  }
  EXPECT_TRUE(errors.empty());
}

// ---- Bank failure ----

class BankFailureTest : public BankruptcyTest {
 protected:
  void Failing(int32_t bank, double cash, double cds) {
    Corp(bank, 1, "BNK" + std::to_string(bank));
    g.Cash(bank) = cash;
    g.CDs(bank) = cds;
    g.Country(bank) = 0;
  }
};

TEST_F(BankFailureTest, DepositorsPaidInFullOrNot) {
  const struct {
    double cash, cds;
    bool full;
  } cases[] = {{100000, 1000, true}, {1000, 100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Failing(40, c.cash, c.cds);
    g.MarketLevel = 1;
    g.EconFactor = 1;
    File(40, 11);
    EXPECT_TRUE(Posted("FDIC forced to take over BNK40 in bank failure."));
    EXPECT_TRUE(Posted("All old stock of BNK40 has been canceled, new stock issued."));
    EXPECT_EQ(g.ST(40), 1);
    if (c.full) {
      EXPECT_TRUE(Posted("NO DEPOSITORS INCURRED LOSSES IN BNK40 BANK FAILURE."));
      EXPECT_EQ(g.PendingNewsItem, 485);
      EXPECT_FLOAT_EQ(g.MarketLevel, 1);
      EXPECT_DOUBLE_EQ(g.EconFactor, 1);
    } else {
      EXPECT_TRUE(g.Headline.starts_with("FDIC pays off only ")) << g.Headline;
      EXPECT_TRUE(g.Headline.ends_with("% of deposits in BNK40 bank closing.")) << g.Headline;
      EXPECT_EQ(g.PendingNewsItem, 487);
      EXPECT_EQ(g.PendingNewsText, "FDIC");
      EXPECT_FLOAT_EQ(g.MarketLevel, 0.9f);
      EXPECT_DOUBLE_EQ(g.EconFactor, 0.8);
    }
  }
  EXPECT_TRUE(errors.empty());
}

// A failure that pays the depositors short weakens the market by one step
// (the market level 0.1, the economy's factor 0.2), but a run of them in
// one pass takes the two no lower than one step from the bottom of their
// band (0.5) does; one already below that stays there.
TEST_F(BankFailureTest, DepositorsPaidShortWeakenTheMarketOneStepFromItsBandAtMost) {
  const struct {
    float level;
    double factor;
    int failures;
    float level_after;
    double factor_after;
  } cases[] = {
      {1, 1, 1, 0.9f, 0.8},         // one step down
      {0.55f, 0.6, 1, 0.45f, 0.4},  // one step from inside the band, below it
      {0.45f, 0.35, 1, 0.4f, 0.3},  // a second step stops where one would
      {1, 1, 8, 0.4f, 0.3},         // eight failures, no lower
      {0.3f, 0.2, 1, 0.3f, 0.2},    // below that already: no lower, not raised
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failures);
    SCOPED_TRACE(c.level);
    g.MarketLevel = c.level;
    g.EconFactor = c.factor;
    for (int k = 0; k < c.failures; ++k) {
      Failing(40, 1000, 100000);
      File(40, 11);
      ASSERT_TRUE(g.Headline.starts_with("FDIC pays off only ")) << g.Headline;
    }
    EXPECT_FLOAT_EQ(g.MarketLevel, c.level_after);
    EXPECT_DOUBLE_EQ(g.EconFactor, c.factor_after);
  }
  EXPECT_TRUE(errors.empty());
}

// Each pass over the deposits pays the depositors 1 % less, until 1 % of
// the deposits a pass has lifted the net worth (cash less deposits) above
// 1,000, or for at most 200 passes.
TEST_F(BankFailureTest, EachPassOverTheDepositsPaysOnePercentLess) {
  const struct {
    double cash, cds;
    const char* paid;
  } cases[] = {
      {100500, 100000, " 99"},       // one pass: 500 + 1,000
      {100000, 100000, " 98"},       // two: 1,000 is not above 1,000
      {1000, 100000, " only 13"},    // 200 passes: 100 x 0.99^200 = 13.4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paid);
    Failing(40, c.cash, c.cds);
    File(40, 11);
    EXPECT_EQ(g.Headline, std::string("FDIC pays off") + c.paid + "% of deposits in BNK40 bank closing.");
    EXPECT_EQ(g.PendingNewsItem, 487);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(BankFailureTest, AForeignBankIsTakenOverByItsGovernment) {
  Failing(40, 1000, 100000);
  g.Country(40) = 3;
  g.CountryName(3) = "UNITED KINGDOM";
  File(40, 11);
  EXPECT_TRUE(Posted("Government forced to take over BNK40 in bank failure."));
  EXPECT_TRUE(g.Headline.starts_with("Govt. of United Kingdom pays off only ")) << g.Headline;
  EXPECT_EQ(g.PendingNewsText, "GOVT.");
}

// The bank below lent the interbank loan; the first bank slot has none.
TEST_F(BankFailureTest, TheInterbankLenderTakesItsLoss) {
  for (const int32_t bank : {11, 12}) {
    SCOPED_TRACE(bank);
    Corp(11, 1, "BNK11");
    Failing(bank, 100000, 1000);
    g.Loan(bank) = 1000;
    g.BadDebtReserve(11) = 50;
    g.XORD(11) = 0;
    File(bank, 11);
    EXPECT_GE(g.Loan(bank), 700);
    EXPECT_LE(g.Loan(bank), 900);
    const double w = 1000 - g.Loan(bank);
    const bool stung = SeenStart("BNK11 stung by ");
    EXPECT_EQ(stung, bank == 12);
    if (bank == 12) {
      EXPECT_TRUE(Posted("BNK11 stung by $" + std::to_string(static_cast<int>(w)) +
                         " M. loss on collapse of BNK12."));
      EXPECT_EQ(g.BadDebtReserve(11), 2);
      EXPECT_EQ(g.XORD(11), static_cast<int64_t>(50 - w - 2));
    }
  }
}

TEST_F(BankFailureTest, BondholdersGetATenthAndThePlayersShortGains) {
  Failing(40, 100000, 1000);
  Bonds(40, 2, 20, 18000);  // a player's 20 bonds of 1,000
  PlayerHolds(3, 40, -500, 2500);
  g.NumPlayers = 3;
  g.ST(3) = 1;
  g.Sym(3) = "Player3";
  File(40, 11);
  EXPECT_EQ(g.PendingNewsItem, 486);
  EXPECT_DOUBLE_EQ(g.Cash(2), 100000 + 2000);
  EXPECT_EQ(g.CapGains(2), 2000 - 18000);
  EXPECT_EQ(g.BondHoldIssuer(1, 2), 0);
  EXPECT_EQ(g.JBOS(40), 0);
  EXPECT_TRUE(Posted("Bond holdings in BNK40 totally wiped out in bankruptcy reorganization."));
  EXPECT_EQ(g.CapGains(3), 2500);
  EXPECT_EQ(g.HoldShares(1, 3), 0);
  EXPECT_TRUE(Seen("Player3 benefits from short position in BNK40 bankruptcy."));
}

// ---- Insurer taken over by its regulators ----

TEST_F(BankruptcyTest, TheInsurersLabelFitsSeventeenCharacters) {
  const struct {
    std::string name, sym, label;
  } cases[] = {
      {"Ace Mutual", "ACE", "Ace Mutual (ACE)"},
      {"Ace Mutual Co", "ACE", "ACE"},
  };
  for (const auto& c : cases) {
    Corp(90, 2, c.sym);
    g.CorpName(90) = c.name;
    g.Cash(90) = 5000;
    g.PolicyReserves(90) = 1000;
    File(90, 11);
    EXPECT_TRUE(Posted(c.label + " is broke and has been taken over by regulators.")) << c.name;
    EXPECT_EQ(g.PendingNewsItem, 489);
    EXPECT_DOUBLE_EQ(g.PolicyReserves(90), 700);
    EXPECT_EQ(g.ST(90), 1);
  }
}

// The player at the screen who holds the insurer's stock is told of the
// loss first, then the takeover; the insurer stays in the game under its
// name and symbol, with new stock in place of the old.
TEST_F(BankruptcyTest, AnInsurersHolderHearsOfTheLossBeforeTheTakeoverAndTheInsurerGoesOn) {
  Corp(90, 2, "ACE");
  g.CorpName(90) = "Ace Mutual";
  g.Cash(90) = 5000;
  g.PolicyReserves(90) = 1000;
  g.NumPlayers = 1;
  g.PLAYER = 1;
  g.ST(1) = 1;
  g.Sym(1) = "Player1";
  PlayerHolds(1, 90, 300, 4500);
  File(90, 11);
  const std::vector<std::string> told = {
      "All old stock of ACE has been canceled, new stock issued.",
      "Player1 has loss on worthless ACE stock in bankruptcy.",
      "Ace Mutual (ACE) is broke and has been taken over by regulators.",
  };
  long at = 0;
  for (long i = 1; i <= 60; ++i)
    if (g.Headlines(i) == told[0]) at = i;
  ASSERT_NE(at, 0);
  ASSERT_LE(at + 2, 60);
  for (long k = 1; k < 3; ++k) EXPECT_EQ(g.Headlines(at + k), told[static_cast<size_t>(k)]);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().front(), told[1]);
  EXPECT_EQ(g.CapGains(1), -4500);
  EXPECT_EQ(g.HoldShares(1, 1), 0);
  EXPECT_EQ(g.HoldCorp(1, 1), 0);
  EXPECT_EQ(g.ST(90), 1);
  EXPECT_EQ(g.Sym(90), "ACE");
  EXPECT_EQ(g.CorpName(90), "Ace Mutual");
}

// ---- Company reorganization ----

// Working capital of 1,400 against a loan of 1,000 rates CCC, 1,250 rates
// CC; the 8 % write-down of a CC loan lifts it to CCC.
TEST_F(BankruptcyTest, WriteDownsStopAtCCC) {
  const struct {
    double w;
    int32_t flag;
    double loan;
  } cases[] = {
      {1400, 0, 1000}, {1400, 1, 1000},  // CCC after the first settlement
      {1250, 0, 1000},                   // CC counts as B
      {1250, 1, 920},                    // CC may fall further: one write-down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " " << c.flag);
    Corp(kCo, 7, "SEVN");
    Debtor(1000, c.w);
    g.MgmtChangeQueue.clear();
    File(kCo, 11, c.flag);
    EXPECT_NEAR(g.Loan(kCo), c.loan, 1e-6);
    EXPECT_EQ(g.ST(kCo), 1);
    EXPECT_TRUE(Posted("SEVN Corp (SEVN) emerges from bankruptcy reorganization."));
    EXPECT_EQ(g.MgmtChangeQueue, "XXXX/0500/");
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(BankruptcyTest, AHopelessCompanyHandsItsStockToTheLender) {
  for (const bool holds_bank : {false, true}) {
    SCOPED_TRACE(holds_bank);
    Corp(kCo, 7, "SEVN");
    Corp(kBank, 1, "FBK");
    g.HoldCorp(1, kBank) = g.HoldCorp(0, kBank) = 0;
    g.HoldShares(1, kBank) = 0;
    g.HoldCost(1, kBank) = 0;
    g.HoldCorp(1, kCo) = holds_bank ? kBank : 0;
    g.HoldShares(1, kCo) = holds_bank ? 25 : 0;
    g.HoldCorp(0, kCo) = holds_bank ? 1 : 0;
    Debtor(10000, 100);
    File(kCo, 11);
    EXPECT_EQ(g.Loan(kCo), 0);
    const int32_t slot = HoldingSlot(g, kBank, kCo);
    ASSERT_GT(slot, 0);
    const int64_t stake = g.HoldShares(slot, kBank);
    if (holds_bank) {
      EXPECT_EQ(stake, 19);
    } else {
      EXPECT_GT(stake, 19);
    }
    EXPECT_TRUE(Posted("All old stock of SEVN has been canceled, new stock issued."));
  }
  EXPECT_TRUE(errors.empty());
}

// The lender's stake comes out of the public's shares, not the players':
// after a cancelled old stock it would take the whole float, here the 45 %
// beside a holder's 40 % and a player's 15 %; a player holding all the
// float leaves it nothing to take.
TEST_F(BankruptcyTest, TheLendersStockLeavesThePlayersShares) {
  const struct {
    int64_t player;  // shares of 1E8
    int64_t lender;  // its stake after
  } rows[] = {{15'000'000, 45}, {14'500'000, 45}, {60'000'000, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.player);
    Corp(kCo, 7, "SEVN");
    Corp(kHolder, 70, "HOLD");
    Holds(kHolder, 1, kCo, 40);
    g.HoldCorp(1, kBank) = g.HoldCorp(0, kBank) = 0;
    g.HoldShares(1, kBank) = 0;
    PlayerHolds(2, kCo, r.player);
    bankruptcy::Case k;
    k.N = kCo;
    k.lender = kBank;
    k.last_cancelled = true;
    bankruptcy::SwapDebtForEquity(g, k);
    EXPECT_EQ(Pct(kBank, kCo), r.lender);
    EXPECT_EQ(g.HoldShares(1, 2), r.player);
    EXPECT_TRUE(HeldWithinTheCompany(kCo));
  }
}

// A subsidiary whose stake falls below 80 % by the cut has its excess loss
// recaptured.
TEST_F(BankruptcyTest, ACutStakeBelowEightyIsRecaptured) {
  Corp(kHolder, 70, "HOLD");
  g.HoldCorp(1, kHolder) = kCo;
  g.HoldShares(1, kHolder) = 85;
  g.HoldCost(1, kHolder) = -40;
  g.HoldCorp(0, kHolder) = 1;
  Debtor(100, 10000);
  File(kCo, 11);
  EXPECT_LT(g.HoldShares(1, kHolder), 80);
  EXPECT_GE(g.HoldShares(1, kHolder), 42);
  EXPECT_EQ(g.HoldCost(1, kHolder), 0);
  EXPECT_DOUBLE_EQ(g.PL(kHolder), 40);
  EXPECT_TRUE(Seen("HOLD has economic loss, taxable gain on stock of bankrupt SEVN"));
}

}  // namespace
}  // namespace tess::testing::bankruptcy_test
