// Least version until the commodity model is built: the figures as they
// stand, crude oil floored first; it records its calls.
#include "trading/commodity_prices.h"

#include <utility>

#include "platform/ui.h"
#include "shell/play/main_refresh.h"

namespace tess {

void ShowCommodPrices(GameState& g) {
  RecordCall(g, "ShowCommodPrices");
  if (g.OilPrice < 0.1f) g.OilPrice = 0.1f;
  const platform::FormHandle f = g.ui().FindForm("FORM28");
  const std::pair<int, double> figures[] = {
      {152, g.PrimeRate},   {157, g.LongBondYield}, {158, g.ShortBondYield},
      {154, 100.0 * g.OilPrice}, {159, g.GoldPrice},  {161, g.SilverPrice},
      {163, g.WheatPrice},  {165, g.CornPrice}};
  for (const auto& [id, value] : figures) g.ui().SetText(f, id, MarketFigureText(id, value));
}

}  // namespace tess
