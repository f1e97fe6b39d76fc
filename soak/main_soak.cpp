// soak: plays seeded games on the shipped world, silently, and checks the
// state after every quarter (see soak_checks.h). Nine computer players and
// one human seat, whose player ends the turn after every burst of ticks as
// a hotseat player who never trades, so that turns rotate as in play and
// the computer players trade all through the game. One line per
// game, then a summary; the exit status is 1 when anything was found, 2 on
// bad arguments. The kept lists of who holds what are checked against a
// survey of the holdings too. With --pe the summary adds the spread of price-to-earnings
// ratios of the listed corporations at every quarter's end. With --digest
// each game's line adds a digest of the game as saved at its end, so that
// two builds can be shown to play the same games. With --reload each quarter
// also saves the game, opens the save in a program started afresh, saves it
// again and compares the two files, and opens that second save too (see
// reload_check.h), at the quarter's end and once inside the quarter. After
// the quarter's end the game goes on from its state before the save; inside
// the quarter it goes on from its save, opened once more in a program
// started afresh as a player opens it, so that every quarter plays on from
// a reopened game. With
// --cells the checks the saved-game reader makes of a file are run on the
// game in memory, so that a state a player could save but not open again is
// a fault: the cells' agreement after every tick, each cell's range after
// every burst; the summary tells how many ticks were checked. With
// --currency the games are played in that currency of the currency table,
// at its own rate or at the one --rate gives, as a player types it at the
// set-up.
//
//   soak [--games N] [--years Y] [--seed S] [--pe] [--digest] [--reload] [--cells]
//        [--currency CODE] [--rate R]
//
// Game i is played from seed S + i - 1 (S is 1 unless given), so a fault
// reported for a seed reproduces with `soak --seed <seed>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/currency_table.h"
#include "market/holder_lists.h"
#include "market/holdings.h"
#include "market/member_lists.h"
#include "setup/save_file.h"
#include "soak/earnings_multiples.h"
#include "soak/reload_check.h"
#include "soak/soak_checks.h"
#include "soak/shipped_game.h"
#include "trading/futures/futures_record.h"
#include "trading/swaps/entity_sweep.h"

namespace {

using tess::soak::Fault;

struct Options {
  int games = 1;
  int years = 1;
  long seed = 1;
  bool multiples = false;
  bool digest = false;
  bool reload = false;
  bool cells = false;
  std::string currency = "USA";
  std::string rate;  // as typed at the set-up; empty keeps the table's
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--pe") {
      o.multiples = true;
      continue;
    }
    if (word == "--digest") {
      o.digest = true;
      continue;
    }
    if (word == "--reload") {
      o.reload = true;
      continue;
    }
    if (word == "--cells") {
      o.cells = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    if (word == "--currency") {
      o.currency = argv[++i];
      continue;
    }
    if (word == "--rate") {
      o.rate = argv[++i];
      continue;
    }
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0') return false;
    if (word == "--games") {
      o.games = static_cast<int>(value);
    } else if (word == "--years") {
      o.years = static_cast<int>(value);
    } else if (word == "--seed") {
      o.seed = value;
    } else {
      return false;
    }
  }
  return o.games >= 1 && o.years >= 1 && o.years <= 30 && o.seed >= 0 && o.seed <= 0xFFFFFFFFL &&
         tess::KnownCurrency(o.currency);
}

// The folder of this program, where the shipped world files lie.
std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

struct Tally {
  long quarters = 0;
  long ticks = 0;
  double seconds = 0;
  long checked_ticks = 0;  // with --cells only
  long reloads = 0;  // with --reload only
  long played_on = 0;  // reloads whose opened save was played on
  double reload_seconds = 0;
  std::map<std::string, long> faults;  // by kind
  tess::soak::Multiples multiples;     // sampled with --pe only
};

class GameRun {
 public:
  GameRun(uint32_t seed, const Options& o, Tally& tally)
      : seed_(seed),
        sample_(o.multiples),
        reload_(o.reload),
        cells_(o.cells),
        game_(std::make_unique<tess::soak::ShippedGame>(
            ProgramFolder(), tess::soak::GameSpec{10, 1, o.years, seed, o.currency, o.rate})),
        watch_(std::make_unique<tess::soak::TickWatch>(*game_->g, o.cells)),
        tally_(tally) {}

