// The inside tip that a player may buy through the cheat menu: the name of a
// company about to receive a merger offer, or of one whose earnings will
// surprise the market. One tip at a time in the whole game.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The cheat menu's GO: acts on the choice in PassVal1 (2 merger tip, 3
// earnings tip) and leaves 1 (add or subtract cash) for the cash dialog; any
// other choice leaves 0.
void InsiderTip(GameState& g);

// Finds a merger candidate, tells the informant's story, asks the player at
// the screen to pay and records the tip.
void OfferMergerTip(GameState& g);

// The same for an earnings surprise.
void OfferEarningsTip(GameState& g);

// The informant's story about candidate c for good news (direction > 0) or
// bad news, to follow "The company "; "" when c's industry has none. The
// accounting story composes its headline in Headline.
std::string EarningsTipStory(GameState& g, int32_t c, int32_t direction);

// Ends the tip: InsiderMerger, InsiderEarn, TipPlayer, TipDue, TipExpiry and
// TipIndustry become 0. IndictedPlayer is not part of the tip and stays.
void ClearInsiderTip(GameState& g);

}  // namespace tess
