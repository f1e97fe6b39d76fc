/*
 * Builds new strings by cutting, trimming, case mapping, replacing and splitting byte text. No
 * state is kept between calls, and each text result is a copy that does not depend on the input's
 * storage. Signed 1-based positions become unsigned 0-based offsets before any indexing, and
 * out-of-range requests shrink or give an empty text or 0.
 */
#include "text/strings.h"

#include <algorithm>

namespace tess::text {

namespace {

// The sign is tested before the cast: -1 as size_t would be the largest value, and min would then
// give the whole size instead of 0.
size_t Clamp(long n, size_t size) {
  return n <= 0 ? 0 : std::min(static_cast<size_t>(n), size);
}

unsigned char Upper(unsigned char c) {
  // Accented small letters sit 0x20 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
  // division sign and stays; the pairs with other distances are in the switch.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
  }
}

unsigned char Lower(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

template <typename F>
std::string MapBytes(std::string_view s, F f) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string Left(std::string_view s, long n) { return std::string(s.substr(0, Clamp(n, s.size()))); }

std::string Right(std::string_view s, long n) {
  const size_t k = Clamp(n, s.size());
  return std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, long start, long length) {
  const size_t from = start <= 1 ? 0 : static_cast<size_t>(start - 1);
  // substr throws when its offset lies past the end, so this test must come first. Mid("ABCDE", 2,
  // 3) has from = 1, rest "BCDE" and result "BCD".
  if (from >= s.size()) return {};
  const std::string_view rest = s.substr(from);
  return std::string(length < 0 ? rest : rest.substr(0, Clamp(length, rest.size())));
}

std::string LTrim(std::string_view s) {
  const size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  const size_t i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string EndSentence(std::string_view s) {
  std::string out(s);
  // back() may not be called on an empty string, hence the order of the tests; an empty text
  // becomes ".".
  if (out.empty() || out.back() != '.') out += '.';
  return out;
}

std::string UCase(std::string_view s) { return MapBytes(s, Upper); }

std::string LCase(std::string_view s) { return MapBytes(s, Lower); }

std::string MixedCase(std::string_view s) {
  std::string out = LCase(s);
  bool word_start = true;
  for (char& c : out) {
    if (word_start) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
    // Only a space starts a new word, so "o'neil-smith" becomes "O'neil-smith".
    word_start = c == ' ';
  }
  return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  // An empty match would never advance pos, and the loop below would not end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = s.find(from, pos)) != std::string_view::npos; pos = hit + from.size())
    out.append(s.substr(pos, hit - pos)).append(to);
  return out.append(s.substr(pos));
}

long ParseCount(std::string_view s, std::string_view delim) {
  if (delim.empty()) return 1;
  long count = 1;
  // The search resumes after the whole delimiter, as in ParseField, so the two agree on overlaps:
  // "aaa" split by "aa" has two fields, "" and "a".
  for (size_t pos = s.find(delim); pos != std::string_view::npos;
       pos = s.find(delim, pos + delim.size()))
    ++count;
  return count;
}

std::string ParseField(std::string_view s, std::string_view delim, long n) {
  if (n < 1) return {};
  if (delim.empty()) return n == 1 ? std::string(s) : std::string();
  size_t begin = 0;
  // Each pass skips one field. For field 2 of "A|B|C", one pass sets begin to 2, the next
  // delimiter is at 3, and the result is "B".
  for (long field = 1; field < n; ++field) {
    const size_t pos = s.find(delim, begin);
    if (pos == std::string_view::npos) return {};
    begin = pos + delim.size();
  }
  const size_t end = s.find(delim, begin);
  return std::string(s.substr(begin, end == std::string_view::npos ? end : end - begin));
}

long Instr(std::string_view s, std::string_view find, long start) {
  if (find.empty()) return 0;
  const size_t from = start <= 1 ? 0 : static_cast<size_t>(start - 1);
  if (from >= s.size()) return 0;
  const size_t pos = s.find(find, from);
  return pos == std::string_view::npos ? 0 : static_cast<long>(pos) + 1;
}

std::string Space(long n) { return RepeatChar(n, ' '); }

std::string RepeatChar(long n, char c) { return n <= 0 ? std::string() : std::string(n, c); }

}  // namespace tess::text
