/*
 * Drives the price alert dialogs through a scripted headless screen and checks the records,
 * notices and boxes that result. An alert passes from the type dialog, which leaves its code in
 * PassVal1, through a price or rate entry into a text record in g.Alerts, where CheckAlerts and
 * ExpireAlerts later find it. Splits rewrite the stored targets in between. Answers must be
 * scripted before the call that asks for them, and the tests then look for script left over or for
 * boxes nobody expected. Entry 0 of g.Alerts holds a running count and the records start at entry
 * 1.
 */
#include "trading/alerts.h"

#include <string>
#include <vector>

#include "engine/tick/tick_events.h"
#include "platform/ui.h"
#include "reports/split_index.h"
#include "shell/play/symbol_box.h"
#include "support/typed_answers.h"
#include "tests/trading/desk_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::alerts_test {
namespace {

using platform::headless::FormDriver;

// These are control ids on the forms. kStockOption is the same button as OptionId(3001), named
// apart because many tests press it directly.
constexpr int kCancel = 1;
constexpr int kApply = 1254;
constexpr int kStockOption = 1205;

// The option button of an alert code 3001..3013.
int OptionId(int code) {
  // The ids rise by 5 up to code 3006 and by 3 after it (3006 gives 1230, 3007 gives 1233), so
  // they are looked up, not calculated. A code outside 3001..3013 would read outside the array.
  static const int ids[] = {1205, 1210, 1215, 1220, 1225, 1230, 1233, 1236, 1239, 1242, 1245, 1248, 1251};
  return ids[code - 3001];
}

// Ann at the screen in the third quarter of 2030; Acme Widgets trades at
// 25.00 (10 hundred million shares).
struct AlertWorld : TradingWorld {
  // The date set here ends up in every record entered through the dialog: quarter 3, the year
  // after 2030 and tick 500 give the tail "3|2031|500". A market value of 250 at 25.00 a share
  // means that a stock target is stored as ten times the price.
  AlertWorld() {
    g.Year = 2030;
    g.Quarter = 3;
    g.COCNT = 500;
    g.MktValue(C) = 250;
    g.SelectedName = "Acme Widgets";
  }
  // The dialog comes up once with `code` chosen and APPLY pressed, then
  // once more to be cancelled.
  void Choose(int code) {
    hp.ui.OnForm("FORM30", [code](FormDriver& f) {
      f.Click(OptionId(code));
      f.Click(kApply);
    });
    // SetPriceAlert opens the type dialog again once an alert is stored, so this second script
    // entry is what lets the call return.
    hp.ui.OnForm("FORM30", [](FormDriver& f) { f.Click(kCancel); });
  }
  std::string Stored(int i) const { return g.Alerts(i); }
  // Fields are counted from 1, so 4 is the target: a market value for a stock, a plain price or
  // rate for the other kinds.
  double Target(int i) const { return text::Val(text::ParseField(g.Alerts(i), "|", 4)); }
  int Dialogs() const {
    // Forms that have already closed are counted too, which is why this can be asked after
    // SetPriceAlert has returned.
    int n = 0;
    for (platform::FormHandle f : hp.ui.Forms())
      if (hp.ui.State(f)->spec.name == "FORM30") ++n;
    return n;
  }
  // Needs at least one box to have been shown, since it takes the last element without checking.
  const platform::MessageBoxSpec& LastBox() const { return hp.ui.Boxes().back().box; }
  // A stored stock alert on company c: "c|player|dir|target|3|2031|500".
  void Put(int i, int c, int player, const std::string& dir, double target) {
    // Writes the record straight into slot i, past the dialog and its checks, so a test can also
    // store codes that the entry would not produce. Entry 0 is only ever raised, so filling slots
    // out of order keeps the highest number.
    g.Alerts(i) = std::to_string(c) + "|" + std::to_string(player) + "|" + dir + "|" +
                  text::NumberText(target) + "|3|2031|500";
    if (text::Val(g.Alerts(0)) < i) g.Alerts(0) = std::to_string(i);
  }
  // An answer that was scripted but never asked for means the flow ended early or skipped a
  // question.
  void ExpectUnusedScriptEmpty() const { EXPECT_TRUE(hp.ui.UnusedScript().empty()); }
};

// Gives a single-scenario test one world of its own. Tests that loop over rows construct an
// AlertWorld inside the loop instead, so that alerts and scripted answers do not carry over from
// row to row.
class AlertTest : public ::testing::Test, public AlertWorld {};

TEST_F(AlertTest, DialogOffersThirteenTypesAndApplyNeedsAChoice) {
  g.SelectedName = "Smith & Sons";
  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    EXPECT_EQ(f.Caption(), "Set Stock or Commodity Price or Other Alert");
    EXPECT_EQ(f.Text(1200), "FIRST, SELECT TYPE OF ALERT:");
    // A single ampersand in a button caption marks the shortcut key, as in "&APPLY", so the one in
    // the company name has to be doubled to be shown.
    EXPECT_EQ(f.Text(kStockOption), "Stock Price Alert for Smith && Sons");
    EXPECT_EQ(f.Text(OptionId(3002)), "Commodity Price Alert - Spot Crude Oil");
    EXPECT_EQ(f.Text(OptionId(3009)), "Index Price Alert - Spot Stock Index");
    EXPECT_EQ(f.Text(OptionId(3013)), "Economic Indicator Alert - GDP Growth Rate");
    EXPECT_EQ(f.Text(kApply), "&APPLY");
    EXPECT_EQ(f.Text(kCancel), "&CANCEL");
    EXPECT_EQ(f.Tooltip(kApply), "Set the selected alert");
    EXPECT_EQ(f.Tooltip(kCancel), "Close without setting an alert");
    f.Click(kApply);
  });
  g.PassVal1 = 3005;  // a choice left over from elsewhere is not taken
  AlertTypeDialog(g);
  EXPECT_EQ(g.PassVal1, 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], "No alert type was selected");
  const auto& spec = hp.ui.State(hp.ui.LastForm("FORM30"))->spec;
  EXPECT_EQ(spec.w, 315);
  EXPECT_EQ(spec.h, 278);

  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    f.Click(OptionId(3011));
    f.Click(kApply);
  });
  AlertTypeDialog(g);
  EXPECT_EQ(g.PassVal1, 3011);

  // Cancel wins over an option already chosen: PassVal1 goes back to 0 although 3011 was clicked
  // and is still there from the dialog before.
  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    f.Click(OptionId(3011));
    f.Click(kCancel);
  });
  AlertTypeDialog(g);
  EXPECT_EQ(g.PassVal1, 0);
  ExpectNoErrors();
}

