// The advanced options station played through its window: when it opens,
// what its headings and cells accept, the pricing and the execution of a
// package, closing, the help key and the close-all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station_world.h"
#include "text/numbers.h"

namespace tess::testing::option_station_test {
namespace {

// Drives the advanced options station as a player would: a test sets up price, ledger and box
// answers, then Station opens the window and runs a script that types into cells and clicks
// buttons through FormDriver. Text on the form is copied out inside the script, while records,
// cash, notices and news are mostly checked after it returns. A submitted package books its legs
// in row order, the put of row 1 before the call of row 5, and counts as one transaction. Unless a
// test sets another price the stock stands at 40, which allows strikes from 30 to 50.
constexpr const char* kExecute = "Execute Trade(s) Now?";

class StationTest : public ::testing::Test, public StationWorld {};

TEST(StationOpening, RefusalsAndHeadings) {
  // The prices bracket both limits: 9.99 is under the floor of 10.00, while 1000.50 still opens
  // and 1001 does not, so the upper limit is not a plain comparison with 1000.00.
  const struct {
    const char* what;
    double ledger_count;
    int32_t selected;
    double price;
    const char* notice;  // empty when the station opens
  } cases[] = {
      {"a nearly full ledger", 990, C, 40, "limits the number of option contracts it can keep track of to 1,000"},
      {"no company", 0, 5, 40, "You need to choose a company as the 'Selected Entity'"},
      {"a price of 9.99", 0, C, 9.99, "Complex options strategies on low-priced stocks (under 10.00)"},
      {"a price of 1000.50", 0, C, 1000.5, ""},
      {"a price of 1001", 0, C, 1001, "Trading of new options on stocks priced over 1000.00 is not available"},
  };
  for (const auto& c : cases) {
    StationWorld w;
    // The stated count in slot 0 is enough for the refusal; no 990 records need to exist.
    w.g.OptionLedger(0) = text::NumberText(c.ledger_count);
    w.Price(C, c.price);
    w.g.Selected = c.selected;
    const bool opened = w.Station([](FormDriver&) {});
    EXPECT_EQ(opened, *c.notice == 0) << c.what;
    if (*c.notice != 0) {
      EXPECT_TRUE(w.Noticed(c.notice)) << c.what << ": " << w.LastNotice();
    }
  }
}

TEST_F(StationTest, HeadingsShowTheStrikeRangeTheWindowAndTheLimit) {
  // A quarter below and above 30 is 22.5 and 37.5; shown as 22 and 38, they agree with rounding
  // halves to the even number. A price of 40 gives 30 to 50 the same way. The expiry window is the
  // 24 months that follow June 2030.
  Price(C, 30);
  g.Difficulty = 1;  // a value of 300 million: above 50, so the limit is 1000
  std::string strike, expiry, limit, stock;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    strike = f.Text(kStrikeHeading);
    expiry = f.Text(1316);
    limit = f.Text(kLimitHeading);
    stock = f.Text(1307);
  }));
  EXPECT_EQ(strike, "Strike Price: (22 to 38)");
  EXPECT_EQ(expiry, "Exp. Date: 07/2030 to 06/2032");
  EXPECT_EQ(limit, "Number of Options (Up To 1000)");
  EXPECT_EQ(stock, "Stock / Price: Acme Widgets / 30.00");
}

TEST_F(StationTest, ABuyOrSellCellHoldsBOrSOrNothing) {
  std::string left, kept;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Focus(BuySell(1));
    f.Type(BuySell(1), "x");
    // The text is read once the focus has moved on to the strike cell; by then 'x' has been
    // emptied and, in row 2, 'b' raised to 'B'.
    f.Focus(Strike(1));
    left = f.Text(BuySell(1));
    f.Focus(BuySell(2));
    f.Type(BuySell(2), "b");
    f.Focus(Strike(2));
    kept = f.Text(BuySell(2));
  }));
  EXPECT_EQ(left, "");
  EXPECT_EQ(kept, "B");
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "Must enter 'B' or 'S' for 'Buy' or 'Sell'");
}

