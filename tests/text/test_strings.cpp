/*
 * Checks the text helpers on literal inputs, mostly at their edges. Positions and field numbers
 * count from one, and out-of-range arguments give a clipped or empty text, or 0, rather than an
 * error. The tests share no state, so their order is free.
 */
#include <gtest/gtest.h>

#include "text/strings.h"

namespace tess::text {
namespace {

TEST(Strings, LeftRightMidAreSafeOnShortTexts) {
  const struct {
    // Held as std::string so that the check compares characters, not pointers.
    std::string got;
    const char* want;
  } cases[] = {
      {Left("ABCDE", 2), "AB"},       {Left("AB", 5), "AB"},         {Left("AB", -1), ""},
      {Right("ABCDE", 2), "DE"},      {Right("AB", 5), "AB"},        {Right("AB", 0), ""},
      {Mid("ABCDE", 2, 3), "BCD"},    {Mid("ABCDE", 2), "BCDE"},     {Mid("ABCDE", 4, 9), "DE"},
      {Mid("ABCDE", 6, 1), ""},       {Mid("ABCDE", 0, 2), "AB"},    {Mid("ABCDE", 3, 0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Strings, TrimRemovesBlanksOnly) {
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim("\tx\t"), "\tx\t");
}

TEST(Strings, EndSentenceAddsAFullStopOnlyWhereNoneIs) {
  EXPECT_EQ(EndSentence("Larkin Gold Ltd."), "Larkin Gold Ltd.");
  EXPECT_EQ(EndSentence("Larkin Gold"), "Larkin Gold.");
  EXPECT_EQ(EndSentence(""), ".");
}

TEST(Strings, CaseCoversTheWesternCodePage) {
  EXPECT_EQ(UCase("abc xyz 1!"), "ABC XYZ 1!");
  EXPECT_EQ(LCase("ABC XYZ 1!"), "abc xyz 1!");
  // e acute, o diaeresis, s caron, y diaeresis; sharp s and the division
  // sign have no capital.
  EXPECT_EQ(UCase("\xE9\xF6\x9A\xFF\xDF\xF7"), "\xC9\xD6\x8A\x9F\xDF\xF7");
  // Capitals lie 0x20 below \xE9 but 0x10 below \x9A, so one offset cannot serve both. \xD7 sits
  // among the capitals yet must stay; adding 0x20 would make it \xF7.
  EXPECT_EQ(LCase("\xC9\xD6\x8A\x9F\xD7"), "\xE9\xF6\x9A\xFF\xD7");
}

TEST(Strings, ReplaceEveryOccurrence) {
  EXPECT_EQ(Replace("SwFr. and SwFr.", "SwFr.", "Swiss Francs"), "Swiss Francs and Swiss Francs");
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");  // no rescanning
  EXPECT_EQ(Replace("1,234,567", ",", ""), "1234567");
  // An empty search text matches nowhere, so the input comes back unchanged.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("abc", "z", "x"), "abc");
}

TEST(Strings, ParseFieldsCountFromOne) {
  // Four bars make five fields; the last, after the closing bar, is empty.
  const std::string record = "12|0.25||ABC|";
  EXPECT_EQ(ParseCount(record, "|"), 5);
  EXPECT_EQ(ParseCount("", "|"), 1);
  EXPECT_EQ(ParseCount("single", "|"), 1);
  EXPECT_EQ(ParseCount("a<>b<>c", "<>"), 3);
  const struct {
    long n;
    const char* want;
  } fields[] = {{1, "12"}, {2, "0.25"}, {3, ""}, {4, "ABC"}, {5, ""}, {6, ""}, {0, ""}};
  // Fields 0 and 6 do not exist but read like the empty field 3; only ParseCount tells them apart.
  for (const auto& f : fields) EXPECT_EQ(ParseField(record, "|", f.n), f.want) << f.n;
  EXPECT_EQ(ParseField("a<>b<>c", "<>", 3), "c");
}

TEST(Strings, InstrIsOneBasedAndZeroWhenAbsent) {
  EXPECT_EQ(Instr("2031cv|500|@05.25", "cv"), 5);
  // The search skips the c at 3, yet the result still counts from the start of the text.
  EXPECT_EQ(Instr("abcabc", "c", 4), 6);
  EXPECT_EQ(Instr("abc", "z"), 0);
  EXPECT_EQ(Instr("abc", ""), 0);
  EXPECT_EQ(Instr("abc", "c", 9), 0);
  // A start of 0 acts as 1.
  EXPECT_EQ(Instr("abc", "a", 0), 1);
}

TEST(Strings, SpaceAndRepeat) {
  EXPECT_EQ(Space(3), "   ");
  // A negative count gives an empty text.
  EXPECT_EQ(Space(-2), "");
  EXPECT_EQ(RepeatChar(4, '='), "====");
}

}  // namespace
}  // namespace tess::text
