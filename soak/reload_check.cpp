#include "soak/reload_check.h"

#include <algorithm>
#include <cstdlib>

#include "setup/file_menu.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"
#include "trading/market_setup.h"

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

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
  return line;
}

// Whether two texts of work-file line `line` are the same apart from the
// recomputed fields on it.
bool SameSaveTheRecomputed(const std::string& a, const std::string& b, int32_t line) {
  std::vector<int32_t> skipped;
  for (const Recomputed& r : RecomputedOnLoad())
    if (r.line == line) skipped.push_back(r.field);
  if (skipped.empty()) return false;
  const auto fa = Fields(a), fb = Fields(b);
  if (fa.size() != fb.size()) return false;
  for (std::size_t i = 0; i < fa.size(); ++i) {
    const bool skip = std::find(skipped.begin(), skipped.end(), static_cast<int32_t>(i + 1)) != skipped.end();
    if (!skip && fa[i] != fb[i]) return false;
  }
  return true;
}

// The line of Bitcoin's target: the spare table's amount 7.
constexpr int32_t kBitcoinTargetLine = SpareAmountLine(7);

// The text coin line `line` (Bitcoin's target or the cryptocurrency record)
// of a save must have after the load's step: the saved text with the coin
// cells as the step left them.
std::string SteppedCoinLine(const std::string& saved, int32_t line, const CoinCells& c) {
  if (line == kBitcoinTargetLine) return std::to_string(c.bitcoin_target);
  std::vector<std::string> fields = Fields(saved);
  if (fields.size() < 3) return saved;
  fields[0] = std::to_string(c.bitcoin_price);
  fields[1] = std::to_string(c.ethereum_price);
  fields[2] = std::to_string(c.ethereum_target);
  return Joined(fields);
}

// A slot line as the work file has it, for the fault's text.
std::string Plain(GameState& g, const std::string& line) {
  bool failed = false;
  const auto plain = MailGameUnscramble(g, line, failed);
  return plain && !failed ? *plain : "(unreadable) " + line;
}

// The line of the cryptocurrency record in the slot file `lines` of a game
// with or without the names table.
int32_t CryptoLine(const GameState& g, const std::vector<std::string>& lines) {
  return static_cast<int32_t>(lines.size()) - 1 - (g.NamesChanged == 1 ? kNamesTableLines : 0);
}

int64_t Whole(const std::string& field) { return static_cast<int64_t>(std::strtoll(field.c_str(), nullptr, 10)); }

// The coin cells the slot file `lines` holds.
CoinCells CoinsOf(GameState& g, const std::vector<std::string>& lines) {
  CoinCells c;
  const int32_t crypto = CryptoLine(g, lines);
  if (crypto <= kBitcoinTargetLine || crypto >= static_cast<int32_t>(lines.size())) return c;
  const auto fields = Fields(Plain(g, lines[static_cast<std::size_t>(crypto)]));
  if (fields.size() >= 3) {
    c.bitcoin_price = Whole(fields[0]);
    c.ethereum_price = Whole(fields[1]);
    c.ethereum_target = Whole(fields[2]);
  }
  c.bitcoin_target = Whole(Plain(g, lines[kBitcoinTargetLine]));
  return c;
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
  };
  return cells;
}

CoinCells StepCoins(GameState& g, const CoinCells& saved, const Rng& draws) {
  g.BitcoinPrice = static_cast<int32_t>(saved.bitcoin_price);
  g.EthereumPrice = static_cast<int32_t>(saved.ethereum_price);
  g.EthereumTarget = static_cast<int32_t>(saved.ethereum_target);
  g.BitcoinTarget = static_cast<int32_t>(saved.bitcoin_target);
  g.BitcoinTargetAge = g.EthereumTargetAge = 0;
  g.rng = draws;
  UpdateCrypto(g);
  return {g.BitcoinPrice, g.EthereumPrice, g.EthereumTarget, g.BitcoinTarget};
}

