/*
 * Turns a currency code into the name, signs, unit words and exchange rate the rest of the game
 * reads from GameState, and fills the country table. At set-up the code's table row is applied
 * first, then the menu line is written, the player may replace the rate, and the headlines go out
 * last so that they quote the final figures. The picker works for the following game instead: its
 * answer comes back through an exchange file and lands in NextCurrency, leaving the current game's
 * rate alone. The rate limits used when asking the player also serve the check of whether a given
 * rate is possible for a code.
 */
#include "setup/currency.h"

#include <map>
#include <optional>

#include "core/currency_table.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/typed_number.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/record.h"
#include "text/strings.h"

namespace tess {

using text::Trim;

namespace {

constexpr char kCrLf[] = "\r\n";

// Each item: the country padded to 15 characters, "|", a blank, the city.
const char* const kCountries[] = {
    "UNITED STATES  | WALL STREET",   "ARGENTINA      | BUENOS AIRES",
    "AUSTRALIA      | SYDNEY",        "AUSTRIA        | VIENNA",
    "BELGIUM        | BRUSSELS",      "BRAZIL         | SAO PAOLO",
    "CANADA         | TORONTO",       "CHILE          | SANTIAGO",
    "CHINA          | SHANGHAI",      "COLOMBIA       | BOGOTA",
    "COSTA RICA     | SAN JOSE",      "CZECH REPUBLIC | PRAGUE",
    "DENMARK        | COPENHAGEN",    "EGYPT          | CAIRO",
    "FINLAND        | HELSINKI",      "FRANCE         | PARIS",
    "GERMANY        | FRANKFURT",     "GREECE         | ATHENS",
    "HONG KONG      | HONG KONG",     "HUNGARY        | BUDAPEST",
    "ICELAND        | REYKJAVIK",     "INDIA          | MUMBAI",
    "INDONESIA      | JAKARTA",       "IRELAND        | DUBLIN",
    "ISRAEL         | TEL AVIV",      "ITALY          | MILAN",
    "JAPAN          | TOKYO",         "KOREA          | SEOUL",
    "MALAYSIA       | KUALA LUMPUR",  "MEXICO         | MEXICO CITY",
    "NETHERLANDS    | AMSTERDAM",     "NEW ZEALAND    | AUCKLAND",
    "NORWAY         | OSLO",          "PAKISTAN       | KARACHI",
    "PERU           | LIMA",          "PHILIPPINES    | MANILA",
    "POLAND         | WARSAW",        "PORTUGAL       | LISBON",
    "RUSSIA         | MOSCOW",        "SAUDI ARABIA   | RIYADH",
    "SINGAPORE      | SINGAPORE",     "SLOVENIA       | LJUBLJANA",
    "SOUTH AFRICA   | JOHANNESBURG",  "SPAIN          | MADRID",
    "SRI LANKA      | COLOMBO",       "SWEDEN         | STOCKHOLM",
    "SWITZERLAND    | ZURICH",        "TAIWAN         | TAIPEI",
    "THAILAND       | BANGKOK",       "TURKEY         | ISTANBUL",
    "UNITED KINGDOM | LONDON",        "URUGUAY        | MONTEVIDEO",
    "VENEZUELA      | CARACAS",       "VIETNAM        | HANOI",
};

// A null value leaves the cell as it was, so a table row may omit a field and the earlier text
// stays.
void SetIfGiven(std::string& cell, const char* value) {
  if (value) cell = value;
}

std::string RateText(double rate) { return Trim(text::Using("###.00", rate)); }

// Asks whether to change the default rate, and asks for a new one until it
// fits, or until the answer is 0, empty or Cancel, which keep the rate. An
// answer that is no number ("nan", "0x10", "1E+999", "1,5") or one outside
// the band is told and asked again.
void OfferRateChange(GameState& g) {
  // The unit is joined straight to the figure, so any blank between the two has to come from the
  // unit text itself.
  const std::string text =
      "You have chosen the currency for this game to be the " + g.CurrencyName + ", with " +
      "the default exchange rate of " + RateText(g.ExchRate) + g.CurrencyUnit + " " +
      "per U.S. dollar." + "\r\r" +
      "Since that currency exchange rate may have changed since our last update and thus our "
      "default rate may no longer be realistic at this time, do you want to change the "
      "currency exchange rate for this game?";
  if (g.ui().MessageBox({text, "Change Currency Conversion Rate?", platform::Buttons::kYesNo,
                         platform::Icon::kQuestion}) != platform::Answer::kYes)
    return;
  const RateBand band = ChangeableRates(g.CurrencyCode);
  // The upper limit is taken from the band, but 0.5 is written out here and in the text below: a
  // change of kLowestSetRate must be made in both texts too.
  const std::string prompt = "Enter an exchange rate, as the number of " + g.CurrencyName +
                             " currency units per U.S. Dollar (value must be between 0.5 and " +
                             std::to_string(static_cast<int>(band.hi)) + ").";
  const std::string takes = "The rate must be a number from 0.5 to " +
                            std::to_string(static_cast<int>(band.hi)) + ", or 0 to keep the rate of " +
                            RateText(g.ExchRate) + ".";
  for (;;) {
    const std::optional<double> typed =
        AskTypedNumber(g, prompt, "Change Currency Conversion Rate", RateText(g.ExchRate), takes);
    // Zero has to be caught before the band test, which would refuse it as below 0.5 and ask
    // again.
    if (!typed || *typed == 0) return;
    const double rate = *typed;
    if (rate >= band.lo && rate <= band.hi) {
      // The limits 0.5, 100 and 500 are exact in single precision, so a rate typed at either end
      // still passes RateAllowed after this narrowing.
      g.ExchRate = static_cast<float>(rate);
      return;
    }
    Notice(g, takes);
  }
}

// Posts the headline and adds it, trimmed and followed by `tail`, to the
// notice text.
void PostAndNote(GameState& g, const std::string& headline, const std::string& tail,
                 std::string& notice) {
  g.Headline = headline;
  notice += Trim(g.Headline) + tail;
  AddNews(g, 0, 0);
}

void AnnounceCurrency(GameState& g) {
  const bool foreign = g.CurrencyCode != "USA";
  const std::string sym = Trim(g.CurrencySym);
  // SetGameCurrency has put a blank after the sign by now; the trimmed copy keeps it from showing
  // before the closing bracket.
  g.Headline = "   Currency configured as:    " + g.CurrencyName +
               (sym.empty() ? std::string(".") : " (" + sym + ")....");
  AddNews(g, 0, 0);
  std::string notice;
  if (foreign) {
    // For a currency counted in billions the cell holds thousands of units per dollar: a cell of
    // 1.25 is announced as 1250.
    const double r = g.MillionWord == "b" ? g.ExchRate * 1000.0 : g.ExchRate;
    PostAndNote(g, "   Starting cash amount converted from $100,000 U.S. dollars",
                std::string(".") + kCrLf + kCrLf, notice);
    const std::string rate = "   Conversion rate of " + RateText(r) + g.CurrencyUnit + " " +
                             "per U.S. dollar....";
    PostAndNote(g, text::Replace(rate, "SwFr.", "Swiss Francs"), " ", notice);
  }
  // The untrimmed sign is wanted here, since its trailing blank parts it from the word: "$ " and
  // "m" give "$ millions".
  PostAndNote(g,
              "   Amounts for corporations, except per-share amounts, are in " + g.CurrencySym +
                  g.MillionWord + "illions" + g.CurrencyUnit,
              std::string(". ") + kCrLf + kCrLf, notice);
  PostAndNote(g, "   (Commodity prices per ounce, etc., are always quoted in U.S. dollars.) ", "",
              notice);
  if (foreign) ShowMesg(g, notice);
}

// A code goes into the "|"-joined settings line: a bar, a quote or a
// control character there would spoil the whole file.
bool UsableCode(const std::string& code) {
  // The bytes are taken as unsigned because a signed char above 127 would be negative and be
  // refused as a control character. An empty code passes, and so does one the table lacks;
  // SetGameCurrency deals with both.
  for (unsigned char c : code)
    if (c < 32 || c == 127 || c == '|' || c == '"') return false;
  return true;
}

}  // namespace

// "USA" gets the ordinary band like any other code, so callers must exclude the dollar themselves,
// as RateAllowed and SetGameCurrency do.
RateBand ChangeableRates(const std::string& code) {
  return {kLowestSetRate, code == "ARG" ? kHighestPesoRate : kHighestSetRate};
}

bool RateAllowed(const std::string& code, float rate) {
  const CurrencyRow* row = FindCurrency(code);
  if (row == nullptr) return false;
  // The row's own rate is tested before the band because it may lie outside it, and for "USA" it
  // is the one rate that passes.
  if (rate == row->rate) return true;
  const RateBand band = ChangeableRates(code);
  return code != "USA" && rate >= band.lo && rate <= band.hi;
}

// The defaults are set before the lookup so that an unknown code still leaves a usable rate. The
// sign, unit and name have no default here: they keep their earlier text when the code is unknown
// or the row omits them.
bool ApplyCurrencyRow(GameState& g, const std::string& code) {
  g.ExchRate = 1.0f;
  g.CentralBank = "Central Bank";
  g.UnitLetter = "M";
  g.MillionWord = "m";
  const CurrencyRow* row = FindCurrency(code);
  if (!row) return false;
  g.ExchRate = row->rate;
  SetIfGiven(g.CurrencySym, row->sym);
  SetIfGiven(g.CurrencyUnit, row->unit);
  SetIfGiven(g.CurrencyName, row->name);
  SetIfGiven(g.CentralBank, row->bank);
  if (row->billions) {
    g.UnitLetter = "B";
    g.MillionWord = "b";
  }
  return true;
}

void SetGameCurrency(GameState& g) {
  if (g.CurrencyCode.empty()) g.CurrencyCode = "USA";
  if (!ApplyCurrencyRow(g, g.CurrencyCode)) {
    // A code the table lacks (the settings reader lets none through, but
    // the picker's exchange file may hold one): the game is played in
    // dollars rather than in a currency without a name or a sign.
    Notice(g, "The currency code \"" + g.CurrencyCode +
                  "\" is not one the game knows, so this game is played in U.S. dollars.");
    // This comparison must come before CurrencyCode is overwritten, or the unknown code would stay
    // in NextCurrency and come up again in the next game.
    if (g.NextCurrency == g.CurrencyCode) g.NextCurrency = "USA";
    g.CurrencyCode = "USA";
    ApplyCurrencyRow(g, g.CurrencyCode);
  }
  if (!g.CurrencySym.empty()) g.CurrencySym += " ";
  CurrencyMenuText(g);
  if (g.CurrencyCode != "USA") OfferRateChange(g);
  AnnounceCurrency(g);
}

void CurrencyMenuText(GameState& g) {
  static const std::map<std::string, std::string> kWords = {
      {"BRZ", "The Real"},  {"CHN", "The Yuan"},    {"EUR", "The Euro"},
      {"UK", "The Pound"},  {"MAL", "The Ringgit"}, {"SAF", "The Rand"},
      {"SWI", "The Swiss Franc"}, {"USA", "The U.S. Dollar"}};
  const auto it = kWords.find(g.CurrencyCode);
  // A code without an entry shows the plain currency name, with no "The" before it.
  const std::string word = it == kWords.end() ? g.CurrencyName : it->second;
  g.ui().SetMenuText(g.hForm1, kMenuCurrency, "&Currency (This game): " + word);
}

void PickCurrency(GameState& g, int32_t /*unused*/) {
  if (g.CurrencyCode.empty()) {
    g.CurrencyCode = "USA";
    g.CurrencyName = "U.S. dollar";
  }
  g.CmdWord = g.PathSpec + "|" + g.CurrencyCode + "|" + g.CurrencyName + "|";
  Trap(g, "ShowDialog 9", [&] {
    // The exchange file is read right after this call, so the picker must have written it by the
    // time StartProgram returns.
    g.plat->StartProgram("CURRENCY.EXE", {g.CmdWord}, true);
    const std::string file = g.PathSpec + kCurrencyExchangeFile;
    const std::string code = text::RecordReader(g.files().ReadAll(file)).ReadText();
    // Deleted before the code is checked, so that a refused answer is not left behind for a later
    // run to read. The refusal then leaves NextCurrency as it was.
    g.files().Delete(file);
    if (!UsableCode(code)) Raise(kErrBadFile, "unusable currency code from the picker");
    g.NextCurrency = code;
    if (g.GameLoaded == 0) {
      InitNewsLines(g);
      RefreshNewsList(g);
    }
  });
}

void LoadCountries(GameState& g) {
  // Declared outside the loop so that the error text below can name the country being stored. It
  // counts from 1: a failure on country 3 concerns table index 2, AUSTRALIA.
  int32_t i = 0;
  Trap(
      g, "LoadCountries",
      [&] {
        for (i = 1; i <= kCountryCount; ++i) {
          const std::string item = kCountries[i - 1];
          g.CountryName(i - 1) = Trim(text::Left(item, 15));
          // Position 16 is the bar and 17 the blank, which Trim removes: "CHILE          |
          // SANTIAGO" gives "CHILE" and "SANTIAGO". An entry padded to another width would be cut
          // in the wrong place.
          g.CountryCity(i - 1) = Trim(text::Mid(item, 17));
        }
      },
      [&] { return " Country # " + text::Str(i); });
}

}  // namespace tess
