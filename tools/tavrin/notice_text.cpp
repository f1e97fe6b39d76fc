/*
 * Turns the coded text of a notice into real line breaks and shows the result in a message box.
 */
#include "tools/tavrin/notice_text.h"

namespace tess::tavrin {

std::string DecodeLineBreaks(const std::string& coded) {
  std::string text;
  for (std::size_t i = 0; i < coded.size(); ++i) {
    // The bound test keeps the look-ahead inside the string; "###" gives one break, then a plain
    // "#".
    const bool pair = i + 1 < coded.size() && coded[i + 1] == coded[i];
    if (pair && coded[i] == '@') {
      text += "\n\n";
      ++i;
    } else if (pair && coded[i] == '#') {
      text += '\n';
      ++i;
    } else {
      text += coded[i];
    }
  }
  return text;
}

void ShowNotice(platform::Ui& ui, const std::string& coded) {
  ui.MessageBox({DecodeLineBreaks(coded), "Notice", platform::Buttons::kOk, platform::Icon::kNone});
}

}  // namespace tess::tavrin
