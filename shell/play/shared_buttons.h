// The handlers of the controls both editions' main windows carry, and the
// two ways the commands let simulated time move: stopping the ticker and a
// silent fast-forward while it is off.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// The logo's and the symbol box's notifications: whether the event was
// handled, or nullopt for another control.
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

// The ticker button's stop: the ticker stopped, the news list refreshed and
// the button captioned "START TICKER".
void TickerOff(GameState& g);

// The price alert, borrowing and repayment commands; each refuses once the
// game is over.
void PriceAlertBtn(GameState& g);
void BorrowBtn(GameState& g);
void RepayMarginBtn(GameState& g);

// The futures positions entry: lists the player's futures and, while the
// game runs, closes out the position picked.
void MyFuturesBtn(GameState& g);
// Closes out the player's futures position in FuturesLedger record n: the
// record's commodity (its first field) becomes CommodSel, and a short
// position is bought back, a long one sold. A record beyond the ledger's
// count or of another holder is left alone.
void CloseOutFutures(GameState& g, int32_t n);

// Lets `ticks` ticks pass silently when the ticker is not running and COCNT
// is below `limit`.
void QuietTickStep(GameState& g, int32_t ticks, int32_t limit);
// The same while the ticker is off; a running ticker only pauses.
void QuietTicksOrPause(GameState& g, int32_t ticks, int32_t limit);

}  // namespace tess
