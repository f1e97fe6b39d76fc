// The end of a corporation's crisis: complete liquidation when nothing is
// left to sell, or reorganization of an insolvent bank, insurer or company.
#include "engine/deals/bankruptcy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/mgmt_queue.h"
#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/funds.h"
#include "trading/futures.h"
#include "trading/insider_tips.h"
#include "trading/market_steps.h"
#include "trading/options.h"
#include "trading/short_positions.h"
#include "trading/swaps.h"
#include "trading/watch_rows.h"

namespace tess::bankruptcy {
namespace {

// Takes an active entity through bankruptcy and leaves it either liquidated or reorganized.
// Bankruptcy builds one Case and runs it inside Trap; Run fills it from the entity's cells and
// from PassVal1 and PassVal2, picks the path by the reason, and ends with the steps common to both
// paths. The Case carries cut fractions, losses and the old loan between steps, so their order
// matters. News travels through two shared places, the Headline buffer and the one-slot pending
// item, where a later QueueNews replaces an earlier one.
constexpr int32_t kLongFund = 1584;
constexpr int32_t kShortFund = 1585;
constexpr int32_t kNotActive = 99;

bool LeveragedFund(int32_t N) { return N == kLongFund || N == kShortFund; }

// Sets ST to 2, which is how FinalSteps and Run later tell a liquidated entity from a reorganized
// one. Loan and TaxLossCarry are left alone here, because WriteOffLoan still needs the loan
// amount.
void ZeroFigures(GameState& g, int32_t N) {
  g.SpendRate(N) = 0;
  g.MgmtQuality(N) = 0;
  g.TaxAccrued(N) = 0;
  for (auto* t : {&g.Cash, &g.MktValue, &g.DV, &g.EarnYTD, &g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.DV1,
                  &g.DV2, &g.EQN, &g.EQX})
    (*t)(N) = 0;
  g.BondPrice(N) = text::Currency{};
  g.Shares(N) = 1;
  SetSummary(g, N, "BKRUP");
  g.ST(N) = 2;
  ClearArray(g, 2);
  g.ProjEarn(N) = 0;
  g.Owner(N) = 0;
  g.HoldCorp(0, N) = 0;
  if (g.IndNum(N) > kBankIndustry) g.GR(N) = 0;
  if (g.IndNum(N) > kInsurerIndustry) g.BusinessAssets(N) = g.WorkingCapital(N) = 0;
}

// The lender writes the loan off against its bad-debt reserve.
void WriteOffLoan(GameState& g, int32_t N) {
  // The loan and the tax loss are cleared even when there is no bank to charge. Only a positive
  // loan from a bank reaches the reserve and the news.
  const int32_t lender = g.BA(N);
  const double amount = g.Loan(N);
  g.Loan(N) = 0;
  g.TaxLossCarry(N) = 0;
  if (amount <= 0 || !IsBank(lender)) return;
  ChargeReserve(g, lender, amount, 3);
  QueueNews(g, N, 483, g.CorpName(lender) + " HAS INCURRED A BAD DEBT LOSS OF", std::nearbyint(amount));
}

void StorylinesEnd(GameState& g, int32_t N) {
  // AsbestosCorp can hold the company's number with either sign, hence the absolute value.
  if (std::abs(g.AsbestosCorp) == N) {
    Post(g, g.Sym(N) + " was the target of numerous asbestos lawsuits.");
    g.AsbestosCorp = 0;
  }
  if (g.SuperfundCorp == N) g.SuperfundCorp = 0, g.SuperfundEndYear = 0;
}

void LetGo(GameState& g, int32_t N) {
  if (g.MergerBidder == N || g.MergerTarget == N) CancelMerger(g, N);
  if (g.InsiderMerger == N || std::abs(g.InsiderEarn) == N) ClearInsiderTip(g);
  CleanCo(g, N);
  if (g.ActiveCorps > 0) --g.ActiveCorps;  // 0 asks for a recount
  BuildWatchListRows(g, 2);
}

void Liquidate(GameState& g, Case& k) {
  const int32_t N = k.N;
  // Marks the case so that SettleStock does not announce new stock, since none is issued in a
  // liquidation.
  k.complete = true;
  QueueNews(g, N, 481);
  if (GetShortData(g, N, 0) == 2) ShortCover(g, 5, 0, N, 0);
  CancelSwaps(g, N, 1);
  CloseContracts(g, N);
  ZeroFigures(g, N);
  WriteOffLoan(g, N);
  if (LeveragedFund(N) && g.IndNum(N) == kFundIndustry)
    QueueNews(g, N, 469, N == kLongFund ? "LONG" : "SHORT");
  // With the old stock cancelled and both fractions at 1, holders lose the whole cost of their
  // stock and bonds.
  k.mode = kCancelled;
  k.r = 1;
  k.h = 1;
  SettleStock(g, k);
  if (g.JBOS(N) > 0) {
    ++g.PendingNewsItem;
    SettleBonds(g, k);
  }
  // Cleared after the settlements, because those book losses to XORD of corporate holders, and the
  // dead company could be among them.
  g.PL(N) = 0;
  g.XORD(N) = 0;
  g.Owner(N) = 0;
  Flush(g);
  Post(g, g.Sym(N) + " has been completely liquidated in bankruptcy.");
  StorylinesEnd(g, N);
  LetGo(g, N);
}

void Reorganization(GameState& g, Case& k) {
  CancelSwaps(g, k.N, 1);
  if (g.MergerBidder == k.N || g.MergerTarget == k.N) CancelMerger(g, k.N);
  // An insurer goes to its regulators only when it has neither bonds nor a loan; with either one
  // it is reorganized like other companies.
  if (k.type == kBankIndustry)
    BankFailure(g, k);
  else if (k.type == kInsurerIndustry && g.JBOS(k.N) == 0 && g.Loan(k.N) == 0)
    InsurerTakeover(g, k);
  else
    Reorganize(g, k);
}

// ---- The final steps ----

void TaxRelief(GameState& g, const Case& k) {
  const int32_t N = k.N;
  // An insurer's relief comes from its takeover and is 0 on other paths; for the rest it is the
  // part of the loan that disappeared. Relief first uses up a negative TaxLossCarry, and half of
  // what is left reduces TaxCred. With a carry of -100 and relief of 160, 60 remain, so TaxCred
  // falls by 30, though not below 0.
  double relief = k.type == kInsurerIndustry ? k.insurer_relief : k.old_loan - g.Loan(N);
  if (relief <= 0) return;
  if (g.TaxLossCarry(N) < 0) {
    g.TaxLossCarry(N) += relief;
    if (g.TaxLossCarry(N) > 0) {
      g.TaxCred(N) = std::max(0.0, g.TaxCred(N) - g.TaxLossCarry(N) / 2);
      g.TaxLossCarry(N) = 0;
    }
  } else if (g.TaxCred(N) > 0) {
    g.TaxCred(N) = std::max(0.0, g.TaxCred(N) - relief / 2);
  }
}

void AfterOrganization(GameState& g, int32_t N) {
  if (g.ST(N) == 1) {
    if (N >= kFirstFund) {
      ReadviseFund(g, N, 1);
      CorpControl(g, N);
      // Once the fund has become a holding company, the test below no longer queues a management
      // change for it.
      if (g.IndNum(N) == kFundIndustry) g.IndNum(N) = kHoldingIndustry;
    } else if (N > kLastBank) {
      ReadviseFund(g, N, 1);
    }
    if (g.IndNum(N) < kHoldingIndustry) QueueMgmtChange(g, N);
  } else if (LeveragedFund(N)) {
    ReviveFunds(g);
  }
}

void FinalSteps(GameState& g, Case& k) {
  FindOptionPositions(g, 0, k.N, 0, 0);
  if (g.OptListed(k.N) == 1) CloseOptions(g, 0, k.N, 2, 0);
  TaxRelief(g, k);
  g.PriceMode = 3;
  StockPrice(g, k.N);
  // Runs after StockPrice, as the lender's new shares are valued by MktValue.
  if (k.reason != kLiquidation && k.type != kBankIndustry && LargeLoss(g, k)) SwapDebtForEquity(g, k);
  AfterOrganization(g, k.N);
}

void Run(GameState& g, Case& k) {
  const int32_t N = k.N;
  if (g.ST(N) != 1) Raise(kNotActive, "bankruptcy of an entity that is not active");
  k.type = g.IndNum(N);
  // Both cells are read and then cleared before other work starts, so the routines called from
  // here do not find the old values in them.
  k.reason = ToInt32(g.PassVal1);
  k.flag = ToInt32(g.PassVal2);
  g.PassVal1 = g.PassVal2 = 0;
  // Kept now because later steps shrink the loan; TaxRelief needs the difference.
  k.old_loan = g.Loan(N);
  if (g.ContingencyReserve(N) > 0) {
    g.EQN(N) += g.ContingencyReserve(N);
    g.ContingencyReserve(N) = g.PendingCharge(N) = 0;
  }
  if (k.reason == kLiquidation) Liquidate(g, k);
  if (k.reason == kInsolvency) Reorganization(g, k);
  FinalSteps(g, k);
  if (g.ST(N) != 1) LetGoOfGoneCompany(g, N, LeftBy::kBankruptcy);
}

}  // namespace

void Post(GameState& g, const std::string& text, int32_t first, int32_t second) {
  g.Headline = text;
  AddNews(g, first, second);
}

void Flush(GameState& g) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
}