TEST_F(StationTest, CalcEmptiesAnIncompleteRowAndPricesTheOthers) {
  std::string row1_strike, row5_price;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    // A strike without a letter is dropped, not reported as an error: row 1 comes out empty and
    // row 5 is still priced. The faulty rows of the next test have their letter, and they stop the
    // routine.
    f.Type(Strike(1), "40");  // no letter
    Row(f, 5, "B", "40", "12/2030", "2");
    f.Click(kCalc);
    row1_strike = f.Text(Strike(1));
    row5_price = f.Text(PriceCell(5));
  }));
  EXPECT_EQ(row1_strike, "");
  EXPECT_GT(text::Val(row5_price), 0);
  EXPECT_TRUE(Noticed("The net cost of establishing these positions would be $"));
  EXPECT_TRUE(Noticed("Click on the 'SUBMIT' button when you are ready to execute the transaction(s)."));
  EXPECT_EQ(g.TurnTrades, 0);
  EXPECT_EQ(LedgerStatedCount(g.OptionLedger), 0);
}

// Each faulty cell is named by its line, emptied, and stops the pricing.
TEST_F(StationTest, CalcRefusesFaultyRows) {
  const struct {
    const char *strike, *expiry, *count;
    // The cell expected to be emptied, in row 3 throughout: 1333 is the strike, 1343 the expiry
    // and 1353 the count.
    int cell;
    const char* notice;
  } cases[] = {
      {"29", "12/2030", "1", 1333, "Error on Line 3: Strike price must be between 30 and 50"},
      {"40", "11-2032", "1", 1343,
       "Error on Line 3: Expiration month/year not in proper format, such as 11/2032"},
      {"40", "13/2030", "1", 1343, "Error on Line 3: Expiration month/year is out of allowable range"},
      {"40", "6/2030", "1", 1343, "Error on Line 3: Expiration month/year is out of allowable range"},
      {"40", "7/2032", "1", 1343, "Error on Line 3: Expiration month/year is out of allowable range"},
      {"40", "1/2033", "1", 1343, "Error on Line 3: Expiration month/year is out of allowable range"},
      {"40", "12/2030", "0", 1353, "Error on Line 3 (number of options): Must be in range of 1 to"},
      {"40", "12/2030", "99999", 1353, "Error on Line 3 (number of options): Must be in range of 1 to"},
  };
  for (const auto& c : cases) {
    StationWorld w;
    std::string cell, later_price;
    ASSERT_TRUE(w.Station([&](FormDriver& f) {
      w.Row(f, 3, "S", c.strike, c.expiry, c.count);
      // Row 6 is sound and lies after the faulty row, so its blank price shows that the routine
      // went no further. Of the expiries, 6/2030 is one month too early and 7/2032 one too late,
      // while 11-2032 is refused for its dash and not for its range.
      w.Row(f, 6, "B", "40", "12/2030", "1");
      f.Click(kCalc);
      cell = f.Text(c.cell);
      later_price = f.Text(PriceCell(6));
    }));
    EXPECT_EQ(cell, "") << c.notice;
    EXPECT_EQ(later_price, "") << c.notice;  // the routine stopped at the row
    ASSERT_EQ(w.Notices().size(), 1u) << c.notice;
    EXPECT_TRUE(Has(w.Notices()[0], c.notice)) << w.Notices()[0];
  }
}

TEST(StationExpiry, ATwoDigitYearIsOfThisCentury) {
  StationWorld w;
  // With 2024 as the game's year, June 2025 lies within the two-year window, so "6/25" can be
  // booked once it is read as 2025.
  w.g.Year = 2024;
  w.hp.ui.AnswerBox(kExecute, Answer::kYes);
  ASSERT_TRUE(w.Station([&](FormDriver& f) {
    StationWorld::Row(f, 2, "B", "40", "6/25", "1");
    f.Click(StationWorld::kSubmit);
  }));
  const OptionRecord r = w.Record(1);
  EXPECT_EQ(r.type, kPutOption);
  EXPECT_EQ(r.month, 6);
  EXPECT_EQ(r.year, 2025);
  EXPECT_EQ(r.contracts, 1);
}

