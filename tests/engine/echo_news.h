// A news-item file for tests: items 1..500 each read "item N" followed by
// `tags`, so a test sees which item was shown and what was filled into its
// tags (e.g. " [@TEXTSTRING] {@HUMOR}").
#pragma once

#include <string>

#include "platform/headless/headless.h"
#include "text/news_cipher.h"

namespace tess::testing {

inline void WriteEchoNewsFile(platform::headless::TempFolder& dir, const std::string& tags) {
  std::string plain;
  for (int n = 1; n <= 500; ++n) {
    const std::string number = std::to_string(n);
    plain += "@IT" + std::string(3 - number.size(), '0') + number + "\r\nitem " + number + tags + "\r\n";
  }
  plain += "@END\r\n";
  long bad = 0;
  dir.Write("MSCNEWS.DAT", *text::ScrambleNewsFile(plain, bad));
}

}  // namespace tess::testing
