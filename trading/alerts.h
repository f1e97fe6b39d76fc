// The players' price and rate alerts: the entry loop behind the main window's
// price-alert button, its alert-type dialog, the periodic check that tells the
// player at the screen of every level reached, the expiry after a year, and
// the rewrites of stored targets when a company's share basis or the index
// divisor changes.
//
// The list is the Alerts ledger: entry 0 counts every alert ever set (it only
// grows); entries 1..100 hold "code|player|UP or DN|target|quarter|expiry
// year|tick" records or are empty. Every pass stops at entry 100.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The entry loop: asks for the type in the dialog and the level in an input
// box, confirms and stores each alert, until the player cancels.
void SetPriceAlert(GameState& g);
// Shows the alert-type dialog FORM30; leaves the chosen code (3001..3013) or
// 0 in PassVal1.
void AlertTypeDialog(GameState& g);
// Asks for and stores one commodity, crypto, index, rate or GDP alert
// (code 3002..3013).
void SetOtherAlert(GameState& g, int32_t code);
// Mode 0 checks every alert of the player at the screen; a company number
// checks only that player's alerts on that company. Each reached alert is
// told once and removed.
void CheckAlerts(GameState& g, int32_t mode);
// Removes the alerts set a year ago, telling the player at the screen of
// his expired stock alerts.
void ExpireAlerts(GameState& g);
// Rewrites the targets of the company's stock alerts after a change of its
// share count: times (100 + percent) / 100, or, with percent 0, plus
// amount / 100.
void AdjustAlertsForSplit(GameState& g, int32_t company, long double amount, double percent);

}  // namespace tess
