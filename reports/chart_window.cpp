// The chart window FORM17: the five-year chart of a corporation's share
// price, a player's net worth or a market series, its title, the last value
// and a button that leads to the trading desk of what is charted.
#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/market_series.h"
#include "engine/finance/stock_split.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/charts.h"
#include "reports/history.h"
#include "reports/split_index.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/desk_figures.h"
#include "shell/play/main_refresh.h"
#include "shell/play/selection.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bond_desk.h"
#include "trading/cheat_menu.h"
#include "trading/futures_desk.h"
#include "trading/stock_desk.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

// The single-screen edition trades futures on the index and the five
// commodities only: its desk has no market for the two coins.
constexpr int32_t kLastSingleScreenFutures = kCornSeries;
// A company whose share price went higher within the five years cannot be
// charted.
constexpr long double kHighestChartedPrice = 10000;
// The stock index is split when it leaves this range.
constexpr double kIndexSplitAbove = 90000;
constexpr double kIndexSplitBelow = 1010;

// The window's own controls, in dialog units, in the large and the small size.
struct Layout {
  int w, h;
  ControlSpec plot, close, trade, value;
};

const Layout kLargeLayout{672,
                          400,
                          {ControlKind::kFilledRect, kChartPlotArea, "", 25, 20, 615, 327},
                          {ControlKind::kButton, kChartCloseButton, "CL&OSE", 296, 372, 53, 15},
                          {ControlKind::kButton, kChartTradeButton, "&TRADE", 124, 372, 53, 15},
                          {ControlKind::kLabel, kChartValueLabel, "", 400, 375, 250, 12}};
const Layout kSmallLayout{366,
                          212,
                          {ControlKind::kFilledRect, kChartPlotArea, "", 13, 10, 320, 164},
                          {ControlKind::kButton, kChartCloseButton, "CL&OSE", 156, 193, 53, 12},
                          {ControlKind::kButton, kChartTradeButton, "&TRADE", 56, 193, 53, 12},
                          {ControlKind::kLabel, kChartValueLabel, "", 235, 195, 120, 12}};

bool Large(const GameState& g) { return g.ChartSize == 1; }
bool GameRunning(const GameState& g) { return g.GameLoaded == 1 && g.NoGame != "Y"; }
bool GameOver(const GameState& g) { return g.NoGame == "Y"; }
bool IsRate(int32_t n) { return n >= kPrimeSeries && n <= kShortBondSeries; }

// ---- refusals ----

// The highest monthly high of n in its five years, per share for a
// corporation with shares.
long double HighestHigh(const GameState& g, int32_t n) {
  long double h = 0;
  for (long t = 1; t <= 60; ++t) h = std::max(h, g.HistHigh(t, n));
  if (IsCorp(n) && g.Shares(n) > 0) h /= g.Shares(n);
  return h;
}

std::string SplitRequiredText(const GameState& g, int32_t n, long double high) {
  double shown = text::RoundHalfEven(static_cast<double>(high));
  if (shown == kHighestChartedPrice) shown += 1;  // it was above 10,000, so never say 10000
  std::string t = "The stock price was as high as" + text::Str(shown) + " per share in recent years. " +
                  "Charts are not available where a stock price was above 10,000 " +
                  "per share during the past 5 years.\r\r";
  if (!GameOver(g))
    t += "Until " + g.CorpName(n) + " does a stock split, its price history will not fit on the stock chart.";
  return t;
}

// A company whose price history is too high for the chart is refused; a
// fund splits its stock at once.
bool PriceFitsChart(GameState& g, int32_t n) {
  if (!IsCorp(n)) return true;
  const long double high = HighestHigh(g, n);
  if (high <= kHighestChartedPrice) return true;
  g.ui().MessageBox({SplitRequiredText(g, n, high), "Stock Split Required"});
  if (g.IndNum(n) == kFundIndustry) {
    SplitStock(g, n);
    std::string notice = g.CorpName(n) + " does stock split....";
    ShowMesg(g, notice);
  }
  return false;
}

// ---- title and last value ----

struct Subject {
  std::string title;
  long double value = 0;
};

std::string SeriesName(int32_t n) {
  static constexpr std::array<const char*, 12> kNames = {
      "PRIME INTEREST RATE", "GOVERNMENT LONG BOND YIELD", "GOVERNMENT SHORT BOND YIELD",
      "GROSS DOMESTIC PRODUCT (ANNUAL GROWTH RATE)", "", "CRUDE OIL", "GOLD", "SILVER", "WHEAT", "CORN",
      "BITCOIN", "ETHEREUM"};
  return kNames[static_cast<std::size_t>(n - kFirstSeries)];
}

