// Tables with their own index bounds.
//
// The game indexes tables by entity number (1..1600), by slot (0..15), by
// colour number (0..31) and so on, each with its own lower bound. These
// tables keep those bounds, so an entity number indexes its row directly,
// and check every access: an index outside the bounds raises error 9 and never touches memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/errors.h"

namespace tess {

// The error of an index outside a table's bounds. Kept out of line so that the
// checked access itself stays small enough to inline on every cell read.
[[noreturn]] void RaiseOutOfRange(long i, long lo, long hi);
[[noreturn]] void RaiseOutOfRange2(long i, long j, long lo1, long hi1, long lo2, long hi2);

// A one-dimensional table over lo..hi (both inclusive).
template <typename T>
class Table {
 public:
  Table() = default;
  Table(long lo, long hi) { Redim(lo, hi); }

  // Sizes the table anew to lo..hi, every element value-initialised.
  void Redim(long lo, long hi) {
    lo_ = lo;
    hi_ = hi < lo ? lo - 1 : hi;
    cells_.assign(static_cast<std::size_t>(hi_ - lo_ + 1), T{});
  }
  // Sets every element back to its empty value, keeping the bounds.
  void Clear() { cells_.assign(cells_.size(), T{}); }
  void Fill(const T& v) { cells_.assign(cells_.size(), v); }

  long Lo() const { return lo_; }
  long Hi() const { return hi_; }
  bool InRange(long i) const { return i >= lo_ && i <= hi_; }
  // The cells lo..hi in order, for whole-table copies and comparisons.
  const T* Data() const { return cells_.data(); }
  std::size_t Size() const { return cells_.size(); }

  T& operator()(long i) { return cells_[Offset(i)]; }
  const T& operator()(long i) const { return cells_[Offset(i)]; }
  T& operator[](long i) { return cells_[Offset(i)]; }
  const T& operator[](long i) const { return cells_[Offset(i)]; }

 private:
  std::size_t Offset(long i) const {
    if (i < lo_ || i > hi_) [[unlikely]]
      RaiseOutOfRange(i, lo_, hi_);
    return static_cast<std::size_t>(i - lo_);
  }

  long lo_ = 0;
  long hi_ = -1;
  std::vector<T> cells_;
};

// A two-dimensional table over (lo1..hi1, lo2..hi2), accessed as t(i, j).
template <typename T>
class Table2 {
 public:
  Table2() = default;
  Table2(long lo1, long hi1, long lo2, long hi2) { Redim(lo1, hi1, lo2, hi2); }

  void Redim(long lo1, long hi1, long lo2, long hi2) {
    lo1_ = lo1;
    hi1_ = hi1 < lo1 ? lo1 - 1 : hi1;
    lo2_ = lo2;
    hi2_ = hi2 < lo2 ? lo2 - 1 : hi2;
    cells_.assign(static_cast<std::size_t>((hi1_ - lo1_ + 1) * (hi2_ - lo2_ + 1)), T{});
  }
  void Clear() { cells_.assign(cells_.size(), T{}); }

  long Lo1() const { return lo1_; }
  long Hi1() const { return hi1_; }
  long Lo2() const { return lo2_; }
  long Hi2() const { return hi2_; }

  T& operator()(long i, long j) { return cells_[Offset(i, j)]; }
  const T& operator()(long i, long j) const { return cells_[Offset(i, j)]; }
  // The cells (i, lo2..hi2), which lie side by side: a scan along one row
  // reads them through this pointer without a check per cell.
  const T* Row(long i) const { return &cells_[Offset(i, lo2_)]; }

 private:
  std::size_t Offset(long i, long j) const {
    if (i < lo1_ || i > hi1_ || j < lo2_ || j > hi2_) [[unlikely]]
      RaiseOutOfRange2(i, j, lo1_, hi1_, lo2_, hi2_);
    return static_cast<std::size_t>((i - lo1_) * (hi2_ - lo2_ + 1) + (j - lo2_));
  }

  long lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
  std::vector<T> cells_;
};

// A text ledger: records 1..n of "|"-joined fields, with the number of
// records kept as text in entry 0, as the game's ledgers store it.
using Ledger = Table<std::string>;

}  // namespace tess
