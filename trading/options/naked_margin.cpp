// Naked written options: their buy-back value, the uncovered contracts on a
// company, and the maintenance margin that buys them back by force.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/errors.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"
#include "trading/options/settlement.h"
#include "trading/options_value.h"

namespace tess {
namespace {

// A written share is never valued below this.
constexpr double kLeastSharePrice = 0.001;
constexpr double kForcedCloseFee = 5;
constexpr int kMostAttempts = 10;

bool TypeWanted(int32_t type, const OptionRecord& r) { return type == 0 || r.type == type; }

bool WrittenBy(int32_t entity, const OptionRecord& r) { return r.holder == entity && r.contracts < 0; }

// The companies on which the entity has written options of the type, in
// ledger order.
std::vector<int32_t> WrittenCompanies(GameState& g, int32_t entity, int32_t type) {
  std::vector<int32_t> companies;
  for (long slot = 1; slot <= kLedgerSize; ++slot) {
    if (g.OptionLedger(slot).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
    if (!WrittenBy(entity, r) || !TypeWanted(type, r)) continue;
    const auto c = static_cast<int32_t>(r.company);
    if (std::find(companies.begin(), companies.end(), c) == companies.end()) companies.push_back(c);
  }
  return companies;
}

// What is left of `part`, written on `written` shares, once `cover` shares
// cover it.
double Uncovered(double part, double written, double cover) {
  if (cover <= 0 || written <= 0) return part;
  if (cover >= written) return 0;
  return part * (1 - cover / written);
}

double CompanyLiability(GameState& g, int32_t entity, int32_t company, int32_t type) {
  double call = 0, put = 0, call_shares = 0, put_shares = 0;
  for (long slot = 1; slot <= kLedgerSize; ++slot) {
    if (g.OptionLedger(slot).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
    if (!WrittenBy(entity, r) || r.company != company || !TypeWanted(type, r)) continue;
    const double price = std::max(kLeastSharePrice, GetOptionPrice(g, 0, 0, 0, 0, 0, static_cast<int32_t>(slot)));
    const double shares = std::abs(r.contracts) * kSharesPerContract;
    (r.type == kPutOption ? put : call) += price * shares;
    (r.type == kPutOption ? put_shares : call_shares) += shares;
  }
  const auto held = static_cast<double>(opt::SharesHeld(g, entity, company));
  call = Uncovered(call, call_shares, held);
  put = Uncovered(put, put_shares, -held);
  return std::max(call, put);
}

// ---- The maintenance margin ----

// The account is valued before a pass, not after each buy-back: a
// buy-back swaps cash for the written options at about their value, so the
// adjusted net worth moves by little more than the commission, while the
// liability it is held against shrinks.
struct Pass {
  int32_t entity = 0;
  int32_t type = 1;  // 1 calls, 2 puts
  double naked_liab = 0;
  double adj_net_worth = 0;  // as valued before the pass
  std::string letter;
};

bool MarginMet(const Pass& p) { return p.adj_net_worth > 0 && p.adj_net_worth > 0.3 * p.naked_liab; }

// Values the entity for the pass that follows.
void ValueBeforePass(GameState& g, Pass& p) {
  CorpInfoItems(g, p.entity);
  p.adj_net_worth = g.AdjNetWorth;
}

// The account carries its naked options: the 30 % test, or a rating of A or
// better with a net worth above half the liability.
bool AccountInOrder(GameState& g, const Pass& p) {
  if (MarginMet(p)) return true;
  return g.NetWorth > 0 && g.NetWorth > 0.5 * p.naked_liab && g.CredRating(p.entity) >= 8;
}

std::string Letter(GameState& g, const Pass& p, int32_t c) {
  const std::string closed =
      p.type == kPutOption ? "bought back 'naked' puts that had been sold short on the stock of "
                           : "bought back 'naked' call short positions on the stock of ";
  return "NOTIFICATION OF OPTIONS CLOSING TRANSACTION:" + kCR + kCR +
         "In order to comply with Options Exchange maintenance margin requirements, your account has just " +
         closed + g.CorpName(c) + " (" + g.Sym(c) + "). " + kCR + kCR +
         "Under Exchange rules, your consent to closing such positions is not needed, and no further notice "
         "will be given if additional positions must be closed." +
         kCR + kCR + "Yours truly," + kCR + kCR + "The " + g.BrokerName + " Margin Compliance Team";
}

// Buys back the entity's naked options of the pass's type on company c, a
// piece at a time. True when the pass is to end after this record.
bool BuyBack(GameState& g, Pass& p, int32_t c) {
  const int32_t kind = p.type == kPutOption ? 4 : 3;
  const int attempts = g.SingleScreen == 1 ? 1 : kMostAttempts;
  for (int i = 0; i < attempts; ++i) {
    if (CloseOptions(g, p.entity, c, 0, kind) != c) return false;
    g.Headline = g.Sym(p.entity) + (p.type == kPutOption ? " required to buy back naked puts on "
                                                         : " forced to buy back 'naked' calls on ") +
                 g.Sym(c);
    if (p.entity == g.PLAYER) p.letter = Letter(g, p, c);
    p.naked_liab = GetNakedOptionLiab(g, p.entity, 0, 0);
    if (MarginMet(p) || p.naked_liab <= 0) return true;
    if (g.SingleScreen == 1) return false;
    if (GetNakedOptionLiab(g, p.entity, 0, p.type) <= 0) return true;
    if (GetNakedOptionLiab(g, p.entity, c, p.type) <= 0) return false;
  }
  return false;
}

void ChargeFee(GameState& g, int32_t entity) {
  g.Cash(entity) -= kForcedCloseFee;
  opt::BookGain(g, entity, -kForcedCloseFee, false);
}

// Whether the entity's written options of the type on c are all covered.
bool Covered(GameState& g, const Pass& p, int32_t c) {
  const auto held = static_cast<double>(opt::SharesHeld(g, p.entity, c));
  const bool covering = p.type == kPutOption ? held < 0 : held > 0;
  if (!covering) return false;
  const auto hundreds = static_cast<int64_t>(text::Fix(std::abs(held) / kSharesPerContract));
  return OptionContractsHeld(g, p.entity, c, p.type, 0) - hundreds <= 0;
}

void RunPass(GameState& g, Pass& p) {
  for (long slot = 1; slot <= kLedgerSize; ++slot) {
    if (g.OptionLedger(slot).empty()) continue;
    const OptionRecord r = ParseOptionRecord(g.OptionLedger(slot));
    if (!WrittenBy(p.entity, r) || r.type != p.type) continue;
    const auto c = static_cast<int32_t>(r.company);
    if (Covered(g, p, c)) continue;
    const bool last = BuyBack(g, p, c);
    ChargeFee(g, p.entity);
    if (last) break;
  }
}

// The pass's headline: with the letter the first time for the player,
// alone after that.
void PostPass(GameState& g, Pass& p) {
  if (g.Headline.empty()) return;
  const bool player = p.entity >= 1 && p.entity <= kMaxPlayers;
  if (player && g.MarginLetterSent(p.entity) == 0 && !p.letter.empty()) {
    AddNews(g, 0, 0);
    g.MarginLetterSent(p.entity) = 1;
    AskBox(g, p.letter, "Notice Re Option Margin Regulations Compliance", platform::Buttons::kOk,
           platform::Icon::kInformation);
  } else {
    AddNews(g, p.entity, 0);
  }
  p.letter.clear();
}

void CheckMargin(GameState& g, int32_t entity) {
  if (g.ST(entity) != 1) return;
  Pass p{entity, kCallOption, 0, 0, {}};
  ValueBeforePass(g, p);
  if (g.OptionsVal - g.LongOptVal >= 0) return;
  p.naked_liab = GetNakedOptionLiab(g, entity, 0, 0);
  if (AccountInOrder(g, p)) return;
  if (GetNakedOptionLiab(g, entity, 0, kCallOption) > GetNakedOptionLiab(g, entity, 0, kPutOption)) {
    RunPass(g, p);
    PostPass(g, p);
    return;
  }
  p.type = kPutOption;
  RunPass(g, p);
  PostPass(g, p);
  ValueBeforePass(g, p);
  if (MarginMet(p)) return;
  p.type = kCallOption;
  RunPass(g, p);
  PostPass(g, p);
}

}  // namespace

double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t company, int32_t type) {
  double total = 0;
  int32_t c = company;
  Trap(
      g, "GetNakedOptionLiab",
      [&] {
        if (g.SingleScreen == 1) GetOptionsPortfolVal(g, entity);
        const std::vector<int32_t> companies =
            company != 0 ? std::vector<int32_t>{company} : WrittenCompanies(g, entity, type);
        for (int32_t each : companies) {
          c = each;
          total += CompanyLiability(g, entity, each, type);
        }
      },
      [&] { return "N1& =" + text::Str(c); }, [&] { return entity; });
  return total < 0.01 ? 0 : total;
}

int64_t NakedOptionCount(GameState& g, int32_t holder, int32_t company, int32_t type) {
  const int64_t written = OptionContractsHeld(g, holder, company, type, 0);
  if (written == 0) return 0;
  const int64_t held = opt::SharesHeld(g, holder, company);
  const bool covering = type == kPutOption ? held < 0 : held > 0;
  if (!covering) return written;
  return written - std::abs(held) / kSharesPerContract;
}

void CheckNakedOptions(GameState& g, int32_t entity) {
  Trap(
      g, "CheckNakedOptions", [&] { CheckMargin(g, entity); }, [&] { return std::string("N1& ="); },
      [&] { return entity; });
}

}  // namespace tess
