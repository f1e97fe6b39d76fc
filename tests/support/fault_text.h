// The faults a soak check found, one a line, as a test's failure shows them.
#pragma once

#include <string>
#include <vector>

#include "soak/soak_checks.h"

namespace tess::testing {

inline std::string Describe(const std::vector<soak::Fault>& faults) {
  std::string text;
  for (const soak::Fault& f : faults) text += f.kind + ": " + f.detail + "\n";
  return text;
}

}  // namespace tess::testing
