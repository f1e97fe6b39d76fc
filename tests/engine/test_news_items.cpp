// The news-item file as shipped, its reader, and the news window that
// FutureText and the queued news item open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/news/events.h"
#include "engine/news/news.h"
#include "engine/news/news_file.h"
#include "libs/marrowby/remarks.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/clock_fixture.h"
#include "text/news_cipher.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::news_items_test {
namespace {

using platform::headless::FormDriver;

constexpr const char* kCaption = "       === BUSINESS AND WORLD NEWS UPDATE ===     ";
constexpr const char* kIndent = "       ";
// The characters a line of the news window's list shows whole, its indent
// included. The list, 427 dialog units wide, shows 106 characters of the
// fixed system font (854 pixels at 8 a character); a line kept to 100
// leaves room for a font a little wider.
constexpr std::size_t kNewsLineFits = 100;

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = s.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(s.substr(start, end - start));
  if (start < s.size()) lines.push_back(s.substr(start));
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\n";
  return s;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ShippedFile() { return ReadBytes(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT"); }
std::string PlainSource() { return ReadBytes(std::string(TESS_SOURCE_DIR) + "/data/news/MSCNEWS.TXT"); }

// The body lines of each item of the plain source.
std::map<int, std::vector<std::string>> SourceItems() {
  std::map<int, std::vector<std::string>> items;
  std::vector<std::string>* body = nullptr;
  for (const std::string& line : Lines(PlainSource())) {
    if (line.starts_with("@END")) break;
    if (line.starts_with("@IT")) {
      body = &items[std::stoi(line.substr(3))];
    } else if (body) {
      body->push_back(text::RTrim(line));
    }
  }
  return items;
}

TEST(NewsFileTest, TheToolWritesTheShippedFileFromItsSource) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "newsfile_test.dat";
  const std::string command = std::string("'") + NEWSFILE_PATH + "' '" + TESS_SOURCE_DIR +
                              "/data/news/MSCNEWS.TXT' '" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = ReadBytes(out.string());
  std::filesystem::remove(out);
  EXPECT_FALSE(made.empty());
  EXPECT_TRUE(made == ShippedFile()) << "data/MSCNEWS.DAT is not the tool's output over its source";
}

TEST(NewsFileTest, EveryItemReadsBackAsItsSourceLineForLine) {
  const std::string shipped = ShippedFile();
  const auto items = SourceItems();
  ASSERT_FALSE(items.empty());
  for (const auto& [number, body] : items) {
    const NewsItemLines read = ReadNewsItem(shipped, number);
    ASSERT_EQ(read.error, 0) << "item " << number;
    // The last item keeps the end line, blanked.
    const size_t end_line = number == items.rbegin()->first ? 1 : 0;
    ASSERT_EQ(read.lines.size(), body.size() + 1 + end_line) << "item " << number;
    if (end_line == 1) {
      EXPECT_EQ(read.lines.back(), "");
    }
    EXPECT_EQ(read.lines.front(), "") << "item " << number;  // the blanked marker
    for (size_t i = 0; i < body.size(); ++i)
      EXPECT_EQ(read.lines[i + 1], body[i]) << "item " << number << " line " << i + 1;
  }
}

// Markers and the end line are the only plain lines: every other line of
// the shipped file is stored scrambled, so no story reads as plain text.
TEST(NewsFileTest, OnlyMarkersArePlainInTheShippedFile) {
  const std::vector<std::string> lines = Lines(ShippedFile());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "@END\r");
  for (const std::string& raw : lines) {
    const std::string line = raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw;
    if (line.starts_with("@IT")) {
      EXPECT_EQ(line.size(), 6u) << line;
      EXPECT_EQ(line.find_first_not_of("0123456789", 3), std::string::npos) << line;
      continue;
    }
    if (line == "@END") continue;
    for (const char c : line)
      EXPECT_GE(static_cast<unsigned char>(c), 128) << "a plain byte in a body line: " << line;
  }
}

// The items the game shows, by who shows them.
TEST(NewsFileTest, EveryItemTheGameShowsIsInTheShippedFile) {
  std::vector<int> wanted;
  const auto range = [&](int from, int to) {
    for (int n = from; n <= to; ++n) wanted.push_back(n);
  };
  range(1, 36);    // filler items, the odd-news scenarios and the pandemic stages
  range(41, 71);   // scenarios, trade-war stages, the mortgage crisis
  range(101, 106); // energy, crops, climate, national default
  range(107, 119); // product-liability suits
  range(120, 132); // tsunami, oil crisis, shares tax, crops, a cancelled drug, gold
  range(134, 139); // the virus storylines and the Bitcoin ban
  range(469, 473); // leveraged funds, shares-tax repeal, special taxes
  wanted.push_back(475);  // carbon tax
  range(477, 478);        // a player's account closed
  range(481, 491);        // bankruptcies, bank and insurer failures, bubbles
  wanted.push_back(494);  // a fine for securities fraud
  wanted.push_back(495);  // the mortgage crisis
  const std::string shipped = ShippedFile();
  for (int n : wanted) {
    const NewsItemLines read = ReadNewsItem(shipped, n);
    EXPECT_EQ(read.error, 0) << "item " << n;
    EXPECT_GT(read.lines.size(), 1u) << "item " << n << " is missing or empty";
  }
}

// ---- The reader over small files ----

std::string File(const std::vector<std::string>& plain) {
  long bad = 0;
  return *text::ScrambleNewsFile(Join(plain), bad);
}

TEST(NewsReaderTest, WhereAnItemEnds) {
  const std::vector<std::string> three = {"@IT001", "one", "@IT002", "two a", "two b",
                                          "@IT003", "three", "@END"};
  const struct {
    std::vector<std::string> file;
    int32_t item;
    std::vector<std::string> lines;
    int error;
  } cases[] = {
      {three, 2, {"", "two a", "two b"}, 0},  // the next marker ends it
      {three, 3, {"", "three", ""}, 0},       // the end line ends it, blanked
      {three, 9, {}, 0},                      // absent: nothing kept
      {{"@IT005", "five", "@IT005", "again", "@END"}, 5, {"", "five", ""}, 0},
      {{"@IT005", "five", "@ENDING", "@IT006", "@END"}, 5, {"", "five", ""}, 0},
      {{"@IT005", "five", "   ", "@END"}, 5, {"", "five", "", ""}, 0},
      {{"@IT001", "one", "@IT002", "two"}, 1, {"", "one"}, 62},  // no end line
      {{"@IT001", "one"}, 1, {"", "one"}, 62},
  };
  for (const auto& c : cases) {
    const NewsItemLines read = ReadNewsItem(File(c.file), c.item);
    EXPECT_EQ(read.lines, c.lines) << "item " << c.item << " of " << Join(c.file);
    EXPECT_EQ(read.error, c.error) << "item " << c.item << " of " << Join(c.file);
  }
}

// The marker, the body and the end line all count.
TEST(NewsReaderTest, AnItemMayKeepThreeHundredLinesAndNoMore) {
  for (const int body : {298, 299}) {
    std::vector<std::string> plain = {"@IT004"};
    plain.insert(plain.end(), static_cast<size_t>(body), "line");
    plain.push_back("@END");
    const NewsItemLines read = ReadNewsItem(File(plain), 4);
    EXPECT_EQ(read.error, body == 298 ? 0 : 9) << body;
    EXPECT_EQ(read.lines.size(), 300u) << body;
  }
}

TEST(NewsReaderTest, TrailingBlanksGoBeforeRestoringAndPlainLinesStayPlain) {
  const std::string stored = *text::ScrambleNewsLine("Stocks rise");
  const std::string file = "@IT001\r\n" + stored + "    \r\nTyped in plain\r\n@END\r\n";
  EXPECT_EQ(ReadNewsItem(file, 1).lines,
            (std::vector<std::string>{"", "Stocks rise", "Typed in plain", ""}));
}

// ---- The news window ----

struct ShownNews {
  bool shown = false;
  std::string caption;
  std::vector<std::string> lines;  // as listed, the "@END" line shown blank
  int width = 0;
  bool main_hidden = false;
};

struct NewsWorld : ClockWorld {
  NewsWorld() {
    StartGame();
    g.UnitLetter = "M";
    g.CorpName(200) = "Acme Widget Corp";
  }
  void Shipped() { dir.Write("MSCNEWS.DAT", ShippedFile()); }
  void Items(const std::vector<std::string>& plain) { dir.Write("MSCNEWS.DAT", File(plain)); }
  void Capture() {
    hp.ui.OnForm("FORM4", [this](FormDriver& f) {
      news.shown = true;
      news.caption = f.Caption();
      news.lines = f.Items(kList);
      news.width = f.state().spec.w;
      news.main_hidden = !hp.ui.IsFormVisible(g.hForm1);
      f.Close();
    });
  }
  std::string Text() const { return Join(news.lines); }

