// Reading one item of the news-item file MSCNEWS.DAT.
//
// The file is a list of items, each a marker line "@IT" + its number in
// three digits followed by its body lines, and ends with a line "@END".
// Body lines are stored in the form of text/news_cipher.h; markers are
// plain. The reader takes the file's bytes, so that it can be fed anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The most lines one item may keep, its blanked marker included.
inline constexpr size_t kNewsItemMaxLines = 300;

struct NewsItemLines {
  // The kept lines, restored: first the blanked marker, then the body lines
  // and, when the item ended at an end line or a marker of the same number,
  // that line blanked. Empty when the file holds no such item.
  std::vector<std::string> lines;
  // 0, or the run-time error the file raises: past its end without "@END"
  // (62), or an item longer than kNewsItemMaxLines (9).
  int error = 0;
};

// Item `item` of the file whose bytes are `bytes`. Lines are taken with
// trailing blanks removed; reading stops at the item's end or at the line
// "@END", which ends the file.
NewsItemLines ReadNewsItem(std::string_view bytes, int32_t item);

}  // namespace tess
