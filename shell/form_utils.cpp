#include "shell/form_utils.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstring>

namespace tess {
namespace {

// What the frame takes from a dialog, in dialog units, at the classic
// system metrics (a 19-pixel caption, 17-pixel scroll bars, dialog base
// units of 6 x 13 pixels).
constexpr int kCaptionHeight = 12;
constexpr int kHScrollHeight = 10;
constexpr int kVScrollWidth = 11;

}  // namespace

void LoadStockFonts(GameState& g) {
  g.FontTable.Redim(0, 5);
  for (int i = 0; i <= 5; ++i) g.FontTable(i) = static_cast<platform::StockFont>(i);
}

void FreeFonts(GameState& g) {
  // The program makes no fonts of its own: nothing above entry 5 to release.
  for (long i = 6; i <= g.FontTable.Hi(); ++i) g.FontTable(i) = platform::StockFont::kSystem;
}

void CreateColorBrushes(GameState& g) {
  g.ColorTable.Redim(0, 31);
  g.BrushTable.Redim(0, 31);
  for (int32_t n = 0; n <= 31; ++n) {
    g.ColorTable(n) = ColorNumberRGB(n);
    g.BrushTable(n) = n;
  }
}

void FreeColorBrushes(GameState& g) { g.BrushTable.Redim(0, -1); }

Rgb ColorNumberRGB(int32_t number) { return platform::PaletteColour(number); }

DialogSize FitClientSize(const platform::FormSpec& spec, int32_t caption_flag) {
  DialogSize size{spec.w, spec.h};
  if (spec.style.caption && caption_flag != 0) size.h += kCaptionHeight;
  if (spec.style.hscroll) size.h += kHScrollHeight;
  if (spec.style.vscroll) size.w += kVScrollWidth;
  return size;
}

bool IsToolTipNotify(const NotifyRecord& rec) { return rec.code == kToolTipNeedText; }

int32_t ToolTipControlId(const NotifyRecord& rec, const ControlIdOf& id_of) {
  if (!IsToolTipNotify(rec)) return 0;
  if (rec.flags & kIdIsHandle) return id_of ? id_of(static_cast<intptr_t>(rec.id_from)) : 0;
  return static_cast<int32_t>(rec.id_from);
}

void SetToolTipText(NotifyRecord& rec, const std::string& text) {
  if (!IsToolTipNotify(rec) || text.empty()) return;
  const std::size_t n = std::min<std::size_t>(text.size(), rec.text.size() - 1);
  std::memcpy(rec.text.data(), text.data(), n);
  rec.text[n] = '\0';
}

bool IsTabSelChange(const NotifyRecord& rec) { return rec.code == kTabSelChange; }

int32_t TabChangeControlId(const NotifyRecord& rec) {
  return IsTabSelChange(rec) ? static_cast<int32_t>(rec.id_from) : 0;
}

void DestroyWindow(GameState& g, const char* name) {
  if (const platform::FormHandle f = g.ui().FindForm(name)) g.ui().EndForm(f, 0);
}

}  // namespace tess
