/*
 * Looks for states that a sound game does not reach and tells each as a fault with its entity and
 * the cell or text concerned. One sweep covers the market, the summary readings and then each
 * entity; other checks turn error reports, box texts and the save file's rules into faults of the
 * same shape. TickWatch hangs the agreement check on the game's after-tick hook and gathers what
 * it finds until Take hands it over.
 */
#include "soak/soak_checks.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/tick/corp_summary.h"
#include "setup/save_file.h"

namespace tess::soak {
namespace {

constexpr double kSharesPerUnit = 100'000'000.0;  // Shares counts hundreds of millions

using Cell = std::pair<const char*, double>;

// One fault for each NaN or infinity, so an entity may give several at once; the name in the pair
// becomes the detail.
void Finite(std::vector<Fault>& faults, int32_t n, std::initializer_list<Cell> cells) {
  for (const auto& [name, value] : cells)
    if (!std::isfinite(value)) faults.push_back({"not finite", n, name});
}

void EntityMoney(const GameState& g, int32_t n, std::vector<Fault>& faults) {
  Finite(faults, n,
         {{"Cash", g.Cash(n)},
          {"Loan", g.Loan(n)},
          {"Shares", g.Shares(n)},
          {"MktValue", g.MktValue(n)},
          {"PL", g.PL(n)},
          {"PL1", g.PL1(n)},
          {"EarnYTD", g.EarnYTD(n)},
          {"ProjEarn", g.ProjEarn(n)},
          {"TaxLossCarry", g.TaxLossCarry(n)},
          {"WorkingCapital", g.WorkingCapital(n)},
          {"BusinessAssets", g.BusinessAssets(n)},
          {"DemandDeposits", g.DemandDeposits(n)},
          {"CDs", g.CDs(n)},
          {"BadDebtReserve", g.BadDebtReserve(n)},
          {"DV", g.DV(n)},
          {"Goodwill", g.Goodwill(n)},
          {"ContingencyReserve", g.ContingencyReserve(n)},
          {"PolicyReserves", g.PolicyReserves(n)},
          {"PendingCharge", g.PendingCharge(n)},
          {"LastNetWorth", g.LastNetWorth(n)},
          {"LongBondCost", static_cast<double>(g.LongBondCost(n))},
          {"ShortBondCost", static_cast<double>(g.ShortBondCost(n))},
          {"SP_LAST", static_cast<double>(g.SP_LAST(g.SP_LAST.Lo1(), n))}});
  // A NaN is not below zero, so it is told once, as not finite, while minus infinity gives both
  // faults.
  if (g.Shares(n) < 0) faults.push_back({"negative shares", n, "Shares"});
}

// A player holds a signed share count (negative when short), a corporation
// a whole percentage; neither may exceed the held company's shares.
void Holdings(const GameState& g, int32_t n, std::vector<Fault>& faults) {
  // Row 0 holds the number of slots in use. The loop also stops at the table's own end, so that
  // too large a count does not index past it.
  const int32_t used = g.HoldCorp(0, n);
  for (int32_t k = 1; k <= used && k <= g.HoldCorp.Hi1(); ++k) {
    const int32_t held = g.HoldCorp(k, n);
    const auto amount = static_cast<double>(g.HoldShares(k, n));
    Finite(faults, n, {{"HoldCost", static_cast<double>(g.HoldCost(k, n))}});
    // The number indexes Shares below, so it has to name an entity first.
    if (held < 1 || held > kMaxEntity) continue;
    const std::string slot = "slot " + std::to_string(k) + " of " + std::to_string(held);
    if (n <= kMaxPlayers) {
      // Shares at 0.5 means 50,000,000 shares. A short of -60,000,000 is a fault against that,
      // since the size is compared without its sign.
      if (std::fabs(amount) > g.Shares(held) * kSharesPerUnit)
        faults.push_back({"holding above shares", n, slot + ": " + std::to_string(amount)});
    } else if (amount < 0) {
      faults.push_back({"negative holding", n, slot + ": " + std::to_string(amount)});
    } else if (amount > 100) {
      faults.push_back({"holding above shares", n, slot + ": " + std::to_string(amount) + "%"});
    }
  }
}

void Market(const GameState& g, std::vector<Fault>& faults) {
  Finite(faults, 0,
         {{"PrimeRate", g.PrimeRate},
          {"GDPRate", g.GDPRate},
          {"LongBondYield", g.LongBondYield},
          {"ShortBondYield", g.ShortBondYield},
          {"LongBondPrice", g.LongBondPrice},
          {"ShortBondPrice", g.ShortBondPrice},
          {"StockIndex", g.StockIndex},
          {"OilPrice", g.OilPrice},
          {"GoldPrice", g.GoldPrice}});
}

// The numbers kept from each summary record are those the record gives now.
void Summaries(const GameState& g, std::vector<Fault>& faults) {
  for (const int32_t n : StaleSummaries(g)) faults.push_back({"stale summary reading", n, g.CorpSummary(n)});
}

// Whether `text` has the word "error" in it, in any case ("Stock Index error
// in UpdateAll", "Error in SUB ReduceOffer"), and not only inside another
// word ("terrorists").
bool SaysError(const std::string& text) {
  // The casts to unsigned char are needed: isalpha and tolower are undefined for a negative char.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  // Written as at + 5 because the size is unsigned: for a text of three letters, size() - 5 would
  // wrap round to a huge number.
  for (std::size_t at = 0; at + 5 <= text.size(); ++at) {
    std::string word = text.substr(at, 5);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "error") continue;
    // A match counts when neither neighbour is a letter: "error 6" and "(Error)" do, "errors" and
    // "terror" do not. After a rejected match the search goes on.
    if ((at == 0 || !letter(text[at - 1])) && (at + 5 == text.size() || !letter(text[at + 5]))) return true;
  }
  return false;
}

}  // namespace

