// Game slot files GAME01.DAT to GAME50.DAT: the record file in a scrambled
// form behind a first line "@EC" + the version that wrote it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The slots are numbered from 1 to this one.
inline constexpr int32_t kLastSlot = 50;

// "GAME07.DAT" for slot 7.
std::string SlotFileName(int32_t n);

// A slot is free when its file is missing or its first line contains
// "@DUMMY" (a placeholder).
bool SlotFree(GameState& g, int32_t n);
// The same for the slot file `slot` in the program folder ("GAME07.DAT").
bool SlotFileFree(GameState& g, const std::string& slot);

// Mode 2 turns the work file OLDGAME.DAT into the slot file `slot` (as
// passed: a full path or a name in the program folder), deletes the work file
// and confirms the save; any other mode turns the slot into the work file,
// refusing, each with a notice that says why, slots older than version 1 or
// later than the program's own and files that are no slot the game wrote.
// A last line without its line end goes into the work file without one, for
// the reader to tell whether the game was cut short there. The slot or work file is replaced
// only when the whole conversion succeeds. Returns whether it did.
bool MailGame(GameState& g, int32_t& mode, const std::string& slot);

// The largest slot file the Open command reads: far above the largest real
// saved game (about 1.1 MB after thirty years), far below what would keep
// the program busy for long before refusing it.
inline constexpr int64_t kMaxSlotBytes = 16 * 1024 * 1024;

// Deletes the scratch files a save or another write left in the program
// folder when the program was killed in the middle of it, and the work file
// OLDGAME.DAT that such a save or load left; files younger than a minute may
// belong to a write still going on, and stay.
void RemoveStaleTempFiles(GameState& g);

// One work-file line in its slot form; nullopt, after the diagnostic box,
// when a character lies outside the scrambling rule.
std::optional<std::string> MailGameScramble(GameState& g, const std::string& line);
// One slot line back in its work-file form: nullopt for a dropped "@EC"
// line; a character outside the rule shows the diagnostic box and sets
// `failed`.
std::optional<std::string> MailGameUnscramble(GameState& g, const std::string& line,
                                              bool& failed);

}  // namespace tess
