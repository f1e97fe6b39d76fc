/*
 * Turns a classic program name into its program-folder file name before both the existence check
 * and the start, which fails when no process backend is set.
 */
#include "platform/platform.h"

#include "platform/processes.h"

namespace tess::platform {

bool Platform::StartProgram(const std::string& classic_name, const std::vector<std::string>& args,
                            bool wait) {
  if (!processes) return false;
  return processes->Start(files.Path(ProgramFileName(classic_name)), args, wait);
}

bool Platform::ProgramExists(const std::string& classic_name) const {
  return files.Exists(ProgramFileName(classic_name));
}

}  // namespace tess::platform
