// The smoke form, driven through the scripted backend.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "tests/gui/smoke_form.h"

namespace tess::testing {
namespace {

using platform::headless::FormDriver;
using platform::headless::HeadlessUi;

TEST(SmokeFormHeadless, TypingAndOkHandTheUpperCasedTextToTheHandler) {
  HeadlessUi ui;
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
  EXPECT_EQ(form.typed, "");
}

}  // namespace
}  // namespace tess::testing
