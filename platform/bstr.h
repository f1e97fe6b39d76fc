// Byte strings that cross a library boundary.
//
// The caller allocates each text it hands to a library function; the callee
// releases its arguments, and a text a function returns belongs to its
// caller. Both sides allocate and release through these two functions, so a
// text may change hands. The length is kept in front of the bytes, which are
// followed by a NUL, so a text may hold any byte.
#pragma once

#include <string>
#include <string_view>

namespace tess::platform {

using ByteString = char*;

// A new byte string holding `text`.
ByteString AllocBytes(std::string_view text);
// Releases a byte string; a null one is ignored.
void FreeBytes(ByteString bytes);
// The text a byte string holds (empty for a null one).
std::string BytesText(const char* bytes);

}  // namespace tess::platform
