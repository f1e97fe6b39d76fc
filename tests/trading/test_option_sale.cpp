// The player's option sale: closing options held, the mercy sale, and
// writing covered and naked options within the collateral rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/valuation.h"
#include "option_desk_world.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"
#include "trading/options/premium.h"
#include "trading/options/sale_order.h"

namespace tess::testing::option_sale_test {
namespace {

// Plays the player's option sale from script to ledger: the answers to the boxes are queued first,
// FrontSellOptions uses them up, and the checks then read the record, cash, capital gains, news
// and box texts. SaleWorld supplies the scripting and the lookups and prices the company at 40.
// Expected amounts are worked out from the bid, read off the quote table or asked of
// GetOptionPrice, so the pricing model itself is not pinned here.
constexpr const char* kHeldQuestion = "Existing Option Long Positions";
constexpr const char* kStrikePrompt = "Enter the strike price";
constexpr const char* kCountPrompt = "you wish to sell.";
constexpr const char* kConfirm = "CONFIRM PENDING OPTION SELL ORDER";
constexpr const char* kConfirmation = "OPTION TRADE CONFIRMATION:";
constexpr const char* kCollateral = "Inadequate Collateral for Option Writing";

struct SaleWorld : OptionDeskWorld {
  SaleWorld() { Price(C, 40); }
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
  // A debt of 1.2 times the net worth rates the player BB (6).
  void RateBB() { g.Loan(P) = 60000; }
  // Strike, the quote table's row, the count, Yes and OK.
  std::vector<std::string>& ScriptWriting(const std::string& strike, int row, const std::string& count) {
    // Answers wait until the sale asks for them, so this must run before FrontSellOptions; read
    // the returned quote lines after it.
    hp.ui.AnswerInput(kStrikePrompt, strike);
    std::vector<std::string>& quotes = PickLine(row);
    hp.ui.AnswerInput(kCountPrompt, count);
    hp.ui.AnswerBox(kConfirm, Answer::kYes);
    hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    return quotes;
  }
  // Gives -1 when the line quotes no price, so a caller's check that the bid exceeds 0.01 also
  // catches a changed wording.
  static double BidOn(const std::string& line) {
    const std::string key = "price per share = ";
    const auto at = line.find(key);
    return at == std::string::npos ? -1 : text::Val(line.substr(at + key.size(), 18));
  }
  const std::string& CountPrompt() {
    for (const auto& in : hp.ui.Inputs())
      if (Has(in.prompt, kCountPrompt)) return in.prompt;
    static const std::string none;
    return none;
  }
};

class OptionSaleTest : public ::testing::Test, public SaleWorld {};

// At a price of 40 a contract stands for 4,000 of stock. Twice the net worth less the liability is
// 200,000 - 150,000 = 50,000, or 12.5 contracts, cut to 12. The opposite side helps only by its
// excess: 30,000 of calls over 10,000 of puts adds 20,000 for a put, and 70,000 / 4,000 = 17.5 is
// cut to 17.
TEST(NakedContractsTest, TheNetWorthCarriesTwiceItselfLessTheLiability) {
  const struct {
    const char* name;
    int type;
    double calls, puts;  // naked liability on the company by side
    int64_t contracts;
  } cases[] = {
      {"no offset", 1, 0, 0, 12},
      {"calls offset a larger put side", 1, 0, 20000, 17},
      {"calls on the larger side", 1, 30000, 10000, 12},
      {"puts offset a larger call side", 2, 30000, 10000, 17},
      {"puts offset an equal side by nothing", 2, 10000, 10000, 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(optsell::NakedContracts(c.type, 100000, 150000, c.calls, c.puts, 40), c.contracts) << c.name;
  // A capacity below zero is returned as it is, cut toward zero: -50,000 / 4,000 = -12.5 gives
  // -12, so a caller must expect negative counts.
  EXPECT_EQ(optsell::NakedContracts(1, 50000, 150000, 0, 0, 40), -12);
}

TEST_F(OptionSaleTest, AWeakCreditWritesCoveredCallsOnly) {
  RateBB();
  // The shares also enter the rating: 100,000 in cash plus 10,000 of stock less the loan of 60,000
  // leaves 50,000, and 60,000 / 50,000 is RateBB's 1.2. As cover, 250 shares hold two whole lots
  // of 100, hence the limit of 2 calls.
  Hold(P, 1, C, 250, 10000);
  auto& quotes = ScriptWriting("40", 1, "2");
  FrontSellOptions(g, 1);
  ASSERT_FALSE(quotes.empty());
  EXPECT_EQ(g.CredRating(P), 6);
  EXPECT_TRUE(Has(CountPrompt(), "You may sell up to 2 calls on the stock of Acme Widgets. "));
  const double bid = BidOn(quotes[0]);
  ASSERT_GT(bid, 0.01);
  // Two contracts of 100 shares, less a commission of 5 plus 1 a contract.
  const double proceeds = 200 * bid - 7;
  const OptionRecord r = Record(1);
  EXPECT_EQ(r.contracts, -2);
  EXPECT_EQ(r.holder, P);
  EXPECT_EQ(r.strike, 40);
  EXPECT_EQ(r.month, 7);
  EXPECT_NEAR(r.money, proceeds, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 + proceeds, 1e-6);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(Posted("Ann sells short 7/2030 call options on stock of ACME"));
  EXPECT_TRUE(Has(Box(kConfirmation).text, "You have sold 2 call options expiring mid-month in July, 2030"));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  // Puts are not covered by stock held long.
  hp.ui.AnswerBox(kCollateral, Answer::kOk);
  FrontSellOptions(g, 2);
  EXPECT_TRUE(Has(Box(kCollateral).text, "Your credit is too questionable at this time"));
  EXPECT_EQ(Box(kCollateral).icon, platform::Icon::kStop);
  EXPECT_EQ(g.TurnTrades, 1);
  ExpectNoErrors();
}

TEST_F(OptionSaleTest, CallsAlreadyWrittenUseUpTheCover) {
  RateBB();
  Hold(P, 1, C, 350, 14000);
  // 350 shares cover three calls and two are already written, which leaves one; after the sale the
  // written calls count 3.
  Records({Rec(C, 1, P, -2, 40, 9, kYear, 400)});
  ScriptWriting("40", 1, "1");
  FrontSellOptions(g, 1);
  EXPECT_TRUE(Has(CountPrompt(), "You may sell up to 1 call on the stock of Acme Widgets. "));
  EXPECT_EQ(OptionContractsHeld(g, P, C, 1, 0), 3);
  ExpectNoErrors();
}

TEST_F(OptionSaleTest, AGoodCreditWritesNakedOptionsUpToItsCapacity) {
  ScriptWriting("40", 1, "5");
  // No stock is needed here: 2 x 100,000 of net worth / (40 x 100) allows 50 puts. The liability
  // is read after the sale, when the five puts have raised it above zero.
  FrontSellOptions(g, 2);
  CorpInfoItems(g, P);
  const double liability = GetNakedOptionLiab(g, P, 0, 0);
  ASSERT_GT(liability, 0);
  // Before the sale: 100,000 of net worth, no liability, a price of 40.
  EXPECT_TRUE(Has(CountPrompt(), "You may sell up to 50 puts on the stock of Acme Widgets. "));
  EXPECT_EQ(Record(1).contracts, -5);
  EXPECT_EQ(Record(1).type, 2);
  EXPECT_TRUE(Has(Box(kConfirmation).text, "Shorted puts will not be exercised (stock put to you)"));
  ExpectNoErrors();
}

TEST_F(OptionSaleTest, ClosingASaleOfOptionsHeldBooksTheGain) {
  // A record's money covers its whole position, so selling 2 of 5 takes out 2/5 of the 500 paid:
  // 200 is set against the proceeds and 300 stays.
  Records({Rec(C, 1, P, 5, 35, 9, kYear, 500)});
  const double bid = ToCents(GetOptionPrice(g, C, 35, kYear, 9, 1, 0));
  ASSERT_GT(bid, 0.01);
  hp.ui.AnswerBox(kHeldQuestion, Answer::kYes);
  hp.ui.AnswerInput(kCountPrompt, "2");
  hp.ui.AnswerBox(kConfirm, Answer::kYes);
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellOptions(g, 1);
  const double proceeds = 200 * bid - 7;
  const double gain = proceeds - 200;
  EXPECT_EQ(Record(1).contracts, 3);
  EXPECT_NEAR(Record(1).money, 300, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 + proceeds, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), gain, 1e-6);
  EXPECT_TRUE(Has(Box(kConfirmation).text, "You still have long call positions on Acme Widgets."));
  EXPECT_TRUE(Posted("Ann cashes 9/2030 call options on stock of ACME for a gain."));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

// Without a bid the broker takes the options for a nominal 1.00.
TEST_F(OptionSaleTest, AMercySaleNetsOneAndBooksTheLoss) {
  // The strike is 10 above the price and June comes before the first month of the quote table, so
  // the bid is under a cent; the assertion guards that premise.
  Records({Rec(C, 1, P, 3, 50, 6, kYear, 450)});
  ASSERT_LT(ToCents(GetOptionPrice(g, C, 50, kYear, 6, 1, 0)), 0.01);
  hp.ui.AnswerBox(kHeldQuestion, Answer::kYes);
  hp.ui.AnswerBox("\"Mercy Sale\" to Your Broker", Answer::kYes);
  hp.ui.AnswerInput(kCountPrompt, "3");
  hp.ui.AnswerBox(kConfirm, Answer::kYes);
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellOptions(g, 1);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100001, 1e-6);
  // The 1.00 is net of commission, so the result is 1 - 450 = -449.
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), -449, 1e-6);
  EXPECT_EQ(g.OptionLedger(0), "0");
  EXPECT_TRUE(Has(Box(kConfirm).text, "will be $1.00 (after reduced brokerage commissions)."));
  EXPECT_FALSE(Has(CountPrompt(), "per-share (bid) price"));
  EXPECT_EQ(Box("Mercy Sale").caption, "ACME 6/2030 $50 Calls -- \"Mercy Sale\" to Your Broker");
  EXPECT_TRUE(Posted("Ann sells 6/2030 call options on stock of ACME at a loss."));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

// A series of the quote table (strike 30..50, row 1..24) whose bid is
// `bid`; false when there is none.
bool FindSeries(SaleWorld& w, int type, double bid, int& strike, int& row) {
  for (strike = 50; strike >= 30; --strike)
    for (row = 1; row <= 24; ++row) {
      // Row 1 is July of kYear and row 7 the January after it. Row 24 gives 6 + 24 - 1 = 29, so
      // month 29 % 12 + 1 = 6 and year kYear + 2.
      const int month = (6 + row - 1) % 12 + 1;
      const int year = kYear + (6 + row - 1) / 12;
      const double b = ToCents(GetOptionPrice(w.g, C, strike, year, month, type, 0));
      // Exact equality relies on ToCents having brought the price to cents. Returning from inside
      // both loops leaves strike and row at the match; after a failed search they stand outside
      // the table, at 29 and 25.
      if (b == bid) return true;
    }
  return false;
}

// The commission outweighs a bid of 0.03: the proceeds are negative, and
// the record keeps the least amount a written record holds.
TEST_F(OptionSaleTest, AnUneconomicWritingStoresOneCent) {
  int strike = 0, row = 0;
  ASSERT_TRUE(FindSeries(*this, 1, 0.03, strike, row));
  ScriptWriting(std::to_string(strike), row, "1");
  FrontSellOptions(g, 1);
  EXPECT_TRUE(Has(Box(kConfirm).text, "this is an uneconomic transaction, where it is impossible for you not to "
                                      "lose money. "));
  // 100 x 0.03 less a commission of 6 is -3, and cash bears that in full although the record does
  // not.
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - 3, 1e-6);
  EXPECT_EQ(Record(1).contracts, -1);
  EXPECT_NEAR(Record(1).money, 0.01, 1e-9);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::option_sale_test
