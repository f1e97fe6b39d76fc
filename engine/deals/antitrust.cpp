// Antitrust suits: a group's share of its industry, the rival that sues, the
// damages, the queue of suits waiting to be filed and the scheduled steps
// that file, threaten and press them.
#include "engine/deals/antitrust.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kQueueSlots = 10;

// ---- The queue ----------------------------------------------------------

struct SuitRecord {
  int32_t defendant = 0, plaintiff = 0, strength = 0, flag = 0;
  int64_t damages = 0;
};

bool Active(const std::string& record) { return !record.empty() && record[0] == '1'; }

double Field(const std::string& record, int n) { return text::Val(text::ParseField(record, "|", n)); }

SuitRecord ParseRecord(const std::string& record) {
  return {ToInt32(Field(record, 2)), ToInt32(Field(record, 3)), ToInt32(Field(record, 4)),
          ToInt32(Field(record, 6)), ToInt64(Field(record, 5))};
}

std::string RecordText(const SuitRecord& r) {
  return "1 |" + text::Str(r.defendant) + "|" + text::Str(r.plaintiff) + "|" + text::Str(r.strength) +
         "|" + std::to_string(r.damages) + "|0|";
}

bool QueuedPlaintiff(const GameState& g, int32_t company) {
  for (int k = 1; k <= kQueueSlots; ++k)
    if (Active(g.SuitQueue(k)) && Field(g.SuitQueue(k), 3) == company) return true;
  return false;
}

// Already suing, lately or in the queue.
bool Suing(const GameState& g, int32_t company) {
  return company == g.ATrustPtf || RecentlySued(g, company) || QueuedPlaintiff(g, company);
}

// The defendant books an after-tax reserve of 6 % of the damages.
void ChargeReserve(GameState& g, int32_t defendant, int64_t damages) {
  const double x = 0.06 * 0.01 * (100 - g.CorpTaxRate) * static_cast<double>(damages);
  g.EQN(defendant) -= x;
  g.ContingencyReserve(defendant) += x;
}

// Puts the suit into the first empty slot and charges the reserve; with the
// queue full nothing happens.
void QueueSuit(GameState& g, const SuitRecord& r) {
  for (int k = 1; k <= kQueueSlots; ++k) {
    if (!g.SuitQueue(k).empty()) continue;
    g.SuitQueue(k) = RecordText(r);
    ChargeReserve(g, r.defendant, r.damages);
    return;
  }
}

std::string TakeOldest(GameState& g) {
  std::string oldest = g.SuitQueue(1);
  for (int k = 1; k < kQueueSlots; ++k) g.SuitQueue(k) = g.SuitQueue(k + 1);
  g.SuitQueue(kQueueSlots).clear();
  return oldest;
}

// ---- Plaintiffs and damages -----------------------------------------------

bool SameGroup(const GameState& g, int32_t a, int32_t b) { return g.Owner(a) > 0 && g.Owner(a) == g.Owner(b); }

bool Rival(const GameState& g, int32_t i, int16_t industry, int32_t defendant) {
  if (g.ST(i) != 1 || g.IndNum(i) != industry) return false;
  if (i == defendant || i == g.Defendant || SameGroup(g, i, defendant)) return false;
  return !Suing(g, i);
}

// What rival i could spend on a suit, left in BorrowPower too. A rival
// without means of its own may use half its cash in a strong case.
double WarChest(GameState& g, int32_t i, int32_t strength) {
  CorpInfoItems(g, i);
  double& chest = g.BorrowPower;
  if (strength < 72) chest = std::min(chest, 0.9 * g.NetWorth);
  if (chest < 10) {
    chest = 10;
    if (0.5 * g.Cash(i) > 10 * g.ExchRate && g.SuitStrength > 57) chest = 0.5 * g.Cash(i);
    chest = std::min(chest, 300.0 * g.ExchRate);
  }
  return chest;
}

