#include "tools/worldgen/world.h"

#include <algorithm>
#include <cmath>

namespace worldgen {
namespace {

// Slots forced active whatever the draw: the special slots and the slots whose
// management the set-up changes.
constexpr int kForcedActive[] = {140, 423, 620, 621, 654, 657, 954, 959, 1431, 1499};

bool Forced(int slot) {
  return std::find(std::begin(kForcedActive), std::end(kForcedActive), slot) !=
         std::end(kForcedActive);
}

// Active share of each range that is not an operating industry.
void ActivateBanks(World& world, tess::Rng& rng) {
  // Players borrow from banks 11..60 and funds from 39..60, so those all
  // trade; new banks are founded in the free slots among 61..85.
  for (int n = kFirstBank; n <= kLastBank; ++n) world[n].active = n <= 60 || rng.Rnd() < 0.5;
}

void ActivateInsurers(World& world, tess::Rng& rng) {
  // Insurers fill their slots in order; new ones enter at 121..129 after the
  // last active one.
  for (int n = kFirstInsurer; n <= kLastInsurer; ++n) world[n].active = n <= 122 && (n > 119 || rng.Rnd() < 0.9);
}

void ActivateHoldingCompanies(World& world, tess::Rng& rng) {
  // Holding companies trade in 1471..1500; the slots above are free for
  // entrants. Funds are set up by the game itself in their free slots.
  for (int n = kFirstHoldingSlot; n <= kLastCompany; ++n) {
    world[n].active = Forced(n) || (n <= 1500 && rng.Rnd() < 0.8);
  }
}

void ActivateIndustry(World& world, const Industry& ind, tess::Rng& rng) {
  const int range = ind.last - ind.first + 1;
  const int want = std::clamp(static_cast<int>(std::lround(range * kActiveShare)),
                              kMinActive, kMaxActive);
  std::vector<int> slots;
  for (int n = ind.first; n <= ind.last; ++n) {
    if (Forced(n)) {
      world[n].active = true;
    } else {
      slots.push_back(n);
    }
  }
  Shuffle(slots, rng);
  int active = static_cast<int>(std::count_if(
      std::begin(kForcedActive), std::end(kForcedActive),
      [&](int s) { return s >= ind.first && s <= ind.last; }));
  for (int n : slots) world[n].active = active++ < want;
}

// Bank slots are dealt their countries from the bank pool, one slot per unit
// of weight; every country that others bank in gets a bank among 11..60,
// which all trade.
void DealBankCountries(World& world, tess::Rng& rng) {
  std::vector<int> deck;
  for (const CountryWeight& w : CountryPool(Pool::kBanks)) deck.insert(deck.end(), w.weight, w.country);
  deck.resize(kLastBank - kFirstBank + 1, 0);
  Shuffle(deck, rng);
  for (int c : kSubstituteBankCountries) {
    const auto it = std::find(deck.begin(), deck.end(), c);
    if (it - deck.begin() < 50) continue;
    std::iter_swap(it, std::find(deck.begin(), deck.end(), 0));
  }
  for (int n = kFirstBank; n <= kLastBank; ++n) world[n].country = deck[static_cast<size_t>(n - kFirstBank)];
}

}  // namespace

World::World() : slots_(kMaxEntity - kFirstCorp + 1) {
  for (int n = kFirstCorp; n <= kMaxEntity; ++n) {
    (*this)[n].slot = n;
    (*this)[n].industry = SlotIndustry(n);
  }
}

bool IsOperating(int industry) { return industry >= 3 && industry <= 69; }

int PickWeighted(std::span<const CountryWeight> pool, tess::Rng& rng) {
  int total = 0;
  for (const CountryWeight& w : pool) total += w.weight;
  int draw = static_cast<int>(rng.Range(0, total - 1));
  for (const CountryWeight& w : pool) {
    if (draw < w.weight) return w.country;
    draw -= w.weight;
  }
  return pool.front().country;
}

void ChooseActive(World& world, tess::Rng& rng) {
  ActivateBanks(world, rng);
  ActivateInsurers(world, rng);
  for (const Industry& ind : Industries()) {
    if (IsOperating(ind.num)) ActivateIndustry(world, ind, rng);
  }
  ActivateHoldingCompanies(world, rng);
}

void ChooseCountries(World& world, tess::Rng& rng) {
  std::vector<CountryWeight> mixed;
  DealBankCountries(world, rng);
  for (Entity& e : world.all()) {
    const Industry& ind = IndustryByNumber(e.industry);
    if (e.industry == kBankIndustry) continue;
    if (!PoolAddsForeign(ind.pool)) {
      e.country = PickWeighted(CountryPool(ind.pool), rng);
      continue;
    }
    mixed.assign(CountryPool(ind.pool).begin(), CountryPool(ind.pool).end());
    mixed.insert(mixed.end(), ForeignCountries().begin(), ForeignCountries().end());
    e.country = PickWeighted(mixed, rng);
  }
  // Fixed countries: the special slots and the funds by their kind (the game
  // sets the two trusts' own).
  for (int n : kForcedActive) world[n].country = n == 1431 ? 26 : 0;
  for (int n = kFirstFund; n <= kMaxEntity; ++n) world[n].country = 0;
  world[1582].country = 6;
  world[1583].country = 8;
  world[1585].country = 19;
  world[1593].country = 18;
}

World Generate(uint32_t seed) {
  tess::Rng rng(seed);
  World world;
  ChooseActive(world, rng);
  ChooseCountries(world, rng);
  ChooseSizes(world, rng);
  ChooseRatings(world, rng);
  ChooseFinancials(world, rng);
  ChooseLenders(world, rng);
  ChooseStakes(world, rng);
  ChooseNames(world, rng);
  return world;
}

}  // namespace worldgen