  ShownNews news;
};

TEST(FutureTextTest, ABankruptcyItemWithAmountAndCompany) {
  NewsWorld w;
  w.Shipped();
  w.Capture();
  w.g.PassVal1 = 1250;
  w.g.PassVal2 = 200;
  const double start = w.g.clock().SecondsSinceMidnight();
  FutureText(w.g, 483, "FIRST BANK HAS INCURRED A BAD DEBT LOSS OF");
  ASSERT_TRUE(w.news.shown);
  EXPECT_EQ(w.news.caption, kCaption);
  EXPECT_EQ(w.news.width, 432 + 30);  // the size cell "30" widens the window
  ASSERT_GE(w.news.lines.size(), 3u);
  EXPECT_EQ(w.news.lines.front(), kIndent);  // the blanked marker
  EXPECT_EQ(w.news.lines.back(), "");        // the "@END" line
  for (size_t i = 0; i + 1 < w.news.lines.size(); ++i)
    EXPECT_TRUE(w.news.lines[i].starts_with(kIndent)) << w.news.lines[i];
  EXPECT_NE(w.Text().find("Acme Widget Corp has been liquidated"), std::string::npos) << w.Text();
  EXPECT_NE(w.Text().find("FIRST BANK HAS INCURRED A BAD DEBT LOSS OF 1,250 M."), std::string::npos)
      << w.Text();
  EXPECT_TRUE(w.news.main_hidden);
  EXPECT_TRUE(w.hp.ui.IsFormVisible(w.g.hForm1));
  EXPECT_EQ(w.g.TickDeadline, text::CInt(start + 2));
  EXPECT_EQ(w.g.PassVal1, 0);
  EXPECT_EQ(w.g.PassVal2, 0);
  EXPECT_TRUE(w.errors.empty());
}

// The two items of a player's closed account end with a remark of the
// remarks library, which is written to follow a name: the player's name
// stands right before it. Filled with the longest name a player can have
// and each remark, every line fits the news window's list.
TEST(FutureTextTest, AClosedAccountTellsTheRemarkAfterThePlayersName) {
  const std::string name = "ABCDEFGHIJ KLMNOPQRS";  // 20 characters, as the set-up takes at most
  for (const int32_t item : {477, 478}) {
    for (const char* remark : marrowby::kRemarkTable) {
      SCOPED_TRACE(std::to_string(item) + ": " + remark);
      NewsWorld w;
      w.Shipped();
      w.Capture();
      w.g.HumorText = remark;
      w.g.PendingNewsCorp = 2;
      w.g.PendingNewsItem = item;
      w.g.PendingNewsText = name;
      ShowPendingNews(w.g);
      ASSERT_TRUE(w.news.shown);
      std::string text;
      for (const std::string& line : w.news.lines) {
        EXPECT_LE(line.size(), kNewsLineFits) << "\"" << line << "\" runs past the list's edge";
        const std::string words = text::Trim(line);
        if (!words.empty()) text += (text.empty() ? "" : " ") + words;
      }
      EXPECT_NE(text.find(name + " " + remark), std::string::npos) << text;
    }
  }
}

TEST(FutureTextTest, PlaceholdersAreFilledEverywhereTheyStand) {
  NewsWorld w;
  w.Items({"@IT400", "@AMT and @AMT", "@CORP/@TEXTSTRING/@HUMOR/@YEAR", "@END"});
  w.Capture();
  w.g.PassVal1 = 1234567.4;
  w.g.PassVal2 = 199.6;  // names entity 200
  w.g.HumorText = "ha";
  FutureText(w.g, 400, "words");
  EXPECT_EQ(w.news.lines, (std::vector<std::string>{kIndent, "       1,234,567 M and 1,234,567 M",
                                                    "       Acme Widget Corp/words/ha/ 2026",
                                                    kIndent, ""}));
}

TEST(FutureTextTest, FillerItemsAndTheYearsOfTheShiftedItems) {
  std::vector<std::string> plain;
  for (int n : {13, 26, 130})
    plain.insert(plain.end(), {"@IT" + text::Right("00" + std::to_string(n), 3), "in@YEAR"});
  for (int n = 1; n <= 35; ++n)
    if (n != 13 && n != 26)
      plain.insert(plain.end(), {"@IT" + text::Right("00" + std::to_string(n), 3), "filler " + std::to_string(n)});
  plain.push_back("@END");
  const struct {
    int32_t item;
    std::string line;
  } shifted[] = {{13, "in 2024"}, {26, "in 2006"}, {130, "in 2030"}};
  for (const auto& c : shifted) {
    NewsWorld w;
    w.Items(plain);
    w.Capture();
    FutureText(w.g, c.item, "");
    ASSERT_EQ(w.news.lines.size(), 3u);
    EXPECT_EQ(w.news.lines[1], kIndent + c.line);
  }
  for (const int32_t seed : {0, 35, 36, 71, 100}) {
    for (const int32_t asked : {0, -5}) {
      NewsWorld w;
      w.Items(plain);
      w.Capture();
      w.g.Seed = seed;
      FutureText(w.g, asked, "");
      const int32_t drawn = w.g.Seed % 36;
      EXPECT_GT(w.g.Seed, seed);
      EXPECT_GE(drawn, 1);
      EXPECT_LE(drawn, 35);
      ASSERT_EQ(w.news.lines.size(), 3u) << seed;
      const std::string expected = drawn == 13   ? "in 2024"
                                   : drawn == 26 ? "in 2006"
                                                 : "filler " + std::to_string(drawn);
      EXPECT_EQ(w.news.lines[1], kIndent + expected) << seed;
    }
  }
}

// The trade war's first stage passes the growth figure it expects ("3.6"),
// the later stages a public figure's surname: each shipped item reads as a
// sentence with what it is given.
TEST(FutureTextTest, TheTradeWarItemsReadWellWithWhatTheyAreGiven) {
  const struct {
    int32_t item;
    const char* text;
    const char* phrase;
  } cases[] = {{55, "3.6", "by 3.6 percent this year"},
               {56, "Pendleford", "and Pendleford said"},
               {60, "Marchetti", "Marchetti said that"}};
  for (const auto& c : cases) {
    NewsWorld w;
    w.Shipped();
    w.Capture();
    FutureText(w.g, c.item, c.text);
    EXPECT_NE(w.Text().find(c.phrase), std::string::npos) << c.item << "\n" << w.Text();
  }
}

TEST(FutureTextTest, AnItemTheFileLacksOpensAnEmptyWindow) {
  NewsWorld w;
  w.Items({"@IT001", "one", "@END"});
  w.Capture();
  FutureText(w.g, 77, "");
  ASSERT_TRUE(w.news.shown);
  EXPECT_EQ(w.news.caption, kCaption);
  EXPECT_EQ(w.news.lines, std::vector<std::string>{""});
  EXPECT_TRUE(w.errors.empty());
}

TEST(FutureTextTest, AFileThatCannotBeReadIsReportedAndNothingShows) {
  std::vector<std::string> long_item = {"@IT009"};
  long_item.insert(long_item.end(), 320, "more");
  long_item.push_back("@END");
  const struct {
    const char* what;
    std::function<void(NewsWorld&)> file;
    int number;
    int32_t kept;
  } cases[] = {
      {"missing", [](NewsWorld&) {}, 53, 0},
      {"no end line", [](NewsWorld& w) { w.Items({"@IT009", "nine", "nine more"}); }, 62, 3},
      {"too long", [&](NewsWorld& w) { w.Items(long_item); }, 9, 300},
  };
  for (const auto& c : cases) {
    NewsWorld w;
    c.file(w);
    w.g.PassVal1 = 5;
    w.g.PassVal2 = 200;
    w.errors.Expect("FutureText", c.number);
    FutureText(w.g, 9, "");  // a form that came up would fail the script
    ASSERT_EQ(w.errors.size(), 1u) << c.what;
    EXPECT_EQ(w.errors[0].routine, "FutureText") << c.what;
    EXPECT_EQ(w.errors[0].diagnostic, " ITEMNUM% = 9") << c.what;
    EXPECT_EQ(w.errors[0].number, c.number) << c.what;
    EXPECT_EQ(w.errors[0].entity, c.kept) << c.what;
    EXPECT_EQ(w.g.PassVal1, 0) << c.what;
    EXPECT_EQ(w.g.PassVal2, 0) << c.what;
    EXPECT_TRUE(w.hp.ui.IsFormVisible(w.g.hForm1)) << c.what;
  }
}

TEST(ShowPendingNewsTest, SuppressedEarningsReportsDropCompanyItemsOnly) {
  const struct {
    int32_t about, suppress;
    bool shown;
  } cases[] = {{200, 1, false}, {2, 1, true}, {200, 0, true}, {0, 0, false}};
  for (const auto& c : cases) {
    NewsWorld w;
    w.Items({"@IT477", "@CORP: @TEXTSTRING lost @AMT", "@END"});
    w.Capture();
    w.g.CorpName(2) = "Bot";
    w.g.SuppressEarnSetting = c.suppress;
    w.g.PendingNewsCorp = c.about;
    w.g.PendingNewsAmt = 3000;
    w.g.PendingNewsItem = 477;
    w.g.PendingNewsText = "EVERYTHING";
    ShowPendingNews(w.g);
    EXPECT_EQ(w.news.shown, c.shown) << c.about << " " << c.suppress;
    if (c.shown) {
      EXPECT_EQ(w.news.lines.at(1), "       " + w.g.CorpName(c.about) + ": EVERYTHING lost 3,000 M");
    }
    if (c.about == 0) continue;  // an empty slot is left alone
    EXPECT_EQ(w.g.PendingNewsCorp, 0);
    EXPECT_EQ(w.g.PendingNewsAmt, 0);
    EXPECT_EQ(w.g.PendingNewsItem, 0);
    EXPECT_EQ(w.g.PendingNewsText, "");
    EXPECT_EQ(w.g.PassVal1, 0);
    EXPECT_EQ(w.g.PassVal2, 0);
  }
}

}  // namespace
}  // namespace tess::testing::news_items_test