std::vector<Fault> CheckState(const GameState& g) {
  std::vector<Fault> faults;
  Market(g, faults);
  Summaries(g, faults);
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    EntityMoney(g, n, faults);
    Holdings(g, n, faults);
  }
  return faults;
}

std::vector<Fault> CheckReports(const std::vector<ErrorReport>& errors,
                                const std::vector<std::string>& box_texts) {
  std::vector<Fault> faults;
  for (const ErrorReport& e : errors)
    faults.push_back({"error report", e.entity,
                      e.routine + " error " + std::to_string(e.number) + " " + e.diagnostic});
  for (const std::string& text : box_texts) {
    // Looked for first, so that a box with both this phrase and the word "error" gives one fault
    // and not two.
    if (text.find("Anomalous value") != std::string::npos) {
      faults.push_back({"anomaly box", 0, text});
    } else if (SaysError(text)) {
      faults.push_back({"error box", 0, text});
    }
  }
  return faults;
}

std::vector<Fault> CheckCellsAgree(const GameState& g) {
  const std::optional<save::CellFault> f = save::CellsDisagree(g);
  if (!f) return {};
  return {{"cells disagree", f->entity, f->Text()}};
}

std::vector<Fault> CheckCellRanges(GameState& g) {
  std::vector<Fault> faults;
  for (const save::CellFault& f : save::CellsOutOfRange(g))
    faults.push_back({f.held ? kAmountPastItsEnd : "cell out of range", f.entity, f.Text()});
  return faults;
}

TickWatch::TickWatch(GameState& g, bool check) : g_(g), check_(check) {
  // The hook holds this watch's address, which is why a watch cannot be copied. There is one hook,
  // so a game takes one watch at a time.
  g_.after_tick = [this](const GameState& s) { Tick(s); };
}

// Without this the next tick would call into a destroyed watch. The game must therefore outlive
// the watch.
TickWatch::~TickWatch() { g_.after_tick = nullptr; }

// Empties the list but leaves last_ alone, so a disagreement already handed over is not told again
// while it lasts.
std::vector<Fault> TickWatch::Take() { return std::exchange(found_, {}); }

void TickWatch::Tick(const GameState& g) {
  ticks_ += 1;
  Look(g);
}

void TickWatch::Look(const GameState& g) {
  if (!check_) return;
  std::vector<Fault> faults = CheckCellsAgree(g);
  const std::string now = faults.empty() ? std::string() : faults[0].detail;
  // The exchange comes first in the condition so that last_ is updated on a tick without a fault
  // too. With X, X, none, X on four ticks, faults are kept for the first and the fourth.
  if (now == std::exchange(last_, now) || faults.empty()) return;
  Fault& f = faults[0];
  // Added only after the comparison: with the tick in the compared text, a lasting disagreement
  // would look new each time.
  f.detail += " (after tick " + std::to_string(g.COCNT) + " of " + std::to_string(g.Year) + " quarter " +
              std::to_string(g.Quarter) + ")";
  found_.push_back(std::move(f));
}

}  // namespace tess::soak
