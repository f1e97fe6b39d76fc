// The player's portfolio listing in the report window: stocks long and
// short, government and corporate bonds, with their totals.
#include <cmath>
#include <vector>

#include "market/dividends.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/account_views.h"
#include "trading/desk_text.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

using Lines = std::vector<std::string>;

// Upper limit of one listing, closing lines included. Show cuts the built lines to 88 so that a
// blank line and "@END" still fit.
constexpr std::size_t kReportLines = 90;
// Width a linked row is padded to before its tag, so that the tag starts at the same column in
// each such row, well past the 95 columns of text.
constexpr std::size_t kLinkedWidth = 248;
// The dashes fix the column layout: each width passed in StockRow is one dash group plus its
// separating blank, and 21+5+15+8+8+6+16+16 gives the same 95 columns. A changed width has to be
// changed in the rule, the headings and the total line too.
const std::string kStockRule =
    "-------------------- ----- -------------- ------- ------- ----- --------------- ---------------";
// Same scheme for bonds: AddBondRow's widths 26+14+8+8+8+16+15 add up to these 95 columns.
const std::string kBondRule =
    "------------------------- -------------- ------- ------- ------- --------------- --------------";

std::string Col(const char* mask, double value, std::size_t width) { return RightIn(Num(mask, value), width); }

std::string Rep(char c, std::size_t n) { return std::string(n, c); }

// What one listing builds: its lines, the running totals and the lines that
// link to a company.
struct PortfolioListing {
  GameState& g;
  int32_t p;
  // Which positions to list: 0 for long ones only, below 0 for short ones only, above 0 for both.
  int32_t sides;
  Lines lines;
  double stock_value = 0, stock_gain = 0, bond_value = 0, bond_gain = 0;
  // Set by the first stock or bond row; Show drops the pending company pick when it is still
  // false.
  bool any_row = false;
  // Set by BondSection once there is something to list; without it List leaves out the grand
  // total.
  bool any_bond = false;

  // Adds a row that stands for company c. The tag goes on only while a company is being picked
  // (PickWhat), but the row counts for any_row either way.
  void Linked(std::string row, int32_t c) {
    any_row = true;
    if (g.PickWhat == "GetCorp" || g.PickWhat == "ChangeCorp") {
      if (row.size() < kLinkedWidth) row += Rep(' ', kLinkedWidth - row.size());
      row += LinkTag(c);
    }
    lines.push_back(row);
  }
};

// Cuts a name to 20 characters, or to 18 when the 19th is a blank, so that no single letter of the
// next word is left hanging: "Consolidated Metal Works" becomes "Consolidated Metal", not
// "Consolidated Metal W".
std::string StockName(const std::string& name) {
  std::size_t keep = 20;
  if (name.size() > 18 && name[18] == ' ') keep = 18;
  return LeftIn(name.substr(0, std::min(keep, name.size())), 21);
}

// An empty position is refused for each value of sides, and StockRow relies on that because it
// divides the cost by the share count.
bool SideListed(int32_t sides, int64_t shares) {
  if (shares == 0) return false;
  if (sides == 0) return shares > 0;
  if (sides < 0) return shares < 0;
  return true;
}

void StockRow(PortfolioListing& l, int32_t k) {
  GameState& g = l.g;
  const int32_t c = g.HoldCorp(k, l.p);
  const double shares = static_cast<double>(g.HoldShares(k, l.p));
  const double cost = static_cast<double>(g.HoldCost(k, l.p));
  // The price is turned into its two-decimal text and read back, so the value below is worked out
  // from the rounded price and not from hidden decimals.
  const double price = text::Val(Num("* ###.00", g.MktValue(c) / g.Shares(c)));
  double yield = DivYield(g, c);
  // A yield that would print as 0.0 is made exactly 0, which keeps the next line from giving it a
  // minus sign. Other yields turn negative on a short position, since its holder is charged the
  // dividend.
  if (yield < 0.05) yield = 0;
  if (shares < 0 && yield != 0) yield = -yield;
  const double value = price * shares;
  // A short gains when buying back costs less than the sale brought in: 100 shares sold for 5,000
  // and now priced at 40 have a value of -4,000 and a gain of 1,000. The negative value lets the
  // section total come out net of shorts.
  const double gain = std::round(shares > 0 ? value - cost : std::fabs(cost) - std::fabs(value));
  const std::string row = StockName(g.CorpName(c)) + LeftIn(g.Sym(c).substr(0, 5), 5) +
                          Col("* ###,", shares, 15) + Col("* ###.00", g.MktValue(c) / g.Shares(c), 8) +
                          Col("* ###.00", cost / shares, 8) + RightIn(Num("* ###.0", yield) + "%", 6) +
                          Col("* ###,", value, 16) + Col("* ###,", gain, 16);
  l.Linked(row, c);
  // Every position takes two report lines, the row and this rule, which counts against
  // kReportLines.
  l.lines.push_back(kStockRule);
  l.stock_value += value;
  l.stock_gain += gain;
}

