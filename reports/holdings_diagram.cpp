// The holdings diagram: the selected entity in the centre, the public and
// its corporate shareholders above it, the stocks it holds below it. A click
// on a box re-centres the diagram on that company.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "market/control.h"
#include "market/holdings.h"
#include "reports/ownership.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

// These are control ids within the form, apart from the modal results below: kCloseDiagram shares
// the value 1 with kRecentred, but one is compared with an event's id and the other with what
// ShowModal returns.
constexpr int kCentreBox = 454, kPublicBox = 452, kOwnersHeading = 412, kHeldHeading = 410, kCloseDiagram = 1;
// ShowHoldingsDiagram draws again on this modal result; CloseDiagram ends the form with 0, which
// stops the loop.
constexpr int kRecentred = 1;
// This must not exceed the length of kOwnerIds or of the x table in AddOwnerBoxes, since both are
// indexed up to it.
constexpr int kShownOwners = 9;
// A company with more corporate shareholders keeps the largest stakes.
constexpr size_t kOwnerListSize = 100;

constexpr std::array<int, 9> kOwnerIds = {450, 448, 446, 444, 442, 440, 438, 436, 434};
// Slot k uses entry k - 1. Id 402 of slot 12 is also a connector id in AddConnectors, but that
// line is drawn for 2 or 4 holdings, when slot 12 has no box.
constexpr std::array<int, 15> kHeldIds = {432, 430, 428, 426, 424, 422, 420, 418, 416, 414, 403, 402, 408, 406, 404};
// The x of the five boxes of a row, left to right as the boxes are filled.
constexpr std::array<int, 5> kRowX = {155, 80, 230, 5, 305};

struct OwnerStake {
  int32_t holder;
  int64_t percent;
};

// What one drawing needs: the subject's shareholders and holdings count, and
// the shifts that follow from them.
struct Diagram {
  int32_t subject = 0;
  std::vector<OwnerStake> owners;
  int32_t held = 0;
  int up = 0;      // the upper rows move up by this
  int shrink = 0;  // the dialog is this much lower
};

// Every corporation's slots that hold the subject; more than two are sorted
// largest first, and the list keeps the largest stakes.
std::vector<OwnerStake> Shareholders(GameState& g, int32_t subject) {
  std::vector<OwnerStake> list;
  // A corporation that holds the subject in two slots gives two entries.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    for (int k = 1; k <= 15; ++k)
      if (g.HoldCorp(k, n) == subject) list.push_back({n, g.HoldShares(k, n)});
  // One or two owners keep the scan order. The stable sort leaves equal stakes in order of entity
  // number.
  if (list.size() > 2)
    std::stable_sort(list.begin(), list.end(), [](const OwnerStake& a, const OwnerStake& b) { return a.percent > b.percent; });
  if (list.size() > kOwnerListSize) list.resize(kOwnerListSize);
  return list;
}

// Must run before Measure and BuildDiagram, which read Selected and SelectedName. With nothing
// selected the current player becomes the subject.
void FixSubject(GameState& g) {
  if (g.Selected == 0) {
    g.Selected = g.PLAYER;
    g.SelectedName = g.CurPlayerName;
  }
  if (g.SelectedName.empty() && g.Selected >= 1 && g.Selected <= kMaxEntity) g.SelectedName = g.CorpName(g.Selected);
}

Diagram Measure(GameState& g) {
  Diagram d;
  d.subject = g.Selected;
  // The figure is reset before CorpControl runs, and AddFixedControls reads it afterwards for the
  // public box.
  g.PublicPct = 100;
  if (IsCorp(d.subject)) CorpControl(g, d.subject);
  d.owners = Shareholders(g, d.subject);
  const bool few = d.owners.size() < 5;
  d.up = few ? 20 : 0;
  PakArray(g);
  // Slot 0 of an entity's holdings is its count, read after PakArray has run; a subject outside
  // 1..kMaxEntity counts as holding nothing.
  d.held = d.subject >= 1 && d.subject <= kMaxEntity ? g.HoldCorp(0, d.subject) : 0;
  // Each row of held boxes that is not needed saves 20, and so does the missing upper owners' row.
  // With 7 holdings and 3 owners the shrink is 20 + 20 = 40, so the form is 254 - 40 = 214 high.
  d.shrink = (d.held < 6 ? 40 : d.held < 11 ? 20 : 0) + (few ? 20 : 0);
  return d;
}

