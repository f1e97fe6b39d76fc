// Industry incidents and windfalls of the event draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/event_world.h"

namespace tess::testing::industry_incidents_test {
namespace {

// Event numbers handed to Draw. The number picks the kind of event and the candidate's industry
// picks the branch within it, so the same 16 gives a plant fire for one company and a lawsuit for
// another.
constexpr int32_t kIncident = 16;
constexpr int32_t kWindfall = 55;

class IncidentTest : public EventWorld {
 protected:
  // Numbered names make a country recognisable in a headline without the real list. The case
  // matters: one variant below expects 'Country' with small letters, another 'COUNTRY 16' as
  // stored.
  IncidentTest() {
    for (int32_t c = 0; c <= 53; ++c) g.CountryName(c) = "COUNTRY " + std::to_string(c);
  }

  // The words after the company's name (the label or the symbol), without
  // the full stop that posting adds; a headline of another form whole.
  static std::string Words(const std::string& h) {
    std::string s = h;
    if (!s.empty() && s.back() == '.') s.pop_back();
    // The comparison is case-sensitive and made at the start of the text alone, so 'Acme Corp' is
    // not mistaken for the symbol, and 'Missile sinks Acme Corp (ACME) tanker' comes back whole.
    for (const std::string name : {"Acme Corp (ACME)", "ACME"})
      if (s.rfind(name, 0) == 0) return s.substr(name.size());
    return s;
  }

