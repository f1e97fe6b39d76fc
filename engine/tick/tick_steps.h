// The steps of one BigLoop tick, shared by the files that make up the tick.
// Every step works on the tick's context and may raise a run-time error,
// which ends the tick.
#pragma once

#include "engine/tick/tick_context.h"
#include "shell/game_state.h"

namespace tess {

inline constexpr const char* kOut = "...OUT...";

// The quarter close on the tick after the players' own; false when the year
// roll has reached the last year and the tick is to end.
bool QuarterClose(GameState& g, TickContext& t);
// The account-minimum letters to the one human player left.
void AccountLetters(GameState& g);

// The turns: a player's (N 1..10) and a corporation's (N 11..1600).
void PlayerTurn(GameState& g, TickContext& t);
void CorporationTurn(GameState& g, TickContext& t);
// The 17 rows of a corporation's block schedule, in order.
void BlockSchedule(GameState& g, TickContext& t);

// The small blocks of the tick.
void PurgeDeadHoldings(GameState& g, TickContext& t);  // empties N's slots of gone companies
void LoanRepayBlock(GameState& g, TickContext& t);     // repays the principal due on N's bank loan
void MgmtChangeBlock(GameState& g, TickContext& t);    // moves the management-change lists on
void SellOffBlock(GameState& g, TickContext& t);       // a random holder dumps a stake
void JunkTradeBlock(GameState& g, TickContext& t);     // banks and insurers trade junk bonds

}  // namespace tess
