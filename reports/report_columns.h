// Fixed-width columns of the research reports: texts fitted to a width and
// masked figures kept to their last characters.
#pragma once

#include <string>
#include <string_view>

#include "text/mask.h"
#include "text/strings.h"

namespace tess::columns {

// The text cut, or padded with blanks, to exactly `width` characters.
inline std::string Fit(std::string_view s, long width) {
  return text::Left(std::string(s) + text::Space(width), width);
}

// The text cut to `keep` characters and padded to `width`: a column whose
// last `width - keep` characters stay blank, so that a long name never runs
// into the column after it.
inline std::string FitApart(std::string_view s, long keep, long width) {
  return Fit(s.substr(0, static_cast<std::size_t>(keep)), width);
}

// The last `width` characters of `value` in digit mask `mask`: a
// right-aligned column as wide as the report leaves for it.
inline std::string Last(std::string_view mask, double value, long width) {
  return text::Right(text::Using(mask, value), width);
}

}  // namespace tess::columns