  // Runs the event for the industry at every running-counter value 0..419
  // (the quarter moving on every 105), with the candidate's figures and the
  // run's counters set back each time, and collects the words posted.
  std::set<std::string> Variants(int32_t industry, int32_t x = kIncident) {
    std::set<std::string> seen;
    // 420 is divisible by each number from 2 to 7, so a choice made by the counter's remainder for
    // one of these sees each remainder equally often. The quarter is 1 for 0 to 104 and 4 for 315
    // to 419.
    for (int32_t s = 0; s < 420; ++s) {
      Candidate(industry);
      g.ConsumerLoans(kCand) = 10000;
      // Carried over, these would close branches: after four automobile incidents a fifth posts
      // nothing, and a strike under way turns the next mill strike into a closure by the
      // regulator.
      g.StrikeState = g.AutoIncidentCount = g.GoldStrikeStage = 0;
      g.Seed = s;
      g.Quarter = 1 + s / 105;
      // Must come before the draw: Posted and Newest would otherwise answer for an earlier pass
      // when this one stays silent.
      Forget();
      Draw(x);
      if (Posted()) seen.insert(Words(Newest()));
    }
    return seen;
  }
};

// Whether a variant was seen (its full stop, like the one posting adds, not
// compared); a "*" in it stands for any text.
bool Covers(const std::set<std::string>& seen, std::string expected) {
  // Needs a non-empty string, as back() has no last character to return otherwise. The posted
  // words were stripped by Words, so both sides now lack the stop.
  if (expected.back() == '.') expected.pop_back();
  const size_t star = expected.find('*');
  if (star == std::string::npos) return seen.count(expected) > 0;
  // The first star alone is a wildcard. ' Manila hotel and casino * by tsunami' becomes a head up
  // to the star and the tail ' by tsunami'; a star at the end leaves an empty tail, which fits
  // anything.
  const std::string head = expected.substr(0, star), tail = expected.substr(star + 1);
  // The length test comes first for two reasons: head and tail may not share characters, so 'ab'
  // does not fit 'ab*b', and the subtraction in the tail's position cannot wrap below zero.
  for (const std::string& s : seen)
    if (s.size() >= head.size() + tail.size() && s.rfind(head, 0) == 0 &&
        s.compare(s.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  return false;
}

// A sweep of 420 draws for each row must show all the listed words. Other words may turn up as
// well without failing, so a new variant in the engine goes unnoticed here until it is added to
// its row.
TEST_F(IncidentTest, EachIndustryShowsAllItsVariants) {
  const struct {
    int32_t industry;
    // Entries usually start with a space or an apostrophe because the company's name is cut off in
    // front; a star stands where part of the wording may vary.
    std::vector<std::string> variants;
  } rows[] = {
      {1,
       {" liable in lawsuit for discrimination in lending", " liable in lawsuit for predatory lending",
        " victimized by hackers; losses total $40 mil.", " fined for involvement in LIBOR rate-fixing scandal",
        " incurs massive penalties for laundering drug money", " writes off $500 mil. of consumer loans"}},
      {3,
       {" auto plant expropriated", " plant torched by striking employees",
        " recalls thousands of vehicles, due to loose wheels", " recalls thousands of vehicles, due to faulty brakes",
        " recalls thousands of vehicles, due to exploding gas tanks", " auto plant burned to ground by eco-terrorists"}},
      {4,
       {" plant closed by FDA", "'s new drug found ineffective after testing",
        " genetically modified wheat found to cause *", " genetically modified chicken found to cause *",
        " genetically modified wheat found to cause heart failures",
        " testing lab blown up by animal rights activists; over 200 dead"}},
      {21, {" settles FDA fraud case over improper marketing of new drug", "'s new drug found ineffective after testing"}},
      {28,
       {" forced to recall contaminated food products from stores",
        " recalls frozen vegetables, contaminated by E. Coli bacteria",
        " does costly recall of fruit with toxic pesticide levels"}},
      {5,
       {" hit by massive lawsuits for defective construction", " settles lawsuits for defective construction",
        " has 300 of its newly built homes set fire by radical group"}},
      {6, {" liable for defective building products", " settles asbestos claims"}},
      {7,
       {" oil refinery on fire, and may take years to rebuild", " liable for oil spill 'collateral damage' costs",
        "Missile sinks Acme Corp (ACME) tanker", " LNG tanker explodes; eco-terrorist group takes credit",
        " oil tanker seized, then scuttled, by Somali pirates",
        " oil assets in Russia seized by state, awarded to Russian partner",
        " heavy oil holdings confiscated by Venezuelan government",
        " oil sands development project halted by new Canadian law",
        " offshore concession canceled without notice by Venezuela",
        " offshore concession canceled without notice by Indonesia",
        " offshore concession canceled without notice by Nigeria", " oil exploration leases rescinded by Country *",
        " squeezed out of Arctic oil holdings by Russian partner",
        " squeezed out of Siberian oil holdings by Russian partner",
        " employees taken hostage, forcing Algerian gas field shut down"}},
      {8,
       {" oil drilling rig explodes, burns", " semi-submersible oil drilling rig sinks in storm",
        " oil rigs seized by government of Venezuela", " settles, pays damages for 'fracking' that polluted aquifer",
        " liable for Florida oil spill, due to pressure valve blow-out"}},
      {9,
       {" mine is nationalized by revolutionary government of Liberia",
        " mine is nationalized by revolutionary government of Benin",
        " mine is nationalized by revolutionary government of Honduras",
        " mine is nationalized by revolutionary government of Bolivia", " required to close mine, due to flooding",
        " closes mines, due to arsenic pollution of groundwater",
        " asteroid mining operation abandoned as uneconomic",
        " mining operation in Venezuela seized without compensation",
        " mining operation in Argentina seized without compensation", " Sumatra mine shut down by angry villagers",
        " Zambian mine shut down by angry villagers"}},
      {10, {" plant shut down due to safety problems", " plant closed, due to toxic emissions"}},
      {11,
       {" train derails, causing massive toxic chemical spill",
        " sued for passenger fatalities in head-on train crash"}},
      {12, {" mill shut down by EPA", " plants shut down by strike"}},
      {18, {" has to recall millions of defective tires"}},
      {19, {" sweat shops shut down by govt. labor officials"}},
      {13, {" facility closed by EPA", " plant burns to the ground; arson suspected"}},
      {14,
       {" must eat cost overrun on defense contract", " absorbs cost overruns on space-based laser debacle",
        " abandons missile defense system, after test failures"}},
      {15,
       {" must recall genetically modified food items", " sued for selling Mad Cow contaminated meat",
        " has to recall 'FrankenFood' items, due to boycott", " recalls meats, poisoned with cyanide by activists"}},
      {16,
       {" airliner crashes into mountainside", " has entire air fleet grounded for safety violations",
        " plane blown out of sky by terrorists' Stinger missile",
        " passenger plane blown up; terrorist bomb suspected",
        " pilots blinded by laser beam, causing passenger plane crash"}},
      {20,
       {" plant has been closed after release of deadly cloud", " plant explodes, burns",
        " pays up, admits to dumping chemical wastes in estuary",
        " pays up, admits to dumping chemical wastes in wetlands"}},
      {24, {" plant has been closed"}},
      {22, {" hit by huge judgment in 'Patients Rights' lawsuit"}},
      {23,
       {" ship sinks in storm", " vessel sinks after collision", " vessel confiscated for smuggling arms",
        " vessel seized by pirates off coast of Kenya", " vessel taken by Somali pirates in Indian Ocean",
        " pays ransom for ship taken by pirates in Strait of Malacca"}},
      {25,
       {" truck fleet incurring massive losses from vandalism",
        " must pay back wages to drivers, in labor settlement"}},
      {26,
       {" loses copyright lawsuit", " is loser in copyright infringement case",
        " loses millions, from hacker attack"}},
      {27, {" liable for damages in defamation lawsuit"}},
      {29, {" held liable for homicides, inspired by screen violence"}},
      {30,
       {" loses major contract", " must refund millions to broadband customers",
        " must refund millions to wireless customers"}},
      {31, {" settles cancer suit", " agrees to pay billions to govt. in tobacco settlement"}},
      {32,
       {" product is contaminated, must be recalled", " painkiller banned, due to deadly side effects",
        " withdraws household cleaner that caused lung damage"}},
      {33,
       {" incurs massive fines for polluting groundwater", " incurs massive fines for polluting lakes and rivers",
        " incurs massive fines for polluting the air"}},
      {34,
       {" settles bottlers lawsuit", " settles bottlers lawsuit for unfair trade practices",
        " settles bottlers lawsuit that alleged unfair pricing of syrup",
        " pays claimants for alleged asbestos fibers in soda drinks",
        " withdraws soft drink with new sweetener, which proved toxic"}},
      {35,
       {" loses patent lawsuit", " chip plant closed after fire, explosions",
        " has major loss, as new chip plant is expropriated", " slashes chip prices, after loss of *"}},
      {36, {" withdraws false, misleading advertisements", " stunned by loss of largest advertising client"}},
      {37,
       {" fined heavily by SEC for churning customer accounts", " incurs huge losses trading cocoa futures",
        " incurs huge losses trading palm oil futures", " incurs huge losses trading palladium futures",
        " incurs huge losses trading pork belly futures", " incurs huge losses trading coffee futures",
        " rogue employee incurs huge losses trading *"}},
      {38,
       {" recalls defective office equipment", " recalls office equipment that emits harmful radiation",
        " sued in class action lawsuit for toxic ink in printers"}},
      {39,
       {" website invaded by hackers, stealing credit card info",
        " website invaded by hackers, who liberate credit card info",
        " website invaded by hackers, credit card info looted",
        " banned in Asia, due to X-rated content offerings"}},
      {40,
       {" printers, leaking toxic fumes, are recalled", " products banned from sale in China by Chinese govt.",
        " products banned from sale in Indonesia by govt."}},
      {41,
       {" fined for 'bait-and-switch' trade practices", " stores bombed by anarchist group",
        " retail stores are boycotted by consumer group", " retail stores are boycotted by civil rights group",
        " incurs heavy losses, as rioters loot, burn stores", " sued for overcharging customers at checkout counter",
        " forced to close numerous stores due to asbestos lawsuits",
        " margins slip, due to organized looting attacks on its stores"}},
      {44, {" bookstores and books burned by angry anti-capitalist mob"}},
      {49, {" electrical equipment plant burns down", " electrical equipment plant burned in civil unrest"}},
      {51,
       {" sued for environmental damage caused by new product",
        " chemical plant closed, due to groundwater pollution", " poisonous gas leak at plant kills *"}},
      {52, {" fined for transporting illegal substances", " banned from making deliveries in Europe"}},
      {53, {" plant closed after bombing", " plant closed after arson, as strike turns violent"}},
      {55, {" recalls defective parts, after losing lawsuit", " loses large parts contract with auto maker"}},
      {56,
       {" sued for reusing contaminated medical supplies", " fined heavily for selling painkillers on black market",
        " pays huge fine to settle U.S. Medicare fraud probe"}},
      {57,
       {" closes several restaurants, after E. coli outbreak", " found by court to have sold 'road kill' as beef",
        " halts sales of unsuccessful 'Mad Cow Burger'", " restaurants torched in violent animal rights protest",
        " sued for not disclosing that its hamburgers contain meat"}},
      {58,
       {" stops using name of famed athlete, wounded in drug shootout",
        " loses endorsement of famed athlete, victim of a drug overdose",
        " fined for using slave labor in Third World plants",
        " boycotted for using slave labor in Third World plants",
        " says endorsement deal with famed ballplayer is paying off"}},
      {59,
       {" Vegas hotel and casino destroyed by earthquake", " Vegas hotel and casino badly damaged by earthquake",
        " Macao hotel and casino *", " Reno hotel and casino *", " Manila hotel and casino * by tsunami",
        " Tahoe hotel and casino * by avalanche", " admits its Vegas casinos were 'skimming' profits, evading taxes"}},
      {60,
       {" products found to be damaging earth's ozone shield",
        " assembly plants in China seized by the Chinese Army"}},
      {61, {" key product found to infringe various patents", " loses several major telecom supply contracts"}},
      {62,
       {" sued for selling security codes to burglary ring",
        " liable for failing to prevent massive theft of securities",
        " top execs jailed for alleged complicity in armored car robbery"}},
      {63, {" liable to clients for defective designs", " faces massive claims for collapse of new dam"}},
      {64,
       {" fined for illegal dumping of toxic wastes in rivers", " fined for illegal dumping of toxic wastes",
        " fined for illegal dumping of toxic wastes in ocean", " gasoline additive reduces smog, but kills wildlife"}},
      {65,
       {" loses cable franchise in major city", " forced to sharply cut cable rates by govt. regulators",
        " told by govt. to allow Internet providers to use its cable"}},
      {69,
       {" must close generating plant, under new environmental rules",
        " hit by rate rollbacks under utility commission ruling",
        " forced to close nuclear plant, after terrorist attack", " coal-fired plant shut down by EPA"}},
      {kHoldingIndustry, {" agrees to settle SEC fraud case for undisclosed amount"}},
  };
  for (const auto& row : rows) {
    const std::set<std::string> seen = Variants(row.industry);
    for (const std::string& v : row.variants) EXPECT_TRUE(Covers(seen, v)) << row.industry << ": " << v;
  }
  EXPECT_TRUE(errors.empty());
}

// A company of country 16 must get wording that fits it: 'Environmental Agency' in place of 'EPA',
// and a ban on deliveries in China or the U.S., where the table above has Europe.
TEST_F(IncidentTest, ForeignCompaniesMeetTheirOwnAuthorities) {
  const struct {
    int32_t industry;
    std::string variant;
  } rows[] = {
      {12, " mill shut down by Environmental Agency"},
      {13, " facility closed by COUNTRY 16 environmental agency"},
      {37, " penalized by govt. for stock fraud"},
      {52, " banned from making deliveries in China"},
      {52, " banned from making deliveries in U.S."},
      {69, " coal-fired plant shut down by environmental ministry"},
      {kHoldingIndustry, " fined by securities regulators for false reporting"},
  };
  for (const auto& row : rows) {
    std::set<std::string> seen;
    // The sweep is written out because Variants sets the strike state back to 0 on each pass. With
    // 0 the mill's plants can be shut by a strike, and here the regulator's closure is wanted.
    for (int32_t s = 0; s < 420; ++s) {
      Candidate(row.industry);
      g.Country(kCand) = 16;
      g.Seed = s;
      g.StrikeState = 1;  // a strike elsewhere
      Forget();
      Draw(kIncident);
      if (Posted()) seen.insert(Words(Newest()));
    }
    EXPECT_TRUE(Covers(seen, row.variant)) << row.industry << ": " << row.variant;
  }
}

// Two ways of charging. Industry 6 loses 7 % of its working capital of 1,000: 70 leaves both cash
// and working capital. The holding company loses 4 x its market value of 10 = 40 from cash, and
// its working capital stays.
TEST_F(IncidentTest, TheIncidentFinishChargesByKindOfCompany) {
  const struct {
    int32_t industry;
    double cash, working_capital;
  } cases[] = {
      {6, 4930, 930},               // 7 % of working capital
      {kHoldingIndustry, 4960, 1000},  // (difficulty + 2) x market value
  };
  for (const auto& c : cases) {
    EventWorld w;
    w.Candidate(c.industry);
    w.Draw(kIncident);
    EXPECT_DOUBLE_EQ(w.g.Cash(kCand), c.cash) << c.industry;
    EXPECT_DOUBLE_EQ(w.g.WorkingCapital(kCand), c.working_capital) << c.industry;
    // The value starts at 10 and falls by a share that may vary: the bounds are 20 % and 5 % off,
    // with 0.01 to spare.
    EXPECT_GE(w.g.MktValue(kCand), 7.99);
    EXPECT_LE(w.g.MktValue(kCand), 9.51);
    EXPECT_EQ(w.g.EventCooldown, 57);
  }
}

TEST_F(IncidentTest, AStrikeShutsThePlants) {
  Candidate(12);
  g.Seed = 1;
  Draw(kIncident);
  EXPECT_EQ(Newest(), "Acme Corp (ACME) plants shut down by strike.");
  // The state holds the struck company's number on top of 20000, so one field tells both that a
  // strike is on and where. The second half of the test puts 10000 on top of 600 for a strike at
  // another company, which the regulator's closure must leave on record.
  EXPECT_EQ(g.StrikeState, 20000 + kCand);
  EXPECT_EQ(g.MgmtQuality(kCand), -9);
  EXPECT_NEAR(g.MktValue(kCand), 8.8, 1e-5);
  // A strike under way elsewhere: the mill is shut by the regulator instead.
  g.StrikeState = 10000 + 600;
  Forget();
  Draw(kIncident);
  EXPECT_EQ(Newest(), "Acme Corp (ACME) mill shut down by EPA.");
  EXPECT_EQ(g.StrikeState, 10600);
}

// This branch books its loss in its own way: 50 comes off working capital and extraordinary items
// while cash stays at 5,000, unlike the usual finish, which takes cash.
TEST_F(IncidentTest, TheMissileSinksATanker) {
  Candidate(7);
  g.Seed = 2;
  Draw(kIncident);
  EXPECT_EQ(Newest(), "Missile sinks Acme Corp (ACME) tanker.");
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kCand), 950);
  EXPECT_EQ(g.XORD(kCand), -50);
  EXPECT_DOUBLE_EQ(g.Cash(kCand), 5000);
  EXPECT_NEAR(g.MktValue(kCand), 9, 1e-5);
}

// Counter 10 leads to the Russian partner's squeeze, which a company of country 38 cannot suffer.
// The cool-down still at 0 shows that the branch returned before the finish, so the silent draw
// delays no later event.
TEST_F(IncidentTest, ARussianOilCompanyIsNotSqueezedOutByItsPartner) {
  Candidate(7);
  g.Country(kCand) = 38;
  g.Seed = 10;
  Draw(kIncident);
  EXPECT_FALSE(Posted());
  EXPECT_EQ(g.EventCooldown, 0);
}

// The candidate is set up once and the incident count is left to grow, so draws 0 to 3 post and 4
// and 5 stay silent.
TEST_F(IncidentTest, OnlyFourAutomobileIncidentsARun) {
  Candidate(3);
  for (int k = 0; k < 6; ++k) {
    Forget();
    Draw(kIncident);
    EXPECT_EQ(Posted(), k < 4) << k;
  }
}

TEST_F(IncidentTest, TheTruckersAndStudiosOftenHaveNothingToReport) {
  int quiet = 0;
  for (int k = 0; k < 50; ++k) {
    Candidate(29);
    g.EventCooldown = 0;
    Forget();
    Draw(kIncident);
    if (!Posted()) {
      ++quiet;
      EXPECT_EQ(g.EventCooldown, 57);  // the cool-down starts all the same
      EXPECT_DOUBLE_EQ(g.Cash(kCand), 5000);
    }
  }
  EXPECT_GT(quiet, 30);
}

TEST_F(IncidentTest, ABanksConsumerLoanWriteOffIsBookedAgainstProfit) {
  int found = 0;
  // The write-off is one of several bank incidents, so the test draws until it comes up, at most
  // 200 times; a longer streak without it fails at the final count.
  for (int k = 0; k < 200 && found == 0; ++k) {
    Candidate(kBankIndustry);
    g.ConsumerLoans(kCand) = 10000;
    // Set to 0 on each pass because another bank incident drawn earlier may have changed it, and
    // the check below wants exactly -500.
    g.PL(kCand) = 0;
    Forget();
    Draw(kIncident);
    if (Newest().find("consumer loans") == std::string::npos) continue;
    ++found;
    // 5 % of the 10,000 in loans is written off: loans fall by 500 and profit takes the loss,
    // while no cash moves.
    EXPECT_EQ(g.ConsumerLoans(kCand), 9500);
    EXPECT_DOUBLE_EQ(g.PL(kCand), -500);
    EXPECT_DOUBLE_EQ(g.Cash(kCand), 5000);
  }
  EXPECT_EQ(found, 1);
}

// The insurer's branch does its own bookkeeping and returns early, so the cool-down stays at 0. It
// has two outcomes: a catastrophe, paid from cash, or a headline on outsourcing that lifts the
// premium and the value.
TEST_F(IncidentTest, AnInsurersCatastropheBooksItselfWithoutCoolDown) {
  int losses = 0, turns = 0;
  for (int k = 0; k < 60; ++k) {
    Candidate(kInsurerIndustry);
    g.PolicyReserves(kCand) = 1000;
    g.PL(kCand) = g.InsInForce(kCand) = 0;
    g.PricePremium(kCand) = 0;
    g.Seed = k;
    Forget();
    Draw(kIncident);
    EXPECT_EQ(g.EventCooldown, 0);
    const double paid = 5000 - g.Cash(kCand);
    // Holds for both outcomes: what leaves cash comes off profit by the same amount.
    EXPECT_DOUBLE_EQ(g.PL(kCand), -paid);
    if (Newest().find(" stung by ") != std::string::npos) {
      ++losses;
      EXPECT_DOUBLE_EQ(g.InsInForce(kCand), -paid);
      // Between 10 % and 30 % of the reserves of 1,000.
      EXPECT_GE(paid, 100);
      EXPECT_LE(paid, 300);
      EXPECT_EQ(g.PricePremium(kCand), -15);
      EXPECT_NEAR(g.MktValue(kCand), 8.5, 1e-5);
    } else {
      ++turns;
      EXPECT_EQ(Words(Newest()), " announces layoffs; outsourcing back-office work to India");
      EXPECT_EQ(g.PricePremium(kCand), 15);
      EXPECT_NEAR(g.MktValue(kCand), 12, 1e-5);
    }
  }
  // Without both counts above 0 the checks of one outcome might never have run.
  EXPECT_GT(losses, 0);
  EXPECT_GT(turns, 0);
}

// The gold miners' strike: at most two strike headlines, or one settlement,
// in a run of the program.
TEST_F(IncidentTest, TheGoldStrikeRunsItsCourseOnce) {
  int strikes = 0, settlements = 0;
  // The strike stage is left alone from pass to pass, unlike in Variants, because the limit under
  // test spans the whole run. The industry figures and the gold price are set back so that each
  // pass meets the same conditions.
  for (int k = 0; k < 200; ++k) {
    Candidate(50);
    g.IndGrowth(50) = 20;
    g.TARG(50) = 10;
    g.GoldPrice = g.GoldTarget = 2000;
    // Stays at remainder 11 for 13 (11, 24, 37 and so on) while other remainders keep changing,
    // which holds the draw on the strike branch without fixing its other choices.
    g.Seed = 13 * k + 11;
    Forget();
    Draw(kIncident);
    const std::string h = Newest();
    if (h.find("strike in South Africa finally settled") != std::string::npos) ++settlements;
    if (h.rfind("Gold ", 0) == 0 && h.find("rises") != std::string::npos) ++strikes;
  }
  // Two ways to end are accepted: up to two strike headlines and no settlement, or one settlement
  // with at most one strike.
  EXPECT_TRUE((strikes <= 2 && settlements == 0) || (strikes <= 1 && settlements == 1))
      << strikes << " " << settlements;
  // The counts alone would pass if nothing had happened. A strike that spreads moves the stage
  // from 0 to 1, so 2 shows that the course went further than that.
  EXPECT_GE(g.GoldStrikeStage, 2);
}

TEST_F(IncidentTest, AStrikeThatSpreadsMovesGoldAndTheMiners) {
  // Two gold miners to compare: the one in country 42 loses 5 points of management quality by the
  // strike, the other gains 3.
  Corp(600, 50, "SAFM");
  g.Country(600) = 42;
  Corp(601, 50, "CANM");
  bool spread = false;
  // Counter 11 reaches the strike but may not make it spread, so the test tries up to 50 times.
  // Figures are set back on each try, and the checks after the loop see the changes of the last
  // try alone.
  for (int k = 0; k < 50 && !spread; ++k) {
    Candidate(50);
    g.GoldStrikeStage = 0;
    g.IndGrowth(50) = 20;
    g.TARG(50) = 10;
    g.IndDemand(50) = 1000;
    g.MgmtQuality(600) = g.MgmtQuality(601) = 0;
    g.GoldPrice = 2000;
    g.Seed = 11;
    Forget();
    Draw(kIncident);
    spread = Newest() == "Gold price rises, as strikes, unrest shut down South African mines.";
  }
  ASSERT_TRUE(spread);
  // Demand goes up 10 % from 1,000; growth rises by 7 from 20, the target by 8 to 12 from 10, and
  // gold by 8 % from 2,000 to 2,160.
  EXPECT_EQ(g.IndDemand(50), 1100);
  EXPECT_EQ(g.IndGrowth(50), 27);
  EXPECT_GE(g.TARG(50), 18);
  EXPECT_LE(g.TARG(50), 22);
  EXPECT_EQ(g.MgmtQuality(600), -5);
  EXPECT_EQ(g.MgmtQuality(601), 3);
  EXPECT_NEAR(g.GoldPrice, 2160, 0.01);
  EXPECT_EQ(g.GoldStrikeStage, 1);
}

// The same sweep runs under the other event number. For mining finds the company's name stands
// inside the sentence, so Words returns the headline whole. The row of industry 4 also holds a
// verdict against the company, so not all of these are good news.
TEST_F(IncidentTest, WindfallsFitTheirIndustries) {
  const struct {
    int32_t industry;
    std::vector<std::string> variants;
  } rows[] = {
      {9, {"Oil discovery on Acme Corp (ACME) property", "Huge mineral find on Acme Corp (ACME) property",
           "Large mineral find on Acme Corp (ACME) property"}},
      {7, {" has major offshore oil find in Brazil's Santos Basin"}},
      {10, {" wins large government contract", " awarded large government contract",
            " garners large government contract"}},
      {53, {" wins large contract"}},
      {4, {" announces major new drug approval", " hit by costly verdict in favor of 'patent troll'"}},
      {35, {" announces major new patent"}},
  };
  for (const auto& row : rows) {
    const std::set<std::string> seen = Variants(row.industry, kWindfall);
    for (const std::string& v : row.variants) EXPECT_TRUE(Covers(seen, v)) << row.industry << ": " << v;
  }
  // Other industries have no windfalls.
  g.EventCooldown = 0;
  // An industry without windfalls must be silent for all 420 counter values, and the cool-down
  // still at 0 afterwards shows that the draw returned before the finish.
  EXPECT_TRUE(Variants(25, kWindfall).empty());
  EXPECT_EQ(g.EventCooldown, 0);
}

}  // namespace
}  // namespace tess::testing::industry_incidents_test
