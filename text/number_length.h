// How far the number at the start of a text reaches, for readers of
// fixed-width fields that must tell a number that fits its field from one
// that runs on past it.
#pragma once

#include <cstddef>
#include <string_view>

namespace tess::text {

// How many characters of `text` the number that Val reads takes, leading
// blanks included; 0 when the text does not start with a number.
size_t NumberLength(std::string_view text);

}  // namespace tess::text
