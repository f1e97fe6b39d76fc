// The industry outlook's second paragraph: what each group of industries
// hears about the commodities, rates, markets and economy that drive it.
// Every routine returns its group text ("" when nothing applies) from the
// values the first paragraph computed; `first` is that paragraph, whose
// wording some rules look for (case-sensitive).
#pragma once

#include <cstdint>
#include <string>

#include "reports/outlook_values.h"
#include "reports/phrases.h"
#include "shell/game_state.h"

namespace tess {

// " " + n's size in words (or digits), and the same with " percent" or "%".
std::string Words(GameState& g, int32_t n);
std::string Percent(GameState& g, int32_t n);

// n as plain number text, with the blank of a number that is not negative.
std::string Plain(int32_t n);

// n without any blank: "5", "-3".
std::string Trimmed(int32_t n);

// A run or change that counts only from `least` in size; 0 below that.
int32_t AtLeast(int32_t value, int32_t least);

// The three car-making industries: North America, Europe, Asia.
inline bool CarMaker(int32_t industry) {
  return In(industry, {3, 67, 68});
}

// Silver without the dollar's drift, U.S. dollars an ounce.
double SilverBase(const GameState& g);

// Fuel users (transport, car makers, hotels) and the farm industry.
std::string FuelUsers(GameState& g, const OutlookValues& v, const std::string& first);
void FarmGrain(GameState& g, const OutlookValues& v, std::string& text);

// Industries that live by interest rates, and the brokers.
std::string RateSensitive(GameState& g, const OutlookValues& v);
std::string Brokers(GameState& g, const OutlookValues& v);

// Oil refiners, oil service and precious-metal miners; base metals; steel.
std::string OilAndMetalProducers(GameState& g, const OutlookValues& v, const std::string& first);
void PreciousMetals(GameState& g, const OutlookValues& v, std::string& text);
std::string BaseMetals(GameState& g, const OutlookValues& v);
std::string Steel(GameState& g, const OutlookValues& v);

// Cyclical industries and defence.
std::string Cyclical(GameState& g, const OutlookValues& v, const std::string& first);
std::string Defence(GameState& g, const OutlookValues& v);

// Defensive consumer industries, with the food processors after them.
std::string Defensive(GameState& g, const OutlookValues& v, const std::string& first);
void FoodProcessors(GameState& g, const OutlookValues& v, std::string& text);

// Tires and rubber, retail, restaurants, network equipment, security
// services and pollution control.
std::string TiresAndRubber(GameState& g, const OutlookValues& v, const std::string& first);
std::string Retail(GameState& g, const OutlookValues& v);
std::string Restaurants(GameState& g, const OutlookValues& v);
std::string NetworkEquipment(GameState& g, const OutlookValues& v);
std::string SecurityServices(GameState& g, const OutlookValues& v);
std::string PollutionControl(GameState& g, const OutlookValues& v);

}  // namespace tess
