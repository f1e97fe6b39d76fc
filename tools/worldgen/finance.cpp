// Sizes, ratings, the figures of each active entity and its lending bank.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "tools/worldgen/world.h"

namespace worldgen {
namespace {

// Size base of each size class, millions of U.S. dollars (the game's table).
constexpr int kSizeBase[13] = {300,   700,   1000,   2000,   4500,   7500,  15000,
                               35000, 60000, 100000, 150000, 250000, 550000};

struct FixedSize {
  int slot;
  int size;
};
// The special slots are among the largest companies of their industries.
constexpr FixedSize kSpecialSizes[] = {
    {140, 11}, {423, 10}, {621, 10}, {954, 9}, {959, 7}, {620, 8}, {1431, 9}};

int SpecialSize(int slot) {
  for (const FixedSize& f : kSpecialSizes) {
    if (f.slot == slot) return f.size;
  }
  return -1;
}

// About normal, mean 0, standard deviation about 1.
double Noise(tess::Rng& rng) { return (rng.Rnd() + rng.Rnd() + rng.Rnd() - 1.5) * 2.0; }

struct Ranked {
  double key;
  int slot;
};

// Sorts by key, largest first; ties by slot so the order never depends on
// the sort algorithm.
void SortDescending(std::vector<Ranked>& items) {
  std::sort(items.begin(), items.end(), [](const Ranked& a, const Ranked& b) {
    return a.key != b.key ? a.key > b.key : a.slot < b.slot;
  });
}

// Hands out classes by quota to ranked items, the first item first: each
// class takes its share of the items, in `order`; rounding is settled on the
// class `settle`.
template <size_t N>
std::vector<int> QuotaClasses(size_t count, const std::array<double, N>& shares,
                              const std::vector<int>& order, int settle) {
  std::array<long, N> counts{};
  long sum = 0;
  for (size_t c = 0; c < N; ++c) {
    counts[c] = std::lround(shares[c] * static_cast<double>(count));
    sum += counts[c];
  }
  counts[static_cast<size_t>(settle)] += static_cast<long>(count) - sum;
  std::vector<int> classes;
  for (int c : order) classes.insert(classes.end(), static_cast<size_t>(counts[static_cast<size_t>(c)]), c);
  return classes;
}

std::vector<int> ActiveOf(const World& world, int first, int last) {
  std::vector<int> slots;
  for (int n = first; n <= last; ++n) {
    if (world[n].active) slots.push_back(n);
  }
  return slots;
}

void SizeOperating(World& world, tess::Rng& rng) {
  std::vector<Ranked> ranked;
  for (Entity& e : world.all()) {
    if (!e.active || !IsOperating(e.industry)) continue;
    e.size = SpecialSize(e.slot);
    if (e.size < 0) ranked.push_back({IndustryByNumber(e.industry).scale + Noise(rng), e.slot});
  }
  SortDescending(ranked);
  const std::vector<int> classes =
      QuotaClasses(ranked.size(), kSizeShares, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 3);
  for (size_t i = 0; i < ranked.size(); ++i) world[ranked[i].slot].size = classes[i];
}

// Banks and insurers: a few large ones, more mid-size and small ones; the
// classes in `tiers` go to that many entities each, the rest get `rest`.
void SizeByTiers(World& world, const std::vector<int>& slots,
                 std::initializer_list<std::pair<int, int>> tiers, int rest, tess::Rng& rng) {
  std::vector<int> order = slots;
  Shuffle(order, rng);
  size_t i = 0;
  for (const auto& [count, size] : tiers) {
    for (int k = 0; k < count && i < order.size(); ++k) world[order[i++]].size = size;
  }
  for (; i < order.size(); ++i) world[order[i]].size = rest - static_cast<int>(rng.Range(0, 1));
}

int Round10(double x) { return static_cast<int>(std::lround(x / 10.0)) * 10; }

int Base(const Entity& e) { return SizeBase(e); }

int RatingIndex(const std::string& rating) {
  for (size_t i = 0; i < kRatings.size(); ++i) {
    if (kRatings[i] == rating) return static_cast<int>(i);
  }
  return 9;
}

// Net margin of last year's profit on the size base by rating, per mille.
// The game's first valuation prices a company on this profit, and its first
// earnings draw then replaces it with what the company's working capital
// earns, about 2 to 5 percent of the size base whatever the rating. Margins
// far above that priced the blue chips at several times what they fell to
// a moment later, and the banks, insurers and holding companies that hold
// them started with bond issues sized on stakes worth a fraction of that.
int MarginPerMille(const Entity& e, tess::Rng& rng) {
  static constexpr int kLow[10] = {40, 35, 30, 25, 15, 0, -30, -50, -80, -100};
  static constexpr int kHigh[10] = {70, 65, 60, 55, 45, 30, 20, 0, -20, -40};
  const int r = RatingIndex(e.rating);
  // The special slots are the market's blue chips, priced to their targets
  // on a rich profit.
  if (SpecialSize(e.slot) >= 0) return static_cast<int>(rng.Range(kLow[r] + 60, kHigh[r] + 90));
  return static_cast<int>(rng.Range(kLow[r], kHigh[r]));
}

// Coupon in quarter points by rating, at issue.
std::string Coupon(const Entity& e, tess::Rng& rng) {
  static constexpr int kFrom[10] = {14, 16, 18, 21, 26, 32, 40, 44, 48, 52};
  const int quarters = kFrom[RatingIndex(e.rating)] + static_cast<int>(rng.Range(0, 5));
  const int year = static_cast<int>(rng.Range(2029, 2046));
  char text[32];
  std::snprintf(text, sizeof text, "%d@%02d.%02d", year, quarters / 4, quarters % 4 * 25);
  return text;
}

void MaybeBonds(Entity& e, double chance, int maxRating, tess::Rng& rng) {
  if (rng.Rnd() >= chance || RatingIndex(e.rating) > maxRating) return;
  e.bonds = std::clamp(Round10(Base(e) * static_cast<double>(rng.Range(5, 15)) / 100.0), 100, 9990);
  e.coupon = Coupon(e, rng);
}

void OperatingFigures(Entity& e, tess::Rng& rng) {
  const Industry& ind = IndustryByNumber(e.industry);
  const int r = RatingIndex(e.rating);
  e.growth = std::clamp(ind.idgro + static_cast<int>(rng.Range(-4, 6)), -9, 60);
  int payout = std::clamp(45 - 2 * ind.idgro, 0, 60) + static_cast<int>(rng.Range(-10, 10));
  if (e.industry == 69) payout = static_cast<int>(rng.Range(55, 75));
  if (e.growth > 15 || r >= 6) payout = 0;
  if (r == 5) payout = std::min(payout, 10);
  e.payout = std::clamp(payout, 0, 90);
  e.profit = std::clamp(Base(e) * MarginPerMille(e, rng) / 1000, -9999, 99999);
  e.cash = std::clamp(Base(e) * static_cast<int>(rng.Range(3, 12)) / 100, 10, 99999);
  if (e.size >= 2) MaybeBonds(e, 0.4, 5, rng);
}

void BankFigures(Entity& e, tess::Rng& rng) {
  static constexpr int kCashFrom[13] = {0, 0, 0, 800, 1500, 3000, 5000, 0, 20000, 60000, 0, 0, 0};
  static constexpr int kCashTo[13] = {0, 0, 0, 2500, 4500, 7000, 18000, 0, 50000, 95000, 0, 0, 0};
  e.cash = Round10(static_cast<double>(rng.Range(kCashFrom[e.size], kCashTo[e.size])));
  e.payout = static_cast<int>(rng.Range(25, 50));
  e.profit = e.cash * static_cast<int>(rng.Range(4, 12)) / 100;
  MaybeBonds(e, e.size >= 8 ? 0.6 : 0.2, 3, rng);
  e.bonds = std::min(e.bonds, 5000);
}

void InsurerFigures(Entity& e, tess::Rng& rng) {
  e.growth = static_cast<int>(rng.Range(2, 9));
  e.payout = static_cast<int>(rng.Range(20, 45));
  e.profit = Base(e) * static_cast<int>(rng.Range(2, 8)) / 100;
  MaybeBonds(e, 0.35, 3, rng);
}

void HoldingFigures(Entity& e, tess::Rng& rng) {
  e.payout = static_cast<int>(rng.Range(10, 40));
  e.cash = std::clamp(Base(e) * static_cast<int>(rng.Range(5, 30)) / 100, 100, 99999);
  if (e.slot == 1499) e.cash = 24000;
  e.profit = Base(e) * static_cast<int>(rng.Range(2, 8)) / 100;
  MaybeBonds(e, 0.3, 4, rng);
}

// The active banks of a country, each weighted by its cash.
std::vector<CountryWeight> BanksOf(const World& world, int country) {
  std::vector<CountryWeight> banks;
  for (int b = kFirstBank; b <= kLastBank; ++b) {
    if (world[b].active && world[b].country == country) {
      banks.push_back({b, std::max(1, world[b].cash / 100)});
    }
  }
  return banks;
}

}  // namespace

int SizeBase(const Entity& e) { return kSizeBase[std::clamp(e.size, 0, 12)]; }

void ChooseSizes(World& world, tess::Rng& rng) {
  SizeOperating(world, rng);
  SizeByTiers(world, ActiveOf(world, kFirstBank, kLastBank), {{5, 9}, {10, 8}, {20, 6}}, 5, rng);
  SizeByTiers(world, ActiveOf(world, kFirstInsurer, kLastInsurer), {{4, 9}, {8, 8}, {10, 6}}, 5, rng);
  SizeByTiers(world, ActiveOf(world, kFirstHoldingSlot, kLastCompany), {{3, 8}, {6, 7}, {8, 6}}, 5, rng);
  world[1499].size = 9;
}

void ChooseRatings(World& world, tess::Rng& rng) {
  std::vector<Ranked> ranked;
  for (Entity& e : world.all()) {
    if (!e.active) continue;
    if (IsOperating(e.industry)) {
      ranked.push_back({0.6 * e.size + 1.5 * Noise(rng), e.slot});
      continue;
    }
    // Banks, insurers and holding companies: larger ones rate higher.
    const int best = e.size >= 9 ? 0 : e.size >= 8 ? 1 : e.size >= 6 ? 2 : 3;
    e.rating = kRatings[static_cast<size_t>(best + rng.Range(0, 2))];
  }
  SortDescending(ranked);
  const std::vector<int> classes =
      QuotaClasses(ranked.size(), kRatingShares, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3);
  for (size_t i = 0; i < ranked.size(); ++i) {
    world[ranked[i].slot].rating = kRatings[static_cast<size_t>(classes[i])];
  }
  world[1499].rating = "AAA";
}

void ChooseFinancials(World& world, tess::Rng& rng) {
  for (Entity& e : world.all()) {
    if (!e.active) continue;
    if (IsOperating(e.industry)) {
      OperatingFigures(e, rng);
    } else if (e.industry == kBankIndustry) {
      BankFigures(e, rng);
    } else if (e.industry == kInsurerIndustry) {
      InsurerFigures(e, rng);
    } else if (e.industry == kHoldingIndustry) {
      HoldingFigures(e, rng);
    }
  }
}

void ChooseLenders(World& world, tess::Rng& rng) {
  const std::vector<CountryWeight> domestic = BanksOf(world, 0);
  for (Entity& e : world.all()) {
    if (!e.active || e.industry == kBankIndustry) continue;
    const std::vector<CountryWeight> home = BanksOf(world, e.country);
    const bool local = !home.empty() && (e.country == 0 || rng.Rnd() < 0.8);
    e.lender = PickWeighted(local ? home : domestic, rng);
  }
}

}  // namespace worldgen