bool LargeLoss(GameState& g, const Case& k) { return static_cast<double>(k.loss) > 20.0 * g.ExchRate; }

void CloseContracts(GameState& g, int32_t N) {
  // The first call gets a copy, so CashInFutures works on N whatever happens to that argument.
  int32_t entity = N;
  MarkFuturesToMarket(g, entity);
  CashInFutures(g, N, 2, 1);
}

std::string Amount(double v) { return text::Trim(text::Using("###,", v)); }

void QueueNews(GameState& g, int32_t N, int32_t item, const std::string& text, double amount) {
  g.PendingNewsCorp = N;
  g.PendingNewsItem = item;
  g.PendingNewsText = text;
  g.PendingNewsAmt = ToInt64(amount);
}

void ChargeReserve(GameState& g, int32_t bank, double amount, double floor, bool to_xord) {
  if (!IsBank(bank)) return;
  double& reserve = g.BadDebtReserve(bank);
  // With a reserve of 50, a charge of 80 and a floor of 3, the reserve reaches -30, PL takes -33
  // and the reserve is set to 3. The floor applies only below 0: a reserve left at 1 stays at 1.
  reserve -= amount;
  if (reserve >= 0) return;
  if (to_xord)
    g.XORD(bank) += ToInt64(reserve - floor);
  else
    g.PL(bank) += reserve - floor;
  reserve = floor;
}

}  // namespace tess::bankruptcy

namespace tess {

// The caller puts the reason in PassVal1 (7 for liquidation, 11 for insolvency) and the flag in
// PassVal2 beforehand.
void Bankruptcy(GameState& g, int32_t N) {
  bankruptcy::Case k{.N = N};
  Trap(
      g, "Bankruptcy", [&] { bankruptcy::Run(g, k); }, [] { return std::string("Bankrupt"); },
      [N] { return N; });
}

}  // namespace tess
