// The remedies of a bank whose cash stays negative with its interbank credit
// used up, tried in a fixed order until the cash is restored: a windfall for
// the hopeless case, deposits, loan portfolio sales, bond and stock issues,
// sales of holdings, loan calls, sales of single loans and, last, capital
// injections.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/entity_ranges.h"
#include "engine/banks/bank_liquidity.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_issues.h"
#include "engine/finance/liquidity.h"
#include "engine/news/company_events.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int kLoanSalePasses = 50;
constexpr int kHeadlinedSales = 3;

struct Deficit {
  int32_t B;
  std::string subject;  // the headline's subject
  std::string stage;    // reported with a run-time error
  int sales = 0;        // single loans sold so far
};

double Shortfall(GameState& g, int32_t B) { return -g.Cash(B); }
bool Restored(GameState& g, int32_t B) { return g.Cash(B) >= 0; }

void Post(GameState& g, const std::string& text, int32_t first) {
  g.Headline = text;
  AddNews(g, first, 0);
}

// A bank that takes `amount` off B's hands: drawn at random, else the
// highest-numbered bank with the cash. `extra` counts toward the drawn
// bank's means. The buyer pays; 0 when there is none.
int32_t FindBuyer(GameState& g, int32_t B, double amount, double extra) {
  int32_t buyer = 0;
  for (int i = 0; i < 101 && buyer == 0; ++i) {
    const auto d = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
    if (g.ST(d) != 1 || g.Cash(d) + extra < 0.9 * amount) continue;
    if (d <= B && g.Cash(d) <= amount) continue;
    buyer = d;
  }
  if (buyer == 0) {
    for (int32_t d = kLastBank; d >= kFirstBank; --d)
      if (d != B && g.ST(d) == 1 && g.Cash(d) + extra > amount) {
        buyer = d;
        break;
      }
  }
  if (buyer != 0) g.Cash(buyer) -= amount;
  return buyer;
}

void RepayExcess(GameState& g, int32_t B) {
  const double x = g.Loan(B) - kInterbankCeiling;
  g.Cash(B) -= x;
  g.Loan(B) -= x;
  if (g.BA(B) > 10) g.Cash(g.BA(B)) += x;
}

// The government a windfall lawsuit was won against; the single-screen
// edition always names the same one.
std::string SuedNation(const GameState& g) {
  if (g.SingleScreen == 1) return "Russian";
  if (g.Seed % 3 == 1) return "British";
  if (g.Seed % 3 == 2) return "German";
  return "Russian";
}

// The hopeless case: total assets below -100 and a deep overdraft.
void Windfall(GameState& g, int32_t B) {
  CorpInfoItems(g, B);
  if (g.TotalAssets >= -100 || g.Cash(B) >= -1000) return;
  g.Cash(B) = 250 + 200 * g.rng.Rnd();
  if (g.TaxLossCarry(B) < 0) g.TaxLossCarry(B) *= 0.55;
  Post(g, g.Sym(B) + " wins massive judgment in lawsuit against " + SuedNation(g) + " government", B);
}

// A well-capitalised bank attracts deposits.
void DepositInflow(GameState& g, int32_t B) {
  const double deposits = g.DemandDeposits(B) + g.CDs(B);
  if (deposits <= 0) return;
  const double ratio = (g.NetWorth + g.BadDebtReserve(B)) / (g.CDsExtra(B) + deposits);
  if (ratio <= 0.085) return;
  g.Cash(B) += 0.05 * deposits;
  g.CDs(B) *= 1.05;
  g.DemandDeposits(B) *= 1.05;
}

std::string Subject(GameState& g, int32_t B) {
  if (5 * g.rng.Rnd() >= 1) return g.Sym(B);
  return g.Sym(B) + (g.rng.Rnd() < 0.5 ? " in liquidity crunch," : " needs funds,");
}

// A quarter of a loan portfolio, at most the shortfall, goes to another bank.
void SellPortfolio(GameState& g, const Deficit& d, Table<int64_t>& book, double floor, const char* what) {
  const int32_t B = d.B;
  CorpInfoItems(g, B);
  const auto held = static_cast<double>(book(B));
  if (held <= floor && held <= 0.15 * g.TotalAssets) return;
  const double amount = std::round(std::min(0.25 * held, Shortfall(g, B)));
  if (amount <= 0) return;
  const int32_t buyer = FindBuyer(g, B, amount, 0);
  if (buyer == 0) return;
  book(B) -= static_cast<int64_t>(amount);
  book(buyer) += static_cast<int64_t>(amount);
  g.Cash(B) += amount;
  if (8 * g.rng.Rnd() < 1) g.Headline = d.subject + what + g.Sym(buyer);
}

