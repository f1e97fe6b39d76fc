// One walk over the saved-game record file that both writes and reads it.
//
// The writer and the reader must take the same fields in the same order, so
// the layout is written once, against a RecordIo that either writes each
// field from its cell or reads the next field into it. The few places where
// the two differ test io.reading().
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/industry_codes.h"
#include "core/table.h"
#include "setup/save_file.h"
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

// A field's kind, with the place in the walk that hands the field over: a
// survey names a cell outside its range by that place (see FieldSurvey).
// The compiler's call-site builtins stand in for std::source_location,
// which the fuzz build's clang cannot give with this standard library.
struct WalkAt {
  const char* file = "";
  unsigned line = 0;
};
struct KindAt {
  Kind kind;
  WalkAt at;
  // Implicit, so that the walk passes its kinds as they are and each field
  // is known by the line that reads and writes it.
  KindAt(Kind k, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
      : kind(k), at{file, line} {}
};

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

// What a walk over the writer found: the number fields written without a
// range (each named by where the walk was), and the fields whose value lay
// outside what the reader takes, whether the field's own range or a ledger
// record's field checks. A test surveys the game's own saves with it, and
// the soak the game in memory.
// A field as a mapping survey finds it in the bytes it writes: where its
// text starts (at the "," before it, when one stands there), its range or,
// for a text, its longest length, and where the walk was.
struct FieldPlace {
  std::size_t offset = 0;
  Kind kind = Kind::kDouble;
  Range range{0, 0};
  bool text = false;       // a quoted text field
  bool line = false;       // a whole line written as it stands
  std::size_t longest = 0;  // of a text or a line
  std::string section;
  int32_t entity = 0;      // the walk's counter
  WalkAt at;
  int field = 0;           // of its record
  bool bond_terms = false;  // a text of the form of a bond's terms
  // Sets the cell the field is written from, in the game mapped (a cell of
  // the game itself; none for a table's cell or a value the walk makes): a
  // proof can write a file with the cell at an end as the game's own writer
  // lays out what follows it.
  std::function<void(long double)> set;
};

struct FieldSurvey {
  std::vector<std::string> unranged;
  std::vector<CellFault> outside;
  long fields = 0;
  // A mapping survey writes the file too and lists every field's place in it.
  bool map = false;
  std::vector<FieldPlace> places;
  // The game mapped: a field's cell inside it is one a proof may set (the
  // walk hands some fields over through values of its own).
  const void* game = nullptr;
  std::size_t game_size = 0;
  bool InGame(const void* cell) const {
    const auto at = reinterpret_cast<std::uintptr_t>(cell), from = reinterpret_cast<std::uintptr_t>(game);
    return at >= from && at < from + game_size;
  }
};

// A save refused before the slot is touched: the first cell the game holds
// that a file could not keep so that it opens again.
struct SaveRefused {
  CellFault fault;
};

// The walk that holds, in the game, each amount play carried past an end of
// its held range at that end; it writes nothing (HoldAmountsAtTheirEnds).
struct HoldWalk {};

class RecordIo {
 public:
  // A survey walks the writer without writing: it only looks at the cells.
  // A save (no survey) writes each cell as it stands and refuses, with
  // SaveRefused, a cell the reader would refuse.
  explicit RecordIo(text::RecordWriter& w, FieldSurvey* survey = nullptr)
      : writer_(survey && !survey->map ? nullptr : &w), survey_(survey) {}
  explicit RecordIo(HoldWalk) : holding_(true) {}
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
  // What is wrong, when the error's number does not say it well enough
  // (empty: the number's own words).
  std::string problem;