TEST(AlertDialogTest, StockOptionNamesTheCompanyItWouldWatch) {
  // The selected company comes first and the last company stands in when nothing is selected. With
  // neither, the option falls back to a general wording.
  const struct {
    int selected, last;
    const char* option;
  } cases[] = {{401, 0, "Stock Price Alert for Acme Widgets"},
               {0, 401, "Stock Price Alert for Acme Widgets"},
               {0, 0, "Stock Price Alert for Active Entity"}};
  for (const auto& c : cases) {
    AlertWorld w;
    w.g.Selected = c.selected;
    w.g.LastCorp = c.last;
    std::string shown;
    w.hp.ui.OnForm("FORM30", [&shown](FormDriver& f) {
      shown = f.Text(kStockOption);
      f.Click(kCancel);
    });
    AlertTypeDialog(w.g);
    EXPECT_EQ(shown, c.option) << c.selected << " " << c.last;
  }
}

TEST(StockAlertTest, StoresTheTargetAsAMarketValueWithItsDirection) {
  // Targets are the typed price times ten in this world: 30 is stored as 300, and "1,020.5" loses
  // its comma and becomes 10205. The direction follows from the current 25.00, so 20 gives DN.
  const struct {
    const char* answer;
    const char* record;
    const char* word;
  } cases[] = {{"30", "401|1|UP|300|3|2031|500", "goes above 30.00 per share."},
               {"1,020.5", "401|1|UP|10205|3|2031|500", "goes above 1020.50 per share."},
               {"20", "401|1|DN|200|3|2031|500", "goes below 20.00 per share."}};
  for (const auto& c : cases) {
    AlertWorld w;
    // The new alert still goes into slot 1, because the slots are empty, while the count moves
    // from 4 to 5. Entry 0 is therefore not the number of the slot last used.
    w.g.Alerts(0) = "4";  // alerts set earlier, all gone since
    w.Choose(3001);
    w.hp.ui.AnswerInput("Set a Stock Price Alert for ACME", c.answer);
    w.hp.ui.AnswerBox("Price Alert Set for Acme Widgets", platform::Answer::kOk);
    SetPriceAlert(w.g);
    EXPECT_EQ(w.Stored(1), c.record);
    EXPECT_EQ(w.g.Alerts(0), "5");
    const auto& input = w.hp.ui.Inputs().at(0);
    EXPECT_EQ(input.prompt,
              "Enter a price for the stock of Acme Widgets at which you wish to receive a price alert, which "
              "must be above or below the current price, which is: 25.00 per share.");
    const auto& box = w.Box("Price Alert Set for Acme Widgets");
    EXPECT_EQ(box.icon, platform::Icon::kInformation);
    EXPECT_TRUE(w.Has(box.text, "CONFIRMATION OF PRICE ALERT FOR STOCK OF Acme Widgets:\r\r"
                                "You will receive a notification message (once) if the price of Acme "
                                "Widgets (ACME) " + std::string(c.word) + "\r\rThis alert setting"))
        << box.text;
    w.ExpectUnusedScriptEmpty();
    w.ExpectNoErrors();
  }
}

