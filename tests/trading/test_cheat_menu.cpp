#include "trading/cheat_menu.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "setup/save_ranges.h"
#include "tests/trading/cheat_fixture.h"

namespace tess::testing::cheat_menu_test {
namespace {

using platform::headless::FormDriver;

constexpr int kGo = kCheatGo;
constexpr int kCash = kCheatCash;
constexpr int kMerger = kCheatMerger;
constexpr int kEarnings = kCheatEarnings;

// The cash dialog comes after the menu; it is answered with each text in turn.
struct CashWorld : CheatWorld {
  void Amounts(const std::vector<std::string>& answers) {
    Choose(kCash);
    for (const std::string& a : answers) hp.ui.AnswerInput("Cheat Function: Add/Reduce Cash", a);
  }
};

class CheatMenuTest : public ::testing::Test, public CashWorld {};

TEST_F(CheatMenuTest, MenuOffersThreeCheatsAndItsButtonBecomesGoOnAChoice) {
  std::vector<std::string> seen;
  hp.ui.OnForm("FORM21", [&seen](FormDriver& f) {
    seen = {f.Caption(), f.Text(1000), f.Text(kCash), f.Text(kMerger), f.Text(kEarnings), f.Text(kGo)};
    EXPECT_FALSE(f.Tooltip(kGo).empty());
    EXPECT_EQ(f.Tooltip(kGo).find('%'), std::string::npos);
    f.Click(kEarnings);
    seen.push_back(f.Text(kGo));
    f.Close();  // the close box chooses nothing
  });
  CheatMenu(g);
  EXPECT_EQ(seen, (std::vector<std::string>{"CHEAT MENU (For Ann)", "Select Cheat, Then Click 'GO'",
                                            "Add / Subtract Cash To/From Your Account",
                                            "Obtain Inside Information -- Upcoming Merger",
                                            "Obtain Inside Information -- Earnings Surprise", "CL&OSE", "&GO"}));
  const auto& spec = hp.ui.State(hp.ui.LastForm("FORM21"))->spec;
  EXPECT_EQ(spec.w, 242);
  EXPECT_EQ(spec.h, 104);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.SecCaseStage(P), 0);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.Form21Open, 0);
  ExpectNoErrors();
}

TEST(CheatMenuOutsideAGame, RefusesWithTheReason) {
  const struct {
    const char* no_game;
    int32_t loaded;
    const char* reason;
  } cases[] = {
      {"N", 0, "until a new game has been started, or a saved game has been loaded."},
      {"Y", 1, "after the game has ended."},
      {"Y", 0, "until a new game has been started, or a saved game has been loaded."},
  };
  for (const auto& c : cases) {
    CheatWorld w;
    w.g.NoGame = c.no_game;
    w.g.GameLoaded = c.loaded;
    CheatMenu(w.g);
    ASSERT_EQ(w.Notices().size(), 1u) << c.no_game << c.loaded;
    EXPECT_EQ(w.Notices()[0], std::string("The 'Cheat Menu' functions are not operative ") + c.reason);
    EXPECT_EQ(w.hp.ui.LastForm("FORM21"), 0);
  }
}

TEST_F(CheatMenuTest, WithoutAnActivePlayerNothingHappens) {
  g.ST(P) = 2;
  CheatMenu(g);
  EXPECT_EQ(hp.ui.LastForm("FORM21"), 0);
  EXPECT_TRUE(Notices().empty());
}

// The prompt's most is the most it adds: a unit more is told and asked again.
TEST_F(CheatMenuTest, AddCashTakesTheMostItSaysAndTellsAndAsksAgainAboveIt) {
  Amounts({"500,001", "$500,000"});
  hp.ui.AnswerBox("Caution: Game Results Will Be Disqualified", Answer::kYes);
  CheatMenu(g);
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  const auto& in = hp.ui.Inputs()[0];
  EXPECT_EQ(in.default_text, "500,000");
  EXPECT_EQ(in.prompt,
            "Enter amount to increase your cash by (once per game only), for Ann (500,000 max). "
            "(Or enter any negative amount to decrease your cash.)");
  EXPECT_EQ(g.Cash(P), 100000 + 500000);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Please enter a whole amount of at most 500,000, or a negative "
                                                "amount to decrease your cash."});
  EXPECT_EQ(g.CheatMark(P), 7 + 13 % 5);
  const auto& box = Box("Caution");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNoCancel);
  EXPECT_EQ(box.icon, platform::Icon::kQuestion);
  EXPECT_EQ(box.default_button, 1);
  ExpectNoErrors();
}

