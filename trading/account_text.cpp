/*
 * Shapes short strings for account listings from the arguments and the currency fields of the game
 * state, and stores nothing back.
 */
#include "trading/account_text.h"

#include <cstdio>

#include "text/strings.h"

namespace tess {

std::string RightIn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::string LeftIn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  return text + std::string(width - text.size(), ' ');
}

std::string CurrencyWord(GameState& g, bool every_currency) {
  std::string u = g.CurrencyUnit;
  // An empty unit, or one containing SwFr, gives way to the currency's name before the tests
  // below, so the plural rule sees the name.
  if (u.empty() || text::Instr(u, "SwFr") > 0) u = " " + g.CurrencyName;
  const auto has = [&u](const char* word) { return text::Instr(u, word) > 0; };
  const std::string& code = g.CurrencyCode;
  if (has("Pound") || has("Dollar") || has("Franc")) {
    // The ends_with test keeps a word already in the plural from gaining a second s.
    if (!u.ends_with("s")) u += "s";
  } else if (!every_currency) {
    return u;
  } else if (has("Kron")) {
    u = " " + g.CurrencyName;
  } else if (has("Pesos") || code == "BRZ" || code == "ISR") {
    u = " " + g.CurrencyName + "s";
  } else if (code == "CHN" || code == "MAL" || code == "SAF") {
    u = " " + g.CurrencyName;
  }
  return u;
}

std::string LinkTag(int32_t c) {
  char tag[8];
  std::snprintf(tag, sizeof tag, "@C%04d", static_cast<int>(c));
  return tag;
}

}  // namespace tess