std::string BoxText(GameState& g, int32_t n, int64_t percent, bool uncut) {
  // RecentreDiagram takes the text before the first colon as the key, so a colon within the symbol
  // has to go.
  std::string sym = text::Replace(g.Sym(n), ":", " ");
  // A stake of 100 has one digit more than a two-digit one, so the symbol gives up one character.
  if (!uncut) sym = text::RTrim(text::Left(sym, percent == 100 ? 10 : 11));
  return sym + ": " + text::Str(percent) + "%";
}

void AddLine(GameState& g, FormHandle f, int id, int x, int y, int w, int h) {
  ControlSpec line{ControlKind::kFilledRect, id, "", x, y, w, h};
  line.style.shape_colour = 7;
  g.ui().AddControl(f, line);
}

void AddBox(GameState& g, FormHandle f, ControlSpec box, int text_colour, int bg_colour) {
  // The style goes in before AddControl receives the spec; the colours are set by id, so the
  // control has to exist first.
  box.style.align = platform::Align::kCentre;
  box.style.sunken = box.style.notify = true;
  g.ui().AddControl(f, box);
  g.ui().SetColours(f, box.id, text_colour, g.BrushTable(bg_colour));
}

void AddFramed(GameState& g, FormHandle f, const ControlSpec& spec, int font, int text_colour, int bg_colour) {
  g.ui().AddControl(f, spec);
  g.ui().SetFont(f, spec.id, g.FontTable(font));
  g.ui().SetColours(f, spec.id, text_colour, g.BrushTable(bg_colour));
}

void AddConnectors(GameState& g, FormHandle f, const Diagram& d) {
  const bool odd_owners = d.owners.size() == 1 || d.owners.size() == 3;
  const bool pair_held = d.held == 2 || d.held == 4;
  if (odd_owners) {
    // With one or three owners the public box and the owners make an even row, with no box above
    // the centre. This bar joins the two middle boxes, and the two stubs rise to them.
    AddLine(g, f, 397, 153, 98 - d.up, 77, 2);
    AddLine(g, f, 398, 153, 89 - d.up, 2, 10);
    AddLine(g, f, 399, 228, 89 - d.up, 2, 10);
  }
  // Below the bar the trunk starts 10 lower and is 10 shorter, so it ends at 114 - up in both
  // cases.
  const int v = odd_owners ? 10 : 0;
  AddLine(g, f, 394, 189, 90 + v - d.up, 2, 24 - v);
  if (pair_held) {
    AddLine(g, f, 400, 153, 140 - d.up, 77, 2);
    AddLine(g, f, 401, 153, 140 - d.up, 2, 10);
    AddLine(g, f, 402, 230, 140 - d.up, 2, 10);
  }
  // With a bar at 140 the trunk is 11 long and ends at 141, within the bar's thickness; otherwise
  // it runs the full 20 down to the boxes at 150.
  AddLine(g, f, 396, 189, 130 - d.up, 2, 20 - (pair_held ? 9 : 0));
}

void AddFixedControls(GameState& g, FormHandle f, const Diagram& d) {
  // A name such as "Pulp & Paper" shows its ampersand, not an access key.
  const std::string name = text::Replace(g.SelectedName, "&", "&&");
  AddFramed(g, f, {ControlKind::kFramedLabel, kCentreBox, name, 109, 113 - d.up, 162, 17}, 0, 15, 12);
  AddConnectors(g, f, d);
  g.ui().AddControl(f, {ControlKind::kButton, kCloseDiagram, "CL&OSE", 309, 114 - d.up, 53, 15});
  AddFramed(g, f, {ControlKind::kFramedLabel, kOwnersHeading, "Corporate Shareholders", 125, 17, 132, 17}, 1, 0, 18);
  AddFramed(g, f, {ControlKind::kFramedLabel, kHeldHeading, "Stocks Owned", 151, 223 - d.shrink, 81, 17}, 1, 0, 11);
  // Half a box step, to centre an even row. One owner gives the public box x = 193 and the owner
  // 118, which lie evenly about the centre line at 190. AddOwnerBoxes must use the same shift.
  const int f1 = d.owners.size() == 1 || d.owners.size() == 3 ? 38 : 0;
  const std::string public_text = IsCorp(d.subject) ? "PUBLIC: " + text::Str(int32_t{g.PublicPct}) + "%" : "N/A";
  AddFramed(g, f, {ControlKind::kFramedLabel, kPublicBox, public_text, 155 + f1, 74 - d.up, 69, 15}, 1, 0, 18);
}