TEST(CheatCashTest, TheWarningFreezesTheStatusBelowLevelFiveHundred) {
  const struct {
    int32_t level;
    const char* sentence;  // "" = none
  } cases[] = {
      {150, "Also, it will freeze your Trading Status at the Novice Trader level. "},
      {300, "Also, it will freeze your Trading Status at the current level. "},
      {500, ""},
  };
  for (const auto& c : cases) {
    CashWorld w;
    w.g.TradingLevel(TradingWorld::P) = c.level;
    w.Amounts({"1000"});
    w.hp.ui.AnswerBox("Caution", Answer::kNo);
    CheatMenu(w.g);
    const std::string text = w.Box("Caution").text;
    EXPECT_EQ(text.rfind("Using this cheat to increase your cash, or accepting 'inside information' from the other "
                         "cheat functions, will disqualify you from winning this game and will disqualify this game "
                         "as a possible 'record score.' ",
                         0),
              0u);
    EXPECT_EQ(text.find("freeze") != std::string::npos, *c.sentence != 0) << c.level;
    if (*c.sentence) {
      EXPECT_TRUE(TradingWorld::Has(text, c.sentence)) << c.level;
    }
    EXPECT_TRUE(TradingWorld::Has(text, "\r\rNote that you can only use this 'Add Cash' cheat feature once per "
                                        "game.\r\rAre you sure you want to use this cheat?"));
    // No leaves everything as it was.
    EXPECT_EQ(w.g.Cash(TradingWorld::P), 100000);
    EXPECT_EQ(w.g.CheatMark(TradingWorld::P), 3);
  }
}

TEST_F(CheatMenuTest, CashCanBeAddedOnlyOnceButTakenAnyNumberOfTimes) {
  g.CheatMark(P) = 9;
  Amounts({"2000"});
  CheatMenu(g);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            "Sorry, you can only use this 'Add Cash' feature to increase your cash account once per game. However, "
            "doing so will not prevent you from also using the 'insider information' cheats");
  EXPECT_EQ(g.Cash(P), 100000);

  // A negative amount larger than the cash: no question, no mark.
  Amounts({"-150,000"});
  CheatMenu(g);
  EXPECT_EQ(g.Cash(P), -50000);
  EXPECT_EQ(g.CheatMark(P), 9);
  EXPECT_TRUE(hp.ui.Boxes().empty());

  // An empty answer stops.
  Amounts({""});
  CheatMenu(g);
  EXPECT_EQ(g.Cash(P), -50000);
  ExpectNoErrors();
}

TEST_F(CheatMenuTest, ATipBuyerAddingCashSeesOnlyTheNoteAndIsMarkedForCash) {
  g.CheatMark(P) = 60;
  Amounts({"1,000"});
  hp.ui.AnswerBox("Cheat By Adding Cash To Your Account", Answer::kYes);
  CheatMenu(g);
  EXPECT_EQ(Box("Cheat By Adding Cash").text,
            "Note that you can only use this 'Add Cash' cheat feature once per game.\r\r"
            "Are you sure you want to use this cheat?");
  EXPECT_EQ(g.Cash(P), 101000);
  EXPECT_EQ(g.CheatMark(P), 10);
}

TEST_F(CheatMenuTest, TheLimitFollowsTheExchangeRate) {
  g.ExchRate = 2;
  g.CurrencyUnit = " Euros";
  Amounts({"1,000,001", "1,000,000 Euros"});
  hp.ui.AnswerBox("Caution", Answer::kYes);
  CheatMenu(g);
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(hp.ui.Inputs()[0].default_text, "1,000,000 Euros");
  EXPECT_EQ(g.Cash(P), 100000 + 1000000);
}

