/*
 * Runs the bond trading desk against a headless user interface and checks what it shows, which
 * orders it starts and what it leaves in the game. A test first queues answers for boxes and
 * inputs and a handler for each expected opening of a form, then calls BondDesk, which returns
 * once the desk is closed. The handlers play the user: they click, read captions while the form is
 * open, and close it. The chosen transaction, the selected company and the turn's trade count live
 * in the game state, so tests set them beforehand or read them afterwards.
 */
#include "trading/bond_desk.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/save_file.h"
#include "setup/save_io.h"
#include "tests/trading/desk_fixture.h"

namespace tess::testing::bond_desk_test {
namespace {

using platform::headless::FormDriver;

constexpr int kGo = 1, kClose = 2, kListBonds = 488;
constexpr int kLongBuy = 482, kCorpBuy = 486, kCorpSell = 487;

// ACME's 7.50 % bonds of 2035 stand at 96.05 (see the bond orders' tests).
struct DeskWorld : TradingWorld {
  DeskWorld() {
    // A JBOS of 0 would make the caption say that no bonds are issued. BCOUP holds the year and
    // the coupon, here 2035 at 7.50 %.
    g.JBOS(C) = 100;
    g.BCOUP(C) = "2035@07.50";
    g.Loan(C) = 500;
    g.BondPrice(C) = 96.05;
  }
  // One whole purchase of one ACME bond, every box answered.
  void ScriptOneBond() {
    hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
    hp.ui.AnswerInput("Bond Purchase", "1");
    hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
    hp.ui.AnswerBox("BOND TRADE CONFIRMATION", Answer::kOk);
  }
  // An ACME order starts with its quotation box, so this count tells how many times GO started
  // one.
  int QuotesShown() const {
    int n = 0;
    for (const auto& b : hp.ui.Boxes()) n += b.box.caption == "ACME Bond Quotation";
    return n;
  }
};

class BondDeskTest : public ::testing::Test, public DeskWorld {};

TEST_F(BondDeskTest, TheDeskOffersSixTransactions) {
  std::string caption;
  std::vector<std::string> texts;
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    caption = d.Caption();
    for (int id : {480, 482, 483, 484, 485, 486, 487, 1, 2, 488}) texts.push_back(d.Text(id));
    d.Click(kClose);
  });
  BondDesk(g, 0);
  EXPECT_EQ(caption, "Bond Trading Desk - Acme Widgets bond price: 96.05");
  EXPECT_EQ(texts, (std::vector<std::string>{"SELECT BOND TRANSACTION", "Buy the Long Government Bond of 2050",
                                             "Sell the Long Government Bond of 2050",
                                             "Buy the Short Government Bond of 2035",
                                             "Sell the Short Government Bond of 2035", "Buy ACME Corporate Bonds of 2035",
                                             "Sell ACME Corporate Bonds of 2035", "&GO", "CL&OSE", "&LIST MY BONDS"}));
  EXPECT_EQ(g.Form13Open, 0);
}

// The caption gives the price as it stands (108.54, left by the company's
// last turn); after an order it gives the price the order's quote gave.
TEST_F(BondDeskTest, TheCaptionGivesThePriceAsItStandsAndThenTheQuotes) {
  g.BondPrice(C) = 108.54;
  std::string opened, after;
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  // A quantity of 0 buys nothing, so the caption's change from 108.54 to 96.05 comes from the
  // quotation alone and not from a trade.
  hp.ui.AnswerInput("Bond Purchase", "0");
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    opened = d.Caption();
    d.Click(kCorpBuy);
    d.Click(kGo);
    after = d.Caption();
    if (d.IsOpen()) d.Click(kClose);
  });
  BondDesk(g, 0);
  EXPECT_EQ(opened, "Bond Trading Desk - Acme Widgets bond price: 108.54");
  EXPECT_TRUE(Has(Box("ACME Bond Quotation").text, "Last Price: 96.05"));
  EXPECT_EQ(after, "Bond Trading Desk - Acme Widgets bond price: 96.05");
}

// The game as a save walks it, every cell written as it stands: the desk's
// small world is no whole game, which a save would refuse to write.
std::string SavedBytes(GameState& s) { return save::MapFields(s).bytes; }

