// What goes wrong in each industry: the suffix of an incident headline,
// chosen by the running counter and fresh draws. Every assignment replaces
// the suffix, so where several conditions hold the last one wins. A few
// cases write a headline of their own and leave the suffix empty.
#include <array>
#include <initializer_list>

#include "core/industry_codes.h"
#include "engine/news/event_draw.h"
#include "reports/history.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Country numbers as held in g.Country. Since the United States is 0, the tests for a home above 0
// below mean a foreign company.
constexpr int32_t kUnitedStates = 0;
constexpr int32_t kChina = 8;
constexpr int32_t kRussia = 38;

using Row = bool (*)(GameState&, EventCall&);

int32_t Ind(const GameState& g, const EventCall& e) { return g.IndNum(e.candidate); }
int32_t Home(const GameState& g, const EventCall& e) { return g.Country(e.candidate); }

// Picks the text at the seed's remainder; the first entry covers 0.
std::string BySeed(const GameState& g, std::initializer_list<const char*> texts) {
  // The length of the list is the modulus, so adding a text shifts the choice for nearly every
  // Seed. With five texts, Seed 12 leaves 2 and takes the third.
  return texts.begin()[SeedMod(g, static_cast<int32_t>(texts.size()))];
}

bool Autos(GameState& g, EventCall& e) {
  // The counter lets four incidents through, at 0 to 3. After that the draw ends without an event,
  // for nothing in this function lowers the counter.
  if (g.AutoIncidentCount > 3) return false;
  ++g.AutoIncidentCount;
  std::string& s = e.suffix;
  s = " auto plant expropriated";
  if (SeedMod(g, 3) == 1) s = " plant torched by striking employees";
  // Only industry 3 recalls vehicles; 67 and 68 keep the expropriation text at this remainder.
  // Tests on Seed agree with each other within a call, while every Rnd is a new number.
  if (SeedMod(g, 3) == 2 && Ind(g, e) == 3) {
    std::string defect = "loose wheels";
    if (Rnd(g) * 3 < 1) defect = "faulty brakes";
    // A second, separate draw that can overrule the brakes. The outcome is gas tanks 3 in 9,
    // brakes 2 in 9 and loose wheels 4 in 9.
    if (Rnd(g) * 3 > 2) defect = "exploding gas tanks";
    s = " recalls thousands of vehicles, due to " + defect;
  }
  // Stands last so that it can replace any of the texts above, one time in seven.
  if (OneIn(g, 7)) s = " auto plant burned to ground by eco-terrorists";
  return true;
}

std::string ModifiedCrop(GameState& g) {
  // Starting the steps at 2 gives wheat the remainders 0 to 2; 3 is grain, 4 fruit, 5 vegetables
  // and 6 chicken.
  const char* crop = Ladder(SeedMod(g, 7), {"wheat", "grain", "fruit", "vegetables", "chicken"}, 2);
  // The steps start at 1 here, which splits the range 0 to 5 into five equal parts.
  const char* harm = Ladder(5 * Rnd(g), {"cancer", "liver damage", "convulsions", "seizures", "heart failures"});
  return std::string(" genetically modified ") + crop + " found to cause " + harm;
}

bool DrugsAndFood(GameState& g, EventCall& e) {
  const int32_t ind = Ind(g, e);
  std::string& s = e.suffix;
  s = " plant closed by FDA";
  // Reaches industries 4 and 21 in the third and fourth quarters; food products, 28, always get a
  // text of their own further down.
  if (g.Quarter > 2 && ind < 28) s = "'s new drug found ineffective after testing";
  // The modified crops need more than five years of play: a game started in 2000 first reports
  // them in 2006.
  if (SeedMod(g, 3) == 1 && ind == 4 && g.Year > g.StartYear + 5) {
    s = ModifiedCrop(g);
    if (OneIn(g, 7)) s = " testing lab blown up by animal rights activists; over 200 dead";
  } else if (ind == 21 && g.Quarter < 3) {
    // Limited to the first half of the year, so that the failed drug test set above survives in
    // the second half.
    s = " settles FDA fraud case over improper marketing of new drug";
  } else if (ind == 28) {
    s = " forced to recall contaminated food products from stores";
    if (SeedMod(g, 3) == 1) s = " recalls frozen vegetables, contaminated by E. Coli bacteria";
    if (SeedMod(g, 3) == 2) s = " does costly recall of fruit with toxic pesticide levels";
  }
  return true;
}