void SellSubprime(GameState& g, int32_t B) {
  CorpInfoItems(g, B);
  const auto held = static_cast<double>(g.Subprime(B));
  if (held > 1500 || held > 0.15 * g.TotalAssets) SubprimeTrade(g, B);
}

// Regulators urge long-term capital on a bank without bonds outstanding;
// in the single-screen edition only on a bank under a corporate controller.
void UrgedBondIssue(GameState& g, int32_t B) {
  if (g.JBOS(B) != 0 || (g.SingleScreen == 1 && g.Owner(B) <= 10)) return;
  CorpInfoItems(g, B);
  if (g.CredRating(B) <= 1) return;
  double amount = 0.5 * g.NetWorth;
  if (Shortfall(g, B) < 0.25 * g.NetWorth) amount = 2 * Shortfall(g, B);
  if (amount <= 500 * g.ExchRate || g.LoanRate >= 12.5) return;
  Post(g, "Bank regulators urge " + g.Sym(B) + " to raise long-term capital (bonds).", B);
  IssueBonds(g, B, std::llround(amount));
}

void SellHoldings(GameState& g, int32_t B) {
  CorpInfoItems(g, B);
  if (g.Owner(B) == 0 || g.Owner(B) > 10 || g.LoanBook < 0.1 * g.TotalAssets) StockLiq(g, B);
}

// A bank under a corporate parent is pressed to sell stock.
void UrgedStockIssue(GameState& g, int32_t B) {
  const double need = Shortfall(g, B);
  if (g.Owner(B) <= 10 || RecentIssuerCheck(g, B) == 1) return;
  if (g.CredRating(B) < 2 || g.CredRating(B) > 6 || need <= 200 * g.ExchRate) return;
  int32_t pct = 24;
  if (2 * need < 24 * g.MktValue(B)) pct = 12;
  if (2 * need < 12 * g.MktValue(B)) pct = 6;
  Post(g, "Regulators pressure " + g.Sym(B) + " to shore up its capital, issue stock.", 0);
  g.PassVal1 = pct;
  PubStockIssue(g, B, 1);
  ListIssuerAtRandom(g, B);
}

// Calls up to a tenth of the business loans, the concentrated borrower's
// twice as hard.
void CallLoans(GameState& g, int32_t B) {
  CorpInfoItems(g, B);
  double f = g.BizLoanPort > 0 ? Shortfall(g, B) / g.BizLoanPort : 0;
  int32_t p = text::CInt(100 * f);
  if (p > 10) {
    p = 10;
    f = 0.1;
  }
  if (p < 3) return;
  bool called = false;
  for (int32_t c = kFirstInsurer; c <= kMaxEntity; ++c) {
    if (g.ST(c) != 1 || g.CredRating(c) < 2 || g.BA(c) != B || g.Loan(c) < 10) continue;
    double call = f * g.Loan(c);
    if (c == g.BankFlag(B))
      call *= 2;
    else if (g.CredRating(c) > 6 && g.Cash(c) < 0.2 * call)
      continue;
    g.Loan(c) -= call;
    g.Cash(c) -= call;
    g.Cash(B) += call;
    called = true;
  }
  if (called) Post(g, g.Sym(B) + " forced to call in " + std::to_string(p) + "% of some business loans.", B);
}

void SellCorporateBonds(GameState& g, int32_t B) {
  CorpInfoItems(g, B);
  if (g.CorpBondVal <= 0 || g.LongBondFace(B) + g.ShortBondFace(B) != 0) return;
  if (g.LoanBook < 0.1 * g.TotalAssets) BondLiq(g, B, 2);
}

// The price of a single loan, in percent of face, by the borrower's rating.
int32_t LoanPricePct(int32_t r) {
  if (r == 0) return 50;
  if (r == 1) return 70;
  return 94 + r;
}

void BookLoanSale(GameState& g, int32_t B, int32_t buyer, double discount) {
  if (discount > 0) {
    g.BadDebtReserve(B) -= discount;
    g.BadDebtReserve(buyer) += discount;
  } else {
    g.PL(B) -= discount;
    if (g.BadDebtReserve(buyer) >= -discount) g.BadDebtReserve(buyer) += discount;
  }
  if (g.BadDebtReserve(B) < 0) {
    g.PL(B) += g.BadDebtReserve(B);
    g.BadDebtReserve(B) = 5 * g.ExchRate;
    g.PL(B) -= 5 * g.ExchRate;
  }
}

