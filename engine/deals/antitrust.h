// Antitrust suits: a group of companies under one controller that holds a
// large share of its industry draws suits from its rivals. The suits wait in
// SuitQueue, are filed one at a time into the suit in progress (Defendant,
// ATrustPtf, SuitStrength, SuitDamages, SuitFlag) and are decided by the
// separate lawsuit module, which gets the case through an exchange file in
// the program folder.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The exchange file between the game and the lawsuit module.
inline constexpr const char* kLawsuitFile = "TMPAT.ZEP";

// Reads and clears PassVal1, a controller o: the whole percentage of the
// industry's working capital held by the active companies o controls; 0 for
// an industry whose companies hold none.
int32_t ATrustTarget(GameState& g, int16_t industry);

// The rival of `defendant` in `industry` best able to pay for a suit, or 0.
// Leaves the chosen war chest of the last rival looked at in BorrowPower.
int32_t FindVictim(GameState& g, int16_t industry, int32_t defendant, int32_t strength);

// The damages `plaintiff` claims from `defendant`, in millions.
int64_t ATrustDamages(GameState& g, int32_t plaintiff, int32_t defendant, int32_t strength);

// The sweep, called on every tick: on the fourth of each 400 ticks it files
// the oldest queued suit when none is in progress and looks for a dominant
// group in the next industry (or the nominee's).
void FindMonopoly(GameState& g);

// Announces and queues a suit against the most dominant group; returns its
// plaintiff, else 0.
int32_t ATrustThreat(GameState& g);

// Takes the suit in progress forward: withdrawn, dropped, or sent to the
// lawsuit module.
void ATrustProceed(GameState& g);

// Hands the suit in progress to the lawsuit module (caller code in PassVal1,
// cleared) and applies its verdict.
void ATrustGoEXE(GameState& g);

// Sets the five cells of the suit in progress to 0.
void ClearSuit(GameState& g);

// Posts a pending headline, then `text` about the two entities.
void PostSuitNews(GameState& g, const std::string& text, int32_t first, int32_t second);

// Whether `company` stands in RecentPlaintiff.
bool RecentlySued(const GameState& g, int32_t company);

}  // namespace tess
