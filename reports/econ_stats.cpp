/*
 * Builds a page of economic figures at fixed line numbers and shows it in the report window.
 * Figures writes the upper block and both ruled lines, and the note functions fill the space
 * between the rules. ShowStats then indents the finished text in one pass, so the builders write
 * their lines without the indent. The bracketed numbers beside the figures must agree with those
 * that open the footnotes.
 */
#include "reports/econ_stats.h"

#include <string>

#include "market/report_text.h"
#include "reports/report_columns.h"
#include "text/numbers.h"
#include "trading/govt_bonds.h"

namespace tess {
namespace {

using columns::Last;

constexpr int32_t kLastFilledLine = 63;  // lines 2 up to here are indented
constexpr int32_t kReportSize = 90;
constexpr int32_t kNationalDebt = 7;      // GovtBondFloatCheck's mode for the debt

const std::string kIndent = text::Space(7);

// A Treasury bond's price line from its descriptor (year first, coupon
// last). A one-digit coupon drops its leading zero and gives the blank to
// the price, so that both bond lines keep their prices in one column.
std::string BondLine(const std::string& due, float price, const char* tail) {
  std::string coupon = text::Right(due, 5);
  std::string pad;
  // A descriptor ending in "06.25" reads as 6.25, below 10, so the coupon becomes "6.25" and the
  // pad one blank. One ending in "11.50" keeps all five characters and gets no pad.
  if (text::Val(coupon) < 10) {
    coupon = text::Right(coupon, 4);
    pad = " ";
  }
  return "PRICE OF " + coupon + "% T-BOND OF " + text::Left(due, 4) + ": " + pad + Last("* ###.00", price, 6) +
         "% of Par" + tail;
}

// The result is not trimmed, so the mask's blanks keep one-digit and two-digit rates in the same
// column.
std::string Rate(int32_t rate) { return text::Using("* ##", rate) + "%"; }

// A personal rate, which the lowest difficulty does not charge.
std::string PersonalRate(const GameState& g, int32_t rate) { return g.Difficulty == 1 ? "(NONE)" : Rate(rate); }

// A tax on capital: its rate, or "(NONE)" while it is not imposed.
std::string Levy(int32_t rate) { return rate > 0 ? Rate(rate) + "   " : "(NONE)  "; }

void Figures(GameState& g, ReportText& r) {
  r(2) = "                 ECONOMIC STATISTICS AND DATA:";
  r(3) = "                 -----------------------------";
  r(5) = "CURRENT GROWTH RATE, U.S. GDP:  " + text::Using("* ##.0", g.GDPRate) + "%  [1]";
  r(6) = "PRIME INTEREST RATE ON LOANS:  " + text::Using("* ##.00", g.PrimeRate) + "%";
  r(7) = BondLine(g.LongBondDue, g.LongBondPrice, "  [2]");
  r(8) = BondLine(g.ShortBondDue, g.ShortBondPrice, "");
  r(9) = "ANNUAL HOUSING STARTS:          " + text::Using("* ####", g.HousingStarts) + " thousand units";
  r(10) = "INCOME TAX RATES:";
  r(11) = "  Corporate Income Tax Rate:      " + Rate(g.CorpTaxRate);
  // The rate on ordinary income is derived: a corporate rate of 30 prints 35 here. IndivTaxRate
  // supplies only the capital gains line below.
  r(12) = "  Indiv. Rate on Ordinary Income: " + PersonalRate(g, g.CorpTaxRate + 5);
  r(13) = "  Indiv. Rate on Capital Gains:   " + PersonalRate(g, g.IndivTaxRate);
  r(14) = "OTHER TAX RATES (TAXES ON CAPITAL):";
  r(15) = std::string("  Corporate Shares Tax:           ") + (g.SharesTaxCountry > 0 ? "   2%   " : "(NONE)  ") + "[3]";
  r(16) = "  Carbon (Global Warming) Tax:    " + Levy(g.CarbonTaxRate) + "[4]";
  r(17) = "  Oil Windfall Profits Tax:       " + Levy(g.OilTaxRate) + "[5]";
  r(18) = "  Health Care Industries Tax:     " + Levy(g.HealthTaxRate) + "[6]";
  // The price is held in hundreds of dollars, so 0.8 prints as $80.00.
  r(19) = "CRUDE OIL SPOT PRICE / BARREL:  $" + text::Trim(text::Using("* ###.00", 100 * g.OilPrice)) +
          " (In U.S. dollars)  [7]";
  r(20) = "GLOBAL 1500 STOCK INDEX:     " + Last("* ######.00", g.StockIndex, 9);
  r(21) = "NATIONAL DEBT:         " + Last("* ##################,", GovtBondFloatCheck(g, kNationalDebt, 0), 15) +
          "  " + g.UnitLetter + "illion";
  r(22) = r(59) = text::RepeatChar(65, '-');
}

void GrowthAndBondNotes(GameState& g, ReportText& r) {
  r(24) = "[1] GDP stands for Gross Domestic Product. The rate shown is the";
  r(25) = "    simulated growth rate of the U.S. economy, which serves as a";
  r(26) = "    proxy for the growth of the global economy.";
  r(28) = "[2] Par is 100, or 100% of the face value of a bond. The prices";
  r(29) = "    shown are those of the government bonds maturing on";
  // The years come from the same descriptors as the bond lines above, so the note follows when the
  // bonds change.
  r(30) = "    January 1, " + text::Left(g.LongBondDue, 4) + " and January 1, " + text::Left(g.ShortBondDue, 4) + ".";
}

void TaxNotes(GameState& g, ReportText& r) {
  const std::string where = g.SharesTaxCountry > 0 ? g.CountryName(g.SharesTaxCountry) + ")." : "not imposed).";
  r(32) = "[3] When imposed, the 2% Corporate Shares Tax applies to stock of";
  r(33) = "    companies incorporated in the U.S. and in one other country";
  r(34) = "    (currently, " + where + " Corporate owners pay quarterly.";
  r(35) = "    It does not apply to stock of 80%-owned subsidiaries, to";
  r(36) = "    shares held by players, or to shares of funds.";
  r(38) = "[4] The Carbon Tax is paid by the oil, oil service, rail, auto,";
  r(39) = "    auto parts, tire and rubber, steel, base and precious metals,";
  r(40) = "    chemical and utility industries and by all of transport. It";
  r(41) = "    is based on a company's capital assets and collected";
  r(42) = "    quarterly. Chinese and Indian companies are exempt.";
  r(44) = "[5] The Oil Windfall Profits Tax falls on the capital assets of";
  r(45) = "    oil, oil service and engineering and construction companies.";
  // The two price limits are fixed words, while the rate shown above is read from OilTaxRate; if
  // the way that rate is set changes, this text must be changed by hand.
  r(46) = "    Its maximum rate applies from a crude price of $200 a barrel;";
  r(47) = "    at a crude price of $80 or below there is no tax.";
  r(49) = "[6] The Health Care Industries Tax falls on health care";
  r(50) = "    providers, medical equipment and supplies companies, and";
  r(51) = "    pharmaceutical and biotech companies. It is collected";
  r(52) = "    quarterly.";
}

void SpotPriceNote(ReportText& r) {
  r(54) = "[7] The \"spot\" price of a commodity is the current market";
  r(55) = "    price for immediate delivery. A futures price is the price";
  r(56) = "    agreed today for delivery on a date in the future, and it";
  r(57) = "    is usually higher than the spot price, as it covers the";
  r(58) = "    cost of storing and financing the commodity until then.";
}

void ShowStats(GameState& g) {
  ReportText r(kReportSize);
  Figures(g, r);
  GrowthAndBondNotes(g, r);
  TaxNotes(g, r);
  SpotPriceNote(r);
  // Must run once, after every builder, because it prefixes whatever the lines hold by then.
  for (int32_t i = 2; i <= kLastFilledLine; ++i) r(i) = kIndent + r(i);
  r(65) = "@END";
  g.PickWhat.clear();
  g.PickMode = "54";
  r.Show(g, kReportSize, "           === ECONOMIC DATA ===");
}

}  // namespace

void EconStats(GameState& g) {
  Trap(g, "EconStats", [&] { ShowStats(g); });
}

}  // namespace tess
