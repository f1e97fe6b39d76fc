// The tax situation that follows a player's status while the game runs: the
// income tax accrued so far, a projection for the whole year, prepayments,
// refunds or amounts still owed, and the critical warning that replaces the
// whole text when the tax would swallow the player's net worth.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_upkeep.h"

namespace tess {
namespace {

const std::string kBreak(kParagraph);
constexpr const char* kTaxMask = "#############,.00";
constexpr const char* kBalanceMask = "###############,.00";

// Filled in stages: TaxSituation sets s, gain and ordinary, Accrue derives accrued and capital
// from them, and Project needs all of these for projected. In the critical case TaxSituation then
// overwrites projected with the amount due.
struct Tax {
  int32_t s = 0;
  double gain = 0;      // realised capital gain of the year, negative for a loss
  double ordinary = 0;  // ordinary income of the year so far
  double accrued = 0;   // T0
  double capital = 0;   // C, the capital-gains part
  double projected = 0; // T
};

// Rates are in percent: Pct(20, 500) is 100.
double Pct(double rate, double amount) { return 0.01 * rate * amount; }

// A capital loss counts against income only up to 3,000 dollars.
double CountedLoss(const GameState& g, double gain) {
  // The result is zero or negative, so callers add it. With ExchRate 1 a loss of 5,000 counts as
  // -3,000 and a loss of 1,000 in full.
  return gain < 0 ? std::max(gain, -3000.0 * g.ExchRate) : 0;
}

// A gain is taxed at IndivTaxRate and the remaining income at 5 points above CorpTaxRate, unless
// that income is negative.
void Accrue(const GameState& g, Tax& t) {
  if (t.gain > 0) t.capital = Pct(g.IndivTaxRate, t.gain);
  double base = t.ordinary + CountedLoss(g, t.gain);
  if (base >= 0) {
    t.accrued = Pct(5 + g.CorpTaxRate, base) + (t.gain > 0 ? t.capital : 0);
  } else {
    // An ordinary loss is set against the gain first. With ordinary -400, gain 1,000 and
    // IndivTaxRate 20, the base is 600 and the tax 120, all of it recorded as capital so that
    // Project does not scale it up.
    base += t.gain;
    t.accrued = base > 0 ? Pct(g.IndivTaxRate, base) : 0;
    if (base > 0) t.capital = t.accrued;
  }
  t.accrued = std::max(t.accrued, 0.0);
}

// Quarters of income still to come from a holding of `issuer`: one fewer
// once its turn in this quarter has passed.
double QuartersLeft(const GameState& g, int32_t issuer) {
  const double q = 5 - g.Quarter;
  // Issuer 0 means income tied to no company's turn, such as cash or loan interest, and keeps the
  // full count. In quarter 2 that is 3, against 2 for an issuer already passed.
  return issuer > 0 && issuer < g.COCNT ? q - 1 : q;
}

// The income the player's holdings, cash and loan should bring in over the
// rest of the year.
double IncomeToCome(const GameState& g, int32_t s, float loan_rate) {
  // Project calls this in quarter 1 only. Yearly percentages are turned into one quarter's income
  // by 0.0025: a coupon of 8 on a face of 5 over 4 quarters gives 400, a year's 8 percent on
  // 5,000. Coupon rates are read from the last five characters of the bond text.
  double income = 0;
  for (int k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, s);
    if (IsCorp(c))
      income += g.DV(c) * static_cast<double>(g.HoldShares(k, s)) * 0.25 * QuartersLeft(g, c);
    const int32_t issuer = g.BondHoldIssuer(k, s);
    if (IsCorp(issuer))
      income += 0.0025 * text::Val(text::Right(g.BCOUP(issuer), 5)) * static_cast<double>(g.BondHoldFace(k, s)) *
                1000 * QuartersLeft(g, issuer);
  }
  const double q = QuartersLeft(g, 0);
  income += 0.0025 * text::Val(text::Right(g.ShortBondDue, 5)) * static_cast<double>(g.ShortBondFace(s)) * 1000 * q;
  income += 0.0025 * text::Val(text::Right(g.LongBondDue, 5)) * static_cast<double>(g.LongBondFace(s)) * 1000 * q;
  // PrimeTarget enters at a tenth: at 50, cash of 10,000 brings 500 over four quarters, or 5
  // percent.
  income += 0.0025 * g.Cash(s) * g.PrimeTarget * 0.1 * q;
  if (g.Loan(s) > 0) income -= 0.0025 * loan_rate * g.Loan(s) * q;
  return income;
}

// Quarter 1 is projected from the holdings; later quarters scale up the tax accrued so far. Accrue
// must have run first.
void Project(const GameState& g, Tax& t, float loan_rate) {
  if (g.Quarter == 1) {
    const double base = t.ordinary + IncomeToCome(g, t.s, loan_rate) + CountedLoss(g, t.gain);
    const double corp = 5 + g.CorpTaxRate;
    if (t.gain > 0 && base > 0) t.projected = Pct(g.IndivTaxRate, t.gain) + Pct(corp, base);
    else if (base > 0) t.projected = Pct(corp, base);
    else t.projected = std::max(Pct(g.IndivTaxRate, base + t.gain), 0.0);
  } else if (g.COCNT > g.NumPlayers) {
    // Only the part that is not capital-gains tax is scaled. In quarter 3 at COCNT 800, elapsed is
    // 4,000 and the factor 1.625, so accrued 1,000 with capital 200 projects to 1,500.
    const double elapsed = (g.Quarter - 1) * 1600.0 + g.COCNT;
    t.projected = t.capital + 6500 / elapsed * (t.accrued - t.capital);
  } else {
    t.projected = t.accrued;
  }
  t.projected = std::max(t.projected, 0.0);
}

// The verb is part of the phrase because the last form is plural; Critical continues the sentence
// straight after it.
std::string Authority(const GameState& g) {
  if (g.CurrencyCode == "USA") return "The I.R.S. has";
  if (g.CurrencyCode == "UK") return "Inland Revenue has";
  return "The tax authorities have";
}

std::string Critical(const GameState& g, const NotesMoney& m, int32_t s, double worth) {
  std::string threat;
  if (g.Quarter < 4) {
    threat = " reserved a cell for you already, in Debtor's Prison, ";
  } else {
    threat = " already loaded a SWAT team and bloodhounds on to a helicopter, which will soon be landing on your front "
             "lawn, ";
    // Early in quarter 4 the vehicle and its verb are swapped together so that the sentence still
    // reads.
    if (g.COCNT < 750) {
      Sub(threat, "a helicopter", "an armored personnel carrier");
      Sub(threat, "landing", "parked");
    }
  }
  std::string t = "Unless you are able to reduce your income taxes or else significantly increase your net worth very "
                  "soon, YOU MAY GO BANKRUPT BY THE END OF THIS YEAR! Your current net worth is only " +
                  NotesAmount(m, kTaxMask, worth) + ". " + kBreak + Authority(g) + threat +
                  "if you can't pay what you owe. ";
  if (g.CredRating(s) > 6)
    t += kBreak + "(Your good credit rating does not take into account the income tax you may have to pay at year-end.) ";
  return t + kBreak;
}

std::string Prepayments(const GameState& g, const NotesMoney& m, int32_t s, double T, double worth, double power,
                        double capacity) {
  const double prepaid = static_cast<double>(g.TaxLossClaimed(s));
  // With nothing prepaid and no tax expected the section stays empty. A prepayment equal to T gets
  // neither the refund nor the owing sentence.
  if (prepaid <= 0) return T > 0 ? "You have not made any estimated tax payments yet for this year. " : "";
  std::string t = "So far, you have paid in (prepaid) estimated tax of: " + NotesAmount(m, kTaxMask, prepaid) + ". ";
  if (prepaid > T)
    t += "Thus, you may receive an income tax refund at year-end of about " +
         NotesAmount(m, kBalanceMask, prepaid - T) + ". ";
  if (T > prepaid) {
    t += "Therefore, you should owe, by year-end, approximately " + NotesAmount(m, kBalanceMask, T - prepaid) +
         " more in additional income tax payments. ";
    const double cash = g.Cash(s);
    // Quotes the smaller of the two means of payment: net worth 900 against cash and credit of 600
    // shows 600. Nothing is quoted when T is at least the net worth but within the borrowing
    // power.
    if (!(worth <= T && T <= power))
      t += worth > cash + capacity
               ? "Your available cash and credit at this time is: " + NotesAmount(m, kTaxMask, cash + capacity) + ". "
               : "Your net assets at this time, available for payment of taxes, add up to: " +
                     NotesAmount(m, kTaxMask, worth) + ". ";
  }
  return t;
}

}  // namespace

