// The futures positions of an entity in the report window: one line per
// ledger record with its price, delivery, contracts, notional and current
// value and its result, then the totals and the margin account. For a
// player the same report picks the position an order sells, buys back or
// trades; when an order has only one position to choose, it is chosen
// without the report.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "reports/status.h"
#include "shell/clock.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

using text::Right;
using text::Space;
using text::Using;

// Turns ledger records into rows of text, and the row chosen on screen back into a ledger element
// number. ListCommodities settles the mode and calls List, which sorts, filters and formats the
// records and passes the lines to ShowAndPick, where they go into the shared ReportLines. Each row
// carries its element number in a tag, so the ledger must keep its order between the building of
// the rows and the reading of the pick. A result of 0 means that no position was chosen.
// HeldCommodity stands apart and scans a ledger without showing anything.
constexpr const char* kMoney = "* ############,";
constexpr int kSortPasses = 10;

// Which records the report lists: all of an owner's (kAll), or only its
// long or short positions in the desk's commodity.
enum ListMode { kLongs = 2, kShorts = 3, kAll = 4 };

// A record of zero contracts passes both the long and the short test. With kAll neither the name
// nor the sign is looked at.
bool Listed(const GameState& g, const futures::Record& r, ListMode mode) {
  if (mode == kAll) return true;
  if (r.name != text::Trim(g.CommodSel)) return false;
  return mode == kLongs ? r.contracts >= 0 : r.contracts <= 0;
}

// Element 12 gives "@C0012": six characters and the closing null, which fit the eight-byte buffer
// with room for one more digit.
std::string LinkTag(long element) {
  char tag[8];
  std::snprintf(tag, sizeof tag, "@C%04ld", element);
  return tag;
}

// One record's line; its result (rounded) is added to `total`.
std::string PositionLine(GameState& g, const std::string& record, long element, double& total) {
  const futures::Record r = futures::Parse(record);
  const bool is_short = r.contracts < 0;
  const double value = FuturesValue(g, record);
  const double result = futures::PositionResult(r.contracts, value, r.notional);
  // The total is a sum of rounded results, so two results of 10.4 add 20 to it and not 20.8.
  total += text::RoundHalfEven(result);
  // The blanks fill the 11-character column for names of three letters or more: "OIL" and 8 blanks
  // make exactly 11. The index label is cut to ten letters to leave one blank before the price.
  const std::string type = r.name == "STOCKS" ? "STOCK INDX" + Space(7) : r.name + Space(8);
  std::string line = text::Left(type, 11);
  line += Right(Space(7) + text::Trim(Using("* ####.00", r.price)) + " ", 9);
  // Taking the last 8 characters gives the month two digits: month 3 of 2031 becomes "03/2031 ",
  // while for month 12 the added zero falls off. This relies on a four-digit year.
  line += Right("0" + text::NumberText(r.month) + "/" + text::NumberText(r.year) + " ", 8);
  line += Right(Space(12) + text::Trim(Using(kMoney, r.contracts)) + " ", 10);
  // The sign of a short position's notional is turned for display only; the result above was
  // worked out from the stored value.
  line += Right(Space(17) + Using(kMoney, is_short ? -r.notional : r.notional) + " ", 17);
  line += Right(Space(17) + Using(kMoney, value) + " ", 17);
  line += Right(Space(16) + Using(kMoney, result), 16);
  // The columns take 11 + 9 + 8 + 10 + 17 + 17 + 16 = 88 characters, so the tag starts after 148
  // or 168. A change to a column width must be carried into Dashes, Heads and AddTotals.
  return line + Space(g.SingleScreen == 1 ? 60 : 80) + LinkTag(element);
}

std::string Dashes() {
  return "---------- -------- ------- --------- ---------------- ---------------- ----------------";
}

std::vector<std::string> Heads() {
  return {"",
          " TYPE OF   CONTRACT                        TOTAL            TOTAL         NET CONTRACT",
          " FUTURES    PRICE    MONTH  NUMBER OF     NOTIONAL         CURRENT           PROFIT",
          " CONTRACT  PER UNIT SETTLES CONTRACTS      VALUE*           VALUE          (OR LOSS)**",
          Dashes()};
}

