/*
 * Exercises the streaming-quotes watch list against a headless window: toggling a company, picking
 * from the list, re-quoting, rebuilding, clearing and filling it from holdings. The state under
 * test is a set of parallel arrays indexed by row and player: WatchCorp holds the company,
 * WatchText1 and WatchText2 the former and the latest quote, WatchValue the mark of the last move
 * (1, 0 or -1), and row 0 of WatchCorp the number of used rows. Row r shows its name in control
 * 800 + r and its quote in 900 + r. Tests queue the answers to boxes and forms before the call
 * that opens them, then compare both the arrays and the labels. Many case loops build a fresh
 * WatchWorld so that nothing carries over from one case to the next.
 */
#include "trading/watch_list.h"

#include <set>
#include <string>

#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "tests/trading/desk_fixture.h"
#include "text/numbers.h"
#include "trading/watch_commands.h"
#include "trading/watch_labels.h"
#include "trading/watch_rows.h"
#include "trading/watch_toggle.h"

namespace tess::testing::watch_list_test {
namespace {

using platform::headless::FormDriver;

// Ann at a loaded game with the watch-list window open; companies 402, 404,
// 406 ... are further stocks at 20.00, apart so that re-quoting one (with
// its neighbours) touches one row.
struct WatchWorld : TradingWorld {
  platform::FormHandle window = 0;

