// The proof of the saved game's ranges by play: a played game is saved,
// one field of the save at a time is set to an end of its range (a text to
// its longest), and the file is opened as the Open command opens it, played
// on to the pass's next wrap under the checks of `soak --cells` and saved
// there and opened again. Each field is also set at each end for every
// entity of its column at once and played on for a year (ColumnEnd).
// Every end lies inside its range, so it must open and play without a
// fault: no error report, no box or notice of an error, every cell in its
// range. A refusal proves an end only when the cells disagree among
// themselves (a rule between cells) and the notice names the rule. An
// amount that play carries on past an end of its held range (a balance at
// the top earning interest) is no fault: the rule of play at each wrap of
// the pass holds it at that end, and the save made there must open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "setup/save_ranges.h"
#include "soak/shipped_game.h"
#include "soak/soak_checks.h"

namespace tess::soak {

// A range as the proof names it, "lo..hi" with 17 significant digits.
std::string RangeText(const save::Range& r);

// One file to open: a saved game's work-file bytes with one field's text
// (from `start` up to `end`) replaced by `text`.
struct RangeEnd {
  std::string name;   // the part, the entity, the place of the walk and the end
  std::size_t start = 0;
  std::size_t end = 0;
  std::string text;
  std::string range;  // "lo..hi" or "text of N"
  std::string key;    // what a short proof samples by: the range, or "text"
  std::shared_ptr<const std::string> work;  // the unchanged save
  std::string currency;                     // of the game saved
  // A count of the records after it (a holder's slots, a history's months)
  // decides how many the reader takes: the bytes from `counted_start` up to
  // `counted_end` are those records, which `counted` replaces in the file
  // the game writes with the count at this end (none, or with free slots
  // added). Empty when the field counts no records of its own.
  std::size_t counted_start = 0;
  std::size_t counted_end = 0;
  std::optional<std::string> counted;
  // False for an end no file of this game can hold with the rest as it is
  // (the game's count of players, which every per-player part follows): it
  // is played only as the game writes it (`rewrite`), or listed.
  bool alone = true;
  // The file the game's own writer writes with the cell at this end, empty
  // when the walk gives no way to set the cell or the file it writes does
  // not hold the end there: for a cell that decides what follows it (an
  // entity's status, which parts hold its records; the names table's flag).
  std::function<std::string()> rewrite;
  std::string Bytes() const { return work->substr(0, start) + text + work->substr(end); }
  // The file with the counted records laid out for this end.
  std::string Relaid() const {
    return work->substr(0, start) + text + work->substr(end, counted_start - end) + *counted +
           work->substr(counted_end);
  }
};

// One file to open: the saved game's work-file bytes with one field set at
// an end of its range (a text at its longest, a ledger record's number field
// at an end of its own range) for every entity of its column at once: every
// entity of one kind whose records the walk writes at that place, every
// month of a history, every record of a ledger. A cell that play steps once
// a year, or that several entities carry together (a sum, an industry's
// companies), shows its fault only so, and only once a year has turned.
struct ColumnEnd {
  // A field's text from `start` up to `end`, replaced by `text`.
  struct Edit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string text;
  };
  std::string name;   // the part, the kind of entity, the place of the walk and the end
  std::string range;  // of its first cell: "lo..hi" or "text of N"
  std::string key;    // what a short proof samples by: the range, or the ledger's field
  std::size_t cells = 0;     // the fields set
  std::vector<Edit> edits;   // in the order of the file, none overlapping
  // The column moved together to its end instead (Shifted), for a column
  // whose cells a rule ties to each other: played when the reader refuses
  // the column set at its end by such a rule. Empty for a column of one
  // cell, or one that no amount moves to its end.
  std::vector<Edit> shifted;
  bool top = true;  // the top end of its range (or a text at its longest)
  std::shared_ptr<const std::string> work;
  std::string currency;
  // A column that holds a cell deciding what follows it (an entity's
  // status, a count of records, the count of players) cannot be set in the
  // text: the file the game's own writer writes with every cell of the
  // column at the end, empty when it gives no such file (a table's cell the
  // walk gives no way to set, or a file that does not hold the end at every
  // place of the column). Null for a column set in the text.
  std::function<std::string()> rewrite;
  std::string Bytes() const { return Bytes(edits); }
  std::string Bytes(const std::vector<Edit>& made) const;
};

// The world a proof's game is played in, besides its currency. A rule that
// runs only in some years or in a storyline (the oil crisis steps its war
// each year it runs) plays an end only in such a world.
struct ProofWorld {
  // The clock's year when the game is set up, 0 for the platform's own: the
  // game starts in the year after it, held to the calendar's start years,
  // so a clock past the last start year plays the calendar's last years.
  int32_t clock_year = 0;
  // A storyline under way when the proof's game is saved, as its outbreak
  // starts it. The world runs one storyline at a time (the pandemic's year
  // runs none of the others' yearly steps), so each is a world of its own.
  enum class Storyline { kNone, kOilCrisis, kMortgageCrisis, kPandemic };
  Storyline storyline = Storyline::kNone;
  // The storyline of a name ("oil crisis", "mortgage crisis", "pandemic").
  static std::optional<Storyline> StorylineNamed(const std::string& name);
  std::string Name() const;  // "" for the ordinary world
};

