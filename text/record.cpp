#include "text/record.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>

#include "core/errors.h"
#include "text/digits.h"
#include "text/number_length.h"
#include "text/numbers.h"

namespace tess::text {

namespace {

constexpr int kDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The number at the start of a field, as Val takes it, to the nearest
// extended value.
long double ExtendedValue(std::string_view field) {
  std::string_view number = field.substr(0, NumberLength(field));
  while (!number.empty() && IsBlank(number.front())) number.remove_prefix(1);
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  // A whole number of up to 18 digits is exactly an extended value (its
  // 64-bit significand holds every whole number below 2^64), which the
  // library's conversion would give too, at many times the cost: most of a
  // saved game's extended fields are zeros of the price histories.
  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    const bool negative = !number.empty() && number.front() == '-';
    const std::string_view digits = number.substr(negative ? 1 : 0);
    std::uint64_t whole = 0;
    if (!digits.empty() && digits.size() <= 18 &&
        std::from_chars(digits.data(), digits.data() + digits.size(), whole).ptr == digits.data() + digits.size()) {
      const auto v = static_cast<long double>(whole);
      return negative ? -v : v;
    }
  }
  long double v = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
  // Beyond the extended range Val tells too large (an error) from too small.
  if (r.ec == std::errc::result_out_of_range) return Val(number);
  return v;
}

// The shortest text that reads back as exactly the same extended value,
// laid out as NumberText lays out its digits.
//
// Finding those digits costs far more than looking them up, and a save
// writes most of the extended values the last save wrote (each company's
// 60 months of price history change a month at a time): the texts of the
// values written lately are kept, per thread, by the value's bits, up to a
// bound past which they are let go and gathered afresh.
const std::string& ExtendedText(long double v) {
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  // Either zero is written "0": the most common value, kept apart.
  static const std::string kZero = "0";
  if (v == 0) return kZero;
  // The bytes that hold an extended value: the x87 format's ten, not the
  // padding after them, which may hold anything.
  constexpr std::size_t kValueBytes =
      std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  static_assert(kValueBytes <= 16);
  struct Bits {
    std::uint64_t low = 0, high = 0;
    bool operator==(const Bits&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Bits& b) const {
      return std::hash<std::uint64_t>{}(b.low ^ (b.high * 0x9E3779B97F4A7C15ULL));
    }
  };
  constexpr std::size_t kKept = std::size_t{1} << 17;
  thread_local std::unordered_map<Bits, std::string, Hash> kept;
  unsigned char bytes[16] = {};
  std::memcpy(bytes, &v, kValueBytes);
  Bits key;
  std::memcpy(&key.low, bytes, 8);
  std::memcpy(&key.high, bytes + 8, 8);
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kKept) kept.clear();
  return kept.emplace(key, LayoutDigits(ShortestDigits(v), 21)).first->second;
}

size_t SignificantDigits(std::string_view exact) {
  size_t count = 0;
  bool started = false;
  for (char c : exact) {
    if (c < '0' || c > '9') continue;
    started = started || c != '0';
    if (started) ++count;
  }
  return count;
}

// The whole field, blanks around it aside, is one number as the writer
// writes numbers: an optional sign, digits with an optional point, and an
// optional exponent ("12", "-1.5E+20"; not "", "12abc", "NaN", "inf").
bool IsNumber(std::string_view field) {
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  size_t i = 0, digits = 0;
  const auto skip_digits = [&] {
    size_t n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) ++n;
    return n;
  };
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  digits += skip_digits();
  if (i < field.size() && field[i] == '.') ++i, digits += skip_digits();
  if (digits == 0) return false;
  if (i < field.size() && (field[i] == 'E' || field[i] == 'e')) {
    ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    if (skip_digits() == 0) return false;
  }
  return i == field.size();
}

}  // namespace

void RecordWriter::Field(std::string_view text) {
  if (line_open_) out_ += ',';
  out_ += text;
  line_open_ = true;
}

RecordWriter& RecordWriter::WriteText(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (char c : text) quoted += c == '"' ? '\'' : c;
  quoted += '"';
  Field(quoted);
  return *this;
}

RecordWriter& RecordWriter::WriteNonFinite(double v) {
  Field(std::isnan(v) ? "NaN" : v > 0 ? "1E+999" : "-1E+999");
  return *this;
}

RecordWriter& RecordWriter::WriteDouble(double v) {
  Field(NumberText(v, kDigits));
  return *this;
}

namespace {

// Whether `v` lies so near `end` that its 15 digits may round it past it.
bool NearEnd(double v, long double end) {
  return std::fabs(static_cast<long double>(v) - end) <= std::fabs(end) * 1e-13L;
}

}  // namespace

bool RecordWriter::WriteDoubleWithin(double v, long double lo, long double hi) {
  std::string t = NumberText(v, kDigits);
  const auto inside = [&](const std::string& text) {
    const long double back = Val(text);  // as the reader takes it
    return back >= lo && back <= hi;
  };
  if ((NearEnd(v, lo) || NearEnd(v, hi)) && std::isfinite(v) && v != 0 && !inside(t)) {
    // One unit of the 15th digit toward the inside, until the text reads
    // back inside; a couple of steps at most.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - (kDigits - 1));
    const double toward = Val(t) > hi ? -unit : unit;
    double w = v;
    for (int step = 0; step < 4 && !inside(t); ++step) {
      w += toward;
      t = NumberText(w, kDigits);
    }
    Field(t);
    return inside(t);
  }
  Field(t);
  return true;
}