  WatchWorld() {
    LoadStockFonts(g);
    // Quotes only drift while a game is loaded; a test that needs a steady quote sets this back to
    // 0.
    g.GameLoaded = 1;
    // At 100 a quote refresh draws the fewest rows, at most four, which keeps the other tests
    // quiet.
    g.TickerSpeed = 100;
    window = g.ui().NewForm(0, platform::FormSpec{"FORM27", "Streaming Quotes"});
  }
  void Stock(int n, const std::string& name = "", const std::string& sym = "") {
    Company(n, name.empty() ? "Firm " + std::to_string(n) : name, sym.empty() ? "F" + std::to_string(n) : sym);
    // Market values run at ten times the quote, so 200 matches the "20.00" that Rows writes and a
    // re-quote without drift shows no move.
    g.MktValue(n) = 200;
  }
  // The first k lines of the watch list hold companies 402, 404, ...
  void Rows(int k) {
    // Row r gets company 400 + 2r, so a full list of 15 ends with 430. Both quote texts start
    // equal, which means no move is pending.
    for (int r = 1; r <= k; ++r) {
      Stock(400 + 2 * r);
      g.WatchCorp(r, P) = 400 + 2 * r;
      g.WatchText1(r, P) = g.WatchText2(r, P) = "20.00";
    }
    // Row 0 must agree with the rows filled, because a quote refresh relies on this count when it
    // draws rows.
    g.WatchCorp(0, P) = k;
  }
  FormDriver Window() { return FormDriver(hp.ui, window); }
  std::string Label(int id) { return Window().Has(id) ? Window().Text(id) : "<none>"; }
  // Returns all fifteen rows with gaps kept as 0, so row r sits at index r - 1.
  std::vector<int> Listed() const {
    std::vector<int> v;
    for (int r = 1; r <= 15; ++r) v.push_back(g.WatchCorp(r, P));
    return v;
  }
};

class WatchListTest : public ::testing::Test, public WatchWorld {};

TEST_F(WatchListTest, AddThenDeleteTheSelectedCompany) {
  // With 0 as second argument the call acts as the player's own button: it adds the selected
  // company, and a second call takes it off again. With 1 it can only add.
  ToggleWatchList(g, 0);
  EXPECT_EQ(g.WatchCorp(1, P), C);
  EXPECT_EQ(g.WatchText1(1, P), "50.00");
  // A new row gets the same quote in both texts, so it starts with the neutral mark 0 instead of
  // showing a move.
  EXPECT_EQ(g.WatchText2(1, P), "50.00");
  EXPECT_EQ(g.WatchValue(1, P), 0);
  EXPECT_EQ(g.WatchCorp(0, P), 1);
  EXPECT_EQ(Label(801), "Acme Widgets (ACME)");
  EXPECT_EQ(Label(901), "50.00");
  const auto& quote = hp.ui.State(window)->Find(901)->spec;
  EXPECT_EQ(quote.style.align, platform::Align::kRight);
  EXPECT_EQ(quote.x, 144);
  EXPECT_EQ(quote.y, 40);
  EXPECT_TRUE(hp.ui.State(window)->Find(801)->spec.style.notify);

  ToggleWatchList(g, 0);
  EXPECT_EQ(g.WatchCorp(1, P), 0);
  // The removed company is remembered so that automatic adding does not bring it straight back.
  EXPECT_EQ(g.LastUnwatched, C);
  EXPECT_EQ(Label(801), "");
  ExpectNoErrors();
}

TEST_F(WatchListTest, NameTexts) {
  // A cut of 0 leaves the name whole. At 21 letters the whole name loses its symbol, while the
  // same name cut to 20 keeps it. An ampersand is doubled because a label would otherwise take it
  // as the mark of an access key.
  const struct {
    const char* name;
    const char* sym;
    std::size_t cut;
    const char* shown;
  } cases[] = {
      {"Bolt & Nut", "BN", 0, "Bolt && Nut (BN)"},
      {"Consolidated Holdings", "CONH", 0, "Consolidated Holdings"},  // 21 + 4: no symbol
      {"Consolidated Holdings", "CONH", 20, "Consolidated Holding (CONH)"},
      {"Transcontinental Railway", "TRR", 20, "Transcontinental Rai (TRR)"},
  };
  for (const auto& c : cases) {
    Stock(402, c.name, c.sym);
    EXPECT_EQ(WatchNameText(g, 402, c.cut), c.shown) << c.name << " " << c.cut;
  }
  Stock(402, "Consolidated Holdings", "CONH");
  g.Selected = 402;
  ToggleWatchList(g, 0);
  EXPECT_EQ(Label(801), "Consolidated Holdings");  // the rebuild shows the whole name
}

TEST_F(WatchListTest, AutomaticAddingOnlyAddsAndSkipsWhatWasRemoved) {
  // After the plain success, each case blocks adding in one way: the setting is off, the company
  // was the last or the one before last to be removed, or the list is full.
  const struct {
    int auto_add, last, prev, listed_rows;
    bool added;
  } cases[] = {
      {1, 0, 0, 0, true}, {0, 0, 0, 0, false}, {1, C, 0, 0, false},
      {1, 0, C, 0, false}, {1, 0, 0, 15, false},
  };
  for (const auto& c : cases) {
    WatchWorld w;
    w.g.AutoAddSetting = c.auto_add;
    w.g.LastUnwatched = c.last;
    w.g.PrevUnwatched = c.prev;
    w.Rows(c.listed_rows);
    ToggleWatchList(w.g, 1);
    // On a full list the only place to look is row 15, which must still hold 430.
    EXPECT_EQ(w.g.WatchCorp(c.listed_rows == 15 ? 15 : 1, P) == C, c.added) << c.auto_add << c.last << c.prev;
    // Automatic adding stays silent even on a full list, where the button would ask which stock to
    // remove.
    EXPECT_TRUE(w.hp.ui.Boxes().empty());
  }
  WatchWorld w;  // a listed company stays listed
  w.g.AutoAddSetting = 1;
  ToggleWatchList(w.g, 0);
  ToggleWatchList(w.g, 1);
  EXPECT_EQ(w.g.WatchCorp(1, P), C);
}

TEST_F(WatchListTest, WithoutASelectionTheButtonExplainsItself) {
  g.Selected = 0;
  hp.ui.AnswerBox("Tessarine", platform::Answer::kOk);
  ToggleWatchList(g, 0);
  EXPECT_TRUE(Has(Box("Tessarine").text, "You must first choose a company as 'Selected Company'"));
  EXPECT_EQ(g.WatchCorp(1, P), 0);
  g.LastCorp = C;  // the company selected before serves instead
  ToggleWatchList(g, 0);
  EXPECT_EQ(g.WatchCorp(1, P), C);
}

TEST_F(WatchListTest, AFullListAsksWhichStockToRemove) {
  Rows(15);
  g.AutoAddSetting = 1;
  hp.ui.AnswerBox("Stock Quotes Watch List is Full", platform::Answer::kOk);
  std::vector<std::string> lines;
  hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    lines = f.Items(301);
    // Items count from 0 and two heading lines come first, so index 4 is the third stock: 400 + 2
    // * 3 = 406.
    f.Select(301, 4);  // the third stock, 406
    f.DoubleClick(301);
  });
  ToggleWatchList(g, 0);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "CLICK ON A STOCK TO REMOVE IT FROM THE STREAMING QUOTES WATCH LIST:");
  EXPECT_EQ(lines[1], std::string(67, '-'));
  EXPECT_TRUE(Has(Box("Stock Quotes Watch List is Full").text, "before you can add Acme Widgets."));
  EXPECT_EQ(g.WatchCorp(3, P), C);  // in the row 406 left
  // The new company takes over the freed row and the rows below do not move, so 430 is still last.
  EXPECT_EQ(g.WatchCorp(15, P), 430);
  EXPECT_EQ(g.LastUnwatched, 406);
  ExpectNoErrors();
}

