// The station's close-all: every option position of the current player on
// the selected company is closed at once, bought ones sold at the bid,
// written ones bought back at the asked price, each with its own notice of
// the gain or loss realised.
#include <cmath>
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options/station.h"

namespace tess {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

bool IsPlayersRecord(const GameState& g, long i, int32_t p, int32_t c) {
  if (g.OptionLedger(i).empty()) return false;
  const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
  return r.holder == p && r.company == c;
}

// The price per share at which the record closes: the bid for a bought
// record, the asked price for a written one.
double ClosingPrice(GameState& g, long i, const OptionRecord& r) {
  const double bid = GetOptionPrice(g, 0, 0, 0, 0, 0, static_cast<int32_t>(i));
  if (r.contracts >= 0) return bid;
  return std::max(0.01, bid * MoneynessFactor(g, ToInt32(r.type), ToInt32(r.company), std::abs(r.strike)));
}

// What closing a record brings: the premium it is sold or bought back at,
// the commission, and the gain or loss after the commission. The estimate
// the player confirms and the booking both take it from here, so that the
// question names the figure that is booked.
struct Closing {
  double value = 0;       // 100 x the price x the contracts
  double commission = 0;  // 1 a contract + 5, but never more than a sale brings, + 1
  double gain = 0;
};

Closing ClosingOf(GameState& g, long i, const OptionRecord& r) {
  Closing k;
  k.value = kSharesPerContract * ClosingPrice(g, i, r) * std::abs(r.contracts);
  k.commission = std::abs(r.contracts) + kOptionOrderFee;
  if (r.contracts >= 0) {
    if (k.value < k.commission) k.commission = k.value + 1;  // the broker takes no more than the option brings
    k.gain = k.value - r.money;
  } else {
    k.gain = r.money - k.value;
  }
  k.gain -= k.commission;
  return k;
}

double EstimatedGain(GameState& g, int32_t p, int32_t c) {
  double gain = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (IsPlayersRecord(g, i, p, c)) gain += ClosingOf(g, i, ParseOptionRecord(g.OptionLedger(i))).gain;
  return gain;
}

bool Confirmed(GameState& g, int32_t c, double estimate) {
  const std::string name = g.CorpName(c);
  const std::string text = "You will have a net " + std::string(estimate < 0 ? "loss" : "gain") + " of " +
                           Amount(g, "* ###,.00", std::abs(estimate)) + " if you close all your options positions on " +
                           name + " now." + kCR + kCR +
                           "Are you sure you want to close all of your option contract positions on " + name + "?";
  return AskBox(g, text, "Close " + g.Sym(c) + " Options Positions Now?", Buttons::kYesNoCancel, Icon::kQuestion,
                2) == Answer::kYes;
}

std::string ClosedNotice(GameState& g, const OptionRecord& r, double gain) {
  const bool many = std::abs(r.contracts) > 1;
  return std::string("You ") + (gain < 0 ? "incurred a loss" : "realized a gain") + " of " +
         Amount(g, "* ###,.00", std::abs(gain)) + " on " + g.Sym(ToInt32(r.company)) + text::Str(r.month) + "/" +
         text::NumberText(r.year) + (r.contracts >= 0 ? " (long) " : " (short) ") + text::Trim(g.CurrencySym) +
         Num("* ###", std::abs(r.strike)) + " " + (r.type == kCallOption ? "call" : "put") + (many ? "s" : "");
}

// Closes the record in entry i; returns its gain or loss.
double CloseRecord(GameState& g, long i, int32_t p) {
  const OptionRecord r = ParseOptionRecord(g.OptionLedger(i));
  const Closing k = ClosingOf(g, i, r);
  g.Cash(p) += r.contracts >= 0 ? k.value : -k.value;
  g.Cash(p) -= k.commission;
  g.CapGains(p) += k.gain;
  ContractsUpdate(g, "", static_cast<int32_t>(i));
  Notice(g, ClosedNotice(g, r, k.gain));
  return k.gain;
}

void CloseAll(GameState& g, int32_t p, int32_t c) {
  double total = 0;
  int closed = 0;
  for (long i = 1; i <= kLedgerSize; ++i) {
    if (!IsPlayersRecord(g, i, p, c)) continue;
    total += CloseRecord(g, i, p);
    ++closed;
  }
  if (closed > 1 && total != 0)
    AskBox(g, "Your net " + std::string(total < 0 ? "loss" : "gain") + " from closing all your option positions on " +
                  g.CorpName(c) + " was " + Amount(g, "* ###,.00", std::abs(total)) + ".",
           "All Options on " + g.Sym(c) + " Closed", Buttons::kOk, Icon::kInformation);
}

int32_t Run(GameState& g, int32_t c) {
  const int32_t p = g.PLAYER;
  if (c != g.Selected) {
    Notice(g, "ERROR: No company chosen as the 'Selected Entity.'");
    return 0;
  }
  if (FindOptionPositions(g, p, c, 0, 0) == 0) {
    Notice(g, "ERROR: You don't have any options positions on " + g.CorpName(c));
    return 0;
  }
  if (!Confirmed(g, c, EstimatedGain(g, p, c))) return 0;
  CloseAll(g, p, c);
  PakArray(g);
  return 1;
}

}  // namespace

int32_t CloseMyXOptions(GameState& g, int32_t company) {
  int32_t result = 0;
  Trap(
      g, "CloseMyXOptions", [&] { result = Run(g, company); }, [] { return std::string(); },
      [&] { return company; });
  return result;
}

}  // namespace tess
