// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/table.h"
#include "market/bond_terms.h"
#include "text/currency.h"

namespace tess {

inline constexpr int kHoldSlots = 15;
inline constexpr int kLedgerSize = 1000;
inline constexpr int kOffersSize = 100;
inline constexpr int kMaxIndustry = 71;

struct MarketTables {
  // Holdings, indexed (slot k, entity P): slot 0 holds the number of used
  // slots as the last compaction left it.
  Table2<int16_t> HoldCorp{0, kHoldSlots, 0, kMaxEntity};       // entity held, 0 = free slot
  Table2<int64_t> HoldShares{0, kHoldSlots, 0, kMaxEntity};     // shares (player) or whole % (corporation)
  Table2<long double> HoldCost{0, kHoldSlots, 0, kMaxEntity};   // negative: an excess-loss account
  Table2<int32_t> BondHoldIssuer{0, kHoldSlots, 0, kMaxEntity}; // used only when above 0
  Table2<int64_t> BondHoldFace{0, kHoldSlots, 0, kMaxEntity};
  Table2<long double> BondHoldCost{0, kHoldSlots, 0, kMaxEntity};

  // The contract ledgers the holdings compaction packs: "|"-joined records,
  // the record count as text in entry 0, "" a free entry.
  Ledger OptionLedger{0, kLedgerSize};
  Ledger FuturesLedger{0, kLedgerSize};
  Ledger SwapLedger{0, kLedgerSize};
  Ledger PhysLedger{0, kLedgerSize};
  Ledger Offers{0, kOffersSize};

  // Results of the control computation of one entity; callers read them
  // right after their own call.
  int32_t Controller = 0;
  int16_t WhollyOwner = 0;
  int16_t TaxParent = 0;
  int16_t LargestHolder = 0;
  int16_t PublicPct = 0;
  int16_t CtrlCount = 0;
  int16_t OutsidePct = 0;

  // Valuation cells of the entity last valued; the rating reads them.
  double NetWorth = 0;
  double AdjNetWorth = 0;
  double TotalDebt = 0;
  double TotalAssets = 0;

  // Rating and borrowing rate of the entity last rated.
  std::string RatingText;
  float LoanRate = 0;
  float InterbankRate = 0;

  // Economy cells.
  float PrimeRate = 0;     // the posted prime rate
  float PrimeTarget = 0;   // its unrounded level
  float LIBOR = 0;
  float GDPRate = 0;       // GDP growth, %
  int16_t MonetaryState = 0;  // 2 tightening, 1 neutral, 0 easing, -1 quantitative easing

  // Industry supply and demand, per industry.
  Table<int64_t> IndDemand{0, kMaxIndustry};
  Table<int16_t> TARG{0, kMaxIndustry};
  Table<int16_t> IndGrowth{0, kMaxIndustry};
  Table<double> IndCapacity{0, kMaxIndustry};  // % of demand not covered; negative: excess
  double IndTotal = 0;     // current capacity of the industry last balanced
  int32_t IndStep = 0;     // the last industry seen with more than 25 active companies

  // Government bonds: "yyyy@cc.cc" terms, yields and prices (percent of face).
  std::string LongBondDue;
  std::string ShortBondDue;
  KnownTerms LongBondTerms;   // the terms of LongBondDue and ShortBondDue as last read
  KnownTerms ShortBondTerms;
  Table<KnownTerms> IssueTermsKnown{1, kMaxEntity};  // the terms of BCOUP as last read
  float LongBondYield = 0;
  float ShortBondYield = 0;
  float LongBondPrice = 0;
  float ShortBondPrice = 0;

  // Results of pricing one corporation's bonds.
  float YieldAux = 0;
  int64_t BondFaceTotal = 0;
  int32_t LargestBondHolder = 0;
  // Market price of each corporation's bond issue, percent of face.
  Table<text::Currency> BondPrice{1, kMaxEntity};
};

}  // namespace tess
