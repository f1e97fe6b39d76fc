/*
 * Answers who borrows from a lender and which companies belong to an industry without scanning the
 * entities on each call. The lists and loan sums are kept in g.Members with the versions of the
 * tables they were made from, and a lookup remakes them when those versions have moved on. With
 * keeping switched off, or for a key out of range, lookups survey the entities afresh.
 * MemberListsHold checks the kept data against a fresh build, and ClearNegativeLoans uses the sign
 * knowledge of the Loan table to skip needless work.
 */
#include "market/member_lists.h"

#include <bit>
#include <cstring>

#include "market/market_tables.h"

namespace tess {
namespace {

// Build applies the same conditions in its own loop; a change to either has to be made in both, or
// kept and surveyed lists would differ.
bool Borrows(GameState& g, int32_t j, int32_t lender) {
  return j > kLastBank && g.ST(j) == 1 && g.BA(j) == lender;
}

bool Belongs(GameState& g, int32_t e, int32_t industry) {
  return e >= kFirstCompany && g.ST(e) == 1 && g.IndNum(e) == industry;
}

using Lists = std::vector<std::vector<int16_t>>;

// Each lender's borrowers and each industry's companies, in one pass.
void Build(GameState& g, Lists& borrowers, Lists& industry) {
  borrowers.assign(kMaxEntity + 1, {});
  industry.assign(kMaxIndustry + 1, {});
  // Ascending order matches Survey, so loans are added in the same order on both paths and
  // rounding cannot make the sums differ.
  for (int32_t e = kLastBank + 1; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1) continue;
    const int32_t lender = g.BA(e);
    // A lender out of range gets no list here; Borrowers sends such a key to Survey instead.
    if (lender >= 0 && lender <= kMaxEntity) borrowers[lender].push_back(static_cast<int16_t>(e));
    const int32_t ind = g.IndNum(e);
    if (e >= kFirstCompany && ind >= 0 && ind <= kMaxIndustry) industry[ind].push_back(static_cast<int16_t>(e));
  }
}

// Both groupings are remade together, so all three versions are stamped even when only one table
// changed.
void Rebuild(GameState& g) {
  MemberLists& m = g.Members;
  m.st = g.ST.Version();
  m.ba = g.BA.Version();
  m.ind = g.IndNum.Version();
  Build(g, m.borrowers, m.industry);
}

// True when the lists are kept (not switched off); rebuilds them first
// when ST or the other table a lookup depends on has been written since.
template <typename T>
bool Current(GameState& g, const TableStamp& built_from, const TrackedTable<T>& depends_on) {
  MemberLists& m = g.Members;
  if (!m.enabled) return false;
  // built_from is the stamp of the grouping being asked for, so a write to IndNum alone does not
  // make a borrower lookup rebuild.
  if (m.st != g.ST.Version() || built_from != depends_on.Version()) Rebuild(g);
  return true;
}

// The result lives in one shared buffer that the next survey overwrites, so a caller has to finish
// with it or copy it first.
template <typename Test>
const std::vector<int16_t>& Survey(GameState& g, Test member) {
  std::vector<int16_t>& list = g.Members.surveyed;
  list.clear();
  for (int32_t e = 1; e <= kMaxEntity; ++e)
    if (member(e)) list.push_back(static_cast<int16_t>(e));
  return list;
}

// Whether a cell lo..hi carries a sign bit: every negative value does (and
// -0 and some NaNs, which the caller's exact test then passes over). The
// raw bits are ORed two cells at a time into four independent lanes, so the
// read of the whole table is a short run of vector loads.
bool AnySignSet(const TrackedTable<double>& t, long lo, long hi) {
  using Pair = uint64_t __attribute__((vector_size(16)));
  const double* cell = t.Data() + (lo - t.Lo());
  const long n = hi - lo + 1;
  const auto pair_at = [&](long i) {
    Pair bits;
    // memcpy reads the raw bits of the doubles without alignment or aliasing trouble.
    std::memcpy(&bits, cell + i, sizeof bits);
    return bits;
  };
  Pair a = {}, b = {}, c = {}, d = {};
  long i = 0;
  // Takes whole groups of eight cells; the loop further down takes the rest. Of 21 cells, 16 go
  // through the lanes and 5 through that loop.
  for (; i + 8 <= n; i += 8) {
    a |= pair_at(i);
    b |= pair_at(i + 2);
    c |= pair_at(i + 4);
    d |= pair_at(i + 6);
  }
  const Pair all = a | b | c | d;
  uint64_t rest = all[0] | all[1];
  for (; i < n; ++i) {
    uint64_t bits;
    std::memcpy(&bits, cell + i, sizeof bits);
    rest |= bits;
  }
  // Bit 63 is the sign of a double, and ORing keeps it set if a single cell had it.
  return (rest >> 63) != 0;
}

BorrowerLoanSums SumLoans(GameState& g, int32_t lender, const std::vector<int16_t>& borrowers) {
  BorrowerLoanSums b;
  for (const int32_t j : borrowers) {
    // An entity that is its own lender does not count as its own borrower.
    if (j == lender) continue;
    b.total += g.Loan(j);
    // On a tie the lower-numbered borrower stays: loans of 300, 500 and 500 by entities 20, 30 and
    // 40 name 30.
    if (g.Loan(j) > b.largest) {
      b.largest = g.Loan(j);
      b.largest_borrower = j;
    }
  }
  return b;
}

bool Kept(const GameState& g, const MemberLists::KeptLoans& k) {
  return k.loan == g.Loan.Version() && k.st == g.ST.Version() && k.ba == g.BA.Version();
}

// Compares bits instead of values, so 0 and -0 differ while identical NaNs match.
bool SameBits(const BorrowerLoanSums& a, const BorrowerLoanSums& b) {
  return std::bit_cast<uint64_t>(a.total) == std::bit_cast<uint64_t>(b.total) &&
         std::bit_cast<uint64_t>(a.largest) == std::bit_cast<uint64_t>(b.largest) &&
         a.largest_borrower == b.largest_borrower;
}

// Whether every kept list and sum that its versions call current matches
// `borrowers` and `industry`, made afresh.
bool KeptMatch(GameState& g, const Lists& borrowers, const Lists& industry) {
  // Outdated lists are not a mismatch, since the next lookup replaces them; only data still
  // claimed as current is compared.
  const MemberLists& m = g.Members;
  if (m.st == g.ST.Version()) {
    if (m.ba == g.BA.Version() && m.borrowers != borrowers) return false;
    if (m.ind == g.IndNum.Version() && m.industry != industry) return false;
  }
  for (std::size_t lender = 0; lender < m.loans.size(); ++lender) {
    const auto& k = m.loans[lender];
    const auto n = static_cast<int32_t>(lender);
    if (Kept(g, k) && !SameBits(k.sums, SumLoans(g, n, borrowers[lender]))) return false;
  }
  return true;
}

}  // namespace

