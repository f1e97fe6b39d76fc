// The quote table of one option series by expiry month: the next 24 months
// in the report window, one line each, and the month the player picks.
#include <algorithm>
#include <array>
#include <string>

#include "core/errors.h"
#include "shell/clock.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"
#include "trading/options/premium.h"

namespace tess {
namespace {

// Also sizes the pick array, which has one element more so that report line j and pick j share a
// number and element 0 stays unused.
constexpr int kMonthsListed = 24;
constexpr long kHintLine = 27;
constexpr long kEndLine = 29;
constexpr long kLabelWidth = 18;

// "June, 2031" filled with dots to a fixed width.
std::string MonthLabel(GameState& g, int32_t month, int32_t year) {
  std::string label = g.MonthName(month) + "," + text::Str(year);
  // The max keeps a label longer than the width from giving a negative count, which as size_t
  // would ask for a huge string; Left then cuts such a label to 18 characters.
  label += std::string(static_cast<size_t>(std::max<long>(0, kLabelWidth - static_cast<long>(label.size()))), '.');
  return text::Left(label, kLabelWidth);
}

struct Quote {
  double bid = 0, asked = 0;
};

// The asked price is built on the bid after its rounding to cents, so the two quotes of a month
// stay tied to one model price.
Quote QuoteOf(GameState& g, int32_t company, double strike, int32_t year, int32_t month, int32_t type) {
  Quote q;
  q.bid = ToCents(GetOptionPrice(g, company, strike, year, month, type, 0));
  q.asked = AskedPrice(MoneynessFactor(g, type, company, strike) * q.bid);
  return q;
}

// Fills the report buffer and the pick results; the first month listed is
// the one after the current month.
void ListMonths(GameState& g, int32_t company, double strike, int32_t type, const std::string& side,
                std::array<std::string, kMonthsListed + 1>& picks) {
  int32_t m = text::CInt(GameMonth(g, g.COCNT));
  int32_t y = g.Year;
  for (int j = 1; j <= kMonthsListed; ++j) {
    // The month advances before it is used: from month 12 of 2031 the first row is month 1 of
    // 2032.
    if (++m > 12) {
      m = 1;
      ++y;
    }
    const Quote q = QuoteOf(g, company, strike, y, m, type);
    // Any side other than exactly "Bid" shows the asked price.
    const double shown = side == "Bid" ? q.bid : q.asked;
    g.ReportLines(j) = MonthLabel(g, m, y) + " " + side + " price per share = " +
                       text::Using("##############,.00", shown) + " (Each option covers 100 shares)" +
                       text::Space(130) + LinkTag(j);
    // Both prices are packed whichever side is shown, in the order month, year, asked, bid; code
    // that splits the string depends on that order.
    picks[static_cast<size_t>(j)] = text::Str(m) + "|" + text::NumberText(y) + "|" +
                                    text::NumberText(q.asked) + "|" + text::NumberText(q.bid);
  }
  for (long i = kMonthsListed + 1; i < kEndLine; ++i) g.ReportLines(i).clear();
  g.ReportLines(kHintLine) = "  (DOUBLE-CLICK ON MONTH/YEAR TO SELECT OPTION)";
  g.ReportLines(kEndLine) = "@END";
}

void SetUpWindow(GameState& g, int32_t company, double strike, const std::string& type_word,
                 const std::string& price_text) {
  g.ReportCaption = "     " + type_word + " Option Strike Price of: " + text::Using("#####,.00", strike) +
                    "   " + g.Sym(company) + " Stock Price: " + price_text;
  g.PickWhat = "GetCorp";
  g.PickMode2 = text::LCase(type_word);
  g.PickMode = g.SingleScreen == 1 ? "90" : "94";
  // Cleared before the window opens, so that a pick left from before cannot pass for a choice made
  // here.
  g.PendingPick = 0;
  g.ReportPrintable = 1;
}

}  // namespace

// Returns the packed string of the chosen month, or an empty string when no listed month was
// picked.
std::string OptionMonthSelect(GameState& g, int32_t company, double strike, int32_t type,
                              const std::string& side) {
  std::string result;
  Trap(
      g, "OptionMonthSelect",
      [&] {
        const std::string type_word = type == kPutOption ? "Put" : "Call";
        const std::string price_text =
            text::Trim(text::Using("* ##############.00", Div(g.MktValue(company), g.Shares(company))));
        std::array<std::string, kMonthsListed + 1> picks;
        // Rows and picks are filled before ShowReport, since the pick that comes back is only an
        // index into them.
        ListMonths(g, company, strike, type, side, picks);
        SetUpWindow(g, company, strike, type_word, price_text);
        ShowReport(g);
        const int32_t pick = g.PendingPick;
        g.PendingPick = 0;
        // A pick of 0 or one beyond 24 leaves the result empty and never indexes outside the
        // array.
        if (pick >= 1 && pick <= kMonthsListed) result = picks[static_cast<size_t>(pick)];
      },
      [&] { return "Corp =" + text::Str(company); }, [&] { return company; });
  return result;
}

}  // namespace tess
