#include "setup/slot_files.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/lines.h"
#include "setup/save_file.h"
#include "shell/main_window.h"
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

bool CopiedUnchanged(std::string_view line) {
  return line.empty() || line == "@END" || line.substr(0, 3) == "@IT";
}

void OutsideRule(GameState& g, unsigned char c) {
  g.ui().MessageBox({"Unable to convert the saved game: the character with code " +
                         std::to_string(static_cast<int>(c)) +
                         " is not one the game file can hold.",
                     g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
}

// Appends `line` through `map` and a CR LF to `out`; marker lines go
// unchanged. False, after the diagnostic box, at a character outside the
// rule.
bool AppendConverted(GameState& g, std::string& out, std::string_view line, const std::array<int, 256>& map) {
  if (CopiedUnchanged(line)) {
    out.append(line).append("\r\n");
    return true;
  }
  // The characters are converted first and checked once for the line: a
  // character outside the rule maps to a negative value, which sets the sign
  // bit of `outside`.
  const std::size_t at = out.size();
  out.resize(at + line.size());
  int outside = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int c = map[static_cast<unsigned char>(line[i])];
    outside |= c;
    out[at + i] = static_cast<char>(c);
  }
  if (outside < 0) {
    for (const char ch : line)
      if (map[static_cast<unsigned char>(ch)] < 0) {
        OutsideRule(g, static_cast<unsigned char>(ch));
        break;
      }
    return false;
  }
  out += "\r\n";
  return true;
}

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
  std::string out = "@EC" + g.Version + "\r\n";
  out.reserve(out.size() + plain.size() + plain.size() / 8);
  if (!platform::EachLine(plain, [&](std::string_view line) { return AppendConverted(g, out, line, Rule().Forward()); }))
    return false;
  g.files().WriteAll(slot, out);
  DeleteQuietly(g, work);
  ConfirmSave(g, slot);
  return true;
}

// The first line of a slot: "@EC" and a version of 1 or later.
bool VersionReadable(GameState& g, std::string_view first) {
  const bool tagged = first.substr(0, 3) == "@EC";
  const double version = tagged ? text::Val(std::string(first.substr(3))) : 0;
  return tagged && (version >= text::Val(g.Version) || version >= 1);
}

bool LoadFromSlot(GameState& g, const std::string& slot) {
  const std::string work = g.PathSpec + kWorkFile;
  const std::string scrambled = g.files().ReadAll(slot);
  std::string out;
  out.reserve(scrambled.size());
  bool first = true;
  bool readable = true;
  const bool converted = platform::EachLine(scrambled, [&](std::string_view line) {
    if (first) {
      first = false;
      return readable = VersionReadable(g, line);
    }
    if (line == "@EC") return true;  // a version line of its own is dropped
    return AppendConverted(g, out, line, Rule().Back());
  });
  if (first || !readable) {
    std::string text = "Unable to read data file, " + slot + " from prior " + g.ProgTitle +
                       " versions, earlier than v. " + g.Version + "....";
    ShowMesg(g, text);
    DeleteQuietly(g, work);
    return false;
  }
  if (!converted) return false;
  g.files().WriteAll(work, out);
  return true;
}

}  // namespace

std::string SlotFileName(int32_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "GAME%02d.DAT", static_cast<int>(n));
  return name;
}

bool SlotFree(GameState& g, int32_t n) {
  const std::string name = g.PathSpec + SlotFileName(n);
  if (!g.files().Exists(name)) return true;
  // Only the first line counts; the rest of a saved game is not split up.
  const std::string bytes = g.files().ReadAll(name);
  return !bytes.empty() && text::Instr(bytes.substr(0, bytes.find_first_of("\r\n")), "@DUMMY") > 0;
}

namespace {

// One line through `map`, without the line break AppendConverted adds.
std::optional<std::string> ConvertedLine(GameState& g, const std::string& line,
                                         const std::array<int, 256>& map) {
  std::string out;
  if (!AppendConverted(g, out, line, map)) return std::nullopt;
  out.resize(out.size() - 2);
  return out;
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
  Trap(g, "MailGame",
       [&] { done = mode == 2 ? SaveToSlot(g, slot) : LoadFromSlot(g, slot); });
  return done;
}

}  // namespace tess
