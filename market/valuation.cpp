#include "market/valuation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/industry_codes.h"
#include "core/trading_levels.h"
#include "engine/finance/corporate_finance.h"
#include "market/bond_prices.h"
#include "market/credit.h"
#include "market/loan_books.h"
#include "market/valuation_receipt.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/contract_ledger.h"
#include "trading/futures/futures_record.h"
#include "trading/options_value.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr std::size_t kResetCells = 21;

// Every result cell a valuation fills before its rating: first those it
// resets, then BorrowPower and what the holdings and levies leave on the way.
std::array<double*, ValuationReceipt::kCells> ResultCells(GameState& g) {
  return {&g.NetWorth,      &g.TotalAssets,     &g.TotalDebt,     &g.AdjNetWorth,    &g.CreditAvail,
          &g.LoanOwed,      &g.StockPortVal,    &g.CorpBondVal,   &g.LongGovBondVal, &g.ShortGovBondVal,
          &g.GovBondVal,    &g.OptionsVal,      &g.LongOptVal,    &g.CiExt4,         &g.FuturesUnreal,
          &g.PhysCommodVal, &g.AccruedTax,      &g.CapitalTaxAccrued, &g.LoanBook,   &g.BizLoanPort,
          &g.LargestLoan,   &g.BorrowPower,     &g.PhysCostTotal, &g.CarbonTaxAmt,   &g.HealthTaxAmt,
          &g.OilTaxAmt,     &g.SharesTaxAmt};
}

// Every result cell but BorrowPower and BondFaceTotal.
void ResetCells(GameState& g) {
  const auto cells = ResultCells(g);
  for (std::size_t i = 0; i < kResetCells; ++i) *cells[i] = 0;
  g.CurLender = 0;
  g.BondsOut = 0;
  g.LenderName.clear();
}

// A corporation without a lender is given one of the first forty banks.
void FindLender(GameState& g, int32_t X) {
  g.LoanOwed = g.Loan(X);
  g.CurLender = g.BA(X);
  if (X >= kFirstCorp && g.CurLender == 0) {
    g.CurLender = static_cast<int32_t>(g.rng.Range(kFirstBank, 50));
    g.BA(X) = static_cast<int16_t>(g.CurLender);
  }
  if (g.CurLender > 0) g.LenderName = g.CorpName(g.CurLender);
  if (X >= kFirstCorp) g.BondsOut = g.JBOS(X);
}

// A corporation holds whole percentages of a company, a player shares.
// The slots are read through a const view, so that valuing an entity does
// not note its holdings as written for the lists that follow them.
void ValueStocks(GameState& g, int32_t X) {
  const GameState& held = g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = held.HoldCorp(k, X);
    if (c <= 0) continue;
    const auto amount = static_cast<double>(held.HoldShares(k, X));
    const double price = X >= kFirstCorp ? g.MktValue(c) : Div(g.MktValue(c), g.Shares(c));
    g.StockPortVal += price * amount;
  }
}

// A bank carries the bonds of sound issuers and its government bonds at
// cost; everyone else at market. A player's faces count in bonds of 1,000.
void ValueBonds(GameState& g, int32_t X, ValuationReceipt* receipt) {
  const double mult = X >= kFirstCorp ? 1 : 1000;
  const bool bank = IsBank(X);
  const GameState& held = g;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t i = held.BondHoldIssuer(k, X);
    if (i <= 0) continue;
    if (i == X && receipt) receipt->reads_own_issue = true;
    if (bank && g.CredRating(i) > 1) {
      g.CorpBondVal += static_cast<double>(held.BondHoldCost(k, X));
    } else {
      g.CorpBondVal += 0.01 * g.BondPrice(i).ToDouble() * static_cast<double>(held.BondHoldFace(k, X)) * mult;
    }
  }
  if (bank) {
    g.LongGovBondVal = static_cast<double>(g.LongBondCost(X));
    g.ShortGovBondVal = static_cast<double>(g.ShortBondCost(X));
  } else {
    g.LongGovBondVal = g.LongBondPrice * static_cast<double>(g.LongBondFace(X)) * 0.01 * mult;
    g.ShortGovBondVal = g.ShortBondPrice * static_cast<double>(g.ShortBondFace(X)) * 0.01 * mult;
  }
  g.GovBondVal = g.LongGovBondVal + g.ShortGovBondVal;
}

