// The station's automatic fill: fourteen classic option strategies kept as
// short scripts, the dialog that picks one (FORM32), and the questions for
// the expiry and the number of contracts before the legs go to the grid.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/errors.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options/option_record.h"
#include "trading/options/station.h"
#include "trading/options/station_grid.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;
using namespace station;

// Choice ids lie between the frame and CANCEL, so a new control id must stay clear of 1403 to
// 1442.
enum : int {
  kGo = 1,
  kFrame = 1400,
  kCancel = 1444,
};

// Both limits are themselves refused: a strike factor must lie strictly between them. The scripts
// below use .77 to 1.23.
constexpr double kLowestFactor = 0.74;
constexpr double kHighestFactor = 1.26;

// Steps of three from the frame's id: strategy 1 is 1403 and strategy 14 is 1442, just short of
// kCancel. Strategies count from 1, as 0 would give the frame's own id.
int OptionId(int k) { return kFrame + 3 * k; }

void AddStrategyControls(GameState& g, FormHandle f) {
  platform::Ui& ui = g.ui();
  ui.AddControl(f, {ControlKind::kGroupFrame, kFrame, "Select Options Strategy", 8, 6, 299, 146});
  ui.SetColours(f, kFrame, 0, 14);
  for (int k = 1; k <= kStrategyCount; ++k) {
    const int column = (k - 1) / 7, line = (k - 1) % 7;
    ui.AddControl(f, {ControlKind::kOptionButton, OptionId(k), OptionStrategyScript()[k - 1].caption,
                      20 + 142 * column, 20 + 18 * line, 134, 12});
    ui.SetColours(f, OptionId(k), 15, 1);
  }
  ControlSpec go{ControlKind::kButton, kGo, "&GO", 80, 158, 70, 16};
  go.style.default_button = true;
  ui.AddControl(f, go);
  ui.AddControl(f, {ControlKind::kButton, kCancel, "&CANCEL", 165, 158, 70, 16});
  ui.SetTooltip(f, kGo, "Fill the station with the strategy chosen");
  ui.SetTooltip(f, kCancel, "Close without choosing a strategy");
}

// GO and the close box keep a valid choice; CANCEL drops it.
bool Form32Proc(GameState& g, FormHandle f, const Event& e) {
  const bool go = e.kind == EventKind::kCloseRequest || (e.kind == EventKind::kCommand && e.id == kGo);
  if (go || (e.kind == EventKind::kCommand && e.id == kCancel)) {
    // PassVal1 is still 0 when no strategy was clicked, so GO without a choice ends just as CANCEL
    // does.
    if (!go || g.PassVal1 < 1 || g.PassVal1 > kStrategyCount) g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
    return true;
  }
  // GO and CANCEL are dealt with above whatever their notify code; a strategy button counts only
  // when it was clicked.
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  for (int k = 1; k <= kStrategyCount; ++k)
    if (e.id == OptionId(k)) {
      // The choice is only noted and the form stays open, so a later click replaces it until GO or
      // the close box ends the form.
      g.PassVal1 = k;
      return true;
    }
  return false;
}

void DataError(GameState& g, const std::string& text) {
  AskBox(g, text, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kNone);
}

// The expiry the player types, checked against the window; empty when he
// cancels.
std::string AskExpiry(GameState& g, const Bounds& b) {
  const std::string last_year = std::to_string(b.last_year);
  const std::string prompt = "Enter expiration month and year, from " + MonthYear(b.first_month, b.first_year) +
                             " to " + MonthYear(b.last_month, b.last_year) + ", in format such as 9/" + last_year +
                             " or 9/" + text::Right(last_year, 2) + ".";
  for (;;) {
    const std::string typed = g.ui().InputBox(prompt, "Expiration Month/Year", "");
    // A blank answer counts as a cancel, so the loop ends only on that or on a readable expiry
    // inside the window.
    if (text::Trim(typed).empty()) return "";
    int32_t month = 0, year = 0;
    // Only the verdict is used here. The month and year read are dropped and the text is returned
    // as typed, so 9/27 reaches the grid as 9/27.
    const Expiry read = ReadExpiry(g, b, typed, month, year);
    if (read == Expiry::kOk) return typed;
    Notice(g, read == Expiry::kFormat ? "Error: Expiration month/year not in proper format, such as 1/" + last_year
                                      : "Error: Expiration month/year is out of allowable range");
  }
}

