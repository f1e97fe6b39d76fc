/*
 * Tells the X11 window manager which window owns which, through GTK and Xlib functions looked up
 * by name at run time. Both window functions go through one helper that realizes the window and
 * yields its display connection and id, or an empty pair when the functions are not found or the
 * display is not X11; the id is then 0 and setting an owner does nothing. The owner handed down by
 * a starting program is read from an environment variable instead.
 */
#include "platform/wx/wx_owner.h"

#include <cstdlib>
#include <string>

#include "platform/wx/wx_lookup.h"

namespace tess::platform::wx {
namespace {

struct X11Window {
  void* display = nullptr;  // the X11 display connection
  unsigned long id = 0;
};

X11Window Realised(wxTopLevelWindow* window) {
  using Realize = void (*)(void*);
  using WidgetWindow = void* (*)(void*);
  using WindowDisplay = void* (*)(void*);
  using TypeOf = unsigned long (*)();
  using IsA = int (*)(void*, unsigned long);
  using XDisplay = void* (*)(void*);
  using XId = unsigned long (*)(void*);
  static const auto realize = Lookup<Realize>("gtk_widget_realize");
  static const auto widget_window = Lookup<WidgetWindow>("gtk_widget_get_window");
  static const auto window_display = Lookup<WindowDisplay>("gdk_window_get_display");
  static const auto x11_display_type = Lookup<TypeOf>("gdk_x11_display_get_type");
  static const auto is_a = Lookup<IsA>("g_type_check_instance_is_a");
  static const auto x_display = Lookup<XDisplay>("gdk_x11_display_get_xdisplay");
  static const auto x_id = Lookup<XId>("gdk_x11_window_get_xid");
  if (!window || !window->GetHandle() || !realize || !widget_window || !window_display ||
      !x11_display_type || !is_a || !x_display || !x_id)
    return {};
  // A widget has no GDK window until it is realized; doing it here gives an id before the window
  // shows.
  realize(window->GetHandle());
  void* gdk_window = widget_window(window->GetHandle());
  void* gdk_display = gdk_window ? window_display(gdk_window) : nullptr;
  // GDK may run on another backend, such as Wayland, whose objects the two X11 calls below must
  // not be given.
  if (!gdk_display || !is_a(gdk_display, x11_display_type())) return {};
  return {x_display(gdk_display), x_id(gdk_window)};
}

}  // namespace

unsigned long DisplayWindowId(wxTopLevelWindow* window) { return Realised(window).id; }

void SetDisplayOwner(wxTopLevelWindow* window, unsigned long owner) {
  using SetTransient = int (*)(void*, unsigned long, unsigned long);
  using DeleteProperty = int (*)(void*, unsigned long, unsigned long);
  using Flush = int (*)(void*);
  static const auto set_transient = Lookup<SetTransient>("XSetTransientForHint");
  static const auto delete_property = Lookup<DeleteProperty>("XDeleteProperty");
  static const auto flush = Lookup<Flush>("XFlush");
  constexpr unsigned long kTransientForAtom = 68;  // XA_WM_TRANSIENT_FOR, fixed by the protocol
  const X11Window self = Realised(window);
  if (!self.display || !set_transient || !delete_property || !flush || owner == self.id) return;
  if (owner != 0)
    set_transient(self.display, self.id, owner);
  else
    delete_property(self.display, self.id, kTransientForAtom);
  // Xlib buffers requests, so the change is sent now rather than when the queue is next emptied.
  flush(self.display);
}

unsigned long InheritedOwner() {
  const char* text = std::getenv(kOwnerVariable);
  if (!text) return 0;
  char* end = nullptr;
  const unsigned long owner = std::strtoul(text, &end, 10);
  // The text must be a number to its very end: "4194311" gives that id, "12x" gives 0.
  return end && *end == '\0' ? owner : 0;
}

}  // namespace tess::platform::wx