bool Homebuilders(GameState& g, EventCall& e) {
  e.suffix = std::string(Rnd(g) * 2 < 1 ? " settles" : " hit by massive") + " lawsuits for defective construction";
  if (OneIn(g, 7)) e.suffix = " has 300 of its newly built homes set fire by radical group";
  return true;
}

bool BuildingProducts(GameState& g, EventCall& e) {
  e.suffix = Rnd(g) * 3 > 2 ? " settles asbestos claims" : " liable for defective building products";
  return true;
}

// Books part of the loss itself instead of leaving it all to the finish: 5 percent of working
// capital goes, and the same sum comes off XORD. With 2000 of working capital the cut is 100. The
// headline is complete, so the suffix is emptied.
void MissileSinksTanker(GameState& g, EventCall& e) {
  const int32_t c = e.candidate;
  e.headline = "Missile sinks " + e.label + " tanker";
  e.suffix.clear();
  const double cut = 0.05 * g.WorkingCapital(c);
  g.WorkingCapital(c) -= cut;
  g.XORD(c) = ToInt64(static_cast<double>(g.XORD(c)) - cut);
  e.PriceFactor = 0.9f;
}

std::string CancelingCountry(GameState& g) {
  std::string country = "Venezuela";
  if (Rnd(g) * 3 < 1) country = "Indonesia";
  // The second draw overrules the first, which makes Nigeria 3 in 9, Indonesia 2 in 9 and
  // Venezuela 4 in 9.
  if (Rnd(g) * 3 > 2) country = "Nigeria";
  return country;
}

bool OilCompanies(GameState& g, EventCall& e) {
  std::string& s = e.suffix;
  // Seed alone picks the case; the random draws inside only vary the wording. Remainder 11 takes
  // the default.
  switch (SeedMod(g, 12)) {
    case 0: s = " oil refinery on fire, and may take years to rebuild"; break;
    case 1: s = " liable for oil spill 'collateral damage' costs"; break;
    case 2: MissileSinksTanker(g, e); break;
    case 3: s = " LNG tanker explodes; eco-terrorist group takes credit"; break;
    case 4: s = " oil tanker seized, then scuttled, by Somali pirates"; break;
    case 5: s = " oil assets in Russia seized by state, awarded to Russian partner"; break;
    case 6: s = " heavy oil holdings confiscated by Venezuelan government"; break;
    case 7: s = " oil sands development project halted by new Canadian law"; break;
    case 8: s = " offshore concession canceled without notice by " + CancelingCountry(g); break;
    case 9:
      // The country is drawn by number, and its name is put into mixed case to fit the sentence.
      s = " oil exploration leases rescinded by " + text::MixedCase(g.CountryName(static_cast<long>(g.rng.Range(1, 52))));
      break;
    case 10:
      // A Russian company cannot be driven out by a Russian partner. Returning false ends the draw
      // without an event.
      if (Home(g, e) == kRussia) return false;
      s = std::string(" squeezed out of ") + (Rnd(g) * 2 < 1 ? "Siberian" : "Arctic") + " oil holdings by Russian partner";
      break;
    default: s = " employees taken hostage, forcing Algerian gas field shut down";
  }
  return true;
}

bool Drillers(GameState& g, EventCall& e) {
  e.suffix = BySeed(g, {" oil drilling rig explodes, burns", " semi-submersible oil drilling rig sinks in storm",
                        " oil rigs seized by government of Venezuela",
                        " settles, pays damages for 'fracking' that polluted aquifer",
                        " liable for Florida oil spill, due to pressure valve blow-out"});
  return true;
}

