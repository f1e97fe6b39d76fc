// The verdict on a company's new management, some time after the change.
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/mgmt_queue.h"
#include "market/projected_earnings.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr size_t kEntry = 5;           // four characters and "/"
// Tested before adding, so a queue of 30 characters still grows to 35, seven entries.
constexpr size_t kQueueRoom = 31;      // a longer queue takes no more entries
constexpr size_t kQueuePadding = 11;   // a shorter one gets a placeholder in front
constexpr size_t kTextRoom = 35;

enum Outcome { kWorse = -1, kSame = 0, kTurnaround = 1 };

// Takes the oldest entry off the queue and returns its key.
std::string TakeOldest(GameState& g) {
  const std::string key = g.MgmtChangeQueue.substr(0, 4);
  if (g.MgmtChangeQueue.size() <= kEntry)
    g.MgmtChangeQueue.clear();
  else
    g.MgmtChangeQueue.erase(0, kEntry);
  return key;
}

bool Judged(GameState& g, int32_t c) {
  return c >= kFirstCorp && c <= kMaxEntity && g.IndNum(c) <= kUtilityIndustry && g.ST(c) == 1;
}

void NoteChange(GameState& g, int32_t c) {
  if (g.MgmtChangeText.size() < kEntry) g.MgmtChangeText += "0000/";
  // Nothing here checks for duplicates, so a repeat company is listed again while there is room.
  if (IsPlayer(g.Owner(c)) && g.MgmtChangeText.size() < kTextRoom) g.MgmtChangeText += MgmtKey(c) + "/";
}

// Draws -1, 0 or 1, which later tests may override, the last one winning. Quality -13 with Seed 8
// gives a turnaround, as 8 % 7 is 1, and ends at 2.
Outcome Verdict(GameState& g, int32_t c) {
  auto o = static_cast<Outcome>(g.rng.Range(1, 3) - 2);
  if (g.MgmtQuality(c) < -12 && g.Seed % 7 == 1) o = kTurnaround;
  if (g.MgmtQuality(c) > 7 && g.Seed % 4 == 1) o = kWorse;
  if (7 * g.rng.Rnd() < 1) o = kTurnaround;
  g.MgmtQuality(c) += 15 * o;
  return o;
}

// A player's company with new management yet again.
void Repeat(GameState& g, int32_t c) {
  g.MgmtQuality(c) -= 5;
  g.MktValue(c) *= 0.9;
  ChartsInsert(g, c);
}

// Reads the quality after Verdict or Repeat has changed it: a worse verdict takes 8 to -7, a
// disaster, but 10 only to -5, no improvement.
std::string VerdictText(GameState& g, int32_t c, Outcome o, bool repeat) {
  const std::string& sym = g.Sym(c);
  if (repeat && g.MgmtQuality(c) < -7) return "Latest " + sym + " management is apparently the worst yet.";
  if (o == kTurnaround) return "A turnaround is occurring under new " + sym + " management.";
  const bool disaster = o == kWorse && g.MgmtQuality(c) < -5;
  return "New management of " + sym + " is " +
         (disaster ? "becoming a disaster...." : "apparently no improvement.");
}

}  // namespace

// Company 523 gives "0000523", cut to "0523"; the fixed width lets the lists be walked in steps of
// kEntry.
std::string MgmtKey(int32_t c) { return text::Right("0000" + std::to_string(c), 4); }

int32_t MgmtKeyCompany(const std::string& key) {
  const double v = text::Val(key);
  // The range is tested before the cast, since converting a double that int32_t cannot hold is
  // undefined.
  return v >= 0 && v <= kMaxEntity ? static_cast<int32_t>(v) : 0;
}

bool MgmtListed(const std::string& list, int32_t c) {
  for (size_t at = 0; at < list.size(); at += kEntry)
    if (MgmtKeyCompany(list.substr(at, 4)) == c) return true;
  return false;
}

void QueueMgmtChange(GameState& g, int32_t c) {
  if (MgmtListed(g.MgmtChangeQueue, c) || g.MgmtChangeQueue.size() >= kQueueRoom) return;
  g.MgmtChangeQueue += MgmtKey(c) + "/";
  // A first entry becomes "XXXX/0523/", so the next check takes the placeholder and the company
  // waits for the one after.
  if (g.MgmtChangeQueue.size() < kQueuePadding) g.MgmtChangeQueue = "XXXX/" + g.MgmtChangeQueue;
}

void CheckMgmtChange(GameState& g) {
  int32_t c = 0;
  Trap(
      g, "CheckMgmtChange",
      [&] {
        c = MgmtKeyCompany(TakeOldest(g));
        if (!Judged(g, c)) return;
        // Must come before NoteChange, which may add this company and make a first change look
        // like a repeat.
        const bool repeat = MgmtListed(g.MgmtChangeText, c);
        NoteChange(g, c);
        Outcome o = kSame;
        if (repeat)
          Repeat(g, c);
        else
          o = Verdict(g, c);
        // Passes on a headline already waiting before the verdict overwrites it.
        if (!g.Headline.empty()) AddNews(g, 0, 0);
        g.Headline = VerdictText(g, c, o, repeat);
        AddNews(g, c, 0);
        // A repeat leaves o at kSame, so it skips this call although Repeat lowered the quality.
        if (o != kSame) EquityEarnings(g, c);
      },
      [&] { return "  CoCount # " + text::Str(c); });
}

}  // namespace tess