// The choice so far is negative while only provisional.
void Consider(GameState& g, int32_t i, double chest, int32_t& choice) {
  const double x = g.ExchRate;
  if (choice <= 0) {
    if (chest > 35 * x) choice = chest > 300 * x ? i : -i;
  } else if (chest >= 1000 * x) {
    choice = i;
  }
}

double PlaintiffChest(GameState& g, int32_t plaintiff, int32_t strength) {
  CorpInfoItems(g, plaintiff);
  double& chest = g.BorrowPower;
  if (strength < 72) chest = std::min(chest, 0.9 * g.NetWorth);
  chest = std::max(chest, 10.0 * g.ExchRate);
  return chest;
}

// A plaintiff without the means to carry a large claim scales it down.
int64_t FitToMeans(GameState& g, int64_t d, int32_t plaintiff, int32_t strength) {
  const double k = PlaintiffChest(g, plaintiff, strength);
  double cap = 0.06 * static_cast<double>(d);
  while (k > 50 * g.ExchRate && strength < 75 && k < cap) {
    cap *= 0.95;
    d = ToInt64(0.95 * static_cast<double>(d));
  }
  return d;
}

// A plaintiff with no profits two and three years back is no credible one.
bool NoProfitHistory(const GameState& g, int32_t company) {
  return company > kLastInsurer && g.PL3(company) == 0 && g.PL2(company) == 0;
}

// ---- Headlines and the suit in progress -----------------------------------

void AddRecentPlaintiff(GameState& g, int32_t company) {
  for (int k = 1; k <= kQueueSlots; ++k) {
    if (g.RecentPlaintiff(k) != 0) continue;
    g.RecentPlaintiff(k) = company;
    return;
  }
  for (int k = 1; k < kQueueSlots; ++k) g.RecentPlaintiff(k) = g.RecentPlaintiff(k + 1);
  g.RecentPlaintiff(kQueueSlots) = company;
}

bool Party(int32_t n) { return n >= 1 && n <= kMaxEntity; }

// The suit cells take the oldest queued suit; a queued suit whose parties
// now share a controller is cancelled instead.
void FileOldest(GameState& g) {
  if (g.ATrustPtf != 0 || !Active(g.SuitQueue(1))) return;
  const SuitRecord r = ParseRecord(TakeOldest(g));
  if (!Party(r.defendant) || !Party(r.plaintiff)) return;
  g.Defendant = r.defendant;
  g.ATrustPtf = r.plaintiff;
  g.SuitStrength = r.strength;
  g.SuitDamages = r.damages;
  g.SuitFlag = r.flag;
  const int32_t p = r.plaintiff, d = r.defendant;
  std::string verb = " files antitrust suit against ";
  const bool merged = g.Owner(p) == g.Owner(d);
  if (merged) {
    verb = " cancels planned antitrust suit against ";
  } else {
    const bool lawsuit = 2 * g.rng.Rnd() > 1;
    if (lawsuit || g.Owner(p) < 11) verb = " files lawsuit, seeking to recover antitrust damages from ";
  }
  PostSuitNews(g, g.Sym(p) + verb + g.Sym(d), d, p);
  if (merged) ClearSuit(g);
}

// The nominee's industry, else the next industry of the sweep.
int16_t NextIndustry(GameState& g) {
  if (g.Defendant > 10 && g.ATrustPtf == 0) {
    const int32_t nominee = g.Defendant;
    g.Defendant = 0;
    return ToInt16(g.IndNum(nominee));
  }
  int32_t& step = g.SuitIndustryStep;
  ++step;
  if (step > kLastIndustry) step = kFirstIndustry;
  if (step < kFirstIndustry) step = static_cast<int32_t>(g.rng.Range(kFirstIndustry, kLastIndustry));
  return static_cast<int16_t>(step);
}

// The industry's leader and its group's share; 0 without a leader.
int32_t Leader(GameState& g, int16_t industry, int32_t& share) {
  const int32_t leader = SupplyDemand(g, industry);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  share = 0;
  if (leader == 0) return 0;
  g.PassVal1 = g.Owner(leader);
  share = ATrustTarget(g, industry);
  return leader;
}

