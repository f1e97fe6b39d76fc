// The information submenu FORM2: up to thirteen report buttons beside a
// notes box, for the selected company (kind 1) or for its industry and the
// economy (kind 2).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// The ids of the submenu's report buttons, for buttons 1 to 13.
inline constexpr std::array<int, 13> kInfoReportIds = {461, 462, 464, 466, 468, 469, 470,
                                                       471, 472, 473, 474, 475, 476};

// The caller puts the kind (1 or 2) into PassVal1 and, for kind 1, has a
// company selected. Shows the submenu modally and returns once it is closed;
// any other kind opens nothing.
void ShowInfoSubmenu(GameState& g, platform::FormHandle parent);

// The company information button: the submenu for the selected company,
// or for the last one when none is selected (a notice when there is none),
// with the window that called it hidden meanwhile. After the submenu has
// selected another company the chart window closes and
// `selection_changed`, when given, brings the caller's window in step.
void CompanyInfoBtn(GameState& g, void (*selection_changed)(GameState&) = nullptr);

// The captions of the report buttons of a submenu kind, shortened for banks,
// insurers, holding companies and funds; button k calls the dispatcher with k.
std::vector<std::string> InfoButtonCaptions(GameState& g, int32_t kind);

}  // namespace tess
