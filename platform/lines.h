// Splitting a file's bytes into lines the way every reader of the game's
// files does: a line ends at CR LF, at LF or at a lone CR, and a last line
// without a line end counts unless it is empty.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tess::platform {

// Hands each line (without its line end) to `take` in order; stops at the
// first line `take` refuses (returns false) and returns false then.
//
// The line ends are found with memchr, which keeps the split fast on large
// files and under instrumented builds; the next CR and the next LF are each
// looked up again only once passed, so the whole split reads the bytes a
// bounded number of times.
template <typename Take>
bool EachLine(std::string_view bytes, Take take) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const auto next = [end](const char* from, char c) {
    const void* at = from < end ? std::memchr(from, c, static_cast<std::size_t>(end - from)) : nullptr;
    return at ? static_cast<const char*>(at) : end;
  };
  const char* cr = next(begin, '\r');
  const char* lf = next(begin, '\n');
  const char* start = begin;
  while (start < end) {
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
    const char* stop = cr < lf ? cr : lf;
    if (!take(std::string_view(start, static_cast<std::size_t>(stop - start)))) return false;
    if (stop == end) break;
    start = stop + 1;
    if (*stop == '\r' && start < end && *start == '\n') ++start;
  }
  return true;
}

// The lines of a file's bytes, each without its line end.
inline std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  EachLine(bytes, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

}  // namespace tess::platform
