#include "platform/platform.h"

namespace tess::platform {

bool Platform::StartProgram(const std::string& rules_name, const std::vector<std::string>& args,
                            bool wait) {
  if (!processes) return false;
  return processes->Start(files.Path(ProgramFileName(rules_name)), args, wait);
}

bool Platform::ProgramExists(const std::string& rules_name) const {
  return files.Exists(ProgramFileName(rules_name));
}

}  // namespace tess::platform
