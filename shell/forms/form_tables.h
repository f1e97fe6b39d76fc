// The shared fonts and the fixed 32-colour palette with one brush per colour,
// and the growth that keeps a dialog's client area at its designed size: what
// every dialog of the game and of its small programs (the help viewers, the
// currency picker) leans on. They need nothing of the game, so the small
// programs link them without it.
#pragma once

#include <cstdint>

#include "core/table.h"
#include "platform/palette.h"
#include "platform/ui.h"
#include "platform/ui_handles.h"

namespace tess {

struct FormTables {
  Table<platform::StockFont> FontTable;
  Table<platform::Rgb> ColorTable;
  // The brush of a colour number; a brush here is the palette number it paints.
  Table<int32_t> BrushTable;
};

// Fills FontTable 0..5 with the six stock fonts.
void LoadStockFonts(FormTables& t);
// Releases the fonts the program made itself (entries from 6 up); the stock
// fonts stay.
void FreeFonts(FormTables& t);
// Fills ColorTable and BrushTable 0..31 from the palette.
void CreateColorBrushes(FormTables& t);
// Releases the 32 brushes.
void FreeColorBrushes(FormTables& t);
// The palette colour of a number; black outside 0..31.
platform::Rgb ColorNumberRGB(int32_t number);

struct DialogSize {
  int w = 0, h = 0;
};

// The size (dialog units) a dialog takes on screen around the client area
// its form description asks for: the described size grown by the caption bar
// (only when caption_flag is non-zero), a horizontal scroll bar's height and a
// vertical scroll bar's width. The platform sizes a form by its client area,
// so a builder keeps its description as designed and uses this only to place
// windows.
DialogSize FitClientSize(const platform::FormSpec& spec, int32_t caption_flag);

}  // namespace tess
