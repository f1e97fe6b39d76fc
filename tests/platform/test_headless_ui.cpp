#include <gtest/gtest.h>

#include "core/errors.h"
#include "platform/headless/headless.h"
#include "platform/ui.h"

namespace tess::platform::headless {
namespace {

constexpr int kNameBox = 10;
constexpr int kOk = 1;

// A small form of the kind the game builds: an edit box and an OK button
// whose handler reads the box and ends the form.
struct NameForm {
  explicit NameForm(Ui& ui) : ui(ui) {}
  // Returns only after the form has ended. The callback captures this object, so it must outlive
  // the form; if the form ends without OK, answer keeps its initial value.
  std::string Ask() {
    FormSpec spec{"FORM9", "Your name", 0, 0, 120, 60};
    const FormHandle f = ui.NewForm(0, spec);
    ControlSpec edit{ControlKind::kEdit, kNameBox, "", 10, 10, 80, 12};
    edit.style.upper_case = true;
    edit.style.max_length = 6;
    ui.AddControl(f, edit);
    ControlSpec ok{ControlKind::kButton, kOk, "&OK", 10, 30, 40, 14};
    ok.style.default_button = true;
    ui.AddControl(f, ok);
    // Returning false leaves an event to the form's default handling, which is what lets the close
    // box end this form with result 0.
    ui.SetCallback(f, [this](FormHandle form, const Event& e) {
      if (e.kind == EventKind::kCommand && e.id == kOk && e.notify == Notify::kClicked) {
        answer = ui.GetText(form, kNameBox);
        ui.EndForm(form, 7);
        return true;
      }
      return false;
    });
    result = ui.ShowModal(f);
    return answer;
  }
  Ui& ui;
  std::string answer;
  int result = 0;
};

TEST(HeadlessForms, ScriptTypesIntoTheBoxAndPressesOk) {
  HeadlessUi ui;
  // Registered before the form exists; the script is matched by the form's name and runs once
  // ShowModal shows it.
  ui.OnForm("FORM9", [](FormDriver& f) {
    f.Type(kNameBox, "harrow&co");
    f.Click(kOk);
  });
  NameForm form(ui);
  EXPECT_EQ(form.Ask(), "HARROW");  // upper-cased and cut to six as typed
  EXPECT_EQ(form.result, 7);
  EXPECT_FALSE(ui.IsOpen(ui.LastForm("FORM9")));
  EXPECT_EQ(ui.Driver("FORM9").Text(kNameBox), "HARROW");  // readable afterwards
  // Nothing left over proves that the script for FORM9 really ran.
  EXPECT_TRUE(ui.UnusedScript().empty());
}

TEST(HeadlessForms, CloseBoxEndsAFormWhoseHandlerIgnoresIt) {
  HeadlessUi ui;
  ui.OnForm("FORM9", [](FormDriver& f) { f.Close(); });
  NameForm form(ui);
  EXPECT_EQ(form.Ask(), "");
  EXPECT_EQ(form.result, 0);
}

TEST(HeadlessForms, ScriptFailuresNameWhatWasUnforeseen) {
  const struct {
    std::function<void(HeadlessUi&)> script;
    std::string expected;
  } cases[] = {
      {[](HeadlessUi&) {}, "nothing was scripted"},
      {[](HeadlessUi& ui) { ui.OnForm("FORM9", [](FormDriver&) {}); }, "left form FORM9 open"},
      {[](HeadlessUi& ui) { ui.OnForm("FORM9", [](FormDriver& f) { f.Click(99); }); },
       "no control 99"},
  };
  for (const auto& c : cases) {
    HeadlessUi ui;
    c.script(ui);
    NameForm form(ui);
    try {
      form.Ask();
      // Reached only if Ask returns normally, which would mean the script's mistake went
      // unnoticed.
      ADD_FAILURE() << c.expected;
    } catch (const ScriptFailure& f) {
      EXPECT_NE(f.message.find(c.expected), std::string::npos) << f.message;
    }
  }
}

TEST(HeadlessForms, DisabledControlCannotBePressed) {
  HeadlessUi ui;
  const FormHandle f = ui.NewForm(0, FormSpec{"FORM1", "Desk"});
  ControlSpec b{ControlKind::kFramedLabel, 244, "END MY TURN", 0, 0, 10, 10};
  b.style.disabled = true;
  ui.AddControl(f, b);
  // The form is driven by its handle without ever being shown, so only the disabled state can stop
  // the click; the same click passes once the label is enabled.
  EXPECT_THROW(ui.Driver(f).Click(244), ScriptFailure);
  ui.Enable(f, 244, true);
  EXPECT_NO_THROW(ui.Driver(f).Click(244));
}

TEST(HeadlessForms, EndFromANestedHandlerTakesEffectWhenItReturns) {
  // The outer form's handler opens an inner form; the inner form's handler
  // ends both. The outer one keeps running its handler until it returns.
  HeadlessUi ui;
  // Starts as true so that the last check passes only if the outer handler ran on past the inner
  // form and stored false.
  bool outer_saw_itself_open_after_inner = true;
  FormHandle outer = ui.NewForm(0, FormSpec{"OUTER", "Outer"});
  ui.AddControl(outer, ControlSpec{ControlKind::kButton, 5, "Go"});
  ui.SetCallback(outer, [&](FormHandle, const Event& e) {
    if (e.kind != EventKind::kCommand) return false;
    FormHandle inner = ui.NewForm(outer, FormSpec{"INNER", "Inner"});
    ui.AddControl(inner, ControlSpec{ControlKind::kButton, 6, "Stop"});
    ui.SetCallback(inner, [&](FormHandle self, const Event& ev) {
      if (ev.kind != EventKind::kCommand) return false;
      // The outer form counts as closed from here on, though its handler is still running. Its
      // result 3 reaches the outer ShowModal only after that handler returns, while the inner
      // form's 4 comes back first.
      ui.EndForm(outer, 3);
      ui.EndForm(self, 4);
      return true;
    });
    EXPECT_EQ(ui.ShowModal(inner), 4);
    outer_saw_itself_open_after_inner = ui.IsOpen(outer);
    return true;
  });
  ui.OnForm("OUTER", [](FormDriver& f) { f.Click(5); });
  ui.OnForm("INNER", [](FormDriver& f) { f.Click(6); });
  EXPECT_EQ(ui.ShowModal(outer), 3);
  EXPECT_FALSE(outer_saw_itself_open_after_inner);
}

TEST(HeadlessBoxes, AnswersComeFromTheScriptInOrder) {
  HeadlessUi ui;
  // Both answers share one key, which is found in the box's text, and each box uses up one of
  // them. The third box therefore finds none and fails.
  ui.AnswerBox("save", Answer::kCancel);
  ui.AnswerBox("save", Answer::kNo);
  MessageBoxSpec box{"Do you want to save the game?", "TESSARINE", Buttons::kYesNoCancel,
                     Icon::kQuestion, 2};
  EXPECT_EQ(ui.MessageBox(box), Answer::kCancel);
  EXPECT_EQ(ui.MessageBox(box), Answer::kNo);
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[1].box.caption, "TESSARINE");
  try {
    ui.MessageBox(box);
    FAIL();
  } catch (const ScriptFailure& f) {
    EXPECT_NE(f.message.find("unanswered message box \"TESSARINE\": Do you want"), std::string::npos);
  }
}

TEST(HeadlessBoxes, AnswerMustFitTheButtonsAndDefaultsFollowTheDefaultButton) {
  HeadlessUi ui;
  ui.AnswerBox("x", Answer::kYes);
  // A scripted Yes cannot answer a box that has only an OK button, so the mismatch is raised
  // instead of being returned to the caller.
  EXPECT_THROW(ui.MessageBox(MessageBoxSpec{"x", "c", Buttons::kOk}), ScriptFailure);
  ui.AcceptAllBoxes();
  // The last value picks the default button counting from one: 2 among Yes, No and Cancel is No.
  // Left out, as in the next box, the first button is taken.
  EXPECT_EQ(ui.MessageBox(MessageBoxSpec{"q", "c", Buttons::kYesNoCancel, Icon::kQuestion, 2}),
            Answer::kNo);
  EXPECT_EQ(ui.MessageBox(MessageBoxSpec{"q", "c", Buttons::kYesNo}), Answer::kYes);
}

TEST(HeadlessBoxes, ScriptFailureGetsPastTheGamesErrorTrap) {
  HeadlessUi ui;
  bool reported = false;
  // Trap hands the game's own errors to its report callback. A script failure must not end there,
  // or a box nobody foresaw would look like a handled game error and the test would go on.
  EXPECT_THROW(Trap("Routine", [&] { ui.MessageBox(MessageBoxSpec{"surprise", "c"}); },
                    [&](const ErrorReport&) { reported = true; }),
               ScriptFailure);
  EXPECT_FALSE(reported);
}

TEST(HeadlessBoxes, InputBoxCancelIsEmpty) {
  HeadlessUi ui;
  ui.AnswerInput("speed", "75");
  ui.AnswerInput("players", "");
  EXPECT_EQ(ui.InputBox("Enter ticker speed", "Speed", "50"), "75");
  EXPECT_EQ(ui.InputBox("How many human players?", "Set-up", "1"), "");
  // The offered default is recorded for checking; it did not replace the scripted 75.
  EXPECT_EQ(ui.Inputs()[0].default_text, "50");
}

TEST(HeadlessMenus, ItemsCanBeFoundRelabelledAndGreyed) {
  HeadlessUi ui;
  const FormHandle f = ui.NewForm(0, FormSpec{"FORM1", "Desk"});
  const MenuHandle bar = ui.NewMenu(), file = ui.NewMenu();
  ui.AppendItem(file, 605, "&New Game");
  ui.AppendSeparator(file);
  ui.AppendItem(file, 615, "&Save Game", false);
  ui.AppendPopup(bar, file, "&File");
  ui.AttachMenuBar(f, bar);
  // Items are addressed by form and id, even inside a popup, so the menu bar has to be attached to
  // the form first.
  ui.SetMenuText(f, 605, "&Restart Game");
  auto d = ui.Driver(f);
  EXPECT_EQ(d.MenuItem(605).text, "&Restart Game");
  EXPECT_FALSE(d.MenuItem(615).enabled);
  // Asking about an unknown id reports that it does not exist, whereas choosing a greyed item, as
  // below, throws.
  EXPECT_FALSE(d.MenuItem(657).exists);
  EXPECT_THROW(d.Menu(615), ScriptFailure);
}

TEST(HeadlessPump, RunsPostedActionsThenGivesUpWhenIdle) {
  HeadlessUi ui;
  VirtualClock clock;
  // Idle time is charged to this virtual clock, so the test can measure the wait without really
  // waiting.
  ui.SetClock(&clock);
  ui.SetIdleLimit(50);
  int ran = 0;
  ui.Post([&] { ++ran; });
  ui.PumpOne();
  EXPECT_EQ(ran, 1);
  // The pump that ran the posted action does not count as idle. These 50 use up the limit at 10 ms
  // each, 0.5 seconds in all, and the next one throws.
  for (int i = 0; i < 50; ++i) ui.PumpOne();
  EXPECT_NEAR(clock.slept_seconds(), 0.5, 1e-9);  // idle pumps let time pass
  EXPECT_THROW(ui.PumpOne(), ScriptFailure);
}

TEST(HeadlessProcesses, RecordsStartsAndTheStandInShowsTheNotice) {
  TempFolder dir;
  HeadlessPlatform hp(dir.path());
  dir.Write("TMP_TAVRIN.DAT", "A@@B##C\r\n");
  EXPECT_TRUE(hp.platform.StartProgram("tavrin.exe", {dir.path()}, true));
  // The start is recorded below even though this call returns false.
  EXPECT_FALSE(hp.platform.StartProgram("ZAVEZE.EXE", {}, false));
  ASSERT_EQ(hp.processes.Started().size(), 2u);
  // Recorded under the mapped program name, not the classic one that was passed in.
  EXPECT_EQ(hp.processes.Started()[0].name, "tavrin");
  EXPECT_EQ(hp.processes.Started()[0].args, std::vector<std::string>{dir.path()});
  EXPECT_TRUE(hp.processes.Started()[0].wait);
  EXPECT_EQ(hp.processes.Started()[1].name, "trader");
  EXPECT_EQ(hp.processes.Notices(), std::vector<std::string>{"A\r\n\r\nB\r\nC"});
}

TEST(HeadlessPrinter, CapturesPagesOrRefusesWithoutAPrinter) {
  HeadlessPrinter p;
  ASSERT_TRUE(p.StartDoc("Job"));
  p.Text(0, 0, "one");
  p.NewPage();
  p.Text(0, 0, "two");
  p.EndDoc();
  ASSERT_EQ(p.Documents().size(), 1u);
  EXPECT_TRUE(p.Documents()[0].printed);
  EXPECT_EQ(p.Documents()[0].pages.size(), 2u);
  // The text drawn after NewPage is the first item of the second page, so pages do not run
  // together.
  EXPECT_EQ(p.Documents()[0].pages[1][0].text, "two");
  p.SetHasPrinter(false);
  EXPECT_FALSE(p.StartDoc("Job"));
}

}  // namespace
}  // namespace tess::platform::headless