  ~GameRun() {
    const long ticks = ticks_ + watch_->ticks();
    tally_.ticks += ticks;
    if (cells_) tally_.checked_ticks += ticks;
  }

  // Plays the game to its last year; returns the faults found.
  long Play() {
    if (!game_->generated()) {
      Report({"no game", 0, "the new game was not generated"});
      for (const Fault& f : tess::soak::CheckReports(game_->errors, {})) Report(f);
      return found_;
    }
    Check();
    int quarter = game_->g->Quarter, year = game_->g->Year;
    int bursts = 0;  // of this quarter
    while (game_->g->Year < game_->g->EndYear && game_->g->NoGame != "Y") {
      Burst();
      bursts += 1;
      const tess::GameState& g = *game_->g;
      if (g.Quarter == quarter && g.Year == year) {
        if (bursts == MidQuarterBurst()) Reload(true);
        continue;
      }
      bursts = 0;
      quarter = g.Quarter;
      year = g.Year;
      tally_.quarters += 1;
      quarters_ += 1;
      Check();
      if (sample_) tess::soak::SampleMultiples(*game_->g, tally_.multiples);
    }
    return found_;
  }

  long quarters() const { return quarters_; }

  // A 64-bit FNV-1a digest of the game written as a saved game (which
  // compacts the holdings, so only once the game is played).
  uint64_t Digest() {
    tess::GameState& g = *game_->g;
    const std::string file = "DIGEST.DAT";
    if (!tess::WriteAll(g, file)) return 0;
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : g.files().ReadAll(g.PathSpec + file)) h = (h ^ c) * 1099511628211ull;
    return h;
  }

 private:
  static constexpr int32_t kBurst = 400;

  // A burst, then the human ends the turn and the computer players play
  // theirs; with --cells the cells are checked as they stand then too.
  void Burst() {
    const auto start = std::chrono::steady_clock::now();
    game_->FastForward(kBurst);
    game_->EndTurn();
    if (cells_) {
      for (const Fault& f : watch_->Take()) Report(f);
      for (const Fault& f : tess::soak::CheckCellsAgree(*game_->g)) Report(f);
      ReportNew(tess::soak::CheckCellRanges(*game_->g));
    }
    tally_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The cells out of range that were not already after the last burst: a
  // state that lasts is told once.
  void ReportNew(const std::vector<Fault>& faults) {
    std::vector<std::string> now;
    for (const Fault& f : faults) {
      now.push_back(f.detail);
      if (std::find(outside_.begin(), outside_.end(), f.detail) == outside_.end()) Report(f);
    }
    outside_ = std::move(now);
  }

  // With --reload the game is also saved and reopened inside each quarter,
  // after its first, second or third burst in turn, so that the saves are
  // made at other ticks than the quarter's end as well.
  int MidQuarterBurst() const { return static_cast<int>(quarters_ % 3) + 1; }

  // The reload check; with `play_on` the game then goes on from its save,
  // opened in a program started afresh, rather than from its state before
  // the save.
  void Reload(bool play_on = false) {
    if (!reload_) return;
    const auto start = std::chrono::steady_clock::now();
    std::string save;
    const std::vector<Fault> faults = tess::soak::CheckReload(*game_, ProgramFolder(), {}, &save);
    for (const Fault& f : faults) Report(f);
    // A save that opened in the check opens to be played on.
    const bool opened =
        std::none_of(faults.begin(), faults.end(), [](const Fault& f) { return f.kind == "reload failed"; });
    if (play_on && opened && !save.empty()) PlayOnFrom(save);
    const auto spent = std::chrono::steady_clock::now() - start;
    tally_.reload_seconds += std::chrono::duration<double>(spent).count();
    tally_.reloads += 1;
  }

  // Opens `save` as a player opens it in a program started afresh and goes
  // on with that program's game. The new program draws its random numbers
  // from the old game's generator, so that a seed plays the same game again.
  void PlayOnFrom(const std::string& save) {
    tess::GameState& g = *game_->g;
    const auto draws = static_cast<uint32_t>(g.rng.Range(0, 0xFFFFFFFFLL));
    std::vector<Fault> faults;
    std::unique_ptr<tess::soak::ShippedGame> opened =
        tess::soak::OpenToPlayOn(save, g.GameNum, ProgramFolder(), draws, faults);
    for (const Fault& f : faults) Report(f);
    if (!opened) return;
    ticks_ += watch_->ticks();
    watch_.reset();
    game_ = std::move(opened);
    watch_ = std::make_unique<tess::soak::TickWatch>(*game_->g, cells_);
    watch_->CheckNow();
    // The boxes the opening showed are checked with the quarter's.
    boxes_seen_ = 0;
    tally_.played_on += 1;
  }

  void Check() {
    Reload();
    tess::GameState& g = *game_->g;
    for (const Fault& f : tess::soak::CheckState(g)) Report(f);
    if (!tess::HolderListsMatch(g))
      Report({"holder lists stale", 0, "the kept holders differ from a survey of the holdings; rebuilt"});
    if (!tess::MemberListsHold(g))
      Report({"member lists stale", 0, "the kept borrowers, industries or loan sums differ from a survey; rebuilt"});
    if (!tess::futures::RowsMatch(g))
      Report({"futures rows stale", 0, "the kept futures rows differ from a reading of the ledger; read again"});
    if (!tess::swaps::SweepIndexHolds(g))
      Report({"swap index stale", 0, "the kept swap index leads a sweep otherwise than every record does; dropped"});
    if (!tess::PackedLedgersHold(g))
      Report({"packed ledgers stale", 0, "a ledger taken as packed is not; all will be packed again"});
    if (!tess::PackedHoldingsHold(g))
      Report({"packed holdings stale", 0, "an entity's slots taken as packed are not; all will be read again"});
    const auto& boxes = game_->hp.ui.Boxes();
    std::vector<std::string> texts;
    for (std::size_t i = boxes_seen_; i < boxes.size(); ++i) texts.push_back(boxes[i].box.text);
    boxes_seen_ = boxes.size();
    for (const Fault& f : tess::soak::CheckReports(game_->errors, texts)) Report(f);
    game_->errors.clear();
  }

  void Report(const Fault& f) {
    const tess::GameState& g = *game_->g;
    std::printf("FAULT seed %u year %d quarter %d entity %d: %s: %s\n", seed_, g.Year, g.Quarter,
                f.entity, f.kind.c_str(), f.detail.c_str());
    tally_.faults[f.kind] += 1;
    found_ += 1;
  }

  uint32_t seed_;
  bool sample_;
  bool reload_;
  bool cells_;
  // The program whose game is played: the one that generated it, then
  // each one that opened its save to play on.
  std::unique_ptr<tess::soak::ShippedGame> game_;
  std::unique_ptr<tess::soak::TickWatch> watch_;
  long ticks_ = 0;  // of the programs before this one
  Tally& tally_;
  std::vector<std::string> outside_;  // the cells out of range after the last burst
  std::size_t boxes_seen_ = 0;
  long quarters_ = 0;
  long found_ = 0;
};

