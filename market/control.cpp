#include "market/control.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/industry_codes.h"
#include "engine/tick/corp_summary.h"
#include "engine/finance/corporate.h"
#include "market/holder_lists.h"
#include "market/holdings.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/computer_players.h"
#include "trading/options.h"

namespace tess {
namespace {

constexpr int kMaxGroups = 100;

bool RunsAsFund(GameState& g, int32_t N) { return g.IndNum(N) == kFundIndustry; }

// A holder of N and the amount in the first of its slots that holds N.
struct Stake {
  int32_t h = 0;
  int64_t p = 0;
};

// Every active corporation holding N, in entity order, with the amount in
// the first of its slots that holds N.
std::vector<Stake> ActiveHolders(GameState& g, int32_t N) {
  std::vector<Stake> holders;
  if (N < 0 || N > kMaxEntity) return holders;
  const GameState& c = g;
  const std::vector<int16_t>& list = StockHolders(g, N);
  holders.reserve(list.size());
  for (const int16_t h : list) {
    if (h < kFirstCorp || c.ST(h) != 1) continue;
    int32_t k = 1;
    while (c.HoldCorp(k, h) != N) ++k;
    holders.push_back({h, c.HoldShares(k, h)});
  }
  return holders;
}

// Who holds N outright, as tax parent and as largest holder, and what is
// left to the public. Returns whether N is a fund held closely.
bool FirstPass(GameState& g, int32_t N, const std::vector<Stake>& holders) {
  bool closely_held = false;
  int64_t max = 0;
  g.PublicPct = 100;
  for (const auto [h, p] : holders) {
    if (g.PublicPct <= 0) break;
    if (p == 100) g.WhollyOwner = static_cast<int16_t>(h);
    if (p >= 80) g.TaxParent = static_cast<int16_t>(h);
    if (p >= 20 && p > max) {
      g.LargestHolder = static_cast<int16_t>(h);
      max = p;
    }
    if (RunsAsFund(g, N) && p > 15 && g.LargestHolder == 0) closely_held = true;
    if (p > 0) g.PublicPct = ToInt16(static_cast<double>(g.PublicPct - p));
  }
  return closely_held;
}

// Sums the holders' stakes by their controllers, in the order the groups
// first appear; a holding that finds no free group place is ignored.
std::vector<std::pair<int32_t, int64_t>> HolderGroups(GameState& g, const std::vector<Stake>& holders) {
  std::vector<std::pair<int32_t, int64_t>> groups;
  for (const auto [h, p] : holders) {
    if (p <= 0) continue;
    const int32_t owner = g.Owner(h) > 0 ? g.Owner(h) : h;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [owner](const auto& grp) { return grp.first == owner; });
    if (it != groups.end()) {
      it->second += p;
    } else if (groups.size() < kMaxGroups) {
      groups.emplace_back(owner, p);
    }
  }
  return groups;
}

// The group with the largest sum above 19 % controls; a tie at the top
// leaves nobody in control. Sets CtrlCount and OutsidePct.
int32_t GroupController(GameState& g, int32_t N, const std::vector<Stake>& holders) {
  int64_t top = RunsAsFund(g, N) ? 15 : 19;
  int32_t controller = 0;
  for (const auto& [group, t] : HolderGroups(g, holders)) {
    if (t > top) {
      top = t;
      if (t > 19) controller = group;
    } else if (t == top && t > 19) {
      controller = 0;
    }
  }
  g.CtrlCount = ToInt16(static_cast<double>(top));
  g.OutsidePct = ToInt16(static_cast<double>(std::min<int64_t>(100, std::max<int64_t>(100 - top, g.PublicPct))));
  return controller == 0 ? N : controller;
}

std::string MixedCase(const std::string& s) {
  std::string out = text::LCase(s);
  bool word_start = true;
  for (char& c : out) {
    if (word_start) c = text::UCase(std::string(1, c))[0];
    word_start = c == ' ';
  }
  return out;
}

std::string ManagerName(GameState& g, int32_t N) {
  std::string name = "Seedy Capital & Co.";
  const int32_t country = g.Country(N);
  // A country beyond the table, or one without a city, keeps the default.
  const bool in_table = g.CountryCity.InRange(country) && !g.CountryCity(country).empty();
  if (country > 0 && (country == 26 || in_table)) {
    static const char* const kSuffix[] = {"Capital Group", "Asset Management", "Fund Advisors"};
    const std::string city = country == 26 ? "Far East " : MixedCase(text::Trim(g.CountryCity(country)));
    name = city + " " + kSuffix[std::abs(g.Seed % 3)];
  }
  const int32_t adviser = g.FundAdviser(N);
  if (IsCorp(adviser)) {
    name = g.CorpName(adviser);
    g.FundAdviser(N) = 0;
    g.FundFee(N) = 0;
  }
  return name;
}

void LoseFundStatus(GameState& g, int32_t N) {
  g.IndNum(N) = kHoldingIndustry;
  const std::string name = ManagerName(g, N);
  const std::string first = g.Sym(N) + " has lost its tax-exempt status as an investment company.";
  std::string notice = first + "\r\n\r\n" + "The fund's investment manager, " + name + ", has been fired.";
  ShowMesg(g, notice);
  g.Headline = first;
  AddNews(g, 0, 0);
  for (Table<double>* t : {&g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD, &g.PL, &g.TaxLossCarry, &g.DV2})
    (*t)(N) = 0;
  g.XORD(N) = 0;
}

// A fund keeps its tax exemption only while nobody holds it closely.
void FundRule(GameState& g, int32_t N, bool closely_held) {
  if (!closely_held && g.CtrlCount <= 15 && g.Controller == N) {
    if (g.CtrlCount < 20) g.CtrlCount = 0;
    return;
  }
  LoseFundStatus(g, N);
  if (g.CtrlCount < 20) g.CtrlCount = 0;
}

int32_t CorporationController(GameState& g, int32_t N) {
  const bool fund = RunsAsFund(g, N);
  const std::vector<Stake> holders = ActiveHolders(g, N);
  const bool closely_held = FirstPass(g, N, holders);
  if (!fund && g.PublicPct > 80) {
    g.OutsidePct = 100;
    return N;
  }
  g.Controller = GroupController(g, N, holders);
  if (fund) FundRule(g, N, closely_held);
  return g.Controller;
}

// Companies N holds more than half of follow N's new controller.
void FollowSubsidiaries(GameState& g, int32_t N) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t held = g.HoldCorp(k, N);
    if (held >= kFirstCorp && g.HoldShares(k, N) > 50) g.Owner(held) = g.Controller;
  }
}

