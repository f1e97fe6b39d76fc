#include "helpview/help_text.h"

#include <algorithm>
#include <cstddef>

#include "core/errors.h"
#include "platform/lines.h"
#include "text/strings.h"

namespace tess::help {
namespace {

bool IsMarker(std::string_view line) { return line.find('@') != std::string_view::npos; }

// Walks the lines of a file one by one; reading past the last raises error 62,
// as reading past the end of an open file does.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  const std::string& Next() {
    if (at_ >= lines_.size()) Raise(kErrPastEnd, "help file ends inside a topic");
    return lines_[at_++];
  }
  // The next line, without taking it; null at the end.
  const std::string* Peek() const { return at_ < lines_.size() ? &lines_[at_] : nullptr; }
  void Skip() { ++at_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t at_ = 0;
};

// Reads up to the topic's first marker and returns it.
std::string SkipToStart(LineReader& in, std::string_view start) {
  for (;;) {
    const std::string& line = in.Next();
    if (text::Left(line, 6) == start) return line;
  }
}

// The help file's builder opens each section with the title of its marker
// line, in capitals, as a paragraph of its own; this passes over it.
void SkipSectionHeading(LineReader& in, std::string_view marker) {
  const std::string heading = text::UCase(text::Trim(marker.substr(std::min<std::size_t>(6, marker.size()))));
  const std::string* first = in.Peek();
  if (heading.empty() || !first || *first != heading) return;
  in.Skip();
  // The short line after it ends the heading's paragraph.
  if (const std::string* next = in.Peek(); next && next->size() < 2) in.Skip();
}

// The sections before the last one, up to the last one's marker; false when
// "@END" came first, which ends the whole topic.
bool CollectToLastSection(LineReader& in, std::string_view end, std::string& text) {
  for (;;) {
    const std::string& line = in.Next();
    if (!IsMarker(line)) {
      AppendHelpLine(text, line);
    } else if (text::Left(line, 4) == "@END") {
      return false;
    } else if (text::Left(line, 6) == end) {
      return true;
    }
  }
}

void CollectSection(LineReader& in, std::string& text) {
  for (const std::string* line = &in.Next(); !IsMarker(*line); line = &in.Next())
    AppendHelpLine(text, *line);
}

}  // namespace

void AppendHelpLine(std::string& text, std::string_view line) {
  text += line;
  text += ' ';
  if (line.size() < 2) text += "\r\n\r\n";
}

std::string CollectTopic(const std::vector<std::string>& lines, std::string_view code, LoneHeading lone) {
  const std::string start = text::Left(code, 6);
  const std::string end = "@I" + text::Right(code, 4);
  std::string text;
  LineReader in(lines);
  const std::string marker = SkipToStart(in, start);
  if (start == end && lone == LoneHeading::kLeftOut) SkipSectionHeading(in, marker);
  if (start != end && !CollectToLastSection(in, end, text)) return text;
  CollectSection(in, text);
  return text;
}

std::string CollectGlossary(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
    Raise(kErrPastEnd, "glossary ends inside a line");
  std::string text;
  platform::EachLine(bytes, [&text](std::string_view line) {
    AppendHelpLine(text, line);
    return true;
  });
  return text;
}

bool IsPlainText(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < ' ' && b != '\t' && b != '\f' && b != '\r' && b != '\n') || b == 0x7f;
  });
}

}  // namespace tess::help
