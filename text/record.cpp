#include "text/record.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/errors.h"
#include "text/digits.h"
#include "text/number_length.h"
#include "text/numbers.h"

namespace tess::text {

namespace {

constexpr int kDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

using U128 = unsigned __int128;

// The sign of n - a x 2^t, exactly.
int CompareScaled(U128 n, U128 a, int t) {
  if (t >= 0) {
    if (t >= 128) return a == 0 ? (n != 0 ? 1 : 0) : -1;
    const U128 high = n >> t;
    if (high != a) return high > a ? 1 : -1;
    return t > 0 && (n & ((U128{1} << t) - 1)) != 0 ? 1 : 0;
  }
  const int u = -t;
  if (u >= 128) return n != 0 ? 1 : a == 0 ? 0 : -1;  // a x 2^t is below 1
  const U128 high = a >> u;
  if (high != n) return n > high ? 1 : -1;
  return (a & ((U128{1} << u) - 1)) != 0 ? -1 : 0;
}

// An extended value in the x87 format: a 64-bit significand with its
// leading bit, then the sign and a 15-bit biased exponent (the padding after
// them may hold anything).
struct X87Parts {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
};

X87Parts PartsOf(long double v) {
  unsigned char bytes[10] = {};
  std::memcpy(bytes, &v, std::min(sizeof bytes, sizeof v));
  X87Parts parts;
  std::memcpy(&parts.significand, bytes, 8);
  std::memcpy(&parts.sign_exponent, bytes + 8, 2);
  return parts;
}

// The extended value nearest digits / 10^j (digits of 2^64 or more, j at
// most 27), as the library's conversion gives it: the quotient of the
// digits rounded and 10^j lies within an ulp or so of it; each side of it
// is then compared exactly with the midpoints to its neighbours, and the
// quotient moves to the neighbour that lies nearer (the even one on a
// midpoint).
long double NearestQuotient(U128 digits, int j, std::uint64_t five_to_j, long double ten_to_j) {
  long double c = static_cast<long double>(digits) / ten_to_j;
  // digits / 10^j - a x 2^f has the sign of digits - a x 5^j x 2^(f + j).
  const auto compare = [&](U128 a, int f) { return CompareScaled(digits, a * five_to_j, f + j); };
  for (int step = 0; step < 4; ++step) {
    // c = m x 2^f, m with its leading bit (c is positive and normal here).
    const X87Parts parts = PartsOf(c);
    const std::uint64_t m = parts.significand;
    const int f = (parts.sign_exponent & 0x7FFF) - 16383 - 63;
    const bool odd = (m & 1) != 0;
    const int above = compare(U128{m} * 2 + 1, f - 1);
    if (above > 0 || (above == 0 && odd)) {
      c = std::nextafter(c, std::numeric_limits<long double>::infinity());
      continue;
    }
    // Below a power of two the next value down is half as far.
    const int below =
        m == std::uint64_t{1} << 63 ? compare(U128{m} * 4 - 1, f - 2) : compare(U128{m} * 2 - 1, f - 1);
    if (below < 0 || (below == 0 && odd)) {
      c = std::nextafter(c, 0.0L);
      continue;
    }
    break;
  }
  return c;
}

// A number written as the writer writes one (an optional "-", digits with an
// optional point, an optional exponent) with at most 38 significant digits
// and a power of ten within 27 of them, to the nearest extended value, as
// the library's conversion gives it at many times the cost. Below 2^64 the
// digits and 10^27 are exact extended values (a 64-bit significand holds
// every whole number below 2^64, and 5^27), so one multiplication or
// division (the x87 unit rounding to its 64 bits, as Linux starts every
// program) rounds once, to the nearest; more digits are rounded by
// NearestQuotient. Most of a saved game's extended fields are zeros of the
// price histories and other whole numbers, and most of the rest 20 or 21
// digits with a point. False for any other text, which the library's
// conversion reads.
bool WrittenNumberValue(std::string_view number, long double& v) {
  if constexpr (std::numeric_limits<long double>::digits != 64 ||
                std::numeric_limits<long double>::max_exponent != 16384) {
    return false;
  } else {
    constexpr int kMaxDigits = 38;
    constexpr int kMaxPower = 27;
    static constexpr auto kPowersOfTen = [] {
      std::array<long double, kMaxPower + 1> p{};
      p[0] = 1;
      for (int k = 1; k <= kMaxPower; ++k) p[k] = p[k - 1] * 10;
      return p;
    }();
    static constexpr auto kPowersOfFive = [] {
      std::array<std::uint64_t, kMaxPower + 1> p{};
      p[0] = 1;
      for (int k = 1; k <= kMaxPower; ++k) p[k] = p[k - 1] * 5;
      return p;
    }();
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative) ++i;
    // The first 19 significant digits, and those after them.
    constexpr int kHeadDigits = 19;
    std::uint64_t head = 0, tail = 0;
    int significant = 0, power = 0;
    bool any = false, point = false;
    for (; i < number.size(); ++i) {
      const char c = number[i];
      if (c == '.' && !point) {
        point = true;
        continue;
      }
      if (!is_digit(c)) break;
      any = true;
      if (point) --power;
      if (significant == 0 && c == '0') continue;  // a leading zero
      if (++significant > kMaxDigits) return false;
      std::uint64_t& part = significant <= kHeadDigits ? head : tail;
      part = part * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!any) return false;
    if (i < number.size() && (number[i] == 'E' || number[i] == 'e')) {
      ++i;
      const bool minus = i < number.size() && number[i] == '-';
      if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
      int exponent = 0, count = 0;
      for (; i < number.size() && is_digit(number[i]); ++i) {
        if (++count > 4) return false;
        exponent = exponent * 10 + (number[i] - '0');
      }
      if (count == 0) return false;
      power += minus ? -exponent : exponent;
    }
    if (i != number.size()) return false;
    if (significant == 0) {
      v = negative ? -0.0L : 0.0L;
      return true;
    }
    if (power < -kMaxPower || power > kMaxPower) return false;
    U128 digits = head;
    for (int k = kHeadDigits; k < significant; ++k) digits *= 10;
    digits += tail;
    if ((digits >> 64) == 0) {
      const auto whole = static_cast<long double>(static_cast<std::uint64_t>(digits));
      v = power >= 0 ? whole * kPowersOfTen[power] : whole / kPowersOfTen[-power];
    } else {
      if (power > 0) return false;
      v = NearestQuotient(digits, -power, kPowersOfFive[-power], kPowersOfTen[-power]);
    }
    if (negative) v = -v;
    return true;
  }
}

// The number at the start of a field, as Val takes it, to the nearest
// extended value.
long double ExtendedValue(std::string_view field) {
  std::string_view number = field.substr(0, NumberLength(field));
  while (!number.empty() && IsBlank(number.front())) number.remove_prefix(1);
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  long double v = 0;
  if (WrittenNumberValue(number, v)) return v;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
  // Beyond the extended range Val tells too large (an error) from too small.
  if (r.ec == std::errc::result_out_of_range) return Val(number);
  return v;
}

// The shortest decimal that reads back as exactly the same extended value:
// the value is `digits` x 10^exponent.
struct ShortDecimal {
  bool negative = false;
  unsigned __int128 digits = 0;
  int exponent = 0;
};

// The decimal the library's shortest conversion of `v` gives, found as it
// finds it (the interval of texts that read back as `v`, its ends scaled to
// a power of ten and digits dropped while they stay apart) but with the
// scaling done exactly in 128-bit arithmetic, where the library's routine
// for every width works wider: some fifteen times faster. False, with
// nothing found, outside the range the exact scaling covers: below about
// 5E-07 or from 2^65 (about 3.7E+19) in size, subnormal or not finite, or a
// long double of another format.
bool ExactShortest(long double v, ShortDecimal& out) {
  if constexpr (std::numeric_limits<long double>::digits != 64 ||
                std::numeric_limits<long double>::max_exponent != 16384) {
    return false;
  } else {
    const auto [significand, sign_exponent] = PartsOf(v);
    const int biased = sign_exponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || (significand >> 63) == 0) return false;
    // v = 4 x significand x 2^e2; e2 < 0 below 2^65.
    const int e2 = biased - 16383 - 63 - 2;
    if (e2 >= 0) return false;
    const bool even = (significand & 1) == 0;  // its interval's ends read back as v
    const U128 mv = U128{significand} * 4;
    // The next value down is nearer at a power of two: the interval's lower
    // half is half as wide.
    const int mm_shift = significand != std::uint64_t{1} << 63 ? 1 : 0;
    // q = floor(-e2 x log10(5)) - 1 (0 when -e2 is 1): the decimal exponent
    // is q + e2, and the value scaled to it mv x 5^i / 2^q, i = -e2 - q, of
    // 21 or 22 digits.
    const int minus_e2 = -e2;
    const int q =
        static_cast<int>((static_cast<std::uint32_t>(minus_e2) * 732923U) >> 20) - (minus_e2 > 1 ? 1 : 0);
    const int i = minus_e2 - q;
    // 5^26 is below 2^61, so (mv + 2) x 5^i stays below 2^127.
    constexpr int kMaxPower = 26;
    if (i > kMaxPower) return false;
    static constexpr auto kPowersOfFive = [] {
      std::array<std::uint64_t, kMaxPower + 1> p{};
      p[0] = 1;
      for (int k = 1; k <= kMaxPower; ++k) p[k] = p[k - 1] * 5;
      return p;
    }();
    const std::uint64_t five = kPowersOfFive[i];
    U128 vr = (mv * five) >> q;
    U128 vp = ((mv + 2) * five) >> q;
    U128 vm = ((mv - 1 - mm_shift) * five) >> q;
    // Whether the lower end, and the digits dropped from the value, are all
    // zeros: then the lower end is itself a text of v, and a dropped 5 is a
    // tie.
    bool vm_zeros = false, vr_zeros = false;
    if (q <= 1) {
      vr_zeros = true;
      if (even) {
        vm_zeros = mm_shift == 1;
      } else {
        --vp;
      }
    } else {
      vr_zeros = (mv & ((U128{1} << (q - 1)) - 1)) == 0;
    }
    int removed = 0;
    unsigned last = 0;
    const auto drop = [&] {
      vr_zeros = vr_zeros && last == 0;
      last = static_cast<unsigned>(vr % 10);
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++removed;
    };
    while (vp / 10 > vm / 10) {
      vm_zeros = vm_zeros && vm % 10 == 0;
      drop();
    }
    if (vm_zeros) {
      while (vm % 10 == 0) drop();
    }
    // A tie (a dropped 5 and nothing after it) rounds to even.
    if (vr_zeros && last == 5 && vr % 2 == 0) last = 4;
    const bool up = (vr == vm && (!even || !vm_zeros)) || last >= 5;
    out.negative = (sign_exponent >> 15) != 0;
    out.digits = vr + (up ? 1 : 0);
    out.exponent = q + e2 + removed;
    return true;
  }
}

