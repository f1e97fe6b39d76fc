#include "market/interest_report.h"

#include <string>

#include "market/model_utils.h"
#include "market/report_text.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kLines = 100;
constexpr int32_t kEndLine = 49;
constexpr int32_t kCopied = 55;

// The labels passed in are all padded to 30 characters so that the figures line up in one column;
// a new label has to keep that width.
std::string RateLine(const char* label, double rate) {
  return std::string(label) + text::Using("* ##.00", rate) + "%";
}

std::string PolicyWord(int16_t state) {
  if (state == 0) return "EASING";
  if (state == 2) return "TIGHTENING";
  return "NEUTRAL";
}

void KeyRates(GameState& g, ReportText& r) {
  const double consumer = RateByClass(g, 1);
  const double mortgage = RateByClass(g, 2);
  const double subprime = RateByClass(g, 3);
  r(2) = "    KEY INTEREST RATE INFO:";
  r(3) = "======================================";
  r(4) = RateLine("PRIME INTEREST RATE *       --", g.PrimeRate);
  r(5) = RateLine("YTM: GOVT. LONG BOND **     --", g.LongBondYield);
  r(6) = RateLine("YTM: GOVT. SHORT BOND       --", g.ShortBondYield);
  r(7) = RateLine("BANK CD RATE ***            --", g.CDRate);
  r(8) = RateLine("LIBOR RATE ****             --", g.LIBOR);
  r(9) = RateLine("CONSUMER LOANS RATE         --", consumer);
  r(10) = RateLine("PRIME MORTGAGE LOANS RATE   --", mortgage);
  r(11) = RateLine("SUBPRIME MORT. SECURITIES   --", subprime);
  // A prime rate of 8.00 gives a broker rate of 0.80.
  r(12) = RateLine("BROKER RATE ON CASH BAL.*** --", 0.1 * g.PrimeRate);
  // Copied while the rule is still unindented, so that the loop below shifts both rules by the
  // same 20 columns.
  r(13) = r(3);
  r(15) = "              " + text::UCase(g.CentralBank) + " MONETARY POLICY: " + PolicyWord(g.MonetaryState);
  // Stops at 13 because the policy line, 15, carries its own indent.
  for (int32_t i = 2; i <= 13; ++i) r(i) = text::Space(20) + r(i);
}

void Notes(GameState& g, ReportText& r) {
  r(18) = "------------------------------ NOTES -------------------------------";
  r(19) = " *   Prime Rate is the interest rate charged by banks on loans to";
  r(20) = "     their best customers (those with AAA credit ratings).";
  r(22) = " **  YTM: Govt. Long Bond is the Yield to Maturity (YTM) on the";
  r(23) = "     most distant maturity of government bonds. The Yield to";
  r(24) = "     Maturity not only takes into account the interest earned";
  r(25) = "     on bonds, but also any difference between the face value at";
  r(26) = "     maturity and the current market price.  For example, a 7%";
  r(27) = "     bond that matures in 1 year has a 7% yield if it is trading";
  // Per 97 paid, the holder gets 7 of interest and 3 of gain: 10 / 97, about 10.3 %.
  r(28) = "     at par (100); but it yields just over 10% if it is trading";
  r(29) = "     at a price of 97, since you will also earn a 3-point gain";
  r(30) = "     when it matures at 100 (face value) a year later.  The rate";
  r(31) = "     shown here is the YTM on government bonds maturing in " + text::Left(g.LongBondDue, 4) + ".";
  r(33) = " *** CD Rate is the interest rate that is paid by banks on CDs";
  r(34) = "     (Certificates of Deposit). In this game, the 'cash' balance";
  r(35) = "     of corporations (except the banks) is invested at interest";
  r(36) = "     automatically in bank CD's, and earns the CD Rate. Broker";
  r(37) = "     rate is 1/10 of Prime Rate, paid to players on cash balances.";
  r(39) = " ****LIBOR is the London Interbank Offer Rate, the interest rate";
  r(40) = "     banks pay to each other for short-term (overnight) borrowings.";
  r(41) = "     (In this game, banks with poor credit ratings pay more than the";
  r(42) = "     LIBOR rate on their interbank borrowings.)";
}

}  // namespace

void ShowInterest(GameState& g) {
  Trap(
      g, "ShowInterest",
      [&] {
        ReportText r(kLines);
        KeyRates(g, r);
        Notes(g, r);
        r(kEndLine) = "@END";
        r.Show(g, kCopied, "           === CURRENT INTEREST RATES ===");
      },
      [] { return std::string(); }, [] { return 0; });
}

}  // namespace tess
