// One walk over the saved-game record file that both writes and reads it.
//
// The writer and the reader must take the same fields in the same order, so
// the layout is written once, against a RecordIo that either writes each
// field from its cell or reads the next field into it. The few places where
// the two differ test io.reading().
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/errors.h"
#include "core/industry_codes.h"
#include "core/table.h"
#include "setup/save_ranges.h"
#include "shell/game_state.h"
#include "text/currency.h"
#include "text/record.h"

namespace tess::save {

// The kind a field has in the file; a cell is read back through its kind.
enum class Kind { kInt16, kInt32, kInt64, kSingle, kDouble, kExtended };

inline constexpr Kind k16 = Kind::kInt16;
inline constexpr Kind k32 = Kind::kInt32;
inline constexpr Kind k64 = Kind::kInt64;
inline constexpr Kind kSgl = Kind::kSingle;
inline constexpr Kind kDbl = Kind::kDouble;
inline constexpr Kind kExt = Kind::kExtended;

// The highest industry number an entity or a selection can carry.
inline constexpr int32_t kHighestIndustry = kFundIndustry;

// The value type of a cell handed to RecordIo: the cell's own type, or
// what a tracked table's writable cell holds.
template <typename C>
struct CellValue {
  using type = C;
};
template <typename C>
  requires requires { typename C::value_type; }
struct CellValue<C> {
  using type = typename C::value_type;
};
template <typename C>
using CellValueT = typename CellValue<std::remove_cvref_t<C>>::type;

class RecordIo {
 public:
  explicit RecordIo(text::RecordWriter& w) : writer_(&w) {}
  // The reader is expected in strict reading (RecordReader::SetStrict): the
  // file holds the shapes this writer gives it.
  explicit RecordIo(text::RecordReader& r) : reader_(&r) {}

  bool reading() const { return reader_ != nullptr; }

  // The file's version number (VER): the numeric value of the version text.
  float ver = 0;
  // Where the walk is, for the error report: a progress label and the loop
  // counter of the section.
  std::string label;
  int32_t counter = 0;
  // The part of the file being read, as the player's notice names it.
  std::string section;

  // A tracked table's cell is read into a value of its type and stored
  // through the cell, so the table sees the write.
  template <typename C>
    requires(!std::is_same_v<CellValueT<C>, std::remove_cvref_t<C>>)
  void Num(C&& cell, Kind kind) {
    CellValueT<C> value = cell;
    Num(value, kind);
    if (reader_) cell = value;
  }
  template <typename T>
    requires std::is_same_v<CellValueT<T>, T>
  void Num(T& cell, Kind kind) {
    if constexpr (std::is_same_v<T, long double>) {
      // An extended cell goes to the file and back without losing a bit.
      if (kind == Kind::kExtended) {
        if (reader_) {
          cell = reader_->ReadExtended();
          // The game takes these cells into doubles.
          if (!kAnyAmount.Holds(cell)) Raise(kErrOverflow, "extended value beyond a double");
        } else {
          writer_->WriteExtended(cell);
        }
        return;
      }
    }
    if (reader_) {
      Store(cell, Read(kind));
    } else {
      Write(Load(cell), kind);
    }
  }
  // A field whose values are limited to `range`: one outside it is an
  // "Out of range" read error.
  template <typename C>
  void Num(C&& cell, Kind kind, Range range) {
    Num(cell, kind);
    if (reader_) CheckRange(static_cast<long double>(static_cast<CellValueT<C>>(cell)), range);
  }
  template <typename T>
  void One(T&& cell, Kind kind, Range range) {
    Num(cell, kind, range);
    End();
  }
  void CheckRange(long double v, Range range) const {
    if (!range.Holds(v))
      Raise(kErrOutOfRange, "value " + std::to_string(static_cast<double>(v)) + " in " + label +
                                " outside its range");
  }
  void Money(text::Currency& cell) {
    if (reader_) {
      cell = reader_->ReadCurrency();
    } else {
      writer_->WriteCurrency(cell);
    }
  }
  void Text(std::string& cell) {
    if (reader_) {
      cell = reader_->ReadText();
    } else {
      writer_->WriteText(cell);
    }
  }
  // A field the reader takes and throws away; the writer writes `value`.
  void Ignored(int64_t value) {
    if (reader_) {
      (void)reader_->ReadDouble();
    } else {
      writer_->WriteInt(value);
    }
  }
  // A count or an index taken from the file (an entity, player, industry or
  // slot number, a counter): outside lo..hi it is an "Out of range" read
  // error, so that no later step of the game indexes a table with it.
  template <typename T>
  void Count(T&& cell, Kind kind, long lo, long hi) {
    Num(cell, kind);
    if (reader_) CheckRange(static_cast<CellValueT<T>>(cell), lo, hi);
  }
  template <typename T>
  void OneCount(T&& cell, Kind kind, long lo, long hi) {
    Count(cell, kind, lo, hi);
    End();
  }
  template <typename T>
  void CheckRange(const T& cell, long lo, long hi) const {
    if (cell < lo || cell > hi)
      Raise(kErrOutOfRange, "value " + std::to_string(static_cast<long long>(cell)) + " in " +
                                label + " outside " + std::to_string(lo) + ".." +
                                std::to_string(hi));
  }
  // A whole line, written and read as it stands (the names table).
  void Line(std::string& line) {
    if (reader_) {
      line = reader_->ReadLine();
    } else {
      writer_->WriteLine(line);
    }
  }
  // Ends the record: the writer starts a new line; the reader checks that
  // the record's line ended there.
  void End() {
    if (writer_) writer_->EndLine();
    if (reader_) reader_->EndRecord();
  }
  bool AtEnd() const { return reader_ && reader_->AtEnd(); }
  // The reader has met the end of the layout: anything but blank lines
  // after it means the records are not where the layout puts them.
  void ExpectEnd() const {
    if (reader_ && !reader_->OnlyBlankLeft())
      Raise(kErrTypeMismatch, "records after the end of the saved game");
  }

