// The coding of the pop-up notice file.
#pragma once

#include <string>

#include "platform/ui.h"

namespace tess::tavrin {

// "@@" stands for a blank line (two line breaks), "##" for one line break;
// every other character stays as it is.
std::string DecodeLineBreaks(const std::string& coded);

// Shows a notice's text (coded as in the file) in a message box with an OK
// button, sized to the text, and returns once the player has closed it.
void ShowNotice(platform::Ui& ui, const std::string& coded);

}  // namespace tess::tavrin