// False when the section found no company in the slots.
bool StockSection(PortfolioListing& l, const std::string& label) {
  GameState& g = l.g;
  l.lines.push_back("");
  l.lines.push_back("   STOCK PORTFOLIO FOR " + text::UCase(g.CorpName(l.p)) + " (In" + label + ")");
  l.lines.push_back(Rep('-', 95));
  l.lines.push_back("                     STOCK      SHARES     SHARE  AVERAGE  DIV.    VALUE OF        UNREALIZED  ");
  l.lines.push_back("   COMPANY           SYMBOL     OWNED      PRICE   COST   YIELD  SHARES OWNED     GAIN OR LOSS ");
  l.lines.push_back(kStockRule);
  bool held = false;
  // Looks for a company in the slots whatever side was asked for. A player with only shorts who
  // lists long positions therefore gets headings and a zero total, not the "no stocks" line.
  for (int32_t k = 1; k <= kHoldSlots; ++k) held = held || g.HoldCorp(k, l.p) > 0;
  if (!held) {
    l.lines.push_back("  " + g.CorpName(l.p) + " HAS NO STOCKS AT PRESENT....");
    l.lines.push_back(kStockRule);
    return false;
  }
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, l.p) > 0 && SideListed(l.sides, g.HoldShares(k, l.p))) StockRow(l, k);
  CorpInfoItems(g, l.p);
  // The 21 blanks and the 42 characters of the label end at column 63, where the value column
  // begins, so both totals stand under their columns.
  l.lines.push_back(Rep(' ', 21) + "NET VALUE OF LONG & SHORT STOCK POSITIONS:" +
                    RightIn(text::Trim(text::Using("############,", l.stock_value)), 16) +
                    Col("* ###,", l.stock_gain, 16));
  l.lines.push_back(Rep(' ', 64) + Rep('=', 15) + " " + Rep('=', 15));
  return true;
}

// The coupon of a descriptor ("0#.00" in its last five characters, a leading
// zero shown as a blank) and its due year (the first four).
std::string Description(const std::string& terms) {
  // A descriptor beginning with 2031 and ending in 07.50 gives " 7.50% of 2031", which just fills
  // the 14-character column. A text shorter than five characters is taken whole, so the start
  // position cannot go below zero.
  std::string coupon = terms.size() >= 5 ? terms.substr(terms.size() - 5) : terms;
  if (coupon.starts_with("0")) coupon[0] = ' ';
  return coupon + "% of " + terms.substr(0, 4);
}

// One bond line before formatting. The value is price * face * 10, which fits a price per 100 and
// a face in thousands: 98.50 with a face of 20 is worth 19,700. The cost is the total paid for the
// position.
struct BondRow {
  std::string issuer, terms;
  double price = 0, cost = 0, face = 0;
  const char* price_mask = "* ###.00";
  const char* cost_mask = "* ###.00";
  std::string yield;
};

// The average cost is brought to the scale of the price by dividing by 10 * face: 19,000 paid for
// a face of 20 shows as 95.00, and against a value of 19,700 the gain is 700. The face must not be
// zero. A link of 0 means the row leads to no company.
void AddBondRow(PortfolioListing& l, const BondRow& b, int32_t link) {
  const double value = b.price * b.face * 10;
  const double gain = std::round(value - b.cost);
  const std::string yield = l.g.NoGame == "Y" ? "   N/A  " : b.yield;
  const std::string row = LeftIn(b.issuer, 26) + RightIn(Description(b.terms), 14) +
                          Col(b.price_mask, b.price, 8) + Col(b.cost_mask, b.cost / (10 * b.face), 8) +
                          RightIn(yield, 8) + Col("* ###,", value, 16) + Col("* ###,", gain, 15);
  if (link > 0) {
    l.Linked(row, link);
  } else {
    l.any_row = true;
    l.lines.push_back(row);
  }
  l.lines.push_back(kBondRule);
  l.bond_value += value;
  l.bond_gain += gain;
}

