// What every dialog of the program leans on: the shared fonts, the fixed
// 32-colour palette with one brush per colour, the growth that keeps a
// dialog's client area at its designed size, and the decoders of the
// notification records dialog callbacks receive.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess {

// Fills FontTable 0..5 with the six stock fonts.
void LoadStockFonts(GameState& g);
// Releases the fonts the program made itself (entries from 6 up); the stock
// fonts stay.
void FreeFonts(GameState& g);
// Fills ColorTable and BrushTable 0..31 from the palette.
void CreateColorBrushes(GameState& g);
// Releases the 32 brushes.
void FreeColorBrushes(GameState& g);
// The palette colour of a number; black outside 0..31.
Rgb ColorNumberRGB(int32_t number);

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

// Notification codes of the two records the callbacks decode.
inline constexpr int32_t kToolTipNeedText = -520;
inline constexpr int32_t kTabSelChange = -551;
// Flag: the id field holds the sending control's window handle.
inline constexpr uint32_t kIdIsHandle = 1;

// A notification record: the header (sender's window handle, its control id,
// the code) and, for a tooltip text request, the text field and flags.
struct NotifyRecord {
  intptr_t window_from = 0;
  uintptr_t id_from = 0;
  int32_t code = 0;
  const char* text_pointer = nullptr;
  std::array<char, 80> text{};  // NUL-terminated text to show
  intptr_t instance = 0;
  uint32_t flags = 0;
};

// Maps a control's window handle to its control id.
using ControlIdOf = std::function<int32_t(intptr_t window)>;

bool IsToolTipNotify(const NotifyRecord& rec);
// The control a tooltip request is about; 0 for any other record.
int32_t ToolTipControlId(const NotifyRecord& rec, const ControlIdOf& id_of = {});
// Copies at most 79 characters of a non-empty text, and a NUL, into a
// tooltip request's text field.
void SetToolTipText(NotifyRecord& rec, const std::string& text);
bool IsTabSelChange(const NotifyRecord& rec);
int32_t TabChangeControlId(const NotifyRecord& rec);

// Ends the named window when it is open.
void DestroyWindow(GameState& g, const char* name);

}  // namespace tess
