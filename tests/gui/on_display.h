// What the display server and the window manager make of the program's
// windows: where a window stands with the frame the manager put around it,
// and which window the manager stacks above which.
#pragma once

#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/toplevel.h>

namespace tess::testing {

// Where a shown window is on the screen, with the frame the manager put
// around it (title bar and borders). A window just mapped is framed and
// placed by the manager a moment later: until then the display server gives
// no frame and the screen's corner, so this waits (pumping) for both.
wxRect OnDisplay(wxTopLevelWindow* window);

// The window ids of an xprop answer such as
// "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x1200003, 0x1400007".
std::vector<unsigned long> WindowIds(const std::string& xprop);

// Whether the manager shows both windows and stacks `upper` above `lower`.
bool StackedAbove(wxTopLevelWindow* upper, wxTopLevelWindow* lower);

// The screen the windows open on.
inline wxRect Screen() { return wxDisplay(0u).GetGeometry(); }

}  // namespace tess::testing
