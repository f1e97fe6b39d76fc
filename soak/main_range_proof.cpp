// range_proof: proves the saved game's ranges by play (see range_proof.h).
// A seeded game of the shipped world is played and saved; each field of the
// save, in turn, is set to each end of its range (a text to its longest),
// written as the game's writer writes it, and the file is opened afresh,
// played on to the pass's next wrap under the checks of `soak --cells` and
// saved there and opened again. Every end lies inside its range: one the Open refuses is a fault,
// unless the notice tells of cells that disagree among themselves. A fault
// line names the field, the end and what went wrong; the summary gives the
// ends, the games played, the refusals and the time. An amount that play
// carries on past an end of its held range (a balance at the top earning
// interest) is no fault: the rule of play at the pass's wrap holds it at
// that end, and the game saved there must open and match the game played on. Such ends are listed ("held:") and
// counted in the summary.
// Then each field is set at each end for every entity of its column at once
// (see ColumnEnd), and that game is played on for four quarters, so that a
// year turns, and on to the pass's next wrap, under the same checks, and
// saved there and opened again: a cell that play steps once a year, or that
// several entities carry together, shows its fault only so.
//
//   range_proof [--full] [--seed S] [--quarters Q] [--part K/N] [--currency C] [--clock-year Y] [--storyline S]
//               [--only TEXT] [--list]
//
// Without --full a sample is played (CTest runs it, in twelve parts): the first
// two ends of each range and of the texts in a dollar game, and the same of
// the ranges a New Zealand dollar game scales by its rate; of the columns,
// the top end of the first column of each range, of each ledger field and of
// the texts, in both games the same way; --full plays every end and every
// column's. --currency C plays a game in the currency of code C (a row of the
// currency table) instead. --clock-year Y (0: the platform's own) sets the
// game up with the clock in year Y, so that it starts in the year after,
// held to the calendar's start years; --storyline S ("oil crisis",
// "mortgage crisis", "pandemic") starts that storyline in the game before it
// is saved (see ProofWorld). CTest plays the sample's columns again in three
// such worlds.
// --only TEXT plays the ends whose name holds
// TEXT ("the holdings, entity 2,"; "column" plays the columns alone); given
// more than once, those whose name holds any of them.
// --part K/N plays the K-th of N interleaved shares
// of the ends, so that a long run can use several cores. --list names the
// ends without playing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "soak/range_proof.h"

namespace {

struct Options {
  bool full = false;
  bool list = false;
  long seed = 1;
  long quarters = 4;
  long part = 1;
  long parts = 1;
  std::string currency;  // empty: dollars, and the sample's second currency
  std::vector<std::string> only;  // empty: every end; else those whose name holds one
  tess::soak::ProofWorld world;
};

// The sample's second currency: a rate that is no whole number scales the
// amounts' ends to values that need all of the writer's digits.
constexpr const char* kSampleCurrency = "NZ";

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--full") {
      o.full = true;
      continue;
    }
    if (word == "--list") {
      o.list = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    char* end = nullptr;
    if (word == "--part") {
      o.part = std::strtol(value.c_str(), &end, 10);
      if (*end != '/') return false;
      o.parts = std::strtol(end + 1, &end, 10);
    } else if (word == "--seed") {
      o.seed = std::strtol(value.c_str(), &end, 10);
    } else if (word == "--currency") {
      o.currency = value;
      continue;
    } else if (word == "--only") {
      o.only.push_back(value);
      continue;
    } else if (word == "--storyline") {
      const auto storyline = tess::soak::ProofWorld::StorylineNamed(value);
      if (!storyline) return false;
      o.world.storyline = *storyline;
      continue;
    } else if (word == "--clock-year") {
      const long year = std::strtol(value.c_str(), &end, 10);
      if (year < 0 || year > 9999) return false;
      o.world.clock_year = static_cast<int32_t>(year);
    } else if (word == "--quarters") {
      o.quarters = std::strtol(value.c_str(), &end, 10);
    } else {
      return false;
    }
    if (*end != '\0') return false;
  }
  return o.parts >= 1 && o.part >= 1 && o.part <= o.parts && o.seed >= 0 && o.seed <= 0xFFFFFFFFL &&
         o.quarters >= 0 && o.quarters <= 40;
}

constexpr std::size_t kShownFaults = 4;

// Ends that play is known to carry into a fault that no rule holds yet, each
// named by what its name and its range begin with. Every bank's shares
// outstanding at the top of their range make each bank worth a million times
// the world between two wraps of the pass: the stock index is split ten times
// and, once the wrap holds those market values, split back ten times, and the
// index's base level and its futures' prices pass their ends. Every bank's
// dividend a share at its top in New Zealand dollars is carried past it
// within the year, and a dividend is not an amount held at its end. Such an end is still
// played and told as a known fault; one that plays clean is a fault of the
// list, so that it names only what still faults.
struct KnownFault {
  const char* name;   // what the end's name begins with
  const char* value;  // the end, as its name gives it
  const char* range;  // what its range begins with
};
constexpr KnownFault kKnownFaults[] = {
    {"USA column the companies, 63 banks,", " = 1E+15", "9.9999999999999995E-07.."},
    {"NZ column the companies, 63 banks,", " = 1700000.04768371", "0..1700000.0476837158"},
};

