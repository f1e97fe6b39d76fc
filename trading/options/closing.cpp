// Closing option positions the holders did not choose to close: every
// option on a company that stops trading, or a piece of one holder's
// position when his cash is short or his naked options are under-margined.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options/settlement.h"

namespace tess {
namespace {

// The gain of the record when its stock is worthless, paying out what the
// holder receives (a bought put) or owes (a written put).
double CloseAtZero(GameState& g, const OptionRecord& r) {
  const auto holder = static_cast<int32_t>(r.holder);
  const bool written = r.contracts < 0;
  if (r.type != kPutOption) return written ? std::abs(r.money) : -r.money;
  const double value = std::abs(r.contracts) * std::abs(r.strike) * kSharesPerContract;
  g.Cash(holder) += written ? -value : value;
  return written ? std::abs(r.money) - value : value - r.money;
}

// Every option on the company; `any` becomes true once one is settled
// (mode 1) or closed with a gain or loss.
void CloseCompany(GameState& g, int32_t company, int32_t mode, bool& any) {
  for (long slot = 1; slot <= kLedgerSize; ++slot) {
    if (g.OptionLedger(slot).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
    if (r.company != company) continue;
    if (mode == 1) {
      SettleOption(g, static_cast<int32_t>(slot));
      any = true;
      continue;
    }
    const auto holder = static_cast<int32_t>(r.holder);
    const double gain = CloseAtZero(g, r);
    opt::BookGain(g, holder, gain, false);
    ContractsUpdate(g, g.OptionLedger(slot), static_cast<int32_t>(slot));
    if (gain != 0) any = true;
    g.Headline = g.CorpName(holder) + " has " + (gain < 0 ? "loss" : "gain") + " on close-out of " +
                 g.Sym(company) + " option trading.";
    AddNews(g, holder, company);
  }
}

// Whether the holder's closing may take this record: written calls only
// for kind 3, written puts only for kind 4, and in the single-screen
// edition bought calls only for kind 2, bought puts and written calls only
// for kind 1.
bool KindFits(GameState& g, int32_t kind, const OptionRecord& r) {
  const bool written = r.contracts < 0;
  const bool call = r.type != kPutOption;
  if (kind == 3) return written && call;
  if (kind == 4) return written && !call;
  if (g.SingleScreen == 1 && kind == 2) return !written && call;
  if (g.SingleScreen == 1 && kind == 1) return written == call;
  return true;
}

struct Piece {
  long slot = 0;
  OptionRecord r;
  int64_t n = 0;  // contracts to close
};

// The next record of the holder the closing may take, with the contracts
// to close; false when there is none.
bool NextPiece(GameState& g, int32_t holder, int32_t company, int32_t kind, bool longs_only, Piece& p) {
  for (long slot = 1; slot <= kLedgerSize; ++slot) {
    if (g.OptionLedger(slot).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
    if (r.holder != holder || (company != 0 && r.company != company)) continue;
    const bool written = r.contracts < 0;
    if ((written && longs_only) || (!written && g.Cash(holder) >= 0) || !KindFits(g, kind, r)) continue;
    if (r.contracts == 0) Raise(kErrDivideByZero, "a record of 0 contracts");
    auto n = std::max<int64_t>(1, static_cast<int64_t>(text::RoundHalfEven(std::abs(r.contracts) / 10)));
    if (written) n = std::min(n, NakedOptionCount(g, holder, company, ToInt32(r.type)));
    if (n <= 0) continue;
    p = {slot, r, n};
    return true;
  }
  return false;
}

// Sells or buys back the piece at the model's price and books the gain.
void ClosePiece(GameState& g, int32_t holder, const Piece& p) {
  const OptionRecord& r = p.r;
  double price = GetOptionPrice(g, 0, 0, 0, 0, 0, static_cast<int32_t>(p.slot));
  const bool written = r.contracts < 0;
  if (written) price = std::max(0.01, MoneynessFactor(g, ToInt32(r.type), ToInt32(r.company), r.strike) * price);
  price = ToCents(price);
  const auto n = static_cast<double>(p.n);
  const double share = ToCents(std::abs(r.money) * n / std::abs(r.contracts));
  const double amount = kSharesPerContract * price * n;
  g.Cash(holder) += written ? -amount : amount;
  opt::BookGain(g, holder, written ? share - amount : amount - share, true);
  OptionRecord rest = r;
  rest.contracts = written ? r.contracts + n : r.contracts - n;
  rest.money = std::abs(r.money) - share;
  if (rest.contracts == 0) {
    ContractsUpdate(g, g.OptionLedger(p.slot), static_cast<int32_t>(p.slot));
  } else {
    opt::RewriteRecord(g, p.slot, rest);
  }
}

int32_t CloseHolderPiece(GameState& g, int32_t holder, int32_t company, int32_t kind) {
  const int32_t code = FindOptionPositions(g, holder, 0, 0, 0);
  if (code == 0) return 0;
  const bool longs_only = (code == 41 || code == 42) && company == 0 && g.Cash(holder) < 0;
  Piece p;
  if (!NextPiece(g, holder, company, kind, longs_only, p)) return 0;
  ClosePiece(g, holder, p);
  const auto closed = static_cast<int32_t>(p.r.company);
  return closed <= kMaxPlayers ? 1 : closed;
}

}  // namespace

int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t mode, int32_t kind) {
  if (holder == 0 && company < kFirstCorp) return 0;
  int32_t result = 0;
  bool settled = false;
  const bool done = Trap(
      g, "CloseOptions",
      [&] {
        if (holder > 0) {
          result = CloseHolderPiece(g, holder, company, kind);
          return;
        }
        FindOptionPositions(g, 0, company, 0, 0);
        if (g.OptListed(company) == 0) return;
        CloseCompany(g, company, mode, settled);
      },
      [&] { return "Plr& =" + text::Str(holder); }, [&] { return company; });
  if (holder == 0 || !done) return settled ? 1 : 0;
  return result;
}

}  // namespace tess
