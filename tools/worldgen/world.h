// The shipped world as the generator builds it: one entry per entity slot
// 11..1600, turned into the world data file and the company-name file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/rng.h"
#include "tools/worldgen/world_tables.h"

namespace worldgen {

// The fixed seed of the shipped world.
inline constexpr uint32_t kWorldSeed = 20260108;

struct Stake {
  int held;  // entity number
  int pct;   // whole percentage of the held company
};

struct Entity {
  int slot = 0;
  int industry = 0;
  bool active = false;
  int country = 0;
  std::string symbol;
  std::string name;    // UTF-8
  int size = -1;       // size class "MAG=", -1 = not written
  std::string rating;  // "CR=", empty = not written
  int lender = 0;      // "BA%="
  int growth = 0;      // "GR%="
  int payout = 0;      // "DV%="
  int profit = 0;      // "PL1=", 0 = not written
  int cash = 0;        // "CASH=", 0 = not written
  int bonds = 0;       // "JBOS=", 0 = none
  std::string coupon;  // "BCOUP=", with bonds
  std::vector<Stake> stakes;
};

class World {
 public:
  World();
  Entity& operator[](int slot) { return slots_[slot - kFirstCorp]; }
  const Entity& operator[](int slot) const { return slots_[slot - kFirstCorp]; }
  std::span<Entity> all() { return slots_; }
  std::span<const Entity> all() const { return slots_; }

 private:
  std::vector<Entity> slots_;
};

World Generate(uint32_t seed = kWorldSeed);

// The steps of Generate, in their order.
void ChooseActive(World& world, tess::Rng& rng);
void ChooseCountries(World& world, tess::Rng& rng);
void ChooseSizes(World& world, tess::Rng& rng);
void ChooseRatings(World& world, tess::Rng& rng);
void ChooseFinancials(World& world, tess::Rng& rng);
void ChooseLenders(World& world, tess::Rng& rng);
void ChooseStakes(World& world, tess::Rng& rng);
void ChooseNames(World& world, tess::Rng& rng);

// The two files as bytes: cp1252 text, lines ended by CR LF.
std::string WorldDataFile(const World& world);
std::string CompanyNameFile(const World& world);
// The largest companies of each industry with their size, rating, country
// and controlling holder, for a review of the world.
std::string LargestCompaniesReport(const World& world);

// Small helpers shared by the steps.
bool IsOperating(int industry);
// The size base of an entity's size class, millions of U.S. dollars.
int SizeBase(const Entity& e);
int PickWeighted(std::span<const CountryWeight> pool, tess::Rng& rng);
template <typename T>
void Shuffle(std::vector<T>& items, tess::Rng& rng) {
  for (size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[static_cast<size_t>(rng.Range(0, static_cast<int64_t>(i) - 1))]);
  }
}

}  // namespace worldgen