// Government bonds have no issuing company, so their rows pass link 0. Each kind is listed only
// while its value is positive.
void GovernmentRows(PortfolioListing& l) {
  GameState& g = l.g;
  if (g.LongGovBondVal > 0) {
    BondRow b{"GOVERNMENT LONG BONDS", g.LongBondDue, g.LongBondPrice,
              static_cast<double>(g.LongBondCost(l.p)), static_cast<double>(g.LongBondFace(l.p))};
    b.price_mask = "* ####.00";
    // A bond priced at exactly 100 yields its coupon, so the coupon is taken from the first five
    // characters of the description; at other prices the computed yield is shown.
    b.yield = g.LongBondPrice == 100 ? Description(g.LongBondDue).substr(0, 5) + "%"
                                     : text::Using("#####.00", g.LongBondYield) + "%";
    AddBondRow(l, b, 0);
  }
  if (g.ShortGovBondVal > 0) {
    BondRow b{"GOVERNMENT SHORT BONDS", g.ShortBondDue, g.ShortBondPrice,
              static_cast<double>(g.ShortBondCost(l.p)), static_cast<double>(g.ShortBondFace(l.p))};
    b.price_mask = "* ####.00";
    b.yield = text::Using("#####.00", g.ShortBondYield) + "%";
    AddBondRow(l, b, 0);
  }
}

void CorporateRow(PortfolioListing& l, int32_t k) {
  GameState& g = l.g;
  const int32_t c = g.BondHoldIssuer(k, l.p);
  // Has to come before YieldAux is read. It also replaces the player's figures in g with the
  // issuer's.
  CorpInfoItems(g, c);
  BondRow b;
  b.issuer = g.CorpName(c);
  // The name is cut to 22 characters so that with " cv." it still fits the 26 of the issuer
  // column.
  if (text::Instr(g.BCOUP(c), "cv") > 0) b.issuer = b.issuer.substr(0, std::min<std::size_t>(22, b.issuer.size())) + " cv.";
  b.terms = g.BCOUP(c);
  b.price = g.BondPrice(c).ToDouble();
  b.cost = static_cast<double>(g.BondHoldCost(k, l.p));
  b.face = static_cast<double>(g.BondHoldFace(k, l.p));
  b.cost_mask = "* ###,.00";
  b.yield = g.CredRating(c) < 2 ? " Default" : Num("* #####.00", g.YieldAux) + "%";
  AddBondRow(l, b, c);
}

void BondTotal(PortfolioListing& l) {
  // Both words have four letters, so the amounts stay under their columns whichever is used. A
  // result of zero reads as a gain.
  const std::string word = l.bond_gain < 0 ? "LOSS" : "GAIN";
  l.lines.push_back(Rep(' ', 26) + "TOTAL BOND PORTFOLIO VALUE AND " + word + ":  " + Col("* ###,", l.bond_value, 16) +
                    Col("* ###,", l.bond_gain, 15));
  l.lines.push_back(Rep(' ', 65) + Rep('=', 15) + " " + Rep('=', 14));
}

void BondSection(PortfolioListing& l, const std::string& label) {
  GameState& g = l.g;
  l.lines.push_back("   BOND PORTFOLIO FOR " + text::UCase(g.CorpName(l.p)) + " (In" + label + ")");
  l.lines.push_back(Rep('-', 95));
  l.lines.push_back("                                         MARKET  AVERAGE  YIELD   MARKET VALUE     UNREALIZED  ");
  l.lines.push_back("   BOND ISSUER              DESCRIPTION   PRICE   COST   TO MAT.    OF BONDS      GAIN OR LOSS ");
  l.lines.push_back(kBondRule);
  bool corporate = false;
  for (int32_t k = 1; k <= kHoldSlots; ++k) corporate = corporate || g.BondHoldIssuer(k, l.p) > 0;
  if (!corporate && g.LongGovBondVal <= 0 && g.ShortGovBondVal <= 0) {
    l.lines.push_back("  " + g.CorpName(l.p) + " OWNS NO BONDS ....");
    l.lines.push_back(Rep('-', 85));
    return;
  }
  l.any_bond = true;
  // Government rows come first, while g still holds the player's figures; each corporate row loads
  // those of its issuer.
  GovernmentRows(l);
  // With government bonds alone no total line follows, but their sums are already in l for
  // GrandTotal.
  if (!corporate) return;
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.BondHoldIssuer(k, l.p) > 0) CorporateRow(l, k);
  BondTotal(l);
}

