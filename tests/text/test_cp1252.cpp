/*
 * Checks the conversions between Windows-1252 bytes and UTF-8, with fixed pairs in both
 * directions, a round trip over the byte range, and UTF-8 input that has no matching byte.
 */
#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace tess::text {
namespace {

TEST(Cp1252, SignsOfTheCurrenciesRoundTrip) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"\xA3 ", "\xC2\xA3 "},                  // pound
      {"\xA5 ", "\xC2\xA5 "},                  // yen
      {"\x80", "\xE2\x82\xAC"},                // euro
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"\x93Hi\x94", "\xE2\x80\x9CHi\xE2\x80\x9D"},
      {"\xFF", "\xC3\xBF"},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
  }
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // Starts at 1, so the zero byte is not covered. The five bytes that Windows-1252 leaves
  // unassigned, such as 0x81, must survive too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnknownOrBrokenCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xB9"), "?");          // rupee sign: no byte
  EXPECT_EQ(Utf8ToCp1252("a\xF0\x9F\x98\x80z"), "a?z");  // emoji
  EXPECT_EQ(Utf8ToCp1252("a\xC3z"), "a?z");              // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\xA3"), "??");             // overlong form
  // U+0085 must not pass through as byte 0x85, which is the ellipsis in Windows-1252.
  EXPECT_EQ(Utf8ToCp1252("\xC2\x85"), "?");              // control with a byte of its own
}

}  // namespace
}  // namespace tess::text
