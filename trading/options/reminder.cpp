// The reminder, a little before an expiry tick, of the current player's
// option and futures positions that expire at the coming mid-month expiry.
//
// Deletions leave holes in the ledgers until the next compaction, so both
// are read whole: after a takeover has freed many low entries, the stated
// count plus a margin would stop short of the player's records.
#include <cmath>
#include <string>
#include <utility>

#include "shell/clock.h"
#include "shell/messages.h"
#include "text/strings.h"
#include "trading/futures/futures_record.h"
#include "trading/options.h"
#include "trading/options/option_record.h"

namespace tess {
namespace {

struct ExpiryMonth {
  int32_t month = 0;
  int32_t year = 0;
};

// The month whose mid-month expiry comes next, and its year.
ExpiryMonth NextExpiry(GameState& g) {
  ExpiryMonth e{static_cast<int32_t>(std::ceil(GameMonth(g, g.COCNT))), g.Year};
  if (e.month > 12) e = {1, g.Year + 1};
  return e;
}

bool Due(double month, double year, double owner, const ExpiryMonth& e, int32_t player) {
  return month == e.month && year == e.year && owner == player;
}

std::string OptionText(GameState& g, int32_t player, const ExpiryMonth& e) {
  int32_t first = 0, last = 0, other = 0;
  for (long i = 1; i <= kLedgerSize; ++i) {
    const std::string& record = std::as_const(g.OptionLedger)(i);
    if (record.empty()) continue;
    const OptionRecord r = ParseOptionRecord(record);
    if (!Due(r.month, r.year, r.holder, e, player)) continue;
    last = static_cast<int32_t>(r.company);
    if (first == 0) first = last;
    if (last != first) other = last;
  }
  if (last == 0) return "";
  std::string t = "You have option positions on " + g.CorpName(last) + " expiring in mid-" + g.MonthName(e.month);
  if (other > 10) t += " and you have other option positions also expiring then";
  return t + "." + " Your current setting for exercise of options is: " + (g.ExerciseOpts(player) == 1 ? "YES." : "NO.");
}

// The commodity as the sentence names it, with its blank.
std::string CommodityWord(const std::string& name) {
  std::string w = text::LCase(name == "STOCKS" ? std::string("stock index") : name);
  if (w == "bitcoin" || w == "ethereum") w[0] = static_cast<char>(w[0] - 'a' + 'A');
  return w + " ";
}

std::string FuturesText(GameState& g, int32_t player, const ExpiryMonth& e) {
  const double count = LedgerStatedCount(g.FuturesLedger);
  if (count <= 0) return "";
  int found = 0;
  std::string word;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (std::as_const(g.FuturesLedger)(i).empty()) continue;
    const futures::Record& r = futures::RowAt(g, i).record;
    if (!Due(r.month, r.year, r.owner, e, player)) continue;
    ++found;
    word = CommodityWord(r.name);
  }
  if (found == 0) return "";
  if (found > 1) word.clear();
  return "You have " + word + "futures positions expiring in mid-" + g.MonthName(e.month) + ". ";
}

void Remind(GameState& g) {
  if (g.OptionLedger(0).empty()) return;
  const int32_t player = g.ModeWord == "AUTO" ? 2 : g.PLAYER;
  const ExpiryMonth e = NextExpiry(g);
  std::string text = OptionText(g, player, e);
  const std::string futures = FuturesText(g, player, e);
  if (!futures.empty() && !text.empty()) text += "\r\n\r\nAlso....\r\n\r\n";
  text += futures;
  if (!text.empty()) ShowMesg(g, text);
}

}  // namespace

void ExpiryReminder(GameState& g) { Trap(g, "ExpiryReminder", [&] { Remind(g); }); }

}  // namespace tess