// A bank not held by a player and rated above BB lends again.
void ValueLoanBook(GameState& g, int32_t X) {
  if (g.Owner(X) >= kFirstCorp && g.CredRating(X) > 6) g.CreditLine(X) = 0;
  const LoanBookTotals t = BankLoanBook(g, X);
  g.LoanBook = t.book;
  g.BizLoanPort = t.business;
  g.LargestLoan = t.largest;
}

void AccrueTaxes(GameState& g, int32_t X) {
  if (g.IndNum(X) == kFundIndustry) return;  // funds pay no corporate tax
  double t = static_cast<double>(g.XORD(X)) + g.PL(X) + 0.35 * g.DV1(X) + 0.5 * g.DV2(X) + g.TaxAccrued(X);
  if (g.TaxLossCarry(X) < 0) t += g.TaxLossCarry(X);
  if (IsBank(X)) {
    t -= text::RoundHalfEven(0.25 * (g.BadDebtReserve(X) - 0.012 * g.LoanBook));
    t -= 0.005 * (g.DemandDeposits(X) + g.CDs(X) + g.CDsExtra(X));
  }
  t = t <= 0 ? 0 : 0.01 * g.CorpTaxRate * t;
  t -= g.TaxCred(X);
  g.AccruedTax = t < 0 ? 0 : t;
  if (g.Difficulty > 2) g.CapitalTaxAccrued = SpecialLevy(g, X);
}

// Fills TotalAssets and TotalDebt by the kind of entity; returns the
// liabilities.
double BalanceSheet(GameState& g, int32_t X) {
  if (X < kFirstCorp) {
    MarkToMarket(g);  // may move cash
    GetOptionsPortfolVal(g, X);
    g.FuturesUnreal = GetCommodPortVal(g, X);
  } else if (!IsBank(X)) {
    GetCommodPortVal(g, X);
  }
  const double common = g.GovBondVal + g.Cash(X) + g.CorpBondVal + g.StockPortVal;
  if (X < kFirstCorp) {
    g.TotalAssets = common + g.OptionsVal + static_cast<double>(g.ShortMargin(X)) + g.FuturesUnreal +
                    static_cast<double>(g.CommodMargin(X));
    g.TotalDebt = g.LoanOwed;
    return g.TotalDebt;
  }
  g.TotalDebt = g.BondsOut + g.LoanOwed + g.AccruedTax;
  if (IsBank(X)) {
    const double reserve = g.BadDebtReserve(X) > 0 ? g.BadDebtReserve(X) : 0;
    g.TotalAssets = common + (g.LoanBook - reserve);
    return g.CDsExtra(X) + g.CDs(X) + g.DemandDeposits(X) + g.TotalDebt;
  }
  const double futures = g.FuturesUnreal + static_cast<double>(g.CommodMargin(X));
  if (g.IndNum(X) == kInsurerIndustry) {
    g.TotalAssets = common + futures + static_cast<double>(g.Subprime(X));
    return g.PolicyReserves(X) + g.TotalDebt + g.ContingencyReserve(X);
  }
  g.TotalAssets = common + g.BusinessAssets(X) + g.WorkingCapital(X) + g.Goodwill(X) + futures + g.PhysCommodVal;
  return g.ContingencyReserve(X) + g.TotalDebt;
}

// The bonds are priced on the debt net of cash; the rating that stays is
// the one on the full debt.
void RateAndPriceBonds(GameState& g, int32_t X) {
  if (X >= kFirstCorp && g.JBOS(X) > 0) {
    const double full = g.TotalDebt;
    if (g.Cash(X) > 0) g.TotalDebt = std::max(g.TotalDebt - g.Cash(X), 0.0);
    GetCredRating(g, X);
    JunkBondPrice(g, X);
    g.TotalDebt = full;
  }
  GetCredRating(g, X);
}

