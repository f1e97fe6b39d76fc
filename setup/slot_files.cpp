#include "setup/slot_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lines.h"
#include "platform/ui.h"
#include "setup/save_file.h"
#include "shell/file_problem.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// The scrambling rule: a fixed permutation of the characters that record
// files hold (tab, the printable ASCII characters and the upper half of the
// code page) onto the same set with "@" swapped for DEL. No image is a line
// break or "@", so no scrambled line can read "@END", "@EC" or "@IT...".
class Scrambler {
 public:
  Scrambler() {
    from_.fill(-1);
    to_.fill(-1);
    std::vector<int> domain, image;
    for (int c = 0; c < 256; ++c) {
      if (c == '\t' || (c >= 32 && c != 127)) domain.push_back(c);
      if (c == '\t' || (c >= 32 && c != '@')) image.push_back(c);
    }
    const int n = static_cast<int>(domain.size());  // 224
    for (int i = 0; i < n; ++i) {
      const int j = (kStep * i + kShift) % n;
      to_[domain[i]] = image[j];
      from_[image[j]] = domain[i];
    }
  }
  // Each character's image, and back: -1 for one outside the rule.
  const std::array<int, 256>& Forward() const { return to_; }
  const std::array<int, 256>& Back() const { return from_; }

 private:
  static constexpr int kStep = 75;  // prime to 224, so the map is one to one
  static constexpr int kShift = 101;
  std::array<int, 256> to_{}, from_{};
};

const Scrambler& Rule() {
  static const Scrambler rule;
  return rule;
}

// Marker lines all start with "@", which no scrambled character is; the
// first character settles almost every line.
bool CopiedUnchanged(std::string_view line) {
  if (line.empty()) return true;
  return line[0] == '@' && (line == "@END" || line.starts_with("@IT"));
}

// The last part of a path: the slot's name as the player knows it.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void OutsideRule(GameState& g, unsigned char c) {
  g.ui().MessageBox({"Unable to convert the saved game: the character with code " +
                         std::to_string(static_cast<int>(c)) +
                         " is not one the game file can hold.",
                     g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
}

// Fuzz builds instrument every comparison for coverage; in a loop over each
// byte of a saved game that cost most of a load's time while telling the
// fuzzer nothing (the loop has no branch to steer).
#if defined(__clang__)
#define TESS_NO_FUZZ_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define TESS_NO_FUZZ_COVERAGE
#endif

// Writes the image of each of the `n` bytes at `from` to `to`. Returns the
// images OR-ed together: negative when a byte lies outside the rule (its
// image is -1).
TESS_NO_FUZZ_COVERAGE int MapBytes(const char* from, std::size_t n, char* to,
                                   const std::array<int, 256>& map) {
  int outside = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const int c = map[static_cast<unsigned char>(from[i])];
    outside |= c;
    to[i] = static_cast<char>(c);
  }
  return outside;
}

// A whole file's lines converted into one buffer, sized for the file and
// grown only when lone line ends make the text longer than that.
class Converted {
 public:
  Converted(std::string head, std::size_t file_size) : text_(std::move(head)) {
    used_ = text_.size();
    text_.resize(used_ + file_size + file_size / 16 + 64);
  }
  // Appends `line` through `map` and a CR LF; marker lines go unchanged.
  // False, after the diagnostic box, at a character outside the rule.
  bool Add(GameState& g, std::string_view line, const std::array<int, 256>& map) {
    if (used_ + line.size() + 2 > text_.size())
      text_.resize(std::max(2 * text_.size(), used_ + line.size() + 2));
    char* to = text_.data() + used_;
    if (CopiedUnchanged(line)) {
      std::memcpy(to, line.data(), line.size());
    } else if (MapBytes(line.data(), line.size(), to, map) < 0) {
      for (const char ch : line)
        if (map[static_cast<unsigned char>(ch)] < 0) {
          OutsideRule(g, static_cast<unsigned char>(ch));
          break;
        }
      return false;
    }
    std::memcpy(to + line.size(), "\r\n", 2);
    used_ += line.size() + 2;
    return true;
  }
  std::string Take() {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  std::string text_;
  std::size_t used_ = 0;
};

// Deletes a file; errors of the disk and path kinds (70 and up) are
// ignored, as the conversion has done its work by then.
void DeleteQuietly(GameState& g, const std::string& name) {
  try {
    g.files().DeleteIfExists(name);
  } catch (const RuntimeError& e) {
    if (e.number() < kErrPermission) throw;
  }
}

void ConfirmSave(GameState& g, const std::string& slot) {
  if (g.COCNT == kMaxEntity && g.AutoSaveSetting == 1) {
    std::string text = "Game saved, at end of quarter #" + text::Str(g.Quarter) + " of" +
                       text::Str(g.Year) + "....";
    ShowMesg(g, text);
    return;
  }
  if (g.hForm1 != 0) g.ui().SetText(g.hForm1, kTickerLine, g.TickerText);
  g.ui().MessageBox({"Game saved to disk as file " + slot, g.ProgTitle, platform::Buttons::kOk,
                     platform::Icon::kNone, 1, true});
}

// The work file, converted line by line into the slot file's bytes after
// its "@EC" version line.
bool SaveToSlot(GameState& g, const std::string& slot) {
  const std::string work = g.PathSpec + kWorkFile;
  const std::string plain = g.files().ReadAll(work);
  Converted out("@EC" + g.Version + "\r\n", plain.size());
  if (!platform::EachLine(plain, [&](std::string_view line) { return out.Add(g, line, Rule().Forward()); }))
    return false;
  g.files().WriteAll(slot, out.Take());
  DeleteQuietly(g, work);
  RemoveStaleTempFiles(g);
  ConfirmSave(g, slot);
  return true;
}

// What the first line of a slot says of the game after it.
enum class SlotVersion {
  kReadable,  // "@EC" and a version from 1 up to the program's own
  kPrior,     // "@EC" and a version below 1
  kLater,     // "@EC" and a version above the program's own
  kNone,      // no version line: not a slot the game wrote
};

// The oldest version whose saved games the program reads.
constexpr double kOldestReadable = 1;

SlotVersion VersionOf(GameState& g, std::string_view first) {
  if (first.substr(0, 3) != "@EC") return SlotVersion::kNone;
  const double version = text::Val(std::string(first.substr(3)));
  if (version < kOldestReadable) return SlotVersion::kPrior;
  return version > text::Val(g.Version) ? SlotVersion::kLater : SlotVersion::kReadable;
}

// The line as a notice may show it: a line of text, or nothing for bytes
// that are not (a notice of binary bytes would show only garbage).
std::string ShownLine(int32_t number, std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 32 && c != '\t') return {};
  return FileLine(number, std::string(line));
}

