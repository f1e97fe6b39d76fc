// The help files the build puts in the program folder, read through every
// topic each viewer's contents and topic words can open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "helpview/help_text.h"
#include "helpview/help_topics.h"
#include "helpview/help_viewer.h"
#include "platform/files.h"
#include "text/strings.h"

namespace tess::help {
namespace {

std::vector<std::string> TopicCodes(Viewer viewer) {
  std::vector<std::string> codes;
  for (const std::string& row : LoadTopicList(HelpTopics(viewer)))
    if (!RowTopicCode(row).empty()) codes.push_back(RowTopicCode(row));
  for (const char* word : {"DB", "NT", "ADV"})
    if (!TopicOfWord(viewer, word).empty()) codes.push_back(TopicOfWord(viewer, word));
  return codes;
}

TEST(ShippedHelpFiles, EveryTopicOfBothViewersReads) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  for (Viewer viewer : {Viewer::kOrvohelp, Viewer::kKlvhelp}) {
    const std::string file = HelpFileName(viewer);
    const std::vector<std::string> lines = folder.ReadLines(file);
    for (const std::string& code : TopicCodes(viewer)) {
      try {
        const std::string text = CollectTopic(lines, code);
        EXPECT_FALSE(text::Trim(text).empty()) << file << " " << code;
        EXPECT_EQ(text.find('@'), std::string::npos) << file << " " << code;
      } catch (const RuntimeError& e) {
        ADD_FAILURE() << file << " " << code << ": error " << e.number();
      }
    }
  }
}

// The single-screen contents list no getting-started row of its own: its
// first heading opens the general sections, getting started among them.
TEST(ShippedHelpFiles, TheSingleScreenGeneralHeadingHoldsGettingStarted) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  const std::vector<std::string> lines = folder.ReadLines(HelpFileName(Viewer::kKlvhelp));
  const std::string getting_started = CollectTopic(lines, TopicCode(2, 2));
  ASSERT_FALSE(text::Trim(getting_started).empty());
  EXPECT_NE(CollectTopic(lines, TopicCode(1, 30)).find(getting_started), std::string::npos);
}

// The markers of the sections a topic runs over, in file order.
std::vector<std::string> SectionsOf(const std::vector<std::string>& lines, const std::string& code) {
  const std::string first = text::Left(code, 6);
  const std::string last = "@I" + text::Right(code, 4);
  std::vector<std::string> sections;
  for (const std::string& line : lines) {
    const std::string marker = text::Left(line, 6);
    if (marker.size() < 6 || text::Left(marker, 2) != "@I") continue;
    if (sections.empty() && marker != first) continue;
    sections.push_back(marker);
    if (marker == last) break;
  }
  return sections;
}

// A topic over several sections shows them one after the other, each one's
// last paragraph ended before the next begins: no sentence runs on into the
// next section's first.
TEST(ShippedHelpFiles, ATopicOverSeveralSectionsKeepsThemApart) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  for (Viewer viewer : {Viewer::kOrvohelp, Viewer::kKlvhelp}) {
    const std::string file = HelpFileName(viewer);
    const std::vector<std::string> lines = folder.ReadLines(file);
    int joins = 0;
    for (const std::string& code : TopicCodes(viewer)) {
      const std::string topic = CollectTopic(lines, code);
      std::size_t at = 0;
      for (const std::string& marker : SectionsOf(lines, code)) {
        const std::string section = CollectTopic(lines, marker + "|" + text::Right(marker, 4));
        if (at > 0) {
          ++joins;
          EXPECT_EQ(topic.substr(at - 4, 4), "\r\n\r\n") << file << " " << code << " runs on into " << marker;
        }
        ASSERT_EQ(topic.compare(at, section.size(), section), 0) << file << " " << code << " " << marker;
        at += section.size();
      }
    }
    EXPECT_GT(joins, 0) << file << " has no topic over several sections";
  }
}

