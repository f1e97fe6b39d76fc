#include "trading/desk_text.h"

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

double TypedNumber(const std::string& answer) {
  std::string s = text::Replace(answer, "$", "");
  s = text::Replace(s, " ", "");
  return text::Val(text::Replace(s, ",", ""));
}

int64_t AskOrderCount(GameState& g, const std::string& prompt, const std::string& title,
                      const std::string& default_text, int64_t most, const std::string& unit) {
  const std::string answer = g.ui().InputBox(prompt, title, default_text);
  if (text::Trim(answer).empty()) return 0;
  const auto n = static_cast<int64_t>(text::RoundHalfEven(TypedNumber(answer)));
  if (n >= 1) return n;
  std::string range = most >= 1 ? " from 1 to " + Num("* ####,", static_cast<double>(most)) : " above 0";
  Notice(g, "Please enter a whole number of " + unit + range + ". No order was placed.");
  return 0;
}

void TurnOverNotice(GameState& g, const std::string& desk) {
  Notice(g, "That was the last of the five transactions of your turn, so the " + desk + " closes.");
}

}  // namespace tess