void PrintSummary(const Options& o, const Tally& t) {
  std::printf("soak: %d games, %d years, %ld quarters, faults:", o.games, o.years, t.quarters);
  if (t.faults.empty()) std::printf(" none,");
  for (const auto& [kind, count] : t.faults) std::printf(" %s %ld,", kind.c_str(), count);
  const double rate = t.seconds > 0 ? static_cast<double>(t.ticks) / t.seconds : 0;
  std::printf(" %.0f ticks per second\n", rate);
  if (o.cells) std::printf("ticks checked: %ld\n", t.checked_ticks);
  if (o.reload && t.reloads > 0)
    std::printf("reloads: %ld, %.2f seconds each; %ld played on from the opened save\n", t.reloads,
                t.reload_seconds / static_cast<double>(t.reloads), t.played_on);
  if (o.multiples) std::printf("price-to-earnings, %s\n", tess::soak::DescribeMultiples(t.multiples).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: soak [--games N] [--years Y (1 to 30)] [--seed S] [--pe] [--digest] [--reload] [--cells]\n"
                 "            [--currency CODE] [--rate R]\n");
    return 2;
  }
  Tally tally;
  long faults = 0;
  for (int i = 0; i < o.games; ++i) {
    const auto seed = static_cast<uint32_t>(o.seed + i);
    GameRun run(seed, o, tally);
    const long found = run.Play();
    faults += found;
    std::printf("game %d seed %u: %ld quarters, %ld faults", i + 1, seed, run.quarters(), found);
    if (o.digest) std::printf(", digest %016llx", static_cast<unsigned long long>(run.Digest()));
    std::printf("\n");
    std::fflush(stdout);
  }
  PrintSummary(o, tally);
  return faults == 0 ? 0 : 1;
}