// A price that is no number, or none a price can be, is told with what the
// box takes and asked again; the price typed next is the alert's.
TEST(StockAlertTest, APriceThatIsNoNumberIsToldAndAskedAgain) {
  // A row whose told text is empty expects no refusal, so only the good price is scripted and one
  // input box is counted. The other rows are asked twice.
  for (const UnreadableAnswer& row : AnswerRows("30")) {
    SCOPED_TRACE(row.typed);
    AlertWorld w;
    w.Choose(3001);
    if (*row.told) w.hp.ui.AnswerInput("Set a Stock Price Alert for ACME", row.typed);
    w.hp.ui.AnswerInput("Set a Stock Price Alert for ACME", "30");
    w.hp.ui.AnswerBox("Price Alert Set for Acme Widgets", platform::Answer::kOk);
    SetPriceAlert(w.g);
    EXPECT_EQ(w.Stored(1), "401|1|UP|300|3|2031|500");
    EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    EXPECT_EQ(w.Notices(),
              ToldFor(row, "Please enter a price per share above 0, and above or below 25.00; Cancel sets no alert."));
    w.ExpectUnusedScriptEmpty();
    w.ExpectNoErrors();
  }
}

TEST_F(AlertTest, ThePriceItselfIsRefusedAndAskedAgain) {
  Choose(3001);
  hp.ui.AnswerInput("Set a Stock Price Alert", "25");
  // The comparison is made on the price as displayed, with two decimals, so a difference of 0.001
  // does not count as above.
  hp.ui.AnswerInput("Set a Stock Price Alert", "25.001");  // shows as 25.00 too
  // 24.5 lies below 25.00 and is stored as 245 with direction DN.
  hp.ui.AnswerInput("Set a Stock Price Alert", "24.5");
  hp.ui.AnswerBox("Price Alert Set for", platform::Answer::kOk);
  SetPriceAlert(g);
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[0], "Input error: Price you set must be above or below the current price");
  EXPECT_EQ(Stored(1), "401|1|DN|245|3|2031|500");
  ExpectUnusedScriptEmpty();
}

// An empty answer or Cancel ends the entry; a price of 0 or below, or no
// number, is told and asked again first.
TEST(StockAlertTest, NoLevelEndsTheEntryWithoutStoring) {
  for (const std::string answer : {"", "0", "-5", "abc"}) {
    AlertWorld w;
    // Choose would not fit here, because an abandoned stock entry ends SetPriceAlert without going
    // back to the dialog. The count of one dialog below holds it to that.
    w.hp.ui.OnForm("FORM30", [](FormDriver& f) {
      f.Click(kStockOption);
      f.Click(kApply);
    });
    w.hp.ui.AnswerInput("Set a Stock Price Alert", answer);
    if (!answer.empty()) w.hp.ui.AnswerInput("Set a Stock Price Alert", "");  // told and asked again, then Cancel
    SetPriceAlert(w.g);
    EXPECT_EQ(w.Notices().size(), answer.empty() ? 0u : 1u) << answer;
    // For "abc" only the number of notices is checked here; the exact wording is compared for the
    // two numbers that are too low.
    if (answer == "0" || answer == "-5") {
      EXPECT_EQ(w.Notices(), std::vector<std::string>{"Please enter a price per share above 0, and above or below "
                                                      "25.00; Cancel sets no alert."});
    }
    EXPECT_EQ(w.Stored(1), "") << answer;
    EXPECT_EQ(w.g.Alerts(0), "") << answer;
    EXPECT_EQ(w.Dialogs(), 1) << answer;
  }
}

TEST_F(AlertTest, ANonTradedStockIsRefused) {
  TakePrivate(C);
  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    f.Click(kStockOption);
    f.Click(kApply);
  });
  SetPriceAlert(g);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            "Acme Widgets's stock is not publicly traded. Since you cannot buy or sell the stock, price alerts "
            "are not enabled for this non-traded stock");
  // The refusal comes before the price question, so no input box may have appeared.
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(Stored(1), "");
}

