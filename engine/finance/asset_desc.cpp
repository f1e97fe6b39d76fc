// Names an operating asset of a company: a word by industry, and a place
// drawn from the countries, their financial cities and regional words.
#include "engine/finance/asset_desc.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/int_set.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Builds a short phrase such as "Texas brewery" for something a company could sell and leaves it
// in AssetSaleText, where the sale headline reads it. A place is handled as a number until the
// end: it is drawn for the company, narrowed by industry, possibly moved or dropped while the
// asset word is chosen, and only then turned into a name. Choices mix draws from g.rng with
// remainders of g.Seed, which goes up by one per description. Adding, removing or reordering a
// draw therefore shifts the random numbers of whatever is drawn later.
constexpr int32_t kUnitedStates = 0;
constexpr int32_t kCanada = 6;
constexpr int32_t kCountries = 52;       // places 1..52; their cities 53..104
constexpr int32_t kFirstRegion = 105;    // the regional words 105..124
constexpr int32_t kLastRegion = 124;
constexpr int32_t kCanadianWord = 113;

// Place 105 is element 0, so the count must match 105..124. The order matters too: the first
// eight, 105..112, are the United States words that PickPlace and PlacePolicy fall back on by
// arithmetic.
const std::array<const char*, 20> kRegions = {
    "East Coast",    "west coast",     "Midwest",  "sunbelt",        "southeastern", "New England", "California",
    "Texas",         "Canadian",       "Latin American", "European", "overseas",     "North American",
    "Korean",        "Taiwan",         "Singapore",      "Malaysian", "Dutch",       "Brazilian",   "Japanese"};

