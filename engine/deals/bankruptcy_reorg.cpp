// Reorganizing an insolvent entity: the takeover of a failed bank by the
// deposit insurer or the government, of a broke insurer by its regulators,
// and the court reorganization of any other corporation.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/bankruptcy.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/prime_rate.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"
#include "trading/player_stake.h"

namespace tess::bankruptcy {
namespace {

// Rebuilds an insolvent entity so that it can go on, by cutting what its owners and creditors are
// owed. A bank loses its old stock and bonds and then part of its deposits; an insurer without
// debt loses its stock and some policy reserves and gets cash; another company has its stock,
// bonds and loan cut in rounds until its rating is acceptable or it defaults. CorpInfoItems
// refreshes the shared NetWorth, RatingText and CurLender, so it has to run again after balance
// changes before those are read. Losses gathered in the Case later decide whether the lender takes
// stock.
constexpr int kPayoutPasses = 200;
constexpr int kCashCuts = 1000;
constexpr int kWriteDownPasses = 4;

std::string Money(GameState& g, double v) { return text::Trim(g.CurrencySym) + Amount(v); }

// The storyline company's lawsuits are over with it: "<Sym> was <role>
// <suits> lawsuits.", the suits being `superfund` for the Superfund company.
void StorylineHeadline(GameState& g, int32_t N, const std::string& role, const std::string& suits,
                       const std::string& superfund) {
  // One company can carry both storylines. It then gets a single headline with the Superfund
  // wording, and both storylines end.
  const bool asb = std::abs(g.AsbestosCorp) == N;
  const bool sf = g.SuperfundCorp == N;
  if (!asb && !sf) return;
  std::string text = g.Sym(N) + " was " + role + " " + suits + " lawsuits.";
  if (sf) {
    text = text::Replace(text, suits, superfund);
    g.SuperfundCorp = 0;
    g.SuperfundEndYear = 0;
  }
  Post(g, text);
  if (asb) g.AsbestosCorp = 0;
}

// ---- Bank failure ----

void PayBondholdersTenth(GameState& g, int32_t N) {
  // Has to run before SettleBonds, which wipes out the face amounts used here. A face of 50 pays a
  // company 5, but a player 5000, as players' cash is credited at 1000 to one. The search stops at
  // a holder's first matching slot.
  for (int32_t i = 1; i <= kMaxEntity; ++i) {
    if (!(i <= kLastInsurer || i == 1582 || i == 1583)) continue;
    for (int32_t slot = 1; slot <= kHoldSlots; ++slot) {
      if (g.BondHoldIssuer(slot, i) != N) continue;
      const double paid = 0.1 * static_cast<double>(g.BondHoldFace(slot, i)) * (IsPlayer(i) ? 1000 : 1);
      g.Cash(i) += paid;
      if (IsPlayer(i))
        g.CapGains(i) += paid;
      else
        g.XORD(i) += ToInt64(paid);
      break;
    }
  }
}

// The bank with the next lower number lent N its interbank loan.
void CutInterbankLoan(GameState& g, int32_t N) {
  // Loans up to 500 stay untouched; above that 10 to 30 percent goes. A loan of 1000 with a draw
  // of 0.5 loses 200.
  if (g.Loan(N) <= 500) return;
  const double w = std::nearbyint(g.Loan(N) * (10 + 20 * g.rng.Rnd()) / 100);
  g.Loan(N) -= w;
  // The first bank has no lower neighbor, so its loan shrinks without a charge to anyone.
  if (N <= kFirstBank) return;
  ChargeReserve(g, N - 1, w, 2, true);
  Post(g, g.Sym(N - 1) + " stung by " + Money(g, w) + " " + g.UnitLetter + "." + g.CurrencyUnit +
              " loss on collapse of " + g.Sym(N));
}

// Turns one percent of the three kinds of deposits into net worth. NetWorth is adjusted by hand so
// that the caller's loop can test it without a new valuation.
void DepositPass(GameState& g, int32_t N) {
  const double x = 0.01 * (g.CDs(N) + g.CDsExtra(N) + g.DemandDeposits(N));
  g.NetWorth += x;
  g.Cash(N) += 0.01 * g.CDsExtra(N);
  g.CDsExtra(N) *= 0.99;
  g.CDs(N) *= 0.99;
  g.DemandDeposits(N) *= 0.99;
  // Forgiven deposits use up the tax loss, but do not turn it positive.
  if (g.TaxLossCarry(N) < 0) g.TaxLossCarry(N) = std::min(0.0, g.TaxLossCarry(N) + x);
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (g.ST(i) != 1 || g.BA(i) != N || g.Cash(i) <= 0) continue;
    // The loss is taken from the cash before the cut: 1000 books 10 to XORD and leaves 990.
    // Reversing the two lines would book too little.
    g.XORD(i) -= ToInt64(0.01 * g.Cash(i));
    g.Cash(i) *= 0.99;
  }
}

// Depositors give up part of their money until the bank is sound enough;
// returns the net worth before the loan book is propped up.
double CutDeposits(GameState& g, int32_t N, double& payout) {
  // The cut compounds: three passes leave 97.03 percent, and the full 200 about 13. The first pass
  // runs before the net worth is tested, so a bank that gets here does not pay in full.
  for (int pass = 0; pass < kPayoutPasses; ++pass) {
    payout *= 0.99;
    DepositPass(g, N);
    if (g.NetWorth > 1000 * g.ExchRate) break;
  }
  CorpInfoItems(g, N);
  // Taken before the support below, so that BankFailure counts the support as a gain against the
  // tax loss.
  const double before = g.NetWorth;
  const double floor = 0.05 * g.LoanBook;
  if (g.NetWorth < floor) {
    g.Cash(N) += floor;
    g.ConsumerLoans(N) = ToInt64(1.02 * static_cast<double>(g.ConsumerLoans(N)));
    g.MortgageLoans(N) = ToInt64(1.04 * static_cast<double>(g.MortgageLoans(N)));
    g.Subprime(N) = ToInt64(1.03 * static_cast<double>(g.Subprime(N)));
    CorpInfoItems(g, N);
  }
  return before;
}

void Recapitalize(GameState& g, int32_t N) {
  // Lifts a net worth of 0 or less to 2000 times ExchRate: at a rate of 1, -500 calls for 2500 in
  // cash.
  if (g.NetWorth > 0) return;
  g.Cash(N) += 2000 * g.ExchRate - g.NetWorth;
  // Spends surplus cash on paying back CDs. Both sides fall by the same amount, so the net worth
  // holds. At a rate of 1, cash of 5000 and CDs of 20000 take two cuts of 1000 and stop at 3000
  // and 18000. The loop's limits keep both well above 0.
  for (int cut = 0; cut < kCashCuts && g.Cash(N) > 3000 * g.ExchRate && g.CDs(N) > 8000 * g.ExchRate; ++cut) {
    const double x = std::max(0.1 * (g.Cash(N) > g.CDs(N) ? g.CDs(N) : g.Cash(N)), 1000.0 * g.ExchRate);
    g.Cash(N) -= x;
    g.CDs(N) -= x;
  }
}

void NewBankManagement(GameState& g, int32_t N) {
  SplitCheck(g, N);
  g.MgmtQuality(N) = ToInt32(g.MgmtQuality(N) + 12 * g.rng.Rnd());
  g.SpendRate(N) = ToInt16(10 + 11 * g.rng.Rnd());
  // The failed bank is still active and takes part too. A new threshold between 15 and 21 is drawn
  // for each active bank.
  for (int32_t i = kFirstBank; i <= kLastBank; ++i)
    if (g.ST(i) == 1 && g.MgmtQuality(i) < 15 + 6 * g.rng.Rnd()) ++g.MgmtQuality(i);
}

// Lowers `cell` by one `step`, as far as one step from inside its band
// (from `bottom` up) can take it: a run of steps takes it no lower than
// that, and a cell already below stays where it is.
template <typename T>
void StepDownFromBand(T& cell, T step, T bottom) {
  // With a bottom of 1 and a step of 0.1, a cell at 1.05 goes to 0.95, then to 0.9, and stays
  // there; a cell already at 0.7 is not raised.
  const T lowest = bottom - step;
  cell = std::max(cell - step, std::min(cell, lowest));
}

void PayoutHeadline(GameState& g, int32_t N, bool fdic, int32_t pct) {
  if (pct == 100) {
    Post(g, "NO DEPOSITORS INCURRED LOSSES IN " + g.Sym(N) + " BANK FAILURE.", N);
    return;
  }
  g.PendingNewsItem += 2;
  // The payout reaches 79 percent after 23 passes of CutDeposits; after 22 it is still 80.
  const bool short_paid = pct <= 79;
  // Depositors paid short weaken the market. The policy step brings the
  // market level and the economy's factor back into their band only later,
  // so a run of such failures in one pass would take them below nothing
  // (every company valued at less than nothing): each failure steps them
  // down as one step from the band would, and no lower.
  if (short_paid) {
    StepDownFromBand(g.MarketLevel, 0.1f, kEconomyBandBottom);
    StepDownFromBand(g.EconFactor, 0.2, static_cast<double>(kEconomyBandBottom));
  }
  const std::string payer = fdic ? "FDIC" : "Govt. of " + text::MixedCase(g.CountryName(g.Country(N)));
  g.Headline = payer + " pays off" + (short_paid ? " only" : "") + text::Str(pct) + "% of deposits in " +
               g.Sym(N) + " bank closing.";
}

// ---- Company reorganization ----

// Values the company and notes its lender.
void Value(GameState& g, Case& k) {
  CorpInfoItems(g, k.N);
  // CurLender is shared and a later valuation may change it, so the case keeps its own copy for
  // the write-offs and the debt swap.
  k.lender = g.CurLender;
}

bool RatedSafe(GameState& g, Case& k) {
  Value(g, k);
  const std::string rating = text::Trim(g.RatingText);
  // With flag 0, a rating containing CC is accepted by raising the score to 5, which ends the
  // write-downs. With another flag the company needs a score of 4 on its own.
  if (k.flag == 0 && rating.find("CC") != std::string::npos) g.CredRating(k.N) = 5;
  return g.CredRating(k.N) >= 4;
}

void PostWriteOff(GameState& g, const Case& k) {
  if (LargeLoss(g, k) && !k.writeoff.empty()) Post(g, k.writeoff);
}

std::string LenderSym(GameState& g, const Case& k) { return IsBank(k.lender) ? g.Sym(k.lender) : std::string(); }

void WriteDown(GameState& g, Case& k) {
  // Takes 8 percent of what is left, so the rounds shrink: a loan of 1000 loses 80, then 73.6, and
  // stands at about 716 after four.
  const double w = 0.08 * g.Loan(k.N);
  g.Loan(k.N) -= w;
  k.loss = ToInt64(static_cast<double>(k.loss) + w);
  // The text is rebuilt with the running total and only stored, so one headline can later report
  // the sum instead of one per round.
  if (LargeLoss(g, k))
    k.writeoff = LenderSym(g, k) + " writes off " + Money(g, static_cast<double>(k.loss)) + " " + g.UnitLetter +
                 ". of its defaulted loan to " + g.Sym(k.N);
  ChargeReserve(g, k.lender, w, 2);
  // Stays set for the rest of the case, which keeps repeated cuts from flooding the news.
  k.quiet = true;
  k.r = 0.25 + 0.1 * g.rng.Rnd();
  // Bondholders lose about two thirds of the stockholders' share: a stock cut of 0.30 means a bond
  // cut of 0.195.
  k.h = 0.65 * k.r;
  SettleStock(g, k);
  SettleBonds(g, k);
}

// The rest of the loan goes, and the stock is priced afresh.
void WriteOffRest(GameState& g, Case& k) {
  // This adds to the loss of earlier rounds, so the headline gives the lender's total.
  const double amount = std::nearbyint(g.Loan(k.N));
  k.loss += ToInt64(amount);
  if (LargeLoss(g, k)) {
    const std::string verb = g.Seed % 3 == 1 ? " hit by " : " incurs ";
    Post(g, LenderSym(g, k) + verb + Money(g, static_cast<double>(k.loss)) + " " + g.UnitLetter +
                ". loss as it writes off bad loan to " + g.Sym(k.N),
         IsBank(k.lender) ? k.lender : 0);
    ++g.Seed;
  }
  // The loan is cleared before StockPrice so that the new price reflects a company without it.
  g.Loan(k.N) = 0;
  g.PriceMode = 3;
  StockPrice(g, k.N);
  ChargeReserve(g, k.lender, amount, 2);
}

// Gives up 30 percent of the loan, cancels the old stock, then revalues. If the score is now above
// 2 the remaining loan survives; otherwise it is written off as well.
void DefaultedToD(GameState& g, Case& k) {
  const double w = 0.3 * g.Loan(k.N);
  k.loss = ToInt64(static_cast<double>(k.loss) + w);
  if (LargeLoss(g, k))
    k.writeoff = LenderSym(g, k) + " sustains " + Money(g, static_cast<double>(k.loss)) + " " + g.MillionWord +
                 "illion loss on bad loan to " + g.Sym(k.N);
  g.Loan(k.N) -= w;
  ChargeReserve(g, k.lender, w, 3);
  k.mode = kCancelled;
  SettleStock(g, k);
  const bool loan_left = g.Loan(k.N) > 0.01 && k.type != kInsurerIndustry;
  // The mode is switched only for the bonds. They are halved while a loan remains, and wiped out
  // when it is gone or the company is an insurer. SettleStock has already noted the cancelled
  // stock in last_cancelled.
  k.mode = loan_left ? kPartialCut : kCancelled;
  if (loan_left) k.h = 0.5;
  SettleBonds(g, k);
  Value(g, k);
  if (g.CredRating(k.N) > 2) {
    PostWriteOff(g, k);
    return;
  }
  if (g.Loan(k.N) > 0) WriteOffRest(g, k);
}

void StillUnsound(GameState& g, Case& k) {
  const int32_t N = k.N;
  if (std::abs(g.AsbestosCorp) == N) {
    Post(g, g.Sym(N) + " was the target of numerous asbestos lawsuits.");
    if (2 * g.rng.Rnd() > 1) g.AsbestosCorp = 0;
  }
  Value(g, k);
  std::string rating = text::Trim(g.RatingText);
  // With flag 1, a CC company that owes its bank more than its bondholders is treated as a D and
  // defaults.
  if (k.flag == 1 && rating == "CC" && g.Loan(N) > g.JBOS(N)) {
    rating = "D";
    g.CredRating(N) = 1;
  }
  if (rating == "D" || rating == "C")
    DefaultedToD(g, k);
  else
    Flush(g);
}

// ---- Debt for equity ----

// The lender's part comes out of the public's shares, not the players'
// (`available`, more than 0).
int32_t ExchangePercent(GameState& g, const Case& k, int32_t lender, int32_t available) {
  // When the old stock was cancelled the bank starts from the whole available part. Otherwise it
  // starts from at most 60 and, from 21 up, draws between 20 and that limit. With 80 available, a
  // draw of 22 is below 30 percent of 80, so it becomes 32.
  int32_t p = available;
  if (!k.last_cancelled) {
    p = std::min(p, 60);
    if (p >= 21) p = static_cast<int32_t>(g.rng.Range(20, p));
  }
  if (p < 0.3 * available) p = ToInt32(0.4 * available);
  // This slot is in the bankrupt company's own book. If that company holds 20 or more of the
  // lender, the lender's part stays below 20.
  const int32_t slot = HoldingSlot(g, k.N, lender);
  if (p > 19 && slot > 0 && g.HoldShares(slot, k.N) >= 20) p = 19;
  // At least 5 percent, but not more than there is: with 3 available the bank gets 3.
  return std::min(std::max(p, 5), available);
}

std::string ExchangeHeadline(GameState& g, const std::string& bank, const std::string& sym, int32_t p) {
  const std::string pct = text::Str(p);
  std::string who = 3 * g.rng.Rnd() < 1 ? " (bank)" : " (lending bank)";
  std::string verb = " swaps";
  if (3 * g.rng.Rnd() > 1 && who == " (bank)") verb = " exchanges";
  if (5 * g.rng.Rnd() > 4) verb = " cancels";
  std::string text = bank + who + verb + " debt for" + pct + "% of stock of bankrupt " + sym;
  // Seed picks the family of wording, with 0 keeping the text built above. Later assignments
  // replace earlier ones, so the order of these blocks decides which text wins.
  const int32_t s = g.Seed % 5;
  if (s == 4) {
    const std::string lead = 2 * g.rng.Rnd() > 1 ? "Bank lender " : "As debt holder, ";
    std::string verb2 = " takes";
    if (3 * g.rng.Rnd() > 1) verb2 = " acquires";
    if (3 * g.rng.Rnd() < 1) verb2 = " obtains";
    if (4 * g.rng.Rnd() > 3) verb2 = " is issued";
    if (5 * g.rng.Rnd() > 4) verb2 = " receives";
    text = lead + bank + verb2 + pct + "% of " + sym + " stock in bankruptcy.";
  }
  if (2 * g.rng.Rnd() > 1 && p == 100) text = bank + " (bank) now owns 100% of " + sym + " after bankruptcy settlement.";
  if (s == 3 && p < 100)
    text = bank + " reduces loan to bankrupt " + sym + " in exchange for" + pct + "% of its stock.";
  if (s == 2) {
    text = "Reorganized " + sym + " gives up" + pct + "% of stock to " + bank + " (lending bank).";
    if (2 * g.rng.Rnd() > 1) text = sym + " issues" + pct + "% of its stock to " + bank + " in Chapter 11 reorganization.";
  }
  if (s == 1) {
    text = std::string("Bankruptcy ") + (3 * g.rng.Rnd() < 1 ? "referee" : "court") + " awards" + pct + "% of " +
           sym + " stock to " + bank;
    if (2 * g.rng.Rnd() > 1) text += " in lieu of cash.";
  }
  return text;
}

}  // namespace

