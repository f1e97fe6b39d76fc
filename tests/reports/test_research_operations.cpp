// The research report's subsidiary, operations and management sections: how
// a stake is described and what it contributed, the industry's outlook, the
// market position, hedges and speculation, stored goods, swaps, a stock
// block for sale, extraordinary items, management, spending, tax credits
// and the price-earnings ratio; and where they stand in the shown report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "market/valuation.h"
#include "shell/calendar.h"
#include "tests/reports/research_fixture.h"
#include "text/numbers.h"
#include "trading/swaps.h"

namespace tess::testing::research_operations_test {
namespace {

// Drives the subsidiary, operations and management sections one at a time and compares the lines
// they leave. For a table row Check builds a world, makes ACME its own owner and applies the
// setup. Written then values the company, applies the row's second change and runs the section, so
// a figure that the valuation would overwrite can still be forced. The helpers write ledgers,
// stakes and summaries as the game state holds them: numbered entries from 1 with the count in
// entry 0. One last test shows the whole report and checks the order of the sections.
constexpr int32_t kCo = ResearchWorld::kCo;
using Setup = std::function<void(ResearchWorld&)>;
using Section = void (*)(GameState&, ResearchText&);

// One table row, initialized by position: a row that needs a late field has to fill in those
// before it, which is why "{}, 0" often stands before the last lambda. No lines and no absent
// texts would check nothing unless the caller asks for an exact match.
struct Case {
  const char* what;
  Setup setup;
  std::vector<std::string> lines;        // consecutive lines, the first found anywhere
  std::vector<std::string> absent = {};  // texts no written line contains
  int32_t futures_gain = 0;              // the unrealised futures result the frame found
  // Needed for results of the valuation such as net worth, borrowing power or total assets. Set in
  // the ordinary setup they would be worked out again before the section reads them.
  Setup valued = nullptr;                // applied after the company is valued
  int32_t entity = kCo;
};

// The lines a section writes from line 7 up to the counter it leaves, for
// an entity valued as the report values it before the narrative.
std::vector<std::string> Written(ResearchWorld& w, Section section, const Case& c) {
  // The order is fixed: valuation, then the row's late change, then the section. The row's setup
  // is not called here, so a test that prepares its own world can pass a row with a null setup.
  CorpInfoItems(w.g, c.entity);
  if (c.valued) c.valued(w);
  ResearchText r;
  r.entity = c.entity;
  r.name = w.g.CorpName(c.entity);
  r.futures_gain = c.futures_gain;
  section(w.g, r);
  std::vector<std::string> out;
  // The counter is the next free line and is left out. No start is set for it above, so the
  // section begins where a new ResearchText begins.
  for (int32_t i = 7; i < r.counter; ++i) out.push_back(r.lines(i));
  return out;
}

// Puts each line in brackets, so leading and trailing spaces can be seen in a failure message.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  [" + l + "]";
  return s;
}

// With `exact`, the section must write the lines and nothing else.
void Check(const Case& c, Section section, bool exact = false) {
  ResearchWorld w;
  // ACME starts as an independent company. This comes before the setup, which may still change it.
  w.g.Owner(kCo) = kCo;
  c.setup(w);
  const std::vector<std::string> out = Written(w, section, c);
  if (exact) {
    // Compares the whole output, so an empty list of lines demands that the section writes nothing
    // at all.
    EXPECT_EQ(out, c.lines) << c.what << Joined(out);
  } else if (!c.lines.empty()) {
    size_t at = 0;
    while (at < out.size() && out[at] != c.lines[0]) ++at;
    // Stops this row if the first line was not found, since there is nothing to line up the others
    // with. It returns from Check alone, so the rows after it still run.
    ASSERT_LT(at, out.size()) << c.what << Joined(out);
    // The following lines have to come directly after the first. If the output ends too early,
    // "(none)" is compared instead of reading past the end.
    for (size_t k = 1; k < c.lines.size(); ++k)
      EXPECT_EQ(at + k < out.size() ? out[at + k] : "(none)", c.lines[k]) << c.what << Joined(out);
  }
  // Checked in the exact and the loose mode alike, as a part of any line written.
  for (const std::string& part : c.absent)
    for (const std::string& l : out) EXPECT_EQ(l.find(part), std::string::npos) << c.what << ": " << l;
}

// ACME's stake of `percent` in company `held`, which earned `earned` last
// year, is worth `value` and is controlled by `owner`.
void Stake(ResearchWorld& w, long slot, int32_t held, int64_t percent, double earned, int32_t owner, double value = 50) {
  // An owner of kCo makes the company an affiliate of ACME, while passing the company's own number
  // makes it independent. The difference decides which wording the stake gets.
  w.Company(held, 6, "SUB " + std::to_string(held), 100, 0, value);
  w.g.Owner(held) = owner;
  w.g.PL1(held) = earned;
  w.g.HoldCorp(slot, kCo) = static_cast<int16_t>(held);
  w.g.HoldShares(slot, kCo) = percent;
  // Entry 0 is the number of holdings and is set to the slot just filled. Several stakes therefore
  // have to be added in the order 1, 2 and so on, or the later call would cut the list short.
  w.g.HoldCorp(0, kCo) = static_cast<int16_t>(slot);
}

TEST(ResearchSubsidiaryTest, TheStakeAndItsContribution) {
  // A contribution is the stake's part of the subsidiary's earnings: 25% of 400 is 100, and 25% of
  // -400 is the loss of 100 in the text. 25% of 20 is just 5 and leaves out the second line. An
  // independent company counts from 20% on, so the 19% row is silent, as is an affiliate without
  // earnings.
  const Case cases[] = {
      {"a sole 25% stake in an independent company", [](ResearchWorld& w) { Stake(w, 1, 300, 25, 400, 300); },
       {"<< SUB 300 is ACME's only subsidiary company,", "   and contributed 2% of ACME's pro forma earnings last year."}},
      {"a contribution of 950%",
       [](ResearchWorld& w) {
         // The stake brings 25% of 3,800 = 950 against earnings of 100. That is told as "over
         // 100%", while the 450% of the next row is given as a number.
         w.g.PL1(kCo) = 100;
         Stake(w, 1, 300, 25, 3800, 300);
       },
       {"<< SUB 300 is ACME's only subsidiary company,",
        "   and contributed over 100% of ACME's pro forma earnings last year."}},
      {"a contribution of 450%",
       [](ResearchWorld& w) {
         w.g.PL1(kCo) = 100;
         Stake(w, 1, 300, 25, 1800, 300);
       },
       {"<< SUB 300 is ACME's only subsidiary company,", "   and contributed 450% of ACME's pro forma earnings last year."}},
      {"two 30% stakes in independent companies",
       [](ResearchWorld& w) {
         // Equal stakes of 30% in two independent companies; the first is worth 60 and the second
         // 50, and the first is named as the largest.
         Stake(w, 1, 300, 30, 400, 300, 60);
         Stake(w, 2, 301, 30, 400, 301, 50);
       },
       {"<< SUB 300 is ACME's largest 20% or more owned subsidiary,",
        "   and contributed 3% of ACME's pro forma earnings last year."}},
      {"an affiliate held 60% beside an independent",
       [](ResearchWorld& w) {
         // The affiliate is described by itself, so it is the "only" one although a second stake
         // exists. The independent company does not count among the affiliates.
         Stake(w, 1, 300, 60, 400, kCo);
         Stake(w, 2, 301, 30, 400, 301);
       },
       {"<< SUB 300 is ACME's only affiliated subsidiary company,",
        "   and contributed 5% of ACME's pro forma earnings last year."}},
      {"an 85% stake stays consolidated",
       [](ResearchWorld& w) {
         // At 85% the wording changes from affiliated to consolidated. The contribution is 85% of
         // 400 = 340, against 240 for the stake of 60%, hence 7% instead of 5%.
         Stake(w, 1, 300, 85, 400, kCo);
         Stake(w, 2, 301, 30, 400, 301);
       },
       {"<< SUB 300 is ACME's largest consolidated subsidiary company,",
        "   and contributed 7% of ACME's pro forma earnings last year."}},
      {"a losing subsidiary", [](ResearchWorld& w) { Stake(w, 1, 300, 25, -400, 300); },
       {"<< SUB 300 is ACME's only subsidiary company,", "   but it generated losses of $ 100 million last year."}},
      {"small earnings leave out the contribution", [](ResearchWorld& w) { Stake(w, 1, 300, 25, 20, 300); },
       {"<< SUB 300 is ACME's only subsidiary company."}},
      {"a parent with losses",
       [](ResearchWorld& w) {
         // With a loss at the parent a share of its earnings has no meaning, so the text speaks of
         // offsetting the loss.
         w.g.PL1(kCo) = -500;
         Stake(w, 1, 300, 25, 400, 300);
       },
       {"<< SUB 300 is ACME's only subsidiary company,", "   and helped offset part of ACME's pro forma losses last year."}},
      {"a parent earning far more",
       [](ResearchWorld& w) {
         w.g.PL1(kCo) = 100000;
         Stake(w, 1, 300, 25, 100, 300);
       },
       {"<< SUB 300 is ACME's only subsidiary company,", "   but it contributed almost nothing to ACME's earnings last year."}},
      {"a parent without earnings", [](ResearchWorld& w) {
         // Zero earnings leave nothing to divide by, and the contribution line is dropped.
         w.g.PL1(kCo) = 0;
         Stake(w, 1, 300, 25, 400, 300);
       },
       {"<< SUB 300 is ACME's only subsidiary company."}},
      {"a 19% stake in an independent company", [](ResearchWorld& w) { Stake(w, 1, 300, 19, 400, 300); }, {}},
      {"a subsidiary without earnings", [](ResearchWorld& w) { Stake(w, 1, 300, 60, 0, kCo); }, {}},
  };
  for (const Case& c : cases) Check(c, ResearchSubsidiary, true);
}

// A company of ACME's industry with working capital `capital`.
void Rival(ResearchWorld& w, int32_t n, double capital, int32_t owner = 0) {
  // The capital decides the company's share of the market, so the share cases choose amounts that
  // add up to 1,000.
  w.Company(n, 5, "RIVAL " + std::to_string(n), capital, 0, 50);
  // An owner of 0 stands for "independent" and becomes the company's own number. Passing kCo makes
  // the rival an affiliate, which brings in the lines on the group's share.
  w.g.Owner(n) = owner == 0 ? n : owner;
}

// ACME's industry shortfall is 12.9% now; its growth sets the one ahead.
void Shortfall(ResearchWorld& w, int16_t growth, int16_t spending) {
  // 871 is 129 short of 1,000, which gives the 12.9%. The spending does not touch the gap but
  // settles the profit wording: 0 goes with fairly profitable, 5 with unprofitable.
  w.g.WorkingCapital(kCo) = 871;
  w.g.GR(kCo) = growth;
  w.g.SpendRate(kCo) = spending;
}

// ACME, an investment firm, advises `funds` funds worth 40 at a fee of 0.5%.
void Advised(ResearchWorld& w, int32_t funds) {
  // Industry 37 makes ACME an investment firm. The funds take consecutive numbers from 1590; one
  // is reported by name, two as a count, and the expected fee income doubles from 5 to 10.
  w.g.IndNum(kCo) = 37;
  for (int32_t f = 1590; f < 1590 + funds; ++f) {
    w.Company(f, 71, "FUND " + std::to_string(f), 0, 0, 40);
    w.g.FundAdviser(f) = kCo;
    w.g.FundFee(f) = 0.5f;
  }
}

TEST(ResearchOperationsTest, IndustryAndOutlook) {
  // Industry names of up to 15 characters leave room for "as a whole", and one of 16 drops it.
  // Gaps of 12.9% now and 12.5% ahead still read as stable. Growth of 20 closes the shortage,
  // which is bad news for the producers, and shrinking by 2 widens it, which is good news. The
  // verbs change with profitability: "is deteriorating" becomes "is still worsening" where profits
  // are already poor.
  const Case cases[] = {
      {"the industry", [](ResearchWorld&) {}, {"<< ACME is in the GROUP 5 industry."}},
      {"a name of 15 characters", [](ResearchWorld& w) { w.g.IndName(5) = "STEEL PRODUCERS"; },
       {"<< While the Steel Producers industry as a whole is currently"}},
      {"a name of 16 characters", [](ResearchWorld& w) { w.g.IndName(5) = "SPECIALTY METALS"; },
       {"<< While the Specialty Metals industry is currently"}},
      {"gaps of 12.9 and 12.5", [](ResearchWorld& w) { Shortfall(w, 1, 0); },
       {"   fairly profitable, the industry supply-demand situation", "   is stable."}},
      {"stable and unprofitable", [](ResearchWorld& w) { Shortfall(w, 1, 5); },
       {"   unprofitable, the industry supply-demand situation",
        "   is stable, with no indication of near-term improvement."}},
      {"the shortage shrinks", [](ResearchWorld& w) { Shortfall(w, 20, 0); },
       {"   is deteriorating."}},
      {"the shortage shrinks, unprofitable", [](ResearchWorld& w) { Shortfall(w, 20, 5); },
       {"   unprofitable, the industry supply-demand situation", "   is still worsening."}},
      {"the shortage grows", [](ResearchWorld& w) { Shortfall(w, -2, 0); }, {"   is still improving."}},
      {"the shortage grows, unprofitable", [](ResearchWorld& w) { Shortfall(w, -2, 5); }, {"   is improving."}},
      {"a very profitable industry",
       [](ResearchWorld& w) {
         // The same stable gap as before; better management alone lifts the wording from fairly to
         // very profitable.
         Shortfall(w, 1, 0);
         w.g.MgmtQuality(kCo) = 10;
       },
       {"   very profitable, the industry supply-demand situation"}},
      {"rapid growth", [](ResearchWorld& w) { w.g.GR(kCo) = 35; },
       {"<< The company is expanding at a rapid 35% rate.",
        "<< ACME's rapid growth generates large Investment Tax Credits."}},
      {"rapid growth without the means",
       [](ResearchWorld& w) {
         w.g.GR(kCo) = 35;
         // Small business assets are not enough by themselves: the credit and the borrowing power
         // are also set to zero, after the valuation, for the sentence about a shortage slowing
         // the growth.
         w.g.BusinessAssets(kCo) = 1;
       },
       {"<< The company is expanding at a rapid 35% rate, but its",
        "   growth may soon be slowed by a working capital shortage."},
       {},
       0,
       [](ResearchWorld& w) { w.g.CreditAvail = w.g.BorrowPower = 0; }},
      {"research companies get no investment credits",
       [](ResearchWorld& w) {
         // Industry 3 does research. Its growth of 20 must not bring the sentence on investment
         // tax credits that growth of 35 brings in ACME's usual industry.
         w.g.IndNum(kCo) = 3;
         w.g.GR(kCo) = 20;
       },
       {"<< ACME is in the GROUP 3 industry."},
       {"Investment Tax Credits"}},
      {"a working capital shortage", [](ResearchWorld&) {},
       {"<< The company is experiencing a serious working capital shortage."},
       {},
       0,
       [](ResearchWorld& w) { w.g.BorrowPower = 0; }},
      {"few operating assets", [](ResearchWorld&) {}, {"<< Only 10.0% of its assets are operating assets."}, {}, 0,
       [](ResearchWorld& w) { w.g.TotalAssets = 10000; }},
      {"a holding company", [](ResearchWorld& w) { w.g.IndNum(kCo) = 70; },
       {"<< ACME is a holding/trading company, with no operating assets."},
       {"industry"}},
      {"an industry without demand", [](ResearchWorld& w) { w.g.IndDemand(5) = 0; },
       {"<< ACME is in the GROUP 5 industry.", "<< ACME STEEL currently has a market share of 100.0%"},
       {"supply-demand"}},
      {"an industry without capacity", [](ResearchWorld& w) { w.g.WorkingCapital(kCo) = 0; },
       {"   is stable."},
       {"market share", "minor factor", "dominant"}},
      {"no assets", [](ResearchWorld& w) { w.g.WorkingCapital(kCo) = w.g.Cash(kCo) = 0; }, {"   is stable."}, {"Only"},
       0, [](ResearchWorld& w) { w.g.TotalAssets = 0; }},
      {"a brokerage advising one fund", [](ResearchWorld& w) { Advised(w, 1); },
       {"<< ACME is fund manager for FUND 1590 (S1590).",
        "   Projected pre-tax quarterly advisory fee income is $5 M."}},
      {"a brokerage advising two funds", [](ResearchWorld& w) { Advised(w, 2); },
       {"<< ACME manages and advises 2 Exchange-Traded Funds (ETFs).",
        "   Projected pre-tax quarterly advisory fee income is $10 M."}},
  };
  // A loose match, because these rows look at one paragraph each while the section writes several.
  for (const Case& c : cases) Check(c, ResearchOperations);
}

TEST(ResearchOperationsTest, MarketShareAndDominance) {
  const Case cases[] = {
      {"alone in its industry", [](ResearchWorld&) {},
       {"<< ACME STEEL currently has a market share of 100.0%", "   and is the dominant company in its industry."}},
      {"a leader at 18%",
       [](ResearchWorld& w) {
         // 180 + 5 x 164 = 1,000, so ACME leads with 18.0% before five rivals at 16.4% each. That
         // lead does not make it dominant.
         w.g.WorkingCapital(kCo) = 180;
         for (int32_t n = 201; n <= 205; ++n) Rival(w, n, 164);
       },
       {"<< ACME STEEL currently has a market share of 18.0%", "   in its industry."},
       {"dominant"}},
      {"another company leads at 18%",
       [](ResearchWorld& w) {
         // 170 + 180 + 2 x 162 + 2 x 163 = 1,000, which makes the shares exact: 17.0% for ACME and
         // 18.0% for the leader. Here the leader is another company, and at 18.0% it is called
         // dominant.
         w.g.WorkingCapital(kCo) = 170;
         Rival(w, 201, 180);
         Rival(w, 202, 162);
         Rival(w, 203, 162);
         Rival(w, 204, 163);
         Rival(w, 205, 163);
       },
       {"<< ACME STEEL currently has a market share of 17.0%", "   in its industry.",
        "<< RIVAL 201 is the dominant company in the industry,", "   with a 18.0% market share at present."}},
      {"a minor factor",
       [](ResearchWorld& w) {
         // 10 of 1,000 is 1%, too little for a share to be quoted, so ACME is called a minor
         // factor.
         w.g.WorkingCapital(kCo) = 10;
         Rival(w, 201, 990);
       },
       {"<< ACME STEEL is a minor factor in its industry.", "<< RIVAL 201 is the dominant company in the industry,",
        "   with a 99.0% market share at present."}},
      {"an affiliate leads",
       [](ResearchWorld& w) {
         // The six companies again add up to 1,000. Rival 201 belongs to ACME, so its line gets
         // the note on the affiliate, and the group's share is 17.2% + 18.2% = 35.4%.
         w.g.WorkingCapital(kCo) = 172;
         Rival(w, 201, 182, kCo);
         Rival(w, 202, 162);
         Rival(w, 203, 162);
         Rival(w, 204, 161);
         Rival(w, 205, 161);
       },
       {"<< RIVAL 201 is the dominant company in the industry,",
        "   with a 18.2% market share at present. (Affiliate of ACME.)",
        "<< ACME and affiliated companies have an aggregate market share", "   of 35.4% in the GROUP 5 industry."}},
      {"the group holds half, the company leads",
       [](ResearchWorld& w) {
         // 300 of 1,000 is enough for dominance. The affiliate's 200 brings the group to 500,
         // which is written as 50% without a decimal.
         w.g.WorkingCapital(kCo) = 300;
         Rival(w, 201, 250);
         Rival(w, 202, 200, kCo);
         Rival(w, 203, 250);
       },
       {"   and is the dominant company in its industry.",
        "<< ACME and affiliated companies have an aggregate market share", "   of 50% in the GROUP 5 industry."}},
  };
  for (const Case& c : cases) Check(c, ResearchOperations);
}

// ACME holds futures in the named commodities.
void Futures(ResearchWorld& w, std::initializer_list<const char*> names) {
  // Raised before each use, so the first position goes to entry 1. After the loop it equals the
  // number of positions, which is what entry 0 has to hold.
  long i = 0;
  for (const char* name : names)
    w.g.FuturesLedger(++i) = std::string(name) + "|" + std::to_string(kCo) + "|3|12|2031|1000|95";
  w.g.FuturesLedger(0) = std::to_string(i);
}

// Last quarter's summary: net income and the pre-tax hedging result.
void Summary(ResearchWorld& w, int net_income, int hedging) {
  // Net income is field 3, and the 34 zeros fill fields 4 to 37, so the hedging result lands in
  // field 38. Changing the loop's bounds would move it to another field.
  std::string s = "1|2|" + std::to_string(net_income);
  for (int k = 4; k <= 37; ++k) s += "|0";
  SetSummary(w.g, kCo, s + "|" + std::to_string(hedging));
  // The hedging result is compared after tax: 80 x 75% = 60. Against a net income of 100 that is
  // 60%; against 50 it is 120%, told as all of the quarter's earnings.
  w.g.CorpTaxRate = 25;
}

TEST(ResearchOperationsTest, HedgesSpeculationAndStoredGoods) {
  // In industry 7 a position in oil counts as a hedge, while the same ledger in ACME's usual
  // industry is speculation. The rows that build on this lambda capture it by reference, which
  // works because it lives as long as the table.
  const auto oil_hedger = [](ResearchWorld& w) {
    w.g.IndNum(kCo) = 7;
    Futures(w, {"OIL"});
  };
  // The last number of a row is the unbooked futures result, and its sign chooses profit or loss.
  // A hedge is told at 600 but not at 500. Speculation is told at 1,200 but not at 1,000, which is
  // twice the market value. One commodity is called by its name, several by a general word.
  const Case cases[] = {
      {"oil hedges", oil_hedger,
       {"<< The company has crude oil hedges in place, on which it is",
        "   currently showing a substantial unbooked profit."},
       {"speculating"},
       1200},
      {"hedges making part of the income",
       [&](ResearchWorld& w) {
         oil_hedger(w);
         Summary(w, 100, 80);
       },
       {"   currently showing a substantial unbooked profit. Its hedging",
        "   program accounted for 60% of last quarter's net income."},
       {},
       600},
      {"hedges making all of it",
       [&](ResearchWorld& w) {
         oil_hedger(w);
         Summary(w, 50, 80);
       },
       {"   currently showing a substantial unbooked loss. Its hedging",
        "   activities accounted for all of last quarter's earnings."},
       {},
       -600},
      {"a brokerage in the index",
       [](ResearchWorld& w) {
         w.g.IndNum(kCo) = 37;
         Futures(w, {"STOCKS"});
         Summary(w, 100, 80);
       },
       {"<< The company has stock index futures positions, on which it is",
        "   currently showing a substantial unbooked profit. Futures",
        "   trading accounted for 60% of last quarter's net income."},
       {},
       600},
      {"hedges in several commodities",
       [](ResearchWorld& w) {
         w.g.IndNum(kCo) = 7;
         Futures(w, {"OIL", "GOLD"});
       },
       {"<< The company has commodity hedges in place, on which it is"},
       {},
       -600},
      {"a small futures result", oil_hedger, {}, {"hedges", "speculating"}, 500},
      {"speculation in oil", [](ResearchWorld& w) { Futures(w, {"OIL"}); },
       {"<< The company has been speculating in the futures markets, and",
        "   currently shows a substantial loss on its open positions.",
        "   All of its current positions are in crude oil futures."},
       {"hedges"},
       -1200},
      {"speculation in several commodities", [](ResearchWorld& w) { Futures(w, {"OIL", "GOLD"}); },
       {"   currently shows a substantial profit on its open positions.",
        "   It has futures positions in multiple commodities, at present."},
       {},
       1200},
      {"futures worth twice the market value", [](ResearchWorld& w) { Futures(w, {"OIL"}); }, {}, {"speculating"},
       1000},
      {"stored gold",
       [](ResearchWorld& w) {
         // The gold's 230 is more than twice the market value of 70, which is 140, so the
         // paragraph appears.
         w.g.MktValue(kCo) = 70;
         w.g.GoldPrice = 2300;
         w.g.PhysLedger(1) = "GOLD|200|1000|16";  // worth 230
         w.g.PhysLedger(0) = "1";
       },
       {"   it is showing a significant unrealized gain at present."}},
      {"stored gold worth twice the market value",
       [](ResearchWorld& w) {
         // Twice 115 is exactly 230, and the paragraph needs more than that.
         w.g.MktValue(kCo) = 115;
         w.g.GoldPrice = 2300;
         w.g.PhysLedger(1) = "GOLD|200|1000|16";
         w.g.PhysLedger(0) = "1";
       },
       {},
       {"stored"}},
  };
  for (const Case& c : cases) Check(c, ResearchOperations);
}

TEST(ResearchOperationsTest, StoredGoodsAreBoughtOrInvestedIn) {
  ResearchWorld w;
  w.g.MktValue(kCo) = 70;
  w.g.GoldPrice = 2300;
  // The same gold as in the table, but with 400 in place of 16 in the last field, which turns the
  // gain into a loss.
  w.g.PhysLedger(1) = "GOLD|200|1000|400";  // worth 230: a loss
  w.g.PhysLedger(0) = "1";
  // The null setup is never called, because the world is prepared above and Written ignores that
  // field.
  const std::vector<std::string> out = Written(w, ResearchOperations, Case{"", nullptr, {}});
  const std::vector<std::string> bought = {"<< ACME has bought and stored physical gold, on which",
                                           "   it is showing a significant unrealized loss at present."};
  const std::vector<std::string> invested = {"<< ACME has invested in and stored physical gold, on which",
                                             "   it is showing a significant unrealized loss at present."};
  // Guards the step back by two from the end, which would be invalid on a shorter list.
  ASSERT_GE(out.size(), 2u);
  const std::vector<std::string> last(out.end() - 2, out.end());
  // Two wordings are allowed and either one passes, so the choice of the verb is left open. The
  // goods have to be the last thing the section writes here.
  EXPECT_TRUE(last == bought || last == invested) << Joined(out);
}

TEST(ResearchOperationsTest, TheFirstInsurerIsNotToldAboutSpeculation) {
  // Two neighbouring company slots with identical setups, so the slot number is all that can make
  // the difference.
  for (const int32_t n : {86, 87}) {
    const Case c{"an insurer speculating",
                 [n](ResearchWorld& w) {
                   w.Company(n, 2, "INSURER", 0, 100, 500);
                   w.g.FuturesLedger(1) = "GOLD|" + std::to_string(n) + "|3|12|2031|1000|2300";
                   w.g.FuturesLedger(0) = "1";
                 },
                 {},
                 {},
                 1200,
                 nullptr,
                 n};
    ResearchWorld w;
    c.setup(w);
    const std::vector<std::string> out = Written(w, ResearchOperations, c);
    // The emptiness check has to stand first, since the section may write nothing for an insurer.
    // An insurer gets no industry paragraph here, so the sentence would be the very first line.
    const bool told = !out.empty() && out[0] == "<< The company has been speculating in the futures markets, and";
    EXPECT_EQ(told, n == 87) << n << Joined(out);
  }
}

// ACME's one swap: it receives `fixed` and pays the 6% prime rate.
void Swap(ResearchWorld& w, const std::string& fixed, int notional, bool receives = true) {
  const std::string us = std::to_string(kCo);
  // The first field is the side that receives the fixed rate and the second the side that pays it,
  // so swapping them turns ACME's result round. At a fixed 1.00 against 6% ACME loses 5% of 10,000
  // = 500 a year, or 125 a quarter.
  w.g.SwapLedger(1) = (receives ? us + "|12|" : "12|" + us + "|") + fixed + "|P|2030.1|2032.1|" + std::to_string(notional);
  w.g.SwapLedger(0) = "1";
}

TEST(ResearchOperationsTest, SwapsOffersAndExtraordinaryItems) {
  const Case cases[] = {
      {"a swap loss above a negative net worth",
       [](ResearchWorld& w) {
         // A debt this large pushes the net worth below zero, so the loss is called disastrous.
         w.g.Loan(kCo) = 5000;
         Swap(w, "1.00", 10000);
       },
       {"<< The firm has entered into various off-balance sheet",
        "   interest rate swap transactions, on which it is projecting",
        "   a pre-tax loss of $125 million this quarter. Such a loss,",
        "   if incurred, will be disastrous for ACME STEEL."}},
      {"a swap loss above the net worth",
       [](ResearchWorld& w) {
         // The debt of 900 leaves a positive net worth, but one smaller than the loss: 5% of
         // 20,000 is 1,000 a year, 250 a quarter.
         w.g.Loan(kCo) = 900;
         Swap(w, "1.00", 20000);
       },
       {"   a pre-tax loss of $250 million this quarter. Such a loss,",
        "   if incurred, will wipe out ACME's entire net worth."}},
      {"a swap loss the company can bear", [](ResearchWorld& w) { Swap(w, "1.00", 10000); },
       {"   a pre-tax loss of $125 million this quarter."}},
      {"a long warning line", [](ResearchWorld& w) {
         // The longer currency name fills up the line, and the warning that would follow on it is
         // left out although the loss is the same.
         w.g.CurrencyUnit = " U.S. Dollars";
         w.g.Loan(kCo) = 5000;
         Swap(w, "1.00", 10000);
       },
       {"   a pre-tax loss of $125 million U.S. Dollars this quarter."},
       {"Such a loss", "disastrous"}},
      {"a profit before the company's turn, and payments booked",
       [](ResearchWorld& w) {
         // The turn counter stands at 100, before ACME's number, so its quarter is still open: the
         // projection speaks of next quarter, and the 40 already booked is reported. ACME pays the
         // fixed side here, so the 125 is a profit.
         w.g.COCNT = 100;
         Swap(w, "1.00", 10000, false);
         SwapPayAccum(w.g, kCo, 1, -40);
       },
       {"   a pre-tax profit of $125 million next quarter.",
        "<< ACME has taken losses of $40 million on interest rate swaps",
        "   in its current quarter, which will affect reported results."}},
      {"payments after the company's turn are in its results",
       [](ResearchWorld& w) { SwapPayAccum(w.g, kCo, 1, 40); }, {}, {"has taken"}},
      {"a risky notional", [](ResearchWorld& w) { Swap(w, "6.00", 20000); },
       {"<< The firm is engaged in highly risky interest rate swap",
        "   transactions, which at present have a 'notional value' that"}},
      {"an offer of a business slice is skipped",
       [](ResearchWorld& w) {
         w.Company(300, 6, "HELD", 100, 0, 50);
         // The first two offers must be passed over: one sells a slice of the business and the
         // other is made by company 300. The third is ACME's own offer of stock in 300. The count
         // in entry 0 covers all three.
         w.g.Offers(1) = "200|CA|50|S|4|2030";
         w.g.Offers(2) = "300|200|10|S|4|2030";
         w.g.Offers(3) = "200|300|15|S|4|2030";
         w.g.Offers(0) = "3";
       },
       {"<< The company is offering to sell 15% of the stock of S300 it owns."}},
      {"extraordinary income",
       [](ResearchWorld& w) {
         // Taxed at 40%, 100 leaves the 60 in the text. The row of losses shows the other item,
         // which is taken as it stands: -200 is reported as 200.
         w.g.XORD(kCo) = 100;
         w.g.CorpTaxRate = 40;
       },
       {"<< ACME has recorded extraordinary income items totalling (after-tax)",
        "   $ 60 mil., which will affect next quarter's earnings."}},
      {"extraordinary losses", [](ResearchWorld& w) { w.g.EQX(kCo) = -200; },
       {"<< ACME has sustained extraordinary losses totalling (after-tax)",
        "   $ 200 mil., which will affect next quarter's earnings."}},
      {"items small beside the projected earnings",
       [](ResearchWorld& w) {
         w.g.XORD(kCo) = 100;
         w.g.CorpTaxRate = 40;
         // The same 60 after tax as in the row on income, but now small beside projected earnings
         // of 2,000, so nothing is said.
         w.g.ProjEarn(kCo) = 2000;
       },
       {},
       {"extraordinary"}},
  };
  for (const Case& c : cases) Check(c, ResearchOperations);
}

// In a currency worth 500 to the dollar a large company's items of the
// quarter pass 2^31 millions; they are told whole.
TEST(ResearchOperationsTest, ItemsPast2To31MillionsAreToldWhole) {
  const Case cases[] = {
      {"extraordinary income",
       [](ResearchWorld& w) {
         w.g.ExchRate = 500;
         // 60% of 5,000,000,000 is 3,000,000,000, more than the 2,147,483,647 a signed 32-bit
         // integer can hold.
         w.g.XORD(kCo) = 5'000'000'000;
         w.g.CorpTaxRate = 40;
       },
       {"<< ACME has recorded extraordinary income items totalling (after-tax)",
        "   $ 3,000,000,000 mil., which will affect next quarter's earnings."}},
      {"extraordinary losses",
       [](ResearchWorld& w) {
         w.g.ExchRate = 500;
         // Both items are losses and are added up, with the tax applied to the second alone: 2,500
         // million + 1,000 million x 60% = 3,100 million.
         w.g.EQX(kCo) = -2.5e9;
         w.g.XORD(kCo) = -1'000'000'000;
         w.g.CorpTaxRate = 40;
       },
       {"<< ACME has sustained extraordinary losses totalling (after-tax)",
        "   $ 3,100,000,000 mil., which will affect next quarter's earnings."}},
  };
  for (const Case& c : cases) Check(c, ResearchOperations);
}

TEST(ResearchOperationsTest, ARiskyNotionalIsCountedInTimesTheNetWorth) {
  ResearchWorld w;
  // A fixed rate equal to the 6% prime rate cancels out, so there is no projected loss and the
  // size of the notional is what remains to be told.
  Swap(w, "6.00", 20000);
  // The section values the company afresh and leaves its net worth.
  const std::vector<std::string> out = Written(w, ResearchOperations, Case{"", nullptr, {}});
  // Worked out from the net worth left by the run above, so the test does not depend on the
  // fixture's exact figures. It therefore has to come after the call to Written.
  const double times = 20000 / w.g.NetWorth;
  // "is" is joined without a space, so the number word has to bring its own.
  const std::string line = "   is" + NumberWord(w.g, text::CInt(times), 0, 0) + " times greater than the firm's net worth.";
  EXPECT_NE(std::find(out.begin(), out.end(), line), out.end()) << line << Joined(out);
}

// A rival in ACME's industry with management `quality`.
void Manager(ResearchWorld& w, int32_t ours, int32_t theirs) {
  w.g.MgmtQuality(kCo) = ours;
  Rival(w, 201, 100);
  // The midpoint lies between the two managements: 30 against 0 gives 15, which puts ACME 15 above
  // it. A rival is needed for this, as ACME alone is its own midpoint.
  w.g.MgmtQuality(201) = theirs;
}

TEST(ResearchManagementTest, ManagementSpendingCreditsAndPriceEarnings) {
  // Earnings are found by dividing 50,000 by the wanted ratio. Above 28 the ratio is called very
  // high, as 28.5 is told and 27.9 is not, and the net worth also has to pass 100,000. Below 7 it
  // is called very low, with 6.9 told and 7.1 not, and there no net worth is forced. Zero earnings
  // give no ratio at all. Spending is mentioned from 8% on.
  const Case cases[] = {
      {"alone in its industry", [](ResearchWorld&) {},
       {"<< Current ACME management appears to be reasonably competent."}},
      {"far above the midpoint", [](ResearchWorld& w) { Manager(w, 30, 0); },
       {"<< Current ACME management appears to be very capable."}},
      {"far below it", [](ResearchWorld& w) { Manager(w, 0, 30); },
       {"<< Current ACME management appears to be grossly incompetent."}},
      {"well below it", [](ResearchWorld& w) { Manager(w, 0, 16); },
       {"<< Current ACME management appears to be very incompetent."}},
      {"a little below it", [](ResearchWorld& w) { Manager(w, 5, 11); },
       {"<< Current ACME management appears to be somewhat mediocre."}},
      // Each band's edge: the midpoint of two managements d apart lies
      // d / 2 (rounded) above the lower one.
      {"9 above the midpoint", [](ResearchWorld& w) { Manager(w, 18, 0); },
       {"<< Current ACME management appears to be very capable."}},
      {"8 above it", [](ResearchWorld& w) { Manager(w, 16, 0); },
       {"<< Current ACME management appears to be reasonably competent."}},
      {"11 below it", [](ResearchWorld& w) { Manager(w, 0, 22); },
       {"<< Current ACME management appears to be grossly incompetent."}},
      {"10 below it", [](ResearchWorld& w) { Manager(w, 0, 20); },
       {"<< Current ACME management appears to be very incompetent."}},
      {"7 below it", [](ResearchWorld& w) { Manager(w, 0, 14); },
       {"<< Current ACME management appears to be very incompetent."}},
      {"6 below it", [](ResearchWorld& w) { Manager(w, 0, 12); },
       {"<< Current ACME management appears to be somewhat mediocre."}},
      {"marketing", [](ResearchWorld& w) { w.g.SpendRate(kCo) = 12; },
       {"<< ACME spends 12% of its sales on advertising and marketing."},
       {"tax credits"}},
      {"research",
       [](ResearchWorld& w) {
         // Industry 3 changes the word for the spending from marketing to research. The tax
         // credits need more than that: 11% brings them and 10% does not.
         w.g.IndNum(kCo) = 3;
         w.g.SpendRate(kCo) = 12;
       },
       {"<< ACME spends 12% of its sales on R & D (research & development).",
        "   It is generating significant tax credits from R&D spending."}},
      {"ordinary spending", [](ResearchWorld& w) { w.g.SpendRate(kCo) = 7; }, {}, {"spends"}},
      {"spending just above the ordinary", [](ResearchWorld& w) { w.g.SpendRate(kCo) = 8; },
       {"<< ACME spends 8% of its sales on advertising and marketing."}},
      {"research just heavy enough for credits",
       [](ResearchWorld& w) {
         w.g.IndNum(kCo) = 3;
         w.g.SpendRate(kCo) = 11;
       },
       {"<< ACME spends 11% of its sales on R & D (research & development).",
        "   It is generating significant tax credits from R&D spending."}},
      {"research not heavy enough",
       [](ResearchWorld& w) {
         w.g.IndNum(kCo) = 3;
         w.g.SpendRate(kCo) = 10;
       },
       {"<< ACME spends 10% of its sales on R & D (research & development)."}, {"tax credits"}},
      {"a bank's advertising", [](ResearchWorld& w) { w.g.SpendRate(12) = 9; },
       {"<< S12 spends 9% of its net interest income on advertising."}, {}, 0, nullptr, 12},
      {"unused credits", [](ResearchWorld& w) { w.g.TaxCred(kCo) = 2000; },
       {"<< The company has large unused R&D and/or Investment Tax Credits."}},
      {"accrued credits",
       [](ResearchWorld& w) {
         w.g.TaxCred(kCo) = 2000;
         // The value of -5 changes the wording from unused to accrued credits; the amount of the
         // credits is the same as in the row before.
         w.g.TaxLossCarry(kCo) = -5;
       },
       {"<< The company has large accrued R&D and/or Investment Tax Credits."}},
      {"P/E 30 and a modest net worth", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 30; }, {}, {"P/E"}, 0,
       [](ResearchWorld& w) { w.g.NetWorth = 100000; }},
      {"P/E 30 and a large net worth", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 30; },
       {"<< The stock of ACME trades at a very high P/E ratio."}, {}, 0,
       [](ResearchWorld& w) { w.g.NetWorth = 100001; }},
      {"P/E 5", [](ResearchWorld& w) { w.g.PL1(kCo) = 10000; },
       {"<< The stock of ACME trades at a very low P/E ratio."}},
      {"P/E 28.5", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 28.5; },
       {"<< The stock of ACME trades at a very high P/E ratio."}, {}, 0,
       [](ResearchWorld& w) { w.g.NetWorth = 1e9; }},
      {"P/E 27.9", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 27.9; }, {}, {"P/E"}, 0,
       [](ResearchWorld& w) { w.g.NetWorth = 1e9; }},
      {"P/E 7.1", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 7.1; }, {}, {"P/E"}},
      {"P/E 6.9", [](ResearchWorld& w) { w.g.PL1(kCo) = 50000.0 / 6.9; },
       {"<< The stock of ACME trades at a very low P/E ratio."}},
      {"no earnings", [](ResearchWorld& w) { w.g.PL1(kCo) = 0; }, {}, {"P/E"}, 0,
       [](ResearchWorld& w) { w.g.NetWorth = 1e9; }},
      {"a holding company", [](ResearchWorld& w) {
         // A holding company gets neither a verdict on its management nor a line on its spending,
         // even at 12%. The ratio of 50,000 / 10,000 = 5 is still reported.
         w.g.IndNum(kCo) = 70;
         w.g.SpendRate(kCo) = 12;
         w.g.PL1(kCo) = 10000;
       },
       {"<< The stock of ACME trades at a very low P/E ratio."}, {"management", "spends"}},
  };
  for (const Case& c : cases) Check(c, ResearchManagement);
}