struct Promotion {
  int32_t level;
  const char* privilege;  // empty for the millionaires' level
};

// The first row that applies; level 0 when none does.
Promotion NextLevel(GameState& g, int32_t X) {
  const int32_t level = g.TradingLevel(X);
  const double nw = g.NetWorth;
  const double e = g.ExchRate;
  const auto reaches = [&](int32_t next) { return nw >= LevelWorth(next) * e; };
  if (level == 0 && reaches(kMarginLevel)) return {kMarginLevel, "margin trades"};
  if (level < kShortLevel && reaches(kShortLevel)) return {kShortLevel, "short selling"};
  if (level < kOptionsLevel && reaches(kOptionsLevel)) return {kOptionsLevel, "options trading"};
  if (level < kFuturesLevel && reaches(kFuturesLevel)) return {kFuturesLevel, "futures trading"};
  if (level == kFuturesLevel && nw >= LevelWorth(kMillionaireLevel) && g.CurrencyCode == "USA")
    return {kMillionaireLevel, ""};
  return {0, ""};
}

void AnnouncePromotion(GameState& g, int32_t X, const Promotion& p) {
  g.Headline = g.CorpName(X) + " ZAVEZE STATUS RAISED to permit " + p.privilege;
  if (X == g.PLAYER) {
    std::string notice = g.Headline +
                         ", after demonstrating considerable investment acumen and having achieved a significant " +
                         "increase in net worth, to " + text::Trim(g.CurrencySym) +
                         text::Trim(text::Using("* #####,", g.NetWorth));
    if (g.SingleScreen != 1) notice += g.CurrencyUnit;
    // The options and futures desks stay shut in the game's first month,
    // while the broker reviews the applications: the notice says so.
    if (p.level >= kOptionsLevel && ApplicationsPending(g))
      notice += ". You may begin " + std::string(p.privilege) + " at the beginning of February, " +
                "once your broker has approved your application.";
    ShowMesg(g, notice);
  }
  AddNews(g, 0, 0);
  // A computer player's broker lends it money to use its new privilege.
  if (g.IsComputer(X) == 1 && g.SingleScreen != 1) {
    g.Loan(X) += 75000.0 * g.ExchRate;
    g.Cash(X) += 75000.0 * g.ExchRate;
  }
}

void PromotePlayer(GameState& g, int32_t X) {
  if (g.CheatMark(X) > 5) return;  // frozen for good after cheating
  const Promotion p = NextLevel(g, X);
  if (p.level == 0) return;
  g.TradingLevel(X) = p.level;
  if (p.level < 1000) {
    AnnouncePromotion(g, X, p);
  } else if (X == g.PLAYER && g.IsComputer(X) != 1) {
    std::string notice = std::string("Congratulations! Welcome to the 'Millionaires' Club.' ") +
                         "You have now become an elite trader, one of the few who has achieved a net "
                         "worth of $1 million or more!";
    ShowMesg(g, notice);
  }
}

// Everything a valuation computes before the rating.
void ValueHoldings(GameState& g, int32_t X, ValuationReceipt* receipt) {
  const bool corp = X >= kFirstCorp;
  FindLender(g, X);
  ValueStocks(g, X);
  if (corp) g.PhysCommodVal = PhysHoldingValue(g, X, "");
  TreasBondPrice(g);
  ValueBonds(g, X, receipt);
  if (IsBank(X)) ValueLoanBook(g, X);
  if (corp) AccrueTaxes(g, X);
  const double liabilities = BalanceSheet(g, X);
  g.NetWorth = g.TotalAssets - liabilities;
  if (corp && g.NetWorth < 0 && g.ContingencyReserve(X) > 0) g.PendingCharge(X) = -g.ContingencyReserve(X);
  g.AdjNetWorth = corp ? g.NetWorth : g.NetWorth - g.LongOptVal;
  if (!IsBank(X)) BorrowingCapacity(g, X);
  g.BorrowPower = g.CreditAvail + g.Cash(X);
}

