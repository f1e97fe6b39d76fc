// Taxable liquidation of a company left with nothing but cash and simple
// liabilities: the bank loan is repaid, the final return filed, and what
// remains goes to every holder as a liquidating dividend before the slot is
// given up.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/bankruptcy.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/vacate.h"
#include "market/valuation.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/menu_state.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/futures.h"
#include "trading/options.h"
#include "trading/short_positions.h"
#include "trading/swaps.h"
#include "trading/watch_rows.h"

namespace tess {
namespace {

using bankruptcy::Flush;
using bankruptcy::Post;

// The working values of one liquidation.
struct Wind {
  int32_t C = 0;
  std::string name;          // the company's name at entry
  double accrued = 0;        // tax paid in the final return, less the penalty's saving
  double ordinary = 0;       // after-tax ordinary result of the final period
  double extra = 0;          // after-tax extraordinary result
  double net_penalty = 0;
  double cash = 0;           // whole millions to distribute
  double per_share = 0;
  int32_t sole_owner = 0;
  std::string tax_note;
};

// ---- Admission ----

bool NothingButCash(GameState& g, int32_t C) {
  CorpInfoItems(g, C);
  if (g.NetWorth + g.CapitalTaxAccrued + g.ContingencyReserve(C) < -5 * g.ExchRate) return false;
  // No operating business left: its working capital is gone.
  return g.StockPortVal == 0 && g.WorkingCapital(C) == 0;
}

bool NoContracts(GameState& g, int32_t C) {
  if (g.JBOS(C) != 0) return false;
  FindOptionPositions(g, 0, C, 0, 0);
  if (g.OptListed(C) == 1 || CountFuturesPositions(g, C) != 0) return false;
  return CancelSwaps(g, C, 2) != 1 && PhysHoldingValue(g, C, "") == 0;
}

bool Admitted(GameState& g, int32_t C) {
  if (C < kFirstCompany || C > kMaxEntity || g.ST(C) != 1) return false;
  if (std::abs(g.AsbestosCorp) == C || g.SuperfundCorp == C) return false;
  if (!NothingButCash(g, C)) return false;
  if (g.TaxLossCarry(C) < -1000 * g.ExchRate) {
    // A large carryforward goes only with a company that answers to itself.
    CorpControl(g, C);
    if (g.Owner(C) != C) return false;
  }
  return NoContracts(g, C);
}

// The company's net worth with its contingency reserve set aside; a
// company rated below 2 that is under water cannot be wound up.
bool Solvent(GameState& g, const Wind& w) {
  const double reserve = g.ContingencyReserve(w.C);
  g.ContingencyReserve(w.C) = 0;
  CorpInfoItems(g, w.C);
  const double worth = g.NetWorth + g.CapitalTaxAccrued;
  g.ContingencyReserve(w.C) = reserve;
  if (g.CredRating(w.C) >= 2 || worth >= 0) return true;
  std::string text = "Complete (voluntary) liquidation of " + w.name +
                     " is canceled, as the company no longer has sufficient assets to pay off its debts";
  if (g.AccruedTax > 0) text += " and taxes";
  ShowMesg(g, text);
  return false;
}

// ---- The final return ----

void AnnounceConsolidated(GameState& g, int32_t C, int32_t P) {
  const std::string text =
      g.Sym(C) + " files final consolidated tax return with its parent company, " + g.Sym(P);
  Post(g, text);
  if (g.Owner(P) != g.PLAYER) return;
  std::string notice = text + ", after which it and " + g.CorpName(P) + " make intercompany tax adjustment payments";
  ShowMesg(g, notice);
}

// A parent takes the credits over and pays for them; a company alone uses
// them against the tax it paid.
double ApplyCredits(GameState& g, int32_t C, int32_t P, double paid) {
  const double credits = g.TaxCred(C);
  if (credits <= 0) return 0;
  g.TaxCred(C) = 0;
  if (P == 0) return std::max(std::min(paid, credits), 0.0);
  g.TaxCred(P) += credits;
  g.Cash(C) += credits;
  g.Cash(P) -= credits;
  g.EQN(P) -= credits;
  return credits;
}

void FinalReturn(GameState& g, Wind& w) {
  const int32_t C = w.C;
  const double ordinary_income = 0.35 * g.DV1(C) + g.PL(C) + 0.5 * g.DV2(C);
  const double xord = static_cast<double>(g.XORD(C));
  const double cash_before = g.Cash(C);
  g.PassVal1 = xord + ordinary_income + g.TaxAccrued(C);
  g.TaxParent = 0;
  CorpTaxCalc(g, C);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  double paid = cash_before - g.Cash(C);
  const int32_t P = g.TaxParent;
  if (P != 0) AnnounceConsolidated(g, C, P);
  double ordinary_tax = ordinary_income * g.CorpTaxRate / 100;
  const double extra_tax = xord * g.CorpTaxRate / 100;
  const double credit = ApplyCredits(g, C, P, paid);
  paid -= credit;
  ordinary_tax -= credit;
  w.accrued = paid;
  w.ordinary = g.DV2(C) + g.PL(C) + g.EQN(C) - ordinary_tax;
  w.extra = g.EQX(C) + xord - extra_tax;
  if (std::fabs(w.extra) < 0.05 * std::fabs(w.ordinary)) {
    w.ordinary += w.extra;
    w.extra = 0;
  }
}

void ClosePeriod(GameState& g, int32_t C) {
  g.PL(C) = 0;
  g.XORD(C) = 0;
  g.TaxAccrued(C) = 0;
  g.DV1(C) = 0;
  g.DV2(C) = 0;
}

// ---- The bank loan ----

// At the hardest level a bank charges an outside borrower 2 % of a loan
// repaid early; the charge is deductible against the final tax.
void PrepaymentPenalty(GameState& g, Wind& w, int32_t bank, double loan) {
  const int32_t C = w.C;
  double penalty = 0.02 * loan;
  if (g.Cash(C) > 0 && g.Cash(C) < penalty) penalty = 1.01 * g.Cash(C);
  double saving = 0;
  if (w.accrued > 0) saving = std::min(penalty * g.CorpTaxRate / 100, w.accrued);
  g.Cash(C) += saving;
  w.accrued -= saving;
  g.Cash(C) -= penalty;
  g.Cash(bank) += penalty;
  g.PL(bank) += penalty;
  w.net_penalty = penalty - saving;
  Flush(g);
  Post(g, g.Sym(C) + " incurs 2% prepayment penalty on bank loan payoff to " + g.Sym(bank));
}

bool RepayLoan(GameState& g, Wind& w) {
  const int32_t C = w.C;
  const double amount = g.Loan(C);
  if (g.Cash(C) < amount && !Solvent(g, w)) return false;
  const int32_t lender = g.CurLender;
  g.Cash(C) -= amount;
  if (IsBank(lender)) g.Cash(lender) += amount;
  g.Loan(C) = 0;
  const int32_t bank = g.BA(C);
  if (g.Difficulty == 3 && amount > 0 && IsBank(bank) && g.Owner(C) != g.Owner(bank))
    PrepaymentPenalty(g, w, bank, amount);
  return true;
}

std::string Money(GameState& g, std::string_view mask, double amount) {
  return text::Trim(g.CurrencySym) + text::Trim(text::Using(mask, amount)) + " " + g.UnitLetter + "." + g.CurrencyUnit;
}

void NoteFinalTax(GameState& g, Wind& w) {
  const std::string& sym = g.Sym(w.C);
  if (w.accrued > 10)
    w.tax_note = "Final payment of accrued taxes by " + sym + " was " + Money(g, "###############.00", w.accrued);
  else if (w.accrued < -10)
    w.tax_note = "A final tax refund of " + Money(g, "* ###,.00", -w.accrued) + " was received by " + sym;
}

// ---- The distribution ----

void CoverShorts(GameState& g, int32_t C) {
  if (GetShortData(g, C, 0) != 2) return;
  // The short sellers buy back at nothing.
  const double value = g.MktValue(C);
  g.MktValue(C) = 0;
  ShortCover(g, 1, 0, C, 0);
  g.MktValue(C) = value;
}

// A corporation with a large stake, or in C's group, takes its share of the
// final results into its equity earnings.
void ShareResults(GameState& g, const Wind& w, int32_t i, int64_t a) {
  const bool group = g.Owner(i) > 0 && g.Owner(i) == g.Owner(w.C);
  if (a <= 19 && !group) return;
  g.EQN(i) += a / 100.0 * w.ordinary;
  g.EQX(i) += a / 100.0 * w.extra;
}

void PayHolder(GameState& g, Wind& w, int32_t i, int32_t k) {
  const int64_t a = g.HoldShares(k, i);
  const bool player = IsPlayer(i);
  const double payment = player ? w.per_share * static_cast<double>(a) : w.cash * static_cast<double>(a) / 100;
  g.Cash(i) += payment;
  const long double gain = payment - g.HoldCost(k, i);
  if (player) {
    g.CapGains(i) += gain;
  } else {
    g.XORD(i) += std::llround(static_cast<double>(gain));
    if (a == 100) w.sole_owner = i;
    ShareResults(g, w, i, a);
  }
  g.HoldCorp(k, i) = 0;
  g.HoldShares(k, i) = 0;
  g.HoldCost(k, i) = 0;
  const std::string amount = text::Trim(text::Using("* #################.00", payment));
  if (std::round(payment * 100) < 1) return;
  Post(g, g.Sym(i) + " receives liquidating div. of " + text::Trim(g.CurrencySym) + amount + " " + g.UnitLetter +
              ". from " + g.Sym(w.C), i);
}

void PayDividend(GameState& g, Wind& w) {
  for (int32_t i = 1; i <= kMaxEntity; ++i) {
    if (i == w.C || g.ST(i) != 1 || (IsPlayer(i) && i > g.NumPlayers)) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, i) == w.C && g.HoldShares(k, i) > 0) PayHolder(g, w, i, k);
  }
}