void TaxSituation(GameState& g, int32_t s, const NotesMoney& m) {
  std::string& text = g.Form2Text;
  text += "YOUR TAX SITUATION:" + kBreak;
  if (g.Difficulty == 1) {
    text += "(Income taxes are not imposed on players at Difficulty Level 1. Your investments are assumed to be in a "
            "tax-exempt retirement plan.)" + kBreak;
    return;
  }
  Tax t;
  t.s = s;
  t.gain = static_cast<double>(g.CapGains(s));
  t.ordinary = g.PL(s) + static_cast<double>(g.XORD(s)) + g.DV1(s) + g.DV2(s);
  Accrue(g, t);
  text += "Your accrued income tax liability so far for this year is: " + NotesAmount(m, kTaxMask, t.accrued) + ". ";
  // The loan rate, net worth, borrowing power and credit used below are read after this call, so
  // it has to stay ahead of them.
  CorpInfoItems(g, s);
  Project(g, t, g.LoanRate);
  const std::string projection = "Your projected total income tax liability for the whole year, based on your "
                                 "current holdings, is estimated to be: " +
                                 NotesAmount(m, kTaxMask, t.projected) + ". " + kBreak;
  const double worth = g.NetWorth, power = g.BorrowPower, capacity = g.CreditAvail;
  // The larger of the projection and the tax computed now decides whether the position is
  // critical.
  double due = std::max(t.projected, PlayerIncomeTax(g, s, 0));
  g.PassVal1 = 0;
  if (g.PlayerStatus(s) == "...OUT...") due = 0;
  const double prepaid = static_cast<double>(g.TaxLossClaimed(s));
  // With 900 due, 100 prepaid and a net worth of 700, the open 800 exceeds the worth and the case
  // is critical. A player without positive net worth does not get this warning.
  const bool critical = due - prepaid > worth && due > 0 && worth > 0;
  std::string piece = projection;
  if (critical) {
    t.projected = due;
    // Assigns rather than appends, which discards everything gathered in Form2Text so far. The
    // projection goes in here, so `piece` starts over without it.
    text = "YOUR FINANCIAL SITUATION: In a word, DIRE! The tax man cometh.... (See details below.)" + kBreak +
           "YOUR TAX SITUATION: CRITICAL! " + kBreak + projection;
    piece = Critical(g, m, s, worth);
  }
  piece += Prepayments(g, m, s, t.projected, worth, power, capacity);
  const double owed = t.projected - prepaid;
  // Covers a player who could pay by selling assets but not from borrowing power: projected 500,
  // prepaid 100, power 300 and worth 2,000 leave 400 owed and bring the warning.
  if (owed > power && owed > 10 && !critical && t.projected < worth && worth > 0) {
    std::string warn = "Plan on raising some cash soon by selling assets, or find a way to lower your taxes, since YOU "
                       "DO NOT CURRENTLY HAVE SUFFICIENT FUNDS TO PAY THE INCOME TAX you will owe for this year! ";
    if (g.TradingLevel(s) > 0) Sub(warn, "FUNDS", "FUNDS OR BORROWING POWER");
    piece += kBreak + warn;
  }
  if (!EndsWithBreak(piece)) piece += kBreak;
  text += piece;
}

}  // namespace tess