// The number of contracts a leg; 0 when the player cancels.
int64_t AskContracts(GameState& g, int32_t company) {
  const int32_t limit = g.StationLimit;
  const std::string prompt = "Enter number of options per contract, from 1 to" + text::Str(limit) +
                             " options, on the stock of " + g.CorpName(company) +
                             ". (Enter positive, whole numbers, only.)";
  const std::string takes = CountTakes("option contracts", limit);
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, "Number of Option Contracts", "", takes);
    if (!typed) return 0;
    // The fraction is cut off before the range test: 2.9 becomes 2 contracts, while 0.5 becomes 0
    // and is refused. An accepted answer is therefore at least 1, which leaves 0 free to mean a
    // cancel.
    const double n = text::Fix(*typed);
    if (n >= 1 && n <= limit) return static_cast<int64_t>(n);
    Notice(g, "Error: Enter a number in the range of 1 to" + text::Str(limit));
  }
}

std::string Canceled(GameState& g) {
  Notice(g, "Canceling...");
  return "";
}

// Runs the whole fill in order: check the company, pick a strategy, ask the expiry and the count,
// then write the legs. The result is the strategy's name, or an empty string on each path that
// stops before the grid is touched.
std::string Create(GameState& g, int32_t company) {
  if (company <= 10) {
    Notice(g, "Error: Must select a company as the 'Selected Entity'");
    return "";
  }
  if (g.ST(company) != 1) {
    Status2Mesg(g, company);
    return "";
  }
  StrategyDialog(g, g.hForm31);
  const int s = text::CInt(g.PassVal1);
  if (s < 1 || s > kStrategyCount) return "";
  // The number now lives in s, and the shared field is zeroed so that a later reader does not take
  // it for a result of its own.
  g.PassVal1 = 0;
  const Bounds b = StationBounds(g, company);
  const std::string expiry = AskExpiry(g, b);
  if (expiry.empty()) return Canceled(g);
  const int64_t n = AskContracts(g, company);
  if (n == 0) return Canceled(g);
  // Clearing waits until both questions are answered, so a cancel leaves the player's earlier
  // entries in the grid.
  ClearStationGrid(g);
  const StrategyScript& strategy = OptionStrategyScript()[s - 1];
  // Strategies 1 and 2, the covered call and the married put, pair one option with the shares
  // themselves. The test goes by position, so these two must stay first in the table.
  PostScriptLegs(g, strategy.script, s <= 2, b, expiry, n);
  const std::string name = strategy.name;
  Notice(g, "Done. The elements of a " + name +
                " have been created and posted to the Advanced Options Trading Station screen and are now ready to "
                "be submitted for execution (assuming you have adequate adjusted net worth and liquidity).");
  return name;
}

}  // namespace

// Each script is a run of triples, row, B or S, and strike factor, split by bars. " 1 | B | .77 |
// 5 | B | 1.23" buys on row 1 at 77% of the price and on row 5 at 123%. Put legs use rows 1 and 2,
// call legs 5 to 8. The order of entries fixes the strategy numbers used by the dialog and Create.
const std::array<StrategyScript, kStrategyCount>& OptionStrategyScript() {
  static const std::array<StrategyScript, kStrategyCount> scripts = {{
      {"covered call", "Covered Call", " 5 | S | 1.0 | 9 | B | 1.0"},
      {"married put", "Married Put", " 1 | B | 1.0 | 9 | B | 1.0 "},
      {"long straddle", "Straddle (Long)", " 1 | B | 1.0 | 5 | B | 1.0"},
      {"short straddle", "Straddle (Short)", " 1 | S | 1.0 | 5 | S | 1.0"},
      {"long strangle", "Strangle (Long)", " 1 | B | .77 | 5 | B | 1.23"},
      {"short strangle", "Strangle (Short)", " 1 | S | .77 | 5 | S | 1.23"},
      {"bull vertical call spread", "Bull Vertical Call Spread", " 5 | B | .93 | 6 | S | 1.14"},
      {"bear vertical call spread", "Bear Vertical Call Spread", " 5 | S | .85 | 6 | B | 1.05"},
      {"bull vertical put spread", "Bull Vertical Put Spread", " 1 | B | .85 | 2 | S | 1.07"},
      {"bear vertical put spread", "Bear Vertical Put Spread", " 1 | B |1.14 | 2 | S |  .85"},
      {"Butterfly spread", "Butterfly Spread", " 5 | B | .93 | 6 | S | 1.13 | 7 | S | 1.13| 8 | B | 1.23"},
      {"Iron Butterfly spread", "Iron Butterfly", " 1 | S | 1.0 | 2 | B |  .77 | 5 | S | 1.0 | 6 | B | 1.23"},
      {"Condor spread", "Condor Spread", " 5 | B | .93 | 6 | S | 1.09 | 7 | S | 1.17| 8 | B | 1.23"},
      {"Iron Condor spread", "Iron Condor", " 1 | S | .93 | 5 | S | 1.09 | 2 | B |  .8 | 6 | B | 1.2"},
  }};
  return scripts;
}