bool Between(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Companies at home in North America pick a regional word; others any
// country or city but their own.
int32_t PickPlace(GameState& g, int32_t n) {
  // This draw is made for North American companies as well, although theirs is replaced below.
  auto p = static_cast<int32_t>(g.rng.Range(1, 104));
  const int32_t home = g.Country(n);
  if (home == kUnitedStates || home == kCanada) {
    p = static_cast<int32_t>(g.rng.Range(kFirstRegion, kLastRegion));
    // A Canadian company would not call its own asset "Canadian", so 113 is lowered by 1 to 8,
    // landing on one of the United States words 105..112.
    if (home == kCanada && p == kCanadianWord) p = kCanadianWord - (static_cast<int32_t>(text::Int(8 * g.rng.Rnd())) + 1);
  } else if (p == home) {
    // Stepping to the next number avoids a second draw: home 12 drawn as 12 gives 13, and home 52
    // gives 53, the first city.
    p += 1;
    if (p > 104) p -= 3;
  }
  return p;
}

bool HomeRegionsOnly(int32_t ind) {
  return In(ind, {3, 5, 6, 11, 13, 14, 15, 17, 27, 28, 29, 31, 39, 55, 56, 57, 62, 63, 64, 65, 69}) ||
         Between(ind, 41, 48);
}

// Returns 0 for no place at all. The first list includes industries whose words can name a place
// themselves, such as "Alaskan operation" or "Beijing plant".
int32_t PlacePolicy(int32_t ind, int32_t p) {
  if (In(ind, {8, 16, 23, 25, 52, 53, 54, 67, 68})) return 0;
  if (!HomeRegionsOnly(ind)) return p;
  // The two steps fold the foreign words onto the United States ones: 113..120 become 105..112 at
  // once, while 121..124 become 113..116 and then 109..112. Countries and cities, below 105, give
  // no place.
  if (p > 112) p -= 8;
  if (p > 112) p -= 4;
  return p < kFirstRegion ? 0 : p;
}

// Oil reserves and mines lie in a country, not a city, and not in a few
// countries that have none.
void ResourcePlace(int32_t& p, bool oil) {
  // A city maps to the country 52 below it, so 60 becomes 8. Regional words pass through
  // unchanged.
  if (Between(p, kCountries + 1, 104)) p -= kCountries;
  if (oil && In(p, {12, 18, 20, 30, 40, 46, 50})) p += 1;
  if (!oil && In(p, {12, 18, 30, 40, 46, 50})) p -= 1;
}

// The state a word choice works on: the draw, the counter and the place.
struct Pick {
  // p refers to the caller's variable, so a word function that changes it also changes the place
  // printed before the word.
  GameState& g;
  int32_t ind;
  int32_t& p;
  // True with a chance of 1 - above / scale, so Draw(4, 2.5) holds in 37.5% of cases. Each call
  // uses up one random number.
  bool Draw(double scale, double above) { return scale * g.rng.Rnd() > above; }
  bool SeedIs(int32_t k, int32_t j) const { return g.Seed % k == j; }
};

// Four separate draws, where a later success overwrites an earlier one. The last word therefore
// gets its full 1/6, "hybrid minicar unit" gets 5/6 * 1/3 = 5/18, and "auto plant" is left with
// 5/54.
std::string AutoWord(Pick& k) {
  std::string w = "auto plant";
  if (k.Draw(6, 2)) w = "light truck unit";
  if (k.Draw(6, 3)) w = "S.U.V. facility";
  if (k.Draw(6, 4)) w = "hybrid minicar unit";
  if (k.Draw(6, 5)) w = "hybrid car facility";
  return w;
}

std::string PropertyWord(Pick& k) {
  if (k.ind != 5 || !k.Draw(4, 2)) return "properties";
  if (k.SeedIs(4, 1)) return "raw land";
  if (k.SeedIs(4, 2)) return "development";
  return "land holdings";
}

// In industry 49 the seed overrides the drawn word in two cases of three, but the draw is still
// used up.
std::string PlantWord(Pick& k) {
  std::string w = k.Draw(4, 2) ? "facility" : "plant";
  if (k.ind == 49 && k.SeedIs(3, 1)) w = "solar unit";
  if (k.ind == 49 && k.SeedIs(3, 2)) w = "windfarm unit";
  return w;
}

std::string OilWord(Pick& k) {
  if (!k.Draw(4, 2.5)) return "oil refinery";
  // Only reserves are moved to a country; a refinery, returned above, may stand in a city.
  ResourcePlace(k.p, true);
  if (k.SeedIs(3, 1)) return "oil field";
  if (k.SeedIs(3, 2)) return "oil holdings";
  return "oil & gas reserves";
}

// Picks by the remainder of the seed without using a random number. An index past the end of the
// list takes the last word.
std::string BySeed(Pick& k, int32_t mod, std::initializer_list<const char*> words) {
  const auto j = static_cast<size_t>(k.g.Seed % mod);
  return *(words.begin() + std::min(j, words.size() - 1));
}

std::string RailWord(Pick& k) {
  if (!k.Draw(3, 1)) return "rail assets";
  // Rolling stock moves about, so the place is dropped.
  k.p = 0;
  return "rolling stock";
}

std::string AerospaceWord(Pick& k) {
  if (k.g.Year <= k.g.StartYear + 15 || k.g.Seed % 4 == 0) return "aircraft plant";
  k.p = 0;
  // Remainder 0 has already returned above, so the first entry is never chosen; it only keeps the
  // other words at indexes 1 to 3.
  return BySeed(k, 4, {"", "lunar base", "asteroid mining division", "space weapons division"});
}

std::string ShippingWord(Pick& k) {
  std::string w = "containerships";
  if (k.Draw(4, 3)) w = "several vessels";
  if (k.Draw(4, 3.5)) w = "older vessels";
  // Tested last at 62.5%, this overrides whichever vessel word was chosen before it.
  if (k.Draw(4, 1.5)) w = "western pacific line";
  return w;
}

std::string TechWord(Pick& k) {
  std::string w = "operations";
  if (k.Draw(3, 1)) w = "software division";
  if (k.Draw(3, 2)) w = "Internet division";
  // The random number is drawn before the year is tested, so the sequence of draws is the same in
  // early and late years.
  if (3 * k.g.rng.Rnd() < 1 && k.g.Year > 2018) w = k.SeedIs(3, 1) ? "robotics division" : "bio-memory unit";
  return w;
}

std::string DrinkWord(Pick& k) {
  std::string w = "bottling plant";
  if (k.Draw(3, 2)) w = "soft drink operation";
  if (3 * k.g.rng.Rnd() < 1) w = "fruit juice operation";
  return w;
}

std::string ChipWord(Pick& k) {
  std::string w = k.SeedIs(3, 1) ? "solar division" : "operation";
  if (k.Draw(6, 2)) w = "DRAM facility";
  if (k.Draw(6, 4)) w = "wafer fab plant";
  return w;
}

std::string AirlineWord(Pick& k) {
  std::string w = k.Draw(2, 1) ? "older planes" : "newer aircraft";
  if (k.SeedIs(4, 1)) w = "East Asian operations";
  if (k.SeedIs(4, 2)) w = "European ground operation";
  return w;
}

std::string ImportWord(Pick& k) {
  std::string w = k.Draw(3, 2) ? "Mexican operation" : "Sao Paolo factory";
  if (k.SeedIs(4, 1)) w = "Mumbai assembly plant";
  if (k.SeedIs(4, 2)) w = "Beijing plant";
  return w;
}

// Without a place, p > 0 fails first, so no random number is drawn and the word stays
// "facilities".
std::string HealthWord(Pick& k) {
  std::string w = "facilities";
  if (k.p > 0 && k.Draw(4, 2)) w = "HMO operation";
  if (k.p > 0 && k.Draw(4, 3)) w = "hospitals";
  return w;
}

std::string RestaurantWord(Pick& k) {
  std::string w = "restaurants";
  if (k.p > 0 && k.Draw(4, 2)) w = "division";
  if (k.Draw(4, 3)) w = "outlets";
  return w;
}

// Industries with one word and no variants.
const char* PlainWord(int32_t ind) {
  if (In(ind, {10, 26, 63})) return "division";
  if (In(ind, {13, 30, 39, 64})) return "operation";
  if (In(ind, {18, 38, 55, 66})) return "factory";
  if (In(ind, {22, 40})) return "facility";
  if (In(ind, {36, 37})) return "offices";
  switch (ind) {
    case 12: return "steel mill";
    case 17: return "brewery";
    case 19: return "textile mill";
    case 31: return "cigar operation";
    case 33: return "paper mill";
    case 62: return "unit";
    case 65: return "cable properties";
    default: return nullptr;
  }
}

std::string IndustryWordA(Pick& k) {
  const int32_t ind = k.ind;
  if (In(ind, {3, 67, 68})) return AutoWord(k);
  if (In(ind, {4, 21})) return k.Draw(4, 3) ? "research labs" : "laboratories";
  if (In(ind, {5, 59})) return PropertyWord(k);
  if (In(ind, {6, 32, 49, 60})) return PlantWord(k);
  if (ind == 7) return OilWord(k);
  if (ind == 8) return BySeed(k, 5, {"seismic division", "drilling rigs", "semi-submersible rigs",
                                     "arctic operations", "Alaskan operation"});
  if (In(ind, {9, 50})) {
    ResourcePlace(k.p, false);
    return "mining properties";
  }
  if (ind == 11) return RailWord(k);
  if (ind == 14) return AerospaceWord(k);
  // The draw comes first in the condition, so industry 28 uses a random number even though its
  // answer is fixed. Industry 15 gets "farm land" one time in three.
  if (In(ind, {15, 28})) return k.Draw(3, 1) || ind == 28 ? "packing plant" : "farm land";
  if (ind == 16) return BySeed(k, 5, {"older aircraft", "South Pacific routes", "equipment",
                                      "gates and landing rights", "European route system"});
  if (In(ind, {20, 51})) return k.Draw(4, 2.5) ? "petrochemicals unit" : "chemical plant";
  return "";
}

std::string IndustryWordB(Pick& k) {
  const int32_t ind = k.ind;
  if (ind == 23) return ShippingWord(k);
  if (ind == 24) return TechWord(k);
  if (ind == 25) return k.Draw(3, 2) ? "Texas operation" : "equipment";
  if (ind == 27) return BySeed(k, 3, {"printing plant", "e-book division", "online subscriber unit"});
  if (ind == 34) return DrinkWord(k);
  if (ind == 35) return ChipWord(k);
  if (Between(ind, 41, 48)) return k.Draw(3, 2) ? "outlets" : "stores";
  if (ind == 52) return AirlineWord(k);
  if (In(ind, {53, 54})) return ImportWord(k);
  if (ind == 56) return HealthWord(k);
  if (ind == 57) return RestaurantWord(k);
  if (In(ind, {58, 61})) return k.Draw(3, 2) ? "manufacturing facility" : "manufacturing unit";
  if (ind == 69) return BySeed(k, 6, {"generating plant", "nuclear facility", "power plant", "wind farm",
                                      "solar farm", "geothermal unit"});
  // Catches the industries that no earlier test names.
  return k.SeedIs(3, 2) ? "unit" : "division";
}

std::string IndustryWord(Pick& k) {
  if (const char* plain = PlainWord(k.ind)) return plain;
  std::string w = IndustryWordA(k);
  // An empty word from the first half means it does not know the industry, so its branches must
  // never return one for an industry they handle.
  return w.empty() ? IndustryWordB(k) : w;
}

// Matches whole names exactly, including case, which is why PlaceName passes them through
// MixedCase first. Cities and countries not listed are used as they stand.
std::string Adjective(GameState& g, const std::string& place) {
  static const std::array<std::pair<const char*, const char*>, 8> kNamed = {{{"Germany", "German"},
                                                                             {"France", "French"},
                                                                             {"Spain", "Spanish"},
                                                                             {"Japan", "Japanese"},
                                                                             {"Belgium", "Belgian"},
                                                                             {"Canada", "Canadian"},
                                                                             {"Brazil", "Brazilian"},
                                                                             {"Sweden", "Swedish"}}};
  for (const auto& [name, adjective] : kNamed)
    if (place == name) return adjective;
  for (const char* name : {"Australia", "Austria", "Korea", "Russia", "India"})
    if (place == name) return place + "n";
  if (place == "United Kingdom") return 2 * g.rng.Rnd() > 1 ? "U.K." : "British";
  return place;
}

// Needs p of at least 1, since 0 means no place. Numbers 53..104 become cities 1..52, and a number
// above 124 throws from at().
std::string PlaceName(GameState& g, int32_t p) {
  if (p >= kFirstRegion) return kRegions.at(static_cast<size_t>(p - kFirstRegion));
  const std::string name = p <= kCountries ? g.CountryName(p) : g.CountryCity(p - kCountries);
  return Adjective(g, text::MixedCase(name));
}

std::string CollapseBlanks(std::string s) {
  // The search resumes at the same position after each erase, so a run of three or more blanks
  // also shrinks to one.
  for (size_t at = s.find("  "); at != std::string::npos; at = s.find("  ", at)) s.erase(at, 1);
  return s;
}

void Describe(GameState& g, int32_t n) {
  ++g.Seed;
  int32_t p = PickPlace(g, n);
  Pick k{g, g.IndNum(n), p};
  // Must come before the word is chosen, because some word functions test whether a place is left,
  // and the name may be built only afterwards, because others change it.
  p = PlacePolicy(k.ind, p);
  std::string word = IndustryWord(k);
  const auto v = g.rng.Range(1, 10);
  std::string place;
  if (p > 0) {
    place = PlaceName(g, p) + " ";
    // With a place, v of 8 or 9 gives "operating assets" and 10 gives "unit", replacing the
    // industry's word in 30% of cases.
    if (v > 7) word = "operating assets";
    if (v > 9) word = "unit";
  } else if (2 * g.rng.Rnd() > 1) {
    if (v > 5) word = "capital assets";
    if (v > 7) word = "business assets";
    if (v > 9) word = "assets";
  }
  // Assigned as the last step, so a description broken off earlier leaves the old text;
  // SaleHeadline clears it beforehand and writes no headline if it is still empty.
  g.AssetSaleText = CollapseBlanks(place + word);
}

}  // namespace

// The message text reports COCNT, while the last callback returns the company described. In a weak
// sister's sale these differ: COCNT is the buyer and company the seller.
void AssetDesc(GameState& g, int32_t company) {
  Trap(
      g, "AssetDesc", [&] { Describe(g, company); }, [&] { return "  CoCount #" + text::Str(g.COCNT); },
      [&] { return company; });
}

}  // namespace tess
