// The financial profile while it is written: its lines, the line counter
// and the working values the balance sheet hands to the data sheet that
// follows it (profile_balance.cpp, profile_data.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"
#include "shell/game_state.h"

namespace tess {

inline constexpr int32_t kProfileLines = 1500;
// The report window gets at most this many lines of the profile.
inline constexpr int32_t kProfileShown = 900;

struct ProfileSheet {
  int32_t entity = 0;
  Table<std::string> lines{1, kProfileLines};
  int32_t n = 1;             // the line being written
  std::string mask;          // the amount mask, without decimals for a large company
  int32_t quarter = 0;       // the quarter of the report: the company's last turn
  bool tagged = false;       // some line links to another entity
  int32_t footnotes = 0;     // 1 the bond note, 2 the antitrust note, 3 both
  double damages = 0;        // antitrust damages claimed, whole
  double bond_yield = 0;     // the yield of the company's own bonds

  // Writes `text` at the counter and moves the counter on.
  void Put(std::string text) { lines(n++) = std::move(text); }
  // A 31-character label and the amount right-justified in 17 columns.
  std::string Amount(const std::string& label, double value) const;
  // The line padded to the tag column and linked to `target`.
  std::string Tagged(const std::string& line, int32_t target);
};

// The coupon of the company's bonds: the last five characters of BCOUP
// without a leading zero.
std::string CouponText(const GameState& g, int32_t e);

// The footnotes on the company's own bonds and on the antitrust damages
// claimed from it; the second raises the contingency reserve when it falls
// short of the expected cost.
void BondNote(GameState& g, ProfileSheet& s);
void AntitrustNote(GameState& g, ProfileSheet& s);

// The stock, ratio, credit, settings, ownership, date, tax and footnote
// sections after the balance sheet, ending with "@END".
void ProfileData(GameState& g, ProfileSheet& s);

}  // namespace tess
