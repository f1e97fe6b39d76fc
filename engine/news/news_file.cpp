/*
 * Picks one numbered item out of the news file in a single pass, tracking the number of the latest
 * marker and keeping lines only while it matches. A different marker just stops the keeping; the
 * scan runs on.
 */
#include "engine/news/news_file.h"

#include "core/errors.h"
#include "platform/lines.h"
#include "text/news_cipher.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// The number a marker line gives: the value of its last three characters.
int32_t MarkerNumber(const std::string& line) {
  return static_cast<int32_t>(text::Val(text::Right(line, 3)));
}

}  // namespace

NewsItemLines ReadNewsItem(std::string_view bytes, int32_t item) {
  NewsItemLines read;
  int32_t current = 0;
  bool finished = false;
  platform::EachLine(bytes, [&](std::string_view raw) {
    const std::string line = text::RTrim(raw);
    if (line.starts_with("@IT")) current = MarkerNumber(line);
    if (current == item) {
      if (read.lines.size() >= kNewsItemMaxLines) {
        read.error = kErrOutOfRange;
        return false;
      }
      if (text::IsNewsMarker(line)) {
        read.lines.emplace_back();
        // The item's own marker is the first line kept, so a second marker here ends the item.
        if (read.lines.size() > 1) {
          finished = true;
          return false;
        }
      } else {
        read.lines.push_back(text::RestoreNewsLine(line));
      }
    }
    if (line == "@END") {
      finished = true;
      return false;
    }
    return true;
  });
  // An item that is absent before "@END" leaves no lines and no error.
  if (!finished && read.error == 0) read.error = kErrPastEnd;
  return read;
}

}  // namespace tess
