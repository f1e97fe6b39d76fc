// The futures quote table: the spot price and the next 60 delivery months
// of one commodity in the report window, from which the player
// double-clicks the month to trade. A purchase trades at the asking price,
// 1 percent above the futures price; a short sale at the bid, 1 percent
// below.
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/errors.h"
#include "shell/clock.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

constexpr int kMonthsListed = 60;
constexpr long kFirstMonthLine = 3;
constexpr long kPriceNoteLine = 64;
constexpr long kHintLine = 65;
constexpr long kEndLine = 67;
constexpr size_t kLineWidth = 248;

std::string NoBlanks(const std::string& s) { return text::Replace(s, " ", ""); }
double Cents(double money) { return text::RoundHalfEven(money * 100) / 100; }

// A line padded to the report's width and ended by the link tag of `line`.
std::string Linked(std::string s, long line) {
  if (s.size() < kLineWidth) s.append(kLineWidth - s.size(), ' ');
  char tag[12];
  std::snprintf(tag, sizeof tag, "@C%04ld", line);
  return s + tag;
}

// The spot price in whole cents.
double SpotCents(const GameState& g, const std::string& name) {
  double spot = 0;
  if (name == "OIL") spot = 100.0 * g.OilPrice;
  if (name == "GOLD") spot = g.GoldPrice;
  if (name == "SILVER") spot = g.SilverPrice;
  if (name == "WHEAT") spot = g.WheatPrice;
  if (name == "CORN") spot = g.CornPrice;
  if (name == "STOCKS") spot = g.StockIndex;
  return text::RoundHalfEven(100 * spot);
}

struct Contract {
  std::string name, display, unit;
  double units = 0;
};

// Line 1: the spot price, with a note once this month's contracts have gone
// to delivery (the month rounded, half to even, has reached the calendar
// month).
std::string SpotLine(GameState& g, const Contract& c, double month, int32_t rounded) {
  std::string unit = c.unit;
  if (!unit.empty()) unit[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(unit[0])));
  std::string s = "US$ Spot Price per " + unit + " of " + text::MixedCase(c.display) + ":  $" +
                  NoBlanks(text::Using("#####.00", SpotCents(g, c.name) / 100));
  if (std::ceil(month) == rounded) s += " (Near month, no longer traded)";
  return Linked(s, 1);
}

// Fills the month lines and what each hands back; false when a price is
// refused.
bool ListMonths(GameState& g, const Contract& c, int32_t mode, int32_t month, int32_t year,
                std::array<std::string, kMonthsListed + 1>& picks) {
  for (int v = 1; v <= kMonthsListed; ++v) {
    if (++month > 12) {
      month = 1;
      ++year;
    }
    const std::string q = GetCommodPrice(g, c.name, month, year, 5);
    if (q == "ERROR") return false;
    const QuoteSide& side = QuoteSideOf(mode);
    const double price = Cents(text::Val(q) * side.factor);
    const double value = Cents(c.units * price * g.ExchRate);
    const long line = v + kFirstMonthLine - 1;
    g.ReportLines(line) = Linked(text::Left(g.MonthName(month), 17) + "," + text::Str(year) + std::string(12, '.') +
                                     " US$ price / " + text::LCase(c.unit) + " = $" + q + ", " + side.word + " $" +
                                     NoBlanks(text::Using("#####.00", price)) + " (1 Contract: " +
                                     NoBlanks(g.CurrencySym) + NoBlanks(text::Using("#####,", value)) +
                                     g.CurrencyUnit + ")",
                                 line);
    picks[static_cast<size_t>(v)] =
        text::Str(month) + "|" + text::NumberText(year) + "|" + NoBlanks(text::Using("#####.00", price));
  }
  return true;
}

void SetUpWindow(GameState& g, const Contract& c, int32_t mode) {
  for (long line : {2L, 63L, 66L}) g.ReportLines(line).clear();
  g.ReportLines(kPriceNoteLine) =
      mode == 1 ? "  A purchase pays the asked price, 1% above the futures price; a position is valued at the futures price."
                : "  A short sale gets the bid price, 1% below the futures price; a position is valued at the futures price.";
  g.ReportLines(kHintLine) = "  (DOUBLE-CLICK ON MONTH/YEAR TO SELECT CONTRACT)";
  g.ReportLines(kEndLine) = "@END";
  g.ReportCaption = "     " + text::MixedCase(c.display) + " Futures Prices === Each contract is for " +
                    text::Trim(text::Using("* ###,", c.units)) + " " + c.unit + "s of " + text::LCase(c.display);
  g.PickWhat = "GetCorp";
  g.PickMode2 = "item";
  g.PickMode = "64";
  g.PendingPick = 0;
  g.ReportPrintable = 1;
}

}  // namespace

std::string FutureSelect(GameState& g, const std::string& commodity, int32_t mode) {
  std::string result;
  Contract c;
  Trap(
      g, "FutureSelect",
      [&] {
        const std::string spec = GetCommodData(g, commodity, 7);
        if (spec == "ERROR") {
          result = spec;
          return;
        }
        c = {text::Trim(commodity), futures::DisplayName(text::Trim(commodity)), text::ParseField(spec, "|", 2),
             text::Val(text::ParseField(spec, "|", 1))};
        const double m = GameMonth(g, g.COCNT);
        const int32_t k = text::CInt(m);
        std::array<std::string, kMonthsListed + 1> picks;
        g.ReportLines(1) = SpotLine(g, c, m, k);
        if (!ListMonths(g, c, mode, k, g.Year, picks)) {
          result = "ERROR";
          return;
        }
        SetUpWindow(g, c, mode);
        ShowReport(g);
        const int32_t pick = g.PendingPick;
        g.PendingPick = 0;
        if (pick == 1) result = "1";
        const long v = pick - kFirstMonthLine + 1;
        if (v >= 1 && v <= kMonthsListed) result = picks[static_cast<size_t>(v)];
      },
      [&] { return "CommodNam$ = " + commodity + "  UnitType$ = " + c.unit; });
  return result;
}

}  // namespace tess
