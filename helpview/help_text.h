// Collecting the text of a help topic or of the glossary from a help file's
// lines, as flowing paragraphs for a wrapping text box.
//
// Any line that holds "@" is a marker and never shown: "@I" + four digits
// opens a section, "@END" closes the file's last one. Every other line is
// added followed by a blank, so the lines of a paragraph run together; a line
// shorter than 2 characters ends a paragraph (CR LF CR LF after its blank).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tess::help {

// Whether a topic of one section keeps the heading its section opens with.
// The viewer, which heads every topic with its title, leaves it out: the two
// would stand one above the other. A topic of several sections keeps each
// heading, which names the item the section is about.
enum class LoneHeading { kShown, kLeftOut };

// Adds one line of a help file to the collected text.
void AppendHelpLine(std::string& text, std::string_view line);

// The text of the topic `code` ("@I0005|0030"): every section from the first
// through the last in file order, or the one section when both are equal. A
// range stops early at "@END". Raises error 62 (input past end) when the
// lines end before the topic is complete: no start section, or no marker
// after the last section.
std::string CollectTopic(const std::vector<std::string>& lines, std::string_view code,
                         LoneHeading lone = LoneHeading::kShown);

// The glossary, from the bytes of its file: every line, none of them a
// marker. The file's lines end with their line ends, the last one too: a
// last line without one shows a file cut off inside it, which raises error
// 62 (input past end) rather than show the glossary cut short.
std::string CollectGlossary(std::string_view bytes);

// True when a file's bytes are text: no control byte in them but the line
// ends, the tab and the form feed. A binary file shown as text would fill
// the dialog with noise.
bool IsPlainText(std::string_view bytes);

}  // namespace tess::help