void SettleOptions(GameState& g, const Wind& w) {
  const int32_t C = w.C;
  g.Headline = g.CorpName(C) + " (" + g.Sym(C) + ") completes taxable liquidation.";
  int32_t mode = 1;
  if (w.cash == 0) {
    Post(g, "No net assets remained after debts/taxes, in " + g.Sym(C) + " liquidation.", C);
    mode = 2;
  } else {
    g.MktValue(C) = w.cash / 100;
  }
  if (CloseOptions(g, 0, C, mode, 0) != 1) return;
  const std::string text = "All options on " + g.Sym(C) + " have been settled, due to its liquidation";
  std::string notice = text + ", at their intrinsic (in-the-money) value, if any.";
  ShowMesg(g, notice);
  Post(g, text, C);
}

// ---- The end of the slot ----

void GiveUpSlot(GameState& g, Wind& w) {
  const int32_t C = w.C;
  if (g.MergerBidder == C || g.MergerTarget == C) CancelMerger(g, C);
  g.MktValue(C) = 0;
  SetSummary(g, C, w.sole_owner > 10 ? std::to_string(w.sole_owner) : "");
  if (g.TaxLossCarry(C) < 0 && g.IndNum(C) != kFundIndustry)
    w.tax_note = "Tax loss carryovers of " + g.Sym(C) + " are lost, upon liquidation.";
  g.IndNum(C) = kHoldingIndustry;
  g.ST(C) = 2;
  ClearArray(g, 2);
  if (10 * g.rng.Rnd() > 9) {
    std::string notice = "The taxable liquidation of " + w.name + " has been completed.";
    ShowMesg(g, notice);
  }
  if (!w.tax_note.empty()) Post(g, w.tax_note, C);
  if (g.LastCorp == C) SelectLastLabel(g, C);
  CleanCo(g, C);
  if (g.ActiveCorps > 0) --g.ActiveCorps;  // 0 asks for a recount
  BuildWatchListRows(g, 2);
  PakArray(g);
  LetGoOfGoneCompany(g, C);
}

