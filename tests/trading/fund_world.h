// The fund slots in a running market: a lending bank, funds and companies
// with a price, stakes written as the holdings tables keep them, and the
// records the funds own in the futures ledger.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "market/holdings.h"
#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing {

class FundWorld : public FuturesTest {
 protected:
  static constexpr int32_t kBank = 20;

  FundWorld() {
    g.Year = g.StartYear + 2;
    g.EndYear = g.StartYear + 10;
    g.Quarter = 2;
    g.COCNT = 800;
    Company(kBank, 1, "BANK", 50000);
  }

  // An active corporation of `industry` worth `value`, wholly public.
  void Company(int32_t n, int32_t industry, const std::string& sym, double cash = 1000, double value = 10) {
    Owner(n, industry, sym);
    g.Cash(n) = cash;
    g.MktValue(n) = value;
    g.Shares(n) = 1;
    g.CredRating(n) = 9;
    if (n != kBank) g.BA(n) = kBank;
  }
  void Fund(int32_t n, const std::string& sym, double cash) {
    Company(n, 71, sym, cash);
    g.FundAdviser(n) = 700;
    g.FundFee(n) = 0.5f;
  }
  void Hold(int32_t holder, int32_t k, int32_t company, int64_t pct) {
    g.HoldCorp(k, holder) = static_cast<int16_t>(company);
    g.HoldShares(k, holder) = pct;
    g.HoldCorp(0, holder) = static_cast<int16_t>(std::max<int>(g.HoldCorp(0, holder), k));
  }
  void NoHoldings(int32_t holder) {
    for (int32_t k = 0; k <= 15; ++k) {
      g.HoldCorp(k, holder) = 0;
      g.HoldShares(k, holder) = 0;
    }
  }
  // Fills slots 1..count of the fund with small stakes in companies of
  // `industry` numbered from `first`.
  void Stakes(int32_t fund, int32_t count, int32_t first, int32_t industry) {
    for (int32_t k = 1; k <= count; ++k) {
      Company(first + k, industry, "S" + std::to_string(first + k), 100, 1);
      Hold(fund, k, first + k, 1);
    }
  }
  int64_t Stake(int32_t holder, int32_t company) {
    const int32_t k = HoldingSlot(g, holder, company);
    return k == 0 ? 0 : g.HoldShares(std::abs(k), holder);
  }
  // The futures records of `owner`, in ledger order.
  std::vector<std::string> FuturesOf(int32_t owner) {
    std::vector<std::string> out;
    for (long i = 1; i <= 1000; ++i)
      if (text::Val(text::ParseField(g.FuturesLedger(i), "|", 2)) == owner) out.push_back(g.FuturesLedger(i));
    return out;
  }
  void ClearNews() {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
  bool PostedPart(const std::string& part) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace tess::testing