// The shown report: the subsidiary follows the earnings narrative, the
// operations the subsidiary, and the management the operations, line
// after line where a contribution line is left out.
TEST(ResearchReportTest, TheOperationsSectionsStandInOrder) {
  ResearchWorld w;
  w.g.Owner(kCo) = kCo;
  // 25% of 20 is too small a contribution to be told, so the subsidiary takes one line and the
  // industry line has to follow directly.
  Stake(w, 1, 300, 25, 20, 300);
  const ShownReport& r = w.Show();
  ASSERT_TRUE(r.shown);
  const auto at = [&r](const std::string& line) {
    // Gives the number of lines when the text is missing, and the comparisons below count on that.
    return std::find(r.lines.begin(), r.lines.end(), line) - r.lines.begin();
  };
  const auto sub = at("<< SUB 300 is ACME's only subsidiary company.");
  // Has to hold before the line after it is read, as a missing line would put the index past the
  // end.
  ASSERT_LT(sub, static_cast<long>(r.lines.size()));
  EXPECT_EQ(r.lines.at(static_cast<size_t>(sub + 1)), "<< ACME is in the GROUP 5 industry.");
  EXPECT_GT(sub, at("<< ACME earned $4.80 per share for the full year 2029."));
  const auto management = at("<< Current ACME management appears to be reasonably competent.");
  EXPECT_GT(management, at("<< ACME STEEL currently has a market share of 100.0%"));
  // Also catches a missing management line. Its position would then be the number of lines, which
  // passes the comparison above but cannot be less than any other position.
  EXPECT_LT(management, at("<< ACME STEEL is incorporated in: U.S.A.."));
}

}  // namespace
}  // namespace tess::testing::research_operations_test
