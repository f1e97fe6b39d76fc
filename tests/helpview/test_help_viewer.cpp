// The help viewer driven headless: the player's hands on its two dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "helpview/help_viewer.h"
#include "platform/headless/headless.h"

namespace tess::help {
namespace {

using platform::headless::FormDriver;

constexpr const char* kTitle = "Tessarine: The Stock Trading Simulation";
// Controls 105 to 120 are on the contents dialog, FORM1; 150 and 1 are on the text dialog, FORM4.
constexpr int kTopicList = 105;
constexpr int kCloseButton = 110;
constexpr int kSelectButton = 115;
constexpr int kGlossaryButton = 120;
constexpr int kTextBox = 150;
constexpr int kOk = 1;

// Both viewers get this same short file. It has no section 0007, which the contents do list, so
// choosing that topic runs past the end. The markers carry no titles, so a heading in the shown
// text comes from the contents table.
constexpr const char* kHelpFile =
    "@I0001\r\nWelcome.\r\n@I0002\r\nStart here.\r\n@I0005\r\nOverview.\r\n@I0660\r\nSearch "
    "help.\r\n@END\r\n";

// Gives each test its own folder of help files and a headless platform. A test first queues what
// the player does on each form with OnForm, then runs the viewer, which works through those
// scripts until it ends.
class HelpViewerTest : public ::testing::Test {
 protected:
  // Also called by hand between the cases of the reading-error test, to put back files that a case
  // took away or changed.
  void SetUp() override {
    dir.Write("ORVOHELP.TXT", kHelpFile);
    dir.Write("HELP.TXT", kHelpFile);
    dir.Write("GLOSSARY.TXT", "BID -- what a dealer pays.\r\n");
  }

  // Runs the viewer to its end and returns its exit code. Scripts have to be queued before this
  // call, since nothing can be pressed from outside while it runs.
  int Run(Viewer viewer, const std::string& tail) {
    hp.platform.command_tail = tail;
    return HelpViewerMain(hp.platform, viewer);
  }
  // The command line is the folder alone, or the folder and a word set between bars, as in
  // folder|DB|.
  int RunOnFolder(Viewer viewer, const std::string& word = "") {
    return Run(viewer, word.empty() ? dir.path() : dir.path() + "|" + word + "|");
  }

  // Reads the text dialog and presses its OK button.
  void ReadTextAndOk(std::vector<std::string>& shown) {
    // The script runs later and keeps a reference to the caller's list, so that list has to live
    // until the viewer has ended.
    ui().OnForm("FORM4", [&shown](FormDriver& d) {
      shown.push_back(d.Text(kTextBox));
      d.Click(kOk);
    });
  }

  // The index of the first contents row that shows `code`.
  static int RowOf(FormDriver& d, const std::string& code) {
    const auto items = d.Items(kTopicList);
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].ends_with(code)) return static_cast<int>(i);
    return -1;
  }

  platform::headless::HeadlessUi& ui() { return hp.ui; }
  // A zero handle means that no form of this name was made.
  bool Created(const std::string& form) { return ui().LastForm(form) != 0; }

  // Declared before the platform, which is built from this folder's path: members are constructed
  // in the order they are declared.
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
};

TEST_F(HelpViewerTest, TopicWordShowsThatTopicAloneAndEnds) {
  std::vector<std::string> shown;
  ReadTextAndOk(shown);
  EXPECT_EQ(RunOnFolder(Viewer::kOrvohelp, "DB"), 0);
  // The title from the contents, an empty line, then the section's text. The blank at the end is
  // the one put after each line of a paragraph.
  EXPECT_EQ(shown, std::vector<std::string>{"Database Search button\r\n\r\nSearch help. "});
  EXPECT_EQ(ui().Driver("FORM4").Caption(), std::string(kTitle) + " HELP");
  EXPECT_FALSE(Created("FORM1"));
  // An empty rest shows that the text dialog did open and its script was used.
  EXPECT_TRUE(ui().UnusedScript().empty());
}