void BankFailure(GameState& g, Case& k) {
  const int32_t N = k.N;
  const bool fdic = g.Country(N) == 0;
  QueueNews(g, N, 485, fdic ? "FDIC" : "GOVT.");
  k.mode = kCancelled;
  k.r = k.h = 1;
  if (g.JBOS(N) > 0) {
    g.PendingNewsItem = 486;
    // The tenth is paid while the bonds still exist; SettleBonds then wipes them out.
    PayBondholdersTenth(g, N);
    SettleBonds(g, k);
  }
  SettleStock(g, k);
  CutInterbankLoan(g, N);
  CorpInfoItems(g, N);
  if (g.NetWorth < 0) {
    g.Cash(N) += 2000 * g.ExchRate;
    // Raised together with the cash, so the test below sees the new figure without another
    // valuation.
    g.NetWorth += 2000 * g.ExchRate;
  }
  double payout = 100;
  const double before = g.NetWorth < 2000 * g.ExchRate ? CutDeposits(g, N, payout) : g.NetWorth;
  const int32_t pct = ToInt32(payout);
  Recapitalize(g, N);
  CorpInfoItems(g, N);
  // Net worth gained through the rescue uses up the tax loss: a carry of -800 with a rise from
  // 1500 to 2000 becomes -300.
  if (g.NetWorth > before) g.TaxLossCarry(N) = std::min(0.0, g.TaxLossCarry(N) + g.NetWorth - before);
  NewBankManagement(g, N);
  Flush(g);
  Post(g, std::string(fdic ? "FDIC" : "Government") + " forced to take over " + g.Sym(N) + " in bank failure.");
  StorylineHeadline(g, N, "a defendant in", "hundreds of asbestos", "massive environmental");
  PayoutHeadline(g, N, fdic, pct);
}

