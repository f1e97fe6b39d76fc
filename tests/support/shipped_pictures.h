// Checks that the pictures a form shows, and its icon, are picture files the
// build put in the program folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/ui.h"

namespace tess::testing {

// Whether the file starts as every PNG file does.
inline bool IsPng(const std::string& file) {
  const platform::Files any("/");
  return !file.empty() && any.Exists(file) && any.ReadAll(file).starts_with("\x89PNG\r\n\x1a\n");
}

// The form's pictures and its icon, looked up as `program` looks them up in
// the program folder of the build: each one a PNG file there. The icon is
// the program's own.
inline void ExpectShippedPictures(platform::headless::HeadlessUi& ui, platform::FormHandle form,
                                  const std::string& program) {
  ui.SetPictureFolder(TESS_PROGRAM_DIR, program);
  int pictures = 0;
  for (const platform::headless::ControlState& c : ui.State(form)->controls) {
    if (c.spec.kind != platform::ControlKind::kPicture) continue;
    ++pictures;
    EXPECT_TRUE(IsPng(ui.PictureFile(form, c.spec.id))) << c.spec.text;
  }
  EXPECT_GT(pictures, 0);
  EXPECT_EQ(ui.IconFile(form), platform::Files(TESS_PROGRAM_DIR).Path(program + "_PROGRAM.png"));
  EXPECT_TRUE(IsPng(ui.IconFile(form)));
}

}  // namespace tess::testing
