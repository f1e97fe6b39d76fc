// The smoke form, driven through the scripted backend.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "tests/gui/smoke_form.h"

namespace tess::testing {
namespace {

using platform::headless::FormDriver;
using platform::headless::HeadlessUi;

TEST(SmokeFormHeadless, TypingAndOkHandTheUpperCasedTextToTheHandler) {
  HeadlessUi ui;
  // The script has to be registered before ShowModal, which plays it against the form while the
  // form is open.
  ui.OnForm("SMOKE", [](FormDriver& f) {
    EXPECT_EQ(f.Items(SmokeForm::kList).size(), 3u);
    f.Type(SmokeForm::kEdit, "orvx");
    f.Click(SmokeForm::kOk);
  });
  SmokeForm form(ui);
  EXPECT_EQ(ui.ShowModal(form.handle), 1);
  EXPECT_EQ(form.typed, "ORVX");
}

TEST(SmokeFormHeadless, CancelEndsWithItsOwnResult) {
  HeadlessUi ui;
  ui.OnForm("SMOKE", [](FormDriver& f) { f.Click(SmokeForm::kCancel); });
  SmokeForm form(ui);
  EXPECT_EQ(ui.ShowModal(form.handle), 2);
  // Only the OK path fills typed, so after Cancel it must still be empty.
  EXPECT_EQ(form.typed, "");
}

// Return and Escape as the toolkit backend takes them: Return is the focused
// button, else the default one; Escape is the close box on a form that asks
// for it and nothing on any other.
TEST(SmokeFormHeadless, ReturnAndEscapeAreTheDefaultButtonAndTheCloseBox) {
  enum class Key { kReturn, kEscape };
  const struct {
    const char* what;
    bool escape_closes;
    int focus;
    Key key;
    // Whether the key alone closes the form, before the script steps in.
    bool ends;
    // What ShowModal returns: 1 through OK, 2 through Cancel, 0 when the form is closed without a
    // button.
    int result;
  } cases[] = {
      {"Return in the list", false, SmokeForm::kList, Key::kReturn, true, 1},
      {"Return in the one-line box", false, SmokeForm::kEdit, Key::kReturn, true, 1},
      {"Return on a focused button", false, SmokeForm::kCancel, Key::kReturn, true, 2},
      {"Escape on a form that asks for it", true, SmokeForm::kList, Key::kEscape, true, 0},
      {"Escape on any other form", false, SmokeForm::kList, Key::kEscape, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessUi ui;
    bool ended = false;
    ui.OnForm("SMOKE", [&](FormDriver& f) {
      f.Focus(c.focus);
      c.key == Key::kReturn ? f.PressReturn() : f.PressEscape();
      // Sampled before the fallback Close below; read any later, it would be true for every row
      // and the last case could not show that Escape did nothing.
      ended = !f.IsOpen();
      if (!ended) f.Close();
    });
    SmokeForm form(ui, c.escape_closes);
    EXPECT_EQ(ui.ShowModal(form.handle), c.result);
    EXPECT_EQ(ended, c.ends);
    const bool asked_to_close = std::any_of(form.events.begin(), form.events.end(), [](const platform::Event& e) {
      return e.kind == platform::EventKind::kCloseRequest;
    });
    // Both Escape rows expect a close request: the first from the key itself, the second from the
    // script's own Close. The Return rows expect none, since a button ends the form.
    EXPECT_EQ(asked_to_close, c.key == Key::kEscape || !c.ends);
  }
}

// With OK disabled, Return from the list presses nothing and the form stays open. The script then
// closes it, so the result is 0 and not OK's 1.
TEST(SmokeFormHeadless, ReturnSkipsADefaultButtonThatCannotBePressed) {
  HeadlessUi ui;
  ui.OnForm("SMOKE", [](FormDriver& f) {
    f.Focus(SmokeForm::kList);
    f.PressReturn();
    EXPECT_TRUE(f.IsOpen());
    f.Close();
  });
  SmokeForm form(ui);
  // Takes effect before the script presses Return, because the script does not run until
  // ShowModal.
  ui.Enable(form.handle, SmokeForm::kOk, false);
  EXPECT_EQ(ui.ShowModal(form.handle), 0);
}

}  // namespace
}  // namespace tess::testing
