// Texts the account listings share: fixed-width columns, the currency word
// of their headings and the link tag of a company line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The text right-aligned in `width` characters; a longer text keeps its last
// characters.
std::string RightIn(const std::string& text, std::size_t width);
// The text left-aligned in `width` characters, cut to that width.
std::string LeftIn(const std::string& text, std::size_t width);

// The currency in a heading's "(In...)": the unit word, or a blank and the
// currency's name; Pounds, Dollars and Francs in the plural. `every_currency`
// adds the words of the crown, peso, real, shekel, yuan, ringgit and rand.
std::string CurrencyWord(GameState& g, bool every_currency);

// "@C" and the company number in four digits: the end of a line that links
// to the company.
std::string LinkTag(int32_t c);

}  // namespace tess
