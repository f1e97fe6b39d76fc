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

// The next report window gets a double-click on line `row` (from 1), or is
// closed when row is 0; the lines it showed go to `lines`.
inline void PickReportLine(platform::headless::HeadlessPlatform& hp, int row, std::vector<std::string>& lines) {
  hp.ui.OnForm("FORM4", [row, &lines](platform::headless::FormDriver& f) {
    lines = f.Items(ReportCapture::kReportList);
    if (row == 0) {
      f.Close();
      return;
    }
    f.Select(ReportCapture::kReportList, row - 1);
    f.DoubleClick(ReportCapture::kReportList);
    if (f.IsOpen()) f.Close();
  });
}

}  // namespace tess::testing