// The title as the large window has it, and the value the label shows.
Subject SeriesSubject(GameState& g, int32_t n) {
  if (n == kStockIndexSeries) return {"MONTHLY GLOBAL STOCK INDEX CHART", g.StockIndex};
  if (n >= kOilSeries)
    return {"MONTHLY SPOT PRICE CHART FOR " + SeriesName(n) + " (In U.S. Dollars)", SeriesLevel(g, n)};
  return {"MONTHLY CHART FOR " + SeriesName(n), SeriesLevel(g, n)};
}

// The small window's titles: every word's first letter a capital, the
// rest small. The letters of an abbreviation ("U.S.") stand for words of
// their own and keep their capitals.
std::string WordCapitals(const std::string& title) {
  std::string out = text::LCase(title);
  bool word_start = true;
  for (char& c : out) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (word_start && letter) {
      c = text::UCase(std::string(1, c))[0];
      word_start = false;
    }
    if (c == ' ' || c == '.') word_start = true;
  }
  return out;
}

Subject ChartSubject(GameState& g, int32_t n) {
  if (IsPlayer(n)) {
    CorpInfoItems(g, n);
    const std::string lead = Large(g) ? "MONTHLY CHART OF NET WORTH FOR " : "Monthly Net Worth Chart for ";
    return {lead + g.CorpName(n), g.NetWorth};
  }
  if (IsCorp(n)) {
    const std::string name_sym = g.CorpName(n) + " (" + g.Sym(n) + ")";
    return {Large(g) ? "FIVE-YEAR MONTHLY STOCK CHART FOR " + name_sym : name_sym + " Stock Chart", 0};
  }
  Subject s = SeriesSubject(g, n);
  if (!Large(g)) s.title = WordCapitals(s.title);
  return s;
}

// A history that has filled slot 49 earns the large title its "FIVE-YEAR";
// a corporation's title has it already.
std::string FinalTitle(const GameState& g, int32_t n, const std::string& title) {
  const std::string prefix = "FIVE-YEAR ";
  if (!Large(g) || g.SP_LAST(49, n) == 0 || text::Left(title, 10) == prefix) return title;
  return prefix + title;
}

// An amount with two decimals below 1,000, with separators from 1,000 and
// without decimals from 100,000.
std::string Amount(long double v) {
  const long double size = v < 0 ? -v : v;
  const char* mask = size >= 100000 ? "* ##," : size >= 1000 ? "* ##,.00" : "############.00";
  return text::Trim(text::Using(mask, static_cast<double>(v)));
}

// The last value of a player or a market series. A value of 0 shows as
// "N/A" rather than the text of whatever was priced before.
std::string ValueText(const GameState& g, int32_t n, long double v) {
  if (n == kGdpSeries) return text::Using("##.0", static_cast<double>(v)) + "%";
  if (v == 0) return "N/A";
  if (IsPlayer(n) && GameOver(g) && v < 0) return "Insolvent!";
  return Amount(v) + (IsRate(n) ? "%" : "");
}

std::string ValueLabel(GameState& g, int32_t n) {
  if (IsCorp(n)) {
    g.PriceMode = 0;
    StockPrice(g, n);
    return (Large(g) ? "Last price for " : "") + g.Sym(n) + ": " + g.PriceText;
  }
  if (IsPlayer(n) && GameOver(g)) {
    if (g.PlayerStatus(n) == "...OUT...") return "Bankrupt!";
    if (g.PriceText == "Insolvent!") return g.PriceText;
    if (text::Val(g.PriceText) <= 0) return "Bankrupt!";
  }
  return "Last: " + g.PriceText;
}

// ---- the trade button ----

std::string TradeCaption(const GameState& g, int32_t n) {
  if (IsCorp(n)) return "&BUY";
  if (n >= 1 && n <= g.NumPlayers) return "&CHEAT ?";
  return "&TRADE";
}

// Offered while the game runs, except for the prime rate and GDP growth;
// for a corporation only when it is the Selected Company and the current
// player has a holding slot for it.
bool TradeOffered(GameState& g, int32_t n) {
  if (GameOver(g) || n == kPrimeSeries || n == kGdpSeries) return false;
  if (!IsCorp(n)) return true;
  return n == g.Selected && IsPlayer(g.PLAYER) && FindHoldingSlot(g, g.PLAYER, n) > 0;
}

// The desk that trades what the chart shows; none for a subject without one.
std::function<void()> DeskFor(GameState& g, int32_t n) {
  const int32_t last_futures = g.SingleScreen == 1 ? kLastSingleScreenFutures : kLastSeries;
  if (n >= kStockIndexSeries && n <= last_futures)
    return [&g] {
      g.PassVal1 = -999;  // the desk starts on the market of ChartEntity
      FuturesDesk(g, 0);
    };
  if (IsCorp(n))
    return [&g, n] {
      g.PendingPick = n;
      SymChanged(g);
      FrontTradeStock(g, 1, 0);
    };
  if (n == kLongBondSeries || n == kShortBondSeries) return [&g] { BondDesk(g, 0); };
  return {};
}

