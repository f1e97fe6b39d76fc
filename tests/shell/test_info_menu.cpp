/*
 * Opens the information submenu under a headless window driver and checks the window it builds,
 * the reports its buttons reach and what closing it does to the game. PassVal1 carries the kind, 1
 * for the company submenu and 2 for the economic one. Windows have to be scripted before
 * ShowInfoSubmenu is called, because the handlers do their clicking while that call runs. Captions
 * and geometry are mostly read afterwards, from the state the driver keeps of a closed window.
 * Tables of cases build a DeskWorld for each row, so no row inherits another's cash, ticks or
 * windows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/info_menu.h"

namespace tess::info_menu_test {
namespace {

using platform::headless::FormDriver;
using platform::headless::FormState;
using testing::DeskWorld;

constexpr int kNotesTitle = 479, kNotes = 460, kSelectLast = 477, kSelectCorp = 478, kClose = 1;
constexpr const auto& kReportIds = kInfoReportIds;

// The fixture's own world has company 500 selected. Tests that need several starting positions
// leave it alone and set up local worlds instead.
struct InfoMenuTest : ::testing::Test, DeskWorld {
  InfoMenuTest() {
    StartGame({{"A"}, {"B"}});
    Company(500, "ACME INC", "ACM");
    g.Selected = 500;
    g.SelectedName = "ACME INC";
  }

  // Opens the submenu of `kind`; `play` handles each window that comes up.
  void Open(int32_t kind, std::vector<std::function<void(FormDriver&)>> plays) {
    // Each play is registered for one FORM2, in order, so a test that expects the submenu to open
    // again passes two.
    for (auto& play : plays) hp.ui.OnForm("FORM2", std::move(play));
    g.PassVal1 = kind;
    ShowInfoSubmenu(g, g.hForm1);
  }
  void OpenAndClose(int32_t kind) {
    Open(kind, {[](FormDriver& f) { f.Click(kClose); }});
  }
  // LastForm gives 0 when no FORM2 has opened, so this may be called just after a submenu has been
  // shown.
  const FormState& Window() { return *hp.ui.State(hp.ui.LastForm("FORM2")); }
  // Buttons the window lacks are skipped, so an index here equals the button's position just when
  // all thirteen are present. Check the size before using an index.
  std::vector<std::string> ReportCaptions() {
    std::vector<std::string> c;
    for (int id : kReportIds)
      if (const auto* b = Window().Find(id)) c.push_back(b->text);
    return c;
  }
  // A holding company that player p controls holds 60 % of company n.
  void ControlledBy(int32_t p, int32_t n) {
    Company(400, "PARENT HOLDINGS", "PAR", 70);
    g.Owner(400) = p;
    g.HoldCorp(0, 400) = 1;
    // The holdings store company numbers in 16 bits, so n has to stay within the range of int16_t.
    g.HoldCorp(1, 400) = static_cast<int16_t>(n);
    g.HoldShares(1, 400) = 60;
  }
};

// The company submenu is shorter for banks, insurers, holding companies and
// funds; the window is lower and shorter by 17 units a missing button.
TEST_F(InfoMenuTest, CompanyKindsDecideTheButtonsAndTheGeometry) {
  struct Case {
    int32_t type;
    std::size_t buttons;
    int height, top, bottom;
    const char* ninth;
    const char* ninth_tip;
  };
  const char* const kTaxTip = "What was paid for the holdings, for their taxes";
  // Each further button moves the top up by 17, from 229 through 212 and 195 to 178, and the
  // bottom row down by 17, from 201 to 252. The height grows by 17 twice, from 217 to 251, but by
  // 21 for the thirteenth button, to 272.
  const Case cases[] = {{1, 10, 217, 229, 201, "List &Bank Loans", "The loans on this bank's books"},
                        {2, 11, 234, 212, 218, "Ta&x Basis Info", kTaxTip},
                        {70, 12, 251, 195, 235, "Ta&x Basis Info", kTaxTip},
                        {5, 13, 272, 178, 252, "Ind&ustry Projection",
                         "The industry's companies ranked by projected market share"}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.Company(500, "ACME INC", "ACM", c.type);
    w.g.Selected = 500;
    w.g.SelectedName = "ACME INC";
    w.g.PassVal1 = 1;
    w.hp.ui.OnForm("FORM2", [](FormDriver& f) { f.Click(kClose); });
    ShowInfoSubmenu(w.g, w.g.hForm1);
    const FormState& f = *w.hp.ui.State(w.hp.ui.LastForm("FORM2"));
    std::size_t buttons = 0;
    // Find gives null for a button the window lacks, so each comparison adds 0 or 1.
    for (int id : kReportIds) buttons += f.Find(id) != nullptr;
    EXPECT_EQ(buttons, c.buttons) << c.type;
    EXPECT_EQ(f.spec.h, c.height) << c.type;
    EXPECT_EQ(f.spec.w, 331);
    EXPECT_EQ(f.spec.y, c.top) << c.type;
    // The notes box is 42 lower than the window, as in 217 - 42 = 175. The full window is the
    // exception: 272 - 42 would be 230, but its box has 228.
    EXPECT_EQ(f.Find(kNotes)->spec.h, c.buttons == 13 ? 228 : c.height - 42) << c.type;
    EXPECT_EQ(f.Find(kClose)->spec.y, c.bottom) << c.type;
    EXPECT_EQ(f.Find(kSelectCorp)->spec.y, c.bottom) << c.type;
    EXPECT_EQ(f.Find(kReportIds[8])->text, c.ninth) << c.type;
    // The last button present sits at index buttons - 1. For type 1 that is the tenth, the tax
    // basis report, and for the other types the cash flow projection.
    EXPECT_EQ(f.Find(kReportIds[c.buttons - 1])->text,
              c.type == 1 ? "Ta&x Basis Info" : "Cash Flo&w Projection");
    EXPECT_EQ(f.caption, "Company Information Submenu (for ACME INC)");
    EXPECT_EQ(f.Find(kNotesTitle)->text, "COMPANY AND INDUSTRY NOTES:");
    EXPECT_EQ(f.Find(kReportIds[0])->tooltip, "The analysts' research report on this company");
    EXPECT_EQ(f.Find(kReportIds[8])->tooltip, c.ninth_tip) << c.type;
    EXPECT_EQ(f.Find(kClose)->tooltip, "Close this menu");
  }
}

TEST_F(InfoMenuTest, ButtonsKeepTheirPositionWhenTheCaptionsMove) {
  struct Case {
    int32_t fund;
    const char* eleventh;
  };
  // Both funds have type 71, yet their company numbers give the eleventh button different
  // captions. The choice that reaches the dispatcher must be 11 for both.
  for (const Case c : {Case{1579, "List Cr&yptocurrencies"}, Case{1581, "Ph&ysical Commodities"}}) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.Company(c.fund, "TRUST", "TRS", 71);
    w.g.Shares(c.fund) = 100;  // what its quote on the desk divides by
    w.g.Selected = c.fund;
    w.g.PassVal1 = 1;
    w.hp.ui.OnForm("FORM2", [](FormDriver& f) {
      f.Click(kReportIds[10]);
      f.Click(kClose);
    });
    ShowInfoSubmenu(w.g, w.g.hForm1);
    EXPECT_EQ(w.hp.ui.State(w.hp.ui.LastForm("FORM2"))->Find(kReportIds[10])->text, c.eleventh);
    EXPECT_TRUE(w.Called("InfoMenuChoice 11"));
  }
}

// An operating company's eleventh button lists its futures positions. A
// position picked there is the company's, not the player's: nothing is
// closed out, and the submenu stays open.
TEST_F(InfoMenuTest, TheFuturesButtonListsTheCompanysPositions) {
  // Entry 0 is set to 1 along with the single position in entry 1, whose fields are separated by
  // bars.
  g.FuturesLedger(0) = "1";
  g.FuturesLedger(1) = "GOLD|500|3|12|2031|0.45|1500.00";
  std::string caption;
  bool picked = false;
  hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    caption = f.Caption();
    const std::vector<std::string> lines = f.Items(301);
    // The loop ends with the first pick, since the double click may close the window it reads
    // from.
    for (std::size_t row = 0; row < lines.size() && !picked; ++row)
      if (lines[row].starts_with("GOLD")) {
        f.Select(301, static_cast<int>(row));
        f.DoubleClick(301);
        picked = true;
      }
    if (f.IsOpen()) f.Close();
  });
  bool still_open = false;
  Open(1, {[&](FormDriver& f) {
    f.Click(kReportIds[10]);
    // This has to be read between the report and the test's own click on the close button, which
    // would hide whether the report had closed the submenu.
    still_open = f.IsOpen();
    if (still_open) f.Click(kClose);
  }});
  EXPECT_NE(caption.find("List of Commodity & Index Futures Contracts for ACME INC as of"), std::string::npos)
      << caption;
  EXPECT_TRUE(picked);
  EXPECT_TRUE(still_open);
  // No input box may have asked for anything and the ledger entry must be unchanged, which
  // together show that the pick did not start a close-out.
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|500|3|12|2031|0.45|1500.00");
}

TEST_F(InfoMenuTest, TheEconomicSubmenuNamesTheIndustry) {
  // Industry 71 also changes the third button, which becomes the fund investment strategy.
  g.SelectedInd = 71;
  g.IndName(71) = "FUNDS";
  hp.ui.OnForm("FORM20", [](FormDriver& f) { f.Click(572); });  // Who Owns What, closed at once
  Open(2, {[](FormDriver& f) {
    f.Click(kReportIds[12]);
    f.Click(kClose);
  }});
  EXPECT_EQ(Window().caption, "Industry and Economic Info Submenu -- FUNDS");
  EXPECT_EQ(Window().Find(kNotesTitle)->text, "DAILY MARKET COMMENTARY");
  const auto captions = ReportCaptions();
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions[2], "F&und Investment Strategy");
  EXPECT_EQ(captions[12], "W&ho Owns What?");
  EXPECT_TRUE(Called("InfoMenuChoice 13"));
  // The first year's guide heads the commentary, which closes with the
  // conditions for growth.
  const std::string notes = Window().Find(kNotes)->text;
  // Searching backwards from position 0 can match at the very start alone, so a result of 0 means
  // that the notes begin with the guide.
  EXPECT_EQ(notes.rfind("HOW TO USE THIS MENU: Click on any of buttons shown on the right side of this menu to view "
                        "general economic information;",
                        0),
            0u)
      << notes;
  EXPECT_NE(notes.find("MONETARY POLICY: "), std::string::npos) << notes;
  EXPECT_NE(notes.find("\r\n\r\nECONOMY AND MARKETS: At present, the global economy is "), std::string::npos) << notes;
  EXPECT_NE(notes.find("conditions that are "), std::string::npos) << notes;
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.Form2Open, 0);
}

// The dispatcher tells a company button from an industry button by InfoMode,
// so the kind must be there while the window is up, also after a reopening.
TEST_F(InfoMenuTest, TheOpenKindIsTheDispatchersMode) {
  for (const int32_t kind : {1, 2}) {
    // InfoMode starts with the other kind, 2 for kind 1 and 1 for kind 2, so a value that was
    // merely left standing would fail.
    g.InfoMode = 3 - kind;
    std::vector<int32_t> seen;
    // The first window is left through the select button, which brings up a second one. That gives
    // seen two entries, one for each showing.
    const auto look = [this, &seen](FormDriver& f) {
      seen.push_back(g.InfoMode);
      f.Click(kSelectCorp);
    };
    hp.ui.OnForm("FORM5", [](FormDriver& f) { f.Click(2); });  // the symbol box, when it asks
    Open(kind, {look, [this, &seen](FormDriver& f) {
                  seen.push_back(g.InfoMode);
                  f.Click(kClose);
                }});
    EXPECT_EQ(seen, std::vector<int32_t>({kind, kind})) << kind;
  }
}

TEST_F(InfoMenuTest, AnyOtherKindOpensNothing) {
  g.PassVal1 = 3;
  ShowInfoSubmenu(g, g.hForm1);  // a window would fail: nothing is scripted
  EXPECT_EQ(hp.ui.LastForm("FORM2"), 0);
  // The request is used up even when no window comes of it.
  EXPECT_EQ(g.PassVal1, 0);
}

// Reading reports costs time while the ticker is off: 4 ticks for CL&OSE and
// 2 whenever the window goes, both below COCNT 1590.
TEST_F(InfoMenuTest, ClosingLetsTimePassSilently) {
  struct Case {
    const char* how;
    int32_t cocnt;
    const char* ticker;
    int32_t after;
  };
  // Closing by the button at 1000 adds 4 and then 2, which gives 1006. From 1588 the 4 lead to
  // 1592, past the limit, so the 2 are left out. At 1590 or with the ticker running nothing is
  // added, and the close box adds just the 2.
  const Case cases[] = {{"close", 1000, "", 1006}, {"close", 1588, "", 1592}, {"close", 1590, "", 1590},
                        {"close", 1000, "RUN", 1000}, {"close box", 1000, "", 1002}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.Company(500, "ACME INC", "ACM");
    w.g.Selected = 500;
    w.g.COCNT = c.cocnt;
    w.g.TickerState = c.ticker;
    w.g.PassVal1 = 1;
    const bool box = std::string(c.how) == "close box";
    w.hp.ui.OnForm("FORM2", [box](FormDriver& f) {
      if (box) {
        f.Close();
      } else {
        f.Click(kClose);
      }
    });
    ShowInfoSubmenu(w.g, w.g.hForm1);
    EXPECT_EQ(w.g.COCNT, c.after) << c.how << " " << c.cocnt << " " << c.ticker;
    // The ticks must pass without any text reaching the ticker line.
    EXPECT_EQ(w.Label(kTickerLine), "");
  }
}

TEST_F(InfoMenuTest, AControlledCompanyActsForThePlayer) {
  ControlledBy(1, 500);
  OpenAndClose(1);
  EXPECT_EQ(g.ActivePlayer, 500);
  EXPECT_EQ(g.ActivePlayerName, "ACME INC");

  // In a second world nobody controls company 500, so opening its submenu must leave player 1 as
  // the one who acts.
  DeskWorld w;
  w.StartGame({{"A"}});
  w.Company(500, "ACME INC", "ACM");
  w.g.Selected = 500;
  w.g.PassVal1 = 1;
  w.hp.ui.OnForm("FORM2", [](FormDriver& f) { f.Click(kClose); });
  ShowInfoSubmenu(w.g, w.g.hForm1);
  EXPECT_EQ(w.g.ActivePlayer, 1);
}

// An acting bank with spare cash pays back its interbank loan to the bank
// numbered one below; bank 11 has no such lender.
TEST_F(InfoMenuTest, AnActingBankRepaysItsInterbankLoan) {
  struct Case {
    int32_t bank;
    double cash, loan;
    double cash_after, loan_after, lender_after;
  };
  // With 50 in cash a loan of 30 is paid in full, which leaves 20 and lifts the lender from 100 to
  // 130. With 25 against 40 all the cash goes and 15 stay owed. Cash of 8 is too little for any
  // payment. Bank 11 pays its 30 too, but no lender is credited.
  const Case cases[] = {{20, 50, 30, 20, 0, 130}, {20, 25, 40, 0, 15, 125}, {20, 8, 40, 8, 40, 100},
                        {11, 50, 30, 20, 0, 0}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.Company(c.bank, "A BANK", "ABK", 1);
    // ControlledBy would write to the fixture's own world, so the same holding is spelled out here
    // for w.
    w.Company(400, "PARENT HOLDINGS", "PAR", 70);
    w.g.Owner(400) = 1;
    w.g.HoldCorp(0, 400) = 1;
    w.g.HoldCorp(1, 400) = static_cast<int16_t>(c.bank);
    w.g.HoldShares(1, 400) = 60;
    w.g.Cash(c.bank) = c.cash;
    w.g.Loan(c.bank) = c.loan;
    if (c.bank > 11) w.g.Cash(c.bank - 1) = 100;
    w.g.Selected = c.bank;
    w.g.PassVal1 = 1;
    w.hp.ui.OnForm("FORM2", [](FormDriver& f) { f.Click(kClose); });
    ShowInfoSubmenu(w.g, w.g.hForm1);
    EXPECT_EQ(w.g.ActivePlayer, c.bank);
    EXPECT_DOUBLE_EQ(w.g.Cash(c.bank), c.cash_after) << c.bank << " " << c.cash;
    EXPECT_DOUBLE_EQ(w.g.Loan(c.bank), c.loan_after) << c.bank << " " << c.cash;
    if (c.bank > 11) {
      EXPECT_DOUBLE_EQ(w.g.Cash(c.bank - 1), c.lender_after);
    }
  }
}

TEST_F(InfoMenuTest, SelectLastSwapsAndOpensTheSubmenuAgain) {
  Company(600, "BOLT CO", "BLT");
  g.LastCorp = 600;
  std::string first_button;
  Open(1, {[&first_button](FormDriver& f) {
             // The caption is read before the click, because the click replaces this window with a
             // new one.
             first_button = f.Text(kSelectLast);
             f.Click(kSelectLast);
           },
           [](FormDriver& f) { f.Click(kClose); }});
  EXPECT_EQ(first_button, "Selec&t BLT");
  EXPECT_EQ(g.Selected, 600);
  EXPECT_EQ(g.LastCorp, 500);
  // The two companies have changed places, so the second window offers the way back to ACM.
  EXPECT_EQ(Window().Find(kSelectLast)->text, "Selec&t ACM");
  // An empty script shows that both windows really came up; a missing second one would leave its
  // play unused.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(InfoMenuTest, SelectLastWithAGoneCompanyTellsItsFate) {
  Company(600, "BOLT CO", "BLT");
  g.ST(600) = 2;
  g.LastCorp = 600;
  std::string after;
  Open(1, {[&after](FormDriver& f) {
    f.Click(kSelectLast);
    // The window stays open after a failed selection, so the button's new caption can be read in
    // the same showing.
    after = f.Text(kSelectLast);
    f.Click(kClose);
  }});
  EXPECT_EQ(after, "Selec&t Last");
  // The company that is gone is also forgotten, while the selection stays with company 500.
  EXPECT_EQ(g.LastCorp, 0);
  EXPECT_EQ(g.Selected, 500);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "BOLT CO has been liquidated, and no longer exists.");
}

TEST_F(InfoMenuTest, SelectCorpOpensTheSubmenuAgain) {
  hp.ui.OnForm("FORM5", [](FormDriver& f) { f.Click(2); });  // the symbol box, when it asks
  Open(1, {[](FormDriver& f) { f.Click(kSelectCorp); }, [](FormDriver& f) { f.Click(kClose); }});
  int windows = 0;
  // The driver still lists closed windows, so both showings are counted here although neither is
  // open any more.
  for (auto f : hp.ui.Forms()) windows += hp.ui.State(f)->spec.name == "FORM2";
  EXPECT_EQ(windows, 2);
  EXPECT_EQ(g.Form2Open, 0);
}

}  // namespace
}  // namespace tess::info_menu_test
