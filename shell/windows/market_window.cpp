// The market prices window FORM28: the stock index, interest rates, GDP
// growth and commodity prices beside the main window; a click on a figure
// charts its market series.
#include <string>

#include "core/market_series.h"
#include "platform/ui.h"
#include "reports/charts.h"
#include "shell/calendar.h"
#include "shell/play/main_refresh.h"
#include "shell/windows/menu_windows.h"
#include "shell/windows/separate_windows.h"
#include "trading/commodity_prices.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::FormHandle;

constexpr int kPricesFrame = 113;

// One figure: its caption label, its value label with colours and place, the
// text it shows before the first refresh and the market series it charts.
struct Figure {
  // Control ids must be unique within the window: clicks and refreshes find a figure by value_id
  // alone.
  int caption_id;
  const char* caption;
  int cx, cy, cw;
  int value_id;
  int vx, vy, vw;
  int text_colour, bg_colour;
  const char* initial;
  int32_t series;
};

// Two figures stand on each line, the left ones with captions at x 11 and values at 80, the right
// ones at 157 and 219. The first row puts caption 117 at (11, 25), 67 wide, and value 114 at (80,
// 22), 72 wide, in colour 14 on 9, with no opening text.
constexpr Figure kFigures[] = {
    {117, "Stock Index:", 11, 25, 67, 114, 80, 22, 72, 14, 9, "", kStockIndexSeries},
    {116, "Prime Rate:", 157, 25, 61, 152, 219, 22, 43, 0, 11, " 7.25%", kPrimeSeries},
    {155, "Long Bond:", 11, 43, 56, 157, 80, 40, 72, 15, 4, " 7.25%", kLongBondSeries},
    {156, "Short Bond:", 157, 43, 61, 158, 219, 40, 43, 15, 3, " 6.50%", kShortBondSeries},
    {118, "Spot Crude:", 11, 61, 64, 154, 80, 58, 72, 15, 0, "  $100.00", kOilSeries},
    {162, "Silver:", 157, 61, 61, 161, 219, 58, 43, 0, 15, "$20.00", kSilverSeries},
    {160, "Spot Gold:", 11, 80, 64, 159, 80, 76, 72, 1, 14, "  $1,200.00", kGoldSeries},
    {164, "Spot Wheat:", 157, 80, 61, 163, 219, 76, 43, 0, 10, "$5.00", kWheatSeries},
    {115, "GDP Growth:", 11, 97, 61, 153, 80, 94, 72, 15, 6, "     2.5%", kGdpSeries},
    {166, "Spot Corn:", 157, 97, 61, 165, 219, 94, 43, 1, 22, "$5.00", kCornSeries},
};

// The cases must match the value ids of kFigures. Corn (165) has no case of its own, so a figure
// added to the table without one here would show the corn price.
double FigureValue(GameState& g, int value_id) {
  switch (value_id) {
    case 114: return g.StockIndex;
    case 152: return g.PrimeRate;
    case 157: return g.LongBondYield;
    case 158: return g.ShortBondYield;
    case 153: return g.GDPRate;
    // OilPrice is kept at a hundredth of the price shown: 1.0 gives 100. The other figures are
    // used as they are.
    case 154: return 100.0 * g.OilPrice;
    case 159: return g.GoldPrice;
    case 161: return g.SilverPrice;
    case 163: return g.WheatPrice;
    default: return g.CornPrice;
  }
}

void AddFigure(GameState& g, FormHandle f, const Figure& fig) {
  platform::Ui& ui = g.ui();
  platform::ControlSpec caption{ControlKind::kLabel, fig.caption_id, fig.caption, fig.cx, fig.cy, fig.cw, 12};
  if (fig.caption_id == 116) caption.style.align = platform::Align::kCentre;
  ui.AddControl(f, caption);
  ui.SetColours(f, fig.caption_id, 15, 0);
  platform::ControlSpec value{ControlKind::kLabel, fig.value_id, fig.initial, fig.vx, fig.vy, fig.vw, 12};
  value.style.sunken = true;
  value.style.notify = true;
  // The stock index is the one value left uncentred, just as the prime rate's is the one caption
  // centred above.
  if (fig.value_id != 114) value.style.align = platform::Align::kCentre;
  ui.AddControl(f, value);
  ui.SetColours(f, fig.value_id, fig.text_colour, fig.bg_colour);
  for (int id : {fig.caption_id, fig.value_id}) ui.SetFont(f, id, g.FontTable(5));
}

bool PricesClick(GameState& g, FormHandle f, int id) {
  // Id 1 is the button made by AddCloseButton. The chart window FORM17 goes together with this
  // one, and the main window is shown again.
  if (id == 1) {
    DestroyWindow(g, "FORM17");
    g.ui().EndForm(f, 0);
    g.ui().ShowForm(g.hForm1, true);
    return true;
  }
  for (const Figure& fig : kFigures) {
    // Only value ids are compared, so the id of a caption or of the frame falls through to false.
    if (fig.value_id != id) continue;
    // ChartWindow is not passed the series, so the choice has to be in ChartEntity before the
    // call.
    g.ChartEntity = fig.series;
    ChartWindow(g, 0);
    return true;
  }
  return false;
}

FormHandle BuildPricesWindow(GameState& g) {
  const FormHandle f = NewToolWindow(g, "FORM28", "Commodities/Indexes/Interest Rates", 1, 1, 270, 138);
  AddTitleFrame(g, f, kPricesFrame, "Streaming Commodity Prices/Indexes/Rates:", 3, 7, 264, 104);
  for (const Figure& fig : kFigures) AddFigure(g, f, fig);
  AddCloseButton(g, f, 106, 120, 40, 14);
  // The handle is captured by value because f is a local that is gone when clicks arrive; g is
  // held by reference and must outlive the window.
  g.ui().SetCallback(f, SeparateWindowProc(g, [&g, f](int id) { return PricesClick(g, f, id); }));
  return f;
}

}  // namespace

void ShowMarketPrices(GameState& g, FormHandle) {
  if (RefusedWithoutGame(g, "Commodity prices are not created until a game is started or reloaded")) return;
  // FORM28 itself is in the list, so opening the prices again replaces the window instead of
  // adding a second one.
  for (const char* name : {"FORM25", "FORM28", "FORM29"}) DestroyWindow(g, name);
  g.Form25Open = g.Form29Open = 0;
  CloseAllPopups(g, 1);
  const FormHandle f = BuildPricesWindow(g);
  if (g.NoGame != "Y") ShowCommodPrices(g);
  // Runs whatever NoGame holds, and after ShowCommodPrices, so the texts left standing are those
  // made from the current state and not the table's opening ones.
  for (const Figure& fig : kFigures) g.ui().SetText(f, fig.value_id, MarketFigureText(fig.value_id, FigureValue(g, fig.value_id)));
  g.ui().SetFocus(f, 1);
  // It stands beside the main window, which a menu window may have hidden.
  g.ui().ShowForm(g.hForm1, true);
  // Returns only when the window has closed; the calls after it clean up and bring the main window
  // back.
  RunSeparateWindow(g, f);
  AfterSeparateWindow(g);
  CloseAllPopups(g, 1);
  DestroyMenuWindows(g);
}

}  // namespace tess
