// What the report window showed: a test arms the capture before the screen
// runs; the window is read and closed as it opens.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess::testing {

struct ReportCapture {
  static constexpr int kReportList = 301;
  std::vector<std::string> lines;
  std::string caption;
  int width = 0;
  int printable = 0;

  void Arm(platform::headless::HeadlessPlatform& hp, GameState& g) {
    hp.ui.OnForm("FORM4", [this, &g](platform::headless::FormDriver& f) {
      lines = f.Items(kReportList);
      caption = f.Caption();
      width = f.state().spec.w;
      printable = g.ReportPrintable;
      f.Close();
    });
  }
  // The first line that `match` accepts, or "".
  template <typename Match>
  std::string Find(Match match) const {
    for (const auto& l : lines)
      if (match(l)) return l;
    return "";
  }
};

}  // namespace tess::testing
