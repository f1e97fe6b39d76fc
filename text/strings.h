// Small text helpers in the classic BASIC style. Positions and field numbers
// count from 1, and every helper is safe on texts shorter than asked for.
// Texts are cp1252 bytes: one byte is one character.
#pragma once

#include <string>
#include <string_view>

namespace tess::text {

// The first / last n characters (all of s when it is shorter, "" when n <= 0).
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);

// The characters from position `start` (1-based) on, at most `length` of them
// (all to the end when length is negative). A start before 1 counts as 1; a
// start past the end gives "".
std::string Mid(std::string_view s, long start, long length = -1);

// Blanks (spaces) removed from the left, the right, or both ends.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);

// Capitals / small letters of the Western code page, accented letters too.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Each word (after a blank or at the start) capitalised, the rest small.
std::string MixedCase(std::string_view s);

// Every occurrence of `from` replaced by `to`, left to right, without
// rescanning what was put in. An empty `from` changes nothing.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

// Fields of a text separated by `delim`: a text with k separators has k + 1
// fields (so "" has one, empty). ParseField gives field n (1-based), or ""
// when there is no such field.
long ParseCount(std::string_view s, std::string_view delim);
std::string ParseField(std::string_view s, std::string_view delim, long n);

// Field n (1-based) of a ledger or list record, whose fields are separated
// by "|"; "" when there is no such field.
inline std::string RecordField(std::string_view record, long n) { return ParseField(record, "|", n); }

// Position (1-based) of the first `find` in s at or after position `start`;
// 0 when it is absent or `find` is empty.
long Instr(std::string_view s, std::string_view find, long start = 1);

// s ending a sentence: followed by a full stop, unless it ends in one
// already (a name such as "Adair Interactive Co.").
std::string EndSentence(std::string_view s);

// n blanks / n copies of c ("" when n <= 0).
std::string Space(long n);
std::string RepeatChar(long n, char c);

}  // namespace tess::text
