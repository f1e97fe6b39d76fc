// Picking from, clearing and filling the current player's watch list, and
// the click on a row.
#include "trading/watch_commands.h"

#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "shell/play/selection.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/watch_labels.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Empty rows are skipped, so a line's position does not give its row; the link tag at the end of
// the line identifies the company.
void FillPickList(GameState& g, int32_t p, int32_t mode) {
  long line = 0;
  g.ReportLines(++line) = mode == 0 ? "CLICK ON A STOCK TO REMOVE IT FROM THE STREAMING QUOTES WATCH LIST:"
                                    : "CLICK ON THE STOCK YOU WISH TO SELECT NOW AS THE 'SELECTED COMPANY':";
  // The rule is as long as the heading above it, 67 or 68 characters.
  g.ReportLines(++line) = std::string(mode == 0 ? 67 : 68, '-');
  for (int32_t r = 1; r <= kWatchRows; ++r) {
    const int32_t c = g.WatchCorp(r, p);
    if (c == 0) continue;
    std::string row = g.CorpName(c) + " (" + g.Sym(c) + ")";
    // Padding to 248 characters starts the link tag in the same column on each line; a longer row
    // is not cut, and its tag follows directly.
    if (row.size() < 248) row += std::string(248 - row.size(), ' ');
    g.ReportLines(++line) = row + LinkTag(c);
  }
  line += 3;
  g.ReportLines(++line) = "@END";
}

int32_t Pick(GameState& g, int32_t mode) {
  const int32_t p = g.PLAYER;
  if (p < 1 || g.GameLoaded != 1 || g.NoGame == "Y") return 0;
  if (mode == 1 && g.WatchCorp(1, p) == 0) {
    std::string text = "Unable to select stock from list. (Watch List is empty.)";
    ShowMesg(g, text);
    return 0;
  }
  g.PickWhat = mode == 0 ? "GetCorp" : "ChangeCorp";
  FillPickList(g, p, mode);
  g.ReportCaption = "           === STREAMING QUOTES WATCH LIST OF STOCKS ===";
  // Zeroed first, so that closing the report without a click returns 0 and not an earlier pick.
  g.PendingPick = 0;
  ShowReport(g);
  // The choice is read as soon as ShowReport returns. Mode 1 also writes the symbol into the
  // desk's box; mode 0 only returns the company and leaves its row in place.
  if (mode == 1 && g.PendingPick > 0) g.ui().SetText(g.hForm1, kSymbolBox, g.Sym(g.PendingPick));
  return g.PendingPick;
}

bool RowUsed(GameState& g, int32_t p, int32_t r) { return g.WatchCorp(r, p) > 10; }

// The scan starts at 1 because row 0 holds the last used row, not a company.
bool Listed(GameState& g, int32_t p, int32_t c) {
  for (int32_t r = 1; r <= kWatchRows; ++r)
    if (g.WatchCorp(r, p) == c) return true;
  return false;
}

bool HoldsAnything(GameState& g, int32_t p) {
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, p) > 10 || g.BondHoldIssuer(k, p) > 0) return true;
  return FindOptionPositions(g, p, 0, 0, 0) != 0;
}

// Adds the holdings to the list in order, skipping listed companies, until
// row 15 is used. Returns whether any was added; `shorted` notes a short
// stock added or a written option found.
struct Filling {
  GameState& g;
  int32_t p;
  bool added = false;
  bool shorted = false;

  // Add takes the lowest free row, so while filling, row 15 is the last to be taken.
  bool Full() const { return RowUsed(g, p, kWatchRows); }
  // True only when a row was really filled. Numbers below 11, companies whose ST is not 1 and
  // those already listed are refused, so the three passes may offer the same company repeatedly.
  bool Add(int32_t c) {
    if (c < 11 || g.ST(c) != 1 || Full() || Listed(g, p, c)) return false;
    for (int32_t r = 1; r <= kWatchRows; ++r) {
      if (g.WatchCorp(r, p) != 0) continue;
      // There is no earlier quote to compare with, so the opening mark is drawn: 0.2 gives -1, 0.5
      // gives 0 and 0.9 gives 1.
      FillWatchRow(g, p, r, c, static_cast<int32_t>(3 * g.rng.Rnd()) - 1);
      added = true;
      return true;
    }
    return false;
  }
  // Add stands before the share test, so a short stock that was already listed does not set
  // `shorted`.
  void Stocks() {
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, p) > 10 && Add(g.HoldCorp(k, p)) && g.HoldShares(k, p) < 0) shorted = true;
  }
  void Convertibles() {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      const int32_t issuer = g.BondHoldIssuer(k, p);
      if (issuer > 10 && text::Instr(g.BCOUP(issuer), "cv") > 0) Add(issuer);
    }
  }
  // Field 3 is the player, field 4 the signed position and field 1 the company. For player 2, a
  // record with 2 and -3 in fields 3 and 4 sets `shorted` even if Add then refuses the company.
  void Options() {
    for (long i = 1; i <= kLedgerSize; ++i) {
      const std::string& rec = g.OptionLedger(i);
      if (rec.empty() || text::Val(text::ParseField(rec, "|", 3)) != p) continue;
      if (text::Val(text::ParseField(rec, "|", 4)) < 0) shorted = true;
      Add(static_cast<int32_t>(text::Val(text::ParseField(rec, "|", 1))));
    }
  }
};

