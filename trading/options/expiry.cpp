// Options expire in the middle of their month. The expiry tick lets the
// holders' exercise settings act first and settles what is left: out of the
// money a record lapses, in the money it is settled in cash for its
// intrinsic value.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/settlement.h"

namespace tess {
namespace {

// Whether a record of expiry month/year has expired by month m of `year`.
// Both sides are kept in single precision, as the expiry dates always were.
bool HasExpired(int32_t m, int32_t year, const OptionRecord& r) {
  const float now = static_cast<float>(m) * 0.01f + static_cast<float>(year);
  const float expiry = static_cast<float>(r.month) * 0.01f + static_cast<float>(r.year);
  return now >= expiry;
}

// The headline of a record that was settled rather than exercised; `result`
// is what SettleOption returned.
std::string ExpiryHeadline(GameState& g, const OptionRecord& r, int32_t m, bool out_of_money, int32_t result) {
  const auto holder = static_cast<int32_t>(r.holder);
  const auto company = static_cast<int32_t>(r.company);
  const std::string& name = g.CorpName(holder);
  const bool written = r.contracts < 0;
  std::string short_mark = written && name.size() <= 6 ? " (short)" : "";
  const std::string holder_mark = holder > kMaxPlayers ? " (" + g.Sym(holder) + ")" : "";
  const std::string when = text::Str(m) + "/" + text::NumberText(g.Year);
  const std::string series = " " + opt::TypeWord(r.type) + "s on " + g.Sym(company);
  if (!out_of_money) {
    const char* outcome = result == 1 ? "a gain" : result == 2 ? "a loss" : "no gain";
    return name + holder_mark + when + short_mark + series + " settled at " + outcome + ".";
  }
  std::string outcome = ", worthless.";
  if (written) {
    outcome.clear();
    if (name.size() < 21) short_mark = " (short)";
  }
  const std::string start = !outcome.empty() && name.size() > 17 ? g.Sym(holder) : name + holder_mark;
  return start + when + short_mark + series + " have expired" + outcome;
}

// The player hears of his own expiries and of those on stocks he holds or
// is short; other holders' expiries make one headline at a time.
void PostExpiry(GameState& g, const OptionRecord& r) {
  const auto holder = static_cast<int32_t>(r.holder);
  const auto company = static_cast<int32_t>(r.company);
  const bool concerns_player = holder == g.PLAYER || HoldingSlot(g, g.PLAYER, company) != 0;
  if (concerns_player || (HeadlineListed(g, "have expired") == 0 && HeadlineListed(g, "settled at a") == 0)) {
    AddNews(g, 0, 0);
  } else {
    g.Headline.clear();
  }
}

void ExpireRecord(GameState& g, long slot, int32_t m) {
  const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
  if (ExerciseOption(g, static_cast<int32_t>(slot), 0, 0) == 1) {
    ContractsUpdate(g, g.OptionLedger(slot), static_cast<int32_t>(slot));
    return;
  }
  if (g.OptionLedger(slot).empty()) return;
  const bool out_of_money = opt::OutOfTheMoney(r.type, opt::SharePrice(g, static_cast<int32_t>(r.company)), r.strike);
  const int32_t result = SettleOption(g, static_cast<int32_t>(slot));
  g.Headline = ExpiryHeadline(g, r, m, out_of_money, result);
  PostExpiry(g, r);
}

}  // namespace

void OptionExpire(GameState& g) {
  long slot = 0;
  Trap(
      g, "OptionExpire",
      [&] {
        PakArray(g);
        const auto m = static_cast<int32_t>(std::ceil(GameMonth(g, g.COCNT)));
        for (slot = 1; slot <= kLedgerSize; ++slot) {
          if (g.OptionLedger(slot).empty()) continue;
          if (HasExpired(m, g.Year, ParseOptionRecord(g.OptionLedger(slot)))) ExpireRecord(g, slot, m);
        }
        PakArray(g);
      },
      nullptr, [&] { return static_cast<int32_t>(slot); });
}

int32_t SettleOption(GameState& g, int32_t slot) {
  int32_t result = 0;
  OptionRecord r;
  Trap(
      g, "SettleOption",
      [&] {
        if (g.OptionLedger(slot).empty()) return;
        r = ParseOptionRecord(g.OptionLedger(slot));
        const auto holder = static_cast<int32_t>(r.holder);
        const double price = opt::SharePrice(g, static_cast<int32_t>(r.company));
        const double strike = std::abs(r.strike);
        const bool written = r.contracts < 0;
        double gain = written ? std::abs(r.money) : -std::abs(r.money);
        if (!opt::OutOfTheMoney(r.type, price, strike)) {
          const double per_share = r.type == kPutOption ? strike - price : price - strike;
          const double value = r.contracts * per_share * kSharesPerContract;
          g.Cash(holder) += value;
          gain = std::abs(value) - std::abs(r.money);
          if (written) gain = -gain;
        }
        opt::BookGain(g, holder, gain, false);
        ContractsUpdate(g, g.OptionLedger(slot), slot);
        result = gain > 0 ? 1 : gain == 0 ? 3 : 2;
      },
      nullptr, [&] { return static_cast<int32_t>(r.company); });
  return result;
}

}  // namespace tess