// Reports a slot refused before its game is read, naming it as the player
// knows it.
void ReportSlotRefused(GameState& g, const std::string& slot, int number, const std::string& where,
                       const std::string& problem = {}) {
  if (g.report_error)
    g.report_error(g, {number, "MailGame", FileProblem("the saved game " + FileName(slot), number, where, problem), 0});
}

// What keeps a slot without a version line from being read, in the words
// of a damaged file's notice, and where.
std::pair<std::string, std::string> NoVersionLine(const std::string& bytes, std::string_view first) {
  if (bytes.empty()) return {"it is empty", {}};
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return {"it is in UTF-16 text, not in the plain text the game writes", {}};
  if (bytes.starts_with("\xEF\xBB\xBF"))
    return {"it begins with a byte-order mark, which the game does not write", {}};
  return {"its first line is not the version line a saved game begins with", ShownLine(1, first)};
}

// A slot far larger than any saved game is refused before it is read: its
// reading alone would hold the program for long and take much memory.
bool SizeRefused(GameState& g, const std::string& slot) {
  const int64_t size = g.files().Size(slot).value_or(0);
  if (size <= kMaxSlotBytes) return false;
  ReportSlotRefused(g, slot, kErrOutOfRange, {},
                    "at " + std::to_string(size / (1024 * 1024)) + " MB it is far larger than any saved game");
  return true;
}

// The save ends every line of a slot with CR LF, the last one too. A slot
// whose last byte is the CR of that line end lost only its last LF: cut
// short. A slot whose last line has no line end at all goes to the reader
// as it stands, since the conversion would end that line as if it were
// whole ("...,0,19" cut to "...,0,1" reads as a number like any other):
// only the reader knows whether the game ends there, cut inside that line,
// or before it, with something after it.
bool CutShort(GameState& g, const std::string& slot, const std::string& scrambled) {
  if (scrambled.empty() || scrambled.back() != '\r') return false;
  ReportSlotRefused(g, slot, kErrPastEnd, "in its last line");
  return true;
}

// The game writes each line end as CR LF; a slot whose first line ends in a
// CR alone has had its line ends changed, and with them, maybe, more.
bool CrOnlyLineEnds(GameState& g, const std::string& slot, const std::string& scrambled) {
  const std::size_t end = scrambled.find_first_of("\r\n");
  if (end == std::string::npos || scrambled[end] != '\r' || scrambled.compare(end, 2, "\r\n") == 0) return false;
  ReportSlotRefused(g, slot, kErrTypeMismatch, {},
                    "its lines end in a carriage return alone, not in the CR LF the game writes");
  return true;
}

// The unscrambled lines of a slot's game, and what a slot refused on the
// way holds instead: the version line of another game inside it.
struct SlotLines {
  bool converted = true;
  int32_t second_version = 0;  // the line number of a second version line
  std::string second_line;
};