void GrandTotal(PortfolioListing& l) {
  l.lines.push_back("");
  l.lines.push_back("");
  l.lines.push_back(RightIn("TOTAL VALUE OF MY STOCK AND BOND HOLDINGS:", 53) +
                    Col("* ###,", l.stock_value + l.bond_value, 27) + Col("* ###,", l.stock_gain + l.bond_gain, 15));
  l.lines.push_back(Rep(' ', 65) + Rep('=', 15) + " " + Rep('=', 14));
}

void Show(PortfolioListing& l, int32_t mode) {
  GameState& g = l.g;
  if (!l.any_row) g.PickWhat.clear();
  // The cut falls on the end of the listing: of 100 lines the last 12 go, totals among them.
  if (l.lines.size() + 2 > kReportLines) l.lines.resize(kReportLines - 2);
  l.lines.push_back("");
  l.lines.push_back("@END");
  // ReportLines counts from 1, the vector from 0.
  for (std::size_t i = 0; i < l.lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = l.lines[i];
  const std::string title = mode == 2 ? "BOND" : mode == 3 ? "STOCK & BOND" : "STOCK";
  g.ReportCaption = "===  " + title + " PORTFOLIO LISTING FOR " + text::UCase(g.CurPlayerName) + " ===";
  g.PickMode = "160";
  g.ReportPrintable = 1;
  ShowReport(g);
}

// The player holds nothing to list: says so, or shows the options instead.
// False when the listing goes on.
bool NothingInPortfolio(GameState& g, int32_t p) {
  // Reads the totals that CorpInfoItems left in g, so the caller must have loaded player p just
  // before.
  if (g.CorpBondVal != 0 || g.GovBondVal != 0 || g.StockPortVal != 0) return false;
  if (g.OptionsVal == 0) {
    std::string text = "No positions found..." + kCRLF + kCRLF +
                       "You do not own or have short positions in any stocks, bonds, or options at present.";
    ShowMesg(g, text);
    return true;
  }
  AskBox(g, "You have no long or short stock or bond positions:" + kCR + kCR + "Click on 'OK' to view option positions.",
         "No Stock or Bond Positions Found", platform::Buttons::kOk, platform::Icon::kInformation);
  ListOptions(g, p, 0, 0);
  return true;
}

void List(GameState& g, int32_t sides) {
  // The caller hands over the mode in PassVal1, and its sign is ignored: 1 lists stocks, 2 bonds,
  // 3 both with a grand total. It is cleared at once so that no later reader takes it for its own.
  const auto mode = static_cast<int32_t>(std::fabs(g.PassVal1));
  g.PassVal1 = 0;
  DestroyWindow(g, "FORM20");
  DestroyWindow(g, "FORM22");
  DestroyWindow(g, "FORM23");
  g.Form20Open = g.Form22Open = g.Form23Open = 0;
  const int32_t p = g.PLAYER;
  if (g.ST(p) == 2) {
    Status2Mesg(g, p);
    return;
  }
  CorpInfoItems(g, p);
  if (NothingInPortfolio(g, p)) return;
  PakArray(g);
  if (mode != 2 && g.HoldCorp(0, p) == 0 && g.StockPortVal == 0) {
    std::string text = "You do not currently own or have short positions in any stocks";
    ShowMesg(g, text);
    return;
  }
  const std::string label = CurrencyWord(g, false);
  PortfolioListing l{g, p, sides};
  bool stock_rows = true;
  if (mode != 2) stock_rows = StockSection(l, label);
  if (mode != 1) {
    // Loads the player's figures afresh before BondSection tests the government bond values.
    CorpInfoItems(g, p);
    if (mode == 2) {
      l.lines.push_back("");
    } else if (stock_rows) {
      l.lines.insert(l.lines.end(), {"", ""});
    } else {
      l.lines.resize(12);
    }
    BondSection(l, label);
    if (mode >= 3 && l.any_bond) GrandTotal(l);
  }
  Show(l, mode);
}

}  // namespace

// The unnamed argument is not used; what to list comes from sides and from the mode in g.PassVal1,
// which must be set before the call.
void MyPortfolio(GameState& g, int32_t, int32_t sides) {
  Trap(g, "MyPortfolio", [&] { List(g, sides); }, {}, [&g] { return g.PLAYER; });
}

}  // namespace tess
