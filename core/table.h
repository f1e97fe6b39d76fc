// Tables with their own index bounds.
//
// The game indexes tables by entity number (1..1600), by slot (0..15), by
// colour number (0..31) and so on, each with its own lower bound. These
// tables keep those bounds, so an entity number indexes its row directly,
// and check every access: an index outside the bounds raises error 9 and never touches memory.
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace tess {

// The error of an index outside a table's bounds. Kept out of line so that the
// checked access itself stays small enough to inline on every cell read. The
// accessors are marked always_inline: in the batched build's large units the
// compiler otherwise leaves many of them out of line, and a cell read becomes
// a call.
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

  [[gnu::always_inline]] T& operator()(long i) { return cells_[Offset(i)]; }
  [[gnu::always_inline]] const T& operator()(long i) const { return cells_[Offset(i)]; }
  [[gnu::always_inline]] T& operator[](long i) { return cells_[Offset(i)]; }
  [[gnu::always_inline]] const T& operator[](long i) const { return cells_[Offset(i)]; }

 private:
  [[gnu::always_inline]] std::size_t Offset(long i) const {
    if (i < lo_ || i > hi_) [[unlikely]]
      RaiseOutOfRange(i, lo_, hi_);
    return static_cast<std::size_t>(i - lo_);
  }

  long lo_ = 0;
  long hi_ = -1;
  std::vector<T> cells_;
};

// A one-dimensional table that sees every write to its cells, so that a list
// derived from it (who borrows from each bank, say) can tell in a few
// instructions whether it is still current, and so that a search for
// negative cells can be skipped while none can have been written.
//
// Reads through either accessor cost what a plain table's do. The writable
// accessor hands out a `Cell`, which reads as the value and passes every
// assignment through the table. A cell cannot be bound to a plain reference
// or have its address taken, so a write cannot go round the table: such code
// does not compile. Sizing, clearing and copying count as writes of every
// cell. It is not a Table, so that no routine writes to it through a plain
// table reference unseen.
// A number never handed out before, for a table made or replaced as a
// whole: what was derived from an earlier table cannot pass for current.
inline std::uint64_t NextTableGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A version of a table (or of one of its cells): equal stamps mean equal
// contents. A table made or replaced as a whole takes a generation never
// used before; each write counts on within it. The empty stamp names no
// version.
struct TableStamp {
  std::uint64_t generation = 0;
  std::uint64_t writes = 0;
  bool operator==(const TableStamp&) const = default;
};

template <typename T>
class TrackedTable {
 public:
  class Cell {
   public:
    using value_type = T;
    [[gnu::always_inline]] Cell(T& value, TrackedTable& table) : value_(value), table_(table) {}
    Cell(const Cell&) = delete;

    // Reads as the value. In a conditional whose other branch has another
    // arithmetic type, a cell takes that type (a cell of doubles beside a
    // plain 0 would give an int): give the other branch the cell's type.
    [[gnu::always_inline]] operator T() const { return value_; }

    Cell& operator=(const Cell& o) { return *this = static_cast<T>(o); }
    Cell& operator=(T v) {
      value_ = v;
      table_.Wrote(v);
      return *this;
    }
    // Compound assignments compute as the built-in ones do (in the wider
    // type of the two operands, then converted back).
    template <typename U>
    Cell& operator+=(const U& d) { return *this = static_cast<T>(value_ + d); }
    template <typename U>
    Cell& operator-=(const U& d) { return *this = static_cast<T>(value_ - d); }
    template <typename U>
    Cell& operator*=(const U& d) { return *this = static_cast<T>(value_ * d); }
    template <typename U>
    Cell& operator/=(const U& d) { return *this = static_cast<T>(value_ / d); }
    Cell& operator++() { return *this += 1; }
    Cell& operator--() { return *this -= 1; }
    T operator++(int) {
      const T old = value_;
      *this += 1;
      return old;
    }
    T operator--(int) {
      const T old = value_;
      *this -= 1;
      return old;
    }

   private:
    T& value_;
    TrackedTable& table_;
  };

  // Which version of the table a derived list was made from.
  using Stamp = TableStamp;

  TrackedTable(long lo, long hi) : cells_(lo, hi) {}
  TrackedTable(const TrackedTable& o) : cells_(o.cells_) {}
  TrackedTable& operator=(const TrackedTable& o) {
    cells_ = o.cells_;
    Replaced();
    return *this;
  }

  void Redim(long lo, long hi) {
    cells_.Redim(lo, hi);
    Replaced();
  }
  void Clear() {
    cells_.Clear();
    Replaced();
  }
  void Fill(const T& v) {
    cells_.Fill(v);
    Replaced();
  }

  long Lo() const { return cells_.Lo(); }
  long Hi() const { return cells_.Hi(); }
  bool InRange(long i) const { return cells_.InRange(i); }
  const T* Data() const { return cells_.Data(); }
  std::size_t Size() const { return cells_.Size(); }