// Looks for a dominant group in the industry and queues a suit against its
// leader without announcing it.
void Examine(GameState& g, int16_t industry) {
  int32_t share = 0;
  const int32_t leader = Leader(g, industry, share);
  if (leader == 0 || 12 * g.rng.Rnd() + 50 > share) return;
  const int32_t p = FindVictim(g, industry, leader, share);
  if (p == 0 || SameGroup(g, leader, p) || NoProfitHistory(g, p) || Suing(g, p)) return;
  QueueSuit(g, {leader, p, share, 0, ATrustDamages(g, p, leader, share)});
}

void Sweep(GameState& g) {
  if (g.Defendant > 10 && g.ATrustPtf > 10 && g.SuitStrength == 0) g.SuitStrength = 1;
  FileOldest(g);
  const int16_t industry = NextIndustry(g);
  if (!g.SuitQueue(3).empty()) return;
  Examine(g, industry);
}

// ---- The threat ------------------------------------------------------------

struct Target {
  int32_t leader = 0;
  int32_t share = 0;
};

// The leader of the industry where a group holds the largest share above
// its drawn bar.
Target MostDominant(GameState& g) {
  Target best;
  for (int32_t ind = kFirstIndustry; ind <= kLastIndustry; ++ind) {
    int32_t share = 0;
    const int32_t leader = Leader(g, static_cast<int16_t>(ind), share);
    const int32_t r = ToInt32(8 * g.rng.Rnd());
    if (share > r + 48 && share > best.share) best = {leader, share};
  }
  return best;
}

// Now and then another sizeable member of the leader's group is sued.
int32_t PickDefendant(GameState& g, int32_t leader) {
  if (3 * g.rng.Rnd() <= 2) return leader;
  for (int32_t i = kFirstCompany; i <= kMaxEntity; ++i) {
    if (g.ST(i) != 1 || g.IndNum(i) != g.IndNum(leader) || g.Owner(i) != g.Owner(leader) || i == leader)
      continue;
    if (2 * g.rng.Rnd() <= 1 && g.MktValue(i) >= 15) return i;
  }
  return leader;
}

// A rival to sue, or a new entrant founded to sue.
int32_t ThreatPlaintiff(GameState& g, int32_t defendant, int32_t industry, int32_t s) {
  int32_t p = FindVictim(g, ToInt16(g.IndNum(defendant)), defendant, s);
  if (p == 0 && s > 55 && industry != g.IndStep) {
    g.PassVal1 = 0;
    p = CreateNewCo(g, industry);
  }
  if (p == 0 || NoProfitHistory(g, p) || p == g.ATrustPtf) return 0;
  if (g.SuitQueue(kQueueSlots).empty() && (RecentlySued(g, p) || QueuedPlaintiff(g, p))) return 0;
  return p;
}

int32_t Threaten(GameState& g) {
  if (!g.SuitQueue(5).empty() && g.ModeWord != "AUTO") return 0;
  const Target best = MostDominant(g);
  if (best.leader == 0) return 0;
  if (g.ModeWord == "AUTO" && g.Owner(best.leader) == 1) return 0;
  const int32_t d = PickDefendant(g, best.leader);
  const int32_t p = ThreatPlaintiff(g, d, g.IndNum(best.leader), best.share);
  if (p == 0) return 0;
  const SuitRecord r{d, p, best.share, 0, ATrustDamages(g, p, d, best.share)};
  if (g.SuitQueue(1).empty())
    PostSuitNews(g, g.Sym(d) + " is possible target of antitrust suit by " + g.Sym(p), p, d);
  else
    PostSuitNews(g, g.Sym(p) + " says it will file antitrust lawsuit against " + g.Sym(d), p, d);
  QueueSuit(g, r);
  return p;
}

}  // namespace

bool RecentlySued(const GameState& g, int32_t company) {
  for (int k = 1; k <= kQueueSlots; ++k)
    if (g.RecentPlaintiff(k) == company) return true;
  return false;
}