// Opening and closing the desk only looks: ACME keeps a rating its figures
// would not give it and stays far enough below its book value for the
// bargain draw, yet neither moves, nor does the random sequence, and the
// game saves to the same bytes.
TEST_F(BondDeskTest, OpeningTheDeskLeavesTheGameAsItWas) {
  g.CredRating(C) = 1;
  g.MktValue(C) = 1;
  const std::string before = SavedBytes(g);
  // A copy of the generator, whose next draw is set against the game's own to show that the desk
  // drew nothing. That check itself advances g.rng, so the byte comparison after it can pass only
  // while the generator's state is outside the saved bytes.
  Rng draws = g.rng;
  hp.ui.OnForm("FORM13", [](FormDriver& d) { d.Click(kClose); });
  BondDesk(g, 0);
  ExpectNoErrors();
  EXPECT_EQ(g.CredRating(C), 1);
  EXPECT_EQ(g.BargainCorp, 0);
  EXPECT_EQ(g.rng.Rnd(), draws.Rnd());
  EXPECT_EQ(SavedBytes(g), before);
}

TEST_F(BondDeskTest, CaptionNamesShortNamesAndIssuesWithoutBonds) {
  // The caption uses the full name at 12 characters and falls back to the ticker at 13. With no
  // bonds issued it uses the ticker even for the 12-character name, and the sell option shows N/A
  // instead of a year.
  const struct {
    const char* name;
    int32_t jbos;
    const char* caption;
    const char* sell;
  } cases[] = {
      {"Acme Widgets", 100, "Bond Trading Desk - Acme Widgets bond price: 96.05", "Sell ACME Corporate Bonds of 2035"},
      {"Acme Widgetry", 100, "Bond Trading Desk - ACME bond price: 96.05", "Sell ACME Corporate Bonds of 2035"},
      {"Acme Widgets", 0, "Bond Trading Desk - ACME has no bonds issued.", "Sell ACME Corporate Bonds? (N/A)"},
  };
  for (const auto& c : cases) {
    DeskWorld w;
    w.g.CorpName(C) = c.name;
    w.g.JBOS(C) = c.jbos;
    std::string caption, sell;
    w.hp.ui.OnForm("FORM13", [&](FormDriver& d) {
      caption = d.Caption();
      sell = d.Text(kCorpSell);
      d.Close();
    });
    BondDesk(w.g, 0);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(sell, c.sell);
  }
  DeskWorld w;
  w.g.Selected = 0;
  // Starts true so that the test fails if the handler never runs. With no company selected,
  // neither corporate option may be on the form.
  bool corporate = true;
  w.hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    corporate = d.Has(kCorpBuy) || d.Has(kCorpSell);
    d.Close();
  });
  BondDesk(w.g, 0);
  EXPECT_FALSE(corporate);
}

TEST_F(BondDeskTest, GoNeedsAChoiceAndRepeatsItWithinTheTick) {
  ScriptOneBond();
  // These answer the second GO, which repeats the corporate purchase: the quotation comes up
  // again, and an empty quantity ends the order without a trade. Hence two quotations but only one
  // bond and one counted transaction.
  hp.ui.AnswerBox("ACME Bond Quotation", Answer::kOk);
  hp.ui.AnswerInput("Bond Purchase", "");
  std::vector<bool> visible;
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    d.Click(kGo);
    d.Click(kCorpBuy);
    d.Click(kGo);
    visible.push_back(d.state().visible);
    d.Click(kGo);  // the same transaction again
    d.Click(kClose);
  });
  BondDesk(g, 0);
  ExpectNoErrors();
  EXPECT_EQ(Notices().front(), "No selection made. Click on type of bonds you wish to buy or sell.");
  EXPECT_EQ(QuotesShown(), 2);
  EXPECT_EQ(visible, std::vector<bool>{true});
  EXPECT_EQ(g.BondHoldFace(1, P), 1);    // compacted into the first slot
  EXPECT_EQ(g.BondHoldIssuer(0, P), 1);  // and recounted after the order
  EXPECT_EQ(g.TurnTrades, 1);
  // A choice from an earlier tick is forgotten.
  g.COCNT += 1;
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    d.Click(kGo);
    d.Click(kClose);
  });
  BondDesk(g, 0);
  EXPECT_EQ(Notices().back(), "No selection made. Click on type of bonds you wish to buy or sell.");
}

TEST_F(BondDeskTest, TheFifthTransactionClosesTheDesk) {
  g.TurnTrades = 4;
  ScriptOneBond();
  bool open = true;
  // The handler never clicks CLOSE, so only the desk itself can shut the form, once the purchase
  // raises the count from 4 to 5. The remembered choice is cleared as well.
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    d.Click(kCorpBuy);
    d.Click(kGo);
    open = d.IsOpen();
  });
  BondDesk(g, 0);
  EXPECT_FALSE(open);
  EXPECT_EQ(g.TurnTrades, 5);
  EXPECT_EQ(g.BondChoice, 0);
}

