// The phrase machinery of the narrative texts: a sentence is built in one
// wording and then reworded by substitutions; variants are picked by
// industry sets, remainders and fresh random draws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"
#include "text/strings.h"

namespace tess {

// Two line breaks: the end of a paragraph, or a blank line inside one.
inline constexpr std::string_view kParagraph = "\r\n\r\n";

// One industry number or an inclusive range of them, for sets such as
// {3, {5, 13}, 18}.
struct Span {
  int32_t lo, hi;
  constexpr Span(int32_t n) : lo(n), hi(n) {}  // implicit: a set lists plain numbers
  constexpr Span(int32_t a, int32_t b) : lo(a), hi(b) {}
};

inline bool In(int32_t n, std::initializer_list<Span> set) {
  for (const Span& s : set)
    if (n >= s.lo && n <= s.hi) return true;
  return false;
}

inline bool In(int32_t n, const std::vector<Span>& set) {
  for (const Span& s : set)
    if (n >= s.lo && n <= s.hi) return true;
  return false;
}

// Every occurrence of `from` in s becomes `to` (case-sensitive).
inline void Sub(std::string& s, std::string_view from, std::string_view to) {
  s = text::Replace(s, from, to);
}

inline bool Has(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// Whether a headline, padded with a blank on each side, is news about the
// company with this ticker: the symbol stands alone, in parentheses or
// before a full stop, and the headline is not one that merely quotes
// "earnings of" the company.
inline bool NewsAbout(std::string_view padded, const std::string& ticker) {
  const bool named =
      Has(padded, " " + ticker + " ") || Has(padded, "(" + ticker + ")") || Has(padded, " " + ticker + ".");
  return named && !Has(padded, "earnings of");
}

// Whether a text ends in a line break (CR LF).
inline bool EndsWithBreak(std::string_view s) {
  return s.size() >= 2 && s.substr(s.size() - 2) == "\r\n";
}

// A fresh uniform draw r in [0, 1) tested as k x r > m: (2, 1) is one in
// two, (3, 2) one in three, (4, 3) one in four, (5, 3) two in five.
inline bool Chance(GameState& g, int32_t k, int32_t m) {
  return k * g.rng.Rnd() > m;
}

// The display name in lower case; the cable industry keeps "TV" in capitals.
std::string IndustryLower(const std::string& display_name, int32_t industry);

// The remainder of n by k, 0..k-1 also for a negative n (a running counter
// that has wrapped).
inline int32_t Rem(int32_t n, int32_t k) {
  const int32_t r = n % k;
  return r < 0 ? r + k : r;
}

// Quarters 1 and 3 of the year.
inline bool OddQuarter(const GameState& g) {
  return g.Quarter % 2 == 1;
}

// Quarters 3 and 4.
inline bool SecondHalf(const GameState& g) {
  return g.Quarter >= 3;
}

}  // namespace tess
