// Small text and dialog helpers the player's order desks share: amounts in
// the game currency, notices, questions and typed numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui.h"
#include "shell/game_state.h"
#include "shell/messages.h"
#include "shell/typed_number.h"

namespace tess {

inline const std::string kCR = "\r";
inline const std::string kCRLF = "\r\n";

// A formatted number with its fill trimmed: Num("* ####,", 1997) = "1,997".
std::string Num(const char* mask, double value);

// An amount as the desks write it: the currency symbol, the formatted
// number, the currency's unit word ("$5,015.00", "€12.00 Euros").
std::string Amount(GameState& g, const char* mask, double value);

// A task-modal message box; `default_button` 2 preselects the second one.
platform::Answer AskBox(GameState& g, const std::string& text, const std::string& caption,
                        platform::Buttons buttons, platform::Icon icon, int default_button = 1);

// What a box asking for a count of `unit` ("shares", "calls") takes:
// "Please enter a whole number of shares from 1 to 1,200."
std::string CountTakes(const std::string& unit, int64_t most);

// Asks for a count of `unit` ("shares", "bonds") in an input box that offers
// `default_text`. Cancel gives 0 without a word. 0 or a negative number give
// 0 as well, after a notice that says what the box accepts: a whole number
// from 1 to `most`; an answer that is no whole number is told so and asked
// again.
// A number above `most` comes back as typed, for the desk's own answer.
int64_t AskOrderCount(GameState& g, const std::string& prompt, const std::string& title,
                      const std::string& default_text, int64_t most, const std::string& unit);

// Said when the turn's fifth transaction closes the `desk` ("options
// desk"), so that the window does not seem to vanish by itself.
void TurnOverNotice(GameState& g, const std::string& desk);

}  // namespace tess