TEST_F(HelpViewerTest, GettingStartedWordByViewer) {
  std::vector<std::string> shown;
  ReadTextAndOk(shown);
  RunOnFolder(Viewer::kOrvohelp, "NT");
  EXPECT_EQ(shown, std::vector<std::string>{"GETTING STARTED (WHERE DO I BEGIN?)\r\n\r\nStart here. "});

  // The single-screen viewer does not know the word: its contents come up.
  std::size_t rows = 0;
  ui().OnForm("FORM1", [&rows](FormDriver& d) {
    rows = d.Items(kTopicList).size();
    d.Click(kCloseButton);
  });
  RunOnFolder(Viewer::kKlvhelp, "NT");
  EXPECT_EQ(rows, 161u);
}

TEST_F(HelpViewerTest, FolderAloneOrUnknownWordShowsTheContents) {
  // The empty word leaves the bars out altogether, while XYZ is passed between bars and matches no
  // topic. Both have to end at the same contents list.
  for (const std::string word : {"", "XYZ"}) {
    std::vector<std::string> items;
    std::string caption;
    ui().OnForm("FORM1", [&](FormDriver& d) {
      items = d.Items(kTopicList);
      caption = d.Caption();
      d.Click(kCloseButton);
    });
    RunOnFolder(Viewer::kOrvohelp, word);
    EXPECT_EQ(caption, "TESSARINE HELP FILE:  Contents") << word;
    // Stops the test here on a wrong count, before the lines below reach into a list that may be
    // empty.
    ASSERT_EQ(items.size(), 171u) << word;
    EXPECT_EQ(items[2], " ");
    EXPECT_TRUE(items.back().ends_with("@I1065|1065"));
  }
}

TEST_F(HelpViewerTest, SelectShowsTheTopicWithTheContentsHiddenThenShowsThemAgain) {
  std::vector<std::string> shown;
  bool contents_hidden_meanwhile = false;
  bool contents_back = false;
  ui().OnForm("FORM1", [&](FormDriver& d) {
    const platform::FormHandle contents = d.handle();
    // Queued from inside the contents script because it needs the handle of the contents form.
    // That handle is copied, as it is a local of the outer script; the results are written by
    // reference.
    ui().OnForm("FORM4", [&, contents](FormDriver& text) {
      contents_hidden_meanwhile = !ui().IsFormVisible(contents);
      shown.push_back(text.Text(kTextBox));
      text.Click(kOk);
    });
    d.Select(kTopicList, RowOf(d, "@I0660|0660"));
    d.Click(kSelectButton);
    // Read after the click on Select, in which the text dialog has opened, run its script and
    // closed again.
    contents_back = ui().IsFormVisible(contents);
    d.Click(kCloseButton);
  });
  RunOnFolder(Viewer::kOrvohelp);
  EXPECT_EQ(shown, std::vector<std::string>{"Database Search button\r\n\r\nSearch help. "});
  EXPECT_TRUE(contents_hidden_meanwhile);
  EXPECT_TRUE(contents_back);
}

TEST_F(HelpViewerTest, DoubleClickShowsATopicButNotASpacer) {
  std::vector<std::string> shown;
  ui().OnForm("FORM1", [&](FormDriver& d) {
    d.Select(kTopicList, 2);  // a spacer
    d.DoubleClick(kTopicList);
    // Queued after the double click on the spacer, so the one text collected belongs to the second
    // double click.
    ReadTextAndOk(shown);
    d.Select(kTopicList, RowOf(d, "@I0002|0002"));
    d.DoubleClick(kTopicList);
    d.Click(kCloseButton);
  });
  RunOnFolder(Viewer::kOrvohelp);
  EXPECT_EQ(shown, std::vector<std::string>{"GETTING STARTED (WHERE DO I BEGIN?)\r\n\r\nStart here. "});
  // A double click on a spacer is passed over in silence, unlike the Select button, which gives a
  // notice.
  EXPECT_TRUE(ui().Boxes().empty());
}