bool ChemicalPlants(GameState& g, EventCall& e) {
  e.suffix = SeedMod(g, 2) == 1 ? " plant closed, due to toxic emissions" : " plant shut down due to safety problems";
  return true;
}

bool Railroads(GameState& g, EventCall& e) {
  // Remainder 1 gives the crash, so the derailment is twice as frequent.
  e.suffix = SeedMod(g, 3) == 1 ? " sued for passenger fatalities in head-on train crash"
                                : " train derails, causing massive toxic chemical spill";
  return true;
}

void Strike(GameState& g, EventCall& e) {
  // Holds the strike and the struck company in one number: company 150 gives 20150. Any value
  // other than 0 keeps Mills from starting another strike.
  g.StrikeState = 20000 + e.candidate;
  e.MgmtDelta = -9;
  e.headline = e.label + " plants shut down by strike";
  e.PriceFactor = 0.88f;
  e.suffix.clear();
}

bool Mills(GameState& g, EventCall& e) {
  const int32_t ind = Ind(g, e);
  // Foreign mills answer to a general agency name, American ones to the EPA.
  e.suffix = std::string(" mill shut down by ") + (Home(g, e) > 0 ? "Environmental Agency" : "EPA");
  // While another strike is on, this case leaves the text about the closed mill in place.
  if (SeedMod(g, 3) == 1 && g.StrikeState == 0) Strike(g, e);
  if (SeedMod(g, 3) == 2 && ind == 18) e.suffix = " has to recall millions of defective tires";
  if (SeedMod(g, 7) == 1 && ind == 19) e.suffix = " sweat shops shut down by govt. labor officials";
  return true;
}

bool Metals(GameState& g, EventCall& e) {
  const int32_t home = Home(g, e);
  // The explicit std::string gives both sides of the choice the same type. Abroad, the name of the
  // home country stands before the agency.
  e.suffix = " facility closed by " + (home > 0 ? g.CountryName(home) + " environmental agency" : std::string("EPA"));
  if (OneIn(g, 7)) e.suffix = " plant burns to the ground; arson suspected";
  return true;
}

bool Defense(GameState& g, EventCall& e) {
  e.suffix = " must eat cost overrun on defense contract";
  // Remainders 0 to 3 keep the first text, 4 and 5 give the laser, and 6 is taken over by the
  // missile system on the next line.
  if (SeedMod(g, 7) > 3) e.suffix = " absorbs cost overruns on space-based laser debacle";
  if (SeedMod(g, 7) == 6) e.suffix = " abandons missile defense system, after test failures";
  return true;
}

bool FoodProducers(GameState& g, EventCall& e) {
  e.suffix = " must recall genetically modified food items";
  // Remainder 2 keeps the first text, so the three are equally frequent before the poisoning
  // overrules one in seven.
  if (SeedMod(g, 3) == 0) e.suffix = " sued for selling Mad Cow contaminated meat";
  if (SeedMod(g, 3) == 1) e.suffix = " has to recall 'FrankenFood' items, due to boycott";
  if (OneIn(g, 7)) e.suffix = " recalls meats, poisoned with cyanide by activists";
  return true;
}

bool Airlines(GameState& g, EventCall& e) {
  const std::string crash = std::string(" airliner crashes") + (SeedMod(g, 5) == 0 ? " into mountainside" : " on take-off");
  e.suffix = BySeed(g, {"", " has entire air fleet grounded for safety violations",
                        " plane blown out of sky by terrorists' Stinger missile",
                        " passenger plane blown up; terrorist bomb suspected",
                        " pilots blinded by laser beam, causing passenger plane crash"});
  // The empty entry at remainder 0 holds the place of the crash text, which is put together at run
  // time and cannot stand in a list of literals.
  if (e.suffix.empty()) e.suffix = crash;
  return true;
}

