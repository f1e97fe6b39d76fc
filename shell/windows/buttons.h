// The callbacks of the main window's clickable controls, and the two ways the
// commands let simulated time move: stopping the ticker and a silent
// fast-forward while it is off.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui.h"
#include "shell/game_state.h"
#include "shell/windows/main_window.h"

namespace tess {


// Hands a control notification of the main window to its callback; false
// when no callback of this file takes it.
bool MainButtonCommand(GameState& g, const platform::Event& e);
// The logo's and the symbol box's notifications, which both editions' main
// windows share: whether the event was handled, or nullopt for another
// control.
std::optional<bool> LogoOrSymbolBox(GameState& g, const platform::Event& e);

void LogoClicked(GameState& g, platform::Notify notify);
void ChangeSelectedBtn(GameState& g);
void SelectLastBtn(GameState& g);
void SymbolBoxChanged(GameState& g);
void GoBtn(GameState& g);
void EndMyTurnBtn(GameState& g);
void StockChartBtn(GameState& g);
void TickerBtn(GameState& g);
void MyChartBtn(GameState& g);
void TradeMenuBtn(GameState& g);
void ResearchMenuBtn(GameState& g);
void MyFinInfoBtn(GameState& g);
void MiscMenuBtn(GameState& g);

// The miscellaneous window's price alert, borrowing and repayment buttons,
// which the single-screen edition calls as well; each refuses once the game
// is over.
void PriceAlertBtn(GameState& g);
void BorrowBtn(GameState& g);
void RepayMarginBtn(GameState& g);

}  // namespace tess