void InsurerTakeover(GameState& g, Case& k) {
  const int32_t N = k.N;
  CloseContracts(g, N);
  k.mode = kCancelled;
  // No bond fraction is needed, since an insurer with bonds does not come this way.
  k.r = 1;
  SettleStock(g, k);
  std::string label = g.CorpName(N) + " (" + g.Sym(N) + ")";
  if (label.size() > 17) label = g.Sym(N);
  Flush(g);
  Post(g, label + " is broke and has been taken over by regulators.");
  StorylineHeadline(g, N, "the target of", "numerous asbestos", "massive 'SuperFund'");
  const int32_t s = g.Seed % 3;
  QueueNews(g, N, 489, s == 1 ? "STRUGGLING" : s == 2 ? "INCOMPETENT" : "FLOUNDERING");
  double relief = 0.3 * g.PolicyReserves(N);
  g.PolicyReserves(N) *= 0.7;
  if (g.Cash(N) < 0) {
    const double cash = g.ExchRate * (1000 + 2000 * g.rng.Rnd());
    // Counts the hole filled as well as the new balance: going from -200 to 1500 is relief of
    // 1700.
    relief += cash - g.Cash(N);
    g.Cash(N) = cash;
  }
  CorpInfoItems(g, N);
  if (g.NetWorth < 0) {  // in steps of 1,000 until the net worth is no longer negative
    // A net worth of -2300 gets 3000 and ends at 700.
    const double added = 1000 * std::ceil(-g.NetWorth / 1000);
    g.Cash(N) += added;
    g.NetWorth += added;
    relief += added;
  }
  if (g.NetWorth > 1000 && g.PolicyReserves(N) < 400) {
    g.PolicyReserves(N) += 300;
    relief = std::max(0.0, relief - 300);
  }
  g.MgmtQuality(N) = ToInt32(g.MgmtQuality(N) + 5 * g.rng.Rnd());
  for (int32_t i = kFirstInsurer; i <= kLastInsurer; ++i)
    if (g.ST(i) == 1 && g.MgmtQuality(i) < 20) g.MgmtQuality(i) = ToInt32(g.MgmtQuality(i) + 1 + 2 * g.rng.Rnd());
  g.GR(N) = static_cast<int16_t>(g.rng.Range(2, 4));
  // Kept in the case for TaxRelief, which has no loan reduction to measure for this insurer.
  k.insurer_relief = relief;
}