TEST_F(AlertTest, WithoutACompanyThePlayerIsSentToPickOneAndMayCancel) {
  // Both have to be cleared, since LastCorp would otherwise stand in for the missing selection and
  // the player would not be sent to pick a company.
  g.Selected = 0;
  g.LastCorp = 0;
  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    f.Click(kStockOption);
    f.Click(kApply);
  });
  bool picked = false;
  hp.ui.OnForm("FORM5", [&picked](FormDriver& f) {
    picked = true;
    f.Click(kInBoxCancel);
  });
  SetPriceAlert(g);
  EXPECT_TRUE(picked);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices()[0],
            "No company has been chosen as the Selected Entity. Please pick a company as Selected Entity, on "
            "whose stock you wish to receive a price alert");
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(Dialogs(), 1);
}

TEST_F(AlertTest, TheCheckTellsThePlayerAtTheScreenOfEachReachedAlert) {
  Put(1, C, 1, "UP", 300);   // 30.00: reached at 31.00
  Put(2, C, 2, "UP", 300);   // Bo's: not tested while Ann is at the screen
  Put(3, C, 1, "UP", 400);   // 40.00: not reached
  Put(4, C, 1, "DN", 320);   // 32.00 or below: reached
  Put(5, 9, 1, "UP", 1);     // a code below 11 is dropped
  Put(6, 402, 2, "UP", 1);   // a company no longer active is dropped
  // 310 is 31.00 a share. That is past slot 1's 300 going up and under slot 4's 320 going down,
  // but short of slot 3's 400.
  g.MktValue(C) = 310;
  hp.ui.AcceptAllBoxes();
  CheckAlerts(g, 0);
  // Two boxes for four emptied slots: the records in slots 5 and 6 are dropped without a word.
  // Slot 6 belongs to Bo and goes all the same, while his valid alert in slot 2 waits for him.
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  const auto& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.caption, "Price Alert for Acme Widgets");
  EXPECT_EQ(box.icon, platform::Icon::kInformation);
  EXPECT_EQ(box.text,
            "TRADING ALERT FOR: Ann\r\rSTOCK:  Acme Widgets (ACME)\r\rThe value of the above stock has now "
            "reached or exceeded the price at which you asked to be notified, of 30.00, and is currently "
            "priced at 31.00 per share.");
  EXPECT_TRUE(Has(hp.ui.Boxes()[1].box.text, "has now fallen to or below the price at which you asked to be "
                                             "notified, of 32.00, and is currently priced at 31.00"));
  const std::vector<std::string> left = {Stored(1), Stored(2), Stored(3), Stored(4), Stored(5), Stored(6)};
  EXPECT_EQ(left, (std::vector<std::string>{"", "401|2|UP|300|3|2031|500", "401|1|UP|400|3|2031|500", "", "",
                                            ""}));
  // Removing an alert empties its slot in place. The others keep their numbers and the count in
  // entry 0 does not go down.
  EXPECT_EQ(g.Alerts(0), "6");
}

