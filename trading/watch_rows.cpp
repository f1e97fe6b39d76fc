// Rebuilding the watch-list window's rows for the current player, and the
// notice that replaces them when the player goes broke.
#include "trading/watch_rows.h"

#include "platform/ui.h"
#include "shell/clock.h"
#include "trading/desk_text.h"
#include "trading/watch_labels.h"

namespace tess {
namespace {

void ShowBankruptcy(GameState& g, int32_t p) {
  for (int32_t r = 1; r <= kWatchRows; ++r) DropWatchRow(g, p, r);
  AskBox(g, g.CorpName(p) + " has run out of places to hide from creditors!", "Bankruptcy Notice",
         platform::Buttons::kOk, platform::Icon::kStop);
  PutBankruptcyLabel(g);
}

void MoveRowUp(GameState& g, int32_t p, int32_t r) {
  g.WatchCorp(r, p) = g.WatchCorp(r + 1, p);
  g.WatchText1(r, p) = g.WatchText1(r + 1, p);
  g.WatchText2(r, p) = g.WatchText2(r + 1, p);
  g.WatchValue(r, p) = g.WatchValue(r + 1, p);
}

// One pass over the rows: an empty row pulls the rows below it up by one, so
// two adjacent gaps leave one behind until the next rebuild.
void CloseGaps(GameState& g, int32_t p) {
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    const int32_t c = g.WatchCorp(r, p);
    if (c < 11 || g.ST(c) != 1) ClearWatchRow(g, p, r);
  }
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    if (g.WatchCorp(r, p) == 0) {
      for (int32_t k = r; k < kWatchRows; ++k) MoveRowUp(g, p, k);
      ClearWatchRow(g, p, kWatchRows);
    }
    if (g.WatchCorp(r, p) > 10) g.WatchCorp(0, p) = r;
  }
}

void Build(GameState& g, int32_t mode) {
  PauseTicker(g, 0.0);
  const int32_t p = g.PLAYER;
  if (p < 1 || p > 10 || g.IsComputer(p) != 0) return;
  if (mode == 3) {
    ShowBankruptcy(g, p);
    return;
  }
  if (g.PlayerStatus(p) == "...OUT...") return;
  if (mode <= 1 && p == g.WatchBuiltFor) return;
  g.WatchBuiltFor = p;
  CloseGaps(g, p);
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    const int32_t c = g.WatchCorp(r, p);
    DropWatchLabels(g, r);
    PutWatchLabels(g, r, c > 10 ? WatchNameText(g, c, 0) : "");
  }
}

}  // namespace

void BuildWatchListRows(GameState& g, int32_t mode) {
  Trap(g, "BuildWatchListRows", [&] { Build(g, mode); });
}

}  // namespace tess
