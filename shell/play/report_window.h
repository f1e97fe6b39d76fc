// The report window FORM4: every report of the game is a list of text lines
// shown here, optionally printable, with lines that link to a company or an
// industry.
//
// A caller fills ReportLines (ended by a line "@END"), sets ReportCaption,
// ReportPrintable, PickMode, PickWhat and PickMode2, and calls ShowReport,
// which returns when the window has closed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui_handles.h"
#include "shell/game_state.h"

namespace tess {

// Shows the report buffer modally; resets the report cells afterwards and
// pauses the ticker 0.8 seconds.
void ShowReport(GameState& g);

// Shows the report buffer printable under `caption`, the window widened by
// `widen` dialog units, with the pick cells the caller has set; returns the
// number of the link tag picked (PendingPick), or 0, and clears it.
int32_t ShowPickReport(GameState& g, const std::string& caption, const std::string& widen);

// Builds FORM4 from the buffer and runs it modally. Called by ShowReport.
void ShowReportWindow(GameState& g, platform::FormHandle parent);

// Acts on a line's link tag ("@Cnnnn" or "@Innnn" as its last six
// characters); 1 when the window is to close.
int32_t ParseLinkCode(GameState& g, const std::string& code);

// Prints the print copy of the report on the default printer.
void PrintReport(GameState& g);

}  // namespace tess
