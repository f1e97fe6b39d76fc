/*
 * Works out what a control shows of its text: a lone "&" is dropped and "&&" becomes one, so "R&&D
 * &Co" shows as "R&D Co".
 */
#include "platform/ui.h"

namespace tess::platform {

namespace {

bool TakesAccessKey(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
    case ControlKind::kFramedLabel:
    case ControlKind::kGroupFrame:
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kOptionButton: return true;
    default: return false;
  }
}

}  // namespace

std::string ShownText(const ControlSpec& control, const std::string& text) {
  if (control.style.no_prefix || !TakesAccessKey(control.kind)) return text;
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      shown += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      shown += '&';
      // Steps past the pair's second ampersand, so that it cannot start another pair.
      ++i;
    }
  }
  return shown;
}

}  // namespace tess::platform
