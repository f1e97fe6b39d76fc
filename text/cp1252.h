// The game keeps every text as bytes of the Western Windows code page, one
// byte a character, as its files hold them; only the screen sees UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tess::text {

// Each byte to its character in UTF-8 (163 -> "£", 165 -> "¥", 128 -> "€").
// The five bytes the code page leaves unassigned (129, 141, 143, 144, 157)
// become the control characters of the same number, so they convert back.
std::string Cp1252ToUtf8(std::string_view bytes);

// Each UTF-8 character to its byte; a character the code page lacks, and
// each byte of a malformed sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace tess::text