// `count` significant digits, the first of them at 10^e, laid out as
// LayoutDigits lays them out for `max_digits`: plain when that needs at
// most that many digits ("1234.5", "0.000125"), else "d.dddE+NN". Writes
// into `text`, which holds 64 characters; returns the end.
char* LayOutDigits(bool negative, const char* digits, int count, int e, int max_digits, char* text) {
  char* p = text;
  if (negative) *p++ = '-';
  if (e >= 0 && e < max_digits) {
    if (count <= e + 1) {
      p = std::copy(digits, digits + count, p);
      return std::fill_n(p, e + 1 - count, '0');
    }
    p = std::copy(digits, digits + e + 1, p);
    *p++ = '.';
    return std::copy(digits + e + 1, digits + count, p);
  }
  if (e < 0 && -e - 1 + count <= max_digits) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -e - 1, '0');
    return std::copy(digits, digits + count, p);
  }
  *p++ = digits[0];
  if (count > 1) {
    *p++ = '.';
    p = std::copy(digits + 1, digits + count, p);
  }
  *p++ = 'E';
  *p++ = e < 0 ? '-' : '+';
  if (std::abs(e) < 10) *p++ = '0';
  return std::to_chars(p, p + 8, std::abs(e)).ptr;
}

// `d` laid out as the extended cells' texts are, for a cell of 21 digits.
char* LayOut(const ShortDecimal& d, char* text) {
  // The digits in two 64-bit halves, the lower one of 19 digits.
  char digits[48];
  constexpr std::uint64_t kLow = 10'000'000'000'000'000'000ULL;
  const auto high = static_cast<std::uint64_t>(d.digits / kLow);
  char* end = digits;
  if (high != 0) {
    end = std::to_chars(digits, digits + 20, high).ptr;
    char low[20];
    const char* low_end = std::to_chars(low, low + 20, static_cast<std::uint64_t>(d.digits % kLow)).ptr;
    end = std::fill_n(end, 19 - (low_end - low), '0');
    end = std::copy(static_cast<const char*>(low), low_end, end);
  } else {
    end = std::to_chars(digits, digits + 20, static_cast<std::uint64_t>(d.digits)).ptr;
  }
  int count = static_cast<int>(end - digits);
  // The power of ten of the first digit, the trailing zeros dropped.
  const int e = d.exponent + count - 1;
  while (count > 1 && digits[count - 1] == '0') --count;
  return LayOutDigits(d.negative, digits, count, e, 21, text);
}

