// The shipped world files under data/: they read without a complaint, hang
// together (lenders, stakes, symbols), follow the generator's tables, and
// are exactly what the generator makes from its tables and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "setup/world_symbols.h"
#include "tools/worldgen/world_tables.h"
#include "world_files.h"

namespace {

using worldtest::EntityRecord;

const std::string kDataDir = WORLD_DATA_DIR;

class ShippedWorld : public ::testing::Test {
 protected:
  // Both files are parsed once for the whole suite and the tests share the result. A test must
  // only read them: operator[] on one of these maps would add a blank record that later tests
  // would see.
  static void SetUpTestSuite() {
    world_ = new worldtest::WorldData(
        worldtest::ReadWorldData(worldtest::ReadFileBytes(kDataDir + "/ZEP101.DAT")));
    names_ = new worldtest::NameData(
        worldtest::ReadNames(worldtest::ReadFileBytes(kDataDir + "/CORPNAME.DAT")));
  }
  static void TearDownTestSuite() {
    delete world_;
    delete names_;
  }

  // Throws std::out_of_range for a slot without a line, which fails the test at hand instead of
  // adding an empty record.
  static const EntityRecord& At(int n) { return world_->entities.at(n); }
  // A slot without a line counts as inactive, so a lender or stake that points nowhere fails an
  // expectation and the loop goes on.
  static bool Active(int n) {
    const auto it = world_->entities.find(n);
    return it != world_->entities.end() && it->second.st == 1;
  }

