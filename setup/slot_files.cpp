#include "setup/slot_files.h"

#include <array>
#include <cstdio>
#include <vector>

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
  // -1 when the character lies outside the rule.
  int Forward(unsigned char c) const { return to_[c]; }
  int Back(unsigned char c) const { return from_[c]; }

 private:
  static constexpr int kStep = 75;  // prime to 224, so the map is one to one
  static constexpr int kShift = 101;
  std::array<int, 256> to_{}, from_{};
};

const Scrambler& Rule() {
  static const Scrambler rule;
  return rule;
}

bool CopiedUnchanged(const std::string& line) {
  return line.empty() || line == "@END" || line.compare(0, 3, "@IT") == 0;
}

void OutsideRule(GameState& g, unsigned char c) {
  g.ui().MessageBox({"Unable to convert the saved game: the character with code " +
                         std::to_string(static_cast<int>(c)) +
                         " is not one the game file can hold.",
                     g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
}

// Each character through `map`; false at the first one outside it.
template <typename Map>
bool Convert(GameState& g, std::string& line, Map map) {
  for (char& ch : line) {
    const int out = map(static_cast<unsigned char>(ch));
    if (out < 0) {
      OutsideRule(g, static_cast<unsigned char>(ch));
      return false;
    }
    ch = static_cast<char>(out);
  }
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

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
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

bool SaveToSlot(GameState& g, const std::string& slot) {
  const std::string work = g.PathSpec + kWorkFile;
  std::vector<std::string> out{"@EC" + g.Version};
  for (const std::string& line : g.files().ReadLines(work)) {
    auto scrambled = MailGameScramble(g, line);
    if (!scrambled) return false;
    out.push_back(*scrambled);
  }
  g.files().WriteAll(slot, Joined(out));
  DeleteQuietly(g, work);
  ConfirmSave(g, slot);
  return true;
}

bool LoadFromSlot(GameState& g, const std::string& slot) {
  const std::string work = g.PathSpec + kWorkFile;
  const std::vector<std::string> lines = g.files().ReadLines(slot);
  const std::string first = lines.empty() ? std::string() : lines.front();
  const bool tagged = first.compare(0, 3, "@EC") == 0;
  const double version = tagged ? text::Val(first.substr(3)) : 0;
  if (!tagged || !(version >= text::Val(g.Version) || version >= 1)) {
    std::string text = "Unable to read data file, " + slot + " from prior " + g.ProgTitle +
                       " versions, earlier than v. " + g.Version + "....";
    ShowMesg(g, text);
    DeleteQuietly(g, work);
    return false;
  }
  std::vector<std::string> out;
  bool failed = false;
  for (size_t i = 1; i < lines.size() && !failed; ++i) {
    auto plain = MailGameUnscramble(g, lines[i], failed);
    if (plain) out.push_back(*plain);
  }
  if (failed) return false;
  g.files().WriteAll(work, Joined(out));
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
  const auto lines = g.files().ReadLines(name);
  return !lines.empty() && text::Instr(lines.front(), "@DUMMY") > 0;
}

std::optional<std::string> MailGameScramble(GameState& g, const std::string& line) {
  if (CopiedUnchanged(line)) return line;
  std::string out = line;
  if (!Convert(g, out, [](unsigned char c) { return Rule().Forward(c); })) return std::nullopt;
  return out;
}

std::optional<std::string> MailGameUnscramble(GameState& g, const std::string& line,
                                              bool& failed) {
  if (CopiedUnchanged(line)) return line;
  if (line == "@EC") return std::nullopt;
  std::string out = line;
  failed = !Convert(g, out, [](unsigned char c) { return Rule().Back(c); });
  if (failed) return std::nullopt;
  return out;
}

bool MailGame(GameState& g, int32_t& mode, const std::string& slot) {
  bool done = false;
  Trap(g, "MailGame",
       [&] { done = mode == 2 ? SaveToSlot(g, slot) : LoadFromSlot(g, slot); });
  return done;
}

}  // namespace tess