namespace tess::platform::headless {
namespace {

TEST(HeadlessForms, OptionButtonsOfAFormExcludeEachOtherAndCheckBoxesToggle) {
  HeadlessUi ui;
  const FormHandle f = ui.NewForm(0, FormSpec{"FORM20", "Bond desk"});
  for (int id : {482, 483, 484}) ui.AddControl(f, ControlSpec{ControlKind::kOptionButton, id, "x"});
  ui.AddControl(f, ControlSpec{ControlKind::kCheckBox, 490, "y"});
  int clicks = 0;
  // The increment sits behind the kind test, so only commands are counted, and its nonzero result
  // also marks the event as handled. Two option clicks and two check box clicks make 4.
  ui.SetCallback(f, [&](FormHandle, const Event& e) { return e.kind == EventKind::kCommand && ++clicks; });
  auto d = ui.Driver(f);
  d.Click(483);
  d.Click(484);
  EXPECT_FALSE(ui.IsChecked(f, 482) || ui.IsChecked(f, 483));
  EXPECT_TRUE(d.Checked(484));
  d.Click(490);
  d.Click(490);
  EXPECT_FALSE(ui.IsChecked(f, 490));
  EXPECT_TRUE(ui.IsChecked(f, 484));  // the check box is no option button
  EXPECT_EQ(clicks, 4);
}

TEST(HeadlessForms, ShapesShareIdsAndAnIdIsRemovedWhole) {
  HeadlessUi ui;
  const FormHandle f = ui.NewForm(0, FormSpec{"CHART", "Chart"});
  ui.AddControl(f, ControlSpec{ControlKind::kLabel, 7, "old"});
  ui.AddControl(f, ControlSpec{ControlKind::kLabel, 7, "new"});
  ui.AddControl(f, ControlSpec{ControlKind::kFilledRect, 4, "", 10, 10, 5, 20});
  ui.AddControl(f, ControlSpec{ControlKind::kFrameRect, 4, "", 20, 10, 5, 30});
  ui.AddControl(f, ControlSpec{ControlKind::kFilledRect, 4, "", 30, 10, 5, 40});
  // A reference, not a copy: the size checked after RemoveControl is that of the live list.
  const auto& controls = ui.State(f)->controls;
  // Five additions leave four entries: the second label 7 takes over slot 0, and the three shapes
  // with id 4 follow in the order added, whatever their kind.
  ASSERT_EQ(controls.size(), 4u);  // a label replaces its namesake; shapes never do
  EXPECT_EQ(controls[0].text, "new");
  EXPECT_EQ(controls[2].spec.kind, ControlKind::kFrameRect);
  EXPECT_EQ(controls[3].spec.h, 40);
  // One call takes away all three shapes that share the id and leaves only the label.
  ui.RemoveControl(f, 4);
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].spec.id, 7);
}

}  // namespace
}  // namespace tess::platform::headless
