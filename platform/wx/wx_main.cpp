#include "platform/wx/wx_main.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include "platform/clock.h"
#include "platform/pictures.h"
#include "platform/processes.h"
#include "platform/wx/wx_lookup.h"
#include "platform/wx/wx_printer.h"
#include "platform/wx/wx_ui.h"

namespace tess::platform::wx {
namespace {

std::string ProgramPath(const char* argv0) {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.string();
  return std::filesystem::absolute(argv0 ? argv0 : "").string();
}

std::string CommandTail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

// The program reads its own command line: the toolkit must not refuse the
// arguments it does not know.
class ProgramApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// The toolkit's failed checks go to the error stream; a player gets no
// dialog about them.
void LogAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
               const wxString& msg) {
  std::fprintf(stderr, "toolkit assertion: %s:%d: %s: %s %s\n", file.utf8_str().data(), line,
               func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
}

// The toolkit's theme pads one-line edit boxes for boxes larger than the
// forms' dialog units make them: a five-letter symbol in a box 30 units wide
// would be cut. Thinner padding, for this program's windows only, is set
// through the toolkit's style sheets; its functions are looked up in the
// libraries already loaded (platform/wx/wx_lookup.h).
void TightenEditBoxes() {
#ifdef __WXGTK3__
  using NewProvider = void* (*)();
  using LoadData = int (*)(void*, const char*, long, void**);
  using DefaultScreen = void* (*)();
  using AddProvider = void (*)(void*, void*, unsigned);
  const auto new_provider = Lookup<NewProvider>("gtk_css_provider_new");
  const auto load = Lookup<LoadData>("gtk_css_provider_load_from_data");
  const auto screen = Lookup<DefaultScreen>("gdk_screen_get_default");
  const auto add = Lookup<AddProvider>("gtk_style_context_add_provider_for_screen");
  if (!new_provider || !load || !screen || !add || !screen()) return;
  constexpr char kStyle[] = "entry { padding-left: 2px; padding-right: 2px; }";
  constexpr unsigned kApplicationPriority = 600;
  void* provider = new_provider();
  if (load(provider, kStyle, -1, nullptr)) add(screen(), provider, kApplicationPriority);
#endif
}

// Every window of the program, message boxes included, shows the program's
// icon unless it is given another. The toolkit's function is looked up as
// above.
void UseProgramIcon(const std::string& file) {
#ifdef __WXGTK3__
  using SetDefaultIcon = int (*)(const char*, void**);
  const auto set = Lookup<SetDefaultIcon>("gtk_window_set_default_icon_from_file");
  if (set && !file.empty()) set(file.c_str(), nullptr);
#endif
}

// A display that has just started can still turn a client away on a busy
// machine, and a display server resets itself once its last client has
// left, refusing clients meanwhile. The program waits for its display as
// the scripts that start one do, for as long as a loaded machine can take,
// and keeps the connection it got open until the toolkit has opened its own,
// so that the server cannot reset between the two. (The toolkit's own
// opening cannot be tried again once it has failed.) Without a display named
// there is nothing to wait for. The display's functions are looked up as
// above.
class DisplayAwaited {
 public:
  explicit DisplayAwaited(const char* program) {
    using OpenDisplay = void* (*)(const char*);
    const char* name = std::getenv("DISPLAY");
    const auto open = Lookup<OpenDisplay>("XOpenDisplay");
    close_ = Lookup<CloseDisplay>("XCloseDisplay");
    if (!name || !*name || !open || !close_) return;
    constexpr auto kLongest = std::chrono::seconds(30);
    constexpr auto kSaidAfter = std::chrono::seconds(1);
    constexpr auto kStep = std::chrono::milliseconds(100);
    const auto start = std::chrono::steady_clock::now();
    bool said = false;
    while (!(display_ = open(nullptr))) {
      const auto waited = std::chrono::steady_clock::now() - start;
      if (waited >= kLongest) return;
      if (waited >= kSaidAfter && !std::exchange(said, true))
        std::fprintf(stderr, "%s: waiting for the display %s\n", program, name);
      std::this_thread::sleep_for(kStep);
    }
  }
  ~DisplayAwaited() {
    if (display_) close_(display_);
  }
  DisplayAwaited(const DisplayAwaited&) = delete;
  DisplayAwaited& operator=(const DisplayAwaited&) = delete;

 private:
  using CloseDisplay = int (*)(void*);
  CloseDisplay close_ = nullptr;
  void* display_ = nullptr;
};

int RunInitialised(const Platform& base, const std::function<int(Platform&)>& main) {
  wxTheApp->SetExitOnFrameDelete(false);
  wxInitAllImageHandlers();
  TightenEditBoxes();
  const std::string program = ProgramName(base.program_path);
  UseProgramIcon(PictureFile(base.files, program, "PROGRAM"));
  // Messages are pumped by the game through this loop; it is made the
  // active one but never run.
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  RealClock clock;
  WxUi ui(base.files.Folder(), program);
  PosixProcesses processes([&ui](const std::function<bool()>& ended) { ui.AwaitProgram(ended); },
                           [&ui](bool wait) { return ui.ProgramEnvironment(wait); });
  WxPrinter printer;
  Platform platform = base;
  platform.clock = &clock;
  platform.processes = &processes;
  platform.ui = &ui;
  platform.printer = &printer;
  return main(platform);
}

}  // namespace

int RunWxProgram(int argc, char** argv, std::function<int(Platform&)> main) {
  Platform base;
  base.program_path = ProgramPath(argc > 0 ? argv[0] : nullptr);
  base.command_tail = CommandTail(argc, argv);
  base.files.SetFolder(std::filesystem::path(base.program_path).parent_path().string());

  wxSetAssertHandler(LogAssert);
  wxApp::SetInstance(new ProgramApp);
  const char* name = argc > 0 ? argv[0] : "program";
  int toolkit_argc = argc;
  bool started = false;
  {
    const DisplayAwaited display(name);
    started = wxEntryStart(toolkit_argc, argv);
  }
  if (!started) {
    std::fprintf(stderr, "%s: cannot open the display\n", name);
    return 1;
  }
  int result = 1;
  if (wxTheApp->CallOnInit()) {
    try {
      result = RunInitialised(base, main);
    } catch (...) {
      wxTheApp->OnExit();
      wxEntryCleanup();
      throw;
    }
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}

}  // namespace tess::platform::wx