TEST_F(WatchListTest, AFullListStaysWhenThePlayerCancels) {
  Rows(15);
  hp.ui.AnswerBox("Stock Quotes Watch List is Full", platform::Answer::kCancel);
  const auto before = Listed();
  ToggleWatchList(g, 0);
  EXPECT_EQ(Listed(), before);
}

TEST_F(WatchListTest, PickListLinesAndTheEmptyList) {
  EXPECT_EQ(PickFromWatchList(g, 1), 0);
  EXPECT_EQ(Notices().back(), "Unable to select stock from list. (Watch List is empty.)");
  Rows(2);
  std::vector<std::string> lines;
  hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    lines = f.Items(301);
    f.Select(301, 3);
    f.DoubleClick(301);
  });
  EXPECT_EQ(PickFromWatchList(g, 1), 404);
  EXPECT_EQ(g.Selected, 404);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "CLICK ON THE STOCK YOU WISH TO SELECT NOW AS THE 'SELECTED COMPANY':");
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the line and leaves the rest open.
  EXPECT_EQ(lines[2].rfind("Firm 402 (F402)", 0), 0u);
  // Without a game the pick gives 0 although two rows are still listed.
  g.NoGame = "Y";
  EXPECT_EQ(PickFromWatchList(g, 0), 0);
}

TEST_F(WatchListTest, RefreshMarksTheMoves) {
  const struct {
    double value;  // C's market value before the refresh (was 50.00 a share)
    int mark_before, mark;
  } cases[] = {{510, 0, 1}, {490, 1, -1}};
  // Both values lie 2% from 500, more than the 1.5% a quote may drift, so drift cannot reverse the
  // move: 510 * 0.985 = 502.35 and 490 * 1.015 = 497.35. The second case starts with the opposite
  // mark to show that it is overwritten.
  for (const auto& c : cases) {
    WatchWorld w;
    w.g.WatchCorp(1, P) = C;
    w.g.WatchText2(1, P) = "50.00";
    w.g.WatchValue(1, P) = c.mark_before;
    w.g.MktValue(C) = c.value;
    RefreshWatchList(w.g, C, C);
    EXPECT_EQ(w.g.WatchValue(1, P), c.mark) << c.value;
    // The refresh moves the latest quote into the former one before writing the new quote.
    EXPECT_EQ(w.g.WatchText1(1, P), "50.00");
    EXPECT_EQ(w.Label(901), w.g.WatchText2(1, P));
    // A rise shows in light green (10), a fall in light red (12).
    EXPECT_EQ(w.Window().Colours(901).first, c.mark > 0 ? 10 : 12) << c.value;
  }
}

