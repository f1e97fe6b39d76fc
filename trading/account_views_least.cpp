// Least versions until the account screens are built. The stock listing is
// plain: one linked line a position, so that a player can see and pick what
// he holds; the other screens tell the player they are not built yet.
#include "trading/account_views.h"

#include <cstdio>
#include <string>

#include "shell/not_built.h"
#include "shell/report_window.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

std::string PositionLine(GameState& g, int32_t c, int64_t shares) {
  std::string sym = g.Sym(c);
  sym += text::Space(std::max<long>(1, 8 - static_cast<long>(sym.size())));
  std::string name = g.CorpName(c);
  name += text::Space(std::max<long>(1, 32 - static_cast<long>(name.size())));
  char tag[8];
  std::snprintf(tag, sizeof tag, "@C%04d", static_cast<int>(c));
  const std::string side = shares < 0 ? " short" : "";
  return "  " + sym + name + Num("* ###,###,###,###", static_cast<double>(shares < 0 ? -shares : shares)) +
         " shares" + side + " " + tag;
}

void StockListing(GameState& g) {
  const int32_t p = g.PLAYER;
  long line = 0;
  for (long k = 1; k <= g.HoldCorp(0, p); ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c > 0 && g.HoldShares(k, p) != 0) g.ReportLines(++line) = PositionLine(g, c, g.HoldShares(k, p));
  }
  if (line == 0) g.ReportLines(++line) = "  You hold no stocks.";
  g.ReportLines(line + 1) = "@END";
  g.ReportCaption = "===  " + g.CorpName(p) + ":  Stock Portfolio  ===";
  ShowReport(g);
}

}  // namespace

void StatusUpdateDialog(GameState& g, int32_t) { NotInThisVersion(g, "The status update"); }

void MyPortfolio(GameState& g, int32_t, int32_t) {
  const double listing = g.PassVal1;
  g.PassVal1 = 0;
  if (listing == 1 && g.PLAYER >= 1) {
    StockListing(g);
    return;
  }
  NotInThisVersion(g, "The bond portfolio listing");
}

void PlayerCashFlowProj(GameState& g) { NotInThisVersion(g, "The cash-flow projection"); }

}  // namespace tess
