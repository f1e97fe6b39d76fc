// The physical commodities report: one line per stored holding of an entity
// with its units, cost and price per unit, total cost, value and unrealised
// gain, a totals line and the footnotes. On the list of the player at the
// screen a line can be picked, so that the caller can offer its sale.
#include "trading/phys_report.h"

#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/report_text.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/commodities/physical_common.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures_desk.h"
#include "trading/physical.h"

namespace tess {
namespace {

using text::Space;

constexpr const char* kWhole = "* ###,";
constexpr const char* kCents = "* ##############.00";
constexpr const char* kDigits = "* ###";
constexpr double kNoDecimalsFrom = 100000;  // a price this high drops its cents
constexpr const char* kPhysDashes =
    "---------- --------- -------- -------- -------------- ------------- -----------";

// Clickable lines: the player's own list, which picks a holding to sell.
constexpr int32_t kPickable = 1;

// The text with blanks in front, cut to its last `width` characters.
std::string PhysColumn(const std::string& text, long width) { return text::Right(Space(width) + text, width); }

// A whole amount in a column, a blank after it.
std::string WholeColumn(double value, long width) { return PhysColumn(text::Using(kWhole, value) + " ", width); }

// A price in U.S. dollars with cents, or without them from 100,000 on when
// `drop_cents` allows it.
std::string PriceColumn(double dollars, bool drop_cents) {
  std::string t = text::Trim(text::Using(kCents, dollars));
  if (drop_cents && text::Val(t) >= kNoDecimalsFrom) t = text::Trim(text::Using(kDigits, dollars));
  return PhysColumn(t + " ", 9);
}

// One of the seven commodities that can be stored.
bool ValidName(const std::string& name) {
  for (const char* known : phys::kCommodities)
    if (name == known) return true;
  return false;
}

// What a holding line adds to the totals.
struct Totals {
  double cost = 0;  // of the rounded costs
  double gain = 0;
};

// One holding's line. A name the report does not know is announced and its
// line is worth 0.
std::string HoldingLine(GameState& g, int32_t entity, const std::string& record, Totals& totals) {
  const std::string name = phys::Name(record);
  const double units = phys::Field(record, 3);
  const double cost = text::RoundHalfEven(phys::Field(record, 4));
  double per_unit = 0, price = 0, value = 0;
  if (ValidName(name)) {
    const double quantity = units * phys::UnitQuantity(name) / 1e6;  // in millions of barrels, ounces, bushels or coins
    if (quantity != 0) per_unit = text::RoundHalfEven(100 * phys::Field(record, 4) / quantity) / 100 / g.ExchRate;
    price = phys::SpotDollars(g, name);
    value = text::RoundHalfEven(PhysHoldingValue(g, entity, name));
  } else {
    AskBox(g, "Error in ListPhysCommod -- CommodNam$ not validly specified: CommodNam$ =" + name, g.ProgTitle,
           platform::Buttons::kOk, platform::Icon::kInformation);
  }
  const double gain = value - cost;
  totals.cost += cost;
  totals.gain += gain;
  return text::Left(name + Space(8), 11) + PhysColumn(text::Using(kWhole, units) + " ", 10) +
         PriceColumn(per_unit, true) + PriceColumn(price, name == "BITCOIN") + WholeColumn(cost, 15) +
         WholeColumn(value, 14) + WholeColumn(gain, 12);
}

std::vector<std::string> Heads() {
  return {"",
          "                     COST PER  CURRENT                              UNREALIZED ",
          " TYPE OF   NUMBER OF  BARREL,  MARKET   TOTAL COST     TOTAL VALUE   NET GAIN  ",
          "COMMODITY   UNITS**  OZ., BU.  PRICE*   OF POSITION    OF POSITION   (OR LOSS) ",
          kPhysDashes};
}

void AddTotals(double value, const Totals& t, std::vector<std::string>& lines) {
  lines.push_back(kPhysDashes);
  lines.push_back(text::Right(Space(31) + "TOTALS:" + Space(13) + text::Using(kWhole, t.cost) + " ", 54) +
                  WholeColumn(text::RoundHalfEven(value), 14) + WholeColumn(t.gain, 12));
  lines.push_back("                                       ============== ============= ===========");
  lines.push_back("");
  lines.push_back("");
}

void AddFootnotes(GameState& g, std::vector<std::string>& lines) {
  const std::string w = CurrencyWord(g, false);
  const std::string amounts = "     amounts are in " + g.MillionWord + "illions of" + w + ". The current market price is";
  lines.push_back("  *  Cost/price per barrel/ounce/bushel/coin are in U.S. Dollars. All other money");
  if (w.size() < 9) {
    lines.push_back(amounts + " spot price.");
  } else {
    lines.push_back(amounts);
    lines.push_back("     the spot price.");
  }
  lines.insert(lines.end(),
               {"", "  ** Each \"unit\" has the same number of ounces or barrels as 1 futures contract:",
                "     1,000 barrels of oil, 100 ounces (oz.) of gold, 1,000 Bitcoins, 5,000 ounces",
                "     (oz.) of silver, 5,000 bushels (bu.) of wheat or corn, or 10,000 Ethereum.", "",
                "     Companies that hold physical commodities pay monthly fees for",
                "     insurance and storage, and stored grain will incur some shrinkage",
                "     due to spoilage, rats, etc.  See the 'HELP' file for details.", "", "", "", "", "@END"});
}

// Nothing stored: offers the futures list instead when there is one.
void NothingStored(GameState& g, int32_t entity) {
  const std::string name = g.CorpName(entity);
  if (CountFuturesPositions(g, entity) == 0) {
    Notice(g, "Nothing to display..." + kCRLF + kCRLF + name + " does not own any physical commodities.");
    return;
  }
  const std::string text = name + " has no long or short physical commodity " + "positions." + kCR + kCR +
                           "Do you want to see a list of the company's futures positions instead?";
  const platform::Answer a = AskBox(g, text, "No Physical Commodity Positions Found", platform::Buttons::kYesNoCancel,
                                    platform::Icon::kQuestion);
  if (a == platform::Answer::kYes) ListCommodities(g, entity, entity == g.ActivePlayer ? 4 : 1);
}

std::vector<std::string> ReportLinesOf(GameState& g, int32_t entity, int32_t mode, double value) {
  std::vector<std::string> lines = Heads();
  Totals totals;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string record = g.PhysLedger(i);
    if (!phys::OwnedBy(record, entity)) continue;
    const std::string line = HoldingLine(g, entity, record, totals);
    lines.push_back(mode == kPickable ? WithLinkTag(line, "@C", static_cast<int32_t>(i)) : line);
  }
  AddTotals(value, totals, lines);
  AddFootnotes(g, lines);
  return lines;
}

// Shows the lines and gives the element picked, when it is a holding of the
// player at the screen.
int32_t ShowAndPick(GameState& g, int32_t entity, int32_t mode, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = lines[i];
  if (mode == kPickable) {
    g.PickWhat = "GetCorp";
    g.PickMode2 = "physical";
  }
  const int32_t pick =
      ShowPickReport(g, "     List of Physical Commodities Owned and Stored by " + g.CorpName(entity), "90");
  if (pick < 1 || pick > StatedCount(g.PhysLedger) || pick > kLedgerSize) return 0;
  return phys::OwnedBy(g.PhysLedger(pick), g.ActivePlayer) ? pick : 0;
}

int32_t List(GameState& g, int32_t entity, int32_t mode) {
  if (g.ST(entity) == 2) {
    Status2Mesg(g, entity);
    return 0;
  }
  PhysDuplcates(g, entity);
  PakArray(g);
  const double value = PhysHoldingValue(g, entity, "");
  if (value == 0) {
    NothingStored(g, entity);
    return 0;
  }
  if (entity == g.ActivePlayer) mode = kPickable;
  return ShowAndPick(g, entity, mode, ReportLinesOf(g, entity, mode, value));
}

}  // namespace

int32_t ListPhysCommod(GameState& g, int32_t entity, int32_t mode) {
  int32_t pick = 0;
  Trap(g, "ListPhysCommod", [&] {
    if (entity >= 1 && entity <= kMaxEntity) pick = List(g, entity, mode);
  });
  return pick;
}

}  // namespace tess
