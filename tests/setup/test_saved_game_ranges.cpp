// Saved games holding one value no game can reach: each is refused with the
// damaged-file notice naming the part of the file, whether it is opened
// into a program without a game or over a loaded one, which stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>


#include "bad_saved_game_fixture.h"
#include "shell/play/headlines.h"
#include "text/currency.h"
#include "trading/short_positions.h"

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
    ExpectRefused(*loaded, before, AsSlot(lines), c.error,
                  "the saved game GAME01.DAT is damaged: " + c.where);
  }
}

// The forms the game's own writers give a record load: blanks around the
// fields, a leading blank before a number, a business offer, a short position.
TEST_F(SavedGameRangeTest, EveryFormTheWritersUseLoads) {
  const size_t option = At(Quoted("300|1|1|2|140|12|2028|1500"));
  const size_t futures = At(Quoted("OIL|2|-3|12|2028|273000.00|91.00"));
  const size_t physical = At(Quoted("GOLD|1|10|1850"));
  const size_t offer = At(Quoted("301|300|25|S|4|2028"));
  const size_t fund = At("0,4.92485193449127,0,0,\"\"") - 1;  // the first fund's industry
  const size_t swap = At(Quoted("300|301|5.50|P|2028.2|2030.2|100"));
  const struct {
    size_t line;
    std::string text;
  } cases[] = {
      {fund, "70"},  // a fund that has become a holding company
      {fund, "38"},  // which has then taken up an operating business
      // Positions of a holder or a party no longer in the game, which their
      // settlements clear.
      {futures, Quoted("GOLD|302|5|12|2028|670000.00|1340.00")},
      {swap, Quoted("300|302|5.50|P|2028.2|2030.2|100")},
      {physical, Quoted("GOLD|302|10|1850")},
      {option, Quoted(" 300| 2| 1|-2| 140| 12| 2028|0.01")},
      {futures, Quoted("STOCKS|300|-3|1|2029|0.12|5200.00")},
      {physical, Quoted("BITCOIN | 1579 | 3 | 0.0875")},
      {offer, Quoted("301|CA|12.5|S|1|2029")},
      // The asbestos storyline's company, negative when a scenario began it.
      {Record(8), "-202"},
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

namespace tess::saved_game_ranges_test {
namespace {

// One damage to the file: how the lines are spoiled, and where the notice
// says the damage is and which entity the error report names (0: none).
struct Damage {
  std::string name;
  std::function<void(WorkLines&)> spoil;
  std::string where;
  int32_t entity;
  int error = kErrOutOfRange;
};

// Values no game reaches, in every part of the file, and cells that each
// hold a possible value but disagree with another: each refuses the file
// with the damaged-file notice naming the part and the entity, opened into a
// program without a game or over a loaded one, which stays as it was.
TEST_F(SavedGameRangeTest, ValuesNoGameReachesAndCellsThatDisagreeRefuseTheFile) {
  // The fixture: three players, player 1 with 100 shares of company 300 and
  // a short position in 301; company 300 with 85 % of 301; entity 302 free.
  const size_t holding = At("300,100");
  const size_t bond_counts = holding - 7;  // entities 1, 2, 3, 11, 12, 86
  const size_t stake = At("301,85");
  const size_t cash1 = At("100000,1");
  const size_t cash11 = At("550.851511291902,11");
  const size_t company300 = At("0.73,6.19137,0,1202,\"2038@08.80\"");
  const size_t shares300 = company300 + 2;
  const size_t bank11 = At("80.7506859811676,80.1606152894363,100,524");
  const size_t bubble = At("38,120");
  const size_t strategy = At("7,3,0");  // player 1's strategy record
  const size_t alert = At(Quoted("300|1|UP|15.5|2|2028|300"));
  const size_t status302 = 3321;  // section 14: entity n at 2719 + 2 (n - 1)
  ASSERT_EQ(good[status302], "\"\",0");
  const size_t industry = At("10,7,7,12,12");  // growth codes and volatility
  const size_t option = At(Quoted("300|1|1|2|140|12|2028|1500"));
  const size_t swap = At(Quoted("300|301|5.50|P|2028.2|2030.2|100"));
  const size_t insider = At("1234.5,2,301,1,0,900,0,0");  // the SEC stages and subprime follow
  const auto gone302 = [&](size_t at, std::string text) {
    return [=](WorkLines& l) {
      l[status302] = "\"\",2";
      l[at] = text;
    };
  };
  const auto set = [](size_t at, std::string text) {
    return [at, text](WorkLines& l) { l[at] = text; };
  };
  const auto with_bond = [&](std::string slot) {
    return [&, slot](WorkLines& l) {
      l[bond_counts] = "1";
      l.insert(l.begin() + static_cast<std::ptrdiff_t>(bond_counts) + 1, slot);
    };
  };
  const std::string header = "the header";
  const std::string accounts = "Step 3: the accounts";
  const std::string companies = "Step 3: the companies";
  const std::string holdings = "Step 3: the holdings";
  const std::string late = "Step 6: the players' late records";
  const std::string alerts = "Step 6: the alert list, record 1";
  const size_t rating11 = cash11 + 5;  // after the cash, loan, dividend, earnings and XORD records
  const Damage cases[] = {
      // Cells whose range no other row reaches.
      {"credit rating 11", set(rating11, "11"), accounts, 11},
      {"credit rating -1", set(rating11, "-1"), accounts, 11},
      {"company 300 holding its own stock", set(stake, "300,85"), "the holdings", 300},
      // The rest.
      {"player cash 1E+300", set(cash1, "1E+300,1"), accounts, 1},
      {"company cash 1E+300", set(cash11, "1E+300,11"), accounts, 11},
      {"owner player 7 of 3", set(cash1, "100000,7"), "the accounts", 1},
      {"share price 1E+300", set(company300, "0.73,1E+300,0,1202,\"2038@08.80\""), companies, 300},
      {"share price -50", set(company300, "0.73,-50,0,1202,\"2038@08.80\""), companies, 300},
      {"no shares outstanding", set(shares300, "-119.508408913547,8,0"), companies, 300},
      {"-5 shares outstanding", set(shares300, "-119.508408913547,8,-5"), companies, 300},
      {"active company of industry 0", set(company300 - 1, "0"), companies, 300},
      {"stake of -30 %", set(stake, "301,-30"), holdings, 300},
      {"stake of 500 %", set(stake, "301,500"), holdings, 300},
      {"9E+15 shares held", set(holding, "300,9E+15"), holdings, 1},
      {"holding in a player", set(holding, "2,100"), "the holdings", 1},
      {"bond of player 2", with_bond("2,1000,950"), holdings, 1},
      {"bond face -5E+9", with_bond("300,-5E+9,950"), holdings, 1},
      {"exchange rate -1", set(Record(27), "-1"), header, 0},
      {"exchange rate 0", set(Record(27), "0"), header, 0},
      {"difficulty 7", set(Record(30), "7"), header, 0},
      {"no players", set(Record(69), "0"), header, 0},
      {"turn trades -5", set(Record(1), "-5"), header, 0},
      {"industry demand 5E+15", set(At("\"EXCHANGE-TRADED FUNDS\"") + 1, "5E+15"),
       "Step 2: the industries", 0},
      {"prime rate -50", set(Record(86), "-50"), header, 0},
      {"stock index 1E+300", set(Record(87), "1E+300"), header, 0},
      {"index divisor 1E+300", set(Record(40), "1E+300"), header, 0},
      {"year after the end year", set(Record(109), "28"), header, 0},
      {"start year after the year", set(Record(94), "26"), header, 0},
      {"two players on one turn", set(At("-55.5,0,\"Trader 2\",2"), "-55.5,0,\"Trader 2\",1"),
       "the players' records", 2},
      {"bank deposits -1E+300", set(bank11, "-1E+300,80.1606152894363,100,524"),
       "Step 3: the world tables", 11},
      {"is computer 5", set(strategy - 7, "5"), late, 2},
      {"trading level 99", set(strategy - 3, "99"), "the players' late records", 1},
      {"strategy 99", set(strategy, "99,3,0"), late, 1},
      {"fund adviser player 7 of 3", set(bubble + 1, "7,0.5"), "the fund advisers", 1586},
      {"negative price history", set(At("147.5,137,127.25"), "147.5,-137,127.25"),
       "Step 3: the price histories", 300},
      {"tax credit 1E+300", set(bubble - 1, "1E+300"), "Step 3: the tax credits", 1600},
      {"starting money -5", set(bubble + 16, "\"FUTURES\",-5"),
       "Step 5: the commodity desk and the starting money", 0},
      {"alert on company 9999", set(alert, Quoted("9999|1|UP|15.5|2|2028|300")), alerts, 0},
      {"alert on entity 2000", set(alert, Quoted("2000|1|UP|15.5|2|2028|300")),
       "the alert list, record 1", 0},
      {"alert level nan", set(alert, Quoted("300|1|UP|nan|2|2028|300")), alerts, 0,
       kErrTypeMismatch},
      {"alert of 3 fields", set(alert, Quoted("300|1|UP")), alerts, 0, kErrTypeMismatch},
      {"alert of player 9 of 3", set(alert, Quoted("300|9|UP|15.5|2|2028|300")),
       "the alert list, record 1", 0},
      {"Bitcoin price -5", set(good.size() - 1, "-5,0,3100,0,17"), "Step 6: the cryptocurrencies",
       0},
      // Values that got in and damaged play: cells bounded by what they
      // mean, and entities that must still be in the game.
      {"industry volatility -32768", set(industry, "10,7,7,-32768,12"), "Step 3: the world tables", 0},
      {"industry growth target 5000", set(industry, "10,7,7,12,5000"), "Step 3: the world tables", 0},
      {"bond face 1E+15", with_bond("300,1E+15,950"), holdings, 1},
      {"lending bank that is a company", set(cash1 - 1, "300"), accounts, 1},
      {"bank's industry on a company", set(company300 - 1, "1"), companies, 300},
      {"company's industry on a bank", set(At("0.95,23.2463369057772,0,0,\"\"") - 1, "3"), companies, 11},
      {"option held by a company that is gone", gone302(option, Quoted("300|1|302|2|140|12|2028|1500")),
       "the option ledger, record 1", 0},
      {"share price 1E+15", set(company300, "0.73,1E+15,0,1202,\"2038@08.80\""), companies, 300},
      {"share price of six million", set(shares300, "-119.508408913547,8,0.000002"), "the companies", 300},
      {"shares outstanding just past their top", set(shares300, "-119.508408913547,8,10000000.0000001"), companies,
       300},
      {"company cash 1E+15", set(cash11, "1E+15,11"), accounts, 11},
      {"stock index 1E+15", set(Record(87), "1E+15"), header, 0},
      {"swap fixed rate -1E+15", set(swap, Quoted("300|301|-1E+15|P|2028.2|2030.2|100")),
       "Step 3: the swap ledger, record 1", 0},
      {"player short of more shares than there are", set(holding, "300,-200000000"), "the holdings", 1},
      {"player loan -100,000", set(cash1 + 1, "0,-100000"), accounts, 1},
      {"subprime holdings -1E+15", set(insider + 4, "-1E+15"), late, 11},
      {"management quality 500", set(company300, "0.73,6.19137,500,1202,\"2038@08.80\""), companies, 300},
      {"spending rate -500", set(shares300, "-119.508408913547,-500,1"), companies, 300},
      {"bonds outstanding -5", set(company300, "0.73,6.19137,0,-5,\"2038@08.80\""), companies, 300},
      {"lending freeze 5", set(status302 - 3, "5"), "Step 3: the world tables", 300},
      {"SEC case stage 7", set(insider + 1, "7"), "Step 5: the players' late records", 1},
      {"country 54", set(At("45,604.536423316523"), "54,604.536423316523"), "Step 2: the world tables", 11},
      {"takeover target that is a player", set(Record(71), "2"), header, 0},
      {"currency code XYZ", set(Record(74), Quoted("XYZ")), header, 0},
      {"starting money 0", set(bubble + 16, "\"FUTURES\",0"),
       "Step 5: the commodity desk and the starting money", 0},
  };
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  const std::map<int, std::string> what = {
      {kErrOutOfRange, "a number in it is outside what the game allows ("},
      {kErrTypeMismatch, "an entry in it is not in the form the game writes ("}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkLines lines = good;
    c.spoil(lines);
    const int32_t entity =
        ExpectRefused(*loaded, before, AsSlot(lines), c.error,
                      "the saved game GAME01.DAT is damaged: " + what.at(c.error) + c.where + ")");
    EXPECT_EQ(entity, c.entity);
  }
}

}  // namespace
}  // namespace tess::saved_game_ranges_test

namespace tess::saved_game_ranges_test {
namespace {

// A company that left the game in the tick before a save is let go of as
// the next tick would let go of it: saves of earlier versions hold such
// cells, and they open.
TEST_F(SavedGameRangeTest, ACompanyGoneSinceTheLastTickIsLetGoOfAsTheNextTickWould) {
  const size_t status302 = 3321;  // section 14: entity n at 2719 + 2 (n - 1)
  ASSERT_EQ(good[status302], "\"\",0");
  const size_t option = At(Quoted("300|1|1|2|140|12|2028|1500"));
  const auto no_merger = [](const GameState& s) {
    EXPECT_EQ(s.MergerBidder, 0);
    EXPECT_EQ(s.MergerTarget, 0);
    EXPECT_EQ(s.MergerPlayer, 0);
    EXPECT_EQ(s.MergerVoteTick, 0);
    EXPECT_EQ(s.MergerPrice, text::Currency{});
  };
  const auto merger = [](std::string bidder, std::string target) {
    return [=](WorkLines& l) {
      l[Record(45)] = "1";
      l[Record(46)] = bidder;
      l[Record(47)] = target;
      l[Record(49)] = "900";
    };
  };
  double cash1 = 0;
  {
    auto plain = Open(AsSlot(good));
    cash1 = plain->Cash(1);
  }
  const struct {
    std::string name;
    std::function<void(WorkLines&)> spoil;
    std::function<void(const GameState&)> expect;
  } cases[] = {
      {"takeover target", [](WorkLines& l) { l[Record(71)] = "302"; },
       [](const GameState& s) { EXPECT_EQ(s.TakeoverTarget, 0); }},
      {"merger bidder", merger("302", "300"), no_merger},
      {"merger target", merger("301", "302"), no_merger},
      // Two bought puts at 140 are worth their strike on a worthless stock.
      {"company of an option", [&](WorkLines& l) { l[option] = Quoted("302|2|1|2|140|12|2028|1500"); },
       [&](const GameState& s) {
         for (long i = 1; i <= kLedgerSize; ++i) EXPECT_EQ(s.OptionLedger(i).rfind("302|", 0), std::string::npos);
         EXPECT_EQ(s.Cash(1), cash1 + 2 * 140 * 100);
       }},
      {"bargain", [](WorkLines& l) { l[Record(103)] = "302"; },
       [](const GameState& s) { EXPECT_EQ(s.BargainCorp, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* status : {"2", "0"}) {
      SCOPED_TRACE(status);
      WorkLines lines = good;
      lines[status302] = std::string("\"\",") + status;
      c.spoil(lines);
      auto s = Open(AsSlot(lines));
      EXPECT_TRUE(errors.empty());
      ASSERT_EQ(s->GameLoaded, 1);
      c.expect(*s);
    }
  }
}

}  // namespace
}  // namespace tess::saved_game_ranges_test

namespace tess::saved_game_ranges_test {
namespace {

// Stock and bonds of a company that has left the game (status 2) are
// written off at the load as its exit now writes them off: saves of earlier
// versions hold them, and they open. A slot that never was in the game
// (status 0) had no stock or bonds to buy: a file holding them is refused,
// opened into a program without a game or over a loaded one, which stays
// as it was.
TEST_F(SavedGameRangeTest, AHoldingOfACompanyThatLeftIsWrittenOffAndOfOneNeverInTheGameRefused) {
  const size_t status302 = 3321;  // section 14: entity n at 2719 + 2 (n - 1)
  ASSERT_EQ(good[status302], "\"\",0");
  // Player 1 holds 100 shares of company 300, company 300 85 % of 301;
  // the bond tables of entities 1, 2, 3, 11, 12 and 86 are empty.
  const size_t holding = At("300,100");
  const size_t bond_counts = holding - 7;
  const size_t bank_bonds = bond_counts + 3;
  const size_t stake = At("301,85");
  // The bond tables of the two corporate bond funds follow the players'
  // strategy records.
  const size_t fund_bonds = At("7,3,0") + 3;
  const auto held_in_302 = [](size_t at, std::string position, std::string cost) {
    return [=](WorkLines& l) {
      l[at] = position;
      l[at + 1] = cost;
    };
  };
  const auto bond_of_302 = [](size_t count_at, std::string slot) {
    return [=](WorkLines& l) {
      const int count = std::stoi(l[count_at]);
      l[count_at] = std::to_string(count + 1);
      l.insert(l.begin() + static_cast<std::ptrdiff_t>(count_at + 1 + count), slot);
    };
  };
  const auto nothing_of_302 = [](const GameState& s, int32_t holder) {
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      EXPECT_NE(s.HoldCorp(k, holder), 302);
      EXPECT_NE(s.BondHoldIssuer(k, holder), 302);
    }
  };
  // Each case's books against those of the file without it, opened the
  // same way.
  const struct {
    std::string name;
    std::function<void(WorkLines&)> spoil;
    int32_t holder;  // whom a refusal names
    std::function<void(GameState& s, const GameState& plain)> written_off;
  } cases[] = {
      {"a player's shares", held_in_302(holding, "302,100", "1500"), 1,
       [](GameState& s, const GameState& plain) {
         EXPECT_EQ(s.CapGains(1), plain.CapGains(1) - 1500);
         // The file does not tell how the company left: no bankruptcy is named.
         EXPECT_EQ(HeadlineListed(s, "Trader 1 has loss on worthless " + s.Sym(302) + " stock"), 1);
         EXPECT_EQ(HeadlineListed(s, s.Sym(302) + " stock in bankruptcy"), 0);
       }},
      // Covered at nothing: the proceeds are a gain and the margin is
      // released into cash.
      {"a player's short position", held_in_302(holding, "302,-100", "1500"), 1,
       [](GameState& s, const GameState& plain) {
         EXPECT_EQ(s.CapGains(1), plain.CapGains(1) + 1500);
         EXPECT_EQ(s.ShortMargin(1), ShortLiability(s, 1));
         EXPECT_DOUBLE_EQ(s.Cash(1) + static_cast<double>(s.ShortMargin(1)),
                          plain.Cash(1) + static_cast<double>(plain.ShortMargin(1)));
         EXPECT_EQ(HeadlineListed(s, "Trader 1 shorting of " + s.Sym(302) + " stock yields 100% gain."), 1);
       }},
      {"a company's stake at a cost", held_in_302(stake, "302,85", "640"), 300,
       [](GameState& s, const GameState& plain) {
         EXPECT_EQ(s.XORD(300), plain.XORD(300) - 640);
         EXPECT_DOUBLE_EQ(s.PL(300), plain.PL(300));
       }},
      // An excess-loss account is recaptured as income.
      {"a company's stake with an excess-loss account", held_in_302(stake, "302,85", "-640"), 300,
       [](GameState& s, const GameState& plain) {
         EXPECT_EQ(s.XORD(300), plain.XORD(300));
         EXPECT_DOUBLE_EQ(s.PL(300), plain.PL(300) + 640);
         EXPECT_EQ(HeadlineListed(s, "Excess Losses recaptured as " + s.Sym(300) + " holding of " + s.Sym(302) +
                                         " falls below 80%."),
                   1);
       }},
      {"a player's bonds", bond_of_302(bond_counts, "302,1000,950"), 1,
       [](GameState& s, const GameState& plain) {
         EXPECT_EQ(s.CapGains(1), plain.CapGains(1) - 950);
         EXPECT_EQ(HeadlineListed(s, " loss on worthless bonds of " + s.Sym(302)), 1);
       }},
      {"a bank's bonds", bond_of_302(bank_bonds, "302,50,48"), 11,
       [](GameState& s, const GameState& plain) { EXPECT_EQ(s.XORD(11), plain.XORD(11) - 48); }},
      {"a bond fund's bonds", bond_of_302(fund_bonds, "302,50,48"), 1582,
       [](GameState& s, const GameState& plain) {
         ASSERT_EQ(s.ST(1582), 1);
         EXPECT_EQ(s.XORD(1582), plain.XORD(1582) - 48);
       }},
  };
  // The file with `c`'s holding in entity 302 of `status`.
  const auto with = [&](const auto& c, const char* status) {
    WorkLines lines = good;
    lines[status302] = std::string("\"\",") + status;
    c.spoil(lines);
    return AsSlot(lines);
  };
  // The file opened into a program without a game, and over a loaded game.
  const auto fresh = [&](const std::string& slot) { return Open(slot); };
  const auto over = [&](const std::string& slot) {
    auto running = Open(AsSlot(good));
    OpenOver(*running, slot);
    return running;
  };
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [way, open] : {std::pair{"left the game, opened fresh", std::function(fresh)},
                                    std::pair{"left the game, opened over a game", std::function(over)}}) {
      SCOPED_TRACE(way);
      const auto plain = open(AsSlot(good));
      auto s = open(with(c, "2"));
      EXPECT_TRUE(errors.empty());
      ASSERT_EQ(s->GameLoaded, 1);
      nothing_of_302(*s, c.holder);
      c.written_off(*s, *plain);
    }
    SCOPED_TRACE("never in the game");
    const int32_t entity = ExpectRefused(*loaded, before, with(c, "0"), kErrOutOfRange,
                                         "the saved game GAME01.DAT is damaged: a number in it is outside "
                                         "what the game allows (the holdings)");
    EXPECT_EQ(entity, c.holder);
  }
}

}  // namespace
}  // namespace tess::saved_game_ranges_test

namespace tess::saved_game_ranges_test {
namespace {

// Holdings that play could not carry: a company held in two slots of one
// holder (play finds, splits, converts and pays out only the first) and a
// player's long shares that, beside the corporations' stakes, come to more
// than the company has. Each is refused, opened afresh or over a loaded
// game; the holding just inside the whole loads.
TEST_F(SavedGameRangeTest, HoldingsPlayCouldNotCarryRefuseTheFile) {
  // Player 1 holds 100 shares of 300 and is short 50 of 301, of which
  // company 300 holds 85 %.
  const size_t held300 = At("300,100");
  const size_t short301 = At("301,-50");
  const size_t stake301 = At("301,85");
  auto loaded = Open(AsSlot(good));
  ASSERT_EQ(loaded->GameLoaded, 1);
  const std::string before = Written(*loaded);
  const double shares301 = loaded->Shares(301) * 1e8;
  const auto long301 = [&](double part) {
    return [&, part](WorkLines& l) { l[short301] = "301," + std::to_string(std::llround(part * shares301)); };
  };
  // One more slot of a holder whose slot count stands at line `count`, after
  // its holding at `last` (the holding, then its cost).
  const auto second_slot = [](size_t count, size_t last, std::string slot) {
    return [=](WorkLines& l) {
      l[count] = std::to_string(std::stoi(l[count]) + 1);
      l.insert(l.begin() + static_cast<std::ptrdiff_t>(last) + 2, {slot, "10"});
    };
  };
  ASSERT_EQ(good[held300 - 1], "2");
  ASSERT_EQ(good[short301], good[held300 + 2]);
  ASSERT_EQ(good[stake301 - 1], "1");
  const std::string notice = "the saved game GAME01.DAT is damaged: a number in it is outside what the game allows (";
  const Damage refused[] = {
      {"company 300 in two slots of player 1", second_slot(held300 - 1, short301, "300,100"), "the holdings", 1},
      {"301 in two slots of company 300", second_slot(stake301 - 1, stake301, "301,5"), "the holdings", 300},
      {"player 1 long 16 % of 301 beside company 300's 85 %", long301(0.16), "the holdings", 301},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    WorkLines lines = good;
    c.spoil(lines);
    EXPECT_EQ(ExpectRefused(*loaded, before, AsSlot(lines), c.error, notice + c.where + ")"), c.entity);
  }
  WorkLines lines = good;
  long301(0.15)(lines);
  auto s = Open(AsSlot(lines));
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(s->GameLoaded, 1);
  EXPECT_EQ(s->HoldShares(2, 1), std::llround(0.15 * shares301));
}

}  // namespace
}  // namespace tess::saved_game_ranges_test
