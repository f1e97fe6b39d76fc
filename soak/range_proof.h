// The proof of the saved game's ranges by play: a played game is saved,
// one field of the save at a time is set to an end of its range (a text to
// its longest), and the file is opened as the Open command opens it, played
// a quarter under the checks of `soak --cells` and saved and opened again.
// An end is proved when the file is refused with its notice, or when it
// opens and plays without a fault. An amount that play carries on past an
// end of its held range (a balance at the top earning interest) is no
// fault: the next save holds it at that end, and must open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "soak/soak_checks.h"

namespace tess::soak {

// One file to open: the saved game's work-file bytes with one field's text
// (from `start` up to `end`) replaced by `text`.
struct RangeEnd {
  std::string name;   // the part, the entity, the place of the walk and the end
  std::size_t start = 0;
  std::size_t end = 0;
  std::string text;
  std::string range;  // "lo..hi" or "text of N"
  std::string key;    // what a short proof samples by: the range, or "text"
  std::string Bytes(const std::string& work) const {
    return work.substr(0, start) + text + work.substr(end);
  }
};

// The game a proof starts from: `quarters` quarters of a seeded game played
// on the shipped world in `data_dir`, with ten calls bought for the human
// seat (computer players hold no options), saved. Every field of its save at
// each end of its range: per-entity fields for the first and the last entity
// of each kind the walk meets (players, banks, insurers, operating and
// holding companies, funds, market series); a field not of an entity, or of
// a record of a ledger, for its first two records; a text at its longest;
// a ledger record's every number field at the ends of its own range.
// `work` gets the unchanged save.
std::vector<RangeEnd> RangeEnds(const std::string& data_dir, uint32_t seed, int quarters, std::string& work);

// Keeps, of `ends`, the first two of each key: every range and the texts
// still met at both ends, fewer games played.
std::vector<RangeEnd> SampleEnds(const std::vector<RangeEnd>& ends);

// What opening one changed save gave.
struct EndPlayed {
  bool refused = false;        // the Open refused it, with its notice
  std::string refusal;         // the refusal's diagnostic or notice
  std::vector<Fault> faults;   // in the open, the quarter's play or the save
  // Amounts play carried past an end of their held ranges, which the save
  // then held there: no fault, as long as the save opens and plays on.
  std::vector<std::string> held;
};

// Opens `bytes` as the work file of slot 1 in a program started afresh in a
// folder with `data_dir`'s world files, plays a quarter from it with every
// seat's turn (as soak plays) and the reader's checks on the game in memory
// after every tick and burst, then saves it, opens the save afresh and saves
// that again (CheckReload).
EndPlayed PlayEnd(const std::string& bytes, const std::string& data_dir, uint32_t seed);

}  // namespace tess::soak
