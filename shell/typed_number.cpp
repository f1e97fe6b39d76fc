/*
 * Turns what was typed into an input box into a checked number, asking again until the text is
 * usable or empty. CheckedNumber does the reading and returns a kind with a value. The two asking
 * loops branch on that kind: kEmpty ends them with nothing, and a refused answer goes through
 * TypedProblem into a notice before the box comes up again. PlainWholeNumber stands apart, taking
 * digits alone and asking nothing.
 */
#include "shell/typed_number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "platform/ui.h"
#include "shell/messages.h"
#include "text/number_length.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The answer as the typed numbers read it: without "$" and blanks.
std::string WithoutSignsAndBlanks(const std::string& answer) {
  return text::Replace(text::Replace(answer, "$", ""), " ", "");
}

// Whether every "," in the number at the start of `s` stands between groups
// of three digits before its point, and none stands by a digit after it.
bool CommasSeparateThousands(std::string_view s) {
  // A leading sign is stepped over so that it does not count as part of the first group.
  size_t i = s.starts_with('-') || s.starts_with('+') ? 1 : 0;
  size_t group = 0;
  bool first = true;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == ','); ++i) {
    if (IsDigit(s[i])) {
      ++group;
      continue;
    }
    // The first group may hold 1 to 3 digits, later ones exactly 3. "1,200,000" closes groups of 1
    // and 3 here; a leading comma fails with a group of 0.
    if (first ? group < 1 || group > 3 : group != 3) return false;
    first = false;
    group = 0;
  }
  // No comma closes the last group, so it is checked here: "1,5" fails with a group of 1, while
  // "1200" has no comma and passes.
  if (!first && group != 3) return false;
  for (; i < s.size(); ++i) {
    if (s[i] != ',') continue;
    // Only a comma that touches a digit is refused here: "1.5,2" fails, "12 shares, please"
    // passes.
    if ((i > 0 && IsDigit(s[i - 1])) || (i + 1 < s.size() && IsDigit(s[i + 1]))) return false;
  }
  return true;
}

bool HasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), IsDigit); }

// The digits before the exponent hold one that is not 0.
bool NonZeroMantissa(std::string_view number) {
  // Without an exponent e is npos, and substr then takes the whole number.
  const size_t e = number.find_first_of("Ee");
  const std::string_view mantissa = number.substr(0, e);
  return std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// The answer as the player typed it, for a notice; a long one is cut.
std::string Quoted(const std::string& answer) {
  std::string t = text::Trim(answer);
  // 37 characters and three dots keep a cut answer at 40.
  if (t.size() > 40) t = t.substr(0, 37) + "...";
  return "\"" + t + "\"";
}

}  // namespace

TypedValue CheckedNumber(const std::string& answer) {
  using Kind = TypedValue::Kind;
  const std::string signless = WithoutSignsAndBlanks(answer);
  // The commas go only from the copy that is measured and read; signless keeps them for the check
  // of their places. Without that check "1,5" would be read as 15.
  const std::string s = text::Replace(signless, ",", "");
  if (s.empty()) return {Kind::kEmpty, 0};
  const size_t length = text::NumberLength(s);
  if (length == 0 || HasDigit(std::string_view(s).substr(length))) return {Kind::kNotANumber, 0};
  if (!CommasSeparateThousands(signless)) return {Kind::kStrayComma, 0};
  const std::string_view number = std::string_view(s).substr(0, length);
  const bool negative = number.starts_with('-');
  double v = 0;
  try {
    v = text::Val(number);
  } catch (const RuntimeError&) {
    return {Kind::kTooLarge, negative ? -HUGE_VAL : HUGE_VAL};
  }
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused too.
  if (!(std::fabs(v) <= kMostTyped)) return {Kind::kTooLarge, negative ? -HUGE_VAL : HUGE_VAL};
  // A result of 0 is accepted for "0.00" but not for "1e-400", whose mantissa holds a 1. Values
  // below DBL_MIN have lost precision and are refused as well.
  if (v == 0 ? NonZeroMantissa(number) : std::fabs(v) < DBL_MIN) return {Kind::kTooSmall, 0};
  return {Kind::kNumber, v};
}

bool IsWholeNumber(const TypedValue& typed) {
  return typed.kind == TypedValue::Kind::kNumber && typed.value == std::trunc(typed.value);
}

std::string TypedProblem(const std::string& answer, const TypedValue& typed) {
  switch (typed.kind) {
    case TypedValue::Kind::kNumber:
      return IsWholeNumber(typed) ? "" : Quoted(answer) + " is not a whole number.";
    case TypedValue::Kind::kTooLarge:
      return Quoted(answer) + " is beyond what the game can hold: a number may have at most 15 digits before "
                              "its point.";
    case TypedValue::Kind::kTooSmall:
      return Quoted(answer) + " is too close to 0 for the game to hold.";
    case TypedValue::Kind::kStrayComma:
      return Quoted(answer) + " has a comma that does not separate thousands: please write a decimal point as "
                              "a point, such as 1.5, and thousands as 1,200.";
    default:
      return Quoted(answer) + " is not a number: please type it in digits, such as 12 or 12.5.";
  }
}

std::optional<double> AskTypedNumber(GameState& g, const std::string& prompt, const std::string& title,
                                     const std::string& default_text, const std::string& takes) {
  for (;;) {
    const std::string answer = g.ui().InputBox(prompt, title, default_text);
    // An amount may carry the game's currency sign ("NZ$", the pound's), as
    // the boxes' own offers of an amount do.
    const std::string sign = text::Trim(g.CurrencySym);
    // The sign is removed whole before CheckedNumber drops "$"; otherwise "NZ$5" would become
    // "NZ5" and no longer start with a number.
    const TypedValue typed = CheckedNumber(sign.empty() ? answer : text::Replace(answer, sign, ""));
    if (typed.kind == TypedValue::Kind::kEmpty) return std::nullopt;
    if (typed.kind == TypedValue::Kind::kNumber) return typed.value;
    Notice(g, TypedProblem(answer, typed) + " " + takes);
  }
}

std::optional<int64_t> AskWholeNumber(GameState& g, const WholeNumberBox& box) {
  for (;;) {
    const std::string answer = g.ui().InputBox(box.prompt, box.title, box.default_text);
    const TypedValue typed = CheckedNumber(answer);
    if (typed.kind == TypedValue::Kind::kEmpty) return std::nullopt;
    if (!IsWholeNumber(typed)) {
      Notice(g, TypedProblem(answer, typed) + " " + box.takes);
      continue;
    }
    // Within kMostTyped, so the cast holds it.
    const auto n = static_cast<int64_t>(typed.value);
    if (n >= box.lo && n <= box.hi) return n;
    // TypedProblem has no text for a whole number, so one out of range gets the box's own
    // sentence.
    Notice(g, box.outside.empty() ? box.takes : box.outside);
  }
}

std::optional<int32_t> PlainWholeNumber(const std::string& text) {
  const std::string t = text::Trim(text);
  // Nine digits reach 999999999 at most, which fits an int32_t, so the conversion below cannot
  // overflow and its result needs no check.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), IsDigit)) return std::nullopt;
  int32_t n = 0;
  std::from_chars(t.data(), t.data() + t.size(), n);
  return n;
}

}  // namespace tess
