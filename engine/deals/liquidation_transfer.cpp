// What passes from a liquidated subsidiary to its parent: liabilities in
// litigation, cash, tax attributes, contracts, the business and its
// management, bank and insurer books, the loan and the stock holdings.
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/liquidation_steps.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "market/holdings.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodity_values.h"
#include "trading/funds.h"
#include "trading/futures.h"
#include "trading/swaps.h"

namespace tess::liquidation {
namespace {

constexpr double kNotableLoss = -25;   // a carryforward below this is worth a note
constexpr double kNotableCredits = 10;
constexpr int32_t kStrikeGoingOn = 10000;
constexpr int32_t kStrikeStarting = 20000;
constexpr int32_t kAdviserIndustry = 37;
constexpr int32_t kFirstNonLender = kFirstCompany;

void Litigation(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  if (g.Defendant == T) g.Defendant = P;
  if (g.ATrustPtf == T) g.ATrustPtf = P;
  if (std::abs(g.AsbestosCorp) == T) {
    g.AsbestosCorp = P;
    g.Headline = g.Sym(P) + " assumes asbestos liability of " + g.Sym(T) + " in ongoing litigation";
  } else if (g.SuperfundCorp == T) {
    g.SuperfundCorp = static_cast<int16_t>(P);
    g.Headline = g.Sym(P) + " assumes 'SuperFund' environmental cleanup liability of " + g.Sym(T);
  }
  Post(g, g.Headline, T, P);
  // The state carries the struck company in its remainder by 10000. With T = 150 and P = 200, both
  // 10150 and 20150 become 20200.
  if (g.StrikeState > kStrikeGoingOn && g.StrikeState % kStrikeGoingOn == T) g.StrikeState = P + kStrikeStarting;
}

void CashMoves(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  // Only an operating T hands over business assets; banks, insurers and holding companies skip
  // this.
  if (c.type > kInsurerIndustry && c.type < kHoldingIndustry) {
    g.BusinessAssets(P) += g.BusinessAssets(T);
    g.BusinessAssets(T) = 0;
  }
  g.Cash(P) += g.Cash(T);
  g.Cash(T) = 0;
  g.DV(T) = 0;
  SetSummary(g, T, text::Trim(text::Str(P)));
}

// The note on attributes lost: codes 1..3 for a holding-company T, 4, 5 and
// 9 for a holding-company parent taking an operating business.
std::string LostNote(GameState& g, const Case& c, int code) {
  const std::string& p = g.Sym(c.P);
  const std::string& t = g.Sym(c.T);
  if (code >= 1 && code <= 3) {
    std::string note = "Tax loss carryovers of " + t + " lost, upon liquidation by " + p;
    if (code == 2) note = text::Replace(note, "loss carryovers", "credits");
    if (code == 3) note = text::Replace(note, "overs", "overs and credits");
    return note;
  }
  if (code != 4 && code != 5 && code != 9) return "";
  std::string note = p + " loses its tax loss carryovers, " + "due to acquiring business of " + t;
  if (code == 5) note = text::Replace(note, "loss carryovers", "credits");
  if (code == 9) note = text::Replace(note, "tax loss carryovers", "tax attributes");
  return note;
}

// Clears n's carryforward and credits; the code of what was worth a note.
int ForfeitAttributes(GameState& g, int32_t n, int loss_code, int credit_code) {
  // The codes add up to distinct sums, 1 + 2 = 3 and 4 + 5 = 9, which LostNote turns back into
  // wording. Both figures are cleared even when they are too small for a note, and then the code
  // stays 0.
  int code = 0;
  if (g.TaxLossCarry(n) < kNotableLoss) code += loss_code;
  if (g.TaxCred(n) > kNotableCredits) code += credit_code;
  g.TaxLossCarry(n) = 0;
  g.TaxCred(n) = 0;
  return code;
}

// Has to run before Results and Reserves, which add T's carryforward and credits to P's, and
// before Business, which overwrites the industry of P that is tested here.
void TaxAttributes(GameState& g, Case& c) {
  const int32_t P = c.P, T = c.T;
  int code = 0;
  if (c.type == kHoldingIndustry) code = ForfeitAttributes(g, T, 1, 2);
  // Cannot overwrite the code of the line above, since the two conditions exclude each other on
  // T's type.
  if (g.IndNum(P) == kHoldingIndustry && c.type != kHoldingIndustry) code = ForfeitAttributes(g, P, 4, 5);
  c.tax_note = LostNote(g, c, code);
  const std::string heir = g.Sym(P) + " succeeds to " + g.Sym(T);
  // Reads T after any forfeiture, so a holding-company T, cleared above, yields no succession
  // note.
  if (g.TaxLossCarry(T) < kNotableLoss)
    c.succession_note = heir + "'s tax loss carryovers in liquidation.";
  else if (g.TaxCred(T) > kNotableCredits)
    c.succession_note = heir + "'s tax credits in non-taxable liquidation.";
  double& tp = g.TaxLossCarry(P);
  double& tt = g.TaxLossCarry(T);
  // When the signs differ the positive side is dropped, so that it does not eat into the loss.
  // With 40 at P and -100 at T, Results then leaves P with -100, not -60.
  if (tp > 0 && tt < 0) tp = 0;
  if (tt > 0 && tp < 0) tt = 0;
}

// T's futures pass to P, or are closed when P may not take them. This comes
// before T's cash moves: marking and closing them books their margin and
// result to T's cash, which must then still go to P, not stay with the
// gone slot.
void GoneFutures(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  if (CountFuturesPositions(g, T) == 0) return;
  TransferFutures(g, T, P);
  if (CountFuturesPositions(g, T) > 0) CashInFutures(g, T, 2, 1);
}

void Contracts(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  // Closes P's whole futures book, including whatever GoneFutures has just handed over from T.
  if (g.CredRating(P) < 5) {
    int32_t parent = P;
    MarkFuturesToMarket(g, parent);
    CashInFutures(g, P, 2, 1);
  }
  // Mind the argument order: P comes first here, but T comes first for the swaps below and for
  // TransferFutures.
  TransferPhysCommod(g, P, T);
  if (g.MergerBidder == T || g.MergerTarget == T) CancelMerger(g, T);
  TransferSwaps(g, T, P);
}

void Results(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  g.TaxLossCarry(P) += g.TaxLossCarry(T);
  g.PL(P) += g.PL(T);
  g.XORD(P) += g.XORD(T);
  // PL1 to PL4 and EarnYTD are cleared without being added to P; only the carryforward, PL and
  // XORD pass on.
  for (auto* t : {&g.TaxLossCarry, &g.PL, &g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD}) (*t)(T) = 0;
  g.XORD(T) = 0;
}

// P and T must differ, or the amount would be added and then wiped; admission refuses P == T.
template <typename V>
void AddAndZero(Table<V>& t, int32_t P, int32_t T) {
  t(P) += t(T);
  t(T) = 0;
}

void BankBorrowers(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    if (g.BA(i) != T || i == T) continue;
    if (IsBank(i) && g.Loan(i) > 0) {
      // P's debt to T would become a debt to itself, so it is cancelled.
      if (i == P)
        g.Loan(P) = 0;
      else
        g.Cash(P) += g.Loan(i);
    } else if (i != P) {
      g.BA(i) = static_cast<int16_t>(P);
    }
  }
  // T's debt to P ends here as well. LoanMoves runs later and then finds nothing to move.
  if (g.BA(T) == P) g.Loan(T) = 0;
}

void BankBooks(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  for (auto* t : {&g.DemandDeposits, &g.BadDebtReserve, &g.CDs, &g.CDsExtra}) (*t)(P) += (*t)(T);
  for (auto* t : {&g.ConsumerLoans, &g.MortgageLoans, &g.Subprime}) AddAndZero(*t, P, T);
  BankBorrowers(g, c);
}

void InsurerBooks(GameState& g, const Case& c) {
  AddAndZero(g.PolicyReserves, c.P, c.T);
  AddAndZero(g.InsInForce, c.P, c.T);
  AddAndZero(g.Subprime, c.P, c.T);
}

// Leaves the count in slot 0 alone; BondHoldings recounts both sides when it is done.
void ClearBondSlot(GameState& g, int32_t n, int32_t k) {
  g.BondHoldIssuer(k, n) = 0;
  g.BondHoldFace(k, n) = 0;
  g.BondHoldCost(k, n) = 0;
}

int32_t UsedBondSlots(GameState& g, int32_t n) {
  int32_t used = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) used += g.BondHoldIssuer(k, n) > 0 ? 1 : 0;
  return used;
}