std::string NothingListed(GameState& g, int32_t entity, ListMode mode) {
  // List has already found that the owner holds some futures position, so with a filter the
  // sentence must name the side and the commodity that are lacking.
  if (mode == kAll)
    return "There are no commodity or stock index futures contracts in existence at present for " +
           text::EndSentence(g.CorpName(entity));
  const std::string sel = text::Trim(g.CommodSel);
  return g.CorpName(entity) + " has no " + (mode == kLongs ? "long" : "short") + " positions in " +
         (sel == "STOCKS" ? "stock index" : text::LCase(sel)) + " futures... canceling.";
}

// Each line is built to end at character 88, under the profit column: 11 + 57 + 20 for the first,
// 11 + 59 + 18 for the margin and 29 + 41 + 18 for the net value. New wording needs new widths.
void AddTotals(GameState& g, int32_t entity, double total, std::vector<std::string>& lines) {
  const double margin = static_cast<double>(g.CommodMargin(entity));
  lines.push_back(Dashes());
  lines.push_back(Space(11) + "TOTAL INCREASE (-DECREASE) IN VALUE OF FUTURES CONTRACTS:" +
                  Right(Space(21) + Using(kMoney, total), 20));
  lines.push_back(Space(11) + "BALANCE IN COMMODITY MARGIN ACCOUNT (POSITIVE OR NEGATIVE):" +
                  Right(Space(19) + Using(kMoney, text::RoundHalfEven(margin)), 18));
  lines.push_back(Space(72) + std::string(16, '-'));
  lines.push_back(Space(29) + "NET VALUE OF COMMODITIES TRADING ACCOUNT:" +
                  Right(Space(19) + Using(kMoney, margin + total), 18));
  lines.push_back(Space(72) + std::string(16, '='));
}

// The currency the amounts are in, as the footnote names it.
std::string CurrencyWord(const GameState& g) {
  std::string c = g.CurrencyUnit;
  // The footnote puts no blank before this word, so the name gets one here, as in " Swiss Franc".
  // The plural step then makes it " Swiss Francs"; a word that already ends in "s" is left alone.
  if (c.empty() || text::Instr(c, "SwFr") > 0) c = " " + g.CurrencyName;
  const bool plural_word =
      text::Instr(c, "Pound") > 0 || text::Instr(c, "Dollar") > 0 || text::Instr(c, "Franc") > 0;
  if (plural_word && c.back() != 's') c += "s";
  return c;
}

// A player's amounts are in currency units, any other owner's in millions.
void AddFootnote(GameState& g, int32_t entity, std::vector<std::string>& lines) {
  lines.push_back("  *  Value of commodity/index to be bought/sold at the contract price.");
  lines.push_back("  ** Amount by which the current value of a contract differs from the");
  lines.push_back("     contract price. (Net gain or loss, excluding commissions.) (Unit");
  lines.push_back("     prices are in U.S. dollars. All other money amounts shown are in");
  const std::string c = CurrencyWord(g);
  // MillionWord holds only what comes before "illions", so "M" would print "Millions".
  lines.push_back(IsPlayer(entity) ? "     the selected currency for this game:" + c + ".)"
                                   : "     " + g.MillionWord + "illions of" + c + ".)");
}

std::string Caption(GameState& g, int32_t entity, ListMode mode) {
  const std::string sel = text::Trim(g.CommodSel);
  std::string kind = "Commodity & Index ";
  if (mode != kAll) kind = (sel == "STOCKS" ? "Stock Index" : text::MixedCase(sel)) + " ";
  // A month that has begun counts as the current one: 3.2 is shown as 4, and exactly 3 stays 3.
  const double month = std::ceil(GameMonth(g, g.COCNT));
  return "     List of " + kind + "Futures Contracts for " + g.CorpName(entity) + " as of " +
         text::NumberText(month) + "/" + text::NumberText(g.Year);
}

void AddHint(GameState& g, int32_t entity, ListMode mode, std::vector<std::string>& lines) {
  lines.push_back("");
  if (IsPlayer(entity) && g.NoGame != "Y") {
    const char* purpose = mode == kLongs ? "FOR SALE" : mode == kShorts ? "FOR BUY-BACK" : "TO TRADE";
    lines.push_back(std::string("  (DOUBLE-CLICK ON LINE ITEM TO SELECT CONTRACT ") + purpose + ")");
    lines.push_back("");
  }
  // This marker must stay the last line, because ShowAndPick overwrites only as many ReportLines
  // as it is given and leaves the later ones as they were.
  lines.push_back("@END");
}