void PostSuitNews(GameState& g, const std::string& text, int32_t first, int32_t second) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  g.Headline = text;
  AddNews(g, first, second);
}

void ClearSuit(GameState& g) {
  g.Defendant = g.ATrustPtf = g.SuitStrength = g.SuitFlag = 0;
  g.SuitDamages = 0;
}

int32_t ATrustTarget(GameState& g, int16_t industry) {
  const double controller = g.PassVal1;
  g.PassVal1 = 0;
  int32_t share = 0, i = 0;
  Trap(
      g, "ATrustTarget",
      [&] {
        const int32_t o = ToInt32(controller);
        // Whole millions, rounded at each step; an industry's capital passes
        // 2^31 millions in a currency worth a few hundred to the dollar.
        int64_t total = 0, owned = 0;
        for (i = kFirstCompany; i <= kMaxEntity; ++i) {
          if (g.ST(i) != 1 || g.IndNum(i) != industry) continue;
          total = ToInt64(static_cast<double>(total) + g.WorkingCapital(i));
          if (g.Owner(i) == o) owned = ToInt64(static_cast<double>(owned) + g.WorkingCapital(i));
        }
        if (total != 0) share = ToInt32(100.0 * static_cast<double>(owned) / static_cast<double>(total));
      },
      [&] { return " N1 (%) =" + text::Str(i); });
  return share;
}

int32_t FindVictim(GameState& g, int16_t industry, int32_t defendant, int32_t strength) {
  int32_t choice = 0;
  Trap(
      g, "FindVictim",
      [&] {
        if (defendant < kFirstCompany || industry < kFirstIndustry) return;
        for (int32_t i = kFirstCompany; i <= kMaxEntity; ++i)
          if (Rival(g, i, industry, defendant)) Consider(g, i, WarChest(g, i, strength), choice);
      },
      [&] { return "  Victim =" + text::Str(choice) + " Ind = " + text::Str(static_cast<int32_t>(industry)); });
  return std::abs(choice);
}

int64_t ATrustDamages(GameState& g, int32_t plaintiff, int32_t defendant, int32_t strength) {
  CorpInfoItems(g, defendant);
  const double ceiling = 250000.0 * g.ExchRate;
  int64_t d = ToInt64(0.95 * g.NetWorth);
  if (static_cast<double>(d) > ceiling) d = std::max(ToInt64(0.4 * g.NetWorth), ToInt64(ceiling));
  d = std::max<int64_t>(d, 100);
  if (d > 100) d = ToInt64(0.3 * g.rng.Rnd() * static_cast<double>(d) + 0.7 * static_cast<double>(d));
  return FitToMeans(g, d, plaintiff, strength);
}

void FindMonopoly(GameState& g) {
  if (g.COCNT % 400 != 399) return;
  Trap(g, "FindMonopoly", [&] { Sweep(g); }, [&] { return " ATRUST =" + text::Str(g.Defendant); });
}

int32_t ATrustThreat(GameState& g) { return Threaten(g); }

void ATrustProceed(GameState& g) {
  if (g.Defendant == 0 || g.ATrustPtf == 0 || g.SuitStrength == 0 || !Party(g.Defendant) ||
      !Party(g.ATrustPtf)) {
    ClearSuit(g);
    return;
  }
  const int32_t d = g.Defendant, p = g.ATrustPtf;
  if (8 * g.rng.Rnd() + 43 > g.SuitStrength) {
    PostSuitNews(g, "Antitrust suit by " + g.Sym(p) + " vs. " + g.Sym(d) + " is withdrawn.", d, p);
    PauseTicker(g, 2.0);
    g.Defendant = 0;
    AddRecentPlaintiff(g, p);
  }
  if (g.Defendant == 0 || g.ST(d) != 1 || g.ST(p) != 1) {
    ClearSuit(g);
    return;
  }
  g.PassVal1 = 2;
  ATrustGoEXE(g);
}

}  // namespace tess