bool ChemicalMakers(GameState& g, EventCall& e) {
  // Only industry 20 gets the deadly cloud; for 24 the sentence ends after "closed".
  e.suffix = std::string(" plant has been closed") + (Ind(g, e) == 20 ? " after release of deadly cloud" : "");
  if (SeedMod(g, 4) == 1) e.suffix = " plant explodes, burns";
  // Remainders 0 and 3 keep the closure, 1 brings the explosion and 2 the dumping.
  if (SeedMod(g, 4) == 2)
    e.suffix = std::string(" pays up, admits to dumping chemical wastes in ") + (Rnd(g) * 3 < 1 ? "wetlands" : "estuary");
  return true;
}

// Needs no game state, but keeps the parameter so that the function fits the Row type.
bool HealthCare(GameState&, EventCall& e) {
  e.suffix = " hit by huge judgment in 'Patients Rights' lawsuit";
  return true;
}

bool Shipping(GameState& g, EventCall& e) {
  e.suffix = BySeed(g, {" ship sinks in storm", " vessel sinks after collision", " vessel confiscated for smuggling arms",
                        " vessel seized by pirates off coast of Kenya", " vessel taken by Somali pirates in Indian Ocean",
                        " pays ransom for ship taken by pirates in Strait of Malacca"});
  return true;
}

bool Trucking(GameState& g, EventCall& e) {
  // There is no default text. Both draws fail 36 times in 49, and the suffix then stays as it came
  // in while the function still returns true.
  if (OneIn(g, 7)) e.suffix = " truck fleet incurring massive losses from vandalism";
  if (OneIn(g, 7)) e.suffix = " must pay back wages to drivers, in labor settlement";
  return true;
}

bool Media(GameState& g, EventCall& e) {
  const int32_t ind = Ind(g, e);
  e.suffix = " loses copyright lawsuit";
  if (SeedMod(g, 5) > 3) e.suffix = " is loser in copyright infringement case";
  if (ind == 27 && SeedMod(g, 6) > 1) e.suffix = " liable for damages in defamation lawsuit";
  // MillionWord is joined directly to "illions", so it must hold only the letters before that
  // ending.
  if (ind == 26 && OneIn(g, 7)) e.suffix = " loses " + g.MillionWord + "illions, from hacker attack";
  return true;
}

bool Entertainment(GameState& g, EventCall& e) {
  if (OneIn(g, 7)) e.suffix = " held liable for homicides, inspired by screen violence";
  return true;
}

bool Telecom(GameState& g, EventCall& e) {
  e.suffix = " loses major contract";
  // One time in four the contract gives way to a refund, and wireless customers are named twice as
  // often as broadband ones.
  if (Rnd(g) * 4 > 3)
    e.suffix = " must refund " + g.MillionWord + "illions to " + (Rnd(g) * 3 > 1 ? "wireless" : "broadband") + " customers";
  return true;
}

bool Tobacco(GameState& g, EventCall& e) {
  e.suffix = SeedMod(g, 2) == 1 ? " agrees to pay billions to govt. in tobacco settlement" : " settles cancer suit";
  return true;
}

bool HouseholdGoods(GameState& g, EventCall& e) {
  e.suffix = " product is contaminated, must be recalled";
  if (OneIn(g, 7)) e.suffix = " painkiller banned, due to deadly side effects";
  // Drawn after the painkiller and independently of it, so when both come up the cleaner wins.
  if (OneIn(g, 7)) e.suffix = " withdraws household cleaner that caused lung damage";
  return true;
}

bool Polluters(GameState& g, EventCall& e) {
  e.suffix = " incurs massive fines for polluting " + BySeed(g, {"groundwater", "lakes and rivers", "the air"});
  return true;
}

