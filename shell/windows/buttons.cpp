/*
 * Routes the main window's control commands to the routines behind them. MainButtonCommand offers
 * an event to LogoOrSymbolBox first and then looks its id up in a table, which also holds the four
 * menu button routines defined here.
 */
#include "shell/windows/buttons.h"

#include <functional>
#include <map>

#include "platform/ui.h"
#include "shell/play/ticker.h"
#include "shell/windows/separate_windows.h"

namespace tess {

void TradeMenuBtn(GameState& g) {
  ShowTradingMenu(g, g.hForm1);
  // Tested after the menu call, so that trades counted during it are included.
  if (g.TurnTrades >= kTradesPerTurn) TickBurst(g, 25);
}

void ResearchMenuBtn(GameState& g) {
  ShowResearchMenu(g, g.hForm1);
  if (g.TurnTrades >= kTradesPerTurn) TickBurst(g, 5);
}

void MyFinInfoBtn(GameState& g) { ShowMyAccount(g, g.hForm1); }

void MiscMenuBtn(GameState& g) { ShowMiscMenu(g, g.hForm1); }

bool MainButtonCommand(GameState& g, const platform::Event& e) {
  if (e.kind != platform::EventKind::kCommand) return false;
  // An empty optional passes the event on to the table; a held false is already the final answer.
  if (const auto handled = LogoOrSymbolBox(g, e)) return *handled;
  static const std::map<int, std::function<void(GameState&)>> kClicks = {
      {kChangeButton, ChangeSelectedBtn}, {kSelectLastButton, SelectLastBtn},
      {kGoButton, GoBtn},                 {kEndTurnButton, EndMyTurnBtn},
      {kStockChartButton, StockChartBtn}, {kTickerButton, TickerBtn},
      {kMyChartButton, MyChartBtn},       {kNetWorthFigure, MyChartBtn},
      {kTradeMenuButton, TradeMenuBtn},   {kResearchMenuButton, ResearchMenuBtn},
      {kMyFinInfoButton, MyFinInfoBtn},   {kMiscMenuButton, MiscMenuBtn},
      {kCorpInfoButton, ResearchCompanyInfoBtn},
  };
  const auto it = kClicks.find(e.id);
  if (it == kClicks.end()) return false;
  // Other notifications of a listed control count as handled but run nothing.
  if (e.notify == platform::Notify::kClicked) it->second(g);
  return true;
}

}  // namespace tess
