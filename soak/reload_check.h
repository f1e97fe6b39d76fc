// The reload check: a played game saved, opened in a program started
// afresh and saved again gives the same file (but for what the Open command
// sets anew), and that file opens too, so that what a player saves is the
// game they get back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "soak/shipped_game.h"
#include "soak/soak_checks.h"

namespace tess::soak {

// A cell of the saved game whose value the Open command sets anew on
// purpose, so that a save and the save of its reload may differ there: the
// cell, why, and where it lies: the line (the first is 1, the slot file's
// "@EC" line not counted) and the field on that line (the first is 1).
struct Recomputed {
  const char* cell;
  const char* why;
  int32_t line;
  int32_t field;
};

// Every such cell.
const std::vector<Recomputed>& RecomputedOnLoad();

// The coin cells of a saved game: the prices and Ethereum's target in the
// cryptocurrency record (the last line before the names table), Bitcoin's
// target in the spare table's entry 7.
struct CoinCells {
  int64_t bitcoin_price = 0;
  int64_t ethereum_price = 0;
  int64_t ethereum_target = 0;
  int64_t bitcoin_target = 0;
};

// Opening a game moves the coin prices one step (UpdateCrypto), so a save
// and the save of its reload differ in the coin cells by that step: what
// the step gives from `saved`, taken in `g` (the game as loaded, which holds
// every other cell the step reads) with the random draws `draws` the Open
// took it with. A program started afresh holds no target ages, so the step
// starts them as a fresh program does. `g` keeps the result.
CoinCells StepCoins(GameState& g, const CoinCells& saved, const Rng& draws);

// Opens a slot file's bytes as ReopenSave does, with its faults: a stand-in
// that a test gives CheckReload (to damage a save, say) sees each file that
// CheckReload opens.
using Reopen = std::function<std::string(const std::string& bytes, int32_t slot, const std::string& data_dir,
                                         std::vector<Fault>& faults)>;

// Saves `game` as the File menu's Save does, opens the slot in a program
// started afresh in a folder with `data_dir`'s world files (as Open Saved
// Game does: a fresh world, then the file, settled but not yet played on)
// and writes the loaded game into its slot there as it stands; then opens
// that second save in another fresh program and saves it once more. The
// second and third writes leave out the Save command's valuation of the
// banks: that draws on the random generator and works from the file's
// 15-digit figures, so it is the Save at work, not the load. Each save is
// compared with the save of its reload line by line: one fault when they
// differ outside RecomputedOnLoad and the coins' step (naming the first such
// line, both texts and how many more differ), one for each error a
// reloading program reports, one when a save does not load. Errors of the
// first save go to the game's own list. The game is put back as it was
// before its save (which compacts the holdings and settles shorts and
// futures), so the check does not change how it goes on. Each file is
// opened by `reopen`, ReopenSave when none is given. With `save` given, it
// receives the slot file of the first save ("" when none was written), so
// that the caller may play on from it (OpenToPlayOn).
std::vector<Fault> CheckReload(ShippedGame& game, const std::string& data_dir, const Reopen& reopen = {},
                               std::string* save = nullptr);

// Opens the slot file `bytes` as a player does in a program started afresh
// in a folder with `data_dir`'s world files: File / Open Saved Game, the
// slot's number typed, every box accepted, the fresh program drawing its
// random numbers from `seed`. Returns that program with the game loaded and
// resumed, ready to be played on, or nullptr when the game did not open;
// each error the program reports is a fault ("reload error"), and a game
// that did not open one more ("reload failed").
std::unique_ptr<ShippedGame> OpenToPlayOn(const std::string& bytes, int32_t slot, const std::string& data_dir,
                                          uint32_t seed, std::vector<Fault>& faults);

// Opens the slot file `bytes` as slot `slot` in a program started afresh
// in a folder with `data_dir`'s world files and saves the loaded game into
// its slot; the faults go to `faults` as CheckReload tells them. With a
// `seed` the fresh program draws its random numbers from it, as a replay
// fixes them. Returns the slot file of the second save, or "" when the
// first did not load or the loaded game was not saved (a fault either way).
std::string ReopenSave(const std::string& bytes, int32_t slot, const std::string& data_dir,
                       std::vector<Fault>& faults, std::optional<uint32_t> seed = std::nullopt);

// The faults of comparing two slot files' lines (with their "@EC" line):
// `again` written by `g`, the game loaded from `saved`, whose coins the load
// moved to `stepped`.
std::vector<Fault> CompareSaves(GameState& g, const std::vector<std::string>& saved,
                                const std::vector<std::string>& again, const CoinCells& stepped);

}  // namespace tess::soak
