#include "text/news_cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace tess::text {
namespace {

// Every printable character in every position of a line restores to itself,
// and none of them is stored as itself, a blank or a marker's "@".
TEST(NewsCipherTest, EveryPrintableCharacterComesBackInEveryPosition) {
  for (size_t position = 0; position < 8; ++position) {
    for (int c = 32; c <= 126; ++c) {
      const std::string plain = std::string(position, 'x') + static_cast<char>(c) + "yz";
      const auto stored = ScrambleNewsLine(plain);
      ASSERT_TRUE(stored.has_value());
      ASSERT_EQ(stored->size(), plain.size());
      const unsigned char s = static_cast<unsigned char>((*stored)[position]);
      EXPECT_GE(s, 128) << "code " << c << " at " << position + 1;
      EXPECT_EQ(RestoreNewsLine(*stored), plain) << "code " << c << " at " << position + 1;
    }
  }
}

TEST(NewsCipherTest, BytesOutsideTheBandsStayAsTheyAre) {
  const struct {
    std::string stored, restored;
  } cases[] = {
      {"", ""},
      {"Plain ASCII text, stored by hand", "Plain ASCII text, stored by hand"},
      // 200 is inside the band at position 1 (moves by 97) and inside the
      // inner band at position 6 (moves by 128); 130 only at position 1.
      {"\xC8xxxx\xC8", "gxxxxH"},
      {"\x82xxxx\x82", "!xxxx\x82"},
      {"xxxxx\x9F\xFF", "xxxxx\x9F\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(RestoreNewsLine(c.stored), c.restored) << c.stored;
}

TEST(NewsCipherTest, OnlyPrintableAsciiCanBeStored) {
  for (const char* bad : {"caf\xE9", "tab\there", "bell\a"})
    EXPECT_FALSE(ScrambleNewsLine(bad).has_value()) << bad;
}

TEST(NewsCipherTest, TheFileKeepsMarkersPlainAndEndsLinesInCrLf) {
  long bad = 0;
  const auto file = ScrambleNewsFile("@IT007   \nA story.  \r\n\n@END\n", bad);
  ASSERT_TRUE(file.has_value());
  const std::string story = *ScrambleNewsLine("A story.");
  EXPECT_EQ(*file, "@IT007\r\n" + story + "\r\n\r\n@END\r\n");
  EXPECT_FALSE(ScrambleNewsFile("@IT001\nfine\nna\xEFve\n@END\n", bad).has_value());
  EXPECT_EQ(bad, 3);
}

}  // namespace
}  // namespace tess::text
