// Least versions until the options subsystem is built: they keep the ledger
// count and the listed flags, answer whether a holder has positions, and
// close a company's options by removing their records.
#include <algorithm>
#include <cmath>
#include <string>

#include "text/numbers.h"
#include "text/strings.h"
#include "market/holdings.h"
#include "trading/options.h"

namespace tess {
namespace {

double Field(const std::string& record, int n) {
  return text::Val(text::ParseField(record, "|", n));
}

// Rewrites entry 0 when it no longer holds the number of records.
void Recount(Ledger& ledger) {
  int32_t count = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!ledger(i).empty()) ++count;
  if (text::Val(ledger(0)) != count) ledger(0) = text::Str(count);
}

void RefreshListed(GameState& g, int32_t company) {
  g.OptListed(company) = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && Field(g.OptionLedger(i), 1) == company) g.OptListed(company) = 1;
}

// 1, 31, 51 (one company) or 11, 21, 41 (all companies) for calls, puts or both.
int32_t BaseCode(int32_t company, int32_t type) {
  static constexpr int32_t kOne[] = {51, 1, 31};
  static constexpr int32_t kAll[] = {41, 11, 21};
  if (type < 0 || type > 2) return 0;
  return company >= kFirstCorp ? kOne[type] : kAll[type];
}

}  // namespace

int32_t FindOptionPositions(GameState& g, int32_t holder, int32_t company, int32_t type,
                            int32_t /*mode*/) {
  if (company >= -kMaxPlayers && company <= kMaxPlayers && company != 0) return 0;
  Recount(g.OptionLedger);
  if (company >= kFirstCorp) RefreshListed(g, company);
  if (holder == 0 || company < 0) return 0;
  bool bought = false, written = false;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& r = g.OptionLedger(i);
    if (r.empty() || Field(r, 3) != holder) continue;
    if (company > 0 && Field(r, 1) != company) continue;
    if (type != 0 && Field(r, 2) != type) continue;
    bought = bought || Field(r, 4) > 0;
    written = written || Field(r, 4) < 0;
  }
  const int32_t base = BaseCode(company, type);
  if (bought && written) return base + 1;
  return bought ? base : (written ? -base : 0);
}

int32_t FindOptionRecord(GameState& g, int32_t holder, int32_t company) {
  g.PassVal1 = 0;
  const int32_t c = company < 0 ? -company : company;
  const int32_t slot = HoldingSlot(g, holder, c);
  const int32_t stock = (slot > 0) == (company > 0) ? slot : 0;
  const long last = std::min<long>(static_cast<long>(text::Val(g.OptionLedger(0))) + 50, kLedgerSize - 1);
  if (text::Val(g.OptionLedger(0)) == 0) return stock;
  for (long i = 1; i <= last; ++i) {
    const std::string& r = g.OptionLedger(i);
    if (r.empty() || Field(r, 1) != c || Field(r, 3) != holder) continue;
    const double contracts = Field(r, 4);
    const bool call = Field(r, 2) == 1;
    // A bought call or a written put gains as the stock rises.
    const bool bullish = call ? contracts > 0 : contracts < 0;
    if (contracts == 0 || bullish != (company > 0)) continue;
    g.PassVal1 = company > 0 ? std::abs(contracts) : -std::abs(contracts);
    break;
  }
  return stock;
}

int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t value, int32_t mode) {
  RecordCall(g, "CloseOptions", holder, company, value, mode);
  if (holder != 0 || company < kFirstCorp) return 0;
  FindOptionPositions(g, 0, company, 0, 0);
  if (g.OptListed(company) == 0) return 0;
  int32_t closed = 0;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (g.OptionLedger(i).empty() || Field(g.OptionLedger(i), 1) != company) continue;
    g.OptionLedger(i).clear();
    closed = 1;
  }
  FindOptionPositions(g, 0, company, 0, 0);
  return closed;
}

void CheckNakedOptions(GameState& g, int32_t entity) { RecordCall(g, "CheckNakedOptions", entity); }

double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t a, int32_t b) {
  RecordCall(g, "GetNakedOptionLiab", entity, a, b);
  return 0;
}

void ContractsUpdate(GameState& g, const std::string& record, int32_t slot) {
  (void)record;
  if (slot < 1 || slot > kLedgerSize || g.OptionLedger(slot).empty()) return;
  g.OptionLedger(slot).clear();
  Recount(g.OptionLedger);
}

}  // namespace tess
