// The ownership views: the holdings diagram of the selected company and the
// "Who Owns What?" listings of the corporations' positions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// Shows who owns the Selected entity and what it holds (the current player
// when nothing is selected); a click on a box re-centres the diagram on that
// company. Returns when the diagram is closed.
void ShowHoldingsDiagram(GameState& g, platform::FormHandle owner);

// Makes the company named by a diagram box ("SYM:  25%") the selected one;
// true when it did (or opened the company look-up for the current player).
bool RecentreDiagram(GameState& g, const std::string& box_text);

// The "Who Owns What?" dialog: the player picks a kind of position and
// presses GO for the list of corporations that hold one.
void ShowWhoOwnsWhat(GameState& g, platform::FormHandle owner);

// The corporations with futures positions (mode 1) or physical commodities
// (mode 2).
void ListFuturesHolders(GameState& g, int32_t mode);
// The interest-rate swap contracts, by the first party's name.
void ListSwapHolders(GameState& g);
// The corporations (funds aside) that own stock in other companies.
void ListCorpHoldings(GameState& g);
// The investment advisers of the exchange-traded funds and their fees.
void ListFundAdvisers(GameState& g);

}  // namespace tess
