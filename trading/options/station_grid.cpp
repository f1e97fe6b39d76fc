/*
 * Turns a company's share price and the game date into the strike range and expiry window of the
 * station, and tests typed expiry dates against that window. Dates are compared as one number,
 * year plus a twelfth per month, so StationBounds must run before ReadExpiry. The cell helpers
 * work on the window whose handle is in g.hForm31.
 */
#include "trading/options/station_grid.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess::station {
namespace {

// Neighbouring months lie about 0.083 apart, so this absorbs rounding in the keys without letting
// in the month next to the window.
constexpr double kKeyTolerance = 0.01;

double Key(double year, double month) { return year + month / 12; }

}  // namespace

Bounds StationBounds(GameState& g, int32_t company) {
  Bounds b;
  b.price = Div(g.MktValue(company), g.Shares(company));
  const double whole = text::Fix(b.price);
  // Both limits start from the whole price: 42.60 counts as 42, giving 31 (from 31.5) to 53 (from
  // 52.5).
  b.low = std::max(5, static_cast<int32_t>(text::Fix(0.75 * whole)));
  b.high = std::min(999, static_cast<int32_t>(std::ceil(1.25 * whole)));
  // Rounds the current month up and adds one: 6.3 gives 8, August. 11.5 gives 13, which becomes
  // January of the next year.
  b.first_month = static_cast<int32_t>(std::ceil(GameMonth(g, g.COCNT))) + 1;
  b.first_year = g.Year;
  if (b.first_month > 12) {
    b.first_month = 1;
    b.first_year += 1;
  }
  // The 24th month of the window: the month before the first, two years on.
  b.last_month = b.first_month == 1 ? 12 : b.first_month - 1;
  b.last_year = b.first_month == 1 ? b.first_year + 1 : b.first_year + 2;
  b.first_key = Key(b.first_year, b.first_month);
  b.last_key = Key(b.last_year, b.last_month);
  return b;
}

std::string MonthYear(int32_t month, int32_t year) {
  return (month < 10 ? "0" : "") + std::to_string(month) + "/" + std::to_string(year);
}

Expiry ReadExpiry(const GameState& g, const Bounds& b, const std::string& typed, int32_t& month, int32_t& year) {
  const std::string t = text::Trim(typed);
  // The length limits fit the shortest and longest forms, "7/30" and "07/2030".
  if (text::ParseCount(t, "/") != 2 || t.size() < 4 || t.size() > 7) return Expiry::kFormat;
  // Each part is a number in digits: "0x1/30" and "9/1e999" are no dates.
  const TypedValue typed_month = CheckedNumber(text::ParseField(t, "/", 1));
  const TypedValue typed_year = CheckedNumber(text::ParseField(t, "/", 2));
  if (typed_month.kind != TypedValue::Kind::kNumber || typed_year.kind != TypedValue::Kind::kNumber)
    return Expiry::kFormat;
  const double m = typed_month.value;
  double y = typed_year.value;
  // With a game year of 2029, 30 becomes 2030. Years 0 to 2 are left as typed and fail the range
  // test below.
  if (y >= 3 && y <= 99) y += 100 * std::floor(g.Year / 100.0);
  if (m < 1 || m > 12 || m != std::floor(m) || y < g.Year || y > g.Year + 2 || y != std::floor(y))
    return Expiry::kRange;
  const double key = Key(y, m);
  if (key < b.first_key - kKeyTolerance || key > b.last_key + kKeyTolerance) return Expiry::kRange;
  month = static_cast<int32_t>(m);
  year = static_cast<int32_t>(y);
  return Expiry::kOk;
}

std::string Cell(GameState& g, int id) { return g.ui().GetText(g.hForm31, id); }

void SetCell(GameState& g, int id, const std::string& text) { g.ui().SetText(g.hForm31, id, text); }

void LedgerFullNotice(GameState& g) {
  std::string text = g.ProgTitle +
                     " limits the number of option contracts it can keep track of to 1,000, and that limit has "
                     "been reached. (Congratulations!) You cannot create any more new options contracts until "
                     "some of the existing contracts are canceled or expire.";
  ShowMesg(g, text);
}

}  // namespace tess::station