bool SoftDrinks(GameState& g, EventCall& e) {
  std::string tail;
  // The trade practices come up half the time. Seed is asked only otherwise, and unless it leaves
  // 2 the sentence ends after "lawsuit".
  if (Rnd(g) * 2 > 1)
    tail = " for unfair trade practices";
  else if (SeedMod(g, 3) == 2)
    tail = " that alleged unfair pricing of syrup";
  e.suffix = " settles bottlers lawsuit" + tail;
  if (SeedMod(g, 3) == 1) e.suffix = " pays claimants for alleged asbestos fibers in soda drinks";
  if (OneIn(g, 7)) e.suffix = " withdraws soft drink with new sweetener, which proved toxic";
  return true;
}

bool Chips(GameState& g, EventCall& e) {
  e.suffix = " loses patent lawsuit";
  if (SeedMod(g, 2) == 1) e.suffix = " chip plant closed after fire, explosions";
  if (OneIn(g, 7)) e.suffix = " has major loss, as new chip plant is expropriated";
  // Being last, the lost contract keeps its full one in seven, while the expropriated plant loses
  // the cases where both come up.
  if (OneIn(g, 7)) e.suffix = " slashes chip prices, after loss of Korvell Computer contract";
  return true;
}

bool Advertising(GameState& g, EventCall& e) {
  e.suffix = " withdraws false, misleading advertisements";
  if (SeedMod(g, 3) == 1) {
    // This case writes a whole headline with the bare symbol, so the suffix must be emptied. It
    // also sets a price cut of a tenth and costs 10 points of management.
    e.suffix.clear();
    e.headline = g.Sym(e.candidate) + " stunned by loss of largest advertising client";
    e.MgmtDelta = -10;
    e.PriceFactor = 0.9f;
  }
  return true;
}

bool Brokers(GameState& g, EventCall& e) {
  e.suffix = " penalized by govt. for stock fraud";
  if (Home(g, e) == kUnitedStates) e.suffix = " fined heavily by SEC for churning customer accounts";
  // Half the time trading losses replace the penalty, whichever country the broker is in.
  if (Rnd(g) * 2 > 1) {
    // With the employee the line reads "<company> rogue employee incurs huge losses"; two times in
    // three the company itself is the subject.
    const std::string who = Rnd(g) * 3 < 1 ? " rogue employee" : "";
    const std::string goods = BySeed(g, {"cocoa", "palm oil", "palladium", "pork belly", "coffee"});
    e.suffix = who + " incurs huge losses trading " + goods + " futures";
  }
  return true;
}

bool OfficeEquipment(GameState& g, EventCall& e) {
  e.suffix = " recalls defective office equipment";
  if (SeedMod(g, 2) == 1) e.suffix = " recalls office equipment that emits harmful radiation";
  if (OneIn(g, 7)) e.suffix = " sued in class action lawsuit for toxic ink in printers";
  return true;
}

bool WebSites(GameState& g, EventCall& e) {
  std::string verb = "stealing ", tail;
  if (SeedMod(g, 3) == 1) verb = "who liberate ";
  // The three remainders give "stealing credit card info", "who liberate credit card info" and
  // "credit card info looted".
  if (SeedMod(g, 3) == 2) {
    verb.clear();
    tail = " looted";
  }
  e.suffix = " website invaded by hackers, " + verb + "credit card info" + tail;
  // Any even Seed drops the hacker text built above, so that one appears only for odd values.
  if (SeedMod(g, 2) == 0) e.suffix = " banned in Asia, due to X-rated content offerings";
  return true;
}

bool Printers(GameState& g, EventCall& e) {
  e.suffix = " printers, leaking toxic fumes, are recalled";
  // A Chinese maker is never banned from its own market and keeps the recall text.
  if (SeedMod(g, 4) == 1 && Home(g, e) != kChina)
    e.suffix = std::string(" products banned from sale in ") + (Rnd(g) * 3 > 2 ? "Indonesia by" : "China by Chinese") +
               " govt.";
  return true;
}