TEST_F(WatchListTest, AnUnchangedQuoteKeepsItsMarkAndSometimesDrifts) {
  int drifted = 0, neutral = 0;
  // Fixed seeds make the counts below repeatable while still sampling the random drift 200 times.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    WatchWorld w;
    w.g.rng.Seed(seed);
    w.g.WatchCorp(1, P) = C;
    w.g.WatchText2(1, P) = "50.00";
    w.g.WatchValue(1, P) = 1;
    RefreshWatchList(w.g, 11, 1600);
    const double v = w.g.MktValue(C);
    ASSERT_GE(v, 500 * 0.985);
    ASSERT_LE(v, 500 * 1.015);
    if (v != 500) ++drifted;
    const double now = text::Val(w.g.WatchText2(1, P));
    // If the quote still reads 50.00 the mark either stays or turns neutral by chance; otherwise
    // it has to follow the direction of the drift.
    if (now == 50) {
      EXPECT_TRUE(w.g.WatchValue(1, P) == 1 || w.g.WatchValue(1, P) == 0);
      if (w.g.WatchValue(1, P) == 0) ++neutral;
    } else {
      EXPECT_EQ(w.g.WatchValue(1, P), now > 50 ? 1 : -1);
    }
  }
  EXPECT_GT(drifted, 100);  // six in ten expected: 120
  EXPECT_LT(drifted, 140);
  // About 80 runs do not drift, and one in 25 of those turns neutral, so only around three are
  // expected. The check therefore asks for no more than one.
  EXPECT_GT(neutral, 0);
}

