// The lists of companies under new management: MgmtChangeQueue, awaiting
// the verdict on the new management, and MgmtChangeText, the player-held
// companies whose management changed. Each entry is the company number in
// four digits with leading zeros, followed by "/". Entries are compared by
// number, so that lists saved with blank-padded entries still match.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The four-character key of company c ("0523").
std::string MgmtKey(int32_t c);

// The company an entry's key names, read as a decimal number; 0 when it
// names none ("XXXX").
int32_t MgmtKeyCompany(const std::string& key);

// True when one of the list's entries names company c.
bool MgmtListed(const std::string& list, int32_t c);

// Queues company c for the verdict, unless it is queued already or the queue
// is full (31 characters); a short queue gets a placeholder entry in front,
// which delays the verdicts.
void QueueMgmtChange(GameState& g, int32_t c);

}  // namespace tess