bool Retail(GameState& g, EventCall& e) {
  switch (SeedMod(g, 7)) {
    case 1: e.suffix = " stores bombed by anarchist group"; break;
    case 2:
      e.suffix = std::string(" retail stores are boycotted by ") + (Rnd(g) * 2 > 1 ? "civil rights" : "consumer") + " group";
      break;
    case 3:
      e.suffix = " incurs heavy losses, as rioters loot, burn stores";
      // Only industry 44 has bookstores; four times in five its riot becomes a book burning.
      if (Ind(g, e) == 44 && Rnd(g) * 5 > 1) e.suffix = " bookstores and books burned by angry anti-capitalist mob";
      break;
    case 4: e.suffix = " sued for overcharging customers at checkout counter"; break;
    case 5: e.suffix = " forced to close numerous stores due to asbestos lawsuits"; break;
    case 6: e.suffix = " margins slip, due to organized looting attacks on its stores"; break;
    // Covers remainder 0.
    default: e.suffix = " fined for 'bait-and-switch' trade practices";
  }
  return true;
}

bool ElectricalEquipment(GameState& g, EventCall& e) {
  // The word is finished by the draw: "burned in civil unrest" or "burns down".
  e.suffix = std::string(" electrical equipment plant burn") + (Rnd(g) * 2 > 1 ? "ed in civil unrest" : "s down");
  return true;
}

bool Chemicals(GameState& g, EventCall& e) {
  e.suffix = " sued for environmental damage caused by new product";
  if (SeedMod(g, 3) == 1) e.suffix = " chemical plant closed, due to groundwater pollution";
  if (SeedMod(g, 3) == 2)
    e.suffix = " poisonous gas leak at plant kills" + text::Str(static_cast<int32_t>(g.rng.Range(6, 23))) +
               ". Lawsuits to follow";
  return true;
}

bool Couriers(GameState& g, EventCall& e) {
  e.suffix = " fined for transporting illegal substances";
  if (SeedMod(g, 2) == 1) {
    std::string place = "Europe";
    // American couriers are shut out of Europe and Chinese ones of the U.S.; the rest meet China
    // or the U.S. with equal chance. The draw is made before the test for China, so it uses a
    // random number for Chinese companies too.
    if (Home(g, e) != kUnitedStates) place = Rnd(g) * 2 > 1 && Home(g, e) != kChina ? "China" : "U.S.";
    e.suffix = " banned from making deliveries in " + place;
  }
  return true;
}

bool Factories(GameState& g, EventCall& e) {
  e.suffix = std::string(" plant closed after ") + (Rnd(g) * 3 > 2 ? "arson, as strike turns violent" : "bombing");
  return true;
}

bool AutoParts(GameState& g, EventCall& e) {
  e.suffix = SeedMod(g, 2) == 1 ? " loses large parts contract with auto maker" : " recalls defective parts, after losing lawsuit";
  return true;
}

bool MedicalServices(GameState& g, EventCall& e) {
  e.suffix = " sued for reusing contaminated medical supplies";
  if (SeedMod(g, 3) == 0) e.suffix = " fined heavily for selling painkillers on black market";
  // The Medicare case is for American companies only; a foreign one keeps the text about reused
  // supplies at this remainder.
  if (SeedMod(g, 3) == 1 && Home(g, e) == kUnitedStates) e.suffix = " pays huge fine to settle U.S. Medicare fraud probe";
  return true;
}

bool Restaurants(GameState& g, EventCall& e) {
  e.suffix = " closes several restaurants, after E. coli outbreak";
  if (SeedMod(g, 3) == 1) e.suffix = " found by court to have sold 'road kill' as beef";
  if (SeedMod(g, 3) == 2) e.suffix = " halts sales of unsuccessful 'Mad Cow Burger'";
  if (OneIn(g, 7)) e.suffix = " restaurants torched in violent animal rights protest";
  // Comes last and overrules everything above one time in ten, the burned restaurants included.
  if (Rnd(g) * 10 < 1) e.suffix = " sued for not disclosing that its hamburgers contain meat";
  return true;
}

