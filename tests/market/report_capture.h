// What the report window showed: a script for FORM4 that records its lines,
// caption, extra width and print button, then closes it.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"

namespace tess::testing {

struct ShownReport {
  bool shown = false;
  // Lines 1 up to the "@END" line, which the window shows blank.
  std::vector<std::string> lines;
  std::string caption;
  int extra_width = 0;  // beyond the window's standard 432 units
  bool printable = false;

  // Line i, counted from 1 as the report numbers them.
  const std::string& Line(size_t i) const { return lines.at(i - 1); }
};

inline void CaptureReport(platform::headless::HeadlessUi& ui, ShownReport& out) {
  ui.OnForm("FORM4", [&out](platform::headless::FormDriver& f) {
    constexpr int kList = 301;
    constexpr int kPrint = 303;
    out.shown = true;
    out.lines = f.Items(kList);
    out.caption = f.Caption();
    out.extra_width = f.state().spec.w - 432;
    out.printable = f.Has(kPrint);
    f.Close();
  });
}

}  // namespace tess::testing
