/*
 * Holds the fixed tables the world generator draws from and hands them out as read-only views. A
 * slot number leads to an industry row, the row names a country pool, and the pool resolves to a
 * list of weighted countries from which the generator picks. Two of the pools hold only their
 * United States entry, so a caller must ask whether the foreign table is to be appended before
 * drawing. The tables never change at run time, but their order matters: the generator walks rows
 * and weights in sequence, so reordering them gives a different world from the same seed.
 */
#include "tools/worldgen/world_tables.h"

#include <stdexcept>

namespace worldgen {
namespace {

using enum Pool;

// number, name, IDGRO, IDVOL, slot range, size bias, where incorporated
constexpr std::array<Industry, 71> kIndustryTable{{
    {1, "BANKING", 3, 5, kFirstBank, kLastBank, 0, kBanks},
    {2, "INSURANCE", 4, 6, kFirstInsurer, kLastInsurer, 0, kGeneral},
    {3, "AUTOMOBILES -- NORTH AMERICA", 3, 14, kFirstCompany, 143, 3, kNorthAmericaAutos},
    {4, "BIOTECHNOLOGY", 12, 25, 144, 180, 0, kGeneral},
    {5, "HOMEBUILDING", 4, 20, 181, 199, 0, kDomestic},
    {6, "BUILDING MATERIALS", 3, 14, 200, 220, 0, kGeneral},
    {7, "OIL PRODUCTION & REFINING", 3, 24, 221, 265, 3, kOil},
    {8, "OIL SERVICE & DRILLING", 4, 30, 266, 295, 1, kOil},
    {9, "BASE METALS & MINING", 3, 20, 296, 320, 1, kBaseMetals},
    {10, "ELECTRONICS", 7, 14, 321, 345, 1, kElectronics},
    {11, "RAILROADS", 2, 8, 346, 358, 1, kDomestic},
    {12, "STEEL", 2, 16, 359, 384, 1, kGeneral},
    {13, "CAPITAL GOODS", 4, 12, 385, 400, 1, kGeneral},
    {14, "AEROSPACE & DEFENSE", 5, 10, 401, 426, 2, kGeneral},
    {15, "FARMING & AGRIBUSINESS", 3, 12, 427, 441, 0, kGeneral},
    {16, "AIRLINES", 4, 16, 442, 475, 1, kAirlines},
    {17, "ALCOHOLIC BEVERAGES", 2, 5, 476, 495, 1, kDrinks},
    {18, "TIRES & RUBBER", 3, 10, 496, 512, 0, kGeneral},
    {19, "TEXTILES", 1, 8, 513, 528, -1, kTextiles},
    {20, "CHEMICALS", 4, 12, 529, 547, 1, kGeneral},
    {21, "PHARMACEUTICALS", 9, 10, 548, 575, 3, kPharma},
    {22, "MEDICAL EQUIPMENT & SUPPLIES", 8, 8, 576, 600, 1, kGeneral},
    {23, "OCEAN SHIPPING", 4, 18, 601, 617, 0, kShipping},
    {24, "PERSONAL COMPUTERS", 4, 16, 618, 640, 1, kComputers},
    {25, "TRUCKING", 3, 10, 641, 655, -1, kDomestic},
    {26, "SOFTWARE", 14, 18, 656, 690, 1, kGeneral},
    {27, "PUBLISHING", 1, 6, 691, 715, -1, kGeneral},
    {28, "PACKAGED FOODS", 3, 4, 716, 733, 1, kGeneral},
    {29, "ENTERTAINMENT & BROADCAST", 5, 10, 734, 753, 1, kGeneral},
    {30, "TELECOM & WIRELESS SERVICES", 6, 10, 754, 790, 3, kGeneral},
    {31, "TOBACCO", -1, 5, 791, 802, 2, kTobacco},
    {32, "HOUSEHOLD & PERSONAL PROD.", 3, 4, 803, 822, 2, kGeneral},
    {33, "PAPER & FOREST PRODUCTS", 2, 12, 823, 850, 0, kGeneral},
    {34, "SOFT DRINKS", 4, 5, 851, 864, 2, kGeneral},
    {35, "SEMICONDUCTORS", 11, 24, 865, 897, 2, kChips},
    {36, "ADVERTISING", 5, 12, 898, 905, -1, kGeneral},
    {37, "SECURITIES BROKERAGE", 6, 20, 906, 934, 0, kGeneral},
    {38, "OFFICE EQUIPMENT", 2, 10, 935, 949, 0, kElectronics},
    {39, "INTERNET SERVICE & CONTENT", 16, 26, 950, 975, 2, kGeneral},
    {40, "COMPUTER PERIPHERALS", 5, 16, 976, 992, -1, kComputers},
    {41, "SPECIALTY RETAIL", 4, 10, 993, 1010, -1, kDomestic},
    {42, "DEPARTMENT STORES", 1, 8, 1011, 1025, 0, kDomestic},
    {43, "DRUGSTORES", 5, 5, 1026, 1039, 0, kDomestic},
    {44, "BOOKSTORES", 0, 8, 1040, 1046, -2, kDomestic},
    {45, "SPORTING GOODS STORES", 4, 10, 1047, 1056, -1, kDomestic},
    {46, "SUPERMARKETS", 3, 4, 1057, 1077, 1, kDomestic},
    {47, "APPAREL STORES", 3, 10, 1078, 1091, -1, kDomestic},
    {48, "DISCOUNT STORES", 5, 8, 1092, 1106, 1, kDomestic},
    {49, "WIND & POWER-PLANT EQUIPMENT", 9, 18, 1107, 1119, 0, kGeneral},
    {50, "PRECIOUS METALS MINING", 3, 22, 1120, 1140, 0, kGold},
    {51, "SPECIALTY CHEMICALS", 5, 10, 1141, 1165, 0, kGeneral},
    {52, "AIR FREIGHT", 6, 12, 1166, 1175, 0, kGeneral},
    {53, "TRANSPORTATION EQUIPMENT", 4, 12, 1176, 1185, 0, kGeneral},
    {54, "HEAVY EQUIPMENT & MACHINERY", 4, 16, 1186, 1196, 1, kGeneral},
    {55, "AUTO PARTS", 4, 10, 1197, 1210, 0, kGeneral},
    {56, "HEALTH CARE PROVIDERS", 7, 6, 1211, 1230, 1, kDomestic},
    {57, "RESTAURANTS", 5, 8, 1231, 1255, 0, kDomestic},
    {58, "RECREATIONAL PRODUCTS", 4, 12, 1256, 1280, -1, kGeneral},
    {59, "HOTELS & CASINOS", 5, 14, 1281, 1308, 0, kGeneral},
    {60, "FURNITURE & APPLIANCES", 2, 12, 1309, 1322, -1, kGeneral},
    {61, "NETWORK EQUIPMENT", 10, 20, 1323, 1340, 1, kGeneral},
    {62, "SECURITY SERVICES", 6, 6, 1341, 1348, -2, kDomestic},
    {63, "ENGINEERING & CONSTRUCTION", 5, 14, 1349, 1364, 0, kGeneral},
    {64, "POLLUTION CONTROL", 7, 10, 1365, 1382, -1, kGeneral},
    {65, "CABLE & SATELLITE TV", 3, 8, 1383, 1395, 1, kDomestic},
    {66, "FOOTWEAR & LEATHER GOODS", 1, 8, 1396, 1407, -2, kTextiles},
    {67, "AUTOMOBILES -- EUROPE", 2, 12, 1408, 1429, 3, kEuropeAutos},
    {68, "AUTOMOBILES -- ASIA", 5, 14, 1430, 1449, 3, kAsiaAutos},
    {69, "ELECTRIC & GAS UTILITIES", 2, 4, 1450, 1470, 1, kUnitedStates},
    {70, "HOLDING/TRADING COMPANIES", 3, 8, kFirstHoldingSlot, kLastCompany, 0, kGeneral},
    {71, "EXCHANGE-TRADED FUNDS", 3, 8, kFirstFund, kMaxEntity, 0, kUnitedStates},
}};

// Foreign countries in proportion to how many listed companies they have.
constexpr CountryWeight kForeign[] = {
    {6, 10}, {50, 10}, {26, 10}, {16, 9}, {15, 7}, {8, 6}, {46, 4}, {30, 4},
    {27, 4}, {2, 4}, {25, 3}, {43, 3}, {45, 3}, {47, 3}, {18, 3}, {21, 3},
    {5, 2}, {29, 2}, {40, 2}, {23, 2}, {24, 2}, {12, 1}, {32, 1}, {14, 1},
    {4, 1}, {42, 1}, {28, 1}, {48, 1}, {22, 1}, {1, 1}, {7, 1}, {38, 1},
    {39, 1}, {49, 1}, {3, 1}, {31, 1}, {36, 1}, {37, 1}, {17, 1}, {35, 1},
    {11, 1}, {19, 1}, {33, 1}, {34, 1}, {41, 1}, {44, 1}, {13, 1}, {9, 1},
    {10, 1}, {20, 1}, {51, 1}, {52, 1}, {53, 1},
};

// The general and the domestic pool are the United States with the given
// weight plus the foreign table (128 in all); the others are explicit lists.
constexpr CountryWeight kGeneralPool[] = {{0, 300}};
// Against the foreign total of 128 this makes 1200 / 1328, about 90 % United States companies; the
// general pool's 300 makes 300 / 428, about 70 %.
constexpr CountryWeight kDomesticPool[] = {{0, 1200}};
// With a total weight of 1 the only possible draw is 0, so the pick is certain. For the fund slots
// ChooseCountries then overwrites the result with its own fixed countries.
constexpr CountryWeight kUnitedStatesPool[] = {{0, 1}};
// The weights of this list and of those down to kAirlinesPool add up to 100, so each reads as a
// percentage. PickWeighted sums them itself and subtracts weight by weight: a draw of 80 passes
// the first entry (80 - 75 = 5) and, as 5 < 15, gives country 6. Another total would also work,
// but would shift every share.
constexpr CountryWeight kNorthAmericaAutosPool[] = {{0, 75}, {6, 15}, {29, 10}};
constexpr CountryWeight kEuropeAutosPool[] = {
    {16, 35}, {15, 20}, {25, 15}, {45, 10}, {50, 10}, {43, 5}, {11, 5}};
// Slot 1431 lies in the range that uses this pool, but ChooseCountries sets it to 26 after the
// draw, whatever came up here.
constexpr CountryWeight kAsiaAutosPool[] = {
    {26, 40}, {27, 20}, {8, 20}, {21, 8}, {28, 4}, {47, 4}, {48, 4}};
constexpr CountryWeight kGoldPool[] = {
    {0, 25}, {6, 25}, {42, 15}, {2, 15}, {29, 5}, {34, 5}, {7, 5}, {38, 5}};
constexpr CountryWeight kBaseMetalsPool[] = {
    {0, 30}, {2, 20}, {6, 15}, {7, 10}, {42, 8}, {5, 7}, {34, 5}, {38, 5}};
constexpr CountryWeight kShippingPool[] = {
    {0, 15}, {32, 15}, {12, 15}, {17, 15}, {18, 10}, {40, 10}, {26, 10}, {27, 10}};
// Shared by industries 7 and 8, so a changed weight moves both.
constexpr CountryWeight kOilPool[] = {
    {0, 55}, {50, 8}, {6, 8}, {30, 5}, {15, 5}, {39, 5}, {32, 4}, {38, 4}, {5, 3}, {8, 3}};
// Industry 66 draws from this list as well as industry 19.
constexpr CountryWeight kTextilesPool[] = {
    {0, 40}, {8, 15}, {21, 12}, {33, 8}, {49, 8}, {25, 7}, {48, 5}, {53, 5}};
constexpr CountryWeight kChipsPool[] = {
    {0, 55}, {47, 15}, {27, 12}, {26, 10}, {30, 4}, {24, 4}};
constexpr CountryWeight kTobaccoPool[] = {{0, 50}, {50, 20}, {26, 10}, {46, 10}, {8, 10}};
constexpr CountryWeight kDrinksPool[] = {
    {0, 40}, {50, 15}, {30, 10}, {4, 10}, {15, 10}, {29, 5}, {26, 5}, {12, 5}};
constexpr CountryWeight kPharmaPool[] = {
    {0, 55}, {46, 15}, {50, 8}, {16, 8}, {15, 6}, {26, 6}, {12, 2}};
constexpr CountryWeight kElectronicsPool[] = {
    {0, 45}, {26, 20}, {27, 12}, {47, 10}, {8, 8}, {16, 5}};
constexpr CountryWeight kComputersPool[] = {{0, 60}, {8, 15}, {47, 15}, {26, 10}};
constexpr CountryWeight kAirlinesPool[] = {
    {0, 45}, {50, 8}, {16, 6}, {15, 6}, {26, 5}, {18, 5}, {40, 5}, {6, 5},
    {30, 4}, {2, 4}, {5, 4}, {29, 3}};
// Bank slots 11..85: a country for every slot, dormant ones included. No
// bank is incorporated in kCountriesWithoutBanks.
constexpr CountryWeight kBanksPool[] = {
    {0, 40}, {26, 5}, {50, 4}, {16, 3}, {6, 3}, {15, 3}, {8, 3}, {46, 2},
    {27, 2}, {2, 2}, {25, 2}, {43, 1}, {30, 1}, {45, 1}, {12, 1}, {5, 1}, {40, 1}};

}  // namespace

// ChooseActive shuffles the slots of one operating industry after another in this order, so moving
// a row changes the random draws of all that follow.
std::span<const Industry> Industries() { return kIndustryTable; }

// The row is found by position, not by search: industry 12 is element 11. This holds only while
// the table is in number order without gaps.
const Industry& IndustryByNumber(int num) {
  // Rejects 0 too, which is what SlotIndustry returns for a slot no row covers; without the check,
  // index -1 would be read.
  if (num < 1 || num > static_cast<int>(kIndustryTable.size())) {
    throw std::out_of_range("no industry " + std::to_string(num));
  }
  return kIndustryTable[num - 1];
}

int SlotIndustry(int slot) {
  // Both ends of a range belong to it, and the first match wins, so ranges must not overlap: slot
  // 143 gives industry 3, slot 144 industry 4.
  for (const Industry& ind : kIndustryTable) {
    if (slot >= ind.first && slot <= ind.last) return ind.num;
  }
  return 0;
}

// The views point at constants that live as long as the program, so callers may keep them without
// copying.
std::span<const CountryWeight> CountryPool(Pool pool) {
  switch (pool) {
    // Just the United States entry: drawn from without ForeignCountries, this pool and the
    // domestic one would give country 0 every time.
    case kGeneral: return kGeneralPool;
    case kDomestic: return kDomesticPool;
    case kUnitedStates: return kUnitedStatesPool;
    case kNorthAmericaAutos: return kNorthAmericaAutosPool;
    case kEuropeAutos: return kEuropeAutosPool;
    case kAsiaAutos: return kAsiaAutosPool;
    case kGold: return kGoldPool;
    case kBaseMetals: return kBaseMetalsPool;
    case kShipping: return kShippingPool;
    case kOil: return kOilPool;
    case kTextiles: return kTextilesPool;
    case kChips: return kChipsPool;
    case kTobacco: return kTobaccoPool;
    case kDrinks: return kDrinksPool;
    case kPharma: return kPharmaPool;
    case kElectronics: return kElectronicsPool;
    case kComputers: return kComputersPool;
    case kAirlines: return kAirlinesPool;
    // Not drawn from like the others: DealBankCountries puts each country into a deck as often as
    // its weight. The weights add up to 75, one card for each slot 11..85; a smaller sum would be
    // filled up with country 0, a larger one cut off before the shuffle.
    case kBanks: return kBanksPool;
  }
  // Reached only by a value without a case above. A new pool that lacks its case would quietly
  // make its companies all United States ones.
  return kUnitedStatesPool;
}

// Must name exactly the pools whose list is only the United States entry. Adding the foreign 128
// to a list that totals 100 would outweigh its own shares.
bool PoolAddsForeign(Pool pool) { return pool == kGeneral || pool == kDomestic; }

// Lists each country 1..53 once, so any of them can come up in the general pool: a weight of 10
// has a chance of 10 / 428, about 2.3 %, and a weight of 1 about 0.2 %.
std::span<const CountryWeight> ForeignCountries() { return kForeign; }

}  // namespace worldgen
