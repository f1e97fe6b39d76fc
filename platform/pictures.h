// Pictures and window icons in the program folder.
//
// A form names a picture by its resource name ("FORM1_ORVEXLOGO_BMP"), and a
// window's icon by its icon resource; every program's own icon is the
// resource "PROGRAM". The program folder holds them as picture files: a
// resource of one program as "<program>_<resource>.png" (Orvo_PROGRAM.png),
// a resource the programs share as "<resource>.png". Both backends find a
// resource's file here, so that what a test reads of a form is what a player
// sees.
#pragma once

#include <string>

#include "platform/files.h"

namespace tess::platform {

// The full path of the file that shows `resource` for the program named
// `program` (the program file's name, without its folder), or "" when the
// folder has none.
std::string PictureFile(const Files& folder, const std::string& program, const std::string& resource);

// The program file's name out of its full path ("/games/tess/Orvo" -> "Orvo").
std::string ProgramName(const std::string& program_path);

}  // namespace tess::platform