void Reorganize(GameState& g, Case& k) {
  const int32_t N = k.N;
  CloseContracts(g, N);
  if (N > kLastInsurer && g.Goodwill(N) > 0) {
    g.XORD(N) -= ToInt64(g.Goodwill(N));
    g.Goodwill(N) = 0;
  }
  Flush(g);
  const std::string name = g.CorpName(N) + " (" + g.Sym(N) + ") emerges from bankruptcy";
  Post(g, name + (name.size() < 46 ? " reorganization." : "."), N);
  k.mode = kPartialCut;
  // Stock is cut by 20 to 50 percent and bonds by half that rate, so 0.4 goes with 0.2.
  k.r = 0.2 + 0.3 * g.rng.Rnd();
  k.h = k.r / 2;
  SettleStock(g, k);
  SettleBonds(g, k);
  if (g.IndNum(N) < kHoldingIndustry) g.MgmtQuality(N) = ToInt32(g.MgmtQuality(N) + 3 + 12 * g.rng.Rnd());
  g.SpendRate(N) = ToInt16(4 + 17 * g.rng.Rnd());
  // The rating is tested before each write-down, so a company that passes at once loses only the
  // first cut. After the fourth write-down StillUnsound makes the next rating test.
  for (int pass = 0; pass < kWriteDownPasses; ++pass) {
    if (RatedSafe(g, k)) {
      PostWriteOff(g, k);
      return;
    }
    WriteDown(g, k);
  }
  StillUnsound(g, k);
}