// T's bond positions join P's of the same issuer, the rest fill P's empty
// slots; P's own bonds received are retired.
void BondHoldings(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  // Merging comes before filling, so that an issuer P already holds does not take up a second
  // slot.
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t issuer = g.BondHoldIssuer(k, P);
    if (issuer <= 0) continue;
    for (int32_t j = 1; j <= kHoldSlots; ++j) {
      if (g.BondHoldIssuer(j, T) != issuer) continue;
      g.BondHoldFace(k, P) += g.BondHoldFace(j, T);
      g.BondHoldCost(k, P) += g.BondHoldCost(j, T);
      ClearBondSlot(g, T, j);
    }
  }
  // The cursor j only moves forward, as each slot it passes is empty or has been emptied. If P
  // uses slots 1 and 3 and T slots 2 and 5, T's go to P's 2 and 4.
  int32_t j = 1;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.BondHoldIssuer(k, P) > 0) continue;
    while (j <= kHoldSlots && g.BondHoldIssuer(j, T) <= 0) ++j;
    if (j > kHoldSlots) break;
    g.BondHoldIssuer(k, P) = g.BondHoldIssuer(j, T);
    g.BondHoldFace(k, P) = g.BondHoldFace(j, T);
    g.BondHoldCost(k, P) = g.BondHoldCost(j, T);
    ClearBondSlot(g, T, j);
  }
  // Waits until T's positions are in, because they may include bonds P issued. With a JBOS of 500
  // and a face of 120 held, 380 remains outstanding.
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.BondHoldIssuer(k, P) != P) continue;
    g.JBOS(P) = ToInt32(static_cast<double>(g.JBOS(P) - g.BondHoldFace(k, P)));
    ClearBondSlot(g, P, k);
    break;
  }
  g.BondHoldIssuer(0, P) = UsedBondSlots(g, P);
  g.BondHoldIssuer(0, T) = UsedBondSlots(g, T);
}

