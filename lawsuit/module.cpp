#include "lawsuit/module.h"

#include <exception>

#include "core/errors.h"
#include "lawsuit/case_file.h"
#include "lawsuit/decision.h"
#include "platform/files.h"
#include "text/numbers.h"

namespace tess::lawsuit {
namespace {

using Boxes = std::vector<platform::MessageBoxSpec>;

void Tell(Boxes& boxes, const std::string& text, platform::Icon icon = platform::Icon::kNone) {
  boxes.push_back({text, kModuleTitle, platform::Buttons::kOk, icon});
}

// Runs `step`; an error it raises becomes its error number (0: none).
template <typename Step>
int Trapped(Step step) {
  try {
    step();
    return 0;
  } catch (const RuntimeError& e) {
    return e.number();
  } catch (const std::exception&) {
    return kErrIllegalCall;
  }
}

// Reads the case and draws the run's luck; false, after the notice, for a
// case that cannot be read, which is neither decided nor answered. A case
// that was read goes on to the decision even with a defendant of 0 (a word
// in its field reads as 0), where it is refused with the decision's notice.
bool GetDataFile(const platform::Files& folder, Case& c, Luck& luck, Rng& rng, Boxes& boxes) {
  const int err = Trapped([&] {
    ReadCase(folder.ReadAll(kCaseFile), c);
    luck.first = static_cast<int32_t>(rng.Range(1, 3));
    luck.second = static_cast<int32_t>(rng.Range(1, 3));
  });
  if (err == 0) return true;
  Tell(boxes, "GetDataFile SUB ERROR # " + text::Str(err) + " ATRUST # =" + text::Str(c.defendant) +
                  (err == kErrFileNotFound ? "  (Data file not found)" : ""));
  c.defendant = 0;
  return false;
}

}  // namespace

Boxes RunLawsuit(const std::string& command_tail, Rng& rng, double seconds) {
  Boxes boxes;
  if (command_tail.size() < 2) {
    Tell(boxes, "Access is Denied", platform::Icon::kStop);
    return boxes;
  }
  const platform::Files folder(command_tail);
  Case c;
  Luck luck;
  if (!GetDataFile(folder, c, luck, rng, boxes)) return boxes;
  luck.time_number = ToInt64(seconds * static_cast<double>(0.3f));
  if (const int err = Trapped([&] { AntiTrustsuit(c, luck, rng); })) {
    Tell(boxes, "AntiTrustsuit SUB ERROR # " + text::Str(err) + " ATRUST # =" + text::Str(c.defendant));
    // An undecided suit goes back without news: the game would post it.
    if (c.status != "Y") c.headline.clear();
  }
  if (const int err = Trapped([&] { folder.WriteAll(kCaseFile, ReplyText(c)); }))
    Tell(boxes, "WriteData (A-Trust module) SUB ERROR #" + text::Str(err));
  return boxes;
}

}  // namespace tess::lawsuit