// Sells company c's loan from B to another bank; false without a buyer.
bool SellOneLoan(GameState& g, Deficit& d, int32_t c) {
  const int32_t pct = LoanPricePct(g.CredRating(c));
  const double discount = g.Loan(c) * (100 - pct) / 100;
  const double proceeds = g.Loan(c) - discount;
  const int32_t buyer = FindBuyer(g, d.B, proceeds, g.Cash(c));
  if (buyer == 0) return false;
  g.Cash(d.B) += proceeds;
  BookLoanSale(g, d.B, buyer, discount);
  g.BA(c) = static_cast<int16_t>(buyer);
  g.Headline = g.Sym(d.B) + " has sold " + g.Sym(c) + " loan to " + g.Sym(buyer) + " at " + std::to_string(pct) +
               "% of face value.";
  if (++d.sales <= kHeadlinedSales) AddNews(g, 0, 0);
  return true;
}

// A loan that may be offered for sale; the single-screen edition does not
// offer the loan of an insolvent borrower.
bool SaleableLoan(GameState& g, int32_t B, int32_t c, double target) {
  if (g.ST(c) != 1 || g.BA(c) != B || g.Loan(c) < 1 || g.Loan(c) > 4 * target) return false;
  return g.SingleScreen != 1 || g.CredRating(c) != 0;
}

// One scan from a start company onward; true when a loan was sold.
bool LoanSalePass(GameState& g, Deficit& d, int pass) {
  const double target = 0.3 * Shortfall(g, d.B);
  const int32_t start = pass == 25 ? kFirstInsurer : static_cast<int32_t>(g.rng.Range(kFirstInsurer, kMaxEntity));
  for (int32_t c = start; c <= kMaxEntity; ++c) {
    if (!SaleableLoan(g, d.B, c, target)) continue;
    if (SellOneLoan(g, d, c)) return true;
  }
  return false;
}

// Sells single loans; true when the cash was restored.
bool SellSingleLoans(GameState& g, Deficit& d) {
  for (int pass = 1; pass <= kLoanSalePasses; ++pass) {
    if (Restored(g, d.B)) return true;
    LoanSalePass(g, d, pass);
  }
  return Restored(g, d.B);
}

void RunRemedies(GameState& g, Deficit& d) {
  const int32_t B = d.B;
  if (g.Loan(B) > kInterbankCeiling) RepayExcess(g, B);
  if (Restored(g, B)) return;
  Windfall(g, B);
  if (Restored(g, B)) return;
  DepositInflow(g, B);
  if (Restored(g, B)) return;
  d.subject = Subject(g, B);
  const std::function<void()> steps[] = {
      [&] { SellPortfolio(g, d, g.ConsumerLoans, 2000, " sells consumer loans to "); },
      [&] { SellPortfolio(g, d, g.MortgageLoans, 1500, " sells mortgage loans to "); },
      [&] { SellSubprime(g, B); },
      [&] { UrgedBondIssue(g, B); },
      [&] { SellHoldings(g, B); },
      [&] { UrgedStockIssue(g, B); },
      [&] { d.stage = "Call"; CallLoans(g, B); },
      [&] { d.stage = "Corporates"; SellCorporateBonds(g, B); },
  };
  for (const auto& step : steps) {
    step();
    if (Restored(g, B)) return;
  }
  d.stage = "Business";
  if (SellSingleLoans(g, d)) return;
  BankCapital(g);
  BankCapital(g);
  if (!Restored(g, B)) g.CreditLine(B) = 1;
}

}  // namespace

void ListIssuerAtRandom(GameState& g, int32_t entry) {
  const auto r = static_cast<int32_t>(g.rng.Range(1, 10));
  if (g.RecentIssuer(r) == 0) g.RecentIssuer(r) = entry;
}

void BankDeficit(GameState& g, int32_t B) {
  if (!IsBank(B) || g.ST(B) != 1) return;
  Deficit d{B, g.Sym(B), "", 0};
  Trap(g, "BankDeficit", [&] { RunRemedies(g, d); }, [&] { return d.stage; }, [B] { return B; });
}

}  // namespace tess
