/*
 * Runs DecodeLineBreaks over a table of coded strings: @@ yields two newlines, ## yields one, and
 * pairs are taken from the left, so @@@ leaves its last @ standing.
 */
#include <gtest/gtest.h>

#include "tools/tavrin/notice_text.h"

namespace tess::tavrin {
namespace {

TEST(NoticeText, PairsBecomeLineBreaksAndEverythingElseStays) {
  const struct {
    const char* coded;
    const char* text;
  } rows[] = {
      {"A@@B##C", "A\n\nB\nC"},
      {"A@@##B", "A\n\n\nB"},  // three line breaks in a row
      {"@@@", "\n\n@"},
      {"one @ and # alone", "one @ and # alone"},
      {"50% \xa3", "50% \xa3"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(DecodeLineBreaks(row.coded), row.text) << row.coded;
}

}  // namespace
}  // namespace tess::tavrin
