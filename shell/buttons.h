// The callbacks of the main window's clickable controls, and the two ways the
// commands let simulated time move: stopping the ticker and a silent
// fast-forward while it is off.
#pragma once

#include <cstdint>

#include "shell/game_state.h"
#include "platform/ui.h"
#include "shell/main_window.h"

namespace tess {

// Stops the ticker: state "STOP", the ticker window closed, TickerOn 0.
void StopTicker(GameState& g);

// Lets `ticks` ticks pass without showing them: the ticker is switched off
// and the burst runs in the silent mode.
void SilentFastForward(GameState& g, int32_t ticks);

// Hands a control notification of the main window to its callback; false
// when no callback of this file takes it.
bool MainButtonCommand(GameState& g, const platform::Event& e);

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
