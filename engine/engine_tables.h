// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/entity_tables.h"
#include "core/table.h"
#include "text/currency.h"

namespace tess {

// Cells of the events that live as long as the program runs: a saved game
// does not carry them and loading a game leaves them as they are.
struct EventRunTables {
  // The spin-off rumour: the parent, and the subsidiary (negative while the
  // rumour is only seeded); the year its last headline came out.
  int32_t SpinRumor1 = 0;
  int32_t SpinRumor2 = 0;
  int32_t SpinRumorYear = 0;
  // The quarter of the last spin-off decision: one denial or block headline
  // a quarter.
  int32_t LastSpinQuarter = 0;
  int32_t ReversalTick = 0;  // tick of the next market streak test; 0 none
  int32_t IndexFuturesCount = 0;  // counter of the first-year index-futures check
  // The outlook headlines already written: oil, gold, silver, grain.
  bool OutlookOilSaid = false, OutlookGoldSaid = false;
  bool OutlookSilverSaid = false, OutlookGrainSaid = false;
  int32_t ActiveCorps = 0;   // active corporations 11..1600; 0 asks for a recount
  int32_t SuitIndustryStep = 0;  // the industry the antitrust sweep examined last
  // The dividend raises: the last company whose stock purchase came to
  // nothing, and the last selected company that raised its dividend.
  int32_t FailedBuyer = 0;
  int32_t LastRaiser = 0;
  // The industries (1..69) that have had an analysts' grading wave.
  std::bitset<70> GradedInds;

  // The random event draw: the qualifying ticks still to wait, and the
  // events so far of the kinds a run allows only a few of.
  int32_t EventCooldown = 0;
  int32_t PriceFixingCount = 0;     // at most 2
  int32_t SecuritiesSuitCount = 0;  // at most 2
  int32_t ConsumerSuitCount = 0;    // at most 3
  int32_t LayoffCount = 0;          // at most 4
  int32_t AutoIncidentCount = 0;    // at most 4
  int32_t GoldStrikeStage = 0;      // 0, 1, 2 with the strike headlines; 3 once settled
  // The market stories of the draw: the quarter number of the last crop and
  // economy news, the auction draws still to skip, the Bitcoin ban done, the
  // Nigerian supply cycle, and the rescue stories (the quarter of the first,
  // -1 once both have run).
  int32_t CropNewsQuarter = 0;
  int32_t SovereignWait = 0;
  int32_t BitcoinBanDone = 0;
  int32_t NigeriaCycle = 0;
  int32_t EconomyNewsQuarter = 0;
  int32_t ChinaRescueState = 0;
  int32_t DepositSeizureState = 0;
  // The storylines: the oil crisis's previous headline, the bubble's news
  // item once shown, and the bubble stage of the last labour headline.
  std::string LastOilHeadline;
  int32_t BubbleItemShown = 0;
  int32_t LastLaborStage = 0;
  // The product-liability suits: 1 once a drug or biotech company was hit
  // (none of those industries is chosen again), and the industry of the
  // last defendant (the next comes from another).
  int32_t DrugFlag = 0;
  int32_t LastSuitInd = 0;
  // The last three companies the liquidity alert warned of, oldest first;
  // 0 = empty.
  Table<int32_t> RecentCashAlerts{1, 3};
};

// A corporation's summary record read into numbers once (engine/tick/
// corp_summary.h): the version of the record it was read from and each
// field's value, NaN where the number reading refuses the field (those are
// read again, to raise).
struct ReadSummary {
  TableStamp read_from;
  std::vector<double> values;
};

struct EngineTables : EventRunTables {
  Table<ReadSummary> CorpSummaryRead{1, kMaxEntity};  // CorpSummary as last read; not saved
  // Storyline and event cells that the stock valuation reads.
  int32_t IndAdjust = 0;        // 1 in a market correction, -1 in a recovery, else 0
  int32_t LastFraudCorp = 0;    // company under an accounting-fraud disclosure
  int16_t TakeoverTarget = 0;   // the quarter's takeover target
  int32_t MergerTarget = 0;     // company under a pending merger offer
  text::Currency MergerPrice;   // the offer for all of it, market-value units
  int32_t ScenarioState = 0;    // above 100 while a scenario runs; 200s: second variant
  int32_t BubbleInd = 0;        // industry of the current price bubble
  int32_t BubbleStage = 0;      // its size, % of normal value
  int16_t GradePeak = 0;        // the stage above which the wave turns down; not saved
  float GDPTarget = 0;          // target GDP growth, %
  double CreditMultiple = 0;    // corporate loan limit, times adjusted net worth; 0 unset