TEST_F(WatchListTest, GoneCompaniesLeaveAndTheRowsCloseUpAtTheRebuild) {
  Rows(4);
  // Status 2 takes the company off the list. The refresh only zeroes its row and leaves a gap at
  // row 2; the rebuild then moves 406 and 408 up and recounts row 0 from 4 to 3.
  g.ST(404) = 2;
  RefreshWatchList(g, 11, 1600);
  EXPECT_EQ(Listed()[1], 0);
  BuildWatchListRows(g, 2);
  EXPECT_EQ(Listed(), (std::vector<int>{402, 406, 408, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g.WatchCorp(0, P), 3);
  EXPECT_EQ(Label(802), "Firm 406 (F406)");
  EXPECT_EQ(Label(804), "");
}

// The first company of all is a company like any other: its row stays,
// shows its name and counts as used.
TEST_F(WatchListTest, TheFirstCompanyHasARow) {
  Rows(1);
  Stock(11);
  g.WatchCorp(2, P) = 11;
  // The count is set wrong on purpose: the rebuild has to find both used rows by itself and write
  // 2.
  g.WatchCorp(0, P) = 0;
  BuildWatchListRows(g, 2);
  EXPECT_EQ(g.WatchCorp(2, P), 11);
  EXPECT_EQ(g.WatchCorp(0, P), 2);
  EXPECT_EQ(Label(802), "Firm 11 (F11)");
}

// An unchanged quote goes back to the neutral colour one refresh in 25.
TEST_F(WatchListTest, AnUnchangedQuoteTurnsNeutralOneTimeIn25) {
  g.GameLoaded = 0;  // the value does not drift: the quote stays the same
  Rows(1);
  int neutral = 0;
  for (int i = 0; i < 1000; ++i) {
    // The mark is set again on each pass, since a row once neutral would otherwise stay at 0 and
    // be counted again.
    g.WatchValue(1, P) = 1;
    RefreshWatchList(g, 402, 402);
    ASSERT_EQ(g.WatchText2(1, P), "20.00");
    neutral += g.WatchValue(1, P) == 0;
  }
  EXPECT_GT(neutral, 25);  // 40 expected
  EXPECT_LT(neutral, 60);
}

// Only a human player of the game has his rows re-quoted.
TEST_F(WatchListTest, OnlyAPlayerOfTheGameHasHisRowsRequoted) {
  const struct {
    int32_t player;
    bool requoted;
  } cases[] = {{2, true}, {3, false}};  // a game of two
  for (const auto& c : cases) {
    WatchWorld w;
    w.g.PLAYER = c.player;
    w.g.WatchCorp(1, c.player) = C;
    // A stale text that cannot be C's real quote of about 50.00, so a change proves the row was
    // re-quoted.
    w.g.WatchText2(1, c.player) = "1.00";
    RefreshWatchList(w.g, C, C);
    EXPECT_EQ(w.g.WatchText2(1, c.player) != "1.00", c.requoted) << c.player;
  }
}

// After a re-quote the main window shows the rating of the selected
// company, the first company included.
TEST_F(WatchListTest, ARequoteRatesTheSelectedCompany) {
  const struct {
    int32_t selected;
    bool rated;
  } cases[] = {{kBank, true}, {10, false}};
  for (const auto& c : cases) {
    WatchWorld w;
    w.g.hForm1 = w.hp.ui.NewForm(0, {"FORM1", "Tessarine", 0, 0, 500, 300});
    // The placeholder text shows whether the label was written at all. Company 10 lies just below
    // the first one, 11, and must leave it alone.
    w.hp.ui.AddControl(w.g.hForm1, {platform::ControlKind::kLabel, kPriceLabel, "(old)", 0, 0, 100, 10});
    w.g.Selected = c.selected;
    RefreshWatchList(w.g, C, C);
    const std::string shown = w.hp.ui.GetText(w.g.hForm1, kPriceLabel);
    EXPECT_EQ(shown != "(old)", c.rated) << c.selected;
    if (c.rated) {
      EXPECT_EQ(shown, w.g.RatingLine);
    }
  }
}

// One quote refresh in six re-quotes a block of companies instead of drawn
// rows: 540..1070 when Seed MOD 3 is 0, 1070..1600 when it is 1 and 11..541
// when it is 2. With no used rows counted in row 0 only a block reaches the
// row.
TEST_F(WatchListTest, QuoteRefreshBlocks) {
  // The companies sit on both sides of the block limits. 1070 belongs to two blocks, so it is
  // reached with Seed 0 and with Seed 1.
  const struct {
    int32_t seed, company;
    bool reached;
  } cases[] = {{0, 539, false},  {0, 540, true},  {0, 1070, true}, {0, 1071, false}, {1, 1069, false},
               {1, 1070, true},  {1, 1600, true}, {2, 11, true},   {2, 541, true},   {2, 542, false}};
  for (const auto& c : cases) {
    WatchWorld w;
    w.g.Seed = c.seed;
    w.Stock(c.company);
    w.g.WatchCorp(1, P) = c.company;
    w.g.WatchCorp(0, P) = 0;
    int reached = 0;
    // One run in six takes the block, so 60 runs give about 10 hits for a company inside it. A
    // company outside must not be hit even once.
    for (int run = 0; run < 60; ++run) {
      w.g.WatchText2(1, P) = "1.00";
      QuoteRefresh(w.g);
      reached += w.g.WatchText2(1, P) != "1.00";
    }
    if (c.reached) {
      EXPECT_GT(reached, 4) << c.seed << " " << c.company;  // ten expected
      EXPECT_LT(reached, 16) << c.seed << " " << c.company;
    } else {
      EXPECT_EQ(reached, 0) << c.seed << " " << c.company;
    }
  }
}

TEST_F(WatchListTest, NothingHappensForAComputerPlayer) {
  Rows(2);
  g.IsComputer(P) = 1;
  // A working refresh would drop this company, so finding 402 still in row 1 shows that the
  // refresh did nothing.
  g.ST(402) = 2;
  RefreshWatchList(g, 11, 1600);
  BuildWatchListRows(g, 2);
  for (int i = 0; i < 20; ++i) QuoteRefresh(g);
  EXPECT_EQ(g.WatchCorp(1, P), 402);
  EXPECT_EQ(Label(801), "<none>");
}

TEST_F(WatchListTest, RebuildForAnotherPlayerOnlyOnce) {
  Rows(1);
  // With 0 as second argument the rebuild runs only if the rows were last built for another
  // player. Here they count as built for P, so no labels appear; once the value is 2 the rows are
  // drawn and P is recorded.
  g.WatchBuiltFor = P;
  BuildWatchListRows(g, 0);
  EXPECT_EQ(Label(801), "<none>");
  g.WatchBuiltFor = 2;
  BuildWatchListRows(g, 0);
  EXPECT_EQ(Label(801), "Firm 402 (F402)");
  EXPECT_EQ(g.WatchBuiltFor, P);
}

// Fifteen rows showing a stale quote: each row re-quoted shows another.
// Draws of rows may repeat, so the rows re-quoted are at most the draws; a
// whole block (Seed 2: companies 11..541) re-quotes all fifteen.
TEST_F(WatchListTest, QuoteRefreshDrawsMoreRowsAtASlowTicker) {
  const struct {
    int speed;
    int least, most;
  } cases[] = {{100, 1, 4}, {1, 5, 15}, {65, 1, 9}};  // at 65: six to nine draws
  for (const auto& c : cases) {
    bool saw_block = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      WatchWorld w;
      w.g.TickerSpeed = c.speed;
      // Seed 2 selects the block 11..541, which covers all the listed companies, 402 to 430.
      w.g.Seed = 2;
      w.Rows(15);
      for (int r = 1; r <= 15; ++r) w.g.WatchText2(r, P) = "1.00";
      w.g.rng.Seed(seed);
      QuoteRefresh(w.g);
      int requoted = 0;
      for (int r = 1; r <= 15; ++r) requoted += w.g.WatchText2(r, P) != "1.00";
      // Where the draws cannot reach 15 rows, a count of 15 can only come from a block and is left
      // out of the limits. At speed 1 fifteen is within the limits, so such a run is checked like
      // the others.
      if (requoted == 15 && c.most < 15) {
        saw_block = true;
        continue;
      }
      EXPECT_GE(requoted, c.least) << c.speed << " seed " << seed;
      EXPECT_LE(requoted, c.most) << c.speed << " seed " << seed;
    }
    if (c.speed == 100) {
      EXPECT_TRUE(saw_block);
    }
  }
}

TEST_F(WatchListTest, BankruptcyNoticeReplacesTheRows) {
  Rows(3);
  g.PlayerStatus(P) = "...OUT...";
  hp.ui.AnswerBox("Bankruptcy Notice", platform::Answer::kOk);
  BuildWatchListRows(g, 3);
  EXPECT_EQ(Box("Bankruptcy Notice").text, "Ann has run out of places to hide from creditors!");
  EXPECT_EQ(Box("Bankruptcy Notice").icon, platform::Icon::kStop);
  EXPECT_EQ(g.WatchCorp(1, P), 0);
  EXPECT_EQ(Label(808), "YOU ARE BANKRUPT!");
  // The notice stands in place of the eighth of fifteen rows, with rows 17 apart: 25 + 17 * 8 =
  // 161.
  EXPECT_EQ(hp.ui.State(window)->Find(808)->spec.y, 25 + 17 * 8);
}

TEST_F(WatchListTest, ClearingAsksOnlyForFiveOrMore) {
  const struct {
    int rows;
    bool asks;
  } cases[] = {{4, false}, {5, true}};
  for (const auto& c : cases) {
    WatchWorld w;
    w.Rows(c.rows);
    w.g.Selected = C;
    // The answer is queued for both cases, but with four rows the list is cleared without the box
    // being shown.
    w.hp.ui.AnswerBox("Clear Stock Quotes Watch List", platform::Answer::kYes);
    ClearWatchList(w.g);
    EXPECT_EQ(w.Shown("Clear Stock Quotes Watch List"), c.asks) << c.rows;
    EXPECT_EQ(w.g.WatchCorp(1, P), 0);
    // Clearing remembers the selected company as removed, although it was not in a row, so
    // automatic adding does not put it back at once.
    EXPECT_EQ(w.g.LastUnwatched, C);
  }
  WatchWorld w;
  w.Rows(6);
  w.hp.ui.AnswerBox("Clear Stock Quotes Watch List", platform::Answer::kNo);
  ClearWatchList(w.g);
  // Answering No leaves the list as it was: row 6 still holds 400 + 2 * 6 = 412.
  EXPECT_EQ(w.g.WatchCorp(6, P), 412);
}

TEST_F(WatchListTest, FillAddsStocksConvertiblesAndOptionUnderlyings) {
  Stock(402);
  Stock(403);
  Stock(404);
  Hold(P, 1, C, 100, 5000);
  // A negative amount is a short position, which counts as a holding here just as an owned one
  // does.
  Hold(P, 2, 402, -50, 1000);
  g.BondHoldIssuer(1, P) = 403;
  g.BondHoldFace(1, P) = 5;
  g.BCOUP(403) = "2035cv|300|@05.00";
  g.OptionLedger(0) = "1";
  // The first field names the underlying stock, 404, and that is the company to be listed.
  g.OptionLedger(1) = "404|1|1|2|50|6|2031|900";
  WatchAllHoldings(g);
  // The order is part of the check: stocks in holding order, then the issuer of the convertible
  // bond, then the option's underlying.
  EXPECT_EQ(Listed()[0], C);
  EXPECT_EQ(Listed()[1], 402);
  EXPECT_EQ(Listed()[2], 403);
  EXPECT_EQ(Listed()[3], 404);
  EXPECT_EQ(Notices().back(),
            "The stocks of all companies in which you have equity positions (stocks, convertible bonds, and options "
            "you own or have shorted) were added to the Watch List");
  EXPECT_EQ(Label(804), "Firm 404 (F404)");
  for (int r = 1; r <= 4; ++r) EXPECT_LE(std::abs(g.WatchValue(r, P)), 1);
  // A second fill finds nothing new to add and must say so instead of reporting an addition.
  WatchAllHoldings(g);
  EXPECT_TRUE(Has(Notices().back(), "were already on the Watch List"));
}

TEST_F(WatchListTest, FillReportsAFullListAndNothingHeld) {
  WatchAllHoldings(g);
  EXPECT_EQ(Notices().back(),
            "You do not own or have short positions in any stocks, convertible bonds, or options at present...");
  // Fourteen rows leave just one free, so C goes into row 15 and the notice has to report a full
  // list.
  Rows(14);
  Hold(P, 1, C, 100, 5000);
  WatchAllHoldings(g);
  EXPECT_EQ(g.WatchCorp(15, P), C);
  EXPECT_TRUE(Has(Notices().back(), "options you own) were added to the Watch List, which is full"));
}

TEST_F(WatchListTest, AClickOnARowSelectsItsCompany) {
  Rows(2);
  BuildWatchListRows(g, 2);
  // The control number gives the row: 802 is row 2, company 404. 951 belongs to no row, so the
  // click is reported as not handled.
  EXPECT_TRUE(WatchRowClick(g, 802));
  EXPECT_EQ(g.Selected, 404);
  EXPECT_FALSE(WatchRowClick(g, 951));
}

}  // namespace
}  // namespace tess::testing::watch_list_test
