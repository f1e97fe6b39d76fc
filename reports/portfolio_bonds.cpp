// The bond section of the portfolio listing: government long and short
// bonds, then the corporate bonds, with price, face, market value, yield or
// tax basis and rating.
#include <string>

#include "market/report_text.h"
#include "market/valuation.h"
#include "reports/portfolio_lines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::portfolio {
namespace {

// Bond slots are read from 1 to 15; slot 0 holds the number of issues, as the profile's SingleBond
// reads it.
constexpr int32_t kBondSlotsListed = 15;

const char* BondRule() {
  return "------------------------- -------------- ------- ---------- ----------- ----------- --------";
}

// "5.25% of 2045" from a bond descriptor that ends in the coupon and
// begins with the year.
std::string Description(const std::string& due) {
  std::string coupon = text::Right(due, 5);
  // The zero is blanked rather than removed, which keeps the text 14 characters wide: 05.25 and
  // 2045 give " 5.25% of 2045" with a leading blank.
  if (!coupon.empty() && coupon[0] == '0') coupon[0] = ' ';
  return coupon + "% of " + text::Left(due, 4);
}

bool GameOver(const GameState& g) { return g.NoGame == "Y"; }

// The yield column, or the tax basis in the tax view.
std::string YieldColumn(const GameState& g, Listing& l, double yield, double cost, bool in_default) {
  // The tax view is settled first, so the cost is shown even after the game has ended or when the
  // issuer is in default. It also adds to bond_basis, so a row may ask for this column only once.
  if (l.tax) {
    l.bond_basis += cost;
    return BondColumn("* ###,", cost, 12);
  }
  if (GameOver(g)) return "     N/A   ";
  if (in_default) return " In Default";
  return text::Using("* #####.00", yield) + "%";
}

// The columns every bond row shares after its issuer's name.
std::string Figures(const std::string& due, const std::string& price, double face, double value) {
  return Description(due) + price + BondColumn("* ###,", face, 11) + BondColumn("* ###,", value, 12);
}

// The due text is held by reference, so a GovBond is meant to live only for the GovRow call that
// it is built for.
struct GovBond {
  const char* name;
  const std::string& due;
  double price, yield, face, cost;
};

void GovRow(GameState& g, Listing& l, const GovBond& b) {
  // Prices are quoted per 100 of face value, so a face of 200 at a price of 95 is worth 190.
  const double value = b.price * b.face * 0.01;
  l.gov_total += value;
  const std::string price = text::Right(text::Using("* ####.00", b.price) + " ", 8);
  // Government bonds are never marked as in default. Their rating slips from AAA to AA only when
  // GDPRate is below -10; at exactly -10 it is still AAA.
  l.Add(text::Left(std::string(b.name) + text::Space(26), 26) + Figures(b.due, price, b.face, value) +
        YieldColumn(g, l, b.yield, b.cost, false) + (g.GDPRate < -10 ? "     AA" : "    AAA"));
  l.Add(BondRule());
  l.listed = true;
}

void CorpRow(GameState& g, Listing& l, int32_t k) {
  const int32_t e = l.entity, i = g.BondHoldIssuer(k, e);
  // Valuing the issuer fills YieldAux and RatingText for the columns below, so it must come before
  // they are read. It also replaces the listed entity's figures in those shared cells, which is
  // why the section works from the copy in the listing.
  CorpInfoItems(g, i);
  const auto face = static_cast<double>(g.BondHoldFace(k, e));
  const double bond_price = g.BondPrice(i).ToDouble();
  const double value = 0.01 * bond_price * face;
  l.corp_total += value;
  std::string name = text::Left(g.CorpName(i) + text::Space(26), 26);
  // A convertible is marked at the end of the name. Cutting the name to 22 characters before
  // adding the four of the mark keeps the column at 26.
  if (g.BCOUP(i).find("cv") != std::string::npos) name = text::Left(name, 22) + " cv.";
  const std::string price = text::Right("    " + text::Using("* ###,.00", bond_price) + " ", 8);
  std::string row = name + Figures(g.BCOUP(i), price, face, value) +
                    YieldColumn(g, l, g.YieldAux, static_cast<double>(g.BondHoldCost(k, e)), g.RatingText == "D") +
                    text::Right(text::Space(10) + g.RatingText + "   ", 10);
  if (l.Picking(g)) row = WithLinkTag(row, "@C", i);
  l.Add(row);
  l.Add(BondRule());
  l.listed = true;
}

void BondHeader(GameState& g, Listing& l) {
  l.Add("");
  l.Add("   BOND PORTFOLIO FOR " + text::UCase(g.CorpName(l.entity)) + l.symbol + " (In" + l.word + ")");
  l.Add(text::RepeatChar(92, '-'));
  l.Add("                                          PRICE     FACE        MARKET    " +
        std::string(l.tax ? "ADJUSTED" : "YIELD TO") + "   CREDIT");
  l.Add("   BOND ISSUER              DESCRIPTION  PAR=100    VALUE       VALUE     " +
        std::string(l.tax ? "TAX BASIS" : "MATURITY ") + "  RATING");
  l.Add(BondRule());
}

void BondTotal(GameState& g, Listing& l) {
  // The corporate rows left the shared cells holding the last issuer's figures. Valuing the entity
  // again brings back its own before the grand total and the report window follow.
  l.v = ValueEntity(g, l.entity);
  std::string line = text::Left("   TOTAL BOND PORTFOLIO VALUE (" + g.CurrencySym + g.UnitLetter + "illion" +
                                    g.CurrencyUnit + "):" + text::Space(58),
                                58) +
                     BondColumn("* ###,", l.gov_total + l.corp_total, 13);
  // The rule ends under the amount: 60 blanks and 11 signs make 71, the same as 58 and 13 in the
  // line above. The tax view adds 12 to each.
  std::string rule = text::Space(60) + text::RepeatChar(11, '=');
  if (l.tax) {
    line += BondColumn("* ###,", l.bond_basis, 12);
    rule += " " + text::RepeatChar(11, '=');
  }
  l.Add(line);
  l.Add(rule);
}

// The government rows; false when the listing ends after them.
bool GovRows(GameState& g, Listing& l) {
  const int32_t e = l.entity;
  const double long_val = l.v.gov_long, short_val = l.v.gov_short, corp = l.v.corp_bonds;
  if (long_val > 0) {
    GovRow(g, l, {"GOVERNMENT LONG BONDS", g.LongBondDue, g.LongBondPrice, g.LongBondYield,
                  static_cast<double>(g.LongBondFace(e)), static_cast<double>(g.LongBondCost(e))});
    // Long bonds are all the entity has, so the single row stands without a total.
    if (corp == 0 && short_val == 0) return false;
  }
  if (short_val > 0) {
    GovRow(g, l, {"GOVERNMENT SHORT BONDS", g.ShortBondDue, g.ShortBondPrice, g.ShortBondYield,
                  static_cast<double>(g.ShortBondFace(e)), static_cast<double>(g.ShortBondCost(e))});
    // Without corporate bonds the listing stops here, whether one or two government rows were
    // written. Their value is already in gov_total, so a grand total still counts it.
    if (corp == 0) return false;
  }
  return true;
}

}  // namespace

// The blanks go in front so that short amounts still fill the column. Thirteen are enough for the
// widths used here, which run from 11 to 13.
std::string BondColumn(const char* mask, double v, long width) {
  return text::Right(text::Space(13) + text::Using(mask, v), width);
}

void BondSection(GameState& g, Listing& l) {
  // Valued again because the stock section may have run in between and worked on other companies
  // through the same cells.
  l.v = ValueEntity(g, l.entity);
  BondHeader(g, l);
  if (l.v.corp_bonds == 0 && l.v.gov_bonds == 0) {
    l.Add("  " + g.CorpName(l.entity) + " OWNS NO BONDS ....");
    l.Add(text::RepeatChar(83, '-'));
    return;
  }
  if (!GovRows(g, l)) return;
  // An empty slot is skipped and does not end the loop, so gaps between holdings do no harm.
  for (int32_t k = 1; k <= kBondSlotsListed; ++k)
    if (g.BondHoldIssuer(k, l.entity) > 0) CorpRow(g, l, k);
  BondTotal(g, l);
}

}  // namespace tess::portfolio