  // One record of one value.
  template <typename T>
  void One(T&& cell, Kind kind) {
    Num(cell, kind);
    End();
  }
  // One record of several values of one kind.
  template <typename... T>
  void Rec(Kind kind, T&&... cells) {
    (Num(cells, kind), ...);
    End();
  }
  void OneText(std::string& cell) {
    Text(cell);
    End();
  }

 private:
  template <typename T>
  static long double Load(const T& cell) {
    return static_cast<long double>(cell);
  }
  long double Read(Kind kind) {
    switch (kind) {
      case Kind::kInt16: return reader_->ReadInt16();
      case Kind::kInt32: return reader_->ReadInt32();
      case Kind::kInt64: return static_cast<long double>(reader_->ReadInt64());
      case Kind::kSingle: return reader_->ReadSingle();
      default: return reader_->ReadDouble();
    }
  }
  void Write(long double v, Kind kind) {
    switch (kind) {
      case Kind::kInt16:
      case Kind::kInt32:
      case Kind::kInt64: writer_->WriteInt(static_cast<int64_t>(std::nearbyint(v))); break;
      case Kind::kSingle: writer_->WriteSingle(static_cast<float>(v)); break;
      default: writer_->WriteDouble(static_cast<double>(v)); break;
    }
  }
  template <typename T>
  static void Store(T& cell, long double v) {
    if constexpr (std::is_same_v<T, int16_t>) {
      cell = ToInt16(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, int32_t>) {
      cell = ToInt32(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, int64_t>) {
      cell = static_cast<int64_t>(v);
    } else {
      cell = static_cast<T>(v);
    }
  }

  text::RecordWriter* writer_ = nullptr;
  text::RecordReader* reader_ = nullptr;
};

// The parts of the file, in file order.
void HeaderBody(GameState& g, RecordIo& io);   // header records 8 to 110
void CommodityLines(GameState& g, RecordIo& io);
void SpareTable(GameState& g, RecordIo& io);
void Sections(GameState& g, RecordIo& io);     // sections 1 to 50
void NamesTable(GameState& g, RecordIo& io);   // section 51

// The names-table line of entity n: "0131|05|ABC  |  ACME STEEL |".
std::string NamesLine(const GameState& g, int32_t n);

}  // namespace tess::save
