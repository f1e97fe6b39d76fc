// The two routines through which the whole game talks to the player outside
// its reports: the notice pop-up and the error reporter.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Shows a notice through the pop-up program and waits until the player has
// closed it, holding the clock meanwhile. The text comes back with its line
// breaks coded ("@@" for a blank line, "##" for a break). An empty text
// shows nothing and only holds the clock for a second.
void ShowMesg(GameState& g, std::string& text);
// ShowMesg for a text the caller does not keep.
inline void Notice(GameState& g, std::string text) { ShowMesg(g, text); }

// The pop-up file's coding of a text's line breaks.
std::string CodeNoticeText(std::string text);

// The description of a run-time error number in a notice.
std::string ErrorDescription(int32_t number);

// Turns a trapped run-time error into one notice and shows it.
void ReportError(GameState& g, int32_t number, const std::string& routine,
                 const std::string& diagnostic, int32_t entity);

// Makes ReportError the game's error reporter (g.report_error).
void InstallErrorReporter(GameState& g);

}  // namespace tess
