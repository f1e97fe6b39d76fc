// The display's own messages, sent to a window of the program as a window
// manager sends them. Apart from the other helpers: the display's header
// defines names (Above, None, Status) that the toolkit's code also uses, so
// it comes last.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/wx/wx_owner.h"
#include "tests/gui/wx_test_support.h"

#include <X11/Xlib.h>

namespace tess::testing {

void SayItStandsInTheCorner(wxTopLevelWindow* window) {
  const wxPoint noted = window->GetPosition();
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XEvent e{};
  XConfigureEvent& c = e.xconfigure;
  c.type = ConfigureNotify;
  c.send_event = True;  // a manager's message: the place is the screen's own
  c.display = display;
  c.event = c.window = platform::wx::DisplayWindowId(window);
  c.x = c.y = 0;
  c.width = window->GetClientSize().x;
  c.height = window->GetClientSize().y;
  XSendEvent(display, c.window, False, StructureNotifyMask, &e);
  XFlush(display);
  XCloseDisplay(display);
  // A toolkit that noted the corner already (as happens on its own at times)
  // has nothing more to take.
  if (noted.x <= 0 && noted.y <= 0) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  PumpUntil([&] { return window->GetPosition() != noted || std::chrono::steady_clock::now() > end; }, 1 << 30);
  EXPECT_NE(window->GetPosition(), noted) << "the toolkit never took the word";
}

}  // namespace tess::testing