TEST_F(StationTest, ASubmittedStraddleIsOneTransaction) {
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  // The "?" tells cells that were cleared from cells that were never read.
  std::vector<std::string> after(2, "?");
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 1, "B", "40", "12/2030", "2");
    Row(f, 5, "B", "40", "12/2030", "2");
    f.Click(kSubmit);
    after = {f.Text(BuySell(1)), f.Text(PriceCell(5))};
  }));
  ExpectNoErrors();
  ASSERT_EQ(LedgerStatedCount(g.OptionLedger), 2);
  // Records follow the order of the rows: row 1 gives the put, row 5 the call.
  const OptionRecord put = Record(1), call = Record(2);
  EXPECT_EQ(put.type, kPutOption);
  EXPECT_EQ(call.type, kCallOption);
  for (const OptionRecord& r : {put, call}) {
    EXPECT_EQ(r.company, C);
    EXPECT_EQ(r.holder, P);
    EXPECT_EQ(r.contracts, 2);
    EXPECT_EQ(r.strike, 40);
    EXPECT_EQ(r.month, 12);
    EXPECT_EQ(r.year, 2030);
  }
  // A bought leg's money already includes its commission, so cash falls by the two amounts and
  // nothing more.
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - put.money - call.money, 1e-6);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(Posted("Ann establishes complex position in ACME options"));
  EXPECT_TRUE(Noticed("All option orders executed"));
  EXPECT_EQ(after, (std::vector<std::string>{"", ""}));  // the grid is cleared
  EXPECT_TRUE(Has(Box(kExecute).text, "DO YOU WANT TO EXECUTE THE TRANSACTION(S)?"));
  EXPECT_EQ(Box(kExecute).default_button, 2);
}

// Each leg trades at the price per share its row shows: the package costs
// what a player adds up from the grid, 100 x price x contracts plus the
// commission of 5 and 1 a contract for each row.
TEST_F(StationTest, ThePackageCostsWhatItsRowsShow) {
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  std::vector<std::string> shown;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 1, "B", "38", "12/2030", "3");
    Row(f, 5, "B", "43", "12/2030", "2");
    f.Click(kCalc);
    // Prices are taken after Calc and before Submit, because a booked package clears the grid.
    shown = {f.Text(PriceCell(1)), f.Text(PriceCell(5))};
    f.Click(kSubmit);
  }));
  ExpectNoErrors();
  ASSERT_EQ(shown.size(), 2u);
  // At a price of 2.00, say, three contracts cost 600 + 5 + 3 = 608. The 5 is charged for the put
  // and again for the call.
  const double put = 100 * text::Val(shown[0]) * 3 + 5 + 3;
  const double call = 100 * text::Val(shown[1]) * 2 + 5 + 2;
  EXPECT_NEAR(static_cast<double>(Record(1).money), put, 1e-6) << shown[0];
  EXPECT_NEAR(static_cast<double>(Record(2).money), call, 1e-6) << shown[1];
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - put - call, 1e-6);
}

TEST_F(StationTest, ANetCreditPackageRaisesCash) {
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 1, "S", "40", "12/2030", "3");
    Row(f, 5, "S", "40", "12/2030", "3");
    f.Click(kSubmit);
  }));
  ASSERT_EQ(LedgerStatedCount(g.OptionLedger), 2);
  const OptionRecord put = Record(1), call = Record(2);
  EXPECT_EQ(put.contracts, -3);
  EXPECT_EQ(call.contracts, -3);
  EXPECT_TRUE(Has(Box(kExecute).text, "You will receive net cash of $"));
  // A written leg stores what it brought in after commission, so cash rises by the sum of both
  // records. That holds while each premium exceeds its commission; the cent kept by a poorer leg
  // would break the sum.
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 + put.money + call.money, 1e-6);
}

TEST_F(StationTest, DecliningTheExecutionBooksNothing) {
  hp.ui.AnswerBox(kExecute, Answer::kNo);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 5, "B", "40", "12/2030", "1");
    f.Click(kSubmit);
  }));
  EXPECT_EQ(LedgerStatedCount(g.OptionLedger), 0);
  EXPECT_EQ(g.Cash(P), 100000);
  EXPECT_EQ(g.TurnTrades, 0);
}

// A written leg whose premium does not cover its commission is still worth
// a cent in the ledger, while the cash pays the difference.
TEST_F(StationTest, AWrittenLegBelowItsCommissionKeepsACent) {
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  hp.ui.AcceptAllBoxes();
  ASSERT_TRUE(Station([&](FormDriver& f) {
    // The nearest expiry and the highest strike allowed at 40 keep the premium below the
    // commission of 6 for one contract.
    Row(f, 7, "S", "50", "07/2030", "1");
    f.Click(kSubmit);
  }));
  ASSERT_EQ(LedgerStatedCount(g.OptionLedger), 1);
  const OptionRecord r = Record(1);
  EXPECT_EQ(r.contracts, -1);
  ASSERT_LT(static_cast<double>(g.Cash(P)), 100000);  // the commission exceeded the premium
  EXPECT_EQ(r.money, 0.01);
}

