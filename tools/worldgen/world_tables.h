// The curated tables the shipped world is generated from: the industries with
// their demand figures and slot ranges, the size and rating distributions, and
// where companies are incorporated. The world test reads the same tables to
// check the generated files against them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"

namespace worldgen {

using tess::kBitcoinTrust;
using tess::kEthereumTrust;
using tess::kFirstBank;
using tess::kFirstCompany;
using tess::kFirstCorp;
using tess::kFirstFund;
using tess::kFirstHoldingSlot;
using tess::kFirstInsurer;
using tess::kLastBank;
using tess::kLastCompany;
using tess::kLastInsurer;
using tess::kMaxEntity;
using tess::kBankIndustry;
using tess::kFundIndustry;
using tess::kHoldingIndustry;
using tess::kInsurerIndustry;

// Where companies of an industry are incorporated (see CountryPool).
enum class Pool {
  kGeneral, kDomestic, kUnitedStates, kNorthAmericaAutos, kEuropeAutos,
  kAsiaAutos, kGold, kBaseMetals, kShipping, kOil, kTextiles, kChips,
  kTobacco, kDrinks, kPharma, kElectronics, kComputers, kAirlines, kBanks,
};

struct Industry {
  int num;
  std::string_view name;  // as the game shows it, upper case
  int idgro;              // long-term demand growth, percent
  int idvol;              // demand volatility, percent
  int first, last;        // the slots reserved for the industry
  int scale;              // size bias of its companies, -2 (small) .. 3 (giants)
  Pool pool;
};

// All 71 industries, in number order.
std::span<const Industry> Industries();
const Industry& IndustryByNumber(int num);
// The industry a slot 11..1600 is reserved for.
int SlotIndustry(int slot);

struct CountryWeight {
  int country;  // 0..53, 0 = United States
  int weight;
};
// The countries of a pool with their weights; the general and the domestic
// pool are the United States plus ForeignCountries().
std::span<const CountryWeight> CountryPool(Pool pool);
bool PoolAddsForeign(Pool pool);
std::span<const CountryWeight> ForeignCountries();

// Countries whose companies bank abroad: no bank is incorporated there.
inline constexpr std::array<int, 9> kCountriesWithoutBanks{22, 48, 17, 49, 14, 20, 9, 21, 35};
// The countries a newly founded insurer of those countries borrows in instead.
inline constexpr std::array<int, 7> kSubstituteBankCountries{2, 8, 25, 45, 12, 5, 27};

// Size classes ("MAG=", 0..12) of the active operating companies: the target
// share of each class. A few giants, many mid-size and small companies.
inline constexpr std::array<double, 13> kSizeShares{
    0.07, 0.10, 0.13, 0.17, 0.16, 0.12, 0.10, 0.07, 0.04, 0.022, 0.01, 0.006, 0.002};

inline constexpr std::array<std::string_view, 10> kRatings{
    "AAA", "AA", "A", "BBB", "BB", "B", "CCC", "CC", "C", "D"};
// Target share of each rating among the active operating companies: most are
// investment grade (BBB or better), with a tail of junk. None starts at "D":
// the game lends a "D" company more than all its assets, so it would open
// the game insolvent.
inline constexpr std::array<double, 10> kRatingShares{
    0.02, 0.06, 0.20, 0.32, 0.20, 0.12, 0.04, 0.02, 0.02, 0.0};

// How far a generated share may stray from its target (absolute).
inline constexpr double kShareTolerance = 0.02;

// Active operating companies per industry: this share of the range, at least
// kMinActive and at most kMaxActive (an industry of more than 25 companies
// stops admitting new ones).
inline constexpr double kActiveShare = 0.64;
inline constexpr int kMinActive = 4;
inline constexpr int kMaxActive = 25;

// At most this much of a company is held by other corporations in the
// shipped world, so that every company keeps a public float.
inline constexpr int kMaxHeldPct = 90;

}  // namespace worldgen