void LenderBooks(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  // Lenders take the management of the side with the higher market value, not a weighted mean as
  // in Business. Operations clears both of T's figures afterwards.
  if (g.MktValue(P) < g.MktValue(T)) g.MgmtQuality(P) = g.MgmtQuality(T);
  AddAndZero(g.ShortBondFace, P, T);
  AddAndZero(g.ShortBondCost, P, T);
  AddAndZero(g.LongBondFace, P, T);
  AddAndZero(g.LongBondCost, P, T);
  if (c.type == kBankIndustry)
    BankBooks(g, c);
  else
    InsurerBooks(g, c);
  BondHoldings(g, c);
}

// The business joins P's: management weighted by size, the smaller side's
// management credited with 3 points first.
void Business(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  const double at = g.WorkingCapital(T), ap = g.WorkingCapital(P);
  if (at > 0 && ap > 0) {
    // Example: T with 100 of capital and quality 60, P with 300 and 70. T is smaller and rises to
    // 63, so P gets (100 * 63 + 300 * 70) / 400 = 68.25, stored as 68. At equal size P gets the
    // points.
    g.MgmtQuality(at < ap ? T : P) += 3;
    g.MgmtQuality(P) = ToInt32((at * g.MgmtQuality(T) + ap * g.MgmtQuality(P)) / (at + ap));
  } else if (at > 1) {
    g.MgmtQuality(P) = g.MgmtQuality(T);
    g.SpendRate(P) = g.SpendRate(T);
  }
  if (at > 2 * ap) g.GR(P) = g.GR(T);
  g.WorkingCapital(P) += at;
  g.IndNum(P) = c.type;
}

void Goodwill(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  // A P numbered below the first company takes no goodwill on its books; T's is charged to P's
  // XORD instead, so 30 of goodwill lowers it by 30.
  if (P >= kFirstNonLender)
    g.Goodwill(P) += g.Goodwill(T);
  else if (T >= kFirstNonLender)
    g.XORD(P) -= ToInt64(g.Goodwill(T));
  // Clears T's working capital too, which is why Business, which reads it, must come first.
  if (T >= kFirstNonLender) g.Goodwill(T) = g.WorkingCapital(T) = 0;
  g.GR(T) = 0;
}