bool Apparel(GameState& g, EventCall& e) {
  e.suffix = " stops using name of famed athlete, wounded in drug shootout";
  // Two times in three the overdose replaces the shootout. Both survive only at remainders 0 and 3
  // of the tests below.
  if (Rnd(g) * 3 > 1) e.suffix = " loses endorsement of famed athlete, victim of a drug overdose";
  if (SeedMod(g, 4) == 1)
    e.suffix = std::string(Rnd(g) * 2 < 1 ? " boycotted" : " fined") + " for using slave labor in Third World plants";
  // A good turn among the incidents: the price factor is 1.25 and management gains 8 points. The
  // text is a headline of its own, so the suffix is emptied.
  if (SeedMod(g, 4) == 2) {
    e.suffix.clear();
    e.headline = g.Sym(e.candidate) + " says endorsement deal with famed ballplayer is paying off";
    e.MgmtDelta = 8;
    e.PriceFactor = 1.25f;
  }
  return true;
}

std::string CasinoPlace(GameState& g) {
  // Each place starts with a blank so that it can follow the company's label; the comparisons in
  // Casinos must spell it the same way.
  std::string place = " Vegas";
  // Each line draws anew and a later hit replaces an earlier one, so the thresholds rise to make
  // up for it. Macao, Reno, Manila and Tahoe each end near 15 to 17 percent, and Vegas keeps about
  // 36.
  if (Rnd(g) * 5 > 3.5) place = " Macao";
  if (Rnd(g) * 5 > 3.8) place = " Reno";
  if (Rnd(g) * 5 > 4) place = " Manila";
  if (Rnd(g) * 5 > 4.2) place = " Tahoe";
  return place;
}

bool Casinos(GameState& g, EventCall& e) {
  const std::string place = CasinoPlace(g);
  std::string cause = "earthquake";
  if (place == " Manila") {
    // Two times in three the coast brings a tsunami, as the mountains bring an avalanche to Tahoe;
    // otherwise the earthquake stays.
    if (Rnd(g) * 3 > 1) cause = "tsunami";
  } else if (place == " Tahoe" && Rnd(g) * 3 > 1) {
    cause = "avalanche";
  }
  const char* damage = Rnd(g) * 2 > 1 ? "badly damaged" : "destroyed";
  e.suffix = place + " hotel and casino " + damage + " by " + cause;
  // The place already carries its leading blank, so none is written after "its".
  if (SeedMod(g, 3) == 1) e.suffix = " admits its" + place + " casinos were 'skimming' profits, evading taxes";
  return true;
}

bool Appliances(GameState& g, EventCall& e) {
  e.suffix = SeedMod(g, 3) == 1 ? " assembly plants in China seized by the Chinese Army"
                                : " products found to be damaging earth's ozone shield";
  return true;
}

bool NetworkEquipment(GameState& g, EventCall& e) {
  e.suffix = SeedMod(g, 2) == 1 ? " loses several major telecom supply contracts" : " key product found to infringe various patents";
  return true;
}

bool Security(GameState& g, EventCall& e) {
  e.suffix = " sued for selling security codes to burglary ring";
  if (SeedMod(g, 2) == 1) e.suffix = " liable for failing to prevent massive theft of securities";
  // Overrules both texts above: Seed 9 is odd and first gives the securities theft, but it leaves
  // 2 when divided by 7, so the executives go to jail.
  if (SeedMod(g, 7) == 2) e.suffix = " top execs jailed for alleged complicity in armored car robbery";
  return true;
}

bool Engineering(GameState& g, EventCall& e) {
  e.suffix = Rnd(g) * 3 < 1 ? " faces massive claims for collapse of new dam" : " liable to clients for defective designs";
  return true;
}

bool WasteHandlers(GameState& g, EventCall& e) {
  // The empty middle entry ends the sentence after "wastes" one time in three.
  e.suffix = " fined for illegal dumping of toxic wastes" + BySeed(g, {" in rivers", "", " in ocean"});
  if (OneIn(g, 7)) e.suffix = " gasoline additive reduces smog, but kills wildlife";
  return true;
}

