// The help files' topic codes and the contents list each viewer shows.
//
// A help file is cut into numbered sections, each opened by a marker line
// "@I" + four digits. A topic code names a run of them: "@I" + the first
// section + "|" + the last ("@I0005|0030"), one section when both are equal.
// Each viewer compiles in its table of topics (HelpTopics): one entry per row
// of its contents list, in display order, either a spacer (one blank) or an
// 85-character title field followed by the topic code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tess::help {

// The two viewers: Orvohelp for the multi-screen edition, Klvhelp for the
// single-screen edition.
enum class Viewer { kOrvohelp, kKlvhelp };

inline constexpr int kTitleWidth = 85;     // the title field of an entry
inline constexpr int kCodeLength = 11;     // "@I0005|0030"
inline constexpr int kCodeDistance = 40;   // blanks between title and code in a row

// "@I" + first + "|" + last, each four digits.
std::string TopicCode(int first, int last);

// The viewer's topic table, in display order.
std::vector<std::string> HelpTopics(Viewer viewer);

// The contents rows of a topic table: an entry with a topic code becomes its
// title field, 40 blanks and the code, which so sits far beyond the list's
// visible width; a spacer stays one blank.
std::vector<std::string> LoadTopicList(const std::vector<std::string>& topics);

// The topic code of a contents row: its last 11 characters when it holds a
// code, else "" (a spacer).
std::string RowTopicCode(std::string_view row);

// The title a topic has in the viewer's contents, without the marks of its
// row's form (">> ", " - ", "   ... "); a heading continued on a second row
// gives both lines as one. "" for a code the contents do not list.
std::string TopicTitle(Viewer viewer, std::string_view code);

// The topic code a command-line topic word stands for in that viewer; "" for
// a word it does not know.
std::string TopicOfWord(Viewer viewer, std::string_view word);

}  // namespace tess::help