// The cash the cheat leaves stays within what an account can hold (a saved
// game's range of a player's cash: 1E+12 a dollar, scaled for a currency
// worth less): a decrease to the bottom and an increase to the top are
// taken; one unit past either end, or a number too large for any cell, is
// told and asked again, and the cash stays as it was.
TEST(CheatCashBounds, TheCashStaysWithinWhatAnAccountHolds) {
  const std::string below = "An account cannot hold less than -1,000,000,000,000: you can decrease your cash by at most "
                            "1,000,000,100,000 now.";
  const std::string beyond = " is beyond what the game can hold: a number may have at most 15 digits before its point. "
                             "Please enter a whole amount of at most 500,000, or a negative amount to decrease your "
                             "cash.";
  const struct {
    const char* name;
    float rate;
    double cash;
    std::vector<std::string> typed;  // then Cancel
    double after;
    std::string notice;  // "" = none
    int64_t shorted = 0;  // ACME shares sold short, whose margin the file keeps with the cash
    const char* unit = " Euros";
  } cases[] = {
      {"a decrease to the bottom", 1, 100000, {"-1,000,000,100,000"}, -1e12, ""},
      {"a unit past the bottom", 1, 100000, {"-1,000,000,100,001"}, 100000, below},
      {"far past the bottom", 1, 100000, {"-5000000000000"}, 100000, below},
      {"-1e30", 1, 100000, {"-1e30"}, 100000, "\"-1e30\"" + beyond},
      {"a number beyond any cell, downward", 1, 100000, {"-1E+999"}, 100000, "\"-1E+999\"" + beyond},
      {"a number beyond any cell, upward", 1, 100000, {"1E+999"}, 100000, "\"1E+999\"" + beyond},
      {"a decrease to the bottom in a currency worth half a dollar", 2, 100000, {"-2,000,000,100,000"}, -2e12, ""},
      {"a unit past that bottom", 2, 100000, {"-2,000,000,100,001"}, 100000,
       "An account cannot hold less than -2,000,000,000,000 Euros: you can decrease your cash by at most "
       "2,000,000,100,000 Euros now."},
      {"an increase to the top", 1, 1e12 - 1000, {"1,000"}, 1e12, ""},
      {"a unit past the top", 1, 1e12 - 1000, {"1,001"}, 1e12 - 1000,
       "An account cannot hold more than 1,000,000,000,000: you can increase your cash by at most 1,000 now."},
      // Cash already past the bottom may come back toward it.
      {"a decrease from below the bottom", 1, -1.5e12, {"-1"}, -1.5e12,
       "An account cannot hold less than -1,000,000,000,000: you can decrease your cash by at most 0 now."},
      {"an increase from below the bottom", 1, -1.5e12, {"1,000"}, -1.5e12 + 1000, ""},
      // The file keeps cash and short-sale margin as one amount: the cash's
      // bounds move by the margin (a short of 10 ACME at 50.00), so that the
      // game the cheat leaves saves.
      {"a decrease to the bottom with a short margin", 1, 100000, {"-1,000,000,100,500"}, -1000000000500, "", 10},
      {"a unit past that bottom", 1, 100000, {"-1,000,000,100,501"}, 100000,
       "An account cannot hold less than -1,000,000,000,500: you can decrease your cash by at most "
       "1,000,000,100,500 now.",
       10},
      {"an increase to the top with a short margin", 1, 999999998500, {"1,000"}, 999999999500, "", 10},
      {"a unit past that top", 1, 999999998500, {"1,001"}, 999999998500,
       "An account cannot hold more than 999,999,999,500: you can increase your cash by at most 1,000 now.", 10},
      // A New Zealand dollar is worth less than a U.S. dollar: the bound is the
      // dollar's scaled by the rate as the game holds it, in single
      // precision (1.7000000476837158).
      {"a unit past the bottom in New Zealand dollars", 1.7f, 100000, {"-1,700,000,147,684"}, 100000,
       "An account cannot hold less than -1,700,000,047,684: you can decrease your cash by at most "
       "1,700,000,147,684 now.",
       0, ""},
      {"the bottom in New Zealand dollars", 1.7f, 100000, {"-1,700,000,147,683"}, -1700000047683, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CashWorld w;
    w.g.ExchRate = c.rate;
    if (c.rate != 1) w.g.CurrencyUnit = c.unit;
    w.g.Cash(TradingWorld::P) = c.cash;
    if (c.shorted > 0) {
      w.Hold(TradingWorld::P, 1, TradingWorld::C, -c.shorted);
      w.g.ShortMargin(TradingWorld::P) = 50.0L * c.shorted;
    }
    w.Amounts(c.typed);
    w.hp.ui.AnswerInput("Cheat Function: Add/Reduce Cash", "");
    w.hp.ui.AnswerBox("Caution", Answer::kYes);
    CheatMenu(w.g);
    // The screen's refresh after a cheat reprices the shorts, moving money
    // between cash and margin: the account as the file keeps it is the
    // cash the cheat left with the margin it had.
    EXPECT_EQ(static_cast<double>(save::AccountAsSaved(w.g, TradingWorld::P)), c.after + 50.0 * c.shorted);
    const bool taken = c.after != c.cash;
    EXPECT_EQ(w.hp.ui.Inputs().size(), c.typed.size() + (taken ? 0 : 1));
    std::vector<std::string> told;  // the notices of the cheat (a raised status may follow)
    for (const std::string& n : w.Notices())
      if (n.starts_with("An account") || n.starts_with("\"")) told.push_back(n);
    EXPECT_EQ(told, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    w.ExpectNoErrors();
  }
}

TEST(CheatMenuTipOptions, NameTheTipHeldOrSayThereIsNone) {
  const struct {
    int16_t holder, merger, earn, stage;
    const char* merger_text;
    const char* earnings_text;
  } cases[] = {
      {2, 402, 0, 3, "No Inside Info on Mergers Available Now", "No Inside Info on Earnings Available Now"},
      {2, 402, 0, -1, "Obtain Inside Information -- Upcoming Merger", "Obtain Inside Information -- Earnings Surprise"},
      {1, 401, 0, 4, "Seek Updated Information on ACME Merger", "No Inside Info on Earnings Available Now"},
      {1, 0, -401, 4, "No Inside Info on Mergers Available Now", "Seek Updated Earnings Info on ACME"},
  };
  for (const auto& c : cases) {
    CheatWorld w;
    w.g.TipPlayer = c.holder;
    w.g.InsiderMerger = c.merger;
    w.g.InsiderEarn = c.earn;
    w.g.SecCaseStage(TradingWorld::P) = c.stage;
    std::string merger, earnings;
    w.hp.ui.OnForm("FORM21", [&](FormDriver& f) {
      merger = f.Text(kMerger);
      earnings = f.Text(kEarnings);
      f.Click(kGo);
    });
    CheatMenu(w.g);
    EXPECT_EQ(merger, c.merger_text);
    EXPECT_EQ(earnings, c.earnings_text);
  }
}

}  // namespace
}  // namespace tess::testing::cheat_menu_test