// Shows the report and gives the record the player double-clicked, when it
// is still one of the ledger's and belongs to the player at the screen.
int32_t ShowAndPick(GameState& g, int32_t entity, ListMode mode, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = lines[i];
  g.PickWhat = IsPlayer(entity) ? "GetCorp" : "";
  g.PickMode2 = IsPlayer(entity) ? "item" : "";
  const int32_t pick = ShowPickReport(g, Caption(g, entity, mode), "140");
  // The range is checked before the ledger is indexed, against both the stated count and the fixed
  // size.
  if (pick < 1 || pick > StatedCount(g.FuturesLedger) || pick > kLedgerSize) return 0;
  const std::string& record = g.FuturesLedger(pick);
  // The owner is compared with the active player and not with `entity`, so a pick from another
  // owner's report gives 0.
  return !record.empty() && futures::OwnerOf(record) == g.ActivePlayer ? pick : 0;
}

int32_t List(GameState& g, int32_t entity, ListMode mode) {
  // Sorting comes before any element number is taken, since both the row tags and the returned
  // pick are positions in the sorted ledger.
  for (int i = 0; i < kSortPasses; ++i) SortFuturesLedger(g);
  if (g.ST(entity) == 2) {
    Status2Mesg(g, entity);
    return 0;
  }
  // This count ignores the mode, which separates an owner without any futures from one who merely
  // has none on the side or in the commodity asked for.
  if (CountFuturesPositions(g, entity) == 0) {
    Notice(g, g.CorpName(entity) + " has no long or short " +
                  "commodity futures or stock index futures positions.");
    return 0;
  }
  std::vector<std::string> lines = Heads();
  double total = 0;
  long listed = 0, only = 0;
  // Empty elements are skipped rather than taken as the end, so a gap in the ledger hides no later
  // record.
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& r = g.FuturesLedger(i);
    if (r.empty() || futures::OwnerOf(r) != entity || !Listed(g, futures::Parse(r), mode)) continue;
    lines.push_back(PositionLine(g, r, i, total));
    ++listed;
    only = i;
  }
  if (listed == 0) {
    Notice(g, NothingListed(g, entity, mode));
    return 0;
  }
  // `only` holds the last match, which is the sole one when the count is 1. With kAll even a
  // single position is shown, as that mode is also used just to look.
  if (listed == 1 && mode != kAll) return static_cast<int32_t>(only);
  AddTotals(g, entity, total, lines);
  AddFootnote(g, entity, lines);
  AddHint(g, entity, mode, lines);
  return ShowAndPick(g, entity, mode, lines);
}

// The owner is field 2 in both the futures and the physical ledger, so HeldCommodity can use this
// test for either.
bool OwnedBy(const std::string& record, int32_t entity) {
  return !record.empty() && text::Val(text::ParseField(record, "|", 2)) == entity;
}

}  // namespace

int32_t ListCommodities(GameState& g, int32_t entity, int32_t mode) {
  int32_t pick = 0;
  Trap(g, "ListCommodities", [&] {
    if (entity < 1 || entity > kMaxEntity) return;
    // Any mode other than 2 or 3 is treated as kAll. An entity out of range never gets here, and
    // `pick` stays 0.
    pick = List(g, entity, mode == kLongs || mode == kShorts ? static_cast<ListMode>(mode) : kAll);
  });
  return pick;
}

// Gives a name only when the holdings agree on one: two OIL records give "OIL", while OIL and GOLD
// give "NO", as does holding nothing. Mode 1 reads the futures ledger, any other mode the physical
// one.
std::string HeldCommodity(GameState& g, int32_t entity, int32_t mode) {
  const Ledger& ledger = mode == 1 ? g.FuturesLedger : g.PhysLedger;
  std::string held;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& r = ledger(i);
    if (!OwnedBy(r, entity)) continue;
    const std::string name = text::Trim(text::ParseField(r, "|", 1));
    if (held.empty()) held = name;
    if (name != held) return "NO";
  }
  return held.empty() ? "NO" : held;
}

}  // namespace tess
