#include "shell/forms/form_tables.h"

namespace tess {
namespace {

// What the frame takes from a dialog, in dialog units, at the classic
// system metrics (a 19-pixel caption, 17-pixel scroll bars, dialog base
// units of 6 x 13 pixels).
constexpr int kCaptionHeight = 12;
constexpr int kHScrollHeight = 10;
constexpr int kVScrollWidth = 11;

}  // namespace

void LoadStockFonts(FormTables& t) {
  t.FontTable.Redim(0, 5);
  for (int i = 0; i <= 5; ++i) t.FontTable(i) = static_cast<platform::StockFont>(i);
}

void FreeFonts(FormTables& t) {
  // The program makes no fonts of its own: nothing above entry 5 to release.
  for (long i = 6; i <= t.FontTable.Hi(); ++i) t.FontTable(i) = platform::StockFont::kSystem;
}

void CreateColorBrushes(FormTables& t) {
  t.ColorTable.Redim(0, 31);
  t.BrushTable.Redim(0, 31);
  for (int32_t n = 0; n <= 31; ++n) {
    t.ColorTable(n) = ColorNumberRGB(n);
    t.BrushTable(n) = n;
  }
}

void FreeColorBrushes(FormTables& t) { t.BrushTable.Redim(0, -1); }

platform::Rgb ColorNumberRGB(int32_t number) { return platform::PaletteColour(number); }

DialogSize FitClientSize(const platform::FormSpec& spec, int32_t caption_flag) {
  DialogSize size{spec.w, spec.h};
  if (spec.style.caption && caption_flag != 0) size.h += kCaptionHeight;
  if (spec.style.hscroll) size.h += kHScrollHeight;
  if (spec.style.vscroll) size.w += kVScrollWidth;
  return size;
}

}  // namespace tess
