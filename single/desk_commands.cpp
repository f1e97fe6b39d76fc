// The desk window's control handlers. The commands of the multi-screen
// edition's menu windows are buttons of the desk here: they hide or close no
// window of their own, and after a stock sale or a futures trade the
// pop-ups close and one tick passes.
#include <functional>
#include <map>

#include "core/market_series.h"
#include "market/valuation.h"
#include "reports/charts.h"
#include "reports/research.h"
#include "reports/search.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/desk_figures.h"
#include "shell/play/info_menu.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_commands.h"
#include "shell/play/options_refusal.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "single/desk_controls.h"
#include "single/desk_ids.h"
#include "single/desk_window.h"
#include "trading/account_views.h"
#include "trading/desk_text.h"
#include "trading/futures_desk.h"
#include "trading/options_desk.h"
#include "trading/stock_desk.h"
#include "trading/watch_commands.h"
#include "trading/watch_labels.h"
#include "trading/watch_toggle.h"

namespace tess {
namespace {

using platform::Notify;

// The last COCNT up to which a command lets time pass silently.
constexpr int32_t kAccountSilentLimit = 1578;
constexpr int32_t kSearchSilentLimit = 1590;

bool GameOver(const GameState& g) { return g.NoGame == "Y"; }

void AfterAccountEntry(GameState& g, int32_t ticks) {
  if (!GameOver(g)) QuietTickStep(g, ticks, kAccountSilentLimit);
}

// ---- research ----

void RecallSearchBtn(GameState& g) {
  const int32_t before = g.Selected;
  CloseAllPopups(g, 1);
  int32_t mode = 3;
  if (SearchDisplay(g, mode) == 0) ShowDBSearch(g, 0);
  if (g.Selected != before) {
    g.PassVal1 = 1;
    ShowInfoSubmenu(g, 0);
  } else {
    QuietTicksOrPause(g, 4, kSearchSilentLimit);
  }
}

void GeneralBtn(GameState& g) {
  if (g.Selected <= kMaxPlayers && g.SelectedInd == 0) {
    std::string notice =
        "No specific company or industry information is available until you have selected a company "
        "for viewing, trading, etc.";
    ShowMesg(g, notice);
    return;
  }
  g.PassVal1 = 2;
  ShowInfoSubmenu(g, 0);
  TickBurst(g, 1);
}

// ---- trading ----

// The figures the trade changed are written at once (see TwoTicksThenPause).
void AfterStockOrFutures(GameState& g) {
  ShowAccountFigures(g);
  CloseAllPopups(g, 1);
  TickBurst(g, 1);
}

void SellStockBtn(GameState& g) {
  FrontTradeStock(g, 2, 0);
  AfterStockOrFutures(g);
}

void FuturesBtn(GameState& g) {
  g.CommodDeskMode = "FUTURES";
  FuturesDesk(g, 0);
  AfterStockOrFutures(g);
}

void OptionsBtn(GameState& g) {
  const std::string refusal = OptionsRefusal(g);
  if (!refusal.empty()) {
    AskBox(g, refusal, "TRADE NOT PERMITTED", platform::Buttons::kOk, platform::Icon::kStop);
    TickBurst(g, 2);
    return;
  }
  OptionsDesk(g, 0);
  UpdateAll(g);
}

// ---- my account ----

void PortfolioEntry(GameState& g, int listing) {
  CloseAllPopups(g, 1);
  if (listing == 1) CorpInfoItems(g, g.PLAYER);
  g.PassVal1 = listing;
  g.PickWhat = "ChangeCorp";
  MyPortfolio(g, 0, listing == 1 ? 1 : 0);
  AfterAccountEntry(g, 1);
}

void AccountSummaryBtn(GameState& g) {
  CloseAllPopups(g, 1);
  g.PickWhat = "ChangeCorp";
  PersProfile(g);
  AfterAccountEntry(g, 1);
}

void MyOptionsBtn(GameState& g) {
  CloseAllPopups(g, 1);
  ListOptions(g, g.PLAYER, 0, 0);
  AfterAccountEntry(g, 2);
}

void TradingStatusBtn(GameState& g) {
  CloseAllPopups(g, 1);
  StatusUpdateDialog(g, 0);
  QuietTicksOrPause(g, 4, kSearchSilentLimit);
}

void CompanyEarningsBtn(GameState& g) {
  CloseAllPopups(g, 1);
  ChangeSelectedCompany(g, 2);
  QuietTicksOrPause(g, 4, kSearchSilentLimit);
}

// The futures list may close out a position: the desk's controls are off
// meanwhile.
void DeskFuturesBtn(GameState& g) {
  DisableDeskControls(g);
  MyFuturesBtn(g);
  EnableDeskControls(g);
}

// ---- watch list ----

void WatchCommand(GameState& g, int id) {
  CloseAllPopups(g, 1);
  switch (id) {
    case kWatchAddDel: ToggleWatchList(g, 0); break;
    case kWatchSelect: PickFromWatchList(g, 1); break;
    case kWatchClear: ClearWatchList(g); break;
    default: WatchAllHoldings(g); break;
  }
  ColourWatchRows(g);
}

// A market figure charts its series, whatever its history holds so far: the
// company chart's checks (and its words on start-ups) are not for a market.
void SeriesChart(GameState& g, int32_t series) {
  g.ChartEntity = series;
  ChartWindow(g, 0);
}

const std::map<int, std::function<void(GameState&)>>& Clicks() {
  static const std::map<int, std::function<void(GameState&)>> kClicks = {
      {kStockChartButton, StockChartBtn},
      {kChangeButton, ChangeSelectedBtn},
      {kRecallSearchBtn, RecallSearchBtn},
      {kSelectLastButton, SelectLastBtn},
      {kCompanyInfoBtn, [](GameState& g) { CompanyInfoBtn(g); }},
      {kGeneralBtn, GeneralBtn},
      {kBuyStockLabel, BuyStockButton},
      {kSellStockLabel, SellStockBtn},
      {kBondsLabel, BondsButton},
      {kOptionsLabel, OptionsBtn},
      {kFuturesLabel, FuturesBtn},
      {kEndTurnButton, EndMyTurnBtn},
      {kBorrowLabel, BorrowBtn},
      {kRepayLabel, RepayMarginBtn},
      {kControllerValue, ControllerClick},
      {kGoButton, GoBtn},
      {kTickerButton, TickerBtn},
      {kNetWorthFigure, MyChartBtn},
      {kNetWorthChartLabel, MyChartBtn},
      {kCashFlowLabel, PlayerCashFlowProj},
      {kTradingStatusLabel, TradingStatusBtn},
      {kMyStocksLabel, [](GameState& g) { PortfolioEntry(g, 1); }},
      {kMyBondsLabel, [](GameState& g) { PortfolioEntry(g, 2); }},
      {kMyOptionsLabel, MyOptionsBtn},
      {kAccountSummaryLabel, AccountSummaryBtn},
      {kMyFuturesLabel, DeskFuturesBtn},
      {kCompanyEarningsLabel, CompanyEarningsBtn},
  };
  return kClicks;
}

// The market figures and the market series whose chart each opens.
const std::map<int, int32_t>& FigureSeries() {
  static const std::map<int, int32_t> kSeries = {
      {kPrimeFigure, kPrimeSeries}, {kLongBondFigure, kLongBondSeries}, {kShortBondFigure, kShortBondSeries}, {kGdpFigure, kGdpSeries},
      {kIndexFigure, kStockIndexSeries}, {kCrudeFigure, kOilSeries},    {kGoldFigure, kGoldSeries},      {kSilverFigure, kSilverSeries},
      {kWheatFigure, kWheatSeries}, {kCornFigure, kCornSeries}};
  return kSeries;
}

bool IsWatchCommand(int id) { return id >= kWatchAddDel && id <= kWatchFill; }

}  // namespace

bool DeskCommand(GameState& g, const platform::Event& e) {
  if (e.kind != platform::EventKind::kCommand) return false;
  if (const auto handled = LogoOrSymbolBox(g, e)) return *handled;
  if (e.id == kIndustryCombo) {
    IndustryComboProc(g, e.notify);
    return true;
  }
  if (e.notify != Notify::kClicked) return false;
  if (const auto it = Clicks().find(e.id); it != Clicks().end()) {
    it->second(g);
    return true;
  }
  if (const auto it = FigureSeries().find(e.id); it != FigureSeries().end()) {
    SeriesChart(g, it->second);
    return true;
  }
  if (IsWatchCommand(e.id)) {
    WatchCommand(g, e.id);
    return true;
  }
  return WatchRowClick(g, e.id);
}

}  // namespace tess