  // A number field limited to `range`: the reader refuses a value outside it
  // (an "Out of range" read error) before it reaches the cell. A tracked
  // table's cell is read into a value of its type and stored through the
  // cell, so the table sees the write.
  template <typename C>
    requires(!std::is_same_v<CellValueT<C>, std::remove_cvref_t<C>>)
  void Num(C&& cell, KindAt kind, const Range& range) {
    CellValueT<C> value = cell;
    NumField(value, kind, range);
    if (reader_ || std::exchange(held_, false)) cell = value;
  }
  template <typename T>
    requires std::is_same_v<CellValueT<T>, T>
  void Num(T& cell, KindAt kind, const Range& range) {
    if (survey_ && survey_->map && survey_->InGame(&cell)) set_ = [&cell](long double v) { cell = static_cast<T>(v); };
    NumField(cell, kind, range);
  }
  template <typename T>
  void One(T&& cell, KindAt kind, const Range& range) {
    Num(cell, kind, range);
    End();
  }
  // One record of several values of one kind and one range; a name given
  // before it (Called) names each of them.
  template <typename... T>
  void Rec(KindAt kind, const Range& range, T&&... cells) {
    if (reader_) {
      (Num(cells, kind, range), ...);
    } else {
      const CellName name = name_;
      ((name_ = name, Num(cells, kind, range)), ...);
    }
    End();
  }
  // Names the next field as a player knows it ("cash", a company's
  // "dividend"; a plural name, "demand deposits", with Noun::kMany), for the
  // box that refuses a save to tell; a field without one is told by the
  // part of the file it is in. The reader keeps no names: its errors tell
  // the part of the file and the entity, and it takes every field of a
  // load, so that naming each would be a cost of every load for nothing.
  RecordIo& Called(const char* what, Worth worth = Worth::kNumber, Noun noun = Noun::kOne) {
    if (!reader_) name_ = {what, worth, noun};
    return *this;
  }
  // Names the next field as a cell of industry `i` ("the current growth
  // rate of industry 7 (...)"): the industries' records are no entity's.
  RecordIo& CalledForIndustry(const char* what, int32_t i, Worth worth = Worth::kNumber) {
    if (!reader_) name_ = {what, worth, Noun::kOne, i};
    return *this;
  }
  void Money(text::Currency& cell, const Range& range,
             const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    range_ = &range;
    at_ = {file, line};
    TakeName();
    if (reader_) {
      const text::Currency v = reader_->ReadCurrency();
      Check(v.ToDouble());
      cell = v;
    } else if (!holding_) {
      if (Saving()) RefuseOutside(cell.ToDouble(), range_);
      Survey(cell.ToDouble(), Kind::kDouble);
      if (writer_) writer_->WriteCurrency(cell);
    }
    range_ = nullptr;
  }
  // A field the reader takes, checks and throws away; the writer writes
  // `value`. A name given before it is its own, not the next field's.
  void Ignored(int64_t value, const Range& range, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    range_ = &range;
    at_ = {file, line};
    TakeName();
    if (reader_) {
      Check(reader_->ReadDouble());
    } else {
      Survey(static_cast<long double>(value), Kind::kInt64);
      if (writer_) writer_->WriteInt(value);
    }
  }
  // The reader's one range check: a value outside `range` is an "Out of
  // range" read error naming where the walk is. A survey lists it instead.
  void CheckRange(long double v, const Range& range,
                  const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    TakeName();
    InRange(v, range, file, line);
  }
  // Whether the walk lists the fields outside their ranges: a survey.
  bool surveying() const { return survey_ != nullptr; }
  // A save, rather than a read, a survey or a map of the fields.
  bool Saving() const { return writer_ && !survey_; }
  // The walk that holds amounts at their ends (HoldWalk).
  bool Holding() const { return holding_; }
  // Lists a held amount past its end that a check finds (a ledger record's
  // field), as a survey lists a held cell.
  void ListHeld(const std::string& what) {
    if (survey_) survey_->outside.push_back({section, counter, what, "", "", true});
  }
  // Runs a check of what the reader takes (a ledger record's fields): a
  // refusal is a read error, which a survey lists instead and a save
  // refuses the game for.
  template <typename F>
  void Checked(F check) {
    if (!survey_ && !Saving()) return check();
    try {
      check();
    } catch (const RuntimeError& e) {
      if (Saving()) throw SaveRefused{{section, counter, e.what(), "", ""}};
      survey_->outside.push_back({section, counter, e.what(), "", ""});
    }
  }
  // Whether the walk runs the checks the reader runs on what it takes.
  bool checking() const { return reading() || surveying() || Saving(); }
  // A text field of at most `longest` characters: the reader refuses a
  // longer one (an "Out of range" read error) before it reaches the cell.
  void Text(std::string& cell, std::size_t longest, const char* file = __builtin_FILE(),
            unsigned line = __builtin_LINE()) {
    TextField(cell, longest, false, {file, line});
  }
  // A text that grows only at its end (the ticker's line): the walk that
  // holds amounts keeps its newest `longest` characters, as a held amount is
  // kept at its end.
  void NewestText(std::string& cell, std::size_t longest, const char* file = __builtin_FILE(),
                  unsigned line = __builtin_LINE()) {
    if (holding_ && cell.size() > longest) cell.erase(0, cell.size() - longest);
    TextField(cell, longest, true, {file, line});
    End();
  }
  // A whole line, written and read as it stands (the names table).
  void Line(std::string& line, std::size_t longest) {
    TakeName();
    if (reader_) {
      line = reader_->ReadLine();
      CheckLength(line, longest);
    } else if (!holding_) {
      if (Saving()) RefuseLonger(line, longest);
      SurveyLength(line, longest, true);
      if (writer_) writer_->WriteLine(line);
    }
  }
  // A text a whole line carries among others (a company's name in the
  // names table): a save refuses one longer than `longest` as itself.
  void LineText(const std::string& v, std::size_t longest) {
    TakeName();
    if (Saving()) RefuseLonger(v, longest);
  }
  void CheckLength(const std::string& v, std::size_t longest) {
    if (v.size() <= longest) return;
    problem = "a text in it is longer than the game allows";
    Raise(kErrOutOfRange, "text of " + std::to_string(v.size()) + " characters in " + label + " " + section +
                                " #" + std::to_string(counter) + " longer than " + std::to_string(longest));
  }
  // Ends the record: the writer starts a new line; the reader checks that
  // the record's line ended there.
  void End() {
    field_ = 0;
    if (writer_) writer_->EndLine();
    if (reader_) reader_->EndRecord();
  }
  bool AtEnd() const { return reader_ && reader_->AtEnd(); }
  // The reader has met the end of the layout: anything but blank lines
  // after it means the records are not where the layout puts them, or that
  // something was added after them; a last line without its line end, that
  // the file was cut short inside it.
  void ExpectEnd() {
    if (!reader_) return;
    label.clear();
    if (!reader_->OnlyBlankLeft()) {
      section.clear();
      problem = "it goes on after the last record of a saved game";
      Raise(kErrTypeMismatch, "records after the end of the saved game");
    }
    if (!reader_->LastLineEnded()) {
      section = "in its last line";
      Raise(kErrPastEnd, "the last line of the saved game has no line end");
    }
  }

