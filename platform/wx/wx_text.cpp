/*
 * Converts texts between cp1252 bytes and the toolkit's strings through one shared converter. The
 * line variants also translate line breaks, before the conversion on the way in and after it on
 * the way out.
 */
#include "platform/wx/wx_text.h"

#include <wx/strconv.h>

namespace tess::platform::wx {
namespace {

const wxCSConv& Cp1252() {
  static const wxCSConv conv(wxFONTENCODING_CP1252);
  return conv;
}

}  // namespace

wxString ToWx(const std::string& game_text) {
  return wxString(game_text.data(), Cp1252(), game_text.size());
}

wxString ToWxLines(const std::string& game_text) {
  std::string lines;
  lines.reserve(game_text.size());
  for (std::size_t i = 0; i < game_text.size(); ++i) {
    // A CR followed by LF is dropped, since the LF is copied on the next round; a lone CR, also
    // one at the very end, becomes LF.
    if (game_text[i] != '\r') {
      lines += game_text[i];
    } else if (i + 1 >= game_text.size() || game_text[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return ToWx(lines);
}

std::string FromWxLines(const wxString& text) {
  std::string lines;
  for (const char ch : FromWx(text)) {
    if (ch == '\n') lines += '\r';
    lines += ch;
  }
  return lines;
}

std::string FromWx(const wxString& text) {
  const wxCharBuffer whole = text.mb_str(Cp1252());
  // No bytes from a text that is not empty means the conversion failed.
  if (whole.length() > 0 || text.empty()) return std::string(whole.data(), whole.length());
  // The conversion refuses a whole text for one foreign character; convert
  // character by character instead.
  std::string out;
  for (wxUniChar ch : text) {
    const wxCharBuffer one = wxString(ch).mb_str(Cp1252());
    out += one.length() == 1 ? one.data()[0] : '?';
  }
  return out;
}

}  // namespace tess::platform::wx
