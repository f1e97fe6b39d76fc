#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "helpview/help_text.h"

namespace tess::help {
namespace {

const std::vector<std::string> kFile = {
    "@I0001 Welcome", "one",
    "@I0005",         "five a", "", "five b",
    "@I0010",         "ten",    "mail me at home@example",
    "@I0030",         "thirty",
    "@I0040",         "forty",
    "@END",
};

TEST(CollectTopic, SectionsAndRanges) {
  const struct {
    const char* code;
    std::string text;
  } cases[] = {
      // Every section of the range, the last one included, no marker line.
      {"@I0005|0030", "five a  \r\n\r\nfive b ten thirty "},
      // One section stops at the next marker.
      {"@I0010|0010", "ten "},
      {"@I0040|0040", "forty "},
      // An end that does not follow the start runs to the end marker.
      {"@I0030|0005", "thirty forty "},
      {"@I0001|0001", "one "},
  };
  for (const auto& c : cases) EXPECT_EQ(CollectTopic(kFile, c.code), c.text) << c.code;
}

// The help file's builder heads each section with its marker's title in
// capitals. The viewer, which heads a topic with its own title, asks for a
// topic of one section without that heading; a range keeps every heading,
// since each names its item, and a marker without a title heads nothing.
TEST(CollectTopic, ALoneSectionsHeadingIsLeftOutWhenAsked) {
  const std::vector<std::string> file = {
      "@I0002 Getting started", "GETTING STARTED", "", "Start here.",
      "@I0003 Menus",           "MENUS",           "", "File.",
      "@I0004",                 "LOUD",            "", "Quiet.",
      "@END",
  };
  const struct {
    const char* code;
    LoneHeading lone;
    std::string text;
  } cases[] = {
      {"@I0002|0002", LoneHeading::kLeftOut, "Start here. "},
      {"@I0002|0002", LoneHeading::kShown, "GETTING STARTED  \r\n\r\nStart here. "},
      {"@I0002|0003", LoneHeading::kLeftOut, "GETTING STARTED  \r\n\r\nStart here. MENUS  \r\n\r\nFile. "},
      {"@I0004|0004", LoneHeading::kLeftOut, "LOUD  \r\n\r\nQuiet. "},
  };
  for (const auto& c : cases) EXPECT_EQ(CollectTopic(file, c.code, c.lone), c.text) << c.code;
}

TEST(CollectTopic, EndOfFileBeforeTheTopicIsCompleteIsInputPastEnd) {
  const struct {
    std::vector<std::string> lines;
    const char* code;
  } cases[] = {
      {kFile, "@I0020|0020"},                    // no such start section
      {{"@I0001", "one", "@I0002", "two"}, "@I0002|0002"},  // no marker after the last section
      {{"@I0001", "one", "@I0002", "two"}, "@I0001|0003"},  // neither the end section nor "@END"
      {{}, "@I0001|0001"},
  };
  for (const auto& c : cases) {
    try {
      CollectTopic(c.lines, c.code);
      ADD_FAILURE() << c.code << " collected";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrPastEnd) << c.code;
    }
  }
}

TEST(CollectGlossary, EveryLineShownEmptyLinesBreakParagraphs) {
  EXPECT_EQ(CollectGlossary("ASK -- the\r\nprice.\r\n\r\nx@y\r\nBB\r\n"), "ASK -- the price.  \r\n\r\nx@y BB ");
  EXPECT_EQ(CollectGlossary(""), "");
}

// The last line of a glossary has its line end; a file that stops inside a
// line was cut off there, and is not shown cut short.
TEST(CollectGlossary, AGlossaryCutInsideALineEndsTooEarly) {
  const struct {
    const char* bytes;
    bool whole;
  } cases[] = {
      {"ASK -- the price.\r\nBID -- the offer.\r\n", true},
      {"ASK -- the price.\nBID -- the offer.\n", true},
      {"ASK -- the price.\r\nBID -- the offer.\r", true},
      {"ASK -- the price.\r\nBID -- the off", false},
      {"ASK -- the price.\r\nBID -- the offer.", false},
      {"A", false},
  };
  for (const auto& c : cases) {
    try {
      CollectGlossary(c.bytes);
      EXPECT_TRUE(c.whole) << c.bytes;
    } catch (const RuntimeError& e) {
      EXPECT_FALSE(c.whole) << c.bytes;
      EXPECT_EQ(e.number(), kErrPastEnd) << c.bytes;
    }
  }
}

TEST(AppendHelpLine, OneCharacterLineAlsoEndsAParagraph) {
  std::string text;
  AppendHelpLine(text, "a");
  AppendHelpLine(text, "ab");
  EXPECT_EQ(text, "a \r\n\r\nab ");
}

}  // namespace
}  // namespace tess::help
