// Starting a program on the toolkit.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace tess::platform::wx {

// Initialises the toolkit, builds the platform of the running program (the
// real clock, real processes, the files of the program's folder, the
// toolkit's user interface and printer, the program path and the command-line
// tail), runs `main` on it and shuts the toolkit down again. The toolkit's own
// main loop never runs: `main` shows its forms modally and pumps messages
// itself. Returns main's result, or 1 when there is no display to open.
int RunWxProgram(int argc, char** argv, std::function<int(Platform&)> main);

}  // namespace tess::platform::wx