void GoPrivate(GameState& g, int32_t N) {
  FindOptionPositions(g, 0, N, 0, 0);
  if (g.OptListed(N) == 1 && CloseOptions(g, 0, N, 1, 0) == 1) {
    g.Headline = "All options on " + g.Sym(N) + " have been settled, as it's now a private company.";
    AddNews(g, N, 0);
  }
  AutoStockSale(g, 0, N, 0);
}

// The year since which N has had its 80 % parent. An active fund has no
// such parent (one would have cost it its status): the cell holds the year
// its adviser was appointed instead, which the fund reviews read back, so it
// is left alone.
void SubsidiaryYear(GameState& g, int32_t N) {
  if (g.ST(N) == 1 && RunsAsFund(g, N)) return;
  if (g.TaxParent == 0 || g.ST(N) != 1 || g.IndNum(N) > kUtilityIndustry) {
    g.SubsidSince(N) = 0;
  } else if (g.SubsidSince(N) == 0) {
    g.SubsidSince(N) = g.Year;
  } else if (SummaryFieldCount(g, N) > 30 && SummaryField(g, N, 28) != g.TaxParent) {
    g.SubsidSince(N) = g.Year;
  }
}

void ControlOf(GameState& g, int32_t N) {
  g.Controller = 0;
  g.WhollyOwner = g.TaxParent = g.LargestHolder = g.CtrlCount = 0;
  g.InputText = g.Sym(N);
  const int32_t old = g.Owner(N);
  if (N <= kMaxPlayers) {
    g.Controller = N;
  } else if (g.ST(N) == 1) {
    g.Controller = CorporationController(g, N);
  }
  g.Owner(N) = g.Controller;
  if (N <= kMaxPlayers) return;
  if (g.Controller != old) FollowSubsidiaries(g, N);
  // An inactive entity keeps a stale PublicPct: only a live company goes private.
  if (g.ST(N) == 1 && g.PublicPct <= 0) GoPrivate(g, N);
  SubsidiaryYear(g, N);
}

}  // namespace

void CorpControl(GameState& g, int32_t N) {
  bool zero = false;
  Trap(
      g, "CorpControl",
      [&] {
        zero = N == 0;
        if (zero) Raise(kErrIllegalCall, "control of entity 0");
        ControlOf(g, N);
      },
      [&] { return std::string(zero ? "Zero value in CorpControl" : ""); }, [&] { return N; });
}

void CircControl(GameState& g, int32_t N) {
  Trap(
      g, "CircControl",
      [&] {
        if (N < kFirstCorp || g.ST(N) != 1 || g.HoldCorp(0, N) == 0) return;
        CorpControl(g, N);
        int32_t L = g.LargestHolder;
        if (L < kFirstCorp) return;
        if (const int32_t k = HoldingSlot(g, N, L); k > 0 && g.HoldShares(k, N) >= 20) {
          Divest(g, L, N, 0);
          return;
        }
        if (5 * g.rng.Rnd() > 1) return;
        int32_t s = N;
        CorpControl(g, L);
        int32_t d = g.LargestHolder;
        for (int32_t count = 1; d > 10; ++count) {
          if (d == s) {
            d = -1;  // a ring through N
          } else {
            if (count == 300) s = d;
            CorpControl(g, d);
            d = g.LargestHolder;
            // A ring that does not pass through N is broken at its 300th member.
            if (count == 300) {
              L = d;
              if (L >= kFirstCorp && s >= kFirstCorp && L != s) d = -1;
            }
          }
          if (count > 300) d = -2;
        }
        if (d == -1) Divest(g, s, L, 0);
      },
      {}, [&] { return N; });
}

}  // namespace tess