void AddOwnerBoxes(GameState& g, FormHandle f, const Diagram& d) {
  if (!IsCorp(d.subject)) return;
  const int f1 = d.owners.size() == 1 || d.owners.size() == 3 ? 38 : 0;
  const std::array<int, 9> x = {80 + f1, 230 + f1, 5 + f1, 305, 155, 80, 230, 5, 305};
  const size_t shown = std::min<size_t>(d.owners.size(), kShownOwners);
  for (size_t k = 0; k < shown; ++k) {
    // The first four owners share the public box's row. A fifth exists only when up is 0, so the
    // fixed 54 is exactly one row above 74.
    const int y = k < 4 ? 74 - d.up : 54;
    const OwnerStake& s = d.owners[k];
    AddBox(g, f, {ControlKind::kLabel, kOwnerIds[k], BoxText(g, s.holder, s.percent, false), x[k], y, 69, 15}, 0, 18);
  }
}

std::string HeldText(GameState& g, const Diagram& d, int k) {
  // The text has no colon, so DiagramProc does not try to re-centre on it.
  if (d.held == 0) return "NONE";
  const int64_t amount = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(g.HoldShares(k, d.subject))));
  return BoxText(g, g.HoldCorp(k, d.subject), amount, k == 1);
}

void AddHeldBoxes(GameState& g, FormHandle f, const Diagram& d) {
  // Two or four holdings are shifted to lie evenly about the centre, as with the owners;
  // AddConnectors draws its lower bar for the same counts.
  const int f2 = d.held == 2 || d.held == 4 ? 38 : 0;
  // At least one box is drawn, for the word NONE, and the upper limit keeps k - 1 within kHeldIds.
  const int last = std::clamp(d.held, 1, 15);
  for (int k = 1; k <= last; ++k) {
    // Five boxes to a row: k = 7 gives row 1 and col 1, so x = 80 and y = 170 - up.
    const int row = (k - 1) / 5, col = (k - 1) % 5;
    const int x = kRowX[col] + (row == 0 && col < 4 ? f2 : 0);
    const int y = 150 + 20 * row - d.up;
    AddBox(g, f, {ControlKind::kLabel, kHeldIds[k - 1], HeldText(g, d, k), x, y, 69, 15}, 0, 11);
  }
}

bool IsBox(int id) {
  return std::find(kOwnerIds.begin(), kOwnerIds.end(), id) != kOwnerIds.end() ||
         std::find(kHeldIds.begin(), kHeldIds.end(), id) != kHeldIds.end();
}

void CloseDiagram(GameState& g, FormHandle f) {
  g.ui().EndForm(f, 0);
  g.Form12Open = 0;
  CloseAllPopups(g, 2);
}