// After the trade button: every pop-up and menu window closes, and the desk
// opens with the main window out of the way; the player's own chart opens
// the cheat menu instead.
void TradeFromChart(GameState& g, int32_t n) {
  CloseAllPopups(g, 1);
  for (const char* window : {"FORM24", "FORM25", "FORM26", "FORM29"}) DestroyWindow(g, window);
  g.ChartEntity = n;
  if (IsPlayer(n) && n == g.PLAYER) {
    CheatMenu(g);
  } else if (const std::function<void()> desk = DeskFor(g, n)) {
    g.ui().ShowForm(g.hForm1, false);
    desk();
    g.ui().ShowForm(g.hForm1, true);
  }
  // A desk counts its transaction after its own refresh: the main window
  // shows the count, and the money, the trade left.
  ShowAccountFigures(g);
  g.ChartEntity = 0;
}

// ---- the window ----

void AddButton(GameState& g, FormHandle form, ControlSpec button, bool shown) {
  button.style.hidden = !shown;
  g.ui().AddControl(form, button);
  g.ui().SetFont(form, button.id, platform::StockFont::kSystem);
}

void ColourLabels(GameState& g, FormHandle form) {
  platform::Ui& ui = g.ui();
  ui.SetColours(form, kChartYearAxis, 15, 0);
  for (int id = kChartFirstYearLabel; id <= kChartLastYearLabel; ++id) ui.SetColours(form, id, 15, 0);
  ui.SetColours(form, kChartValueLabel, 14, 0);
  for (int id = kChartFirstAxisLabel; id <= kChartLastAxisLabel; ++id) ui.SetColours(form, id, 15, 4);
}

FormHandle BuildWindow(GameState& g, int32_t n, const std::string& title, const std::string& value) {
  const Layout& layout = Large(g) ? kLargeLayout : kSmallLayout;
  platform::FormSpec spec{"FORM17", title, 0, 0, layout.w, layout.h};
  spec.style.minimize_box = true;
  spec.style.centred = true;
  spec.bg_colour = 0;
  platform::Ui& ui = g.ui();
  const FormHandle form = ui.NewForm(0, spec);
  ControlSpec plot = layout.plot;
  plot.style.shape_colour = 15;
  ui.AddControl(form, plot);
  DrawChart(g, form);
  ControlSpec close = layout.close;
  close.style.default_button = true;
  AddButton(g, form, close, true);
  ControlSpec trade = layout.trade;
  trade.text = TradeCaption(g, n);
  AddButton(g, form, trade, TradeOffered(g, n));
  ControlSpec label = layout.value;
  label.text = value;
  label.style.no_prefix = true;
  ui.AddControl(form, label);
  ui.SetFont(form, kChartValueLabel, platform::StockFont::kOemFixed);
  ColourLabels(g, form);
  return form;
}

bool ChartProc(GameState& g, int32_t n, FormHandle form, const Event& e) {
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (e.id == kChartCloseButton) {
    g.ui().EndForm(form, kChartCloseButton);
    if (!Large(g) && n != g.Selected) DestroyWindow(g, "FORM4");
    return true;
  }
  if (e.id == kChartTradeButton) {
    if (GameRunning(g)) g.ui().EndForm(form, kChartTradeButton);
    return true;
  }
  return false;
}

void OpenChart(GameState& g, int32_t n) {
  if (n != kStockIndexSeries) UpdateAll(g);
  ChartsInsert(g, n);
  if (!PriceFitsChart(g, n)) return;
  if (n == kStockIndexSeries && (g.StockIndex >= kIndexSplitAbove || g.StockIndex <= kIndexSplitBelow))
    SplitIndex(g);
  const Subject subject = ChartSubject(g, n);
  if (!IsCorp(n)) g.PriceText = ValueText(g, n, subject.value);
  const std::string value = ValueLabel(g, n);
  const FormHandle form = BuildWindow(g, n, FinalTitle(g, n, subject.title), value);
  g.ui().SetCallback(form, [&g, n](FormHandle f, const Event& e) { return ChartProc(g, n, f, e); });
  if (g.ui().ShowModal(form) == kChartTradeButton) TradeFromChart(g, n);
  CloseAllPopups(g, 1);
}

}  // namespace

void ChartWindow(GameState& g, int32_t /*parent*/) {
  DestroyWindow(g, "FORM17");
  if (g.ChartSize < 1 || g.ChartSize > 2) g.ChartSize = 2;
  if (g.GameLoaded != 1) {
    std::string notice = "No charts are available until a game is loaded.";
    ShowMesg(g, notice);
    return;
  }
  for (const char* window : {"FORM17", "FORM20", "FORM21"}) DestroyWindow(g, window);
  const int32_t n = g.ChartEntity;
  if (n < 1 || n > kLastSeries) return;
  OpenChart(g, n);
}

}  // namespace tess
