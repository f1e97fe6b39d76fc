// The information submenus' dispatcher: a report button becomes a report
// code, the report runs while the submenu is hidden, and a report that
// changed the selection asks for the submenu to be opened again.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/holdings.h"
#include "market/industry_reports.h"
#include "market/interest_report.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/bank_loans.h"
#include "reports/earnings.h"
#include "reports/econ_stats.h"
#include "reports/industry_summary.h"
#include "reports/info_dispatch.h"
#include "reports/listings.h"
#include "reports/ownership.h"
#include "reports/ranked_lists.h"
#include "reports/research.h"
#include "reports/search.h"
#include "reports/standings.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/main_refresh.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/symbol_box.h"
#include "shell/play/ticker.h"
#include "shell/play/turns.h"
#include "single/single_tables.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_views.h"
#include "trading/futures_desk.h"
#include "trading/options.h"
#include "trading/phys_report.h"
#include "trading/physical.h"

namespace tess {
namespace {

// The company submenu's report codes past 13, as the buttons of insurers,
// holding companies and funds reach them.
enum CompanyCode : int32_t {
  kFuturesCode = 14,
  kPhysicalCode = 15,
  kCashFlowCode = 16,
};

// A stopped game lets time pass after a search that picked nothing, up to
// this COCNT.
constexpr int32_t kSilentLimit = 1590;

// What a run of ProcessAll leaves: the ledger record clicked, for its error
// report, and the submenu to open again (0 none, 1 company, 2 industry and
// economy).
struct Clicked {
  long record = 0;
  std::string text;
  int16_t reopen = 0;
};

// The computer player whose turn it is, or the one the screen acts for.
bool ComputerHoldsTurn(GameState& g) {
  if (g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers && g.IsComputer(g.PLAYER) == 1) return true;
  const int32_t a = g.ActivePlayer;
  return a >= 1 && a <= g.NumPlayers && a <= kMaxPlayers && g.IsComputer(a) == 1;
}

void EndComputerTurn(GameState& g) {
  g.TurnTrades = kTradesPerTurn;
  UpdateAll(g);
  g.TickerHeld = "Y";
  TurnEnded(g);
  if (g.NoGame != "Y") g.TickerHeld = "N";
}

// Button k of the company submenu as a report code: the shorter submenus of
// insurers, holding companies and funds move their last buttons up. Each
// rewrite applies to what the one before it left.
int32_t CompanyCodeOf(GameState& g, int32_t k) {
  if (g.Selected <= kLastBank) return k;
  const int32_t type = g.IndNum(g.Selected);
  if (type == kInsurerIndustry) {
    if (k == 11) k = kCashFlowCode;
    if (k == 10) k = kFuturesCode;
    if (k == 9) k = 10;
  } else if (type >= kHoldingIndustry) {
    if (k == 12) k = kCashFlowCode;
    if (k == 11) k = kPhysicalCode;
    if (k == 10) k = kFuturesCode;
    if (k == 9) k = 10;
  } else if (type > kInsurerIndustry) {
    if (k == 13) k = kCashFlowCode;
    if (k == 12) k = kPhysicalCode;
    if (k == 11) k = kFuturesCode;
  }
  return k;
}

void CloseSubmenu(GameState& g) {
  if (const platform::FormHandle f = g.ui().FindForm("FORM2")) g.ui().EndForm(f, 0);
  g.Form2Open = 0;
}

// False for a gone company, whose fate is told instead.
bool CreditInfo(GameState& g) {
  const int32_t n = g.Selected;
  if (n >= 1 && n <= kMaxEntity && g.ST(n) == 2) {
    Status2Mesg(g, n);
    return false;
  }
  g.ModeWord = "CHANGESYM";
  g.InfoText1.clear();
  g.InfoText2.clear();
  g.InfoText3 = "Credit Info for " + g.CorpName(n);
  InBox(g, 1);
  return true;
}

// Button 9: a bank's loans, an operating company's industry projection.
void IndustryOrLoans(GameState& g) {
  const int32_t n = g.Selected;
  if (n <= kMaxPlayers) return;
  const int32_t type = g.IndNum(n);
  if (type == kBankIndustry) {
    g.PickWhat = "ChangeCorp";
    ListLoans(g, 0);
  } else if (type > kInsurerIndustry && type < kHoldingIndustry) {
    g.PickWhat = "ChangeCorp";
    SingleIndustryProjections(g, static_cast<int16_t>(type));
  }
}

// The summary of the Selected company's industry; a player's selection
// shows the selected industry.
void IndustrySummaryOfSelected(GameState& g) {
  g.PickWhat = "ChangeCorp";
  IndSummary(g, g.Selected <= kMaxPlayers ? g.SelectedInd : g.IndNum(g.Selected));
}

// The shareholder list asks for the company submenu again, unless the
// turn's transactions are used up.
void ShareholderList(GameState& g, int16_t& reopen) {
  const int32_t before = g.Selected;
  g.PickWhat = "ChangeCorp";
  DispShareList(g, g.Selected, 1);
  if (g.Selected == before && g.TurnTrades < kTradesPerTurn) reopen = 1;
}

// Options, stocks, government or corporate bonds; values n on the way.
bool HoldsSomething(GameState& g, int32_t n) {
  CorpInfoItems(g, n);
  return FindOptionPositions(g, n, 0, 0, 0) != 0 || g.HoldCorp(0, n) != 0 || g.GovBondVal != 0 ||
         g.CorpBondVal != 0;
}

bool OfferOwnPortfolio(GameState& g) {
  const std::string text = g.CorpName(g.Selected) + " has no stocks or bond holdings.\r\r"
                           "Do you want to display your portfolio, instead?";
  return g.ui().MessageBox({text, "Show Your Portfolio Instead?", platform::Buttons::kYesNo,
                            platform::Icon::kQuestion, 2, true}) == platform::Answer::kYes;
}

// Code 5 lists the portfolio, code 10 its tax basis; a corporation that
// holds nothing may give way to the player's own portfolio.
void PortfolioListing(GameState& g, int32_t code) {
  g.PassVal1 = code == 5 ? 3 : -3;
  g.PickWhat = "ChangeCorp";
  const bool empty = !HoldsSomething(g, g.Selected);
  const bool still_asked = std::abs(g.PassVal1) == 3;
  if (still_asked && IsCorp(g.Selected) && empty && HoldsSomething(g, g.PLAYER)) {
    if (OfferOwnPortfolio(g)) {
      MyPortfolio(g, 0, 1);
    } else {
      g.PassVal1 = 0;
    }
    return;
  }
  Portfolio(g, g.Selected);
}

// A ledger record the acting player owns, picked from a report: true when
// it may be closed out.
bool OwnRecord(GameState& g, const Ledger& ledger, long n, Clicked& clicked) {
  clicked = {n, n >= 1 && n <= ledger.Hi() ? ledger(n) : std::string()};
  if (g.NoGame == "Y" || n < 1 || n > static_cast<long>(text::Val(ledger(0))) || n > ledger.Hi()) return false;
  return text::CInt(text::Val(text::ParseField(ledger(n), "|", 2))) == g.ActivePlayer;
}

void FuturesOfSelected(GameState& g, Clicked& clicked) {
  g.ActivePlayer = g.PLAYER;
  const int32_t n = ListCommodities(g, g.Selected, 1);
  if (!OwnRecord(g, g.FuturesLedger, n, clicked)) return;
  CloseSubmenu(g);
  CloseOutFutures(g, n);
}

void PhysicalOfSelected(GameState& g, Clicked& clicked) {
  g.ActivePlayer = g.PLAYER;
  const int32_t n = ListPhysCommod(g, g.Selected, 0);
  if (!OwnRecord(g, g.PhysLedger, n, clicked)) return;
  CloseSubmenu(g);
  g.CommodSel = text::Trim(text::ParseField(g.PhysLedger(n), "|", 1));
  FrontSellPhysCommod(g, g.ActivePlayer, n, 0, 0);
  EnableMainControls(g);
}

void HoldingsDiagram(GameState& g) {
  ShowHoldingsDiagram(g, g.hForm1);
  g.Form12Open = 0;
}

// Runs company report `code`; false when it returned at once.
bool CompanyReport(GameState& g, int32_t code, Clicked& clicked) {
  switch (code) {
    case 1: g.PickWhat.clear(); ResearchReport(g); return true;
    case 2: g.PickWhat.clear(); Profiles(g, g.Selected); return true;
    case 3: g.PickWhat.clear(); EarnReport(g, g.Selected); return true;
    case 4: ShareholderList(g, clicked.reopen); return true;
    case 5:
    case 10: PortfolioListing(g, code); return true;
    case 6: HoldingsDiagram(g); return true;
    case 7: return CreditInfo(g);
    case 8: IndustrySummaryOfSelected(g); return true;
    case 9: IndustryOrLoans(g); return true;
    case kFuturesCode: FuturesOfSelected(g, clicked); return true;
    case kPhysicalCode: PhysicalOfSelected(g, clicked); return true;
    case kCashFlowCode: CashFlowProj(g, g.Selected, 0); return true;
    default: return true;  // a player's buttons 11 to 13 start nothing
  }
}

// The newest headlines, oldest first, in the report window.
void RecentHeadlines(GameState& g) {
  ReportText r(61);
  int32_t k = 0;
  for (int32_t i = 1; i <= 60; ++i)
    if (g.Headlines(i).find(".............") == std::string::npos) r(++k) = " - " + g.Headlines(i);
  r(k + 1) = "@END";
  g.PickMode = "64";
  r.Show(g, k + 1, "===  Recent News Headlines  ===");
}

// The database search; one that picks nothing costs a stopped game time.
void DatabaseSearch(GameState& g) {
  const int32_t before = g.Selected;
  CloseAllPopups(g, 2);
  ShowDBSearch(g, 0);
  if (g.Selected != before) return;
  if (g.TickerState != "RUN" && g.COCNT < kSilentLimit) {
    SilentFastForward(g, 4);
  } else {
    PauseTicker(g, 0.0);
  }
}

void EconomyReport(GameState& g, int32_t k) {
  switch (k) {
    case 1: DBLists(g, 1); return;
    case 2: g.PickWhat = "ChangeInd"; AllIndustriesProjections(g); return;
    case 3: g.PickWhat = "ChangeCorp"; SingleIndustryProjections(g, static_cast<int16_t>(g.SelectedInd)); return;
    case 4: g.PickWhat = "ChangeCorp"; IndSummary(g, g.SelectedInd); return;
    case 5: EconStats(g); return;
    case 6: g.PickWhat.clear(); ShowInterest(g); return;
    case 7: RecentHeadlines(g); return;
    case 8: WhosAhead(g); return;
    case 9: DBLists(g, 3); return;
    case 10: DBLists(g, 2); return;
    case 11: DBLists(g, 4); return;
    case 12: DatabaseSearch(g); return;
    case 13: ShowWhoOwnsWhat(g, g.hForm1); return;
    default: return;
  }
}

void Dispatch(GameState& g, int32_t k, Clicked& clicked) {
  g.ActivePlayer = g.PLAYER;
  g.ActivePlayerName = g.CurPlayerName;
  const int32_t selected = g.Selected, industry = g.SelectedInd;
  PakArray(g);
  if (g.InfoMode == 1) {
    if (!CompanyReport(g, CompanyCodeOf(g, k), clicked)) return;
    if (g.Selected != selected) clicked.reopen = 1;
  } else if (g.InfoMode == 2) {
    EconomyReport(g, k);
    if (g.Selected != selected) {
      clicked.reopen = 1;
    } else if (g.SelectedInd != industry) {
      clicked.reopen = 2;
      // The single-screen desk shows the selected industry in a list of its own.
      if (g.Selected > 0) DeskCall(g, g.desk.ShowSelectedIndustry);
    }
  }
}

}  // namespace

int16_t ProcessAll(GameState& g, int32_t k) {
  Clicked clicked;
  Trap(g, "ProcessAll", [&] { Dispatch(g, k, clicked); },
       [&clicked] { return "R2 =" + text::Str(static_cast<int32_t>(clicked.record)) + "  A$ = " + clicked.text; },
       [&g] { return g.ActivePlayer; });
  return clicked.reopen;
}

int16_t InfoMenuChoice(GameState& g, int32_t k) {
  RecordCall(g, "InfoMenuChoice", k);
  if (ComputerHoldsTurn(g) && g.NoGame != "Y") {
    EndComputerTurn(g);
    return 0;
  }
  platform::Ui& ui = g.ui();
  if (const platform::FormHandle who = ui.FindForm("FORM20")) ui.EndForm(who, 0);
  g.Form20Open = 0;
  const bool submenu = g.hForm2 != 0 && ui.IsOpen(g.hForm2);
  if (submenu) ui.ShowForm(g.hForm2, false);  // the report shows in its place
  const int16_t reopen = ProcessAll(g, k);
  if (submenu && ui.IsOpen(g.hForm2)) ui.ShowForm(g.hForm2, true);
  PakArray(g);
  UpdateAll(g);
  if (reopen > 0) CloseSubmenu(g);
  return reopen;
}

}  // namespace tess
