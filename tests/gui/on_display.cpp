/*
 * Asks the X tools xwininfo and xprop about windows and reads the numbers out of their text
 * answers. OnDisplay polls until the window is viewable and its frame known, then widens the
 * client area by that frame. StackedAbove compares places in the manager's bottom-to-top window
 * list.
 */
#include "tests/gui/on_display.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/wx/wx_owner.h"
#include "tests/gui/wx_test_support.h"

namespace tess::testing {
namespace {

// The number after `label` in a tool's answer, 0 when there is none.
int After(const std::string& answer, const std::string& label) {
  const auto at = answer.find(label);
  return at == std::string::npos ? 0 : std::atoi(answer.c_str() + at + label.size());
}

}  // namespace

std::vector<unsigned long> WindowIds(const std::string& xprop) {
  std::vector<unsigned long> ids;
  const auto hash = xprop.find('#');
  if (hash == std::string::npos) return ids;
  std::istringstream in(xprop.substr(hash + 1));
  // stoul stops at the comma left on a word, so "0x1200003," still gives 0x1200003.
  std::string word;
  while (in >> word) ids.push_back(std::stoul(word, nullptr, 16));
  return ids;
}

wxRect OnDisplay(wxTopLevelWindow* window) {
  const std::string id = std::to_string(platform::wx::DisplayWindowId(window));
  std::string info, extents;
  // At most 60 rounds of 50 ms, about 3 seconds; after that the last answers are used and a
  // missing number counts as 0.
  for (int tries = 0; tries < 60; ++tries) {
    info = CommandOutput("xwininfo -id " + id);
    extents = CommandOutput("xprop -id " + id + " _NET_FRAME_EXTENTS");
    if (info.find("IsViewable") != std::string::npos && extents.find('=') != std::string::npos) break;
    PumpFor(std::chrono::milliseconds(50));
  }
  wxRect r(After(info, "Absolute upper-left X:"), After(info, "Absolute upper-left Y:"), After(info, "Width:"),
           After(info, "Height:"));
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const auto equals = extents.find('=');
  int left = 0, right = 0, top = 0, bottom = 0;
  if (equals != std::string::npos) {
    std::istringstream in(extents.substr(equals + 1));
    char comma = 0;
    in >> left >> comma >> right >> comma >> top >> comma >> bottom;
  }
  // With x 105, width 200 and side borders of 5, the result starts at 100 and is 210 wide.
  return {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
}

bool StackedAbove(wxTopLevelWindow* upper, wxTopLevelWindow* lower) {
  const std::vector<unsigned long> ids = WindowIds(CommandOutput("xprop -root _NET_CLIENT_LIST_STACKING"));
  const auto at = [&](wxTopLevelWindow* w) {
    return std::find(ids.begin(), ids.end(), platform::wx::DisplayWindowId(w)) - ids.begin();
  };
  const auto u = at(upper), l = at(lower);
  // find yields the list's size for an absent window, so both places are checked before they are
  // compared.
  return u < static_cast<long>(ids.size()) && l < static_cast<long>(ids.size()) && u > l;
}

}  // namespace tess::testing
