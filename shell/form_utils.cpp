/*
 * Decodes the tooltip and tab records that dialog callbacks receive, answering 0 or doing nothing
 * for a record of another kind, and closes windows by name.
 */
#include "shell/form_utils.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstring>

namespace tess {

bool IsToolTipNotify(const NotifyRecord& rec) { return rec.code == kToolTipNeedText; }

int32_t ToolTipControlId(const NotifyRecord& rec, const ControlIdOf& id_of) {
  if (!IsToolTipNotify(rec)) return 0;
  // Here id_from is a window handle, not an id; without id_of it cannot be mapped, hence 0.
  if (rec.flags & kIdIsHandle) return id_of ? id_of(static_cast<intptr_t>(rec.id_from)) : 0;
  return static_cast<int32_t>(rec.id_from);
}

void SetToolTipText(NotifyRecord& rec, const std::string& text) {
  if (!IsToolTipNotify(rec) || text.empty()) return;
  // One of the 80 bytes is kept for the NUL: a 100-character text is cut to 79.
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