TEST_F(AlertTest, AStockWithNoSharesLeftLosesItsAlertSilently) {
  Put(1, C, 1, "UP", 300);
  g.MktValue(C) = 310;
  // By market value alone, 310 against 300, the alert would count as reached. With no shares there
  // is no price per share to report, so the slot is cleared and no box appears.
  g.Shares(C) = 0;
  CheckAlerts(g, 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(Stored(1), "");
}

TEST_F(AlertTest, TheTickChecksOnEveryTwentyFirstTick) {
  auto run_alert_rows = [](GameState& s, const TickRow& row) {
    // Lets only the alert row of the tick table run, so that no other row can change the world.
    // The name is made a std::string so that the text is compared and not the pointer.
    if (std::string(row.name) == "CheckAlerts") row.run(s);
  };
  Put(1, C, 1, "UP", 300);
  g.MktValue(C) = 310;
  hp.ui.AcceptAllBoxes();
  // The target is already passed while these ticks run, so a record that survives them shows that
  // no check took place. Tick 1 does not fire either, though it lies exactly 21 before tick 22.
  for (int32_t tick : {21, 23, 1}) {
    g.COCNT = tick;
    DispatchTickRows(g, run_alert_rows);
  }
  EXPECT_EQ(Stored(1), "401|1|UP|300|3|2031|500");
  g.COCNT = 22;
  DispatchTickRows(g, run_alert_rows);
  EXPECT_EQ(Stored(1), "");
  EXPECT_EQ(hp.ui.Boxes().size(), 1u);
}

// One alert of each kind that is not a stock: what the entry asks and
// confirms, what it stores, and what the reached notice says.
TEST(OtherAlertTest, EntryAndNoticeOfEachKind) {
  struct Case {
    int code;
    // Called twice per row: with false it sets the level at which the alert is entered, with true
    // it moves the market past the target. A plain function pointer is enough because the lambdas
    // capture nothing.
    void (*market)(GameState&, bool later);
    const char* answer;
    const char* prompt;
    const char* stored;  // fields 1..4
    const char* confirm_caption;
    const char* confirm_part;
    const char* notice_caption;
    const char* notice_part;
  };
  // Levels are stored as the player reads them, not as the game holds them: an OilPrice of 0.85 is
  // shown as 85.00 and the target is kept as 90. Commas, blanks and percent signs are dropped, so
  // "8 %" becomes 8.
  const Case cases[] = {
      {3002, [](GameState& g, bool later) { g.OilPrice = later ? 0.95f : 0.85f; }, "90",
       "Enter a spot price for Crude Oil at which you wish to receive a price alert, which must be above or "
       "below the current price, which is: 85.00.",
       "3002|1|UP|90", "Price Alert Set for Crude Oil",
       "CONFIRMATION OF PRICE ALERT FOR CRUDE OIL:\r\rYou will receive a notification message (once) if the "
       "price of Crude Oil goes above U.S. $90.00.\r\rThis alert",
       "Commodity Price Alert for OIL",
       "TRADING ALERT FOR: Ann\r\rCOMMODITY:  OIL\r\rThe value of the above commodity has now reached or "
       "exceeded the price at which you asked to be notified, of $90.00, and is currently priced at $95.00 per "
       "barrel."},
      {3007, [](GameState& g, bool later) { g.BitcoinPrice = later ? 41000 : 52000; }, "45,000",
       "Enter a spot price for BitCoin at which you wish to receive a price alert, which must be above or below "
       "the current price, which is: 52000.00.",
       "3007|1|DN|45000", "Price Alert Set for BitCoin", "if the price of BitCoin goes below U.S. $45000.00.",
       "Cryptocurrency Price Alert for BITCOIN",
       "of $45,000.00, and is currently priced at $41,000.00 per coin (token)."},
      {3009, [](GameState& g, bool later) { g.StockIndex = later ? 5300 : 5100; }, "5200",
       "Enter a spot price for Stock Index at which you wish to receive a price alert, which must be above or "
       "below the current price, which is: 5100.00.",
       "3009|1|UP|5200", "Price Alert Set for Stock Index", "if the price of Stock Index goes above U.S. $5200.00.",
       "Index Price Alert for STOCK INDEX", "The value of the above index has now reached or exceeded"},
      {3010, [](GameState& g, bool later) { g.PrimeRate = later ? 8.25f : 7.5f; }, "8 %",
       "Enter an interest rate for Prime Rate at which you wish to receive a rate alert, which must be above or "
       "below the current rate, which is: 7.50%.",
       "3010|1|UP|8", "Rate Alert Set for Prime Rate",
       "CONFIRMATION OF RATE CHANGE ALERT FOR PRIME RATE:\r\rYou will receive a notification message (once) if "
       "the Prime Rate goes above 8.00%.\r\rThis alert",
       "Rate Alert Re: Prime Rate",
       "INTEREST RATE:  PRIME RATE\r\rThe above interest rate has now reached or exceeded the level at which you "
       "asked to be notified, of 8.00%, and is currently at 8.25%."},
      {3011, [](GameState& g, bool later) { g.LongBondYield = later ? 4.0f : 4.5f; }, "4.25",
       "Enter an interest rate for Long Bond Rate at which you wish to receive a rate alert",
       "3011|1|DN|4.25", "Rate Alert Set for Long Bond Rate", "Long Bond Rate goes below 4.25%.",
       "Rate Alert Re: Long Bond Rate", "has now fallen to or below the level"},
      // A GDP level may be zero or negative; the check rounds the rate to
      // one decimal, so 2.46 already counts as 2.5.
      {3013, [](GameState& g, bool later) { g.GDPRate = later ? 2.46f : 2.41f; }, "2.48",
       "Enter a growth rate % for GDP Growth Rate at which you wish to receive a rate alert, which must be above "
       "or below the current rate, which is: 2.41%.",
       "3013|1|UP|2.48", "Rate Alert Set for GDP Growth Rate", "GDP Growth Rate goes above 2.48%.",
       "ALERT RE GDP GROWTH RATE", "of 2.48%, and is currently at 2.50%."},
      {3013, [](GameState& g, bool later) { g.GDPRate = later ? -1.5f : 0.5f; }, "-1",
       "which is: 0.50%.", "3013|1|DN|-1", "Rate Alert Set for GDP Growth Rate", "goes below -1.00%.",
       "ALERT RE GDP GROWTH RATE", "has now fallen to or below the level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    AlertWorld w;
    c.market(w.g, false);
    w.Choose(c.code);
    w.hp.ui.AnswerInput("Set a Price Alert for", c.answer);
    w.hp.ui.AnswerBox(c.confirm_caption, platform::Answer::kOk);
    SetPriceAlert(w.g);
    ASSERT_EQ(w.hp.ui.Inputs().size(), 1u);
    EXPECT_TRUE(w.Has(w.hp.ui.Inputs()[0].prompt, c.prompt)) << w.hp.ui.Inputs()[0].prompt;
    EXPECT_EQ(w.Stored(1), std::string(c.stored) + "|3|2031|500");
    const auto& confirm = w.Box(c.confirm_caption);
    EXPECT_TRUE(w.Has(confirm.text, c.confirm_part)) << confirm.text;
    EXPECT_TRUE(w.Has(confirm.text, "the target you set has been reached, whichever occurs earlier."));

    // The market has not moved since the entry, so this check must leave the record alone. For the
    // GDP row, 2.41 rounds to 2.4 and stays below 2.48.
    CheckAlerts(w.g, 0);
    EXPECT_EQ(w.Stored(1), std::string(c.stored) + "|3|2031|500") << "reached too early";
    c.market(w.g, true);
    w.hp.ui.AnswerBox(c.notice_caption, platform::Answer::kOk);
    CheckAlerts(w.g, 0);
    EXPECT_EQ(w.Stored(1), "");
    // The confirmation was the first box, so the last one has to be the notice from the second
    // check.
    EXPECT_EQ(w.LastBox().caption, c.notice_caption);
    EXPECT_TRUE(w.Has(w.LastBox().text, c.notice_part)) << w.LastBox().text;
    w.ExpectUnusedScriptEmpty();
    w.ExpectNoErrors();
  }
}

TEST(OtherAlertTest, InputsThatEndOrAreAskedAgain) {
  // An empty answer ends; 0 is told and asked again, except for the GDP
  // rate, which may be 0; the current level itself is asked again.
  const struct {
    // Each row gives the answers in the order they are typed. "3%" equals the short bond yield of
    // 3 and is refused as the current level, while a GDP level of 0 is accepted and lies below
    // 1.2, hence DN.
    int code;
    std::vector<std::string> answers;
    const char* stored;
    std::vector<std::string> notices;
  } cases[] = {
      {3003, {""}, "", {}},
      {3003, {"0", ""}, "", {"Please enter a price above 0, and above or below 1900.00; Cancel sets no alert."}},
      {3013, {"0"}, "3013|1|DN|0|3|2031|500", {}},
      {3003, {"1,900", "1950"}, "3003|1|UP|1950|3|2031|500",
       {"Input error: The price you set must be above or below the current price"}},
      {3012, {"3%", "2.5"}, "3012|1|DN|2.5|3|2031|500",
       {"Input error: The rate you set must be above or below the current rate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    AlertWorld w;
    w.g.GoldPrice = 1900;
    w.g.ShortBondYield = 3;
    w.g.GDPRate = 1.2f;
    w.Choose(c.code);
    for (const auto& a : c.answers) w.hp.ui.AnswerInput("Set a Price Alert for", a);
    // Only some rows get as far as a confirmation box, so every box is accepted instead of
    // scripting one answer that might never be asked for.
    w.hp.ui.AcceptAllBoxes();
    SetPriceAlert(w.g);
    EXPECT_EQ(w.Stored(1), c.stored);
    EXPECT_EQ(w.Notices(), c.notices);
    // Unlike the stock entry, an abandoned entry of these kinds also returns to the type dialog,
    // so each row sees it twice.
    EXPECT_EQ(w.Dialogs(), 2) << "back to the dialog";
  }
}

// A level that is no number, or none a level can be, is told with what the
// box takes and asked again; the level typed next is the alert's. The GDP
// rate may be 0 or below, so its box asks for no level above 0.
TEST(OtherAlertTest, ALevelThatIsNoNumberIsToldAndAskedAgain) {
  // One box each for a price, a rate and the GDP rate, because the text that says what is accepted
  // differs between them. The percent sign typed in "2.5%" does not reach the record.
  const struct {
    int code;
    const char* good;
    const char* stored;
    const char* takes;
  } boxes[] = {
      {3003, "1950", "3003|1|UP|1950|3|2031|500",
       "Please enter a price above 0, and above or below 1900.00; Cancel sets no alert."},
      {3012, "2.5%", "3012|1|DN|2.5|3|2031|500",
       "Please enter a rate above 0, and above or below 3.00%; Cancel sets no alert."},
      {3013, "-1", "3013|1|DN|-1|3|2031|500", "Please enter a rate above or below 1.20%; Cancel sets no alert."},
  };
  for (const auto& box : boxes) {
    for (const UnreadableAnswer& row : AnswerRows(box.good)) {
      SCOPED_TRACE(::testing::Message() << box.code << " " << row.typed);
      AlertWorld w;
      w.g.GoldPrice = 1900;
      w.g.ShortBondYield = 3;
      w.g.GDPRate = 1.2f;
      w.Choose(box.code);
      if (*row.told) w.hp.ui.AnswerInput("Set a Price Alert for", row.typed);
      w.hp.ui.AnswerInput("Set a Price Alert for", box.good);
      w.hp.ui.AcceptAllBoxes();
      SetPriceAlert(w.g);
      EXPECT_EQ(w.Stored(1), box.stored);
      EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
      EXPECT_EQ(w.Notices(), ToldFor(row, box.takes));
      w.ExpectNoErrors();
    }
  }
}

TEST(OtherAlertTest, OutsideTheUsaCommodityPricesAreSaidToBeInDollars) {
  const std::string dollars = " (All commodity and crypto prices in Tessarine are in U.S. dollars.)";
  const struct {
    const char* currency;
    int code;
    bool said;
  } cases[] = {{"GBR", 3003, true}, {"GBR", 3008, true}, {"GBR", 3009, false}, {"GBR", 3010, false},
               {"USA", 3003, false}};
  for (const auto& c : cases) {
    AlertWorld w;
    w.g.CurrencyCode = c.currency;
    w.Choose(c.code);
    // The empty answer ends the entry straight away, since only the prompt matters here.
    w.hp.ui.AnswerInput("Set a Price Alert for", "");
    SetPriceAlert(w.g);
    const std::string& prompt = w.hp.ui.Inputs().at(0).prompt;
    // The size is compared first because the subtraction is unsigned: for a prompt shorter than
    // the sentence it would wrap round and substr would throw.
    EXPECT_EQ(prompt.size() > dollars.size() && prompt.substr(prompt.size() - dollars.size()) == dollars, c.said)
        << c.currency << " " << c.code;
  }
}

TEST_F(AlertTest, AFullListRefusesANewAlertAndTheCountKeepsGrowing) {
  // All hundred alerts belong to player 2, yet player 1 is the one refused: the limit is shared by
  // the players and not counted for each.
  for (int i = 1; i <= 100; ++i) Put(i, C, 2, "UP", 400);
  // Replaces the 100 that Put left, to show that fullness is judged by the slots and not by this
  // count. The alert in slot 50 below is accepted although the count stands at 137.
  g.Alerts(0) = "137";
  hp.ui.OnForm("FORM30", [](FormDriver& f) {
    f.Click(OptionId(3003));
    f.Click(kApply);
  });
  hp.ui.AnswerBox("Maximum Number of Alerts Set", platform::Answer::kOk);
  SetPriceAlert(g);
  const auto& box = Box("Maximum Number of Alerts Set");
  EXPECT_EQ(box.icon, platform::Icon::kStop);
  EXPECT_EQ(box.text,
            "Price Alerts Limit Reached (100 Alerts):\r\rAll (human) players in the game may set up a total of 100 "
            "stock, commodity and other price alerts. That limit has been reached. (You will need to wait until "
            "some alerts have expired.)");
  // The list is found full before any price is asked for, and the refused attempt leaves the count
  // as it was.
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.Alerts(0), "137");

  // A freed slot is taken again, and entry 0 counts on past 100.
  g.Alerts(50).clear();
  // Gives the entry a current level to compare with: 2000 is above 1900, so the record says UP.
  g.GoldPrice = 1900;
  Choose(3003);
  hp.ui.AnswerInput("Set a Price Alert for Gold", "2000");
  hp.ui.AnswerBox("Price Alert Set for Gold", platform::Answer::kOk);
  SetPriceAlert(g);
  EXPECT_EQ(Stored(50), "3003|1|UP|2000|3|2031|500");
  EXPECT_EQ(g.Alerts(0), "138");
  ExpectNoErrors();
}

TEST_F(AlertTest, AlertsExpireInTheSameQuarterAYearLater) {
  // Set in the third quarter of 2030 at tick 500.
  Put(1, C, 1, "UP", 300);           // Ann's, not reached: told it expired
  Put(2, C, 2, "UP", 300);           // Bo's: vanishes without a word
  Put(3, 3003, 1, "UP", 2000);       // not a stock: vanishes without a word
  g.Alerts(4) = "401|1|UP|300|3|2031|800";  // set later in the quarter
  const std::string later = g.Alerts(4);
  g.Alerts(0) = "4";
  g.Year = 2031;
  // Year and quarter already match here, but tick 399 is still before the stored 500.
  g.COCNT = 399;
  ExpireAlerts(g);
  g.Quarter = 2;
  // This tick is later than any stored one, but the quarter is wrong, so the tick alone must not
  // expire anything.
  g.COCNT = 1099;
  ExpireAlerts(g);
  EXPECT_EQ(Stored(1), "401|1|UP|300|3|2031|500") << "not before the quarter comes round";
  g.Quarter = 3;
  // Past the 500 of the first three slots and one tick short of the 800 in slot 4.
  g.COCNT = 799;
  ExpireAlerts(g);
  EXPECT_EQ(Stored(1), "");
  EXPECT_EQ(Stored(2), "");
  EXPECT_EQ(Stored(3), "");
  EXPECT_EQ(Stored(4), later);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"The Stock Price Alert you requested on Acme Widgets, at the "
                                                 "price of $30.00, has expired after one year"}));
  // Expiry is told as a notice and not as a message box, which is kept for alerts that were
  // reached.
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.Alerts(0), "4");
}

