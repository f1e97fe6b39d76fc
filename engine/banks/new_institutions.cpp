// New banks and insurers, and the dormant identities every new entity takes.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/new_entities.h"
#include "engine/finance/bond_issues.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/active_corps.h"
#include "market/loan_trading.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/vacate.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"

namespace tess {
namespace {

// The dormant slot a new entity of `type` in `slot` may take its identity from.
int32_t DormantCandidate(GameState& g, int32_t slot, int16_t type) {
  if (slot > 1500) return static_cast<int32_t>(g.rng.Range(slot + 1, kLastCompany));
  if (type == kBankIndustry) return static_cast<int32_t>(g.rng.Range(slot, kLastBank));
  if (type == kInsurerIndustry) return static_cast<int32_t>(g.rng.Range(slot, kLastInsurer));
  return static_cast<int32_t>(g.rng.Range(slot + 1, slot + 7));
}

// The founding cost: a tenth of the capital, at most 200 x ExchRate; booked
// as a loss. Returns the capital left.
double PayFoundingCost(GameState& g, int32_t slot, double capital) {
  const double cost = std::min(0.1 * capital, 200.0 * g.ExchRate);
  g.PL(slot) -= cost;
  return capital - cost;
}

void StartSelfControlled(GameState& g, int32_t slot) {
  CleanSlotForNewcomer(g, slot);
  g.ST(slot) = 1;
  g.Owner(slot) = slot;
}

// First price, place in the index, and the count of active corporations.
void List(GameState& g, int32_t slot) {
  g.PriceMode = 3;
  StockPrice(g, slot);
  AdjIndexDivisor(g, slot, 100);
  g.SubsidSince(slot) = g.Year;
  CountActiveCorps(g);
  SplitCheck(g, slot);
}

bool ActiveBank(GameState& g, int32_t b) { return g.ST(b) == 1 && g.IndNum(b) == kBankIndustry; }

// A bank drawn at random among the active ones; 0 when none is active.
int32_t AnyActiveBank(GameState& g) {
  bool any = false;
  for (int32_t b = kFirstBank; b <= kLastBank && !any; ++b) any = ActiveBank(g, b);
  if (!any) return 0;
  for (;;) {
    const auto b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
    if (ActiveBank(g, b)) return b;
  }
}

// Up to 100 draws for an active bank of country c.
int32_t HomeBank(GameState& g, int32_t c) {
  for (int i = 0; i < 100; ++i) {
    const auto b = static_cast<int32_t>(g.rng.Range(kFirstBank, kLastBank));
    if (ActiveBank(g, b) && g.Country(b) == c) return b;
  }
  return 0;
}

// Countries without banks of their own borrow from a neighbour's.
int32_t BankingCountry(int32_t c) {
  static constexpr std::pair<int32_t, int32_t> kNeighbour[] = {
      {22, 2}, {48, 8}, {17, 25}, {49, 25}, {14, 45}, {20, 12}, {9, 5}, {21, 27}, {35, 27}};
  for (const auto& [from, to] : kNeighbour)
    if (c == from) return to;
  return c;
}

void BankBalanceSheet(GameState& g, int32_t slot, double c) {
  g.ConsumerLoans(slot) = ToInt64(0.21 * c);
  g.MortgageLoans(slot) = ToInt64(0.08 * c);
  g.Subprime(slot) = ToInt64(0.16 * c);
  g.CDs(slot) = 0.75 * c;
  g.DemandDeposits(slot) = 0.15 * c;
  g.Cash(slot) = 0.55 * c + g.CDs(slot) + g.DemandDeposits(slot);
}

// Whether the new bank may bid for borrower k's loan: an active borrower of
// another, not small, bank that has less than half its loan in cash.
bool TroubledBorrower(GameState& g, int32_t slot, int32_t k) {
  if (g.ST(k) != 1 || g.BA(k) == slot || g.Cash(k) > 0.5 * g.Loan(k)) return false;
  return SmallBank(g, g.BA(k)) == 0;
}

// The new bank buys the loans of troubled borrowers that fit its cash.
void BuyTroubledLoans(GameState& g, int32_t slot, int32_t mode) {
  for (int32_t k = kFirstInsurer; k <= kMaxEntity; ++k) {
    if (!TroubledBorrower(g, slot, k)) continue;
    const double loan = g.Loan(k), cash = g.Cash(slot);
    if (!(0.2 * cash < loan && loan < 0.4 * cash && loan > 250)) continue;
    if (!g.Headline.empty()) AddNews(g, 0, 0);
    const int32_t lender = g.BA(k);
    if (g.Loan(lender) > 0 || g.rng.Rnd() * 7 < 1) {
      CorpInfoItems(g, k);
      LoanAcq(g, slot, lender, k);
      if (mode != 0) AddNews(g, 0, 0);
      else g.Headline.clear();
    }
    if (g.Cash(slot) < 50) break;
  }
}

// A reserve against the business loans just bought.
void ReserveForBoughtLoans(GameState& g, int32_t slot) {
  g.CDsExtra(slot) = 0;
  CorpInfoItems(g, slot);
  if (g.BizLoanPort <= 0) return;
  const double r = g.BizLoanPort * (0.002 + 0.01 * g.rng.Rnd());
  g.BadDebtReserve(slot) += r;
  g.PL(slot) -= r;
}

}  // namespace

int32_t FindDormantCo(GameState& g, int32_t slot, int16_t type) {
  if (slot < kFirstCorp) return 0;
  int32_t d = DormantCandidate(g, slot, type);
  if (d > kMaxEntity || g.IndNum(d) != type || g.ST(d) != 0) d = 0;
  if (d > 10) {
    g.NamesChanged = 1;
    std::swap(g.CorpName(slot), g.CorpName(d));
    std::swap(g.Sym(slot), g.Sym(d));
    std::swap(g.Country(slot), g.Country(d));
  }
  return d;
}

void CreateBank(GameState& g, int32_t slot, int32_t mode) {
  Trap(
      g, "CreateBank",
      [&] {
        StartSelfControlled(g, slot);
        double c = g.PassVal2;
        g.PassVal2 = 0;
        c = PayFoundingCost(g, slot, c);
        g.Shares(slot) = 2;
        g.MgmtQuality(slot) = ToInt32(-5 + 12 * g.rng.Rnd());
        g.SpendRate(slot) = ToInt16(6 * g.rng.Rnd());
        // The first bank has no bank before it to borrow from.
        g.BA(slot) = static_cast<int16_t>(slot > kFirstBank ? slot - 1 : 0);
        BankBalanceSheet(g, slot, c);
        FindDormantCo(g, slot, kBankIndustry);
        if (g.PrimeTarget < 6.25f) IssueBonds(g, slot, ToInt64(c));
        BuyTroubledLoans(g, slot, mode);
        ReserveForBoughtLoans(g, slot);
        List(g, slot);
      },
      [&] { return "  New Bank #" + std::to_string(slot); });
}

void BuyLoans(GameState& g) {
  Trap(
      g, "BuyLoans",
      [&] {
        int32_t slot = 61;
        while (slot <= kLastBank && g.ST(slot) == 1) ++slot;
        if (slot > kLastBank) return;
        g.PassVal2 = 6000 + 4000 * g.rng.Rnd();
        CreateBank(g, slot, 2);
      },
      [&] { return "  CoCount #" + std::to_string(g.COCNT); });
}

void CreateInsurer(GameState& g, int32_t slot, int32_t announce) {
  Trap(
      g, "CreateInsurer",
      [&] {
        StartSelfControlled(g, slot);
        double c = g.PassVal1;
        g.MktValue(slot) = 0.03 * c;
        c = PayFoundingCost(g, slot, c);
        g.Cash(slot) = c;
        g.PolicyReserves(slot) = std::min(1.4 * c + 0.6 * c * g.rng.Rnd(), 5000.0 * g.ExchRate);
        g.Cash(slot) += g.PolicyReserves(slot);
        g.PassVal1 = 0;
        FindDormantCo(g, slot, kInsurerIndustry);
        const int32_t country = BankingCountry(g.Country(slot));
        int32_t bank = country > 0 ? HomeBank(g, country) : 0;
        if (bank == 0) bank = AnyActiveBank(g);
        g.BA(slot) = static_cast<int16_t>(bank);
        // Without any active bank there is no lender, and so no first loan.
        if (bank > 0) {
          g.Cash(slot) += g.PassVal2;
          g.Cash(bank) -= g.PassVal2;
          g.Loan(slot) = g.PassVal2;
        }
        g.PassVal2 = 0;
        g.MgmtQuality(slot) = ToInt32(-5 + 12 * g.rng.Rnd());
        g.SpendRate(slot) = static_cast<int16_t>(g.rng.Range(1, 3) + std::abs(g.MgmtQuality(slot)));
        g.GR(slot) = ToInt16(5 + 8 * g.rng.Rnd());
        if (!g.Headline.empty()) AddNews(g, 0, 0);
        g.Headline = "New insurer " + g.CorpName(slot) + " (" + g.Sym(slot) + ") expanding aggressively.";
        if (announce > 0) AddNews(g, 0, 0);
        g.Shares(slot) = 0.5;
        List(g, slot);
      },
      [&] { return "  Co. Count # " + std::to_string(slot); });
}

}  // namespace tess
