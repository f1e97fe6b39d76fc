// Texts between the game's one-byte encoding (cp1252) and the toolkit's
// strings.
#pragma once

#include <string>

#include <wx/string.h>

namespace tess::platform::wx {

wxString ToWx(const std::string& game_text);
// Characters cp1252 cannot hold become "?".
std::string FromWx(const wxString& text);
// A text shown as lines (box texts, prompts, labels): the game breaks lines
// with CR LF or with a lone CR, the toolkit only with LF.
wxString ToWxLines(const std::string& game_text);
// The way back: every line break becomes the game's CR LF.
std::string FromWxLines(const wxString& text);

}  // namespace tess::platform::wx
