// Least version until the information-menu dispatcher is built: a button
// whose report exists runs it, every other button tells the player that its
// report is not in this version yet. The submenu is not rebuilt after a
// report that changed the selection.
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/industry_reports.h"
#include "market/interest_report.h"
#include "market/report_text.h"
#include "platform/ui.h"
#include "reports/bank_loans.h"
#include "reports/earnings.h"
#include "reports/econ_stats.h"
#include "reports/industry_summary.h"
#include "reports/info_dispatch.h"
#include "reports/listings.h"
#include "reports/ranked_lists.h"
#include "reports/research.h"
#include "reports/search.h"
#include "reports/standings.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/not_built.h"
#include "shell/play/main_refresh.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/symbol_box.h"
#include "shell/play/turns.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

// The company submenu's report codes past 13, as the buttons of insurers,
// holding companies and funds reach them.
enum CompanyCode : int32_t {
  kFuturesCode = 14,
  kPhysicalCode = 15,
  kCashFlowCode = 16,
};

// The computer player whose turn it is, or the one the screen acts for.
bool ComputerHoldsTurn(GameState& g) {
  if (g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers && g.IsComputer(g.PLAYER) == 1) return true;
  const int32_t a = g.ActivePlayer;
  return a >= 1 && a <= g.NumPlayers && g.IsComputer(a) == 1;
}

void EndComputerTurn(GameState& g) {
  g.TurnTrades = 5;
  UpdateAll(g);
  g.TickerHeld = "Y";
  TurnEnded(g);
  if (g.NoGame != "Y") g.TickerHeld = "N";
}

// Button k of the company submenu as a report code: the shorter submenus of
// insurers, holding companies and funds move their last buttons up.
int32_t CompanyCodeOf(GameState& g, int32_t k) {
  if (g.Selected <= kLastBank) return k;
  const int32_t type = g.IndNum(g.Selected);
  if (type == kInsurerIndustry) {
    if (k == 11) return kCashFlowCode;
    if (k == 10) return kFuturesCode;
    if (k == 9) return 10;
    return k;
  }
  if (type >= kHoldingIndustry) {
    if (k == 12) return kCashFlowCode;
    if (k == 11) return kPhysicalCode;
    if (k == 10) return kFuturesCode;
    if (k == 9) return 10;
    return k;
  }
  if (k == 13) return kCashFlowCode;
  if (k == 12) return kPhysicalCode;
  if (k == 11) return kFuturesCode;
  return k;
}

void CreditInfo(GameState& g) {
  const int32_t n = g.Selected;
  if (n >= 1 && n <= kMaxEntity && g.ST(n) == 2) {
    Status2Mesg(g, n);
    return;
  }
  g.ModeWord = "CHANGESYM";
  g.InfoText1.clear();
  g.InfoText2.clear();
  g.InfoText3 = "Credit Info for " + g.CorpName(n);
  InBox(g, 1);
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

// The selected entity's futures; the player's own position picked from the
// list is closed out.
void FuturesOfSelected(GameState& g) {
  const int32_t pick = ListCommodities(g, g.Selected, 1);
  if (pick > 0) CloseOutFutures(g, pick);
}

// The portfolio listing of the Selected entity with both stocks and bonds;
// mode -3 shows the tax basis.
void PortfolioOfSelected(GameState& g, int32_t mode) {
  g.PassVal1 = mode;
  g.PickWhat = "ChangeCorp";
  Portfolio(g, g.Selected);
}

void CompanyReport(GameState& g, int32_t code) {
  switch (code) {
    case 1: g.PickWhat.clear(); ResearchReport(g); return;
    case 2: g.PickWhat.clear(); Profiles(g, g.Selected); return;
    case 3: g.PickWhat.clear(); EarnReport(g, g.Selected); return;
    case 4: g.PickWhat = "ChangeCorp"; DispShareList(g, g.Selected, 1); return;
    case 5: PortfolioOfSelected(g, 3); return;
    case 6: NotInThisVersion(g, "The diagram of holdings"); return;
    case 7: CreditInfo(g); return;
    case 8: IndustrySummaryOfSelected(g); return;
    case 9: IndustryOrLoans(g); return;
    case 10: PortfolioOfSelected(g, -3); return;
    case kFuturesCode: FuturesOfSelected(g); return;
    case kPhysicalCode: NotInThisVersion(g, "The list of physical commodities"); return;
    case kCashFlowCode: CashFlowProj(g, g.Selected, 0); return;
    default: return;  // a player's buttons 11 to 13 start nothing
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
    case 12: CloseAllPopups(g, 2); ShowDBSearch(g, 0); return;
    case 13: NotInThisVersion(g, "Who Owns What"); return;
    default: return;
  }
}

}  // namespace

void InfoMenuChoice(GameState& g, int32_t k) {
  RecordCall(g, "InfoMenuChoice", k);
  if (ComputerHoldsTurn(g) && g.NoGame != "Y") {
    EndComputerTurn(g);
    return;
  }
  platform::Ui& ui = g.ui();
  const bool submenu = g.hForm2 != 0 && ui.IsOpen(g.hForm2);
  if (submenu) ui.ShowForm(g.hForm2, false);  // the report shows in its place
  g.ActivePlayer = g.PLAYER;
  g.ActivePlayerName = g.CurPlayerName;
  if (g.InfoMode == 1) CompanyReport(g, CompanyCodeOf(g, k));
  if (g.InfoMode == 2) EconomyReport(g, k);
  if (submenu && ui.IsOpen(g.hForm2)) ui.ShowForm(g.hForm2, true);
  UpdateAll(g);
}

}  // namespace tess
