// Saved games holding one value no game can reach: each is refused with the
// damaged-file notice naming the part of the file, whether it is opened
// into a program without a game or over a loaded one, which stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bad_saved_game_fixture.h"

namespace tess::saved_game_ranges_test {
namespace {

using testing::BadSavedGameTest;
using testing::WorkLines;

class SavedGameRangeTest : public BadSavedGameTest {
 protected:
  // The index of the line of `good` reading `text`.
  size_t At(const std::string& text) {
    const auto it = std::find(good.begin(), good.end(), text);
    EXPECT_NE(it, good.end()) << text;
    return static_cast<size_t>(it - good.begin());
  }
  std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
};

struct Spoiled {
  std::string name;
  size_t line;
  std::string text;
  int error;
  std::string where;  // the end of the notice
};

TEST_F(SavedGameRangeTest, AValueNoGameCanReachRefusesTheFile) {
  const size_t option = At(Quoted("300|1|1|2|140|12|2028|1500"));
  const size_t futures = At(Quoted("GOLD|1|5|12|2028|670000.00|1340.00"));
  const size_t swap = At(Quoted("300|301|5.50|P|2028.2|2030.2|100"));
  const size_t physical = At(Quoted("GOLD|1|10|1850"));
  const size_t offer = At(Quoted("301|300|25|S|4|2028"));
  const size_t advisers = At("38,120") + 1;  // the funds' advisers follow the bubble
  const size_t history = At("147.5,137,127.25");
  const size_t crypto = good.size() - 1;
  const std::string range = "a number in it is outside what the game allows (";
  const std::string form = "an entry in it is not in the form the game writes (";
  const std::string large = "a number in it is too large (";
  const std::string options = "Step 3: the option ledger, record 1)";
  const std::string futures_at = "Step 3: the futures ledger, record 1)";
  const Spoiled cases[] = {
      {"acting player not in the game", 2, "4", kErrOutOfRange, range + "the header)"},
      {"option on company 2000", option, Quoted("2000|1|1|2|140|12|2028|1500"), kErrOutOfRange,
       range + options},
      {"option of type 7", option, Quoted("300|7|1|2|140|12|2028|1500"), kErrOutOfRange,
       range + options},
      {"option of player 9 of 3", option, Quoted("300|1|9|2|140|12|2028|1500"), kErrOutOfRange,
       range + options},
      {"option of 1E+308 contracts", option, Quoted("300|1|1|1E+308|140|12|2028|1500"),
       kErrOutOfRange, range + options},
      {"option of half a contract", option, Quoted("300|1|1|2.5|140|12|2028|1500"),
       kErrOutOfRange, range + options},
      {"option without contracts", option, Quoted("300|1|1|0|140|12|2028|1500"), kErrOutOfRange,
       range + options},
      {"option strike -40", option, Quoted("300|1|1|2|-40|12|2028|1500"), kErrOutOfRange,
       range + options},
      {"option month 13", option, Quoted("300|1|1|2|140|13|2028|1500"), kErrOutOfRange,
       range + options},
      {"option year -5", option, Quoted("300|1|1|2|140|12|-5|1500"), kErrOutOfRange,
       range + options},
      {"option amount nan", option, Quoted("300|1|1|2|140|12|2028|nan"), kErrTypeMismatch,
       form + options},
      {"option amount not a number", option, Quoted("300|1|1|2|140|12|2028|12x"),
       kErrTypeMismatch, form + options},
      {"option of seven fields", option, Quoted("300|1|1|2|140|12|2028"), kErrTypeMismatch,
       form + options},
      {"futures of PLUTONIUM", futures, Quoted("PLUTONIUM|1|5|12|2028|670000.00|1340.00"),
       kErrOutOfRange, range + futures_at},
      {"futures month 0", futures, Quoted("GOLD|1|5|0|2028|670000.00|1340.00"), kErrOutOfRange,
       range + futures_at},
      {"futures of 1E+400 contracts", futures, Quoted("GOLD|1|1E+400|12|2028|670000.00|1340.00"),
       kErrOverflow, large + futures_at},
      {"futures margin 1E+400", futures + 1, "1E+400", kErrOverflow, large + futures_at},
      {"futures of eight fields", futures, Quoted("GOLD|1|5|12|2028|670000.00|1340.00|1"),
       kErrTypeMismatch, form + futures_at},
      {"swap of kind Z", swap, Quoted("300|301|5.50|Z|2028.2|2030.2|100"), kErrOutOfRange,
       range + "Step 3: the swap ledger, record 1)"},
      {"swap with company 99999", swap, Quoted("99999|301|5.50|P|2028.2|2030.2|100"),
       kErrOutOfRange, range + "Step 3: the swap ledger, record 1)"},
      {"physical holder 99999", physical, Quoted("GOLD|99999|10|1850"), kErrOutOfRange,
       range + "Step 5: the physical commodities ledger, record 1)"},
      {"offer of company 99999", offer, Quoted("301|99999|25|S|4|2028"), kErrOutOfRange,
       range + "Step 5: the offers board, record 1)"},
      {"history value 1E+400", history, "147.5,1E+400,127.25", kErrOverflow,
       large + "Step 3: the price histories)"},
      {"fund fee 1E+9", advisers, "0,1E+9", kErrOutOfRange, range + "Step 3: the fund advisers)"},
      {"fund fee -5", advisers, "0,-5", kErrOutOfRange, range + "Step 3: the fund advisers)"},
      {"negative Bitcoin price", crypto, "-5,0,3100,0,17", kErrOutOfRange,
       range + "Step 6: the cryptocurrencies)"},
      {"CryptoBan 7", crypto, "0,0,3100,7,17", kErrOutOfRange,
       range + "Step 6: the cryptocurrencies)"},
  };
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkLines lines = good;
    lines[c.line] = c.text;
    const std::string slot = AsSlot(lines);
    auto s = Open(slot);
    ExpectNoGame(*s);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].routine, "ReadAll");
    EXPECT_EQ(errors[0].number, c.error);
    EXPECT_EQ(errors[0].diagnostic, "the saved game GAME01.DAT is damaged: " + c.where);
    errors.Expect("ReadAll", c.error);

