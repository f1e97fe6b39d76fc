// Adding the selected company to the current player's watch list, or
// deleting it, by the window's button or automatically after a selection.
#include "trading/watch_toggle.h"

#include "platform/ui.h"
#include "shell/calendar.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/watch_commands.h"
#include "trading/watch_labels.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Rows count from 1, so 0 in either field means no such row was found.
struct Scan {
  int32_t free_row = 0;
  int32_t listed_row = 0;  // the row that already holds the company
};

// The first match wins for both fields. With rows 1 to 3 holding 25, 0, 25 and `c` = 25, the
// result is free_row 2 and listed_row 1.
Scan ScanRows(GameState& g, int32_t p, int32_t c) {
  Scan s;
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    if (g.WatchCorp(r, p) == 0 && s.free_row == 0) s.free_row = r;
    if (g.WatchCorp(r, p) == c && s.listed_row == 0) s.listed_row = r;
  }
  return s;
}

// Keeps the last two deletions, which Toggle refuses to add back in mode 1. After 20 and then 30
// are deleted, LastUnwatched is 30 and PrevUnwatched is 20.
void Forget(GameState& g, int32_t c) {
  g.PrevUnwatched = g.LastUnwatched;
  g.LastUnwatched = c;
}

void Add(GameState& g, int32_t p, int32_t r, int32_t c) {
  FillWatchRow(g, p, r, c, 0);
  PutWatchLabels(g, r, WatchNameText(g, c, 20));
}

void Delete(GameState& g, int32_t p, int32_t r, int32_t c) {
  DropWatchRow(g, p, r);
  Forget(g, c);
}

// Falls back on LastCorp when the selection is below 11: Selected 4 with LastCorp 37 gives 37.
// When neither is a company, the player is told so and 0 makes Toggle stop.
int32_t CompanyToToggle(GameState& g) {
  int32_t c = g.Selected;
  if (c < 11 && g.LastCorp >= 11) c = g.LastCorp;
  if (c >= 11) return c;
  AskBox(g,
         "This button adds the stock of the current 'Selected Company' to the streaming quotes 'Watch List,' or "
         "deletes it from the list." + kCR + kCR +
             "You must first choose a company as 'Selected Company' to add or delete it from the Watch List.",
         g.ProgTitle, Buttons::kOk, Icon::kStop);
  return 0;
}

// The list is full: the player picks a stock to make room for `c`. False
// when he cancels or picks nothing.
bool MakeRoom(GameState& g, int32_t p, int32_t c) {
  const Answer a = AskBox(g,
                          "The streaming quotes Watch List is limited to 15 stocks; you need to delete one stock "
                          "before you can add " + text::EndSentence(g.CorpName(c)) + kCR + kCR +
                              "Click on 'OK' to select the stock you wish to delete.",
                          "Stock Quotes Watch List is Full", Buttons::kOkCancel, Icon::kNone);
  if (a != Answer::kOk) return false;
  const int32_t picked = PickFromWatchList(g, 0);
  if (picked == 0) return false;
  if (g.AutoAddSetting != 0) {
    if (g.LastUnwatched > 10) g.PrevUnwatched = g.LastUnwatched;
    g.LastUnwatched = picked;
  }
  const Scan s = ScanRows(g, p, picked);
  if (s.listed_row > 0) Delete(g, p, s.listed_row, picked);
  // True says that the player made a pick, not that a row is free, so the caller has to scan
  // again.
  return true;
}

void Toggle(GameState& g, int32_t mode) {
  if (g.GameLoaded != 1 || g.PLAYER < 1) return;
  if (mode == 0) CloseAllPopups(g, 1);
  const int32_t p = g.PLAYER;
  int32_t c = g.Selected;
  // An automatic call must not bring back a stock the player has just deleted.
  if (mode == 1 && (g.AutoAddSetting == 0 || c == g.LastUnwatched || c == g.PrevUnwatched)) return;
  if (mode == 0 && (c = CompanyToToggle(g)) == 0) return;
  // The range test comes first, since in mode 1 `c` is still the unchecked selection.
  if (c < 11 || g.ST(c) != 1) return;
  Scan s = ScanRows(g, p, c);
  // Automatic adding neither deletes a listed company nor asks the player to make room.
  if (mode == 1 && (s.listed_row > 0 || s.free_row == 0)) return;
  if (s.listed_row > 0) {
    Delete(g, p, s.listed_row, c);
  } else {
    if (s.free_row == 0) {
      if (!MakeRoom(g, p, c)) return;
      // The earlier scan still says that no row is free.
      s = ScanRows(g, p, c);
    }
    if (s.free_row > 0) Add(g, p, s.free_row, c);
  }
  // Mode 2 gets past the check in Build that skips modes 0 and 1 when the rows were last built for
  // this same player.
  BuildWatchListRows(g, 2);
}

}  // namespace

void ToggleWatchList(GameState& g, int32_t mode) {
  Trap(g, "ToggleWatchList", [&] { Toggle(g, mode); });
}

}  // namespace tess
