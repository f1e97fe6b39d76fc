#include "trading/swaps/entity_sweep.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/errors.h"

#include "trading/swaps/swap_record.h"

namespace tess::swaps {
namespace {

// What a sweep reads of a record, in element order: the parties and the
// dates.
struct Brief {
  long element = 0;
  int32_t long_party = 0, short_party = 0;
  double start = 0, expiry = 0;
};

// A party whose state can be read; a record with another party is always
// looked at in full.
bool Readable(const GameState& g, int32_t e) { return e < 1 || g.ST.InRange(e); }

// The ledger's records briefly, each party's records, and the records due
// to leave the ledger, each kept while what it was made from stays. Stamps
// are never reused, so one index serves every game in turn.
class SweepIndex {
 public:
  const std::vector<Brief>& Briefs(GameState& g) {
    const Ledger& ledger = g.SwapLedger;
    if (ledger.Stamp() != ledger_stamp_) Build(g);
    return briefs_;
  }

  const std::vector<long>& Of(GameState& g, int32_t entity) {
    Briefs(g);
    if (entity < 0 || static_cast<std::size_t>(entity) >= by_party_.size()) return none_;
    return by_party_[static_cast<std::size_t>(entity)];
  }

  // Makes everything again at the next lookup.
  void Drop() { ledger_stamp_ = due_ledger_ = 0; }

  // Every record that may matter to any entity: those due to leave, and
  // those with a party the index does not keep or whose state can't be read.
  const std::vector<Brief>& Due(GameState& g, double today) {
    Briefs(g);
    if (due_ledger_ != ledger_stamp_ || !(due_today_ == today) || !(due_states_ == g.ST.Version())) {
      due_.clear();
      for (const Brief& b : briefs_)
        if (MayMatterToAll(g, today, b)) due_.push_back(b);
      due_ledger_ = ledger_stamp_;
      due_today_ = today;
      due_states_ = g.ST.Version();
    }
    return due_;
  }

 private:
  bool Kept(int32_t party) const { return party >= 0 && party <= kMaxEntity; }

  bool MayMatterToAll(const GameState& g, double today, const Brief& b) const {
    if (!Kept(b.long_party) || !Kept(b.short_party) || today > b.expiry) return true;
    if (!(b.start <= today)) return false;
    if (!Readable(g, b.long_party) || !Readable(g, b.short_party)) return true;
    return !ActiveParty(g, b.long_party) || !ActiveParty(g, b.short_party);
  }

  void Build(GameState& g) {
    const Ledger& ledger = g.SwapLedger;
    const std::vector<Record>& rows = Records(g);
    briefs_.clear();
    for (const int32_t party : listed_) by_party_[static_cast<std::size_t>(party)].clear();
    listed_.clear();
    by_party_.resize(kMaxEntity + 1);
    for (long i = std::max(1L, ledger.Lo()); i <= ledger.Hi(); ++i) {
      if (ledger(i).empty()) continue;
      const Record& r = rows[static_cast<std::size_t>(i)];
      briefs_.push_back({i, r.long_party, r.short_party, r.start, r.expiry});
      List(r.long_party, i);
      if (r.short_party != r.long_party) List(r.short_party, i);
    }
    ledger_stamp_ = ledger.Stamp();
  }

  void List(int32_t party, long element) {
    if (!Kept(party)) return;
    std::vector<long>& mine = by_party_[static_cast<std::size_t>(party)];
    if (mine.empty()) listed_.push_back(party);
    mine.push_back(element);
  }

  std::uint64_t ledger_stamp_ = 0;  // no ledger has stamp 0
  std::vector<Brief> briefs_;
  std::vector<std::vector<long>> by_party_;
  std::vector<int32_t> listed_;  // the parties whose lists are not empty
  std::vector<long> none_;
  std::uint64_t due_ledger_ = 0;
  double due_today_ = 0;
  TableStamp due_states_;
  std::vector<Brief> due_;
};

SweepIndex& Index() {
  thread_local SweepIndex index;
  return index;
}

long ElementOr(const std::vector<Brief>& briefs, std::vector<Brief>::const_iterator it) {
  return it == briefs.end() ? kLedgerSize + 1 : it->element;
}

std::vector<Brief>::const_iterator From(const std::vector<Brief>& briefs, long from) {
  return std::lower_bound(briefs.begin(), briefs.end(), from,
                          [](const Brief& b, long e) { return b.element < e; });
}

}  // namespace

long NextRecordFrom(GameState& g, long from) {
  const std::vector<Brief>& briefs = Index().Briefs(g);
  return ElementOr(briefs, From(briefs, from));
}

long NextRecordFor(GameState& g, int32_t entity, double today, long from) {
  SweepIndex& index = Index();
  const std::vector<long>& mine = index.Of(g, entity);
  const auto own = std::lower_bound(mine.begin(), mine.end(), from);
  const long first_own = own == mine.end() ? kLedgerSize + 1 : *own;
  // A record due to leave before the entity's next one is examined first;
  // looking at it with the full test keeps the order of any error it raises.
  const std::vector<Brief>& due = index.Due(g, today);
  for (auto it = From(due, from); it != due.end() && it->element < first_own; ++it)
    if (MattersTo(g, entity, today, *it)) return it->element;
  return first_own;
}

long NextRecordForByScan(GameState& g, int32_t entity, double today, long from) {
  const std::vector<Brief>& briefs = Index().Briefs(g);
  const auto it = std::find_if(From(briefs, from), briefs.end(),
                               [&](const Brief& b) { return MattersTo(g, entity, today, b); });
  return ElementOr(briefs, it);
}

namespace {

// The elements a sweep for `entity` visits, by `next`; -1 ends a sweep that
// raised.
template <typename Next>
std::vector<long> Sweep(Next next) {
  std::vector<long> visited;
  try {
    for (long i = next(1L); i <= kLedgerSize; i = next(i + 1)) visited.push_back(i);
  } catch (const RuntimeError&) {
    visited.push_back(-1);
  }
  return visited;
}

}  // namespace

bool SweepIndexHolds(GameState& g) {
  const double today = Today(g);
  for (int32_t e = 1; e <= kMaxEntity; ++e) {
    const auto kept = Sweep([&](long i) { return NextRecordFor(g, e, today, i); });
    const auto full = Sweep([&](long i) { return NextRecordForByScan(g, e, today, i); });
    if (kept != full) {
      Index().Drop();
      return false;
    }
  }
  return true;
}

}  // namespace tess::swaps