const std::vector<int16_t>& Borrowers(GameState& g, int32_t lender) {
  if (lender >= 0 && lender <= kMaxEntity && Current(g, g.Members.ba, g.BA)) return g.Members.borrowers[lender];
  return Survey(g, [&](int32_t j) { return Borrows(g, j, lender); });
}

const std::vector<int16_t>& IndustryMembers(GameState& g, int32_t industry) {
  if (industry >= 0 && industry <= kMaxIndustry && Current(g, g.Members.ind, g.IndNum)) return g.Members.industry[industry];
  return Survey(g, [&](int32_t e) { return Belongs(g, e, industry); });
}

BorrowerLoanSums BorrowerLoans(GameState& g, int32_t lender) {
  MemberLists& m = g.Members;
  if (!m.enabled || lender < 0 || lender > kMaxEntity) return SumLoans(g, lender, Borrowers(g, lender));
  // Allocates on first use and again after MemberListsHold has emptied the sums; otherwise it
  // changes nothing.
  m.loans.resize(kMaxEntity + 1);
  MemberLists::KeptLoans& k = m.loans[lender];
  if (!Kept(g, k)) {
    k.sums = SumLoans(g, lender, Borrowers(g, lender));
    k.loan = g.Loan.Version();
    k.st = g.ST.Version();
    k.ba = g.BA.Version();
  }
  return k.sums;
}

bool MemberListsHold(GameState& g) {
  MemberLists& m = g.Members;
  if (!m.enabled) return true;
  Lists borrowers, industry;
  Build(g, borrowers, industry);
  // Fails only when the table rules out sign bits but a full scan finds one.
  const bool signs = g.Loan.MaySignSet() || !AnySignSet(g.Loan, g.Loan.Lo(), g.Loan.Hi());
  if (signs && KeptMatch(g, borrowers, industry)) return true;
  // Dropping the ST stamp makes the next lookup rebuild both groupings.
  m.st = {};
  m.loans.clear();
  g.Loan.ForgetSigns();
  return false;
}

void ClearNegativeLoans(GameState& g, int32_t keep) {
  if (g.Members.enabled) {
    if (!g.Loan.MaySignSet()) return;
    if (!AnySignSet(g.Loan, kFirstCorp, kMaxEntity)) {
      // NoSignSet speaks for the whole table, so the cells below kFirstCorp have to be scanned too
      // before it is called.
      if (!AnySignSet(g.Loan, g.Loan.Lo(), kFirstCorp - 1)) g.Loan.NoSignSet();
      return;
    }
  }
  // Negative loans of `keep` and of inactive entities stay, so while one remains the scan above
  // finds it again on the next call.
  for (int32_t j = kFirstCorp; j <= kMaxEntity; ++j)
    if (j != keep && g.ST(j) == 1 && g.Loan(j) < 0) g.Loan(j) = 0;
}

}  // namespace tess