void Operations(GameState& g, const Case& c) {
  if (IsBankOrInsurer(c.type)) {
    LenderBooks(g, c);
  } else {
    if (c.type < kHoldingIndustry) Business(g, c);
    Goodwill(g, c);
  }
  if (c.type == kAdviserIndustry || c.type == kInsurerIndustry) TransferAdvisory(g, c.P, c.T);
  // T's figures are wiped only now, since the branches above still read its management and market
  // value.
  const int32_t T = c.T;
  g.MgmtQuality(T) = 0;
  g.SpendRate(T) = 0;
  g.Shares(T) = 1;
  g.MktValue(T) = 0;
  // From here on T's industry no longer tells what it was; later steps must use c.type, taken at
  // entry.
  if (c.type > kInsurerIndustry) g.IndNum(T) = kHoldingIndustry;
}

// Credits forfeited in TaxAttributes are already zero, so only inherited ones pass to P here.
void Reserves(GameState& g, const Case& c) {
  for (auto* t : {&g.ContingencyReserve, &g.PendingCharge, &g.DV1, &g.DV2, &g.EQN, &g.EQX, &g.TaxAccrued,
                  &g.TaxCred})
    AddAndZero(*t, c.P, c.T);
}

// P's lender takes over the loan from T's. For a loan of 50, P's lender pays out 50 and T's
// receives 50; if both are the same, its cash ends unchanged.
void LoanMoves(GameState& g, const Case& c) {
  const int32_t P = c.P, T = c.T;
  const double loan = g.Loan(T);
  g.Loan(P) += loan;
  if (g.BA(P) > 10) g.Cash(g.BA(P)) -= loan;
  if (g.BA(T) > 10) g.Cash(g.BA(T)) += loan;
  g.Loan(T) = 0;
}

void EmptySlot(GameState& g, int32_t n, int32_t k) {
  g.HoldCorp(k, n) = 0;
  g.HoldShares(k, n) = 0;
  g.HoldCost(k, n) = 0;
}

void StockHoldings(GameState& g, Case& c) {
  const int32_t P = c.P, T = c.T;
  // P's stake in T goes first, which frees its slot for T's holdings; SlotsNeeded counted on that
  // at admission.
  for (int32_t k = 1; k <= kHoldSlots; ++k)
    if (g.HoldCorp(k, P) == T) EmptySlot(g, P, k);
  for (int32_t j = 1; j <= kHoldSlots; ++j) {
    const int32_t held = g.HoldCorp(j, T);
    if (held == 0) continue;
    const int64_t amount = g.HoldShares(j, T);
    const long double cost = g.HoldCost(j, T);
    EmptySlot(g, T, j);
    // Remembered because T's slot is emptied here, while Close resets the consolidation parent of
    // these companies only at its end.
    if (amount >= 80) c.subsidiaries.push_back(held);
    const int32_t k = FindHoldingSlot(g, P, held);
    if (k == 0) continue;
    // Must be tested before the next line writes the slot: a stake that joins one P already has is
    // not a new entry. T's stock in P itself also lands here, for RetireOwnStock to retire.
    if (g.HoldCorp(k, P) != held) ++g.HoldCorp(0, P);
    g.HoldCorp(k, P) = static_cast<int16_t>(held);
    g.HoldShares(k, P) += amount;
    g.HoldCost(k, P) += cost;
  }
}

}  // namespace

bool IsBankOrInsurer(int32_t type) { return type == kBankIndustry || type == kInsurerIndustry; }

// The text may be g.Headline itself, as in Litigation; assigning a string to itself leaves it
// intact.
void Post(GameState& g, const std::string& text, int32_t first, int32_t second) {
  g.Headline = text;
  AddNews(g, first, second);
}

// Expects an admitted case with c.type filled in. The order matters: futures settle before cash
// moves, tax attributes are settled before anything is added up, and a bank's internal debts are
// cancelled in Operations before LoanMoves shifts what is left.
void Transfer(GameState& g, Case& c) {
  Litigation(g, c);
  GoneFutures(g, c);
  CashMoves(g, c);
  TaxAttributes(g, c);
  Contracts(g, c);
  Results(g, c);
  Operations(g, c);
  Reserves(g, c);
  LoanMoves(g, c);
  StockHoldings(g, c);
}

}  // namespace tess::liquidation
