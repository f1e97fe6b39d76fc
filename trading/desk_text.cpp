#include "trading/desk_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "platform/ui.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/number_length.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

std::string Num(const char* mask, double value) { return text::Trim(text::Using(mask, value)); }

std::string Amount(GameState& g, const char* mask, double value) {
  return text::Trim(g.CurrencySym) + Num(mask, value) + g.CurrencyUnit;
}

platform::Answer AskBox(GameState& g, const std::string& text, const std::string& caption,
                        platform::Buttons buttons, platform::Icon icon, int default_button) {
  platform::MessageBoxSpec box{text, caption, buttons, icon};
  box.default_button = default_button;
  return g.ui().MessageBox(box);
}

namespace {

// The answer as the typed numbers read it: without "$", blanks and ",".
std::string Bare(const std::string& answer) {
  std::string s = text::Replace(answer, "$", "");
  s = text::Replace(s, " ", "");
  return text::Replace(s, ",", "");
}

bool HasDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits before the exponent hold one that is not 0.
bool NonZeroMantissa(std::string_view number) {
  const size_t e = number.find_first_of("Ee");
  const std::string_view mantissa = number.substr(0, e);
  return std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// The answer as the player typed it, for a notice; a long one is cut.
std::string Quoted(const std::string& answer) {
  std::string t = text::Trim(answer);
  if (t.size() > 40) t = t.substr(0, 37) + "...";
  return "\"" + t + "\"";
}

std::string Problem(const std::string& answer, TypedValue::Kind kind) {
  switch (kind) {
    case TypedValue::Kind::kTooLarge:
      return Quoted(answer) + " is beyond what the game can hold: a number may have at most 15 digits before "
                              "its point.";
    case TypedValue::Kind::kTooSmall:
      return Quoted(answer) + " is too close to 0 for the game to hold.";
    default:
      return Quoted(answer) + " is not a number: please type it in digits, such as 12 or 12.5.";
  }
}

}  // namespace

double TypedNumber(const std::string& answer) { return text::Val(Bare(answer)); }

TypedValue CheckedNumber(const std::string& answer) {
  using Kind = TypedValue::Kind;
  const std::string s = Bare(answer);
  if (s.empty()) return {Kind::kEmpty, 0};
  const size_t length = text::NumberLength(s);
  if (length == 0 || HasDigit(std::string_view(s).substr(length))) return {Kind::kNotANumber, 0};
  const std::string_view number = std::string_view(s).substr(0, length);
  const bool negative = number.starts_with('-');
  double v = 0;
  try {
    v = text::Val(number);
  } catch (const RuntimeError&) {
    return {Kind::kTooLarge, negative ? -HUGE_VAL : HUGE_VAL};
  }
  if (!(std::fabs(v) <= kMostTyped)) return {Kind::kTooLarge, negative ? -HUGE_VAL : HUGE_VAL};
  if (v == 0 ? NonZeroMantissa(number) : std::fabs(v) < DBL_MIN) return {Kind::kTooSmall, 0};
  return {Kind::kNumber, v};
}

std::optional<double> AskTypedNumber(GameState& g, const std::string& prompt, const std::string& title,
                                     const std::string& default_text, const std::string& takes) {
  for (;;) {
    const std::string answer = g.ui().InputBox(prompt, title, default_text);
    // An amount may carry the game's currency sign ("NZ$", the pound's), as
    // the boxes' own offers of an amount do.
    const std::string sign = text::Trim(g.CurrencySym);
    const TypedValue typed = CheckedNumber(sign.empty() ? answer : text::Replace(answer, sign, ""));
    if (typed.kind == TypedValue::Kind::kEmpty) return std::nullopt;
    if (typed.kind == TypedValue::Kind::kNumber) return typed.value;
    Notice(g, Problem(answer, typed.kind) + " " + takes);
  }
}

std::string CountTakes(const std::string& unit, int64_t most) {
  const std::string range = most >= 1 ? " from 1 to " + Num("* ####,", static_cast<double>(most)) : " above 0";
  return "Please enter a whole number of " + unit + range + ".";
}

int64_t AskOrderCount(GameState& g, const std::string& prompt, const std::string& title,
                      const std::string& default_text, int64_t most, const std::string& unit) {
  const std::string takes = CountTakes(unit, most);
  const std::optional<double> typed = AskTypedNumber(g, prompt, title, default_text, takes);
  if (!typed) return 0;
  // Within kMostTyped, so the cast holds it.
  const auto n = static_cast<int64_t>(text::RoundHalfEven(*typed));
  if (n >= 1) return n;
  Notice(g, takes + " No order was placed.");
  return 0;
}

void TurnOverNotice(GameState& g, const std::string& desk) {
  Notice(g, "That was the last of the five transactions of your turn, so the " + desk + " closes.");
}

}  // namespace tess