TEST_F(HelpViewerTest, SelectWithoutATopicGivesTheNotice) {
  // Set before the run, so that each notice is answered and the script can go on to its next
  // click.
  ui().AcceptAllBoxes();
  ui().OnForm("FORM1", [](FormDriver& d) {
    d.Click(kSelectButton);       // nothing chosen yet
    d.Select(kTopicList, 2);      // a spacer
    d.Click(kSelectButton);
    d.Click(kCloseButton);
  });
  RunOnFolder(Viewer::kOrvohelp);
  // One notice for each of the two clicks on Select: with no row chosen, and with a spacer chosen.
  ASSERT_EQ(ui().Boxes().size(), 2u);
  for (const auto& shown : ui().Boxes()) {
    EXPECT_EQ(shown.box.text, "You must highlight an item on the list to select it.");
    EXPECT_EQ(shown.box.caption, kTitle);
    EXPECT_EQ(shown.box.icon, platform::Icon::kInformation);
    EXPECT_TRUE(shown.box.system_modal);
  }
  EXPECT_FALSE(Created("FORM4"));
}

TEST_F(HelpViewerTest, GlossaryIsShownWhole) {
  std::vector<std::string> shown;
  ui().OnForm("FORM1", [&](FormDriver& d) {
    ReadTextAndOk(shown);
    d.Click(kGlossaryButton);
    d.Click(kCloseButton);
  });
  RunOnFolder(Viewer::kKlvhelp);
  // The glossary text stands without a title above it, unlike a topic.
  EXPECT_EQ(shown, std::vector<std::string>{"BID -- what a dealer pays. "});
}

// A topic that cannot be read: the player is told, no text is shown, and the
// contents stay in view. A folder in the place of a file cannot be read: a
// reading error that is neither a missing file nor a short one (72, a fault
// of the medium). A glossary without a word in it, or one that is no text,
// is told the same way.
struct Failure {
  Viewer viewer;
  const char* remove;       // file taken away first ("" = none)
  const char* make_folder;  // a folder in the place of this file ("" = none)
  const char* topic;        // the topic to select; "" = the glossary
  std::string notice;       // after the folder
  bool notice_ends_with_folder;
  // No value keeps the glossary written by SetUp, whereas an empty string replaces it with a file
  // of no bytes.
  std::optional<std::string> glossary = std::nullopt;  // the glossary's bytes, when not the usual ones
};