bool IsKnownFault(const std::string& name, const std::string& range) {
  for (const KnownFault& k : kKnownFaults)
    if (name.starts_with(k.name) && name.find(k.value) != std::string::npos && range.starts_with(k.range)) return true;
  return false;
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

// The file the game's writer writes with the cells of an end there
// (`rewrite`), when it gives one that differs from `unchanged`.
std::optional<std::string> Rewritten(const std::function<std::string()>& rewrite, const std::string& unchanged) {
  if (!rewrite) return std::nullopt;
  std::string bytes = rewrite();
  if (bytes.empty() || bytes == unchanged) return std::nullopt;
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: range_proof [--full] [--seed S] [--quarters Q (0 to 40)] [--part K/N] [--currency C] "
                 "[--clock-year Y] [--storyline S] [--only TEXT] [--list]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string folder = ProgramFolder();
  const auto seed = static_cast<uint32_t>(o.seed);
  const auto quarters = static_cast<int>(o.quarters);
  using tess::soak::RangeEnd;
  using tess::soak::ColumnEnd;
  std::vector<ColumnEnd> all_columns;
  const std::vector<RangeEnd> all =
      tess::soak::RangeEnds(folder, seed, quarters, o.currency.empty() ? "USA" : o.currency, &all_columns, o.world);
  std::vector<RangeEnd> ends = o.full ? all : tess::soak::SampleEnds(all);
  std::vector<ColumnEnd> columns = o.full ? all_columns : tess::soak::SampleColumns(all_columns);
  std::size_t total = all.size(), total_columns = all_columns.size();
  if (!o.full && o.currency.empty()) {
    std::vector<ColumnEnd> other_columns;
    const std::vector<RangeEnd> other = tess::soak::RangeEnds(folder, seed, quarters, kSampleCurrency, &other_columns, o.world);
    total += other.size();
    total_columns += other_columns.size();
    for (RangeEnd& e : tess::soak::ScaledEnds(tess::soak::SampleEnds(other), ends)) ends.push_back(std::move(e));
    for (ColumnEnd& e : tess::soak::ScaledEnds(tess::soak::SampleColumns(other_columns), columns))
      columns.push_back(std::move(e));
  }
  long games = 0, refused = 0, by_rule = 0, faulty = 0, held = 0, unproved = 0, column_games = 0, known_faults = 0;
  // An end the file already holds (a count of 0 that is 0) leaves the save
  // as it was, and two ends may give one file: each file is played once,
  // known by its hash (and how long it is played).
  std::map<std::pair<std::size_t, int>, tess::soak::EndPlayed> played_files;
  const auto play = [&](const std::string& bytes, int quarters_played) {
    const auto key = std::make_pair(std::hash<std::string>{}(bytes), quarters_played);
    auto known = played_files.find(key);
    if (known == played_files.end()) {
      known = played_files.emplace(key, tess::soak::PlayEnd(bytes, folder, seed, quarters_played)).first;
      games += 1;
      column_games += quarters_played > 0 ? 1 : 0;
    }
    return known->second;
  };
  // The world of the game, when it is not the ordinary one, follows the
  // currency in each end's name.
  const std::string world = o.world.Name().empty() ? "" : " (" + o.world.Name() + ")";
  // What playing an end gave: its refusal, its held amounts, its faults.
  const auto tell = [&](const std::string& name, const std::string& range, const tess::soak::EndPlayed& played) {
    if (played.refused) {
      refused += 1;
      by_rule += played.by_rule ? 1 : 0;
      std::printf("refused%s: %s (%s): %s\n", played.by_rule ? " by a rule between cells" : "", name.c_str(),
                  range.c_str(), played.refusal.c_str());
    }
    if (!played.held.empty()) {
      held += 1;
      const std::string more =
          played.held.size() > 1 ? " and " + std::to_string(played.held.size() - 1) + " more" : std::string();
      std::printf("held: %s (%s): %s%s\n", name.c_str(), range.c_str(), played.held[0].c_str(), more.c_str());
    }
    // A known fault is known in every world.
    std::string plain = name;
    if (const auto at = plain.find(world); !world.empty() && at != std::string::npos) plain.erase(at, world.size());
    const bool known_fault = IsKnownFault(plain, range);
    if (played.faults.empty()) {
      if (!known_fault) return;
      faulty += 1;
      std::printf("FAULT %s (%s): listed as a known fault, but it plays clean\n", name.c_str(), range.c_str());
      return;
    }
    if (known_fault) {
      known_faults += 1;
      std::printf("known fault: %s (%s): %s: %s\n", name.c_str(), range.c_str(), played.faults[0].kind.c_str(),
                  played.faults[0].detail.c_str());
      return;
    }
    faulty += 1;
    // The first few faults of an end tell what went wrong; the rest follow
    // from them.
    for (std::size_t f = 0; f < played.faults.size() && f < kShownFaults; ++f)
      std::printf("FAULT %s (%s): entity %d: %s: %s\n", name.c_str(), range.c_str(), played.faults[f].entity,
                  played.faults[f].kind.c_str(), played.faults[f].detail.c_str());
    if (played.faults.size() > kShownFaults)
      std::printf("  and %zu faults more\n", played.faults.size() - kShownFaults);
    std::fflush(stdout);
  };
  // Whether an end is played: it is, unless --only leaves it out or --list
  // only names it.
  const auto taken = [&](const auto& e) {
    const auto named = [&](const std::string& text) { return e.name.find(text) != std::string::npos; };
    if (!o.only.empty() && std::none_of(o.only.begin(), o.only.end(), named)) return false;
    if (o.list) std::printf("%s %s (%s)\n", e.currency.c_str(), e.name.c_str(), e.range.c_str());
    return !o.list;
  };
  for (std::size_t i = static_cast<std::size_t>(o.part - 1); i < ends.size(); i += static_cast<std::size_t>(o.parts)) {
    const tess::soak::RangeEnd& e = ends[i];
    if (!taken(e)) continue;
    std::string name = e.currency + world + " " + e.name;
    // A cell that decides what follows it (an entity's status, the names
    // table's flag, the count of players), set alone, leaves the records
    // after it as they were, which the reader then misreads: its end is
    // proved by the file the game's writer writes with the cell there.
    const auto rewritten = [&] { return Rewritten(e.rewrite, e.Bytes()); };
    std::optional<std::string> whole;
    if (!e.alone && !(whole = rewritten())) {
      unproved += 1;
      std::printf("not set alone: %s %s (%s)\n", e.currency.c_str(), e.name.c_str(), e.range.c_str());
      continue;
    }
    tess::soak::EndPlayed played = play(whole ? *whole : e.Bytes(), 0);
    // A count set alone leaves the records it counts as they were: its end
    // is proved by the file with those records laid out for that count.
    if (played.refused && !played.by_rule && e.counted) {
      tess::soak::EndPlayed relaid = play(e.Relaid(), 0);
      if (!relaid.refused || relaid.by_rule) {
        played = std::move(relaid);
        name += " (its records laid out to match)";
      }
    }
    if (played.refused && !played.by_rule && !whole && (whole = rewritten())) played = play(*whole, 0);
    if (whole) name += " (written by the game with the cell there)";
    tell(name, e.range, played);
  }
  // Each column at each end, played on for a year and more, then saved and
  // opened again.
  for (std::size_t i = static_cast<std::size_t>(o.part - 1); i < columns.size(); i += static_cast<std::size_t>(o.parts)) {
    const ColumnEnd& e = columns[i];
    if (!taken(e)) continue;
    std::string name = e.currency + world + " " + e.name;
    // A column whose cells decide what follows them, or one the reader
    // turns away set in the text, is played as the game's writer writes it.
    const auto rewritten = [&] { return Rewritten(e.rewrite, *e.work); };
    std::optional<std::string> whole;
    if (e.edits.empty() && !(whole = rewritten())) {
      unproved += 1;
      std::printf("not set as a column: %s (%s)\n", name.c_str(), e.range.c_str());
      continue;
    }
    tess::soak::EndPlayed played = play(whole ? *whole : e.Bytes(), tess::soak::kColumnQuarters);
    if (played.refused && !played.by_rule && !whole && (whole = rewritten()))
      played = play(*whole, tess::soak::kColumnQuarters);
    if (whole) name += " (written by the game with the cells there)";
    // Cells a rule ties together in order reach the end moved as one.
    if (played.refused && played.by_rule && !whole && !e.shifted.empty()) {
      tell(name, e.range, played);
      played = play(e.Bytes(e.shifted), tess::soak::kColumnQuarters);
      name += " (moved together, the cell nearest its end at it)";
    }
    if (!played.refused && played.quarters < tess::soak::kColumnQuarters)
      name += " (the game ended after " + std::to_string(played.quarters) + " quarters)";
    tell(name, e.range, played);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "range_proof: %zu ends of %zu and %zu column ends of %zu (%s), part %ld/%ld: %ld games played (%ld of them "
      "columns played %d quarters), %ld ends refused (%ld by a rule between cells), %ld ends with faults, %ld with "
      "amounts held at their ends at the pass's wrap, %ld not set alone or as a column, %ld known faults, %.0f s\n",
      ends.size(), total, columns.size(), total_columns, o.full ? "full" : "sample", o.part, o.parts, games,
      column_games, tess::soak::kColumnQuarters, refused, by_rule, faulty, held, unproved, known_faults, seconds);
  return faulty == 0 ? 0 : 1;
}
