/*
 * Shifts each byte of a news line by an amount set by its 1-based position, up for storing and
 * down for reading. Both directions take the shift from the same constants, which keeps them
 * inverse. The whole-file routine leaves markers plain and stops at the first line it cannot
 * encode.
 */
#include "text/news_cipher.h"

#include <string_view>

#include "text/strings.h"

namespace tess::text {
namespace {

// Positions 1 to 5: the band 128..255, shifted by 97 + 7 x (position - 1),
// so printable ASCII (32..126) lands in 129..251.
constexpr int kBandLo = 128;
constexpr int kBandHi = 255;
// Position 1 gives 97 and position 5 gives 125, so "A" (65) is stored as 162 when first and 190
// when fifth.
int LeadShift(long position) { return 90 + 7 * static_cast<int>(position); }
constexpr long kLeadPositions = 5;

// Position 6 on: the inner band 160..254, shifted by 128.
constexpr int kInnerLo = 160;
constexpr int kInnerHi = 254;
constexpr int kInnerShift = 128;

constexpr int kFirstPlain = 32;
constexpr int kLastPlain = 126;

}  // namespace

bool IsNewsMarker(std::string_view line) {
  return line.substr(0, 3) == "@IT" || line.substr(0, 4) == "@END";
}

std::string RestoreNewsLine(std::string_view stored) {
  std::string plain(stored);
  for (size_t i = 0; i < plain.size(); ++i) {
    const long position = static_cast<long>(i) + 1;
    // A plain char may be signed; stored bytes would then compare as negative and miss both bands.
    const int c = static_cast<unsigned char>(plain[i]);
    if (position <= kLeadPositions) {
      if (c >= kBandLo && c <= kBandHi) plain[i] = static_cast<char>(c - LeadShift(position));
    } else if (c >= kInnerLo && c <= kInnerHi) {
      plain[i] = static_cast<char>(c - kInnerShift);
    }
  }
  return plain;
}

std::optional<std::string> ScrambleNewsLine(std::string_view plain) {
  std::string stored(plain);
  for (size_t i = 0; i < stored.size(); ++i) {
    const long position = static_cast<long>(i) + 1;
    const int c = static_cast<unsigned char>(stored[i]);
    if (c < kFirstPlain || c > kLastPlain) return std::nullopt;
    const int shift = position <= kLeadPositions ? LeadShift(position) : kInnerShift;
    stored[i] = static_cast<char>(c + shift);
  }
  return stored;
}

std::optional<std::string> ScrambleNewsFile(std::string_view plain, long& bad_line) {
  std::string out;
  long number = 0;
  size_t start = 0;
  while (start < plain.size()) {
    size_t end = plain.find('\n', start);
    // A last line without a newline still counts; start then passes the size and ends the loop.
    if (end == std::string_view::npos) end = plain.size();
    std::string_view line = plain.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string trimmed = RTrim(line);
    // No scrambled line can pass for a marker, as its first byte is at least 129 and "@" is 64.
    if (IsNewsMarker(trimmed)) {
      out += trimmed;
    } else {
      const auto stored = ScrambleNewsLine(trimmed);
      if (!stored) {
        // Set only on failure; after a success the caller's value is unchanged.
        bad_line = number;
        return std::nullopt;
      }
      out += *stored;
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace tess::text