// Several submissions from one station cannot pass the ledger's 1,000
// records: a package whose new records do not fit is refused before
// anything moves, and one that fits is booked.
TEST_F(StationTest, APackageThatDoesNotFitTheLedgerIsRefused) {
  std::vector<std::string> records;
  // These belong to another company and another holder, so the new legs cannot merge with them and
  // each needs a slot of its own.
  for (int i = 0; i < 999; ++i) records.push_back(Rec(C + 1, 1, 2, 1, 40, 12, 2030, 100));
  Records(records);
  // 999 records stand in the ledger while slot 0 states 980. The low figure lets the station open;
  // the refusal that follows shows that the package is measured against the records present, since
  // 980 + 2 would fit.
  g.OptionLedger(0) = "980";  // the station opens below 990
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  double cash_after_refusal = 0;
  int trades_after_refusal = -1;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 1, "B", "40", "12/2030", "1");
    Row(f, 5, "B", "40", "12/2030", "1");
    f.Click(kSubmit);
    cash_after_refusal = static_cast<double>(g.Cash(P));
    trades_after_refusal = g.TurnTrades;
    // Row 5 is still filled after the refusal. Emptying row 1 leaves that single call, which takes
    // the last slot, 1000.
    Row(f, 1, "", "", "", "");
    f.Click(kSubmit);
  }));
  EXPECT_EQ(cash_after_refusal, 100000);
  EXPECT_EQ(trades_after_refusal, 0);
  EXPECT_TRUE(Noticed("limits the number of option contracts it can keep track of to 1,000"));
  const OptionRecord last = Record(1000);
  EXPECT_EQ(last.type, kCallOption);
  EXPECT_EQ(last.holder, P);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - last.money, 1e-6);
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(StationTest, ClosingWithAPendingLegAsksFirst) {
  int still_open_after_no = -1;
  bool open_after_yes = true;
  // Answers are used in the order given: the first click on Close meets No and the window stays,
  // the second meets Yes. The lone letter typed in row 2 is enough to count as a pending leg.
  hp.ui.AnswerBox("Close Without Executing Trades?", Answer::kNo);
  hp.ui.AnswerBox("Close Without Executing Trades?", Answer::kYes);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Type(BuySell(2), "S");
    f.Click(kClose);
    still_open_after_no = f.IsOpen();
    f.Click(kClose);
    open_after_yes = f.IsOpen();
  }));
  EXPECT_EQ(still_open_after_no, 1);
  EXPECT_FALSE(open_after_yes);
  EXPECT_TRUE(Has(Box("Close Without Executing Trades?").text,
                  "Are you sure you want to exit the Advanced Options Trading Station without completing your "
                  "transactions?"));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(StationTest, ClosingAnEmptyStationAsksNothing) {
  bool open = true;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Click(kClose);
    open = f.IsOpen();
  }));
  EXPECT_FALSE(open);
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

TEST_F(StationTest, TheCloseBoxWithAPendingLegSaysSo) {
  ASSERT_TRUE(Station([&](FormDriver& f) {
    f.Type(BuySell(2), "B");
    // The window's own close takes another path than the button: it leaves a notice where the
    // button asks a question.
    f.Close();
  }));
  EXPECT_EQ(LastNotice(), "Exiting Advanced Options Trading Station without completing your transactions");
}

TEST_F(StationTest, TheFifthTransactionClosesTheStationAndTimeMoves) {
  g.GameLoaded = 1;  // the clock runs only with a game loaded
  // Four transactions are already made, so the one submitted below is the fifth: the station
  // closes, COCNT moves on by 5 and TurnTrades starts again from 0.
  g.TurnTrades = 4;
  const int32_t before = g.COCNT;
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  bool open = true;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 5, "B", "40", "12/2030", "1");
    f.Click(kSubmit);
    open = f.IsOpen();
    hp.clock.Advance(5);  // past the pause that the notices hold
  }));
  EXPECT_FALSE(open);
  EXPECT_EQ(g.COCNT, before + 5);
  EXPECT_EQ(g.TurnTrades, 0);  // the burst ended the turn
}

