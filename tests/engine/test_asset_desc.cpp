/*
 * Checks the short texts AssetDesc writes into AssetSaleText for a company selling assets, such as
 * a place followed by an asset word. The texts are random, so each test draws hundreds of them for
 * one industry and country and checks them as a group: PlaceOf strips the asset word, and what
 * remains is compared with places that may, must or must not occur. The fixture's one company is
 * reused, with its industry and country set before each batch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/finance/asset_desc.h"
#include "setup/currency.h"
#include "tests/support/game_fixture.h"
#include "text/strings.h"

namespace tess::testing::asset_desc_test {
namespace {

constexpr int32_t kCo = 700;
constexpr int kDraws = 300;

// Places are compared exactly, so the mixed capitals here have to match the engine's spelling.
const std::vector<std::string> kRegions = {
    "East Coast", "west coast", "Midwest",        "sunbelt", "southeastern", "New England", "California",
    "Texas",      "Canadian",   "Latin American", "European", "overseas",   "North American", "Korean",
    "Taiwan",     "Singapore",  "Malaysian",      "Dutch",    "Brazilian",  "Japanese"};

class AssetDescTest : public GameTest {
 protected:
  AssetDescTest() {
    LoadCountries(g);
    g.ST(kCo) = 1;
    g.Year = g.StartYear = 2030;
  }

  // The texts of many draws for a company of `industry` in `country`.
  std::vector<std::string> Draws(int32_t industry, int32_t country) {
    g.IndNum(kCo) = industry;
    g.Country(kCo) = country;
    std::vector<std::string> out;
    for (int i = 0; i < kDraws; ++i) {
      // Clearing first means that a call which writes nothing shows up as an empty text instead of
      // repeating the previous draw.
      g.AssetSaleText.clear();
      AssetDesc(g, kCo);
      out.push_back(g.AssetSaleText);
    }
    return out;
  }

  // The place in front of one of the words a text may end in; "" without.
  static std::string PlaceOf(const std::string& text, const std::vector<std::string>& words) {
    // The blank before the word keeps "unit" from matching the end of a longer word. For "East
    // Coast division", 19 characters less 8 and the blank leave the 10 of "East Coast". A text
    // that is only the asset word gives "".
    for (const std::string& w : words)
      if (text.size() > w.size() && text.ends_with(" " + w)) return text.substr(0, text.size() - w.size() - 1);
    return "";
  }
};

// Industry 10's own word and those that replace it with or without a place.
const std::vector<std::string> kDivisionWords = {"operating assets", "division", "unit"};

TEST_F(AssetDescTest, ANorthAmericanCompanyGetsOnlyRegionalPlaces) {
  for (const int32_t country : {0, 6}) {
    int placed = 0;
    for (const std::string& text : Draws(10, country)) {
      const std::string place = PlaceOf(text, kDivisionWords);
      if (place.empty()) continue;
      ++placed;
      EXPECT_NE(std::find(kRegions.begin(), kRegions.end(), place), kRegions.end()) << text;
      if (country == 6) {
        EXPECT_NE(place, "Canadian") << text;
      }
    }
    // Texts without a place are skipped above, so this makes sure the region check really ran, on
    // more than 150 of the 300 draws.
    EXPECT_GT(placed, kDraws / 2) << country;
  }
}

TEST_F(AssetDescTest, IndustriesWithoutPlacesNameOnlyTheirAssets) {
  const std::set<std::string> generic = {"capital assets", "business assets", "assets"};
  const struct {
    int32_t industry;
    std::set<std::string> words;
  } cases[] = {
      {8, {"seismic division", "drilling rigs", "semi-submersible rigs", "arctic operations", "Alaskan operation"}},
      {16, {"older aircraft", "South Pacific routes", "equipment", "gates and landing rights",
            "European route system"}},
      {23, {"containerships", "several vessels", "older vessels", "western pacific line"}},
      {25, {"equipment", "Texas operation"}},
      {52, {"newer aircraft", "older planes", "East Asian operations", "European ground operation"}},
      {53, {"Sao Paolo factory", "Mexican operation", "Mumbai assembly plant", "Beijing plant"}},
      {54, {"Sao Paolo factory", "Mexican operation", "Mumbai assembly plant", "Beijing plant"}},
      {67, {"auto plant", "light truck unit", "S.U.V. facility", "hybrid minicar unit", "hybrid car facility"}},
      {68, {"auto plant", "light truck unit", "S.U.V. facility", "hybrid minicar unit", "hybrid car facility"}},
  };
  for (const auto& c : cases) {
    // The whole text must be in one of the two sets, so a place put in front would fail. The
    // second country shows that these industries keep their fixed texts elsewhere too.
    for (const int32_t country : {0, 16}) {
      for (const std::string& text : Draws(c.industry, country))
        EXPECT_TRUE(c.words.contains(text) || generic.contains(text)) << c.industry << ": " << text;
    }
  }
}

// An Argentinian company (1) is never placed in its own country.
TEST_F(AssetDescTest, CountriesBecomeAdjectivesAndNoTextHasADoubleBlank) {
  std::set<std::string> places;
  // Four rounds give 1,200 texts, enough draws for each place required below to be expected at
  // least once.
  for (int i = 0; i < 4; ++i) {
    for (const std::string& text : Draws(10, 1)) {
      EXPECT_EQ(text.find("  "), std::string::npos) << text;
      places.insert(PlaceOf(text, kDivisionWords));
    }
  }
  // Only the bare country names are ruled out here. Cities may stay, and Buenos Aires must even
  // appear although the company is Argentinian.
  for (const char* never : {"Germany", "United Kingdom", "France", "Australia", "Argentina"})
    EXPECT_FALSE(places.contains(never)) << never;
  for (const char* seen : {"German", "British", "U.K.", "French", "Australian", "Frankfurt", "Buenos Aires"})
    EXPECT_TRUE(places.contains(seen)) << seen;
}

TEST_F(AssetDescTest, MinesLieInCountriesThatHaveThem) {
  std::set<std::string> places;
  // PlaceOf finds a place only before a word it is given, so this industry needs a list with its
  // own "mining properties".
  const std::vector<std::string> words = {"mining properties", "operating assets", "unit"};
  for (int i = 0; i < 4; ++i)
    for (const std::string& text : Draws(9, 1)) places.insert(PlaceOf(text, words));
  // These are places without mines, in the spelling a text would use. Frankfurt is barred as a
  // city, while "German" must still occur.
  for (const char* never : {"Frankfurt", "Tokyo", "Denmark", "Hong Kong", "Netherlands", "Singapore", "Switzerland",
                            "British", "U.K."})
    EXPECT_FALSE(places.contains(never)) << never;
  // Cities give way to their countries.
  EXPECT_TRUE(places.contains("German"));
}

TEST_F(AssetDescTest, EveryCallAdvancesTheCounter) {
  // Seed is a plain counter here, separate from the random generator. Draws never resets it, so
  // 300 calls take it from 41 to 341.
  g.Seed = 41;
  Draws(10, 0);
  EXPECT_EQ(g.Seed, 41 + kDraws);
}

}  // namespace
}  // namespace tess::testing::asset_desc_test