  // A bond's terms (BondTermsText): another form is a read error, which a
  // survey lists instead.
  void BondTerms(std::string& cell, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    bond_terms_ = true;
    Text(cell, kLongestWord, file, line);
    if (checking())
      Checked([&] {
        if (!BondTermsText(cell))
          Raise(kErrTypeMismatch, "bond terms \"" + cell + "\"" + (label.empty() ? "" : " in " + label) +
                                      ", not of the form \"2040@07.25\" or \"2040cv|125.00|@07.25\"");
      });
  }
  void OneText(std::string& cell, std::size_t longest, const char* file = __builtin_FILE(),
               unsigned line = __builtin_LINE()) {
    Text(cell, longest, file, line);
    End();
  }

 private:
  // A test feeds a field through Field without a range, to hold the two
  // guards that meet such a field: the reader's refusal and the survey's list.
  friend struct UnrangedField;

  // The cell a name was given for (Called) is the one the walk takes now.
  void TakeName() { cell_name_ = std::exchange(name_, {}); }

  // The range check of a value the walk has in hand.
  void InRange(long double v, const Range& range, const char* file = __builtin_FILE(),
               unsigned line = __builtin_LINE()) const {
    if (range.Holds(v)) return;
    if (survey_) {
      survey_->outside.push_back(Outside(v, range, {file, line}, 0));
      return;
    }
    if (Saving()) throw SaveRefused{Outside(v, range, {file, line}, 0)};
    Raise(kErrOutOfRange, "value " + std::to_string(static_cast<double>(v)) + " in " + label + " " + section +
                              " #" + std::to_string(counter) + " outside " +
                              std::to_string(static_cast<double>(range.lo)) + ".." +
                              std::to_string(static_cast<double>(range.hi)));
  }

