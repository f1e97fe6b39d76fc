// The account window FORM29: the current player's own reports and
// positions, each entry handing over to a report or desk.
#include <string>

#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/research.h"
#include "shell/calendar.h"
#include "shell/play/main_refresh.h"
#include "shell/play/selection.h"
#include "shell/windows/buttons.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_views.h"
#include "trading/futures_desk.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

using platform::FormHandle;

// AddMenuLabel gives these ids to the labels, and AccountClick gets them back on a click. The
// close button has id 1 and is handled there without a name here.
enum AccountControl : int {
  kAccountFrame = 124,
  kFuturesEntry = 125,
  kBondsEntry = 126,
  kStatusEntry = 127,
  kStocksEntry = 128,
  kSummaryEntry = 129,
  kChartEntry = 130,
  kCashFlowEntry = 131,
  kOptionsEntry = 132,
  kEarningsEntry = 133,
};

// The account's own reports let time pass up to the last company's turn;
// the other entries up to the funds'.
constexpr int32_t kAccountSilentLimit = 1578;
constexpr int32_t kStatusSilentLimit = 1590;

// True once a game has ended but is still in memory. The window stays usable then:
// BuildAccountWindow renames the status entry, and the summary, portfolio and options entries let
// no more time pass.
bool GameOver(GameState& g) { return g.NoGame == "Y"; }

// Runs an entry that may select another company; the window closes when it
// did.
void ClosesOnSelectionChange(GameState& g, const std::function<void()>& entry) {
  const int32_t before = g.Selected;
  entry();
  // Entries that use HiddenWhile have shown the window again by this point, so the comparison must
  // come after the entry. Destroying the window also ends its message loop, which brings the main
  // window back.
  if (g.Selected != before) DestroyWindow(g, "FORM29");
}

// The hiding is nested inside the selection check, so the window is back before it may be
// destroyed. The tick comes last, when the profile is closed, and is left out after the end of a
// game.
void MyAccountSummaryBtn(GameState& g) {
  CloseAllPopups(g, 1);
  g.PickWhat = "ChangeCorp";
  ClosesOnSelectionChange(g, [&] { HiddenWhile(g, "FORM29", [&] { PersProfile(g); }); });
  if (!GameOver(g)) QuietTickStep(g, 1, kAccountSilentLimit);
}

// The stock (listing 1) or bond (listing 2) portfolio. The window steps
// aside while the listing shows, as for the summary, so that the reports of
// its row all stand in one place.
void PortfolioEntry(GameState& g, int listing) {
  CloseAllPopups(g, 1);
  // Listing 1 has the player's figures worked out first and passes 1 as the last argument of
  // MyPortfolio. Listing 2 skips that step and passes 0. PassVal1 carries the listing number in
  // both cases and is set before the portfolio opens.
  if (listing == 1) CorpInfoItems(g, g.PLAYER);
  g.PassVal1 = listing;
  g.PickWhat = "ChangeCorp";
  ClosesOnSelectionChange(g, [&] { HiddenWhile(g, "FORM29", [&] { MyPortfolio(g, 0, listing == 1 ? 1 : 0); }); });
  if (!GameOver(g)) QuietTickStep(g, 1, kAccountSilentLimit);
}

// The account window stays visible behind the options list, unlike for the summary and the
// portfolios, and two ticks pass instead of one.
void MyOptionsBtn(GameState& g) {
  CloseAllPopups(g, 1);
  ClosesOnSelectionChange(g, [&] { ListOptions(g, g.PLAYER, 0, 0); });
  if (!GameOver(g)) QuietTickStep(g, 2, kAccountSilentLimit);
}

// This entry also serves as the final report, so it does not test for the end of the game before
// letting time pass. It does not compare the selection either, so the window stays open.
void TradingStatusBtn(GameState& g) {
  CloseAllPopups(g, 1);
  StatusUpdateDialog(g, 0);
  QuietTicksOrPause(g, 4, kStatusSilentLimit);
}

// Closes no pop-ups and passes no ticks; the window only steps aside while the projection shows.
void MyCashFlowBtn(GameState& g) {
  HiddenWhile(g, "FORM29", [&] { PlayerCashFlowProj(g); });
}

// Picking another company closes the account window, and the ticks follow whether or not the
// selection changed.
void MyCompanyEarningsBtn(GameState& g) {
  CloseAllPopups(g, 1);
  ClosesOnSelectionChange(g, [&] { ChangeSelectedCompany(g, 2); });
  QuietTicksOrPause(g, 4, kStatusSilentLimit);
}

bool AccountClick(GameState& g, FormHandle f, int id) {
  switch (id) {
    case kSummaryEntry: MyAccountSummaryBtn(g); return true;
    case kStocksEntry: PortfolioEntry(g, 1); return true;
    case kBondsEntry: PortfolioEntry(g, 2); return true;
    case kChartEntry: MyChartBtn(g); return true;
    case kOptionsEntry: MyOptionsBtn(g); return true;
    case kFuturesEntry: MyFuturesBtn(g); return true;
    case kStatusEntry: TradingStatusBtn(g); return true;
    case kCashFlowEntry: MyCashFlowBtn(g); return true;
    case kEarningsEntry: MyCompanyEarningsBtn(g); return true;
    // Ending the form lets RunSeparateWindow return, so OpenMenuWindow can finish its own closing
    // steps.
    case 1:
      CloseAllPopups(g, 1);
      g.ui().EndForm(f, 0);
      g.ui().ShowForm(g.hForm1, true);
      return true;
    default: return false;
  }
}

// The status caption is chosen here once, so it keeps its wording until the window is opened
// again.
FormHandle BuildAccountWindow(GameState& g) {
  const FormHandle f = NewMenuWindow(g, "FORM29", "My_Info_Menu", 254, 160);
  AddTitleFrame(g, f, kAccountFrame, "My Account Information:", 8, 6, 238, 116);
  const std::string w = GameOver(g) ? "Final Report" : "Trading Status";
  struct Entry {
    int id, x, y;
    std::string caption;
  };
  // Three columns start 76 apart and three rows 32 apart, which leaves gaps of 6 around labels of
  // 70 by 26. The last label ends at x 238 and y 114, inside the frame, which ends at 246 and 122.
  // A further row would need a taller frame and window.
  const Entry entries[] = {{kSummaryEntry, 16, 24, "My Account Summary"},
                           {kStocksEntry, 92, 24, "My Stock &Portfolio"},
                           {kChartEntry, 168, 24, "My Net Worth Chart"},
                           {kBondsEntry, 16, 56, "My Bond Portfolio"},
                           {kOptionsEntry, 92, 56, "My Options Positions"},
                           {kFuturesEntry, 168, 56, "My Futures Positions"},
                           {kStatusEntry, 16, 88, "My " + w},
                           {kCashFlowEntry, 92, 88, "My Annual Cash Flow"},
                           {kEarningsEntry, 168, 88, "My Company Earnings"}};
  for (const Entry& e : entries) AddMenuLabel(g, f, e.id, e.caption, e.x, e.y, 70, 26, 0);
  AddCloseButton(g, f, 107, 132, 42, 20);
  // The handle is captured by value because f is a local that is gone when clicks arrive; g is
  // captured by reference and must outlive the window.
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return AccountClick(g, f, id); }));
  g.ui().SetFocus(f, kSummaryEntry);
  return f;
}

}  // namespace

// A finished game is not turned away here, since its final report is read from this window.
void ShowMyAccount(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g, "Your information will not be created until a game is begun or resumed")) return;
  OpenMenuWindow(g, g.Form29Open, [&g] { return BuildAccountWindow(g); });
}

}  // namespace tess
