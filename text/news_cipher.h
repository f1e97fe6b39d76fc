// The character rule of the news-item file: every body line of an item is
// stored with its characters moved into the upper half of the code page, so
// that the stories cannot be read ahead of the game.
//
// Only bytes inside a band of codes move. In positions 1 to 5 a byte of the
// band moves by an amount that grows with its position; from position 6 on a
// byte of a narrower inner band moves by one fixed amount. Both bands lie
// above the printable ASCII range: a plain ASCII text is never inside them,
// so restoring leaves it unchanged and the rule is exactly invertible for
// lines of printable ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tess::text {

// A stored body line back in its plain form. Bytes outside the bands stay
// as they are.
std::string RestoreNewsLine(std::string_view stored);

// A plain body line in its stored form; nullopt when it holds a byte other
// than printable ASCII (such a byte would not come back unchanged).
std::optional<std::string> ScrambleNewsLine(std::string_view plain);

// The whole news-item file from its plain source: marker lines ("@IT" + the
// number, "@END") stay plain, every other line is scrambled, trailing blanks
// are removed and each line ends in CR LF. nullopt, with the 1-based line
// number in `bad_line`, when a body line holds a byte the rule cannot carry.
std::optional<std::string> ScrambleNewsFile(std::string_view plain, long& bad_line);

// True for the lines stored plain: item markers and end lines.
bool IsNewsMarker(std::string_view line);

}  // namespace tess::text
