// Re-quoting the rows of the current player's watch list.
#include "trading/watch_list.h"

#include <algorithm>
#include <cmath>

#include "market/model_utils.h"
#include "market/stock_price.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/watch_labels.h"

namespace tess {
namespace {

std::string Quote(GameState& g, int32_t c) {
  g.PriceMode = 0;
  StockPrice(g, c);
  return g.PriceText;
}

// A quote that stands still: six times in ten the company's value drifts by
// up to 1.5% either way, so that a listed stock does not sit frozen.
std::string NudgedQuote(GameState& g, int32_t c, const std::string& before) {
  std::string now = Quote(g, c);
  if (now == before && g.GameLoaded == 1 && 5 * g.rng.Rnd() > 2) {
    g.MktValue(c) *= 0.985 + 0.03 * g.rng.Rnd();
    now = Quote(g, c);
  }
  return now;
}

int32_t NewMark(GameState& g, int32_t mark, double before, double now) {
  if (now > before) return 1;
  if (now < before) return -1;
  return 25 * g.rng.Rnd() > 24 ? 0 : mark;
}

void RequoteRow(GameState& g, int32_t p, int32_t r, int32_t c) {
  g.WatchText1(r, p) = g.WatchText2(r, p);
  const std::string now = NudgedQuote(g, c, g.WatchText1(r, p));
  g.WatchText2(r, p) = now;
  const int32_t mark = NewMark(g, g.WatchValue(r, p), text::Val(g.WatchText1(r, p)), text::Val(now));
  if (mark == g.WatchValue(r, p) && now == g.WatchText1(r, p)) return;
  g.WatchValue(r, p) = mark;
  PutQuoteLabel(g, r);
}

void Refresh(GameState& g, int32_t first, int32_t last) {
  if (!WatchingPlayer(g)) return;
  first = std::max(first, 11);
  last = std::min(last, 1600);
  const int32_t p = g.PLAYER;
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    const int32_t c = g.WatchCorp(r, p);
    if (c <= 10 || g.ST(c) != 1) {
      DropWatchRow(g, p, r);
    } else if (c >= first && c <= last) {
      RequoteRow(g, p, r, c);
    }
  }
  if (g.Selected < 11) return;
  StockRatingLine(g, g.Selected);
  // The single-screen desk keeps the share price in that field, and its
  // rating call leaves no rating line to show: the desk writes the price the
  // re-quote left, so that its field and the list's row agree.
  if (g.SingleScreen == 1) {
    DeskCall(g, g.desk.DeskPrice);
  } else {
    g.ui().SetText(g.hForm1, kPriceLabel, g.RatingLine);
  }
}

void RequoteSomeRows(GameState& g, int32_t p) {
  const int32_t used = g.WatchCorp(0, p);
  if (used < 1) return;
  const auto count = static_cast<int32_t>(std::lround(3 * g.rng.Rnd() + 1 + (100 - g.TickerSpeed) / 7.0));
  for (int32_t i = 0; i < count; ++i) {
    const auto r = static_cast<int32_t>(std::clamp<int64_t>(g.rng.Range(1, used), 1, kWatchRows));
    const int32_t c = g.WatchCorp(r, p);
    if (c > 10) RefreshWatchList(g, c - 1, c + 1);
  }
}

}  // namespace

void RefreshWatchList(GameState& g, int32_t first, int32_t last) {
  Trap(g, "RefreshWatchList", [&] { Refresh(g, first, last); });
}

void QuoteRefresh(GameState& g) {
  Trap(g, "QuoteRefresh", [&] {
    if (g.PLAYER < 1 || g.PLAYER > 10 || g.IsComputer(g.PLAYER) != 0) return;
    if (6 * g.rng.Rnd() <= 5) {
      RequoteSomeRows(g, g.PLAYER);
      return;
    }
    const int32_t last = g.Seed % 3 == 0 ? 1070 : g.Seed % 3 == 1 ? 1600 : 541;
    RefreshWatchList(g, last - 530, last);
  });
}

}  // namespace tess