// A topic made of several items names each of them: every section opens
// with its title in capitals as a paragraph of its own.
TEST(ShippedHelpFiles, ATopicOfSeveralItemsNamesEachItem) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  const struct {
    Viewer viewer;
    const char* code;
    std::vector<std::string> names;
  } cases[] = {
      {Viewer::kOrvohelp, "@I0245|0265",
       {"FILE MENU", "NEW GAME / RESTART ITEM", "OPEN SAVED GAME ITEM", "SAVE GAME ITEM", "SAVE GAME AS ITEM",
        "EXIT ITEM"}},
      {Viewer::kOrvohelp, "@I0300|0327",
       {"GAME OPTIONS MENU", "HIGH SCORE", "UPDATES", "TAILORIX UTILITY PROGRAM (OPTIONAL)",
        "SINGLE SCREEN VERSION (OPTIONAL)"}},
      {Viewer::kKlvhelp, "@I0300|0326", {"GAME OPTIONS MENU", "HIGH SCORE", "UPDATES", "MULTI-SCREEN VERSION"}},
  };
  for (const auto& c : cases) {
    const std::string topic = CollectTopic(folder.ReadLines(HelpFileName(c.viewer)), c.code);
    std::size_t from = 0;
    for (const std::string& name : c.names) {
      const std::size_t at = topic.find(name + "  \r\n\r\n", from);
      ASSERT_NE(at, std::string::npos) << c.code << " lacks " << name;
      EXPECT_TRUE(at == 0 || topic.compare(at - 4, 4, "\r\n\r\n") == 0) << c.code << " " << name;
      from = at + name.size();
    }
  }
}

// The help says what the game does: who sits where after the set-up's
// questions, that Restart Game asks first, what the tax basis lists, the
// search's button and how long its settings last, that a click on a
// market figure charts it; and each parent topic of the desk names its
// items in its own opening paragraph, as the desk labels them.
TEST(ShippedHelpFiles, TopicsSayWhatTheGameDoes) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  const std::vector<Viewer> both = {Viewer::kOrvohelp, Viewer::kKlvhelp};
  const std::vector<Viewer> desk = {Viewer::kKlvhelp};
  const std::vector<Viewer> windows = {Viewer::kOrvohelp};
  const struct {
    std::vector<Viewer> viewers;
    int section;
    std::vector<std::string> phrases;
  } cases[] = {
      {both, 2, {"how many of them are people", "Player 1 is always a computer player and Player 2 a person"}},
      {both, 25, {"how many of the players are people", "the computer always plays Player 1 and a person Player 2"}},
      {both, 250, {"Enter the number of HUMAN players", "Player 1 is always a computer player", "asks whether you are sure"}},
      {both, 557, {"the tax basis of each holding", "offers your own portfolio instead"}},
      {both, 660, {"Press Display Results", "kept while the program runs", "not saved with the game"}},
      {windows, 680, {"not with the saved game"}},
      {windows, 970, {"the stock index", "Click on a figure to see its chart history"}},
      {desk, 440, {"the stock index", "Click on one of them to see its chart history"}},
      {desk, 400, {"your balance sheet", "the industry group list", "the stock ticker", "the news ticker"}},
      {desk, 500, {"Stock Chart", "Select Corp.", "Select Last", "Recall Search", "Company Info", "General"}},
      {desk, 800, {"Borrow", "Repay Loan"}},
      {desk, 820, {"My Net Worth Chart", "My Annual Cash Flow", "My Trading Status", "My Stock Portfolio",
                   "My Options Positions", "My Account Summary", "My Futures Positions", "My Bond Portfolio",
                   "My Company Earnings"}},
      {desk, 900, {"Add/Del.", "Select", "Fill", "Clear"}},
  };
  for (const auto& c : cases) {
    for (Viewer viewer : c.viewers) {
      const std::string file = HelpFileName(viewer);
      const std::string text =
          CollectTopic(folder.ReadLines(file), TopicCode(c.section, c.section), LoneHeading::kLeftOut);
      for (const std::string& phrase : c.phrases)
        EXPECT_NE(text.find(phrase), std::string::npos) << file << " " << c.section << " lacks: " << phrase;
    }
  }
}

TEST(ShippedHelpFiles, GlossaryHasTextAndLinesEndInCrLf) {
  const platform::Files folder(TESS_PROGRAM_DIR);
  EXPECT_FALSE(text::Trim(CollectGlossary(folder.ReadAll("GLOSSARY.TXT"))).empty());
  for (const char* file : {"ORVOHELP.TXT", "HELP.TXT", "GLOSSARY.TXT"}) {
    const std::string bytes = folder.ReadAll(file);
    std::size_t bare = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ++bare;
    EXPECT_EQ(bare, 0u) << file;
  }
}

}  // namespace
}  // namespace tess::help
