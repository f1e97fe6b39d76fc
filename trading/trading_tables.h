// The tables and cells of the game that this folder's code owns. They live in
// the one game state (shell/game_state.h); each is declared here, beside the
// code that keeps it, under the one name every routine uses for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/ledger_owners.h"
#include "core/table.h"
#include "trading/swaps/swap_fields.h"

namespace tess {

struct TradingTables {
  // Commodity spot prices in U.S. dollars (crude oil, OilPrice, is a set-up
  // cell): gold, silver, wheat and corn.
  float GoldPrice = 0;
  float SilverPrice = 0;
  float WheatPrice = 0;
  float CornPrice = 0;
  int32_t GoldDrift = 0;      // the dollar-devaluation drift of gold, dollars
  // Cryptocurrency prices, whole dollars a coin.
  int32_t BitcoinPrice = 0;
  int32_t EthereumPrice = 0;

  // ---- Commodity price bands (U.S. dollars; oil in hundreds a barrel) ----
  float OilTarget = 0;
  float GoldTarget = 0, GoldFloor = 0, GoldCeiling = 0;
  float SilverTarget = 0, SilverFloor = 0, SilverCeiling = 0;
  float WheatTarget = 0, WheatFloor = 0, WheatCeiling = 0;
  float CornTarget = 0, CornFloor = 0, CornCeiling = 0;
  Table<int16_t> CommodCarry{1, 10};  // futures carry per commodity, %
  // The commodity names, 1 "OIL" .. 8 "ETHEREUM"; rebuilt for every new and
  // loaded game, never saved.
  Table<std::string> CommodName{1, 10};
  std::string CommodDeskMode;         // the futures desk's mode word
  // The commodity the futures orders act on ("OIL", "GOLD", ..., "STOCKS"),
  // empty when none is chosen; the caller of an order sets it. Not saved.
  std::string CommodSel;
  // The purchase cost (millions) of the stored commodities counted by the
  // last valuation of a holding; read right after it.
  double PhysCostTotal = 0;
  // Cryptocurrency targets, whole dollars, and the state of a ban.
  int32_t BitcoinTarget = 0;
  int32_t EthereumTarget = 0;
  int32_t CryptoPeakYear = 0;
  int32_t CryptoBan = 0;
  // Price updates since each coin's target was drawn, 1..20; not saved.
  int16_t BitcoinTargetAge = 0;
  int16_t EthereumTargetAge = 0;

  // ---- Player accounts ----
  std::string BrokerName;
  Table<long double> CapGains{1, 10};
  Table<long double> TaxLossClaimed{1, 10};  // income tax prepaid this year
  Table<int32_t> Strategy{1, 10};            // a computer player's strategy, 1..12
  // The tick at which a futures account rated too low is closed, 0 when no
  // warning stands; not saved.
  Table<int32_t> CommodWarnTick{1, 10};
  // Watch lists, (row 0..15, player 0..10); row 0 holds the last used row.
  Table2<int32_t> WatchCorp{0, 15, 0, 10};
  Table2<std::string> WatchText1{0, 15, 0, 10};
  Table2<std::string> WatchText2{0, 15, 0, 10};
  Table2<int32_t> WatchValue{0, 15, 0, 10};
  int32_t WatchBuiltFor = 0;  // the player whose rows the window shows
  int32_t LastUnwatched = 0;  // the last two companies removed by hand,
  int32_t PrevUnwatched = 0;  // which automatic adding leaves out
  Ledger Alerts{0, 100};  // price and rate alerts; entry 0 counts them

  // ---- Insider tips and the regulator ----
  int32_t IndictedPlayer = 0;
  int16_t InsiderMerger = 0;
  int16_t InsiderEarn = 0;
  int16_t TipPlayer = 0;
  int16_t TipDue = 0;
  int16_t TipExpiry = 0;
  int16_t TipIndustry = 0;
  Table<int16_t> SecCaseStage{1, 10};
  Table<int16_t> InsiderTrades{1, 10};
  // The earnings informant's line of work, "audit" or "tax", drawn once per
  // program run; never saved.
  std::string InformantSpecialty;

  // ---- Stock order desk (process lifetime, never saved) ----
  int32_t LastWarnedCorp = 0;     // company of the last broker's buying warning
  int32_t LargeOrderCorp = 0;     // company marked for block pricing
  int32_t LastCvOfferCorp = 0;    // company whose convertibles were last suggested
  double LastLargeOrderPrice = 0; // block price last told in the silent mode

  // ---- Options desk and advanced station (process lifetime, never saved) ----
  int32_t OptDeskChoice = 0;   // the transaction last chosen on the options desk, 1..7
  int32_t hForm31 = 0;         // the advanced options station while it is open
  int32_t hForm32 = 0;         // the strategy dialog while it is open
  int32_t StationLimit = 0;    // contracts per row the open station allows

  // ---- Bond desk (process lifetime, never saved) ----
  int32_t BondChoice = 0;      // the transaction last chosen on the desk, 1..6
  int32_t BondChoiceTick = 0;  // COCNT when GO last confirmed it
  int32_t BondWarnCorp = 0;    // company of the last warning against defaulted bonds

  // ---- Short positions (process lifetime, never saved) ----
  int32_t ShortStep = 0;          // -1 no shorts found by the last query, 1 some; 0 not asked yet
  int32_t ShortWarnedCorp = 0;    // company of the last warning against a short sale
  int32_t ShortLargeCorp = 0;     // company marked for block pricing of short sales
  int32_t CoverLargeCorp = 0;     // company marked for block pricing of covers

  // ---- Computer players (never saved) ----
  // The computer player's net worth as valued at the start of its turn.
  double AutoTurnWorth = 0;

  // ---- Commodity news (process lifetime, never saved) ----
  // A tick until which no random commodity shock runs; 0 none.
  int32_t CommodStep = 0;
  // Shocks of the five futures markets (crude oil, gold, silver, grain, the
  // stock index): 0 none, above 0 pressure downward, below 0 upward. The
  // economic new year clears them.
  int32_t OilMarketCrisis = 0;
  int32_t GoldCrisis = 0;
  int32_t SilverCrisis = 0;
  int32_t GrainCrisis = 0;
  int32_t IndexCrisis = 0;

  // ---- Leveraged index funds (never saved) ----
  // The quarter (1..4) in which a liquidated leveraged fund may start again;
  // 0 any quarter.
  int32_t FundRestartQuarter = 0;
  // The year in which the notice that a leveraged fund stopped trading
  // futures was last shown.
  int32_t LeverageNoticeYear = 0;

  // The swap ledger's records read into their fields, following SwapLedger
  // (swaps::Records); never saved.
  ParsedLedger<swaps::Record> SwapRecords;
};

}  // namespace tess