  // The place and the name of a field serve only the walks that write
  // (a save's refusal, a survey's list, a map); the reader leaves them.
  template <typename T>
  void NumField(T& cell, KindAt kind, const Range& range) {
    range_ = &range;
    if (!reader_) {
      at_ = kind.at;
      TakeName();
    }
    Field(cell, kind.kind);
  }

  // Every text field passes here; `newest`: one a save keeps the newest
  // characters of.
  void TextField(std::string& cell, std::size_t longest, bool newest, const WalkAt& at) {
    field_ += 1;
    at_ = at;
    TakeName();
    if (reader_) {
      std::string v = reader_->ReadText();
      CheckLength(v, longest);
      cell = std::move(v);
    } else if (!holding_) {
      if (Saving()) RefuseLonger(cell, longest);
      SurveyLength(cell, longest, false, newest);
      if (writer_) writer_->WriteText(cell);
    }
  }

  // Every number field passes here, with the range its entry point set.
  template <typename T>
  void Field(T& cell, Kind kind) {
    if (reader_) {
      long double v = 0;
      if constexpr (std::is_same_v<T, long double>) {
        // An extended cell goes to the file and back without losing a bit.
        v = kind == Kind::kExtended ? reader_->ReadExtended() : Read(kind);
      } else {
        v = Read(kind);
      }
      Check(v);
      Store(cell, v);
      return;
    }
    if (holding_) {
      HoldAtItsEnd(cell);
      range_ = nullptr;
      return;
    }
    const Range* range = range_;
    // A save writes what the reader takes back inside the cell's range, or
    // refuses the game; a survey or a map writes the cell as it stands.
    if (Saving()) RefuseOutside(AsWritten(Load(cell), kind), range);
    Survey(Load(cell), kind);
    if (!writer_) return;
    // A map names a value no number field holds (listed by the survey) and
    // writes it as a file holding it would.
    if (!std::isfinite(Load(cell))) {
      writer_->WriteNonFinite(static_cast<double>(Load(cell)));
      return;
    }
    if constexpr (std::is_same_v<T, long double>) {
      if (kind == Kind::kExtended) {
        writer_->WriteExtended(cell);
        return;
      }
    }
    Write(Load(cell), kind, range);
  }
  // A cell of a held range that play carried past an end is set to that end
  // (a value the cell's own type holds inside the range). A value that is
  // not finite is no amount play carries on: it stays, for the save to
  // refuse.
  template <typename T>
  void HoldAtItsEnd(T& cell) {
    if (!range_ || !range_->held) return;
    const long double v = Load(cell);
    if (!std::isfinite(v) || range_->Holds(v)) return;
    const long double end = range_->Nearest(v);
    cell = static_cast<T>(end);
    if constexpr (std::is_floating_point_v<T>) {
      // The end in the cell's precision may lie a hair outside it.
      const T inward = v > end ? static_cast<T>(-HUGE_VALL) : static_cast<T>(HUGE_VALL);
      while (!range_->Holds(Load(cell))) cell = std::nextafter(cell, inward);
    } else {
      if (!range_->Holds(Load(cell))) cell = static_cast<T>(v > end ? std::floor(end) : std::ceil(end));
    }
    held_ = true;
  }
  // The value the reader takes from the field a save writes of `v`: an
  // extended or a whole cell as it stands or rounded, a single in its own
  // precision (a double's 15 digits are kept inside their range as they
  // are written, see Write).
  static long double AsWritten(long double v, Kind kind) {
    switch (kind) {
      case Kind::kInt16:
      case Kind::kInt32:
      case Kind::kInt64: return std::isfinite(v) ? std::nearbyint(v) : v;
      case Kind::kSingle: return static_cast<float>(v);
      default: return v;
    }
  }
  // A save refuses a value the reader would refuse: outside its field's
  // range, not finite, or a field without a range.
  void RefuseOutside(long double v, const Range* range) const {
    if (range && range->Holds(v)) return;
    if (!range) throw SaveRefused{{section, counter, label + " a field without a range", "", ""}};
    throw SaveRefused{Outside(v, *range, at_, field_ + 1)};
  }
  void RefuseLonger(const std::string& v, std::size_t longest) const {
    if (v.size() <= longest) return;
    CellFault f{section, counter, label + " text of " + std::to_string(v.size()) + " characters",
                v.substr(0, 60), "at most " + std::to_string(longest)};
    f.name = cell_name_;
    f.length = v.size();
    f.hi = static_cast<long double>(longest);
    throw SaveRefused{std::move(f)};
  }
  void Check(long double v) {
    const Range* range = std::exchange(range_, nullptr);
    if (range && range->Holds(v)) return;
    if (!range) Raise(kErrOutOfRange, "a field in " + label + " without a range");
    // The game takes every number into a double at most: a larger one is
    // an overflow rather than a value out of its range.
    if (!std::isnan(v) && !kAnyAmount.Holds(v)) Raise(kErrOverflow, "value beyond a double in " + label);
    InRange(v, *range);
  }
  void Survey(long double v, Kind kind) {
    const Range* range = std::exchange(range_, nullptr);
    field_ += 1;
    if (!survey_) return;
    survey_->fields += 1;
    std::function<void(long double)> set = std::exchange(set_, nullptr);
    if (survey_->map && range)
      survey_->places.push_back(
          {writer_->Bytes().size(), kind, *range, false, false, 0, section, counter, at_, field_, false, std::move(set)});
    if (!range)
      survey_->unranged.push_back(section + " " + label + " #" + std::to_string(counter) + " field " +
                                  std::to_string(survey_->fields));
    else if (!range->Holds(v))
      survey_->outside.push_back(Outside(v, *range, at_, field_, range->held));
  }
  // The value `v` outside `range`, read and written at `at`, field `field`
  // of its record there (0: not a field of its own).
  CellFault Outside(long double v, const Range& range, const WalkAt& at, int field, bool held = false) const;
  void SurveyLength(const std::string& v, std::size_t longest, bool line, bool held = false) {
    const bool bond_terms = std::exchange(bond_terms_, false);
    if (survey_ && survey_->map)
      survey_->places.push_back({writer_->Bytes().size(), Kind::kDouble, {0, 0}, !line, line, longest, section,
                                 counter, at_, field_, bond_terms});
    if (!survey_ || v.size() <= longest) return;
    survey_->outside.push_back({section, counter, label + " text of " + std::to_string(v.size()) + " characters",
                                v.substr(0, 60), "at most " + std::to_string(longest), held});
  }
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
  void Write(long double v, Kind kind, const Range* range) {
    switch (kind) {
      case Kind::kInt16:
      case Kind::kInt32:
      case Kind::kInt64: writer_->WriteInt(static_cast<int64_t>(std::nearbyint(v))); break;
      case Kind::kSingle: writer_->WriteSingle(static_cast<float>(v)); break;
      default:
        // A double takes 15 digits, which may round a value at an end of
        // its range (scaled by the exchange rate) past that end: the text
        // is then the 15-digit neighbour on the inside.
        if (range && range->Holds(v)) {
          if (!writer_->WriteDoubleWithin(static_cast<double>(v), range->lo, range->hi) && Saving())
            throw SaveRefused{Outside(v, *range, at_, field_)};
        } else {
          writer_->WriteDouble(static_cast<double>(v));
        }
        break;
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
  FieldSurvey* survey_ = nullptr;
  // The range the current field came with; each field takes it once.
  const Range* range_ = nullptr;
  // Where the walk hands over the current field, and how many fields of the
  // record came before it and it.
  WalkAt at_;
  int field_ = 0;
  // The save has just held the current cell at an end of its range.
  bool held_ = false;
  // The name given for the next field, and the current field's.
  CellName name_;
  CellName cell_name_;
  // What a map notes of the current field: the text is a bond's terms; how
  // to set its cell.
  bool bond_terms_ = false;
  std::function<void(long double)> set_;
  bool holding_ = false;
};

// The parts of the file, in file order.
void HeaderBody(GameState& g, RecordIo& io);   // header records 8 to 110
void CommodityLines(GameState& g, RecordIo& io);
void SpareTable(GameState& g, RecordIo& io);
void Sections(GameState& g, RecordIo& io);     // sections 1 to 50
void NamesTable(GameState& g, RecordIo& io);   // section 51
// Walks `walk` as a writer, writing nothing, and tells which number fields
// came without a range and which lay outside theirs.
FieldSurvey SurveyWalk(const std::function<void(RecordIo&, text::RecordWriter&)>& walk);
// SurveyWalk over the game's writer as the game stands. The game is left as
// it was (the spare entries hold the cells they carry).
FieldSurvey SurveyFields(GameState& g);
// The game written as a save writes it (its holdings packed, shorts and
// futures marked, in the file only), with the place of every field in the
// bytes, each cell written as it stands even outside its range: a proof of
// the ranges sets one field at a time to an end of its range and plays on
// from the file. The game is left as it was.
struct FieldMap {
  std::string bytes;
  std::vector<FieldPlace> places;
  // The cells written outside their ranges, a value that is not finite
  // among them (written as "1E+999", "-1E+999" or "NaN").
  std::vector<CellFault> outside;
};
FieldMap MapFields(GameState& g);
// Refuses, as an "Out of range" read error, a game read whole whose cells
// disagree among themselves (setup/save_file.cpp).
void CheckLoadedGame(const GameState& g, RecordIo& io);
// The same checks of the game in memory: a share price past the top agrees,
// since the hold at the pass's end brings it back (HoldAmountsAtTheirEnds).
void CheckGameAsSaved(const GameState& g, RecordIo& io);
// Whether a ledger's entry 0 counts no more records than its table holds,
// and not below none.
bool LedgerCountHolds(const Ledger& t);
// Lets go, in a game read whole, of a company that left the game in the tick
// before the save, as the next tick would: a takeover target or a bargain
// that is gone becomes none, a pending merger with a party that is gone is
// dropped, options on a company that is gone are closed as if it were
// worthless (the even ticks' sweep), and stock and bonds still held in a
// company that has left (status 2) are written off as its exit now writes
// them off. Earlier versions saved such games; they open. A holding of a
// slot that never was in the game stays, for the check to refuse.
void LetGoOfGoneCompanies(GameState& g);

// The names-table line of entity n: "0131|05|ABC  |  ACME STEEL |".
std::string NamesLine(const GameState& g, int32_t n);

}  // namespace tess::save