// The text NumberText(v, 15) gives, written into `text` (64 characters)
// without its strings; returns the end.
char* DoubleText(double v, char* text) {
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  // A whole number of at most 15 digits is written as it is.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return std::to_chars(text, text + 24, static_cast<int64_t>(v)).ptr;
  // "-d.dddddddddddddde+NN", then the digits without their point.
  char scientific[40];
  const char* end =
      std::to_chars(scientific, scientific + sizeof scientific, v, std::chars_format::scientific, kDigits - 1).ptr;
  const char* p = scientific;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[24];
  int count = 0;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exponent = 0;
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  while (count > 1 && digits[count - 1] == '0') --count;
  return LayOutDigits(negative, digits, count, exponent, kDigits, text);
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
  char text[64];
  Field(std::string_view(text, static_cast<std::size_t>(DoubleText(v, text) - text)));
  return *this;
}

namespace {

// Whether `v` lies so near `end` that its 15 digits may round it past it.
bool NearEnd(double v, long double end) {
  return std::fabs(static_cast<long double>(v) - end) <= std::fabs(end) * 1e-13L;
}

}  // namespace

bool RecordWriter::WriteDoubleWithin(double v, long double lo, long double hi) {
  if (!NearEnd(v, lo) && !NearEnd(v, hi)) {
    WriteDouble(v);
    return true;
  }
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
  if (!std::isfinite(v)) Raise(kErrOverflow, "number text of an infinite value");
  // Either zero is written "0", the most common value.
  if (v == 0) {
    Field("0");
    return *this;
  }
  ShortDecimal d;
  if (!ExactShortest(v, d)) {
    Field(LayoutDigits(ShortestDigits(v), 21));
    return *this;
  }
  char text[64];
  Field(std::string_view(text, static_cast<std::size_t>(LayOut(d, text) - text)));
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