void ReportFilling(GameState& g, const Filling& f) {
  const std::string suffix = f.shorted ? " or have shorted" : "";
  std::string text;
  if (!f.added) {
    text = "The stocks of all companies in which you have long or short equity positions (stocks, convertible "
           "bonds, and options you own" + suffix + ") were already on the Watch List";
  } else {
    // FillWatchRow changes only the tables, so the rows are rebuilt here before the message
    // appears.
    BuildWatchListRows(g, 2);
    text = "The stocks of all companies in which you have equity positions (stocks, convertible bonds, and options "
           "you own" + suffix + ") were added to the Watch List";
    if (f.Full()) text += ", which is full";
  }
  ShowMesg(g, text);
}

// Stocks go in first, then convertibles, then options, so when rows run out the options are the
// first to be left off.
void FillFromHoldings(GameState& g) {
  const int32_t p = g.PLAYER;
  PakArray(g);
  if (!HoldsAnything(g, p)) {
    std::string text =
        "You do not own or have short positions in any stocks, convertible bonds, or options at present...";
    ShowMesg(g, text);
    return;
  }
  if (RowUsed(g, p, kWatchRows)) {
    const Answer a = AskBox(g, "The Watch List is full -- empty (clear) list?", "Clear Stock Quotes Watch List",
                            Buttons::kYesNoCancel, Icon::kQuestion);
    if (a == Answer::kYes) ClearWatchList(g);
    // Still full after a No or Cancel, or when the player says Yes here but declines the second
    // question that ClearWatchList asks.
    if (RowUsed(g, p, kWatchRows)) return;
  }
  Filling f{g, p};
  f.Stocks();
  f.Convertibles();
  f.Options();
  ReportFilling(g, f);
}

void CloseSelectionWindows(GameState& g) {
  CloseAllPopups(g, 1);
  for (const char* name : {"FORM24", "FORM25", "FORM26"}) DestroyWindow(g, name);
  g.Form24Open = g.Form25Open = g.Form26Open = 0;
}

}  // namespace

int32_t PickFromWatchList(GameState& g, int32_t mode) { return Pick(g, mode); }

void ClearWatchList(GameState& g) {
  const int32_t p = g.PLAYER;
  if (p < 1 || g.GameLoaded != 1) return;
  // Row 5 in use stands for a list long enough to be worth a question; a shorter one is cleared at
  // once.
  if (RowUsed(g, p, 5)) {
    const Answer a = AskBox(g, "Are you sure you want to delete all the stocks from the Watch List?",
                            "Clear Stock Quotes Watch List", Buttons::kYesNoCancel, Icon::kQuestion);
    if (a != Answer::kYes) return;
  }
  for (int32_t r = 1; r <= kWatchRows; ++r) DropWatchRow(g, p, r);
  if (g.Selected < 11) return;
  // The selected company counts as removed by hand. With 40 as the last, 30 before it and 75
  // selected, 75 becomes the last, 40 the previous, and 30 is forgotten.
  g.PrevUnwatched = g.LastUnwatched;
  g.LastUnwatched = g.Selected;
}

void WatchAllHoldings(GameState& g) {
  if (g.PLAYER < 1 || g.GameLoaded != 1) return;
  FillFromHoldings(g);
}

bool WatchRowClick(GameState& g, int id) {
  // Id 807 is row 7. Quote labels start at 901, which gives 101 and is turned away as out of
  // range.
  const int32_t r = id - kWatchNameLabel;
  if (r < 1 || r > kWatchRows || g.PLAYER < 1) return false;
  const int32_t c = g.WatchCorp(r, g.PLAYER);
  // SymChanged takes no company argument, so the pick is stored before it is called.
  g.PendingPick = c;
  // A click on an empty row or on the company already selected counts as handled, but no window is
  // closed.
  if (c < 11 || c == g.Selected) return true;
  CloseSelectionWindows(g);
  SymChanged(g);
  return true;
}

}  // namespace tess
