// The desk window's routines that keep it in step with the game: which
// controls a player may use, the industry combo box, the controller,
// buying-power and Buy/Sell fields, the File and Settings menu states, and
// the four desk controls whose behaviour is this edition's own.
#pragma once

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// The enable list: every control a loaded game may switch on.
inline constexpr int kDeskEnableList[] = {249, 1,   202, 246, 245, 170, 105, 106, 107, 108,
                                          109, 168, 173, 133, 104, 102, 125, 126, 127, 128,
                                          130, 129, 132, 131, 134, 951, 952, 953, 954, 114,
                                          154, 159, 161, 163, 165, 218, 153, 152, 157, 158};
// The trading and research groups, switched off at game over or while the
// computer players move.
inline constexpr int kDeskTradingGroup[] = {244, 245, 249, 246, 107, 108, 109,
                                            105, 106, 951, 952, 953, 954};
inline constexpr int kDeskResearchGroup[] = {168, 104, 102, 173, 133, 1,   170, 125,
                                             126, 127, 128, 130, 129, 132, 131, 134};

// Makes the desk's routines the ones the shared routines call.
void InstallDeskRoutines(GameState& g);

// Enables the controls the game's state allows; nothing before a game is
// loaded. End My Turn stays off while a single human is left.
void EnableDeskControls(GameState& g);
// Disables every control EnableDeskControls switches, End My Turn included.
void DisableDeskControls(GameState& g);
// Writes the current player's buying power into 190.
void UpdateLC(GameState& g);
// Writes who controls the selected entity into 181.
void ShowController(GameState& g);
// Writes the Buy/Sell captions of 105 and 106 for the selected company.
void TradeCaptions(GameState& g);
// Fills IndustryList and creates the industry caption and combo box.
void FillCombo(GameState& g);
// Selects the combo entry of SelectedInd, then EnableDeskControls.
void ShowSelectedIndustry(GameState& g);
// Brings the File and Settings items in step with whether a game is loaded.
void DeskFileMenu(GameState& g);
// Writes the selected company's share price and the player's balance sheet.
void DeskFigures(GameState& g);
// Writes the selected company's share price alone.
void DeskPrice(GameState& g);

// The industry combo's notifications: a choice sets SelectedInd, a
// dismissed drop-down puts the selection back.
void IndustryComboProc(GameState& g, platform::Notify notify);
// Buy Stock: the buy order for the selected company with the desk hidden.
void BuyStockButton(GameState& g);
// Bonds: the bond desk with the desk hidden.
void BondsButton(GameState& g);
// A click on the controller field selects the controlling company, or after
// the game shows a controlling player's final situation.
void ControllerClick(GameState& g);

// The industry number an entry of the combo carries in its last two
// characters; 0 for an entry too short to carry one.
int32_t IndustryOfEntry(const std::string& entry);

}  // namespace tess