  [[gnu::always_inline]] Cell operator()(long i) { return Cell(cells_(i), *this); }
  [[gnu::always_inline]] const T& operator()(long i) const { return cells_(i); }
  [[gnu::always_inline]] Cell operator[](long i) { return Cell(cells_(i), *this); }
  [[gnu::always_inline]] const T& operator[](long i) const { return cells_(i); }

  Stamp Version() const { return stamp_; }

  // False while no value with its sign bit set (a negative, -0, or a NaN
  // so marked) can have been written since `NoSignSet` was last called.
  bool MaySignSet() const { return sign_written_; }
  // The caller has seen that no cell carries a sign bit.
  void NoSignSet() { sign_written_ = false; }
  // Takes every cell as possibly carrying a sign bit again.
  void ForgetSigns() { sign_written_ = true; }

 private:
  static bool SignSet(T v) {
    if constexpr (std::is_floating_point_v<T>)
      return std::signbit(v);
    else
      return v < T{};
  }
  void Wrote(T v) {
    ++stamp_.writes;
    if (SignSet(v)) sign_written_ = true;
  }
  void Replaced() {
    stamp_ = Stamp{NextTableGeneration(), 0};
    sign_written_ = true;
  }

  Table<T> cells_;
  Stamp stamp_{NextTableGeneration(), 0};
  bool sign_written_ = true;
};

// A one-dimensional table whose cells change only through Set (or the whole
// table at once), each cell's changes counted, so that what is derived from
// one cell (a record's fields read into numbers, say) knows when to derive
// it again. Both accessors read: no reference to write through is handed
// out, so no change goes uncounted.
template <typename T>
class CountedTable {
 public:
  // Which version of one cell something was derived from.
  using Stamp = TableStamp;

  CountedTable(long lo, long hi) : cells_(lo, hi), writes_(lo, hi) {}
  CountedTable(const CountedTable& o) : cells_(o.cells_), writes_(o.writes_) {}
  CountedTable& operator=(const CountedTable& o) {
    cells_ = o.cells_;
    writes_ = o.writes_;
    generation_ = NextTableGeneration();
    return *this;
  }

  void Redim(long lo, long hi) {
    cells_.Redim(lo, hi);
    writes_.Redim(lo, hi);
    generation_ = NextTableGeneration();
  }
  void Clear() {
    cells_.Clear();
    generation_ = NextTableGeneration();
  }

  long Lo() const { return cells_.Lo(); }
  long Hi() const { return cells_.Hi(); }
  bool InRange(long i) const { return cells_.InRange(i); }
  std::size_t Size() const { return cells_.Size(); }

  [[gnu::always_inline]] const T& operator()(long i) const { return cells_(i); }
  [[gnu::always_inline]] const T& operator[](long i) const { return cells_(i); }

  void Set(long i, T v) {
    cells_(i) = std::move(v);
    ++writes_(i);
  }
  Stamp Version(long i) const { return Stamp{generation_, writes_(i)}; }

 private:
  Table<T> cells_;
  Table<std::uint64_t> writes_;
  std::uint64_t generation_ = NextTableGeneration();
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

  [[gnu::always_inline]] T& operator()(long i, long j) { return cells_[Offset(i, j)]; }
  [[gnu::always_inline]] const T& operator()(long i, long j) const { return cells_[Offset(i, j)]; }
  // The cells (i, lo2..hi2), which lie side by side: a scan along one row
  // reads them through this pointer without a check per cell.
  [[gnu::always_inline]] const T* Row(long i) const { return &cells_[Offset(i, lo2_)]; }

 private:
  [[gnu::always_inline]] std::size_t Offset(long i, long j) const {
    if (i < lo1_ || i > hi1_ || j < lo2_ || j > hi2_) [[unlikely]]
      RaiseOutOfRange2(i, j, lo1_, hi1_, lo2_, hi2_);
    return static_cast<std::size_t>((i - lo1_) * (hi2_ - lo2_ + 1) + (j - lo2_));
  }

  long lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
  std::vector<T> cells_;
};

// A two-dimensional table that notes which columns (second index) were
// reached through its writable accessor, so that a list derived from it (who
// holds a company, say) follows its changes by looking at those columns
// only. Two consumers follow the notes each on its own, each handing over
// what it has seen without hiding it from the other: consumer 0 (the table's
// derived list) and consumer 1 (the holdings packing). Reads through a const
// table note nothing. Sizing, clearing and copying note every column. It is
// not a Table2, so that no routine can write to it through a plain table
// reference unnoticed.
template <typename T>
class WatchedTable2 {
 public:
  static constexpr int kConsumers = 2;

  WatchedTable2(long lo1, long hi1, long lo2, long hi2) { Redim(lo1, hi1, lo2, hi2); }
  WatchedTable2(const WatchedTable2& o) : cells_(o.cells_) { NoteAll(); }
  WatchedTable2& operator=(const WatchedTable2& o) {
    cells_ = o.cells_;
    NoteAll();
    return *this;
  }

