#include "market/member_lists.h"

#include <cstring>

#include "market/market_tables.h"

namespace tess {
namespace {

template <typename T>
bool SameAs(const std::vector<T>& copy, const Table<T>& t) {
  return copy.size() == t.Size() && std::memcmp(copy.data(), t.Data(), t.Size() * sizeof(T)) == 0;
}

template <typename T>
void CopyOf(std::vector<T>& copy, const Table<T>& t) {
  copy.assign(t.Data(), t.Data() + t.Size());
}

bool Borrows(GameState& g, int32_t j, int32_t lender) {
  return j > kLastBank && g.ST(j) == 1 && g.BA(j) == lender;
}

bool Belongs(GameState& g, int32_t e, int32_t industry) {
  return e >= kFirstCompany && g.ST(e) == 1 && g.IndNum(e) == industry;
}

void Rebuild(GameState& g) {
  MemberLists& m = g.Members;
  CopyOf(m.st, g.ST);
  CopyOf(m.ba, g.BA);
  CopyOf(m.ind, g.IndNum);
  m.borrowers.assign(kMaxEntity + 1, {});
  m.industry.assign(kMaxIndustry + 1, {});
  for (int32_t e = kLastBank + 1; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1) continue;
    const int32_t lender = g.BA(e);
    if (lender >= 0 && lender <= kMaxEntity) m.borrowers[lender].push_back(static_cast<int16_t>(e));
    const int32_t ind = g.IndNum(e);
    if (e >= kFirstCompany && ind >= 0 && ind <= kMaxIndustry)
      m.industry[ind].push_back(static_cast<int16_t>(e));
  }
}

// True when the lists are kept (not switched off); rebuilds them first
// when ST or the other table a lookup depends on has changed since.
template <typename T>
bool Current(GameState& g, const std::vector<T>& copy, const Table<T>& depends_on) {
  MemberLists& m = g.Members;
  if (!m.enabled) return false;
  if (!SameAs(m.st, g.ST) || !SameAs(copy, depends_on)) Rebuild(g);
  return true;
}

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
bool AnySignSet(const Table<double>& t, long lo, long hi) {
  using Pair = uint64_t __attribute__((vector_size(16)));
  const double* cell = t.Data() + (lo - t.Lo());
  const long n = hi - lo + 1;
  const auto pair_at = [&](long i) {
    Pair bits;
    std::memcpy(&bits, cell + i, sizeof bits);
    return bits;
  };
  Pair a = {}, b = {}, c = {}, d = {};
  long i = 0;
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
  return (rest >> 63) != 0;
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

void ClearNegativeLoans(GameState& g, int32_t keep) {
  if (g.Members.enabled && !AnySignSet(g.Loan, kFirstCorp, kMaxEntity)) return;
  for (int32_t j = kFirstCorp; j <= kMaxEntity; ++j)
    if (j != keep && g.ST(j) == 1 && g.Loan(j) < 0) g.Loan(j) = 0;
}

}  // namespace tess
