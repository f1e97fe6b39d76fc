// What a player types into a box that asks for a number, read and checked
// before it is used: the number itself, or what is wrong with it, so that
// every box can tell the player and ask again instead of failing or taking
// a value the player did not mean.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The most a typed number may be, either way: 15 digits before the point,
// as many as a saved game writes, and well inside what a count can hold.
inline constexpr double kMostTyped = 1e15;

// A typed number, checked before it is used or cast. The answer is read
// without its "$" and blanks; a "," may only separate thousands before the
// point ("1,200,000.50", not "1,5"). It must start with a number in digits
// ("12", "-3.5", "1.5E+3"), and what follows may be a word ("1,200 shares")
// but no more digits ("0x10", "1.2.3"). Cancel, an empty answer or one of
// blanks reads as kEmpty.
struct TypedValue {
  enum class Kind { kEmpty, kNumber, kNotANumber, kStrayComma, kTooLarge, kTooSmall };
  Kind kind = Kind::kEmpty;
  // The number (kNumber, within kMostTyped either way); an endless amount of
  // its sign for kTooLarge ("1E+999", "-1e30"); 0 otherwise ("nan", "inf",
  // "abc", "1,5", and "1e-400", which no double holds but which is not 0).
  double value = 0;
};
TypedValue CheckedNumber(const std::string& answer);

// Whether a checked answer is a whole number ("12", "1.2E+3"; not "2.5").
bool IsWholeNumber(const TypedValue& typed);

// What is wrong with a typed answer that is not a kNumber, in a sentence
// that quotes it ("\"nan\" is not a number: ..."); for a number that is not
// whole, that it is not; empty for a whole number.
std::string TypedProblem(const std::string& answer, const TypedValue& typed);

// Asks in an input box until the answer is empty or Cancel (nothing) or a
// number within kMostTyped either way; the game's currency sign is taken
// with it. Any other answer is told, what is
// wrong with it followed by `takes` (what the box takes), and asked again.
std::optional<double> AskTypedNumber(GameState& g, const std::string& prompt, const std::string& title,
                                     const std::string& default_text, const std::string& takes);

// An input box that takes a whole number from `lo` to `hi`.
struct WholeNumberBox {
  std::string prompt, title, default_text;
  int64_t lo = 1, hi = 1;
  // What the box takes, said after what is wrong with an answer that is no
  // whole number ("Please enter a game number from 1 to 50.").
  std::string takes;
  // Said for a whole number outside lo..hi; `takes` when empty.
  std::string outside = {};
};

// Asks until the answer is a whole number from lo to hi, or empty or Cancel
// (nothing). Every other answer is told and asked again.
std::optional<int64_t> AskWholeNumber(GameState& g, const WholeNumberBox& box);

// The number a text of digits alone stands for ("12", " 0131 "); nothing for
// any other text ("2.5", "-3", "1E+999", "ABC") or one of more than nine
// digits. A box that takes a symbol or a number reads its number so, and
// looks up every other text as a symbol.
std::optional<int32_t> PlainWholeNumber(const std::string& text);

}  // namespace tess