TEST_F(HelpViewerTest, ReadingErrorsAreReportedAndShowNothing) {
  // Glossaries with zero bytes in them are given with their length, because a plain literal would
  // end at the first zero. In the noise case the first line has 28 bytes and the second 19, which
  // makes 47.
  const Failure cases[] = {
      {Viewer::kOrvohelp, "", "", "@I0007|0007", "Input past end of ORVOHELP.TXT file", false},
      {Viewer::kKlvhelp, "", "", "@I0007|0007", "Input past end of HELP.TXT file", false},
      {Viewer::kOrvohelp, "ORVOHELP.TXT", "", "@I0660|0660", "ORVOHELP.TXT file not found at ", true},
      {Viewer::kKlvhelp, "HELP.TXT", "", "@I0660|0660", "HELP.TXT file not found at ", true},
      {Viewer::kOrvohelp, "GLOSSARY.TXT", "", "", "GLOSSARY.TXT file not found at ", true},
      {Viewer::kOrvohelp, "ORVOHELP.TXT", "ORVOHELP.TXT", "@I0660|0660",
       "Error #  72 in GetHelp SUB, ORVEXHELP.EXE", false},
      {Viewer::kKlvhelp, "GLOSSARY.TXT", "GLOSSARY.TXT", "",
       "Error #  72 in GetGLOSSARY SUB, KLVHELP.EXE", false},
      {Viewer::kOrvohelp, "", "", "", "GLOSSARY.TXT file is empty at ", true, ""},
      {Viewer::kKlvhelp, "", "", "", "GLOSSARY.TXT file is empty at ", true, "\r\n  \r\n\t\r\n"},
      {Viewer::kOrvohelp, "", "", "", "GLOSSARY.TXT file is not a text file at ", true,
       std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0", 20)},
      {Viewer::kKlvhelp, "", "", "", "GLOSSARY.TXT file is not a text file at ", true,
       std::string("BID -- what a dealer pays.\r\nASK\0\x1b[0m -- noise\r\n", 47)},
      // One escape byte, above the tab and below the blank, among plain text.
      {Viewer::kOrvohelp, "", "", "", "GLOSSARY.TXT file is not a text file at ", true,
       "BID -- what a dealer pays.\r\nASK -- what a dealer\x1b asks.\r\n"},
      // A glossary cut off inside its last line.
      {Viewer::kKlvhelp, "", "", "", "Input past end of GLOSSARY.TXT file", false,
       "BID -- what a dealer pays.\r\nASK -- what a dea"},
      // Text in two bytes a letter: a zero byte after each.
      {Viewer::kOrvohelp, "", "", "", "GLOSSARY.TXT file is not a text file at ", true,
       std::string("B\0I\0D\0 \0-\0-\0 \0a\0\r\0\n\0", 20)},
  };
  for (const Failure& c : cases) {
    // The cases share one folder and one platform, so the usual three files are written again
    // before each case changes them.
    SetUp();
    // The file goes first, since a folder cannot be made under a name that is still taken.
    if (*c.remove) std::filesystem::remove(dir.path() + c.remove);
    if (*c.make_folder) std::filesystem::create_directory(dir.path() + c.make_folder);
    if (c.glossary) dir.Write("GLOSSARY.TXT", *c.glossary);
    // The boxes and forms of earlier cases are still in these lists, so each case is judged by
    // what it adds: one notice and one form.
    const std::size_t boxes_before = ui().Boxes().size();
    const std::size_t texts_before = ui().Forms().size();
    bool contents_visible = false;
    ui().AcceptAllBoxes();
    ui().OnForm("FORM1", [&](FormDriver& d) {
      if (*c.topic) {
        d.Select(kTopicList, RowOf(d, c.topic));
        d.Click(kSelectButton);
      } else {
        d.Click(kGlossaryButton);
      }
      // Looked at after the failed reading and before Close, while the contents dialog is still
      // open.
      contents_visible = ui().IsFormVisible(d.handle());
      d.Click(kCloseButton);
    });
    RunOnFolder(c.viewer);
    // Also guards the next line, which reads the newest box.
    ASSERT_EQ(ui().Boxes().size(), boxes_before + 1) << c.notice;
    const std::string notice = ui().Boxes().back().box.text;
    if (c.notice_ends_with_folder) {
      EXPECT_EQ(notice, c.notice + dir.path());
    } else {
      EXPECT_EQ(notice, c.notice);
    }
    EXPECT_EQ(ui().Forms().size(), texts_before + 1) << "only the contents were made: " << c.notice;
    EXPECT_TRUE(contents_visible) << c.notice;
    // Without this the next SetUp would try to write a file where the folder stands.
    if (*c.make_folder) std::filesystem::remove(dir.path() + c.make_folder);
  }
}

// With a topic word there are no contents to go back to: after the notice the viewer ends with
// code 0 and has made no form at all.
TEST_F(HelpViewerTest, ErrorOfATopicWordEndsTheViewer) {
  ui().AcceptAllBoxes();
  std::filesystem::remove(dir.path() + std::string("ORVOHELP.TXT"));
  EXPECT_EQ(RunOnFolder(Viewer::kOrvohelp, "ADV"), 0);
  ASSERT_EQ(ui().BoxTexts(), std::vector<std::string>{"ORVOHELP.TXT file not found at " + dir.path()});
  EXPECT_TRUE(ui().Forms().empty());
}

// An empty command line names no folder, so the viewer gives its one notice and ends before making
// a form. The exit code is 0 here too.
TEST_F(HelpViewerTest, WithoutACommandLineAccessIsDenied) {
  ui().AcceptAllBoxes();
  EXPECT_EQ(Run(Viewer::kKlvhelp, ""), 0);
  EXPECT_EQ(ui().BoxTexts(), std::vector<std::string>{"Access is Denied"});
  EXPECT_TRUE(ui().Forms().empty());
}

}  // namespace
}  // namespace tess::help