bool DiagramProc(GameState& g, FormHandle f, const platform::Event& e) {
  using platform::EventKind;
  if (e.kind == EventKind::kDestroy) {
    // Clears the flag also when the form goes without passing through CloseDiagram.
    g.Form12Open = 0;
    return false;
  }
  if (e.kind == EventKind::kCloseRequest) {
    CloseDiagram(g, f);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (e.id == kCloseDiagram) {
    CloseDiagram(g, f);
    return true;
  }
  if (!IsBox(e.id)) return false;
  const std::string box = g.ui().GetText(f, e.id);
  // RecentreDiagram has already changed the selection when the form ends, so the next drawing
  // picks up the new subject. A click that leads nowhere still counts as handled.
  if (box.find(':') != std::string::npos && RecentreDiagram(g, box)) g.ui().EndForm(f, kRecentred);
  return true;
}

FormHandle BuildDiagram(GameState& g, FormHandle owner, const Diagram& d) {
  std::string caption = "Stock Holdings/Ownership Diagram for " + g.SelectedName;
  if (d.subject > kMaxPlayers) caption += " (" + g.Sym(d.subject) + ")";
  platform::FormSpec spec{"FORM12", caption, 0, 0, 379, 254 - d.shrink};
  spec.style.centred = true;
  spec.style.system_menu = false;
  spec.bg_colour = g.BrushTable(0);
  const FormHandle f = g.ui().NewForm(owner, spec);
  AddFixedControls(g, f, d);
  AddOwnerBoxes(g, f, d);
  AddHeldBoxes(g, f, d);
  // The callback keeps a reference to g, which must outlive the form; d is not captured.
  g.ui().SetCallback(f, [&g](FormHandle form, const platform::Event& e) { return DiagramProc(g, form, e); });
  return f;
}

// After a re-centre the submenu goes, and a stopped game moves one tick.
void AfterRecentre(GameState& g) {
  if (g.Form2Open != 0) {
    if (const FormHandle submenu = g.ui().FindForm("FORM2")) g.ui().EndForm(submenu, 0);
    g.Form2Open = 0;
  }
  if (g.TickerState != "RUN") SilentFastForward(g, 1);
}

int DrawOnce(GameState& g, FormHandle owner) {
  if (g.Form12Open == 1) {
    if (const FormHandle open = g.ui().FindForm("FORM12")) g.ui().EndForm(open, 0);
  }
  // Set after the old form is ended, because DiagramProc's destroy branch clears this flag.
  g.Form12Open = 1;
  FixSubject(g);
  const Diagram d = Measure(g);
  const FormHandle f = BuildDiagram(g, owner, d);
  return g.ui().ShowModal(f);
}

// The entity a box's key names: the current player by name, else the first
// corporation with that symbol; 0 when none, -1 when it is not active.
int32_t KeyTarget(GameState& g, const std::string& key) {
  const std::string player = text::UCase(g.CurPlayerName);
  // A key of up to four characters is looked up as a symbol straight away. From nine characters
  // on, the first nine decide, so a name that BoxText cut to 10 or 11 characters can still match.
  if (key.size() > 4) {
    const bool same = key.size() >= 9 ? text::Left(key, 9) == text::Left(player, 9) : key == player;
    if (same) return g.PLAYER;
  }
  // The first match ends the search, so an inactive company gives -1 even if a later one has the
  // same symbol.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.Sym(n) == key) return g.ST(n) == 1 ? n : -1;
  return 0;
}

bool SelectTarget(GameState& g, int32_t target, int32_t old) {
  FindSym(g, g.Sym(target));
  // RecentreDiagram zeroed PendingPick beforehand, so 0 here means FindSym left no pick; picking
  // the present subject again is refused too.
  if (g.PendingPick == 0 || g.PendingPick == g.Selected) return false;
  g.ui().SetText(g.hForm1, kSymbolBox, g.Sym(g.PendingPick));
  SymChanged(g);
  // The former subject is remembered only if it was not a player and the selection really moved.
  if (g.Selected != old && old > kMaxPlayers) g.LastCorp = old;
  return true;
}

}  // namespace

void ShowHoldingsDiagram(GameState& g, FormHandle owner) {
  while (DrawOnce(g, owner) == kRecentred) AfterRecentre(g);
}

bool RecentreDiagram(GameState& g, const std::string& box_text) {
  const int32_t old = g.Selected;
  const std::string upper = text::UCase(box_text);
  // The key is the part before the colon: "Abc: 12%" gives "ABC". Without a colon the whole text
  // is the key.
  const std::string key = text::Trim(upper.substr(0, upper.find(':')));
  if (key == "NONE" || key == "N/A") return false;
  g.PendingPick = 0;
  const int32_t target = KeyTarget(g, key);
  if (target <= 0) return false;
  if (target <= g.NumPlayers && target <= kMaxPlayers) {
    if (box_text != g.Sym(g.PLAYER) && target != g.PLAYER) return false;
    ChangeSelectedCompany(g, 1);
    return true;
  }
  return SelectTarget(g, target, old);
}

}  // namespace tess
