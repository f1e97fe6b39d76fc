// What the game's dialogs lean on: the shared fonts and colours and the
// client-size fit (shell/forms/form_tables.h, which the small programs use
// without the game), the decoders of the notification records dialog
// callbacks receive, and the closing of a named window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/ui.h"
#include "shell/forms/form_tables.h"
#include "shell/game_state.h"

namespace tess {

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