void SwapDebtForEquity(GameState& g, Case& k) {
  const int32_t lender = k.lender;
  if (!IsBank(lender)) return;
  const int32_t slot = FindHoldingSlot(g, lender, k.N);
  if (slot == 0) return;
  CorpControl(g, k.N);
  // PublicPct is read right after CorpControl has run for this company. The players' shares are
  // taken out, since the bank is paid from the public's part only.
  const auto available = static_cast<int32_t>(g.PublicPct - PlayersShares(g, k.N, 1));
  if (available <= 0) return;
  const int32_t p = ExchangePercent(g, k, lender, available);
  const double value = std::nearbyint(g.MktValue(k.N) * p);
  g.HoldCorp(slot, lender) = static_cast<int16_t>(k.N);
  // Added to what the slot holds, so a bank that already owns some of this stock keeps it.
  g.HoldShares(slot, lender) += p;
  g.HoldCost(slot, lender) += value;
  // Cell 0 holds the highest slot in use and has to grow when a later slot is filled.
  if (slot > g.HoldCorp(0, lender)) g.HoldCorp(0, lender) = static_cast<int16_t>(slot);
  // The value of the stock received makes good part of the loan losses charged to this reserve.
  g.BadDebtReserve(lender) += value;
  Post(g, ExchangeHeadline(g, g.Sym(lender), g.Sym(k.N), p));
}

}  // namespace tess::bankruptcy