  void Redim(long lo1, long hi1, long lo2, long hi2) {
    cells_.Redim(lo1, hi1, lo2, hi2);
    NoteAll();
  }
  void Clear() {
    cells_.Clear();
    NoteAll();
  }

  long Lo1() const { return cells_.Lo1(); }
  long Hi1() const { return cells_.Hi1(); }
  long Lo2() const { return cells_.Lo2(); }
  long Hi2() const { return cells_.Hi2(); }

  [[gnu::always_inline]] T& operator()(long i, long j) {
    T& cell = cells_(i, j);
    Note(j);
    return cell;
  }
  [[gnu::always_inline]] const T& operator()(long i, long j) const { return cells_(i, j); }
  [[gnu::always_inline]] const T* Row(long i) const { return cells_.Row(i); }

  // Hands `consumer` the columns noted since its last call, in the order
  // first noted, and forgets them for it alone. Returns false (and no
  // columns) when every column must be taken as changed.
  bool TakeNoted(std::vector<long>& columns, int consumer = 0) {
    Notes& notes = notes_[static_cast<std::size_t>(consumer)];
    const auto bit = static_cast<char>(1 << consumer);
    columns.clear();
    if (notes.all) {
      notes.all = false;
      for (char& mark : marked_) mark = static_cast<char>(mark & ~bit);
      return false;
    }
    for (const long j : notes.columns) {
      char& mark = marked_[static_cast<std::size_t>(j - cells_.Lo2())];
      mark = static_cast<char>(mark & ~bit);
    }
    columns.swap(notes.columns);
    return true;
  }

 private:
  // A column's mark has bit c set while consumer c has it among its notes
  // (or takes every column as changed), so a column marked for all of them
  // costs a write one test.
  static constexpr char kMarkedForAll = (1 << kConsumers) - 1;
  struct Notes {
    bool all = true;
    std::vector<long> columns;
  };

  void Note(long j) {
    char& mark = marked_[static_cast<std::size_t>(j - cells_.Lo2())];
    if (mark == kMarkedForAll) return;
    for (int c = 0; c < kConsumers; ++c) {
      const auto bit = static_cast<char>(1 << c);
      if (mark & bit) continue;
      mark = static_cast<char>(mark | bit);
      notes_[static_cast<std::size_t>(c)].columns.push_back(j);
    }
  }
  void NoteAll() {
    for (Notes& notes : notes_) {
      notes.all = true;
      notes.columns.clear();
    }
    marked_.assign(static_cast<std::size_t>(cells_.Hi2() - cells_.Lo2() + 1), kMarkedForAll);
  }

  Table2<T> cells_;
  std::array<Notes, kConsumers> notes_;
  std::vector<char> marked_;
};

// A text ledger: records 1..n of "|"-joined fields, with the number of
// records kept as text in entry 0, as the game's ledgers store it.
//
// Every access that may write (the writable accessor, sizing, clearing,
// copying into it) gives the ledger a new stamp, unique across all ledgers,
// so that a list derived from its records (which records an owner holds,
// say) knows when it must be built again. Reads through a const ledger keep
// the stamp: routines that scan a ledger often read it through a const
// reference. A writable reference to a record is stamped when taken, so
// write through it before calling anything that may read a derived list.
// It is not a Table, so that nothing writes to it through a plain table
// reference unstamped.
class Ledger : private Table<std::string> {
  using Cells = Table<std::string>;

 public:
  Ledger() = default;
  Ledger(long lo, long hi) : Cells(lo, hi) {}
  Ledger(const Ledger& o) : Cells(o) {}
  Ledger(Ledger&& o) noexcept : Cells(std::move(o)) { o.Touch(); }
  Ledger& operator=(const Ledger& o) {
    Cells::operator=(o);
    Touch();
    return *this;
  }
  Ledger& operator=(Ledger&& o) noexcept {
    Cells::operator=(std::move(o));
    Touch();
    o.Touch();
    return *this;
  }

  using Cells::Data;
  using Cells::Hi;
  using Cells::InRange;
  using Cells::Lo;
  using Cells::Size;

  void Redim(long lo, long hi) {
    Cells::Redim(lo, hi);
    Touch();
  }
  void Clear() {
    Cells::Clear();
    Touch();
  }
  void Fill(const std::string& v) {
    Cells::Fill(v);
    Touch();
  }

  std::string& operator()(long i) {
    Touch();
    return Cells::operator()(i);
  }
  const std::string& operator()(long i) const { return Cells::operator()(i); }
  std::string& operator[](long i) { return (*this)(i); }
  const std::string& operator[](long i) const { return (*this)(i); }

  // The stamp of the ledger's last possible change.
  std::uint64_t Stamp() const { return stamp_; }

 private:
  static std::uint64_t NextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  void Touch() { stamp_ = NextStamp(); }

  std::uint64_t stamp_ = NextStamp();
};

}  // namespace tess