  // ---- Quarterly pass ----
  std::string AssetSaleText;  // the asset sale the company last announced
  // Not saved: they start again from 0 in every run of the program.
  int32_t PriceSweepInd = 0;  // industry re-priced on the latest even tick, 1..71
  int32_t TickStart = 0;      // COCNT right after the current tick's increment
  // Sanity sweep: 0 nothing found yet, 11..1600 the first anomalous entity,
  // 1 no further messages.
  int32_t AnomalyMark = 0;
  int32_t CashRichBuyer = 0;  // the latest corporation found with spare cash
  // Each entity's interest-rate swap payments booked since the last
  // quarter-end settlement, received positive; not saved.
  Table<int64_t> SwapPayments{0, kMaxEntity};
  std::string YearEndText;    // "Y" while the account-minimum warning stands
  // The strike: 0 none, else the company + 10000 while it goes on, + 20000
  // when it starts.
  int32_t StrikeState = 0;
  int16_t EntrantInd = 0;     // industry waiting for a new company; 0 or less none
  // Per rating code 1..10 after the last census: +1 too many companies,
  // -1 too few, 0 within bounds.
  Table<int32_t> RatingCount{1, 11};
  int32_t RatedCount = 0;  // companies counted by that census; not saved
  // The four parts of the last special levy.
  double CarbonTaxAmt = 0;
  double OilTaxAmt = 0;
  double SharesTaxAmt = 0;
  double HealthTaxAmt = 0;
  int32_t LevyCount = 0;  // how many of the four are above 1
  // Accumulators of the quarterly summary record: gains on closed futures
  // and commodity positions, and the quarter's net new stock in money (not
  // saved).
  Table<double> SummaryAux{1, kMaxEntity};
  Table<int64_t> SummaryAux2{1, kMaxEntity};
  // The weak sister: a distressed company whose assets are offered to
  // others; not saved.
  int32_t CashStep = 0;
  // The industry of the last forced asset sale that made a headline; the
  // bank quarter sets it to 1 as a flag. Not saved.
  int32_t LastSaleInd = 0;

  // ---- Antitrust suits ----
  int32_t Defendant = 0;
  int32_t ATrustPtf = 0;      // the plaintiff
  int32_t SuitStrength = 0;   // the defendant group's industry share, %
  int64_t SuitDamages = 0;
  int32_t SuitFlag = 0;
  Table<std::string> SuitQueue{1, 10};   // suits waiting to be filed, oldest first
  Table<int32_t> RecentPlaintiff{1, 10}; // companies that sued lately, 0 = empty

  // ---- Corporate tables ----
  Table<double> InsInForce{1, kMaxEntity};  // an insurer's underwriting result of the quarter
  Table<double> EQX{1, kMaxEntity};         // equity-method results of the period
  std::string MgmtChangeText;
  std::string MgmtChangeQueue;  // 4-character company numbers, each followed by "/"

  // ---- Pending merger offer ----
  int32_t MergerPlayer = 0;    // the player in turn when the offer was posted
  int32_t MergerBidder = 0;
  int32_t MergerVoteTick = 0;

  // ---- The queued news item (one slot, not saved) ----
  int32_t PendingNewsCorp = 0;   // the entity it is about; the slot is full from 1 up
  int64_t PendingNewsAmt = 0;    // the amount it shows (a loan written off, whole millions)
  int32_t PendingNewsItem = 0;   // its number in the news-item file
  std::string PendingNewsText;   // the text it shows
  // Industry of the entity behind the last financial-sector headline (not saved).
  int32_t LastHeadlineInd = 0;

  // ---- Company finance events (not saved) ----
  int32_t RescueRatingLimit = 0;  // highest rating of a bank that may be rescued
  int32_t HC1 = 0;                // the two holding companies picked for a merger
  int32_t HC2 = 0;

  // ---- Storylines and scenarios ----
  int32_t FedPolicy = 0;       // the year's monetary settings number, 1..100
  // The settings numbers taken in this run of the program, so that draws do
  // not repeat; not saved.
  Table<int32_t> PolicyUsed{1, 100};
  int16_t ScenYears = 0;
  Table<int32_t> ScenState{1, 200};
  int32_t StoryStep = 0;
  int16_t OilCrisis = 0;
  float OilCrisisLevel = 0;
  int32_t WarState = 0;
  int32_t PANDEMIC = 0;
  int32_t SuperfundEndYear = 0;     // the year the clean-up liability ends
  int32_t MarketMoveTick = 0;       // a pending market move
  std::string MarketCycleYears;     // "|"-joined years at which the market cycle turns
};

}  // namespace tess
