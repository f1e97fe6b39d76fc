// The corporate stockholder records of one corporation: where it is
// incorporated, every corporation that holds its stock, the public's part,
// its controller and what the players own of it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/report_text.h"
#include "platform/ui.h"
#include "reports/listings.h"
#include "reports/status.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

// Gathers a text report on one corporation in a vector of lines, then copies it to the shared
// report buffer. DispShareList runs ShareList, which turns away entities without stockholders and
// has the holder, controller and player helpers add their lines in report order. Element 0 of the
// vector is a dummy, so a line's index is also its number in the report. The control figures in g
// are shared, so CorpControl must run for the listed corporation before g.PublicPct is read.
constexpr int32_t kLastEntity = 1600;
constexpr int32_t kHoldSlotsListed = 15;
// Lines the list needs besides its holder lines: five of heading, ten below
// them and one for the holders that do not fit.
constexpr int32_t kOtherLines = 16;

bool Picking(const GameState& g) { return g.PickWhat == "GetCorp" || g.PickWhat == "ChangeCorp"; }

// pct is a whole percentage, not a fraction, so Shares counts in hundreds of the unit printed: 25
// percent of a Shares value of 2 gives 50.00.
std::string MillionShares(const GameState& g, double pct, int32_t entity) {
  return " (" + text::Trim(text::Using("* ####,.00", pct * g.Shares(entity))) + " " + g.MillionWord + "illion shares)";
}

std::string HolderLine(GameState& g, int32_t h, int32_t entity, int64_t pct) {
  const auto p = static_cast<double>(pct);
  return text::Left(g.CorpName(h) + " (" + g.Sym(h) + ")" + text::Space(37), 37) +
         text::Right(text::Using("* ####", p) + "%", 5) + MillionShares(g, p, entity);
}

// The holder lines; true when one of them links to its holder.
bool HolderLines(GameState& g, int32_t entity, int32_t mode, std::vector<std::string>& lines) {
  // lines.size() already includes the heading. If Hi() were 1000, room would be 984: the last
  // holder goes in at index 984, and the at most 11 lines after it end at 995.
  const auto room = static_cast<int32_t>(g.ReportLines.Hi()) - kOtherLines;
  bool linked = false;
  int32_t further = 0;
  for (int32_t h = kMaxPlayers + 1; h <= kLastEntity; ++h) {
    if (g.ST(h) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlotsListed; ++k) {
      // Mode 0 leaves out negative holdings; other modes list them. A holder with the stock in two
      // slots gets two lines.
      if (g.HoldCorp(k, h) != entity || (mode == 0 && g.HoldShares(k, h) < 0)) continue;
      if (static_cast<int32_t>(lines.size()) > room) {
        ++further;
        continue;
      }
      CorpControl(g, h);
      std::string line = HolderLine(g, h, entity, g.HoldShares(k, h));
      if (Picking(g)) {
        line = WithLinkTag(line, "@C", h);
        linked = true;
      }
      lines.push_back(line);
    }
  }
  if (further > 0) lines.push_back("  (... and " + text::Trim(text::Using("* ###,", further)) + " more corporate holders)");
  return linked;
}

std::string ControllerLine(GameState& g, int32_t entity) {
  const int32_t c = g.Owner(entity);
  // No owner, the corporation itself and a number out of range all count as uncontrolled.
  if (c == 0 || c == entity || c < 0 || c > kLastEntity) return "  CONTROLLED BY:  ...No One...";
  const bool corporation = c > kMaxPlayers;
  std::string name = corporation ? g.CorpName(c) + " (" + g.Sym(c) + ")" : g.CorpName(c);
  // A controlling player other than the current one is named without a link.
  if (corporation || c == g.PLAYER) name += text::Space(70) + LinkTag(c);
  return "  CONTROLLED BY:  " + name;
}

std::string SharesWord(int64_t n, const char* many, const char* one) { return n == 1 ? one : many; }

