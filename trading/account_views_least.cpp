// Least versions until the account screens are built. The stock and bond
// listings are plain: one linked line a position, so that a player can see
// and pick what he holds; the other screens tell the player they are not
// built yet.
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

void ShowListing(GameState& g, long lines, const std::string& none, const std::string& title) {
  if (lines == 0) g.ReportLines(++lines) = "  " + none;
  g.ReportLines(lines + 1) = "@END";
  g.ReportCaption = "===  " + g.CorpName(g.PLAYER) + ":  " + title + "  ===";
  ShowReport(g);
}

// One linked line a corporate bond holding, then the government bonds.
void BondListing(GameState& g) {
  const int32_t p = g.PLAYER;
  long line = 0;
  for (long k = 1; k <= 15; ++k) {
    const int32_t c = g.BondHoldIssuer(k, p);
    if (c > 0 && g.BondHoldFace(k, p) != 0)
      g.ReportLines(++line) = text::Replace(PositionLine(g, c, g.BondHoldFace(k, p)), " shares", " bonds");
  }
  const std::pair<const char*, int64_t> govt[] = {{"Government Long Bonds", g.LongBondFace(p)},
                                                  {"Government Short Bonds", g.ShortBondFace(p)}};
  for (const auto& [name, face] : govt)
    if (face != 0) g.ReportLines(++line) = "  " + std::string(name) + "   " + Num("* ###,###,###", static_cast<double>(face)) + " bonds";
  ShowListing(g, line, "You hold no bonds.", "Bond Portfolio");
}

void StockListing(GameState& g) {
  const int32_t p = g.PLAYER;
  long line = 0;
  for (long k = 1; k <= g.HoldCorp(0, p); ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c > 0 && g.HoldShares(k, p) != 0) g.ReportLines(++line) = PositionLine(g, c, g.HoldShares(k, p));
  }
  ShowListing(g, line, "You hold no stocks.", "Stock Portfolio");
}

}  // namespace

void StatusUpdateDialog(GameState& g, int32_t) { NotInThisVersion(g, "The status update"); }

void MyPortfolio(GameState& g, int32_t, int32_t) {
  const double listing = g.PassVal1;
  g.PassVal1 = 0;
  if (listing == 1 && g.PLAYER >= 1) return StockListing(g);
  if (listing == 2 && g.PLAYER >= 1) return BondListing(g);
  NotInThisVersion(g, "The portfolio listing");
}

void PlayerCashFlowProj(GameState& g) { NotInThisVersion(g, "The cash-flow projection"); }

}  // namespace tess
