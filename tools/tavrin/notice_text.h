// The coding of the pop-up notice file.
#pragma once

#include <string>

namespace tess::tavrin {

// "@@" stands for a blank line (two line breaks), "##" for one line break;
// every other character stays as it is.
std::string DecodeLineBreaks(const std::string& coded);

}  // namespace tess::tavrin
