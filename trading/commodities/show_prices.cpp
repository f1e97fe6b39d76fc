// The commodity prices and rates in their value labels.
#include <string>

#include "platform/ui.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/price_labels.h"
#include "trading/commodity_prices.h"

namespace tess {
namespace {

// A label's value: its mask, the text after the number and the characters
// of the end that the label keeps.
struct PriceLabel {
  int id;
  const char* mask;
  const char* suffix;
  long keep;
};

constexpr PriceLabel kGoldLabel{159, "* #####,.00", "", 9};

// The window that shows the prices: the single-screen main window carries
// the labels itself.
// 0 when it is not open: then nothing is written.
platform::FormHandle PricesForm(GameState& g) {
  const platform::FormHandle f = g.SingleScreen == 1 ? g.hForm1 : g.ui().FindForm("FORM28");
  return f != 0 && g.ui().IsOpen(f) ? f : 0;
}

void Show(GameState& g, platform::FormHandle f, const PriceLabel& l, double value) {
  g.ui().SetText(f, l.id, text::Right(text::Using(l.mask, value) + l.suffix, l.keep));
}

}  // namespace

namespace commod {

void ShowGoldLabel(GameState& g) {
  if (const platform::FormHandle f = PricesForm(g)) Show(g, f, kGoldLabel, g.GoldPrice);
}

void ShowSpotLabel(GameState& g, int id, double spot, long keep) {
  if (const platform::FormHandle f = PricesForm(g)) Show(g, f, {id, "* #######,.00", "", keep}, spot);
}

}  // namespace commod

void ShowCommodPrices(GameState& g) {
  Trap(g, "ShowCommodPrices", [&] {
    if (g.OilPrice < 0.15) commod::Put(g.OilPrice, 0.1 + 0.03 * commod::Fraction(g));
    const platform::FormHandle f = PricesForm(g);
    if (f == 0) return;
    Show(g, f, {154, "* #####.00", "", 9}, 100.0 * g.OilPrice);
    Show(g, f, kGoldLabel, g.GoldPrice);
    Show(g, f, {161, "* #####.00", "", 7}, g.SilverPrice);
    Show(g, f, {163, "* #####.00", "", 7}, g.WheatPrice);
    Show(g, f, {165, "* #####.00", "", 7}, g.CornPrice);
    Show(g, f, {152, "* #######,.00", "%", 7}, g.PrimeRate);
    Show(g, f, {157, "* #######.00", "%", 9}, g.LongBondYield);
    Show(g, f, {158, "* #######.00", "%", 7}, g.ShortBondYield);
  });
}

}  // namespace tess
