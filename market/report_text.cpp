/*
 * Passes finished report lines to the report window through the game state, and appends link tags
 * to single lines.
 */
#include "market/report_text.h"

#include <cstdio>

#include "shell/play/report_window.h"
#include "text/strings.h"

namespace tess {

namespace {
// Tags sit beyond the visible width of the report list.
constexpr long kTagColumn = 248;
}  // namespace

void ReportText::Show(GameState& g, int32_t last, const std::string& caption) {
  for (int32_t i = 1; i <= last; ++i) g.ReportLines(i) = (*this)(i);
  g.ReportCaption = caption;
  g.ReportPrintable = 1;
  ShowReport(g);
}

std::string WithLinkTag(const std::string& line, const char* tag, int32_t n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(n));
  // Padding by the full width before cutting puts the tag at the same offset even for an empty
  // line.
  return text::Left(line + text::Space(kTagColumn), kTagColumn) + tag + digits;
}

}  // namespace tess
