// The help viewers' program file: the build makes it twice, as Orvohelp (the
// multi-screen edition's help) and as Klvhelp (the single-screen edition's),
// telling each which one it is.
#include "helpview/help_viewer.h"
#include "platform/wx/wx_main.h"

int main(int argc, char** argv) {
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& p) {
    return tess::help::HelpViewerMain(p, tess::help::Viewer::TESS_HELP_VIEWER);
  });
}
