// range_proof: proves the saved game's ranges by play (see range_proof.h).
// A seeded game of the shipped world is played and saved; each field of the
// save, in turn, is set to each end of its range (a text to its longest) and
// the file is opened afresh, played a quarter under the checks of
// `soak --cells` and saved and opened again. A fault line names the field,
// the end and what went wrong; the summary gives the fields, the ends, the
// games played and the time. An amount that play carries on past an end of
// its held range (a balance at the top earning interest) is no fault: the
// save holds it at that end, and the reopened game must match the game
// played on. Such ends are listed ("held:") and counted in the summary.
//
//   range_proof [--full] [--seed S] [--quarters Q] [--part K/N] [--list]
//
// Without --full only the first two ends of each range and of the texts are
// played (CTest runs that sample, in two parts); --full plays every end.
// --part K/N plays the K-th of N interleaved shares of the ends, so that a
// long run can use several cores. --list names the ends without playing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "soak/range_proof.h"

namespace {

struct Options {
  bool full = false;
  bool list = false;
  long seed = 1;
  long quarters = 4;
  long part = 1;
  long parts = 1;
};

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

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: range_proof [--full] [--seed S] [--quarters Q (0 to 40)] [--part K/N] [--list]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string folder = ProgramFolder();
  const auto seed = static_cast<uint32_t>(o.seed);
  std::string work;
  const std::vector<tess::soak::RangeEnd> all = tess::soak::RangeEnds(folder, seed, static_cast<int>(o.quarters), work);
  const std::vector<tess::soak::RangeEnd> ends = o.full ? all : tess::soak::SampleEnds(all);
  long games = 0, refused = 0, faulty = 0, held = 0;
  for (std::size_t i = static_cast<std::size_t>(o.part - 1); i < ends.size(); i += static_cast<std::size_t>(o.parts)) {
    const tess::soak::RangeEnd& e = ends[i];
    if (o.list) {
      std::printf("%s (%s)\n", e.name.c_str(), e.range.c_str());
      continue;
    }
    const tess::soak::EndPlayed played = tess::soak::PlayEnd(e.Bytes(work), folder, seed);
    games += 1;
    if (played.refused) {
      refused += 1;
      std::printf("refused: %s (%s): %s\n", e.name.c_str(), e.range.c_str(), played.refusal.c_str());
    }
    if (!played.held.empty()) {
      held += 1;
      const std::string more =
          played.held.size() > 1 ? " and " + std::to_string(played.held.size() - 1) + " more" : std::string();
      std::printf("held: %s (%s): %s%s\n", e.name.c_str(), e.range.c_str(), played.held[0].c_str(), more.c_str());
    }
    if (played.faults.empty()) continue;
    faulty += 1;
    // The first few faults of an end tell what went wrong; the rest follow
    // from them.
    for (std::size_t f = 0; f < played.faults.size() && f < kShownFaults; ++f)
      std::printf("FAULT %s (%s): entity %d: %s: %s\n", e.name.c_str(), e.range.c_str(), played.faults[f].entity,
                  played.faults[f].kind.c_str(), played.faults[f].detail.c_str());
    if (played.faults.size() > kShownFaults)
      std::printf("  and %zu faults more\n", played.faults.size() - kShownFaults);
    std::fflush(stdout);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "range_proof: %zu ends of %zu (%s), part %ld/%ld: %ld games, %ld refused, %ld with faults, "
      "%ld with amounts held at their ends by the save, %.0f s\n",
      ends.size(), all.size(), o.full ? "full" : "sample", o.part, o.parts, games, refused, faulty, held, seconds);
  return faulty == 0 ? 0 : 1;
}