// Each edition starts its own viewer on the advanced-strategies topic.
TEST_F(StationTest, HelpStartsTheEditionsViewerOnItsTopicAndWaits) {
  for (const int32_t single : {0, 1}) {
    g.SingleScreen = single;
    const std::string viewer = single == 1 ? "Klvhelp" : "Orvohelp";
    hp.processes.Register(viewer, [](const std::vector<std::string>&) { return 0; });
    // The list of started programs grows across both rounds, so the checks begin at the count
    // taken here. Two more are expected: one from the Help button, one from the help key.
    const std::size_t before = hp.processes.Started().size();
    ASSERT_TRUE(Station([&](FormDriver& f) {
      f.Click(kHelp);
      f.Help();
    }));
    const auto& started = hp.processes.Started();
    ASSERT_EQ(started.size(), before + 2);
    for (std::size_t i = before; i < started.size(); ++i) {
      EXPECT_EQ(started[i].name, viewer);
      EXPECT_EQ(started[i].args, std::vector<std::string>{g.PathSpec + "|ADV|"});
      EXPECT_TRUE(started[i].wait);
    }
  }
  EXPECT_TRUE(Notices().empty());
}

// A viewer missing from the program folder is named; the station stays open.
TEST_F(StationTest, HelpWithoutTheViewerSaysWhichProgramCouldNotStart) {
  bool open_after = false;
  ASSERT_TRUE(Station([&](FormDriver& f) {
    // No viewer is registered in this world, so the start fails; the script goes on and finds the
    // window still open.
    f.Click(kHelp);
    open_after = f.IsOpen();
  }));
  EXPECT_TRUE(open_after);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "The help viewer Orvohelp could not be started from the program folder " + g.PathSpec + ".");
}

// The number cell takes digits only, but a count can still get past that
// filter (pasted, say): a leg's contracts are whole all the same, rounded as
// the stock desk rounds a count of shares, and the leg costs that many.
TEST(StationCount, AFractionalCountIsRoundedToWholeContracts) {
  // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. A count of 0.4 becomes 0, which
  // is below the lowest count allowed and is refused.
  const struct {
    const char* pasted;
    int64_t contracts;  // 0: refused
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"1.4", 1}, {"0.4", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    StationWorld w;
    w.hp.ui.AnswerBox(kExecute, Answer::kYes);
    std::string shown;
    ASSERT_TRUE(w.Station([&](FormDriver& f) {
      StationWorld::Row(f, 5, "B", "40", "12/2030", "1");
      // SetText replaces the sound count typed by Row and stands for the paste, which does not
      // pass the filter on typed digits.
      w.hp.ui.SetText(f.handle(), StationWorld::Count(5), c.pasted);
      f.Click(StationWorld::kCalc);
      shown = f.Text(StationWorld::PriceCell(5));
      if (c.contracts > 0) f.Click(StationWorld::kSubmit);
    }));
    w.ExpectNoErrors();
    if (c.contracts == 0) {
      EXPECT_TRUE(w.Noticed("Error on Line 5 (number of options): Must be in range of 1 to"));
      EXPECT_EQ(LedgerStatedCount(w.g.OptionLedger), 0);
      continue;
    }
    ASSERT_EQ(LedgerStatedCount(w.g.OptionLedger), 1);
    const OptionRecord r = w.Record(1);
    EXPECT_EQ(r.contracts, c.contracts);
    const double n = static_cast<double>(c.contracts);
    EXPECT_NEAR(static_cast<double>(r.money), 100 * text::Val(shown) * n + 5 + n, 1e-6);
  }
}

// ---- the stock leg ----

TEST_F(StationTest, AStockLegIsBookedBesideTheOptions) {
  hp.ui.AnswerBox(kExecute, Answer::kYes);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 5, "S", "44", "12/2030", "2");
    f.Type(kStock, "200");
    f.Click(kSubmit);
  }));
  ExpectNoErrors();
  ASSERT_EQ(g.HoldCorp(1, P), C);
  // Slot 0 holds the number of holdings; the stock itself is in slot 1.
  EXPECT_EQ(g.HoldCorp(0, P), 1);
  EXPECT_EQ(g.HoldShares(1, P), 200);
  // 200 shares at 40.04, four cents above the price of 40, plus 10: 8,018 in all.
  const double stock_cost = 10 + 40.04 * 200;
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, P)), stock_cost, 1e-6);
  EXPECT_TRUE(Noticed("All option orders and stock order executed"));
  EXPECT_TRUE(Posted("Ann establishes complex position in ACME options"));
}

