// Which window a new window of the program belongs to, as the window manager
// is told it (the display's "transient for" mark): a manager keeps such a
// window above its owner, so a box that comes up while the player looks at
// the desk, or from a tick, shows in front of the desk, not behind it.
#pragma once

#include <wx/toplevel.h>

namespace tess::platform::wx {

// The variable through which a program the game starts and waits for (the
// notice pop-up, a help topic) learns the display's id of the window it
// belongs to, in decimal; "0" or nothing when none.
inline constexpr char kOwnerVariable[] = "TESS_OWNER_WINDOW";

// The display's id of a top-level window, which the toolkit makes real on
// the display first when need be; 0 on a display without such ids.
unsigned long DisplayWindowId(wxTopLevelWindow* window);

// Marks `window` as belonging to the display's window `owner`, or to none
// when owner is 0. Done before the window shows, the manager places it
// accordingly from the start.
void SetDisplayOwner(wxTopLevelWindow* window, unsigned long owner);

// The window handed down by the program that started this one through
// kOwnerVariable; 0 when none.
unsigned long InheritedOwner();

}  // namespace tess::platform::wx