    OpenOver(*loaded, slot);
    errors.Expect("ReadAll", c.error);
    EXPECT_EQ(loaded->GameLoaded, 1);
    EXPECT_TRUE(Written(*loaded) == before);
  }
}

// The forms the game's own writers give a record load: blanks around the
// fields, a leading blank before a number, a business offer, a short position.
TEST_F(SavedGameRangeTest, EveryFormTheWritersUseLoads) {
  const size_t option = At(Quoted("300|1|1|2|140|12|2028|1500"));
  const size_t futures = At(Quoted("OIL|2|-3|12|2028|273000.00|91.00"));
  const size_t physical = At(Quoted("GOLD|1|10|1850"));
  const size_t offer = At(Quoted("301|300|25|S|4|2028"));
  const struct {
    size_t line;
    std::string text;
  } cases[] = {
      {option, Quoted(" 300| 2| 1|-2| 140| 12| 2028|0.01")},
      {futures, Quoted("STOCKS|300|-3|1|2029|0.12|5200.00")},
      {physical, Quoted("BITCOIN | 1579 | 3 | 0.0875")},
      {offer, Quoted("301|CA|12.5|S|1|2029")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WorkLines lines = good;
    lines[c.line] = c.text;
    auto s = Open(AsSlot(lines));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s->GameLoaded, 1);
  }
}

}  // namespace
}  // namespace tess::saved_game_ranges_test

namespace tess::saved_game_ranges_test {
namespace {

// A slot far larger than any saved game is refused before it is read, with a
// notice that says why.
TEST_F(SavedGameRangeTest, ASlotOfAbsurdSizeIsRefusedUnread) {
  std::string huge = "@EC4.11\r\n";
  huge.resize(kMaxSlotBytes + 1, 'M');
  auto s = Open(huge);
  ExpectNoGame(*s);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "MailGame");
  EXPECT_EQ(errors[0].number, kErrOutOfRange);
  EXPECT_EQ(errors[0].diagnostic,
            "the saved game GAME01.DAT is damaged: at 16 MB it is far larger than any saved game");
  errors.Expect("MailGame", kErrOutOfRange);
}

// A saved game without its names table takes them from the company-name
// file; without that file it does not load with blank names.
TEST_F(SavedGameRangeTest, WithoutTheCompanyNameFileASaveWithoutNamesDoesNotLoad) {
  g.files().Delete("CORPNAME.DAT");
  auto s = Open(AsSlot(good));
  ExpectNoGame(*s);
  bool told = false;
  for (const auto& b : hp.ui.Boxes()) told |= b.box.text == "Error: Can't find file CORPNAME.DAT at " + g.PathSpec;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace tess::saved_game_ranges_test