TEST_F(StationTest, AStockLegWhileShortIsRefused) {
  Hold(P, 1, C, -500);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 5, "S", "44", "12/2030", "2");
    f.Type(kStock, "200");
    // The refusal comes already at Calc, so no answer to the execution box is scripted and the
    // short of 500 shares stays as it was.
    f.Click(kCalc);
  }));
  EXPECT_TRUE(Noticed("You must first buy back your short position in Acme Widgets before buying the stock (long)."));
  EXPECT_EQ(g.HoldShares(1, P), -500);
}

// ---- closing every position on the company ----

TEST_F(StationTest, CloseAllSellsALongWorthLessThanItsCommissionAtItsCostPlusOne) {
  Records({Rec(C, 1, P, 1, 80, 7, 2030, 120)});
  g.OptionLedger(0) = "1";
  hp.ui.AnswerBox("Close ACME Options Positions Now?", Answer::kYes);
  ASSERT_TRUE(Station([&](FormDriver& f) { f.Click(kCloseAll); }));
  ExpectNoErrors();
  EXPECT_TRUE(g.OptionLedger(1).empty());
  // The sale is booked as if it brought in -1: cash falls by 1, and with the 120 paid for the call
  // the loss is 121.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), -121, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - 1, 1e-6);
  EXPECT_TRUE(Noticed("You incurred a loss of $121.00 on ACME 7/2030 (long) $80 call"));
  // A single position has its own notice and gets no box with a total.
  EXPECT_FALSE(Shown("All Options on ACME Closed"));
  EXPECT_EQ(g.TurnTrades, 1);
}

TEST_F(StationTest, CloseAllOfTwoPositionsShowsTheirTotal) {
  Records({Rec(C, 1, P, 2, 40, 12, 2030, 500), Rec(C, 2, P, -3, 40, 12, 2030, 900)});
  hp.ui.AnswerBox("Close ACME Options Positions Now?", Answer::kYes);
  hp.ui.AnswerBox("All Options on ACME Closed", Answer::kOk);
  ASSERT_TRUE(Station([&](FormDriver& f) { f.Click(kCloseAll); }));
  ExpectNoErrors();
  EXPECT_TRUE(g.OptionLedger(1).empty());
  EXPECT_TRUE(g.OptionLedger(2).empty());
  const double gains = static_cast<double>(g.CapGains(P));
  // For the long, the gain is its proceeds - 500; for the short, 900 - the cost of buying it back.
  // Added up, proceeds less that cost, which is the change in cash, equal the gains + 500 - 900.
  EXPECT_NEAR(static_cast<double>(g.Cash(P)) - 100000, gains + 500 - 900, 1e-6);
  EXPECT_TRUE(Noticed("(long) $40 calls"));
  EXPECT_TRUE(Noticed("(short) $40 puts"));
  EXPECT_TRUE(Has(Box("All Options on ACME Closed").text,
                  "from closing all your option positions on Acme Widgets was $"));
}

TEST_F(StationTest, CloseAllWithoutPositionsOrDeclinedChangesNothing) {
  ASSERT_TRUE(Station([&](FormDriver& f) { f.Click(kCloseAll); }));
  EXPECT_EQ(LastNotice(), "ERROR: You don't have any options positions on Acme Widgets");
  Records({Rec(C, 1, P, 2, 40, 12, 2030, 500)});
  hp.ui.AnswerBox("Close ACME Options Positions Now?", Answer::kNo);
  ASSERT_TRUE(Station([&](FormDriver& f) { f.Click(kCloseAll); }));
  EXPECT_FALSE(g.OptionLedger(1).empty());
  EXPECT_EQ(g.Cash(P), 100000);
  EXPECT_EQ(g.TurnTrades, 0);
  // Called directly, without the window: C + 1 does not pass as a chosen company here, so the
  // routine returns 0 and leaves a notice.
  EXPECT_EQ(CloseMyXOptions(g, C + 1), 0);
  EXPECT_EQ(LastNotice(), "ERROR: No company chosen as the 'Selected Entity.'");
}

}  // namespace
}  // namespace tess::testing::option_station_test