TEST_F(BondDeskTest, GovernmentChoicesReachTheGovernmentOrders) {
  hp.ui.AnswerBox("Government Bond Quotation", Answer::kOk);
  // Nothing is bought here, so the quotation box alone shows that the choice reached the
  // government order.
  hp.ui.AnswerInput("BUY GOVERNMENT 'LONG' BONDS", "0");
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    d.Click(kLongBuy);
    d.Click(kGo);
    d.Click(kClose);
  });
  BondDesk(g, 0);
  EXPECT_TRUE(Shown("Government Bond Quotation"));
}

TEST_F(BondDeskTest, NoDeskDuringTheBackgroundCheck) {
  g.Year = g.StartYear;
  g.Quarter = 1;
  // The bar holds in the first quarter of the starting year while COCNT is below 250, so 249 and
  // 250 are the two sides of the limit.
  g.COCNT = 249;
  BondDesk(g, 0);
  EXPECT_EQ(hp.ui.LastForm("FORM13"), 0);
  EXPECT_EQ(Notices().back(),
            "Your background check should be finished by about January 15th. Until it is completed, you may not "
            "execute any bond trades, pursuant to S.E.C. regulations. (Your arrest record is still being examined "
            "in detail....)");
  g.COCNT = 250;
  hp.ui.OnForm("FORM13", [](FormDriver& d) { d.Click(kClose); });
  BondDesk(g, 0);
  EXPECT_NE(hp.ui.LastForm("FORM13"), 0);
}

TEST_F(BondDeskTest, ListMyBondsCanSwitchTheDeskToAnotherCompany) {
  Company(402, "Bolt Works", "BOLT");
  g.JBOS(402) = 50;
  g.BCOUP(402) = "2033@06.00";
  g.BondPrice(402) = 97;  // the listing values the bonds held at their price
  g.BondHoldIssuer(0, P) = 2;
  g.BondHoldIssuer(14, P) = C;
  g.BondHoldFace(14, P) = 3;
  g.BondHoldIssuer(15, P) = 402;
  g.BondHoldFace(15, P) = 2;
  std::vector<std::string> listed, captions;
  // The two FORM13 handlers serve two openings in order: the first asks for the listing, the
  // second sees the desk that comes back after it. In between, the FORM4 handler double-clicks the
  // Bolt Works row, which makes 402 the selected company.
  hp.ui.OnForm("FORM13", [&](FormDriver& d) { d.Click(kListBonds); });
  hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    constexpr int kReportList = 301;
    listed = f.Items(kReportList);
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
      if (listed[i].find("Bolt Works") == std::string::npos) continue;
      f.Select(kReportList, i);
      f.DoubleClick(kReportList);
    }
    // The double-click may already have closed the listing, so it is closed here only if it is
    // still open.
    if (f.IsOpen()) f.Close();
  });
  hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    captions.push_back(d.Caption());
    d.Click(kClose);
  });
  BondDesk(g, 0);
  ExpectNoErrors();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(g.Selected, 402);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_TRUE(captions[0].starts_with("Bond Trading Desk - Bolt Works bond price: ")) << captions[0];
}

TEST_F(BondDeskTest, ListMyBondsReopensTheDeskAndOneSilentTickFollows) {
  const struct {
    const char* ticker;
    int32_t cocnt, ticks;
  } cases[] = {{"STOP", 300, 1}, {"RUN", 300, 0}, {"STOP", 1578, 0}};
  // The desk opens twice in every row; only the clock differs. With the ticker at STOP, COCNT goes
  // from 300 to 301; with RUN it stays at 300, and at 1578 it stays put even with STOP.
  for (const auto& c : cases) {
    DeskWorld w;
    w.g.GameLoaded = 1;  // the clock runs only with a game loaded
    w.g.TickerState = c.ticker;
    w.g.COCNT = c.cocnt;
    int desks = 0;
    w.hp.ui.OnForm("FORM13", [&](FormDriver& d) {
      ++desks;
      d.Click(kListBonds);
    });
    w.hp.ui.OnForm("FORM4", [](FormDriver& f) { f.Close(); });
    w.hp.ui.OnForm("FORM13", [&](FormDriver& d) {
      ++desks;
      d.Click(kClose);
    });
    BondDesk(w.g, 0);
    EXPECT_EQ(desks, 2) << c.ticker;
    EXPECT_EQ(w.g.COCNT, c.cocnt + c.ticks) << c.ticker << " " << c.cocnt;
    EXPECT_EQ(w.g.ModeWord, "") << c.ticker;
  }
}

}  // namespace
}  // namespace tess::testing::bond_desk_test