bool Cable(GameState& g, EventCall& e) {
  e.suffix = " loses cable franchise in major city";
  if (SeedMod(g, 2) == 1) e.suffix = " forced to sharply cut cable rates by govt. regulators";
  // Applied after the Seed test, so it can replace either the lost franchise or the rate cut.
  if (OneIn(g, 7)) e.suffix = " told by govt. to allow Internet providers to use its cable";
  return true;
}

bool Utilities(GameState& g, EventCall& e) {
  const std::string regulator = Home(g, e) > 0 ? "environmental ministry" : "EPA";
  e.suffix = BySeed(g, {" must close generating plant, under new environmental rules",
                        " hit by rate rollbacks under utility commission ruling",
                        " forced to close nuclear plant, after terrorist attack", ""});
  // The empty last entry, at remainder 3, stands for this text, which needs the regulator's name
  // for the home country.
  if (e.suffix.empty()) e.suffix = " coal-fired plant shut down by " + regulator;
  return true;
}

bool Holdings(GameState& g, EventCall& e) {
  e.suffix = Home(g, e) == kUnitedStates ? " agrees to settle SEC fraud case for undisclosed amount"
                                         : " fined by securities regulators for false reporting";
  return true;
}

// The industries of a row, unused places 0.
struct IndustryRow {
  // Eight places are just enough for the longest row, the retailers 41 to 48. Places not listed
  // are filled with 0.
  std::array<int32_t, 8> industries;
  Row row;
};

// Industries 1, 2, 9 and 50 have incidents of their own.
const IndustryRow kRows[] = {
    {{3, 67, 68}, Autos},       {{4, 21, 28}, DrugsAndFood},      {{5}, Homebuilders},
    {{6}, BuildingProducts},    {{7}, OilCompanies},              {{8}, Drillers},
    {{10, 17}, ChemicalPlants}, {{11}, Railroads},                {{12, 18, 19}, Mills},
    {{13}, Metals},             {{14}, Defense},                  {{15}, FoodProducers},
    {{16}, Airlines},           {{20, 24}, ChemicalMakers},       {{22}, HealthCare},
    {{23}, Shipping},           {{25}, Trucking},                 {{26, 27}, Media},
    {{29}, Entertainment},      {{30}, Telecom},                  {{31}, Tobacco},
    {{32}, HouseholdGoods},     {{33}, Polluters},                {{34}, SoftDrinks},
    {{35}, Chips},              {{36}, Advertising},              {{37}, Brokers},
    {{38}, OfficeEquipment},    {{39}, WebSites},                 {{40}, Printers},
    {{41, 42, 43, 44, 45, 46, 47, 48}, Retail},                   {{49}, ElectricalEquipment},
    {{51}, Chemicals},          {{52}, Couriers},                 {{53, 54}, Factories},
    {{55}, AutoParts},          {{56}, MedicalServices},          {{57}, Restaurants},
    {{58, 66}, Apparel},        {{59}, Casinos},                  {{60}, Appliances},
    {{61}, NetworkEquipment},   {{62}, Security},                 {{63}, Engineering},
    {{64}, WasteHandlers},      {{65}, Cable},                    {{69}, Utilities},
    {{kHoldingIndustry}, Holdings},
};

}  // namespace

// Finds the row of the candidate's industry and hands on its answer. The result is false when no
// row lists the industry, when the auto incidents are used up, or when a Russian oil company draws
// the Russian partner. The first match decides, so an industry listed in two rows would only reach
// the earlier one.
bool IncidentText(GameState& g, EventCall& e) {
  const int32_t ind = Ind(g, e);
  for (const IndustryRow& r : kRows)
    for (int32_t i : r.industries)
      if (i != 0 && i == ind) return r.row(g, e);
  return false;
}

}  // namespace tess
