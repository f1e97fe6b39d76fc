/*
 * Checks the contents rows of the two help viewers and the look-ups built on them. The rows are of
 * fixed width, with a title, blanks and a topic code, so a code can be read back out of a row. A
 * code in turn leads to the plain title, and a topic word to a code. The two viewers have
 * different tables, so the expected values are given for each viewer.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "helpview/help_topics.h"

namespace tess::help {
namespace {

// Builds an expected row: the title is padded with blanks to kTitleWidth, then come kCodeDistance
// blanks and the code. A title longer than kTitleWidth would be cut by resize.
std::string Row(const std::string& title, const std::string& code) {
  std::string row = title;
  row.resize(kTitleWidth, ' ');
  return row + std::string(kCodeDistance, ' ') + code;
}

TEST(ContentsRows, EveryRowIsASpacerOrTitleBlanksAndCode) {
  // 85 title characters, 40 blanks and an 11-character code make 136 in all.
  const std::regex shape("[^@]{85} {40}@I[0-9]{4}\\|[0-9]{4}");
  const struct {
    Viewer viewer;
    std::size_t rows;
  } cases[] = {{Viewer::kOrvohelp, 171}, {Viewer::kKlvhelp, 161}};
  for (const auto& c : cases) {
    const std::vector<std::string> rows = LoadTopicList(HelpTopics(c.viewer));
    ASSERT_EQ(rows.size(), c.rows);
    for (const std::string& row : rows)
      EXPECT_TRUE(row == " " || std::regex_match(row, shape)) << "[" << row << "]";
  }
}

TEST(ContentsRows, KeepTableOrderAndTitleForms) {
  const std::vector<std::string> orvo = LoadTopicList(HelpTopics(Viewer::kOrvohelp));
  const std::vector<std::string> klv = LoadTopicList(HelpTopics(Viewer::kKlvhelp));
  // The cases refer to the two lists instead of copying them. Indexes count from 0, so 170 and 160
  // are the last of 171 and 161 rows.
  const struct {
    const std::vector<std::string>& rows;
    std::size_t index;
    std::string expected;
  } cases[] = {
      {orvo, 0, Row(">> GENERAL INFO ON TESSARINE:", "@I0001|0030")},
      {orvo, 1, Row("   THE STOCK TRADING SIMULATION", "@I0001|0030")},
      {orvo, 2, " "},
      {orvo, 3, Row(" - GETTING STARTED (WHERE DO I BEGIN?)", "@I0002|0002")},
      {orvo, 6, Row("   ... Overview", "@I0007|0007")},
      {orvo, 29, Row("   ... Corporate Taxes", "@I0130|0145")},
      {orvo, 170, Row(" - Other displayed items", "@I1065|1065")},
      {klv, 3, Row(" - OVERVIEW AND OBJECTIVES", "@I0005|0030")},
      {klv, 27, Row("   ... Corporate Taxes", "@I0130|0130")},
      {klv, 160, Row(" - Clear button", "@I0930|0930")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.rows.at(c.index), c.expected) << c.index;
}

TEST(RowTopicCode, CodeOfATopicRowNoneOfASpacer) {
  EXPECT_EQ(RowTopicCode(Row(" - Cheats", "@I0150|0150")), "@I0150|0150");
  EXPECT_EQ(RowTopicCode(" "), "");
  EXPECT_EQ(RowTopicCode(""), "");
}

// Rows 0 and 1 of the first viewer share "@I0001|0030", and their titles come back joined by one
// blank. A code without a row in that viewer gives an empty title.
TEST(TopicTitle, TheContentsTitleWithoutItsRowMarks) {
  const struct {
    Viewer viewer;
    const char* code;
    const char* title;
  } cases[] = {
      {Viewer::kOrvohelp, "@I0002|0002", "GETTING STARTED (WHERE DO I BEGIN?)"},
      {Viewer::kOrvohelp, "@I0001|0030", "GENERAL INFO ON TESSARINE: THE STOCK TRADING SIMULATION"},
      {Viewer::kOrvohelp, "@I0745|0745", "Buy Call Options radio button"},
      {Viewer::kKlvhelp, "@I0660|0660", "Database Search button"},
      {Viewer::kKlvhelp, "@I0500|0665", "RESEARCH FEATURES"},
      {Viewer::kKlvhelp, "@I0002|0002", ""},
      {Viewer::kOrvohelp, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TopicTitle(c.viewer, c.code), c.title) << static_cast<int>(c.viewer) << " " << c.code;
}

// Words match by exact case, so "db" finds nothing.
TEST(TopicOfWord, KnownWordsByViewer) {
  const struct {
    Viewer viewer;
    const char* word;
    const char* code;
  } cases[] = {
      {Viewer::kOrvohelp, "DB", "@I0660|0660"}, {Viewer::kKlvhelp, "DB", "@I0660|0660"},
      {Viewer::kOrvohelp, "NT", "@I0002|0002"}, {Viewer::kKlvhelp, "NT", ""},
      {Viewer::kOrvohelp, "ADV", "@I0215|0215"}, {Viewer::kKlvhelp, "ADV", "@I0215|0215"},
      {Viewer::kOrvohelp, "XYZ", ""},          {Viewer::kOrvohelp, "", ""},
      {Viewer::kOrvohelp, "db", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TopicOfWord(c.viewer, c.word), c.code) << static_cast<int>(c.viewer) << " " << c.word;
}

}  // namespace
}  // namespace tess::help
