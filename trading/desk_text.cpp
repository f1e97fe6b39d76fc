/*
 * Builds the wording of amounts and questions for the order desks and turns what the player types
 * into a whole count. AskOrderCount has CountTakes word the accepted range once, reuses that text
 * in its notices, and asks through AskTypedNumber until the answer is whole or cancelled. Nothing
 * is kept here between calls.
 */
#include "trading/desk_text.h"

#include <cmath>

#include "platform/ui.h"
#include "shell/messages.h"
#include "text/mask.h"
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

std::string CountTakes(const std::string& unit, int64_t most) {
  // With `most` below 1 there is no range to name, so the text says "above 0" rather than "from 1
  // to 0".
  const std::string range = most >= 1 ? " from 1 to " + Num("* ####,", static_cast<double>(most)) : " above 0";
  return "Please enter a whole number of " + unit + range + ".";
}

int64_t AskOrderCount(GameState& g, const std::string& prompt, const std::string& title,
                      const std::string& default_text, int64_t most, const std::string& unit) {
  const std::string takes = CountTakes(unit, most);
  std::optional<double> typed;
  for (;;) {
    typed = AskTypedNumber(g, prompt, title, default_text, takes);
    if (!typed) return 0;
    // 2.5 is refused and asked again; 0 and -3 are whole, so they leave the loop and end in the
    // last notice.
    if (*typed == std::trunc(*typed)) break;
    Notice(g, "\"" + text::NumberText(*typed) + "\" is not a whole number. " + takes);
  }
  // Within kMostTyped, so the cast holds it.
  const auto n = static_cast<int64_t>(*typed);
  if (n >= 1) return n;
  Notice(g, takes + " No order was placed.");
  return 0;
}

void TurnOverNotice(GameState& g, const std::string& desk) {
  Notice(g, "That was the last of the five transactions of your turn, so the " + desk + " closes.");
}

}  // namespace tess
