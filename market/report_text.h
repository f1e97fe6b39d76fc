// What the market model's reports share: building a report as a list of
// lines numbered from 1 and handing it to the report window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Report lines numbered from 1; entry 0 is not used.
class ReportText {
 public:
  explicit ReportText(int32_t size) : lines_(static_cast<size_t>(size) + 1) {}
  std::string& operator()(int32_t i) { return lines_.at(static_cast<size_t>(i)); }
  std::vector<std::string>& lines() { return lines_; }

  // Copies lines 1..last into ReportLines and shows them, printable, under
  // `caption`.
  void Show(GameState& g, int32_t last, const std::string& caption);

 private:
  std::vector<std::string> lines_;
};

// The line padded (or cut) to the tag column, then the link tag ("@C" or
// "@I") and the number in four digits.
std::string WithLinkTag(const std::string& line, const char* tag, int32_t n);

}  // namespace tess
