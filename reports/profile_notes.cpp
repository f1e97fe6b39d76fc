// The footnotes of the financial profile on the company's bonds and on the
// antitrust suits against it.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_services.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/profile.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_text.h"
#include "trading/bonds.h"

namespace tess {
namespace {

// "due in" wording of the bonds: false when they are past due.
bool NotDue(const GameState& g, int32_t e, std::string& which) {
  // BCOUP packs the whole issue into one string: the due year in its first four characters, the
  // coupon in its last five, "cv" for a convertible issue, and the conversion value in the second
  // field between bars.
  const auto due = static_cast<int32_t>(text::Val(text::Left(g.BCOUP(e), 4)));
  if (due > g.Year) {
    which = "which are ";
    return true;
  }
  // In the due year itself the bonds count as not yet due just in the first quarter, until the
  // turn count COCNT reaches the company's own number.
  if (due == g.Year && g.Quarter == 1 && g.COCNT < e) {
    which = "coming ";
    return true;
  }
  which = "which were ";
  return false;
}

void Conversion(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  const double price = text::Val(text::ParseField(g.BCOUP(e), "|", 2)) / g.Shares(e);
  // Whole shares for a 1,000 bond: a price of 40 gives 25. BondPrice is a percentage of par, so 99
  // makes the bond worth 990; at a share price of 36 the 25 shares are worth 900 and the premium
  // is 10.0%.
  const int32_t shares = text::CInt(1000 / price);
  s.Put("    The bonds are convertible into " + g.Sym(e) + " stock at " + MoneySign(g) + Masked("* ###,.00", price) +
        " per share,");
  s.Put("    or " + Masked("* ###,.000", shares) + " shares for each of the " + MoneySign(g) + "1,000 face value bonds. ");
  g.SharePrice = g.MktValue(e) / g.Shares(e);
  const double value = g.SharePrice * shares, bond = 10 * g.BondPrice(e).ToDouble();
  const double premium = 100 * (bond - value) / value;
  // Written as a negated range so that a NaN or infinite premium, as from a conversion value of
  // zero, also leaves here.
  if (!(premium > 0 && premium < 2000)) return;
  // Starts the next sentence on the line already written, which is done only now that the premium
  // line is sure to follow.
  s.lines(s.n - 1) += "They";
  s.Put("    trade at a premium of " + Masked("* ###,.0", premium) + "% over their current conversion value.");
}

void CallLine(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  // With more than nine years left the call date is nine years before maturity: due 2045 and Year
  // 2030 give 15 years and a first call in 2036.
  const int32_t years = static_cast<int32_t>(text::Val(text::Left(g.BCOUP(e), 4))) - g.Year;
  if (years > 9) {
    s.Put("    The issue is callable by " + g.Sym(e) + " at 105% of par, beginning in" + text::Str(g.Year + years - 9) +
          ".");
  } else {
    s.Put("    The bonds are currently callable at" + text::Str(BondCallPrice(years)) + "% of their face value.");
  }
}

void Holders(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  if (g.BondFaceTotal == 0 && TradableBonds(g, e) == 0) s.Put("    At present, the bond issue is not publicly-traded.");
  const int32_t h = g.LargestBondHolder;
  if (h <= 0) return;
  std::string line = "    The largest bondholder is:  " + g.CorpName(h);
  if (h > 10 || h == g.PLAYER) {
    line += (h > 10 ? " (" + g.Sym(h) + "). " : std::string(".          ")) + text::Space(150) + LinkTag(h);
    s.tagged = true;
  }
  s.Put(line);
}

}  // namespace

std::string CouponText(const GameState& g, int32_t e) {
  // Drops a single leading zero, so "07.25" reads "7.25".
  std::string c = text::Right(g.BCOUP(e), 5);
  if (!c.empty() && c[0] == '0') c.erase(0, 1);
  return c;
}

void BondNote(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  const bool convertible = Has(g.BCOUP(e), "cv");
  s.Put("");
  s.Put("[2] Bonds issued by the company are " + CouponText(g, e) + "% " + (convertible ? "convertible" : "subordinated") +
        " debentures in");
  const std::string amount = MoneySign(g) + Masked("* ####,", g.JBOS(e));
  const char* month = e > 1000 ? "March" : e > 500 ? "February" : "January";
  std::string which;
  // The result is kept apart from the wording, because the wording may be cleared next to keep the
  // line short, and the yield below still has to know whether the bonds are past due.
  const bool not_due = NotDue(g, e, which);
  if (std::string(month).size() + amount.size() > 18) which.clear();
  s.Put("    the amount of " + amount + " " + g.MillionWord + "illion, " + which + "due in " + month + ", " +
        text::Left(g.BCOUP(e), 4) + ".");
  if (convertible) Conversion(g, s);
  CallLine(g, s);
  // Holders tests this total for exactly zero, so a negative one is raised first.
  if (g.BondFaceTotal < 0) g.BondFaceTotal = 0;
  const std::string yield = g.RatingText == "D" ? "Nil (in default)"
                            : !not_due          ? "(Past due)"
                            : s.bond_yield <= 0 ? "(NEGATIVE)"
                                                : Masked("* #####.00", s.bond_yield) + "%";
  s.Put("    Bond Yield to Maturity, at the current market price: " + yield);
  Holders(g, s);
}

void AntitrustNote(GameState& g, ProfileSheet& s) {
  const int32_t e = s.entity;
  s.Put("");
  s.Put(std::string(s.footnotes == 3 ? "[3]" : "[2]") + " The company has possible liability exposure to antitrust lawsuits.");
  s.Put("    The total damages claimed in such pending or expected litigation");
  s.Put("    is estimated to be approximately " + MoneySign(g) + text::Trim(g.CurrencyUnit) + " " +
        Masked("* #############,", s.damages) + " " + g.MillionWord + "illion.");
  s.Put("");
  s.Put("    The company is advised by legal counsel that such litigation is");
  s.Put("    groundless and without merit, and thus is not likely to result");
  s.Put("    in significant expense beyond the cost of defending such suits.");
  s.Put(std::string("    A contingency reserve ") + (g.ContingencyReserve(e) < 1 ? "will be" : "has been") +
        " set aside for such costs.");
  // Six percent of the damages, net of tax: 1000 at a tax rate of 35 gives 0.06 * 0.01 * 65 * 1000
  // = 39. A reserve of at least 95% of that, here 37.05, is left alone, so showing the profile
  // again does not charge the company twice.
  const double expected = 0.06 * 0.01 * (100 - g.CorpTaxRate) * s.damages;
  if (0.95 * expected <= g.ContingencyReserve(e)) return;
  const double added = std::max(1.0, expected - g.ContingencyReserve(e));
  // What the reserve gains is taken from EQN; the two lines must stay equal and opposite.
  g.EQN(e) -= added;
  g.ContingencyReserve(e) += added;
  g.Headline = g.Sym(e) + " increases reserve for costs of defending antitrust litigation.";
}

}  // namespace tess