  static worldtest::WorldData* world_;
  static worldtest::NameData* names_;
};

worldtest::WorldData* ShippedWorld::world_ = nullptr;
worldtest::NameData* ShippedWorld::names_ = nullptr;

TEST_F(ShippedWorld, EveryLineReadsWithoutANotice) {
  EXPECT_TRUE(world_->ended);
  EXPECT_EQ(world_->notices, std::vector<std::string>{});
  EXPECT_EQ(names_->notices, std::vector<std::string>{});
  // The reader stores only industries numbered 1 to 71, so 71 records mean that no number is
  // missing.
  EXPECT_EQ(world_->industries.size(), 71u);
  for (int n = 11; n <= 1600; ++n) {
    EXPECT_TRUE(world_->entities.contains(n)) << "no line for slot " << n;
    EXPECT_TRUE(names_->names.contains(n)) << "no name for slot " << n;
  }
}

// Starting at 11, every industry must begin one past the last slot of the one before, so the table
// has neither gap nor overlap, and ending at 1601 means slot 1600 is its last. Only then is each
// company's industry, which the reader takes from the heading above it, compared with the table.
TEST_F(ShippedWorld, EverySlotCarriesTheIndustryOfItsRange) {
  int next = 11;
  for (const worldgen::Industry& ind : worldgen::Industries()) {
    EXPECT_EQ(ind.first, next) << "industry " << ind.num;
    next = ind.last + 1;
  }
  EXPECT_EQ(next, 1601);
  for (const auto& [n, e] : world_->entities) {
    EXPECT_EQ(e.industry, worldgen::SlotIndustry(n)) << "slot " << n;
  }
}

// The game tells entity kinds apart by number alone; the industry table
// the world is generated from must reserve the same numbers for them.
TEST(EntityRanges, AgreeWithTheIndustryOfEverySlot) {
  for (int n = tess::kFirstCorp; n <= tess::kMaxEntity; ++n) {
    const int ind = worldgen::SlotIndustry(n);
    // Both sides are compared as truth values, so a slot wrongly let into a kind fails just as one
    // wrongly left out does.
    EXPECT_EQ(tess::IsBank(n), ind == tess::kBankIndustry) << "slot " << n;
    EXPECT_EQ(tess::IsInsurer(n), ind == tess::kInsurerIndustry) << "slot " << n;
    EXPECT_EQ(tess::IsCompany(n), ind > tess::kInsurerIndustry && ind <= tess::kHoldingIndustry)
        << "slot " << n;
    // Holdings also count as companies in the check above; this one pins where their own stretch
    // begins and ends.
    EXPECT_EQ(n >= tess::kFirstHoldingSlot && n <= tess::kLastCompany, ind == tess::kHoldingIndustry)
        << "slot " << n;
    EXPECT_EQ(tess::IsFund(n), ind == tess::kFundIndustry) << "slot " << n;
    EXPECT_TRUE(tess::IsCorp(n) && !tess::IsPlayer(n) && !tess::IsSeries(n)) << "slot " << n;
  }
  for (int n = 1; n <= tess::kMaxPlayers; ++n) EXPECT_TRUE(tess::IsPlayer(n) && !tess::IsCorp(n)) << n;
  EXPECT_FALSE(tess::IsCorp(tess::kFirstSeries));
  EXPECT_TRUE(tess::IsSeries(tess::kFirstSeries) && tess::IsSeries(tess::kLastSeries));
}

TEST_F(ShippedWorld, IndustryNamesReadAsTheTextsExpect) {
  struct Case {
    int industry;
    std::string part;
  };
  const Case cases[] = {
      {14, "AEROSPACE"}, {21, "PHARMACEUTICALS"}, {22, "MEDICAL EQUIPMENT"},
      {65, "TV"},        {69, "ELECTRIC & GAS UTILITIES"}, {71, "EXCHANGE-TRADED FUNDS"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(world_->industries.at(c.industry).name.find(c.part), std::string::npos)
        << "industry " << c.industry << " is " << world_->industries.at(c.industry).name;
  }
  // The search above would also accept a longer name that contains this word; here the name must
  // be nothing else.
  EXPECT_EQ(world_->industries.at(21).name, "PHARMACEUTICALS");
  // The projection report shows 28 characters of an industry's name.
  for (const auto& [num, ind] : world_->industries) EXPECT_LE(ind.name.size(), 28u) << ind.name;
}

TEST_F(ShippedWorld, EveryActiveNonBankBorrowsFromAnActiveBank) {
  for (const auto& [n, e] : world_->entities) {
    // Industry 1 is the banks themselves, which need no lender. For the others an absent lender
    // reads as 0 and fails the lower bound of 11.
    if (e.st != 1 || e.industry == 1) continue;
    EXPECT_TRUE(e.lender >= 11 && e.lender <= 85 && Active(e.lender))
        << "slot " << n << " borrows from " << e.lender;
  }
  // Players borrow from a bank drawn among 11..60, funds from 39..60.
  for (int b = 11; b <= 60; ++b) EXPECT_TRUE(Active(b)) << "bank " << b;
}

TEST_F(ShippedWorld, StakesNameActiveCompaniesAndStayWithinLimits) {
  // Percentages summed per held company over all its holders: stakes of 20 and 15 in one company
  // make 35, and that sum is what the limit below applies to.
  std::map<int, int> heldPct;
  for (const auto& [n, e] : world_->entities) {
    EXPECT_LE(e.stakes.size(), 15u) << "holder " << n;
    for (const auto& [held, pct] : e.stakes) {
      EXPECT_TRUE(Active(held) && held != n) << n << " holds " << held;
      EXPECT_TRUE(pct > 0 && pct < 100) << n << " holds " << pct << "% of " << held;
      heldPct[held] += pct;
      // At() would throw for a slot without a line. Skipping it here lets the remaining stakes be
      // checked after the failure above has been recorded.
      if (!Active(held)) continue;
      // Looks one step back only: if 200 holds 300, then 300 must not list 200. Such a pair is
      // reported twice, once from each side.
      for (const auto& [back, backPct] : At(held).stakes) {
        EXPECT_NE(back, n) << n << " and " << held << " hold each other";
      }
    }
  }
  for (const auto& [held, pct] : heldPct) {
    EXPECT_LE(pct, worldgen::kMaxHeldPct) << "companies hold " << pct << "% of " << held;
  }
  // A world where nobody holds anybody would be a fault of its own.
  EXPECT_GT(heldPct.size(), 200u);
}

TEST_F(ShippedWorld, EveryOperatingIndustryHasActiveCompanies) {
  // Reading a missing key yields 0, so an industry without active companies fails the minimum
  // below instead of being passed over, and the funds' count is 0 when none is active.
  std::map<int, int> active;
  for (const auto& [n, e] : world_->entities) {
    if (e.st == 1) ++active[e.industry];
  }
  for (int ind = 3; ind <= 69; ++ind) {
    EXPECT_GE(active[ind], worldgen::kMinActive) << "industry " << ind;
    // An industry of more than 25 companies admits no new ones.
    EXPECT_LE(active[ind], worldgen::kMaxActive) << "industry " << ind;
  }
  // Funds are set up by the game in free slots.
  EXPECT_EQ(active[71], 0);
}

TEST_F(ShippedWorld, SymbolsAndNamesAreUnique) {
  std::set<std::string> symbols;
  std::set<std::string> names;
  for (const auto& [n, rec] : names_->names) {
    EXPECT_TRUE(rec.symbol.size() >= 1 && rec.symbol.size() <= 5 &&
                std::ranges::all_of(rec.symbol, [](char c) { return c >= 'A' && c <= 'Z'; }))
        << "slot " << n << " symbol '" << rec.symbol << "'";
    // insert() reports false in its second member when the value was already there, which is how a
    // duplicate shows.
    EXPECT_TRUE(symbols.insert(rec.symbol).second) << "symbol " << rec.symbol << " twice";
    std::string key = rec.name;
    // Names are compared in capitals, so two that differ only in case count as the same. The cast
    // is needed because accented bytes are negative where char is signed, and toupper is undefined
    // for those.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(rec.name.empty()) << "slot " << n;
    EXPECT_TRUE(names.insert(key).second) << "name " << rec.name << " twice";
    EXPECT_TRUE(rec.country >= 0 && rec.country <= 53) << "slot " << n;
  }
}

TEST_F(ShippedWorld, SpecialSlotsCarryTheirSymbols) {
  for (const tess::SymbolSlot& s : tess::kSpecialSlots) {
    EXPECT_EQ(names_->names.at(s.slot).symbol, s.symbol) << "slot " << s.slot;
    EXPECT_TRUE(Active(s.slot)) << "slot " << s.slot;
  }
  // The two trusts are checked for their symbols only; unlike the slots above, they need not be
  // active.
  EXPECT_EQ(names_->names.at(tess::kBitcoinTrust).symbol, tess::kBitcoinTrustSymbol);
  EXPECT_EQ(names_->names.at(tess::kEthereumTrust).symbol, tess::kEthereumTrustSymbol);
}

// Share of each class among the active operating companies.
template <typename Key>
std::map<Key, double> Shares(const worldtest::WorldData& w, Key (*key)(const EntityRecord&)) {
  // Counts first, then divides by the number of companies counted: 30 of 120 gives 0.25. With no
  // active company the map stays empty and the division is never reached. Callers must name Key,
  // since it cannot be deduced from a lambda.
  std::map<Key, double> shares;
  int count = 0;
  for (const auto& [n, e] : w.entities) {
    if (e.st != 1 || e.industry < 3 || e.industry > 69) continue;
    shares[key(e)] += 1;
    ++count;
  }
  for (auto& [k, v] : shares) v /= count;
  return shares;
}

TEST_F(ShippedWorld, SizesAndRatingsFollowTheirDistributions) {
  // A class that no company has reads as a share of 0 and is held against its expected share. A
  // company without a size is counted under -1 and so lowers the shares of the real classes.
  auto sizes = Shares<int>(*world_, [](const EntityRecord& e) { return e.size; });
  for (size_t c = 0; c < worldgen::kSizeShares.size(); ++c) {
    EXPECT_NEAR(sizes[static_cast<int>(c)], worldgen::kSizeShares[c], worldgen::kShareTolerance)
        << "size class " << c;
  }
  auto ratings = Shares<std::string>(*world_, [](const EntityRecord& e) { return e.rating; });
  for (size_t r = 0; r < worldgen::kRatings.size(); ++r) {
    const std::string rating(worldgen::kRatings[r]);
    EXPECT_NEAR(ratings[rating], worldgen::kRatingShares[r], worldgen::kShareTolerance) << rating;
  }
}

TEST_F(ShippedWorld, BanksStayOutOfTheCountriesThatBankAbroad) {
  std::set<int> activeBankCountries;
  // Inactive banks must keep out of the barred countries too, but only active ones count towards
  // the substitute countries below.
  for (int b = 11; b <= 85; ++b) {
    const int country = names_->names.at(b).country;
    EXPECT_EQ(std::ranges::count(worldgen::kCountriesWithoutBanks, country), 0)
        << "bank " << b << " in country " << country;
    if (Active(b)) activeBankCountries.insert(country);
  }
  for (int c : worldgen::kSubstituteBankCountries) {
    EXPECT_TRUE(activeBankCountries.contains(c)) << "no bank in country " << c;
  }
}

TEST_F(ShippedWorld, EverySectorFundFindsFifteenCompaniesWithAFloat) {
  struct Fund {
    int slot;
    std::vector<int> fits;  // industries, or countries for the East Asia fund
  };
  const Fund funds[] = {
      {1586, {3, 18, 55, 67, 68}}, {1587, {4, 10, 24, 26, 30, 35, 39, 40, 61, 64}},
      {1588, {7, 8, 63, 69}}, {1589, {15, 17, 28, 34, 46, 57}}, {1590, {4, 21, 22, 43, 56}},
      {1591, {41, 42, 43, 44, 45, 46, 47, 48, 57}}, {1592, {11, 16, 23, 25, 52}},
      {1593, {8, 18, 22, 26, 27, 28, 35, 40, 47, 48}}, {1594, {13, 14, 20, 49, 53, 54, 64}},
      {1595, {1, 2, 37}}, {1596, {17, 19, 28, 31, 32, 33, 34, 58, 60, 66}},
      {1597, {5, 6, 59, 60, 63}}, {1598, {27, 29, 36, 39, 62, 65}},
      {1599, {7, 9, 12, 15, 33, 50}}, {1600, {6, 9, 12, 20, 33, 50, 51}},
  };
  std::map<int, int> heldPct;
  for (const auto& [n, e] : world_->entities) {
    for (const auto& [held, pct] : e.stakes) heldPct[held] += pct;
  }
  for (const Fund& f : funds) {
    int fitting = 0;
    for (const auto& [n, e] : world_->entities) {
      // Slot 1593 lists countries, which come from the names file; the other funds list
      // industries.
      const int key = f.slot == 1593 ? names_->names.at(n).country : e.industry;
      const bool fits = std::ranges::count(f.fits, key) > 0;
      // A company nobody holds reads as 0 and fits. One held to 85% still leaves 15% in other
      // hands, while one at 86% is not counted.
      if (e.st == 1 && n <= 1580 && fits && heldPct[n] <= 85) ++fitting;
    }
    EXPECT_GE(fitting, 15) << "fund " << f.slot;
    // The fund slots must ship inactive.
    EXPECT_EQ(At(f.slot).st, 0) << "fund " << f.slot;
  }
}

TEST_F(ShippedWorld, NamesAreCp1252Bytes) {
  // An accented letter of cp1252 is one byte from 0xC0 up; UTF-8 would add
  // continuation bytes 0x80..0xBF, which no name of ours contains.
  const std::string bytes = worldtest::ReadFileBytes(kDataDir + "/CORPNAME.DAT");
  bool accented = false;
  for (unsigned char c : bytes) {
    EXPECT_FALSE(c >= 0x80 && c < 0xC0) << "byte " << int{c};
    accented = accented || c >= 0xC0;
  }
  // Without one accented byte the loop above would pass on plain ASCII and say nothing about the
  // encoding.
  EXPECT_TRUE(accented);
}

TEST(WorldGenerator, RegeneratesTheShippedFilesByteForByte) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("worldgen-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command = std::string("'") + WORLDGEN_PATH + "' '" + dir.string() + "'";
  // A failed run ends the test here, since there would be no complete output to compare; the
  // directory then stays behind.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* file : {"ZEP101.DAT", "CORPNAME.DAT"}) {
    const std::string made = worldtest::ReadFileBytes((dir / file).string());
    // ReadFileBytes gives an empty string for a file it cannot open, so two missing files would
    // compare equal without this check.
    EXPECT_FALSE(made.empty()) << file;
    EXPECT_TRUE(made == worldtest::ReadFileBytes(kDataDir + "/" + file)) << file << " differs";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
