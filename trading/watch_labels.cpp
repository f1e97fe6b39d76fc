/*
 * Keeps the watch list's tables and the labels that show them. Each player has fifteen rows in the
 * tables, while the labels show the current player's rows only. FillWatchRow and ClearWatchRow
 * touch just the tables; PutWatchLabels and PutQuoteLabel bring a row to the screen, and
 * DropWatchRow empties both. A label is changed by removing its control and adding it again under
 * the same id, and the drawing routines return early when WatchWindow yields 0.
 */
#include "trading/watch_labels.h"

#include "market/stock_price.h"
#include "platform/ui.h"
#include "text/strings.h"

namespace tess {
namespace {

// The rows stand on the watch-list window, or inside the desk window's
// watch-list frame in the single-screen edition.
platform::FormHandle WatchWindow(GameState& g) {
  return g.SingleScreen == 1 ? g.hForm1 : g.ui().FindForm("FORM27");
}

// Where row r's labels go: the name label's left edge and width, the quote
// label's left edge and width, and the row's top.
struct RowPlace {
  int name_x, name_w, quote_x, quote_w, y;
};

// Rows are 15 apart: row 1 stands at 164 on the desk and at 40 in the separate window.
RowPlace WatchRowPlace(const GameState& g, int32_t r) {
  if (g.SingleScreen == 1) return {504, 116, 620, 42, 149 + 15 * r};
  return {6, 137, 144, 40, 25 + 15 * r};
}

void AddLabel(GameState& g, platform::FormHandle f, const platform::ControlSpec& spec) {
  g.ui().AddControl(f, spec);
  g.ui().SetFont(f, spec.id, g.FontTable(1));
}

}  // namespace

// The "&" are doubled last, so the extra ones count neither toward the cut nor toward the 25. A
// 20-character name with a 4-letter symbol gets its suffix; one of 21 does not.
std::string WatchNameText(GameState& g, int32_t c, std::size_t cut) {
  std::string name = g.CorpName(c);
  if (cut > 0 && name.size() > cut) name.resize(cut);
  if (name.size() + g.Sym(c).size() < 25) name += " (" + g.Sym(c) + ")";
  return text::Replace(name, "&", "&&");
}

void DropWatchLabels(GameState& g, int32_t r) {
  const platform::FormHandle f = WatchWindow(g);
  if (f == 0) return;
  g.ui().RemoveControl(f, kWatchNameLabel + r);
  g.ui().RemoveControl(f, kWatchQuoteLabel + r);
}

void PutQuoteLabel(GameState& g, int32_t r) {
  const platform::FormHandle f = WatchWindow(g);
  if (f == 0 || g.PLAYER < 1) return;
  g.ui().RemoveControl(f, kWatchQuoteLabel + r);
  const RowPlace at = WatchRowPlace(g, r);
  platform::ControlSpec quote{platform::ControlKind::kLabel, kWatchQuoteLabel + r, g.WatchText2(r, g.PLAYER),
                              at.quote_x, at.y, at.quote_w, 12};
  quote.style.align = platform::Align::kRight;
  AddLabel(g, f, quote);
  // The new control has no row colours yet, so they are set again after each replacement.
  ColourWatchRows(g);
}

void PutWatchLabels(GameState& g, int32_t r, const std::string& name) {
  const platform::FormHandle f = WatchWindow(g);
  if (f == 0) return;
  g.ui().RemoveControl(f, kWatchNameLabel + r);
  const RowPlace at = WatchRowPlace(g, r);
  platform::ControlSpec label{platform::ControlKind::kLabel, kWatchNameLabel + r, name, at.name_x, at.y,
                              at.name_w, 10};
  // Makes the name label report clicks, which WatchRowClick turns back into a row.
  label.style.notify = true;
  AddLabel(g, f, label);
  // Also colours the new name label, through ColourWatchRows.
  PutQuoteLabel(g, r);
}

void PutBankruptcyLabel(GameState& g) {
  const platform::FormHandle f = WatchWindow(g);
  if (f == 0) return;
  constexpr int32_t kRow = 8;
  RowPlace at = WatchRowPlace(g, kRow);
  // The watch-list window sets the notice a little below its eighth row.
  if (g.SingleScreen != 1) at.y = 25 + 17 * kRow;
  // The notice borrows row 8's name id, so dropping or redrawing that row removes it.
  const int id = kWatchNameLabel + kRow;
  g.ui().RemoveControl(f, id);
  g.ui().AddControl(f, {platform::ControlKind::kLabel, id, "YOU ARE BANKRUPT!", at.name_x, at.y, at.name_w, 10});
  g.ui().SetColours(f, id, 14, 0);
}

void ClearWatchRow(GameState& g, int32_t p, int32_t r) {
  g.WatchCorp(r, p) = 0;
  g.WatchText1(r, p).clear();
  g.WatchText2(r, p).clear();
  g.WatchValue(r, p) = 0;
}

void DropWatchRow(GameState& g, int32_t p, int32_t r) {
  ClearWatchRow(g, p, r);
  if (p == g.PLAYER) DropWatchLabels(g, r);
}

void FillWatchRow(GameState& g, int32_t p, int32_t r, int32_t c, int32_t mark) {
  g.PriceMode = 0;
  StockPrice(g, c);
  g.WatchCorp(r, p) = c;
  // Both texts start equal, so the next re-quote measures its move from this price.
  g.WatchText1(r, p) = g.WatchText2(r, p) = g.PriceText;
  g.WatchValue(r, p) = mark;
}

bool WatchingPlayer(GameState& g) {
  const int32_t p = g.PLAYER;
  // The range test comes first because the player number then indexes the tables.
  return p >= 1 && p <= g.NumPlayers && g.IsComputer(p) == 0 && g.PlayerStatus(p) != "...OUT...";
}

bool WatchListUsable(GameState& g) { return g.PLAYER >= 1 && g.GameLoaded == 1; }

void ColourWatchRows(GameState& g) {
  const platform::FormHandle f = WatchWindow(g);
  if (f == 0 || g.PLAYER < 1) return;
  for (int r = 1; r <= kWatchRows; ++r) {
    g.ui().SetColours(f, kWatchNameLabel + r, 14, 0);
    // Mark 1 gives colour 10, 0 gives 11 and -1 gives 12, so a mark outside -1..1 would pick an
    // unrelated colour.
    g.ui().SetColours(f, kWatchQuoteLabel + r, 11 - g.WatchValue(r, g.PLAYER), 0);
  }
}

}  // namespace tess
