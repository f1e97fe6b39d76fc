// A small form described once through the Ui interface and driven by both
// backends: a caption, a label, an edit box, OK and Cancel, a list box and a
// framed label.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

namespace tess::testing {

struct SmokeForm {
  static constexpr int kLabel = 10, kEdit = 11, kList = 12, kFramed = 13;
  static constexpr int kOk = 1, kCancel = 2;

  // With `escape_closes` Escape is the form's close request (FormStyle).
  explicit SmokeForm(platform::Ui& ui, bool escape_closes = false);

  // The controls as described, in dialog units.
  static std::vector<platform::ControlSpec> Controls();
  static platform::FormSpec Spec(bool escape_closes = false);

  platform::Ui& ui;
  platform::FormHandle handle = 0;
  // What the form's callback saw, and the edit box's text when OK was pressed.
  std::vector<platform::Event> events;
  std::string typed;
};

}  // namespace tess::testing