RecordWriter& RecordWriter::WriteSingle(float v) {
  Field(SingleText(v));
  return *this;
}

RecordWriter& RecordWriter::WriteExtended(long double v) {
  Field(ExtendedText(v));
  return *this;
}

RecordWriter& RecordWriter::WriteInt(int64_t v) {
  const std::string exact = std::to_string(v);
  Field(SignificantDigits(exact) <= kDigits ? exact : NumberText(static_cast<double>(v), kDigits));
  return *this;
}

RecordWriter& RecordWriter::WriteCurrency(Currency v) {
  const std::string exact = v.ToText();
  Field(SignificantDigits(exact) <= kDigits ? exact : NumberText(v.ToDouble(), kDigits));
  return *this;
}

RecordWriter& RecordWriter::EndLine() {
  out_ += "\r\n";
  line_open_ = false;
  return *this;
}

RecordWriter& RecordWriter::WriteLine(std::string_view line) {
  if (line_open_) EndLine();
  out_ += line;
  return EndLine();
}

void RecordReader::NeedMore() const {
  if (AtEnd()) Raise(kErrPastEnd, "input past end of record file");
}

bool RecordReader::AtSeparator() const {
  const char c = bytes_[pos_];
  return c == ',' || c == '\r' || c == '\n';
}

void RecordReader::SkipSeparator() {
  line_ended_ = true;
  if (AtEnd()) return;
  const char c = bytes_[pos_++];
  line_ended_ = c != ',';
  if (c == '\r' && !AtEnd() && bytes_[pos_] == '\n') ++pos_;
}

void RecordReader::EndRecord() {
  if (strict_ && !line_ended_) Raise(kErrTypeMismatch, "record longer than its line");
  in_record_ = false;
}

bool RecordReader::OnlyBlankLeft() const {
  for (size_t i = pos_; i < bytes_.size(); ++i)
    if (!IsBlank(bytes_[i]) && bytes_[i] != '\r' && bytes_[i] != '\n') return false;
  return true;
}

std::string_view RecordReader::NextField() {
  NeedMore();
  while (!AtEnd() && IsBlank(bytes_[pos_])) ++pos_;
  const std::string_view all(bytes_);
  std::string_view field;
  if (strict_ && line_ended_ && in_record_) Raise(kErrTypeMismatch, "record shorter than its line");
  if (strict_ && line_ended_ && !AtEnd() && AtSeparator() && bytes_[pos_] != ',')
    Raise(kErrTypeMismatch, "empty line where a record was due");
  in_record_ = true;
  last_quoted_ = !AtEnd() && bytes_[pos_] == '"';
  if (last_quoted_) {
    const size_t start = pos_ + 1;
    const size_t close = std::min(all.find('"', start), all.size());
    field = all.substr(start, close - start);
    pos_ = std::min(close + 1, all.size());
    if (strict_ && (close == all.size() || (!AtEnd() && !AtSeparator())))
      Raise(kErrTypeMismatch, "text field not closed by its quote");
    while (!AtEnd() && !AtSeparator()) ++pos_;
  } else {
    const size_t start = pos_;
    while (!AtEnd() && !AtSeparator()) ++pos_;
    field = all.substr(start, pos_ - start);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  }
  SkipSeparator();
  return field;
}

std::string RecordReader::ReadText() {
  std::string text(NextField());
  if (strict_ && !last_quoted_) Raise(kErrTypeMismatch, "number where a text was due");
  return text;
}

std::string_view RecordReader::NumberField() {
  const std::string_view field = NextField();
  if (strict_ && (last_quoted_ || !IsNumber(field)))
    Raise(kErrTypeMismatch, "text where a number was due");
  return field;
}

double RecordReader::ReadDouble() {
  const double v = Val(NumberField());
  if (strict_ && !std::isfinite(v)) Raise(kErrOverflow, "number out of range");
  return v;
}

long double RecordReader::ReadExtended() {
  const long double v = ExtendedValue(NumberField());
  if (strict_ && !std::isfinite(v)) Raise(kErrOverflow, "number out of range");
  return v;
}

float RecordReader::ReadSingle() {
  const double v = ReadDouble();
  if (std::fabs(v) > FLT_MAX) Raise(kErrOverflow, "value does not fit a single cell");
  return static_cast<float>(v);
}

int16_t RecordReader::ReadInt16() { return ToInt16(ReadDouble()); }

int32_t RecordReader::ReadInt32() { return ToInt32(ReadDouble()); }

int64_t RecordReader::ReadInt64() { return ToInt64(ReadDouble()); }

Currency RecordReader::ReadCurrency() { return Currency(ReadDouble()); }

std::string RecordReader::ReadLine() {
  NeedMore();
  const size_t start = pos_;
  while (!AtEnd() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  std::string line = bytes_.substr(start, pos_ - start);
  SkipSeparator();
  return line;
}

}  // namespace tess::text
