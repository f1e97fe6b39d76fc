// Which records of a ledger each owner holds, kept beside the ledger so that
// a routine run for every company valued finds the company's few records
// without reading every record of the ledger. The list is built again, in
// one pass, whenever the ledger's stamp shows that it may have changed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/table.h"

namespace tess {

class LedgerOwners {
 public:
  // The element numbers, in ascending order, of the non-empty records of
  // elements 1..Hi that `owner_of` (a record's owner, 0 for none) gives to
  // `owner`. The list stays valid until the next call.
  template <typename OwnerOf>
  const std::vector<long>& Of(const Ledger& ledger, int32_t owner, OwnerOf owner_of) {
    if (ledger.Stamp() != stamp_) Build(ledger, owner_of);
    if (owner < 0 || static_cast<std::size_t>(owner) >= by_owner_.size()) return none_;
    return by_owner_[static_cast<std::size_t>(owner)];
  }

 private:
  template <typename OwnerOf>
  void Build(const Ledger& ledger, OwnerOf owner_of) {
    for (std::vector<long>& records : by_owner_) records.clear();
    for (long i = 1; i <= ledger.Hi(); ++i) {
      const auto& record = ledger(i);
      if (record.empty()) continue;
      const int32_t owner = owner_of(record);
      if (owner < 0) continue;
      if (static_cast<std::size_t>(owner) >= by_owner_.size()) by_owner_.resize(static_cast<std::size_t>(owner) + 1);
      by_owner_[static_cast<std::size_t>(owner)].push_back(i);
    }
    stamp_ = ledger.Stamp();
  }

  std::uint64_t stamp_ = 0;  // no ledger has stamp 0
  std::vector<std::vector<long>> by_owner_;
  std::vector<long> none_;
};

// A ledger's records read into typed rows, by element (an empty element
// reads as a default row), read again in one pass whenever the ledger's
// stamp shows that it may have changed.
template <typename Row>
class ParsedLedger {
 public:
  // The rows stay valid until the next call.
  template <typename Parse>
  const std::vector<Row>& Of(const Ledger& ledger, Parse parse) {
    if (ledger.Stamp() == stamp_) return rows_;
    rows_.assign(static_cast<std::size_t>(ledger.Hi()) + 1, Row{});
    for (long i = std::max(1L, ledger.Lo()); i <= ledger.Hi(); ++i)
      if (!ledger(i).empty()) rows_[static_cast<std::size_t>(i)] = parse(ledger(i));
    stamp_ = ledger.Stamp();
    return rows_;
  }

 private:
  std::uint64_t stamp_ = 0;  // no ledger has stamp 0
  std::vector<Row> rows_;
};

}  // namespace tess