void PlayersLines(GameState& g, int32_t entity, std::vector<std::string>& lines) {
  int64_t own = 0;
  const int32_t slot = g.PLAYER >= 1 && g.PLAYER <= kMaxPlayers ? HoldingSlot(g, g.PLAYER, entity) : 0;
  // For a player HoldShares is a number of shares, whereas HolderLine takes a corporation's as a
  // percentage. A negative holding counts as none.
  if (slot > 0) own = std::max<int64_t>(0, g.HoldShares(slot, g.PLAYER));
  const int64_t others = std::max<int64_t>(0, PlayersShares(g, entity, 2) - own);
  const auto count = [](int64_t n) { return text::Trim(text::Using("* ###,", static_cast<double>(n))); };
  if (own > 0) {
    std::string you = "  (You are one of the 'public' shareholders of " + g.Sym(entity) + ".";
    // Turns "the 'public' shareholders" into "the small 'public' shareholders".
    if (own < 1000) you = text::Replace(you, "'p", "small 'p");
    std::string owned = "   You own " + count(own) + " shares of its stock.";
    // The test for exactly 1 matters: "21 shares" also contains "1 shares" and would become "2one
    // share".
    if (own == 1) owned = text::Replace(owned, "1 shares", "one share");
    owned += others == 0 ? ")" : " Other players own " + count(others) + SharesWord(others, " shares.)", " share.)");
    lines.insert(lines.end(), {"", you, owned});
  } else if (others > 0) {
    lines.push_back("  (Players own a total of " + count(others) + SharesWord(others, " shares", " share") + " of " +
                    g.Sym(entity) + " stock.)");
  }
}

void ShowList(GameState& g, int32_t entity, std::vector<std::string>& lines, bool linked) {
  // "@END" must come last, since the copy below does not clear what an earlier, longer report left
  // further down the buffer.
  lines.insert(lines.end(), {"", "@END"});
  const int32_t last = static_cast<int32_t>(lines.size()) - 1;
  for (int32_t i = 1; i <= last; ++i) g.ReportLines(i) = lines[static_cast<size_t>(i)];
  g.ReportCaption = "           === CORPORATE STOCKHOLDER RECORDS FOR " + g.CorpName(entity) + " (" + g.Sym(entity) + ") ===";
  // With no linked holder line there is nothing to pick, so the pick request is dropped before the
  // report opens.
  if (!linked) g.PickWhat.clear();
  g.ReportPrintable = 1;
  ShowReport(g);
}

void CloseListingWindows(GameState& g) {
  for (const char* window : {"FORM20", "FORM22", "FORM23", "FORM24", "FORM25", "FORM26", "FORM29"})
    DestroyWindow(g, window);
  CloseAllPopups(g, 1);
  g.ui().ShowForm(g.hForm1, false);
}

void ShareList(GameState& g, int32_t entity, int32_t mode) {
  // Comes before the checks, so the windows close even when the entity is then refused.
  CloseListingWindows(g);
  if (entity < 1 || entity > kLastEntity) return;
  if (g.ST(entity) == 2) {
    Status2Mesg(g, entity);
    return;
  }
  if (g.ST(entity) != 1) return;
  if (entity <= kMaxPlayers) {
    std::string t = (g.CorpName(entity).empty() ? std::string("That entity (or player)") : g.CorpName(entity)) +
                    " is not a corporation, and thus has no shareholders.";
    ShowMesg(g, t);
    return;
  }
  const std::string where = "  Incorporated in:  " + g.CountryName(g.Country(entity));
  std::vector<std::string> lines = {"", where, "  " + text::RepeatChar(static_cast<long>(where.size()) - 2, '-'), "",
                                    "  LIST OF SHAREHOLDERS OF " + g.CorpName(entity) + " (" + g.Sym(entity) + "):",
                                    text::RepeatChar(68, '-')};
  const bool linked = HolderLines(g, entity, mode, lines);
  // HolderLines has run CorpControl for the holders, so it must run again here for PublicPct to be
  // this corporation's.
  CorpControl(g, entity);
  // Index 4 is the "LIST OF SHAREHOLDERS" line; a heading line added above it would shift it and
  // also change kOtherLines.
  if (g.PublicPct < 100) lines[4] = text::Replace(lines[4], "SHAREHOLDERS", "CORPORATE SHAREHOLDERS");
  lines.insert(lines.end(), {"",
                             "  Public owns:                        " + text::Right(text::Using("* ###", g.PublicPct), 3) +
                                 "%" + MillionShares(g, g.PublicPct, entity),
                             text::RepeatChar(68, '-'), "", ControllerLine(g, entity)});
  PlayersLines(g, entity, lines);
  ShowList(g, entity, lines, linked);
}

}  // namespace

void DispShareList(GameState& g, int32_t entity, int32_t mode) {
  Trap(g, "DispShareList", [&] { ShareList(g, entity, mode); }, nullptr, [&] { return entity; });
}

}  // namespace tess