// The game a proof starts from: `quarters` quarters of a seeded game in
// `currency` (a code of the currency table, at its rate) played on the
// shipped world in `data_dir`, with ten calls bought for the human seat
// (computer players hold no options), saved. Every field of its save at
// each end of its range, written as the game's record writer writes the
// field (15 significant digits for a double, the shortest text of a single,
// a ledger record's numbers as the ledgers write them), so that an end the
// writer's digits push outside its range is refused and found: per-entity
// fields for the first and the last entity of each kind the walk meets
// (players, banks, insurers, operating and holding companies, funds, market
// series); a field not of an entity, or of a record of a ledger, for its
// first two records; a text at its longest; a ledger record's every number
// field at the ends of its own range.
//
// With `columns` given, it also receives every column's ends (ColumnEnd).
std::vector<RangeEnd> RangeEnds(const std::string& data_dir, uint32_t seed, int quarters,
                                const std::string& currency = "USA", std::vector<ColumnEnd>* columns = nullptr,
                                const ProofWorld& world = {});

// A column is played on for at least this many quarters (a year turns)
// before it is saved and opened again.
inline constexpr int kColumnQuarters = 4;

// Keeps, of `columns`, the top end of the first column of each key (each
// range, each ledger field, the texts): a short proof plays fewer columns
// than ends, each a year long.
std::vector<ColumnEnd> SampleColumns(const std::vector<ColumnEnd>& columns);

// Keeps, of `ends` (a RangeEnd's or a ColumnEnd's), the first two of each
// key: every range and the texts still met at both ends, fewer games played.
template <class End>
std::vector<End> SampleEnds(const std::vector<End>& ends) {
  std::map<std::string, int> taken;
  std::vector<End> sample;
  for (const End& e : ends)
    if (taken[e.key]++ < 2) sample.push_back(e);
  return sample;
}

// Keeps, of `ends` (of a game in another currency), those whose key none
// of `dollar_ends` has: the ranges the currency scales.
template <class End>
std::vector<End> ScaledEnds(const std::vector<End>& ends, const std::vector<End>& dollar_ends) {
  std::set<std::string> dollar_keys;
  for (const End& e : dollar_ends) dollar_keys.insert(e.key);
  std::vector<End> scaled;
  for (const End& e : ends)
    if (!dollar_keys.contains(e.key)) scaled.push_back(e);
  return scaled;
}

// What opening one changed save gave.
struct EndPlayed {
  bool refused = false;        // the Open refused it, with its notice
  std::string refusal;         // the refusal's diagnostic or notice
  // The refusal's notice tells of cells that disagree among themselves (a
  // rule between cells, which may refuse a value inside its own range), and
  // names the rule.
  bool by_rule = false;
  // In the open, the quarter's play or the save; an end refused otherwise
  // than by a rule between cells is one (every end lies inside its range).
  std::vector<Fault> faults;
  // Amounts play carried past an end of their held ranges (HeldPastItsEnd):
  // no fault, as long as the save opens and plays on.
  std::vector<std::string> held;
  // The quarters played from the open before the save.
  int quarters = 0;
};

// Whether a cell out of its range after a burst of the played quarter is an
// amount play may carry past its end: the range is held, and the rule of
// play at the pass's next wrap (HoldAmountsAtTheirEnds) brings the amount
// back to that end. The one place that decides it.
bool HeldPastItsEnd(const Fault& outside);

// The checks of `soak --cells` after each burst of ticks while a game is
// played on: the ticks' own, the cells' agreement among themselves, and
// every cell in its range. An amount play carried past the end of a held
// range goes to `held`, any other cell out of its range to `faults`, each
// once.
class BurstChecks {
 public:
  explicit BurstChecks(GameState& g) : g_(g), watch_(g, true) {}
  void Check();
  std::vector<Fault> faults;
  std::vector<std::string> held;

 private:
  GameState& g_;
  TickWatch watch_;
  std::vector<std::string> outside_;
};

// Plays `game` on for `quarters` quarters' closes, every seat taking its
// turns between bursts, under `checks` after every burst; a game that stops
// closing them (it has ended) stops the play. The quarters played.
int PlayQuarters(ShippedGame& game, int quarters, BurstChecks& checks);

// The slot file of game `g` written as `work` (the work file's lines).
std::string SlotFileOf(GameState& g, const std::string& work);

// Opens `bytes` as the work file of slot 1 in a program started afresh in a
// folder with `data_dir`'s world files, plays the rest of its quarter from
// it with every seat's turn (as soak plays) and the reader's checks on the
// game in memory after every tick and burst, up to the pass's next wrap,
// where every held amount is back at its end and the quarter's close has
// not yet run; then saves it there, opens the save afresh and saves that
// again (CheckReload). With `quarters` above 0 it first plays that many
// quarters' closes under the same checks, then on to the next wrap.
EndPlayed PlayEnd(const std::string& bytes, const std::string& data_dir, uint32_t seed, int quarters = 0);

}  // namespace tess::soak
