#include "soak/reload_check.h"

#include <algorithm>

#include "setup/file_menu.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"

namespace tess::soak {
namespace {

// The lines of slot `n` in the program folder of `g`.
std::vector<std::string> SlotLines(GameState& g, int32_t n) {
  const std::string path = g.PathSpec + SlotFileName(n);
  if (!g.files().Exists(path)) return {};
  return g.files().ReadLines(path);
}

// The game in memory written into its slot as a save writes it, without the
// Save command's valuation of the banks first.
void WriteSlot(GameState& g) {
  const std::string slot = SlotFileName(g.GameNum);
  if (!WriteAll(g, kWorkFile, slot)) return;
  int32_t mode = 2;
  MailGame(g, mode, g.PathSpec + slot);
}

// The lines of the header, the commodity prices and the spare table, which
// come first in every saved game, one value a line but the commodities.
constexpr int32_t kHeaderLines = 110;
constexpr int32_t kCommodityLines = 4;
// Entity 11 to 1600 have a line each in the names table.
constexpr int32_t kNamesTableLines = 1590;

// The line of the spare table's amount `i` (each amount follows its name).
constexpr int32_t SpareAmountLine(int32_t i) { return kHeaderLines + kCommodityLines + 2 * i; }

// Where a line lies in the saved game, for the fault's text.
std::string LineName(int32_t line, int32_t crypto) {
  const std::string n = std::to_string(line);
  if (line <= kHeaderLines) return "line " + n + " (header record " + n + ")";
  if (line <= kHeaderLines + kCommodityLines)
    return "line " + n + " (commodity line " + std::to_string(line - kHeaderLines) + ")";
  if (line <= SpareAmountLine(10))
    return "line " + n + " (spare table entry " +
           std::to_string((line - kHeaderLines - kCommodityLines + 1) / 2) + ")";
  if (line == crypto) return "line " + n + " (the cryptocurrency record)";
  if (line > crypto) return "line " + n + " (names table entity " + std::to_string(line - crypto + 10) + ")";
  return "line " + n;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Whether two texts of work-file line `line` are the same apart from the
// recomputed fields on it. `crypto` is the line of the cryptocurrency record.
bool SameSaveTheRecomputed(const std::string& a, const std::string& b, int32_t line, int32_t crypto) {
  std::vector<int32_t> skipped;
  for (const Recomputed& r : RecomputedOnLoad())
    if ((r.line == 0 ? crypto : r.line) == line) skipped.push_back(r.field);
  if (skipped.empty()) return false;
  const auto fa = Fields(a), fb = Fields(b);
  if (fa.size() != fb.size()) return false;
  for (std::size_t i = 0; i < fa.size(); ++i) {
    const bool skip = std::find(skipped.begin(), skipped.end(), static_cast<int32_t>(i + 1)) != skipped.end();
    if (!skip && fa[i] != fb[i]) return false;
  }
  return true;
}

// A slot line as the work file has it, for the fault's text.
std::string Plain(GameState& g, const std::string& line) {
  bool failed = false;
  const auto plain = MailGameUnscramble(g, line, failed);
  return plain && !failed ? *plain : "(unreadable) " + line;
}

// The errors the reloading program reported.
void ReloadErrors(const ShippedGame& fresh, std::vector<Fault>& faults) {
  for (Fault f : CheckReports(fresh.errors, {})) {
    f.kind = "reload error";
    faults.push_back(std::move(f));
  }
}

}  // namespace

const std::vector<Recomputed>& RecomputedOnLoad() {
  static const std::vector<Recomputed> cells = {
      {"SaveToggle", "every save flips it: a save and the save of its reload hold 1 and 0", 2, 1},
      {"GoldDrift",
       "the load works it out afresh from the year and the quarter (GoldBasePrice); play does so "
       "only when it next prices gold, so a save made early in a quarter holds the last quarter's",
       SpareAmountLine(5), 1},
      {"BitcoinTarget", "Open moves the coin prices one step (UpdateCrypto), which may draw a new target",
       SpareAmountLine(7), 1},
      {"BitcoinPrice", "Open moves the coin prices one step (UpdateCrypto)", 0, 1},
      {"EthereumPrice", "Open moves the coin prices one step (UpdateCrypto)", 0, 2},
      {"EthereumTarget", "Open moves the coin prices one step (UpdateCrypto), which may draw a new target",
       0, 3},
  };
  return cells;
}

std::vector<Fault> CompareSaves(GameState& g, const std::vector<std::string>& saved,
                                const std::vector<std::string>& again) {
  std::vector<Fault> faults;
  if (saved.size() < 2 || again.size() < 2) {
    faults.push_back({"reload differs", 0, "a save left no saved game"});
    return faults;
  }
  // The slot's "@EC" line is not a line of the saved game.
  const std::size_t common = std::min(saved.size(), again.size());
  const auto crypto = static_cast<int32_t>(again.size()) - 1 - (g.NamesChanged == 1 ? kNamesTableLines : 0);
  long differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 1; i < common; ++i) {
    if (saved[i] == again[i]) continue;
    const auto line = static_cast<int32_t>(i);
    if (SameSaveTheRecomputed(Plain(g, saved[i]), Plain(g, again[i]), line, crypto)) continue;
    if (differing++ == 0) first = i;
  }
  if (differing > 0)
    faults.push_back({"reload differs", 0,
                      LineName(static_cast<int32_t>(first), crypto) + ": saved \"" + Plain(g, saved[first]) +
                          "\", reloaded and saved again \"" + Plain(g, again[first]) + "\"" +
                          (differing > 1 ? " and " + std::to_string(differing - 1) + " more lines" : "")});
  if (saved.size() != again.size())
    faults.push_back({"reload differs", 0,
                      "the save has " + std::to_string(saved.size() - 1) + " lines, its reload saved again " +
                          std::to_string(again.size() - 1)});
  return faults;
}

std::vector<Fault> CheckReload(ShippedGame& game, const std::string& data_dir) {
  GameState& g = *game.g;
  const GameCopy before(g);
  SaveGame(g, 0);
  const std::string slot = g.PathSpec + SlotFileName(g.GameNum);
  const std::string bytes = g.files().Exists(slot) ? g.files().ReadAll(slot) : std::string();
  const std::vector<std::string> saved = SlotLines(g, g.GameNum);
  before.PutBack(g);
  std::vector<Fault> faults;
  if (saved.empty()) {
    faults.push_back({"reload failed", 0, "the game was not saved"});
    return faults;
  }

  ShippedGame fresh(data_dir);
  fresh.hp.ui.AcceptAllBoxes();
  GameState& h = *fresh.g;
  fresh.dir.Write(SlotFileName(g.GameNum), bytes);
  if (!OpenSlot(h, g.GameNum)) {
    ReloadErrors(fresh, faults);
    faults.push_back({"reload failed", 0, "the save did not load in a fresh program"});
    return faults;
  }
  WriteSlot(h);
  ReloadErrors(fresh, faults);
  for (Fault& f : CompareSaves(h, saved, SlotLines(h, h.GameNum))) faults.push_back(std::move(f));
  return faults;
}

}  // namespace tess::soak
