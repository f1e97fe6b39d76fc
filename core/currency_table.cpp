/*
 * Holds the currency rows in one constant array and answers two requests on it: the whole array as
 * a span, or a single row found by its code. Both results point into the array itself, so they
 * stay valid for the life of the program and nothing is copied.
 */
#include "core/currency_table.h"

#include <algorithm>
#include <iterator>

namespace tess {
namespace {

// Each row sets either a sign or a unit word and leaves the other null; unit words carry their own
// leading space. Rows marked true give the rate in thousands, so 0.146 for JAP means 146 yen to
// the dollar. A row's code must not be null, since the lookup compares it as text.
const CurrencyRow kCurrencies[] = {
    {"USA", 1.0f, "$", nullptr, "U.S. Dollar", "Federal Reserve", false},
    {"UK", 0.79f, "\xA3", nullptr, "British Pound", "Bank of England", false},
    {"EUR", 0.93f, nullptr, " Euros", "European Common Currency (EURO)", "European Central Bank",
     false},
    {"JAP", 0.146f, "\xA5", nullptr, "Japanese Yen", "Bank of Japan", true},
    {"KOR", 1.324f, nullptr, " Won", "Korean Won", nullptr, true},
    {"IND", 0.082f, nullptr, " Rupees", "Indian Rupee", "Bank of India", true},
    {"NZ", 1.7f, "NZ$", nullptr, "New Zealand Dollar", nullptr, false},
    {"SWE", 11.05f, nullptr, " Kronor", "Swedish Krona", nullptr, false},
    {"SWI", 0.88f, nullptr, " SwFr.", "Swiss Franc", "Swiss National Bank", false},
    {"BRZ", 4.9f, nullptr, " Reals", "Brazilian Real", nullptr, false},
    {"CAN", 1.36f, "C$", nullptr, "Canadian Dollar", "Bank of Canada", false},
    {"AUS", 1.56f, "A$", nullptr, "Australian Dollar", "Reserve Bank of Australia", false},
    {"HK", 7.85f, "HK$", nullptr, "Hong Kong Dollar", nullptr, false},
    {"SNG", 1.35f, "S$", nullptr, "Singapore Dollar", nullptr, false},
    {"CHN", 7.3f, nullptr, " Yuan", "Chinese Yuan", "People's Bank of China", false},
    {"ARG", 350.0f, nullptr, " Pesos", "Argentine Peso", nullptr, false},
    {"ISR", 3.8f, nullptr, " Shekels", "Israeli Shekel", nullptr, false},
    {"MAL", 4.65f, nullptr, " Ringgit", "Malaysian Ringgit", nullptr, false},
    {"MEX", 16.75f, nullptr, " Pesos", "Mexican Peso", "U.S. Federal Reserve", false},
    {"DAN", 6.9f, nullptr, " Kroner", "Danish Krone", "European Central Bank", false},
    {"NOR", 10.7f, nullptr, " Kroner", "Norwegian Krone", "European Central Bank", false},
    {"SAF", 18.6f, nullptr, " Rand", "South African Rand", nullptr, false},
    {"ICE", 0.132f, nullptr, " Kronur", "Icelandic Krona", "European Central Bank", true},
};

}  // namespace

std::span<const CurrencyRow> Currencies() { return kCurrencies; }

// Scans in table order and compares exactly, so "usa" does not find the "USA" row.
const CurrencyRow* FindCurrency(std::string_view code) {
  const auto it = std::find_if(std::begin(kCurrencies), std::end(kCurrencies),
                               [&](const CurrencyRow& row) { return code == row.code; });
  return it == std::end(kCurrencies) ? nullptr : &*it;
}

}  // namespace tess
