// Answers that are no number the game can take, as a player may type them
// into any box that asks for a number, and the notice each is told with
// before the box's own words on what it takes.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace tess::testing {

struct UnreadableAnswer {
  const char* typed;
  const char* told;  // "" for an answer the box takes
};

inline const UnreadableAnswer kUnreadableAnswers[] = {
    {"1E+999", "\"1E+999\" is beyond what the game can hold: a number may have at most 15 digits before its point."},
    {"-1e30", "\"-1e30\" is beyond what the game can hold: a number may have at most 15 digits before its point."},
    {"nan", "\"nan\" is not a number: please type it in digits, such as 12 or 12.5."},
    {"inf", "\"inf\" is not a number: please type it in digits, such as 12 or 12.5."},
    {"0x10", "\"0x10\" is not a number: please type it in digits, such as 12 or 12.5."},
    {"1E+309", "\"1E+309\" is beyond what the game can hold: a number may have at most 15 digits before its point."},
    {"-1E+999", "\"-1E+999\" is beyond what the game can hold: a number may have at most 15 digits before its point."},
    {"abc", "\"abc\" is not a number: please type it in digits, such as 12 or 12.5."},
    {"1,5",
     "\"1,5\" has a comma that does not separate thousands: please write a decimal point as a point, such as 1.5, "
     "and thousands as 1,200."},
    {"1e-400", "\"1e-400\" is too close to 0 for the game to hold."},
};

// The rows above and, last, `good`, an answer the box takes at once.
inline std::vector<UnreadableAnswer> AnswerRows(const char* good) {
  std::vector<UnreadableAnswer> rows(std::begin(kUnreadableAnswers), std::end(kUnreadableAnswers));
  rows.push_back({good, ""});
  return rows;
}

// The rows above and a number with a fraction, for a box that takes whole
// numbers only; each is told. Such a box's test adds the whole numbers it
// takes or tells in its own words: "-3", "0", "", one past each end.
inline std::vector<UnreadableAnswer> WholeNumberRows() {
  std::vector<UnreadableAnswer> rows(std::begin(kUnreadableAnswers), std::end(kUnreadableAnswers));
  rows.push_back({"2.5", "\"2.5\" is not a whole number."});
  return rows;
}

// The notices a row's answer brings: what is told, then `takes`; none for
// the good answer.
inline std::vector<std::string> ToldFor(const UnreadableAnswer& row, const std::string& takes) {
  if (!*row.told) return {};
  return {std::string(row.told) + " " + takes};
}

// The notices but the last `own`, which the order itself shows once done.
inline std::vector<std::string> BeforeTheLast(const std::vector<std::string>& notices, std::size_t own) {
  return {notices.begin(), notices.end() - static_cast<std::ptrdiff_t>(std::min(own, notices.size()))};
}

}  // namespace tess::testing
