// The portfolio listing of an entity: its stocks with percentage held,
// price, yield, value and rating or tax basis, the net value of its options,
// and its bonds.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "reports/listings.h"
#include "reports/portfolio_lines.h"
#include "reports/status.h"
#include "shell/form_utils.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"

namespace tess {
namespace portfolio {
namespace {

// Holdings are read from slots 1 to 15. Slot 0 is left out because the same table keeps the number
// of positions there, as the profile's SingleHolding reads it.
constexpr int32_t kHoldSlotsListed = 15;
// Entities numbered above this get a bond section only when mode 2 asks for bonds alone.
constexpr int32_t kLastBondFund = 1583;

const char* StockRule() {
  return "---------------------------- ----- ---- -------- ----- -------------  -------------";
}

// Indexed by rating code less one, so code 1 gives STRONG BUY and code 5 STRONG SELL.
constexpr const char* kRatingWords[] = {" STRONG BUY ", "    BUY    ", "    HOLD   ", "    SELL   ", "STRONG SELL"};

void StockHeader(GameState& g, Listing& l) {
  l.Add("");
  l.Add(" STOCK PORTFOLIO FOR " + text::UCase(g.CorpName(l.entity)) + l.symbol + " (In" + l.word + ") (" +
        g.UnitLetter + "illions)");
  l.Add(text::RepeatChar(83, '-'));
  std::string head = "                             STOCK PCT%   SHARE   DIV.     VALUE:       ANALYST'S";
  std::string cols = "   COMPANY                   SYM.  HELD   PRICE  YIELD   (" + g.UnitLetter + "ILLIONS)      RATING";
  // The headings are written for the rating view and patched here, so the tax view shares every
  // column up to the last one.
  if (l.tax) {
    head = text::Replace(head, "ANALYST'S", "TAX BASIS");
    cols = text::Replace(cols, "  RATING", " (OR COST)");
  }
  l.Add(head);
  l.Add(cols);
  l.Add(StockRule());
}

// CorpControl has to run first, because PublicPct is read straight after it for this company. A
// company with no public share shows NOT TRADED without being rated, and a code outside 1 to 5
// leaves the rating blank rather than reading past the word table.
std::string RatingColumn(GameState& g, int32_t c) {
  CorpControl(g, c);
  if (g.PublicPct == 0) return "    NOT TRADED ";
  const int32_t code = StockRatingLine(g, c);
  return "   " + std::string(code >= 1 && code <= 5 ? kRatingWords[code - 1] : "");
}

// Builds one row and also adds to the running totals in the listing, so it must be called exactly
// once for each slot listed. The tax view ends the row with the cost, the other view with the
// rating.
std::string StockRow(GameState& g, Listing& l, int32_t k, bool& negative_basis) {
  const int32_t e = l.entity, c = g.HoldCorp(k, e);
  const auto a = static_cast<double>(g.HoldShares(k, e));
  // A company with no shares outstanding gets a price of 0 instead of a division by zero.
  const double price = g.Shares(c) != 0 ? g.MktValue(c) / g.Shares(c) : 0;
  double yield = DivYield(g, c);
  // The column shows one decimal, so anything under 0.05 is taken as no yield: 0.04 becomes 0,
  // while 0.05 is kept.
  if (yield < 0.05) yield = 0;
  const double v = g.MktValue(c) * a;
  l.stock_total += v;
  std::string row = text::Left(g.CorpName(c) + text::Space(29), 29) + text::Left(g.Sym(c) + "    ", 4) +
                    text::Using("* ###", a) + "%" + text::Right(text::Using("* #####.00", price), 9) +
                    text::Right(text::Using("* ###.0", yield) + "%", 6) +
                    text::Right(text::Using("* ##############,", v), 14);
  if (l.tax) {
    const auto cost = static_cast<double>(g.HoldCost(k, e));
    l.stock_basis += cost;
    row += text::Right(text::Using("* ###############,", cost), 15);
    // A negative cost is starred here, and the flag makes StockSection print the explanation once,
    // below the total, however many rows carry a star.
    if (cost < 0) {
      row += "*";
      negative_basis = true;
    }
  } else {
    row += RatingColumn(g, c);
  }
  // The link is added last, when the columns are complete, and only while the player is choosing a
  // company. It carries the company number, not the slot.
  if (l.Picking(g)) row = WithLinkTag(row, "@C", c);
  return row;
}

void OptionsLine(Listing& l) {
  // A net value of zero does not prove there are no options, since long and short positions can
  // cancel out. The line is therefore dropped only when there is no long value either.
  if (l.v.options == 0 && l.v.long_options <= 0) return;
  std::string line = "PUT & CALL OPTIONS, NET VALUE OF LONG & SHORT POSITIONS:" +
                     text::Right(text::Using("* ############,", l.v.options), 12);
  // Dashes fill the last column in the rating view, and also in the tax view when the options have
  // no cost to show.
  line += l.tax && l.v.option_cost != 0 ? text::Right(text::Using("* ###############,", l.v.option_cost), 15) : "       ----";
  l.Add(line);
  l.Add(StockRule());
}

// Must follow the stock rows, which build up stock_total and stock_basis. The net options value
// counts as part of the stock portfolio: stocks of 300 and options of -20 give a total of 280. The
// player's own stocks-only tax listing goes without this total.
void StockTotal(GameState& g, Listing& l) {
  if (l.entity == g.PLAYER && l.tax && l.mode == 1) return;
  std::string line = text::Left("   TOTAL STOCK PORTFOLIO VALUE (" + g.CurrencySym + g.UnitLetter + "illion" +
                                    g.CurrencyUnit + "):" + text::Space(53),
                                53) +
                     "   " + text::Right(text::Using("* ################,", l.v.options + l.stock_total), 12);
  // The double rule ends under the amount: 55 blanks and 13 signs make 68, as do the 53, 3 and 12
  // characters of the line above. The tax view adds 15 to both.
  std::string rule = text::Space(55) + text::RepeatChar(13, '=');
  if (l.tax) {
    line += text::Right(text::Using("* ###############,", l.stock_basis), 15);
    rule += "  " + text::RepeatChar(13, '=');
  }
  l.Add(line);
  l.Add(rule);
}

void Footnote(Listing& l) {
  l.Add("");
  l.Add("    * Negative tax basis is 'Excess Loss Account' for stock of 80%-owned");
  l.Add("      subsidiary, which may arise from consolidated tax filing adjustments.");
  l.Add("      Parent company must report entire Excess Loss Account as recaptured");
  l.Add("      income in the event its holdings of the subsidiary fall below 80%.");
  l.Add("");
}

void StockSection(GameState& g, Listing& l) {
  StockHeader(g, l);
  // Positions are counted before any row is built, so that an entity without stocks gets a plain
  // message and returns early, with no options line or total and with the listed flag untouched.
  int32_t held = 0;
  for (int32_t k = 1; k <= kHoldSlotsListed; ++k)
    if (g.HoldCorp(k, l.entity) != 0 && g.HoldShares(k, l.entity) > 0) ++held;
  if (held == 0) {
    l.Add("  " + g.CorpName(l.entity) + " HAS NO STOCKS AT PRESENT....");
    l.Add(StockRule());
    l.Add("");
    l.Add("");
    return;
  }
  bool negative_basis = false;
  for (int32_t k = 1; k <= kHoldSlotsListed; ++k) {
    if (g.HoldCorp(k, l.entity) == 0 || g.HoldShares(k, l.entity) < 0) continue;
    l.Add(StockRow(g, l, k, negative_basis));
    l.Add(StockRule());
    l.listed = true;
  }
  OptionsLine(l);
  StockTotal(g, l);
  if (negative_basis) Footnote(l);
}

// Runs after both sections because it adds up the totals their rows have gathered. It appears only
// in mode 3, and only when the entity has bonds; otherwise it would repeat the stock total.
void GrandTotal(GameState& g, Listing& l) {
  if (l.mode != 3 || l.v.corp_bonds + l.v.gov_bonds <= 0) return;
  const std::string amount = text::Trim(
      text::Using("* ######,", l.v.options + l.stock_total + l.corp_total + l.gov_total));
  l.Add("");
  l.Add("");
  l.Add("   TOTAL VALUE OF STOCK AND BOND HOLDINGS: " + g.CurrencySym + amount + " " + g.UnitLetter + "illion" +
        g.CurrencyUnit);
  // The 43 blanks match the length of the text before the currency sign, so the rule sits under
  // sign and amount. A one-character sign with 1,234 gets six signs.
  l.Add(text::Space(43) + text::RepeatChar(static_cast<long>(g.CurrencySym.size() + amount.size()), '='));
}

void Show(GameState& g, Listing& l) {
  // With no row listed there is nothing to pick, so the pending choice is dropped before the
  // window opens.
  if (!l.listed) g.PickWhat.clear();
  l.Add("");
  l.Add("@END");
  // Index 0 of the lines is a placeholder, hence the less one. The result is capped at the size of
  // the report table.
  const int32_t last = std::min(static_cast<int32_t>(l.lines.size()) - 1, static_cast<int32_t>(g.ReportLines.Hi()));
  for (int32_t i = 1; i <= last; ++i) g.ReportLines(i) = l.lines[static_cast<size_t>(i)];
  g.ReportLines(last) = "@END";
  const char* kind = l.mode == 2 ? "BOND" : l.mode == 3 ? "STOCK & BOND" : "STOCK";
  g.ReportCaption = std::string("===  ") + kind + " PORTFOLIO LISTING FOR " + text::UCase(g.CorpName(l.entity)) +
                    (l.entity > kMaxPlayers ? " (" + g.Sym(l.entity) + ") ===" : std::string(" ==="));
  g.PickMode = "127";
  g.ReportPrintable = 1;
  ShowReport(g);
}

// Tells the player and returns true when the entity has neither stocks nor bonds, which makes
// Listed stop before a single line is built.
bool HasNoPositions(GameState& g, const Values& v, int32_t entity) {
  if (v.corp_bonds != 0 || v.gov_bonds != 0 || v.stocks != 0) return false;
  std::string t = "No positions found...\r\n\r\n" + g.CorpName(entity) + " does not own any stocks or bonds at present.";
  ShowMesg(g, t);
  return true;
}

}  // namespace

Values ValueEntity(GameState& g, int32_t entity) {
  CorpInfoItems(g, entity);
  // The cells must stand in the order of the fields in Values. All the fields are doubles, so two
  // swapped entries would compile and put figures in the wrong columns.
  return {g.StockPortVal, g.CorpBondVal, g.GovBondVal, g.LongGovBondVal, g.ShortGovBondVal, g.OptionsVal, g.LongOptVal, g.CiExt4};
}

bool Listing::Picking(const GameState& g) const { return g.PickWhat == "GetCorp" || g.PickWhat == "ChangeCorp"; }

}  // namespace portfolio

namespace {

void Listed(GameState& g, int32_t entity) {
  using portfolio::Listing;
  Listing l;
  l.entity = entity;
  // One number carries both choices: its size is the mode and its sign picks the tax view. So -3
  // means both sections with a grand total on a tax basis, and 1 means stocks with ratings. Mode 0
  // has no tax form.
  l.mode = text::CInt(std::fabs(g.PassVal1));
  l.tax = g.PassVal1 < 0;
  // Cleared as soon as it is read, ahead of the early returns, so that a refused request leaves no
  // mode behind.
  g.PassVal1 = 0;
  DestroyWindow(g, "FORM20");
  // The range is tested first because the entity number then indexes the status table.
  if (entity < 1 || entity > kMaxEntity || g.ST(entity) < 1) return;
  if (g.ST(entity) == 2) {
    Status2Mesg(g, entity);
    return;
  }
  l.v = portfolio::ValueEntity(g, entity);
  if (portfolio::HasNoPositions(g, l.v, entity)) return;
  l.symbol = entity > kMaxPlayers ? " (" + g.Sym(entity) + ")" : "";
  l.word = CurrencyWord(g, false);
  if (l.mode != 2) portfolio::StockSection(g, l);
  // Entity 1584 in mode 0 or 3 gets stocks only, but in mode 2 it still gets its bond section.
  const bool stocks_only = l.mode == 1 || (entity > portfolio::kLastBondFund && l.mode != 2);
  if (!stocks_only) portfolio::BondSection(g, l);
  portfolio::GrandTotal(g, l);
  portfolio::Show(g, l);
}

}  // namespace

void Portfolio(GameState& g, int32_t entity) {
  Trap(g, "Portfolio", [&] { Listed(g, entity); }, nullptr, [&] { return entity; });
}

}  // namespace tess