// The rating and bond pricing, then a player's promotion or a company's
// bargain draw.
void RateAndConclude(GameState& g, int32_t X) {
  g.BondFaceTotal = 0;
  RateAndPriceBonds(g, X);
  if (X < kFirstCorp) {
    PromotePlayer(g, X);
    return;
  }
  // A stock far below its book value is now and then the bargain of the moment.
  if (0.0083 * g.NetWorth > g.MktValue(X) && 20 * g.rng.Rnd() < 1) g.BargainCorp = X;
}

// Only a non-bank corporation's valuation is kept: a player's moves cash
// and a bank's revalues its loan book.
bool Keepable(int32_t X) { return X >= kFirstCorp && !IsBank(X); }

void Keep(GameState& g, int32_t X, ValuationReceipt& r) {
  const auto cells = ResultCells(g);
  for (std::size_t i = 0; i < cells.size(); ++i) r.cells[i] = *cells[i];
  r.lender = g.CurLender;
  r.bonds_out = g.BondsOut;
  r.levy_count = g.LevyCount;
  r.entity = X;
}

void Restore(GameState& g, const ValuationReceipt& r) {
  const auto cells = ResultCells(g);
  for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = r.cells[i];
  g.CurLender = r.lender;
  g.BondsOut = r.bonds_out;
  g.LevyCount = r.levy_count;
  // The name as the lender search gives it: the same names, unwritten since.
  if (r.lender > 0) {
    g.LenderName = g.CorpName(r.lender);
  } else {
    g.LenderName.clear();
  }
}

// Whether valuing X now would compute the kept cells again: the rating step
// may since have raised the issue outstanding or repriced an own issue
// held; a lender of its own would have its freeze read against the new
// rating; a futures position settles its margin anew.
bool StillHolds(GameState& g, int32_t X, const ValuationReceipt& r) {
  if (r.entity != X || r.reads_own_issue || !Keepable(X) || g.ST(X) != 1) return false;
  if (g.BA(X) != r.lender || r.lender == X || g.JBOS(X) != r.bonds_out) return false;
  return StatedCount(g.FuturesLedger) == 0 || futures::RecordsOf(g, X).empty();
}

// A receipt is kept only of a valuation that met no error: one that did may
// have left cells unfinished, and a second one would meet the error again.
void ValueActive(GameState& g, int32_t X, ValuationReceipt* receipt) {
  const uint64_t errors = g.errors_caught;
  ValueHoldings(g, X, receipt);
  if (receipt && Keepable(X) && g.errors_caught == errors) Keep(g, X, *receipt);
  RateAndConclude(g, X);
}

// A valuation's body under its error trap.
template <typename Body>
void Trapped(GameState& g, int32_t X, Body&& body) {
  Trap(g, "CorpInfoItems", body, [&] { return "X&=" + text::Str(X); }, [&] { return X; });
}

void ValueEntity(GameState& g, int32_t X, ValuationReceipt* receipt) {
  if (receipt) *receipt = ValuationReceipt{};
  Trapped(g, X, [&] {
    if (X < 1 || (X < kFirstCorp && X > g.NumPlayers)) return;
    ResetCells(g);
    if (g.ST(X) != 1) return;
    ValueActive(g, X, receipt);
  });
}

}  // namespace

void CorpInfoItems(GameState& g, int32_t X) { ValueEntity(g, X, nullptr); }

void CorpInfoItems(GameState& g, int32_t X, ValuationReceipt& receipt) { ValueEntity(g, X, &receipt); }

bool CorpInfoItemsAgain(GameState& g, int32_t X, const ValuationReceipt& receipt) {
  if (!StillHolds(g, X, receipt)) {
    CorpInfoItems(g, X);
    return false;
  }
  Trapped(g, X, [&] {
    Restore(g, receipt);
    RateAndConclude(g, X);
  });
  return true;
}

}  // namespace tess
