// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/ledger_owners.h"
#include "core/table.h"
#include "market/bond_terms.h"
#include "text/currency.h"

namespace tess {

inline constexpr int kHoldSlots = 15;
inline constexpr int kLedgerSize = 1000;
inline constexpr int kOffersSize = 100;
inline constexpr int kMaxIndustry = 71;

// Who holds what, derived from the holdings tables: for each entity held
// (1..kMaxEntity), the holders having it in any of slots 1..15, ascending,
// each once. A lookup first brings the lists up to date from the columns the
// tables noted as written since (core/table.h), so they are never stale. Not
// saved: a loaded game rebuilds them on first use.
struct HolderLists {
  bool enabled = true;  // off, every lookup surveys the whole table (the reference for tests)
  std::vector<std::vector<int16_t>> stock;                // by company held
  std::vector<std::array<int16_t, kHoldSlots>> stock_seen;  // by holder: its slots as last listed
  std::vector<std::vector<int16_t>> bonds;                // by issuer
  std::vector<std::array<int32_t, kHoldSlots>> bonds_seen;
  std::vector<long> noted;                                // scratch: columns to look at
  std::vector<int16_t> surveyed;                          // the reference path's fresh list
};

// The corporations (by entity) with a slot of HoldShares above a whole
// company, as last looked at, and how many; brought up to date from the
// columns HoldShares noted as written since (engine/tick/tick_world.cpp).
struct OversizedStakes {
  std::vector<char> flags;
  long count = 0;
  std::vector<long> noted;  // scratch
};

// The entities (by entity) whose stock slots, and whose bond slots, packing
// would rewrite, as the tables stood when last looked at; brought up to date
// from the columns the six holdings tables noted as written since, so that
// packing reads only those. `unpacked` lists, ascending, the entities with
// either mark. Not saved: empty marks mean every column is looked at.
struct PackedHoldings {
  std::vector<char> stock, bonds;
  std::vector<long> unpacked;
  std::vector<long> noted;  // scratch
  std::vector<char> looking;  // scratch: by entity, the slots to read again and whether listed
};

// What the government bonds were last priced from, and the yields and
// prices that gave: pricing them again from the same inputs gives the same.
struct TreasuryQuote {
  struct Inputs {
    std::string long_due, short_due;
    int32_t year = 0, quarter = 0;
    float prime_target = 0, gdp_rate = 0;
    int16_t monetary_state = 0;
    bool past_760 = false, past_1400 = false;  // the entity counter's marks
    bool operator==(const Inputs&) const = default;
  };
  bool valid = false;
  Inputs inputs;
  float long_yield = 0, short_yield = 0, long_price = 0, short_price = 0;
};

struct MarketTables {
  // Holdings, indexed (slot k, entity P): slot 0 holds the number of used
  // slots as the last compaction left it.
  WatchedTable2<int16_t> HoldCorp{0, kHoldSlots, 0, kMaxEntity};   // entity held, 0 = free slot
  WatchedTable2<int64_t> HoldShares{0, kHoldSlots, 0, kMaxEntity};  // shares (player) or whole % (corporation)
  OversizedStakes Oversized;  // which corporations hold a stake above a whole company
  WatchedTable2<long double> HoldCost{0, kHoldSlots, 0, kMaxEntity};  // negative: an excess-loss account
  WatchedTable2<int32_t> BondHoldIssuer{0, kHoldSlots, 0, kMaxEntity};  // used only when above 0
  // Who holds each company's stock and bonds, following the two tables
  // above (market/holder_lists.h).
  HolderLists Holders;
  WatchedTable2<int64_t> BondHoldFace{0, kHoldSlots, 0, kMaxEntity};
  WatchedTable2<long double> BondHoldCost{0, kHoldSlots, 0, kMaxEntity};
  // Which entities' stock and bond slots packing would rewrite, following
  // the six tables above (market/holdings.h).
  PackedHoldings PackedSlots;

  // The contract ledgers the holdings compaction packs: "|"-joined records,
  // the record count as text in entry 0, "" a free entry.
  Ledger OptionLedger{0, kLedgerSize};
  Ledger FuturesLedger{0, kLedgerSize};
  Ledger SwapLedger{0, kLedgerSize};
  Ledger PhysLedger{0, kLedgerSize};
  Ledger Offers{0, kOffersSize};
  // Each ledger's stamp when packing last left it packed (0: none), in the
  // order above; a ledger still bearing it needs no packing. Not saved.
  std::array<std::uint64_t, 5> PackedLedgerStamps{};
  // Which records of a ledger each entity holds, following the ledger: the
  // options by holder and by company, and the physical commodities (the
  // futures keep typed rows of their own, futures::Rows); not saved.
  LedgerOwners OptionHolders;
  LedgerOwners OptionCompanies;
  LedgerOwners PhysOwners;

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
  TreasuryQuote LastTreasuryQuote;  // the four above as last priced, and from what

  // Results of pricing one corporation's bonds.
  float YieldAux = 0;
  int64_t BondFaceTotal = 0;
  int32_t LargestBondHolder = 0;
  // Market price of each corporation's bond issue, percent of face.
  Table<text::Currency> BondPrice{1, kMaxEntity};
};

}  // namespace tess
