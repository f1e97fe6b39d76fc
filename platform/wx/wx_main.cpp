#include "platform/wx/wx_main.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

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
  std::fprintf(stderr, "%s:%d: %s: %s %s\n", file.utf8_str().data(), line,
               func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
}

int RunInitialised(const Platform& base, const std::function<int(Platform&)>& main) {
  wxTheApp->SetExitOnFrameDelete(false);
  wxInitAllImageHandlers();
  // Messages are pumped by the game through this loop; it is made the
  // active one but never run.
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  RealClock clock;
  PosixProcesses processes;
  WxUi ui(base.files.Folder());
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
  int toolkit_argc = argc;
  if (!wxEntryStart(toolkit_argc, argv)) {
    std::fprintf(stderr, "%s: cannot open the display\n", argc > 0 ? argv[0] : "program");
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
