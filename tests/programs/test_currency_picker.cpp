/*
 * Drives the currency picker through the headless UI and checks the boxes it shows, the form it
 * opens and the exchange file it leaves. A test first scripts the box answers and the form's
 * clicks, then calls CurrencyMain, which plays the whole dialog before it returns. The script must
 * therefore be complete before the call, and boxes and file are examined after it. What the open
 * form looks like is checked inside the form handlers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "currency/picker.h"
#include "platform/files.h"
#include "platform/headless/headless.h"

namespace tess::currency {
namespace {

using platform::Answer;
using platform::headless::FormDriver;

constexpr int kBritishPound = 125, kEuro = 150;

struct PickerRun {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessUi ui;

  // The command line is folder, code and name, each closed by a bar. The folder path already ends
  // with its slash.
  std::string Tail(const std::string& code, const std::string& name) const {
    return dir.path() + "|" + code + "|" + name + "|";
  }
  bool Written() const { return platform::Files(dir.path()).Exists(kExchangeFile); }
  std::string File() const { return platform::Files(dir.path()).ReadAll(kExchangeFile); }
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    // Told apart by caption, so the notice of the current choice is left out; one text per
    // confirmation, in the order shown.
    for (const auto& b : ui.Boxes())
      if (b.box.caption == "Currency Selection Confirmation") texts.push_back(b.box.text);
    return texts;
  }
};

std::string Question(const std::string& choice) {
  return "Your selected currency for the next new game is " + choice + ".\r\rIs this correct? (Y/N)";
}

TEST(CurrencyPicker, TheCurrentChoiceIsShownThenTheDialogOffersTheDollar) {
  PickerRun run;
  run.ui.AnswerBox("Currently selected currency", Answer::kOk);
  run.ui.OnForm("FORM9", [](FormDriver& f) {
    // The current currency is the euro, yet the dollar is selected: OK without another click
    // writes USA.
    EXPECT_TRUE(f.Checked(kDollarOption));
    EXPECT_FALSE(f.Checked(kEuro));
    f.Click(kOkButton);
  });
  run.ui.AnswerBox("Is this correct?", Answer::kYes);
  CurrencyMain(run.ui, run.Tail("EUR", "European Common Currency (EUROS)"));
  ASSERT_EQ(run.ui.Boxes().size(), 2u);
  const auto& notice = run.ui.Boxes()[0].box;
  EXPECT_EQ(notice.text, "Currently selected currency: European Common Currency (EUROS)");
  EXPECT_EQ(notice.caption, "Tessarine: The Stock Trading Simulation");
  EXPECT_TRUE(notice.system_modal);
  const auto& question = run.ui.Boxes()[1].box;
  EXPECT_EQ(question.text, Question("U.S. Dollar (default)"));
  EXPECT_EQ(question.buttons, platform::Buttons::kYesNo);
  EXPECT_FALSE(question.system_modal);
  EXPECT_EQ(run.File(), "\"USA\"\r\n");
  // An empty rest proves that the notice, the form and the question all came up.
  EXPECT_TRUE(run.ui.UnusedScript().empty());
}

TEST(CurrencyPicker, NoReopensTheDialogWithTheDollarSelectedAgain) {
  PickerRun run;
  run.ui.OnForm("FORM9", [](FormDriver& f) {
    f.Click(kBritishPound);
    f.Click(kOkButton);
  });
  run.ui.AnswerBox("Is this correct?", Answer::kNo);
  // Serves the second opening of the same form, after the No; the pound clicked before must not
  // carry over.
  run.ui.OnForm("FORM9", [](FormDriver& f) {
    EXPECT_TRUE(f.Checked(kDollarOption));
    EXPECT_FALSE(f.Checked(kBritishPound));
    f.Click(kEuro);
    f.Click(kOkButton);
  });
  run.ui.AnswerBox("Is this correct?", Answer::kYes);
  CurrencyMain(run.ui, run.Tail("USA", ""));
  // \xA3 is the pound sign as a single byte, not as UTF-8.
  EXPECT_EQ(run.Questions(), (std::vector<std::string>{Question("British Pounds (\xA3)"),
                                                       Question("European Common Currency (EUROS)")}));
  EXPECT_EQ(run.File(), "\"EUR\"\r\n");
}

TEST(CurrencyPicker, ThePoundIsWrittenAsUKAndAnEmptyNameShowsNoNotice) {
  PickerRun run;
  run.ui.OnForm("FORM9", [](FormDriver& f) {
    f.Click(kBritishPound);
    f.Click(kOkButton);
  });
  run.ui.AnswerBox("Is this correct?", Answer::kYes);
  // A name of blanks alone counts as empty, so the question is the only box.
  CurrencyMain(run.ui, run.Tail("USA", "  "));
  ASSERT_EQ(run.ui.Boxes().size(), 1u) << "no notice of the current choice";
  EXPECT_NE(run.ui.Boxes()[0].box.text.find("British Pounds (\xA3)"), std::string::npos);
  EXPECT_EQ(run.File(), "\"UK\"\r\n");
}

TEST(CurrencyPicker, TheDialogIsDrawnOnColourTwo) {
  PickerRun run;
  run.ui.OnForm("FORM9", [](FormDriver& f) {
    EXPECT_EQ(f.Caption(), "Currency Selection Configuration");
    EXPECT_EQ(f.state().spec.bg_colour, 2);
    EXPECT_EQ(f.state().spec.w, 288);
    EXPECT_EQ(f.state().spec.h, 226);
    for (const int id : {kGroupBox, kDollarOption, 110, kBritishPound, 155, 170, 145, 215})
      EXPECT_EQ(f.Colours(id), std::make_pair(15, 2)) << id;
    EXPECT_EQ(f.Text(kDollarOption), "U.S. DOLLAR (Default)");
    EXPECT_EQ(f.Text(kOkButton), "&OK");
    // Without this click the dialog would not go on to its question.
    f.Click(kOkButton);
  });
  run.ui.AnswerBox("Is this correct?", Answer::kYes);
  CurrencyMain(run.ui, run.Tail("USA", ""));
}

TEST(CurrencyPicker, AShortCommandLineIsRefused) {
  // "/|" holds a bar but is still too short. Each tail gets a fresh UI, so exactly one box is
  // counted per refusal.
  for (const std::string tail : {"", "/|", "ab"}) {
    platform::headless::HeadlessUi ui;
    ui.AnswerBox("Access is Denied", Answer::kOk);
    CurrencyMain(ui, tail);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].box.icon, platform::Icon::kStop);
    EXPECT_TRUE(ui.Boxes()[0].box.system_modal);
    EXPECT_TRUE(ui.Forms().empty());
  }
}

TEST(CurrencyPicker, AFileThatCannotBeWrittenIsReported) {
  PickerRun run;
  // This subfolder is never created, so the write into it fails after the Yes.
  const std::string gone = run.dir.path() + "gone/";
  run.ui.OnForm("FORM9", [](FormDriver& f) { f.Click(kOkButton); });
  run.ui.AnswerBox("Is this correct?", Answer::kYes);
  run.ui.AnswerBox("WriteData", Answer::kOk);
  CurrencyMain(run.ui, gone + "|USA||");
  const std::string text = run.ui.Boxes().back().box.text;
  // Only the start and end of the text are fixed; the error number between them is left open.
  EXPECT_EQ(text.rfind("Error # ", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with(" in WriteData SUB of CURRENCY.EXE.")) << text;
  EXPECT_FALSE(std::filesystem::exists(gone));
}

}  // namespace
}  // namespace tess::currency