TEST_F(AlertTest, AnExpiringAlertThatWasReachedGetsItsNoticeInstead) {
  Put(1, C, 1, "UP", 300);
  // Its tick of 900 lies beyond the current 799, so only the check for reached targets can remove
  // it: 310 is above 290.
  g.Alerts(2) = "401|1|UP|290|3|2031|900";  // also reached, not yet expiring
  g.Alerts(3) = "401|1|UP|500|3|2031|900";  // not reached
  g.Alerts(0) = "3";
  g.Year = 2031;
  g.COCNT = 799;
  g.MktValue(C) = 310;
  hp.ui.AcceptAllBoxes();
  // Reached alerts are dealt with as well as expired ones, and being reached takes precedence:
  // slot 1 gets its price notice and no message that it has expired.
  ExpireAlerts(g);
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  EXPECT_TRUE(Has(hp.ui.Boxes()[0].box.text, "of 30.00, and is currently priced at 31.00"));
  EXPECT_TRUE(Has(hp.ui.Boxes()[1].box.text, "of 29.00, and is currently priced at 31.00"));
  EXPECT_EQ(Stored(1), "");
  EXPECT_EQ(Stored(2), "");
  EXPECT_EQ(Stored(3), "401|1|UP|500|3|2031|900");
}

TEST_F(AlertTest, ShareBasisChangesRewriteTheStockTargets) {
  // 30.00 a share on 2 million shares is a market value of 0.6.
  Put(1, C, 1, "UP", 0.6);
  Put(2, 402, 1, "UP", 0.6);
  Put(3, C, 2, "DN", 200);
  // The 50 raises targets by half: 0.6 becomes 0.9 and 200 becomes 300. Bo's alert is rewritten
  // along with Ann's, while the one on company 402 keeps its text.
  AdjustAlertsForSplit(g, C, 0, 50);
  EXPECT_NEAR(Target(1), 0.9, 1e-6);
  EXPECT_NEAR(Target(3), 300, 1e-4);
  EXPECT_EQ(Stored(2), "402|1|UP|0.6|3|2031|500");
  // The 10 divides by 0.9, so the 0.9 left by the call before becomes 1.0. The changes build on
  // each other.
  AdjustAlertsForSplit(g, C, 10, 0);
  EXPECT_NEAR(Target(1), 1.0, 1e-6);
  // Only the target field may change; direction and expiry have to survive the rewriting of the
  // record.
  EXPECT_EQ(text::ParseField(Stored(3), "|", 3), "DN");
  EXPECT_EQ(text::ParseField(Stored(3), "|", 7), "500");
}

TEST_F(AlertTest, SplittingTheIndexRescalesTheIndexAlerts) {
  // At this level the index is split by five, so the target of 100000.55 becomes 20000.11. The
  // gold alert has nearly the same target and must stay as it is, which shows that the code
  // decides and not the size of the number.
  g.StockIndex = 95000;
  g.Alerts(1) = "3009|1|UP|100000.55|3|2031|500";
  g.Alerts(2) = "3003|1|UP|100000|3|2031|500";
  g.Alerts(0) = "2";
  SplitIndex(g);
  EXPECT_EQ(Stored(1), "3009|1|UP|20000.11|3|2031|500");
  EXPECT_EQ(Stored(2), "3003|1|UP|100000|3|2031|500");
}

}  // namespace
}  // namespace tess::testing::alerts_test
