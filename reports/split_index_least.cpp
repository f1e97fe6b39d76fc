// Least version until the charts are built: the split of the index, its
// history, the open index futures and the index alerts, with its notice.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "reports/history.h"
#include "reports/split_index.h"
#include "shell/messages.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alerts.h"

namespace tess {
namespace {

std::string Field(const std::string& record, long k) { return text::ParseField(record, "|", k); }

// Contracts times `contracts`, the unit price times `price`, to the cent.
void ScaleIndexFutures(GameState& g, double contracts, double price) {
  for (long i = 1; i <= g.FuturesLedger.Hi(); ++i) {
    const std::string r = g.FuturesLedger(i);
    if (r.empty() || text::Instr(r, "STOCKS") == 0) continue;
    auto num = [&](long k) { return text::Val(Field(r, k)); };
    const double unit = std::round(num(7) * price * 100) / 100;
    g.FuturesLedger(i) = "STOCKS|" + text::NumberText(text::RoundHalfEven(num(2))) + "|" +
                         text::NumberText(text::RoundHalfEven(num(3) * contracts)) + "|" +
                         text::NumberText(text::RoundHalfEven(num(4))) + "|" +
                         text::NumberText(text::RoundHalfEven(num(5))) + "|" +
                         text::NumberText(num(6)) + "|" + text::NumberText(unit);
  }
}

}  // namespace

void SplitIndex(GameState& g) {
  RecordCall(g, "SplitIndex");
  if (g.StockIndex == 0) return;
  const bool split = g.StockIndex > 90000;
  if (!split && g.StockIndex >= 1000) return;
  const double f = split ? 0.2 : 5;  // the factor of every price in index points
  g.IndexRatio /= f;
  RescaleHistory(g, kStockIndexSeries, f);
  g.StockIndex *= f;
  g.IndexStart = text::CInt((g.IndexStart == 0 ? 5000 : g.IndexStart) * f);
  std::string notice =
      split ? "Because the Global Stock Index has reached a very high level of over 90,000, the "
              "index divisor has been changed by a factor of 5, splitting the index to 1/5 of "
              "its former level."
            : "Because the Global Stock Index has reached a very low level, below 1,000, the index "
              "divisor has been changed by a factor of 5, reverse splitting the index to 5 times "
              "its former level.";
  ShowMesg(g, notice);
  ScaleIndexFutures(g, 1 / f, f);
  ScaleIndexAlerts(g, f);
}

}  // namespace tess