std::vector<Fault> CompareSaves(GameState& g, const std::vector<std::string>& saved,
                                const std::vector<std::string>& again, const CoinCells& stepped) {
  std::vector<Fault> faults;
  if (saved.size() < 2 || again.size() < 2) {
    faults.push_back({"reload differs", 0, "a save left no saved game"});
    return faults;
  }
  // The slot's "@EC" line is not a line of the saved game.
  const std::size_t common = std::min(saved.size(), again.size());
  const int32_t crypto = CryptoLine(g, again);
  long differing = 0;
  std::size_t first = 0;
  std::string rule;  // what the coins' step gives on the first differing line
  for (std::size_t i = 1; i < common; ++i) {
    const auto line = static_cast<int32_t>(i);
    const bool coin_line = line == kBitcoinTargetLine || line == crypto;
    if (!coin_line && saved[i] == again[i]) continue;
    const std::string coins = coin_line ? SteppedCoinLine(Plain(g, saved[i]), line, stepped) : "";
    if (coin_line ? Plain(g, again[i]) == coins : SameSaveTheRecomputed(Plain(g, saved[i]), Plain(g, again[i]), line))
      continue;
    if (differing++ == 0) {
      first = i;
      if (!coins.empty()) rule = ", the coins' step from the save gives \"" + coins + "\"";
    }
  }
  if (differing > 0)
    faults.push_back({"reload differs", 0,
                      LineName(static_cast<int32_t>(first), crypto) + ": saved \"" + Plain(g, saved[first]) +
                          "\", reloaded and saved again \"" + Plain(g, again[first]) + "\"" + rule +
                          (differing > 1 ? " and " + std::to_string(differing - 1) + " more lines" : "")});
  if (saved.size() != again.size())
    faults.push_back({"reload differs", 0,
                      "the save has " + std::to_string(saved.size() - 1) + " lines, its reload saved again " +
                          std::to_string(again.size() - 1)});
  return faults;
}

std::string ReopenSave(const std::string& bytes, int32_t slot, const std::string& data_dir,
                       std::vector<Fault>& faults, std::optional<uint32_t> seed) {
  ShippedGame fresh(data_dir);
  fresh.hp.ui.AcceptAllBoxes();
  GameState& h = *fresh.g;
  if (seed) h.rng.Fix(*seed);
  fresh.dir.Write(SlotFileName(slot), bytes);
  const std::vector<std::string> saved = SlotLines(h, slot);
  const Rng draws = h.rng;
  if (!OpenSlot(h, slot)) {
    ReloadErrors(fresh, faults);
    faults.push_back({"reload failed", 0, "the save did not load in a fresh program"});
    return "";
  }
  // The slot read goes, so that only the reloaded game's own save can stand
  // in its place.
  const std::string path = h.PathSpec + SlotFileName(slot);
  h.files().DeleteIfExists(path);
  WriteSlot(h);
  ReloadErrors(fresh, faults);
  if (!h.files().Exists(path)) {
    faults.push_back({"reload failed", 0, "the reloaded game was not saved"});
    return "";
  }
  const std::vector<std::string> again = SlotLines(h, slot);
  // The game is saved: its coins may go back to the save's for the step.
  const CoinCells stepped = StepCoins(h, CoinsOf(h, saved), draws);
  for (Fault& f : CompareSaves(h, saved, again, stepped)) faults.push_back(std::move(f));
  return h.files().ReadAll(path);
}

std::vector<Fault> CheckReload(ShippedGame& game, const std::string& data_dir, const Reopen& reopen,
                               std::string* save) {
  GameState& g = *game.g;
  const GameCopy before(g);
  SaveGame(g, 0);
  const std::string slot = g.PathSpec + SlotFileName(g.GameNum);
  const std::string bytes = g.files().Exists(slot) ? g.files().ReadAll(slot) : std::string();
  before.PutBack(g);
  if (save) *save = bytes;
  std::vector<Fault> faults;
  if (bytes.empty()) {
    faults.push_back({"reload failed", 0, "the game was not saved"});
    return faults;
  }
  const Reopen open = reopen ? reopen : [](const std::string& b, int32_t slot, const std::string& dir,
                                             std::vector<Fault>& f) { return ReopenSave(b, slot, dir, f); };
  // The save of the reload is a save like any other: it opens again.
  const std::string again = open(bytes, g.GameNum, data_dir, faults);
  if (!again.empty()) open(again, g.GameNum, data_dir, faults);
  return faults;
}

std::unique_ptr<ShippedGame> OpenToPlayOn(const std::string& bytes, int32_t slot, const std::string& data_dir,
                                          uint32_t seed, std::vector<Fault>& faults) {
  auto fresh = std::make_unique<ShippedGame>(data_dir);
  fresh->hp.ui.AcceptAllBoxes();
  GameState& h = *fresh->g;
  h.rng.Fix(seed);
  fresh->dir.Write(SlotFileName(slot), bytes);
  // A fresh folder names no last game: the Open command asks for the number.
  fresh->hp.ui.AnswerInput("Enter number of game to be retrieved", std::to_string(slot));
  OpenFile_Select(h);
  ReloadErrors(*fresh, faults);
  fresh->errors.clear();
  if (h.GameLoaded == 1 && h.NoGame != "Y" && h.GameNum == slot) return fresh;
  faults.push_back({"reload failed", 0, "the save did not open to be played on"});
  return nullptr;
}

}  // namespace tess::soak