void StrategyDialog(GameState& g, FormHandle parent) {
  // Cleared before the form opens, or a value left by another dialog could pass for a choice when
  // GO is pressed.
  g.PassVal1 = 0;
  platform::FormSpec spec{"FORM32", "Automated Option Strategy Creation", 0, 0, 315, 181};
  spec.style.centred = true;
  spec.bg_colour = 1;
  platform::Ui& ui = g.ui();
  const FormHandle f = ui.NewForm(parent, spec);
  AddStrategyControls(g, f);
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return Form32Proc(g, form, e); });
  // The handle is set only while the form is up; ShowModal holds this function until the form
  // ends, and Create reads PassVal1 after that.
  g.hForm32 = f;
  ui.ShowModal(f);
  g.hForm32 = 0;
}

std::string AutoOptCreate(GameState& g, int32_t company) {
  std::string name;
  // The name is assigned only once Create has returned, so a failure part way leaves it empty.
  Trap(g, "AutoOptCreate", [&] { name = Create(g, company); });
  return name;
}

namespace station {

// Writes one grid row for each triple of the script, all with the same expiry and count. The grid
// should be cleared first, since rows the script does not name are left alone. The window needs
// b.low no higher than b.high, as std::clamp requires.
void PostScriptLegs(GameState& g, const std::string& script, bool stock_after_first, const Bounds& b,
                    const std::string& expiry, int64_t contracts) {
  const double whole = text::Fix(b.price);
  // Two legs have six fields and four have twelve; rounding gives the same answer from the five or
  // eleven bars between them.
  const long legs = std::lround(text::ParseCount(script, "|") / 3.0);
  for (long leg = 0; leg < legs; ++leg) {
    const int row = text::CInt(text::Val(text::ParseField(script, "|", 3 * leg + 1)));
    const std::string letter = text::Trim(text::ParseField(script, "|", 3 * leg + 2));
    const double factor = text::Val(text::ParseField(script, "|", 3 * leg + 3));
    if (row < 1 || row > kRows) DataError(g, "Data Error in AutoOptCreate -- RowNum out of range");
    if (letter != "B" && letter != "S") DataError(g, "Data Error in AutoOptCreate -- String must be B or S");
    if (factor <= kLowestFactor || factor >= kHighestFactor)
      DataError(g, "Data Error in AutoOptCreate script -- Z# value is: " + text::Str(factor));
    // The factor applies to the price without its cents: at 57.80, .93 gives 53.01 and a strike of
    // 53. The clamp keeps it inside the window, so in a narrow window two legs can end on the same
    // strike.
    const double strike = std::clamp(text::RoundHalfEven(factor * whole), double(b.low), double(b.high));
    SetCell(g, kBuySell + row, letter);
    SetCell(g, kStrike + row, text::NumberText(strike));
    SetCell(g, kExpiry + row, expiry);
    SetCell(g, kCount + row, std::to_string(contracts));
    // The second triple of these scripts stands for the shares and is not read as an option leg:
    // the share count goes to its own cell and the loop ends here.
    if (stock_after_first) {
      SetCell(g, kStockCell, std::to_string(kSharesPerContract * contracts));
      return;
    }
  }
}

}  // namespace station
}  // namespace tess