// Tells why a slot's first line keeps its game from being read; false when
// it does not.
bool VersionRefused(GameState& g, const std::string& slot, const std::string& scrambled, std::string_view first,
                    SlotVersion version) {
  switch (version) {
    case SlotVersion::kReadable: return false;
    case SlotVersion::kPrior:
      Notice(g, "Unable to read data file, " + slot + " from prior " + g.ProgTitle + " versions, earlier than v. " +
                      g.Version + "....");
      return true;
    case SlotVersion::kLater:
      Notice(g, "Unable to read data file, " + slot + " saved by a later " + g.ProgTitle + " version (v. " +
                      std::string(first.substr(3)) + ") than this one (v. " + g.Version + ")....");
      return true;
    case SlotVersion::kNone: break;
  }
  const auto [problem, where] = NoVersionLine(scrambled, first);
  ReportSlotRefused(g, slot, kErrTypeMismatch, where, problem);
  return true;
}

bool LoadFromSlot(GameState& g, const std::string& slot) {
  const std::string work = g.PathSpec + kWorkFile;
  if (SizeRefused(g, slot)) {
    DeleteQuietly(g, work);
    return false;
  }
  const std::string scrambled = g.files().ReadAll(slot);
  Converted out("", scrambled.size());
  int32_t number = 0;
  SlotVersion version = SlotVersion::kNone;
  std::string_view first;
  SlotLines lines;
  lines.converted = platform::EachLine(scrambled, [&](std::string_view line) {
    if (++number == 1) {
      first = line;
      version = VersionOf(g, line);
      return version == SlotVersion::kReadable;
    }
    if (line.starts_with("@EC")) {
      if (line == "@EC") return true;  // a version line of its own is dropped
      lines.second_version = number;
      lines.second_line = line;
      return false;
    }
    return out.Add(g, line, Rule().Back());
  });
  if (VersionRefused(g, slot, scrambled, first, version)) {
    DeleteQuietly(g, work);
    return false;
  }
  if (lines.second_version != 0) {
    ReportSlotRefused(g, slot, kErrTypeMismatch, ShownLine(lines.second_version, lines.second_line),
                      "a second saved game's version line stands inside it");
    DeleteQuietly(g, work);
    return false;
  }
  if (!lines.converted) return false;
  if (CrOnlyLineEnds(g, slot, scrambled) || CutShort(g, slot, scrambled)) {
    DeleteQuietly(g, work);
    return false;
  }
  std::string plain = out.Take();
  // A last line without its line end stays without one (see CutShort).
  if (!scrambled.empty() && scrambled.back() != '\n' && plain.ends_with("\r\n")) plain.resize(plain.size() - 2);
  g.files().WriteAll(work, plain, platform::Files::Keep::kScratch);
  return true;
}

}  // namespace

std::string SlotFileName(int32_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "GAME%02d.DAT", static_cast<int>(n));
  return name;
}

bool SlotFree(GameState& g, int32_t n) { return SlotFileFree(g, SlotFileName(n)); }

bool SlotFileFree(GameState& g, const std::string& slot) {
  const std::string name = g.PathSpec + slot;
  if (!g.files().Exists(name)) return true;
  // Only the first line counts; the rest of a saved game is not split up.
  const std::string bytes = g.files().ReadAll(name);
  return !bytes.empty() && text::Instr(bytes.substr(0, bytes.find_first_of("\r\n")), "@DUMMY") > 0;
}

namespace {

// One line through `map`, without the line break the converter adds.
std::optional<std::string> ConvertedLine(GameState& g, const std::string& line,
                                         const std::array<int, 256>& map) {
  Converted out("", line.size());
  if (!out.Add(g, line, map)) return std::nullopt;
  std::string text = out.Take();
  text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::optional<std::string> MailGameScramble(GameState& g, const std::string& line) {
  return ConvertedLine(g, line, Rule().Forward());
}

std::optional<std::string> MailGameUnscramble(GameState& g, const std::string& line,
                                              bool& failed) {
  if (line == "@EC") return std::nullopt;
  auto out = ConvertedLine(g, line, Rule().Back());
  failed = !out;
  return out;
}

bool MailGame(GameState& g, int32_t& mode, const std::string& slot) {
  bool done = false;
  // A save that fails names the slot the player chose.
  Trap(
      g, "MailGame", [&] { done = mode == 2 ? SaveToSlot(g, slot) : LoadFromSlot(g, slot); },
      [&] { return mode == 2 ? "  Unable to write file " + FileName(slot) : std::string(); });
  return done;
}

void RemoveStaleTempFiles(GameState& g) {
  constexpr int64_t kMinAgeSeconds = 60;
  g.files().RemoveStaleScratch(g.PathSpec, kMinAgeSeconds);
  // The plain work file a save or a load killed half-way left behind.
  g.files().DeleteIfStale(g.PathSpec + kWorkFile, kMinAgeSeconds);
}

}  // namespace tess
