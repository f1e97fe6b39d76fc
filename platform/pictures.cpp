/*
 * Finds a resource's picture file by trying the program's own name before the shared one, each as
 * .png, .bmp and then .ico; the first file that exists wins.
 */
#include "platform/pictures.h"

#include <filesystem>

namespace tess::platform {

std::string PictureFile(const Files& folder, const std::string& program, const std::string& resource) {
  if (resource.empty()) return {};
  for (const std::string& name : {program + "_" + resource, resource})
    for (const char* ext : {".png", ".bmp", ".ico"})
      if (folder.Exists(name + ext)) return folder.Path(name + ext);
  return {};
}

std::string ProgramName(const std::string& program_path) {
  return std::filesystem::path(program_path).filename().string();
}

}  // namespace tess::platform
