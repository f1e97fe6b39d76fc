// One run of the lawsuit module: it reads the case the game left in the
// program folder, decides it and writes the reply over it. It has no window;
// what it has to say (refusals and errors) comes back as message boxes for
// the program to show once the reply is written.
#pragma once

#include <string>
#include <vector>

#include "core/rng.h"
#include "platform/ui.h"

namespace tess::lawsuit {

inline constexpr const char* kModuleTitle = "Antitrust Lawsuit Module";

// `command_tail` is everything after the program name: the program folder.
// `rng` is seeded once for the run, `seconds` is the time of day (seconds
// since midnight). Returns the boxes to show, in order.
std::vector<platform::MessageBoxSpec> RunLawsuit(const std::string& command_tail, Rng& rng,
                                                 double seconds);

}  // namespace tess::lawsuit