void WindUp(GameState& g, Wind& w) {
  const int32_t C = w.C;
  g.XORD(C) -= std::llround(g.Goodwill(C));
  g.Goodwill(C) = 0;
  if (g.IndNum(C) > kInsurerIndustry) {
    int32_t marked = C;
    MarkFuturesToMarket(g, marked);
    CashInFutures(g, C, 2, 1);
  }
  if (!Solvent(g, w)) return;
  if (g.IndNum(C) != kFundIndustry) FinalReturn(g, w);
  ClosePeriod(g, C);
  if (!RepayLoan(g, w)) return;
  NoteFinalTax(g, w);
  if (!Solvent(g, w)) return;
  if (g.Cash(C) < 0) g.Cash(C) = 0;
  w.cash = std::nearbyint(g.Cash(C));
  w.per_share = g.Shares(C) > 0 ? w.cash / (100 * g.Shares(C)) : 0;
  CoverShorts(g, C);
  w.ordinary += g.ContingencyReserve(C) - w.net_penalty;
  PayDividend(g, w);
  SettleOptions(g, w);
  GiveUpSlot(g, w);
}

}  // namespace

void Liquidate2(GameState& g, int32_t N) {
  Trap(
      g, "Liquidate2",
      [&] {
        if (!Admitted(g, N)) return;
        Wind w;
        w.C = N;
        w.name = g.CorpName(N);
        WindUp(g, w);
      },
      {}, [&] { return N; });
}

}  // namespace tess
