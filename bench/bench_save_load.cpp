// Saving a whole game on the shipped world into a slot file, and loading it
// back from the slot: a new game, and a game played to its eleventh year.
//
// The played game is played once per run, before its benchmarks time
// anything (about 64,000 ticks, some seconds). Its first save is measured on
// its own, outside the timed loop, and told in the counters of both of its
// benchmarks: `first_save_ms` (CPU time), `quarter_ms` (CPU time of the
// quarter of play just before it), `save_per_quarter` (the first of these
// over the second: what an auto-save at the quarter's end adds to a quarter
// at top speed) and `held_mb` (how much more memory the program holds after
// that save than before it).
//
//   bench_save_load [benchmark flags] [--write_saves=FOLDER] [--resave=FILE]
//
// With --write_saves no benchmark runs: the played game is saved to
// FOLDER/YEAR01.DAT after its first quarter, YEAR11.DAT at the start of its
// eleventh year and YEAR30.DAT at the start of its thirtieth, so that the
// files two builds write can be compared byte for byte (cmp). With --resave
// the saved game FILE is opened in a program with no game yet and saved
// once, into FILE.resaved: the first save of that program, to count under a
// profiler without playing the game first; it prints the save's CPU time
// and how much more memory the program holds after it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "shell/play/ticker.h"
#include "shipped_game.h"

namespace {

constexpr const char* kSlot = "GAME01.DAT";

// Saving into the first slot and loading from it, as the file menu does;
// out of line, so that a profiler can count a save alone
// (valgrind --tool=callgrind --toggle-collect='*SaveToSlot*').
[[gnu::noinline]] bool SaveToSlot(bench::ShippedGame& game) {
  if (!tess::WriteAll(*game.g, tess::kWorkFile)) return false;
  int32_t mode = 2;
  return tess::MailGame(*game.g, mode, game.dir.path() + kSlot);
}

bool LoadFromSlot(bench::ShippedGame& game) {
  int32_t mode = 1;
  return tess::MailGame(*game.g, mode, kSlot) && tess::ReadAll(*game.g, tess::kWorkFile);
}

// Ten players, two of them human, in a three-year game.
struct NewGame : bench::ShippedGame {
  NewGame() : ShippedGame(10, 2, 3) {}
};

void BM_SaveToSlot(benchmark::State& state) {
  NewGame game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state)
    if (!SaveToSlot(game)) state.SkipWithError("save failed");
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(game.dir.path() + kSlot));
}
BENCHMARK(BM_SaveToSlot)->Unit(benchmark::kMillisecond);

void BM_LoadFromSlot(benchmark::State& state) {
  NewGame game;
  if (game.g->GameLoaded != 1 || !SaveToSlot(game)) state.SkipWithError("no saved game");
  for (auto _ : state)
    if (!LoadFromSlot(game)) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadFromSlot)->Unit(benchmark::kMillisecond);

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The program's resident memory.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

constexpr int32_t kQuarterTicks = 1600;
constexpr int32_t kBurst = 25;
constexpr int kQuartersToYear11 = 40;

// Ten players, the first human, in a thirty-year game, played in bursts of
// fast-forward as bench_big_loop plays it.
struct PlayedGame : bench::ShippedGame {
  PlayedGame() : ShippedGame(10, 1, 30) { g->TickerSpeed = 50; }

  void PlayQuarter() {
    for (int32_t done = 0; done < kQuarterTicks; done += kBurst) tess::SilentFastForward(*g, kBurst);
    ++quarters;
  }
  void PlayTo(int quarter) {
    while (quarters < quarter) PlayQuarter();
  }

  int quarters = 0;
};

// The game at the start of its eleventh year, saved once into the slot.
struct Year11 {
  PlayedGame game;
  bool saved = false;
  double quarter_ms = 0;
  double first_save_ms = 0;
  double held_mb = 0;

  Year11() {
    if (game.g->GameLoaded != 1) return;
    game.PlayTo(kQuartersToYear11 - 1);
    const double before_quarter = CpuMilliseconds();
    game.PlayQuarter();
    quarter_ms = CpuMilliseconds() - before_quarter;
    const double resident = ResidentMegabytes();
    const double before_save = CpuMilliseconds();
    saved = SaveToSlot(game);
    first_save_ms = CpuMilliseconds() - before_save;
    held_mb = ResidentMegabytes() - resident;
  }

  void Tell(benchmark::State& state) const {
    state.counters["first_save_ms"] = first_save_ms;
    state.counters["quarter_ms"] = quarter_ms;
    state.counters["save_per_quarter"] = quarter_ms > 0 ? first_save_ms / quarter_ms : 0;
    state.counters["held_mb"] = held_mb;
  }
};

Year11& PlayedToYear11() {
  static Year11 year11;
  return year11;
}

// Times `step` (a save or a load) on the game at the start of its eleventh
// year.
void AtYear11(benchmark::State& state, bool (*step)(bench::ShippedGame&)) {
  Year11& year11 = PlayedToYear11();
  if (!year11.saved) state.SkipWithError("the played game was not saved");
  for (auto _ : state)
    if (!step(year11.game)) state.SkipWithError("the save or load failed");
  year11.Tell(state);
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(year11.game.dir.path() + kSlot));
}

void BM_SaveAtYear11(benchmark::State& state) { AtYear11(state, SaveToSlot); }
BENCHMARK(BM_SaveAtYear11)->Unit(benchmark::kMillisecond);

void BM_LoadAtYear11(benchmark::State& state) { AtYear11(state, LoadFromSlot); }
BENCHMARK(BM_LoadAtYear11)->Unit(benchmark::kMillisecond);

// The played game's saves for --write_saves; false when one failed.
bool WriteSaves(const std::string& folder) {
  PlayedGame game;
  if (game.g->GameLoaded != 1) return false;
  for (const auto& [quarter, name] : {std::pair{1, "YEAR01.DAT"}, {40, "YEAR11.DAT"}, {116, "YEAR30.DAT"}}) {
    game.PlayTo(quarter);
    if (!SaveToSlot(game)) return false;
    std::filesystem::copy_file(game.dir.path() + kSlot, folder + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
    std::printf("%s: year %d, quarter %d\n", name, game.g->Year - game.g->StartYear + 1, game.g->Quarter);
  }
  return true;
}

// A program with no game yet that opens `file` from its first slot and
// saves it once into the slot; true when it did, the file written being
// left as `file`.resaved.
bool Resave(const std::string& file) {
  bench::ShippedGame program(10, 2, 3, false);
  std::filesystem::copy_file(file, program.dir.path() + kSlot,
                             std::filesystem::copy_options::overwrite_existing);
  if (!LoadFromSlot(program)) return false;
  const double resident = ResidentMegabytes();
  const double before = CpuMilliseconds();
  if (!SaveToSlot(program)) return false;
  const double spent = CpuMilliseconds() - before;
  std::printf("saved in %.1f ms of CPU time, %.1f MB more held\n", spent, ResidentMegabytes() - resident);
  std::filesystem::copy_file(program.dir.path() + kSlot, file + ".resaved",
                             std::filesystem::copy_options::overwrite_existing);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    for (const auto& [flag, run] : {std::pair{std::string_view("--write_saves="), &WriteSaves},
                                    {std::string_view("--resave="), &Resave}})
      if (arg.substr(0, flag.size()) == flag) return run(std::string(arg.substr(flag.size()))) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
