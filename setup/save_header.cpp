// The saved game's header (records 8 to 110), its four commodity lines and
// its spare table.
#include <cmath>
#include <string>

#include "setup/save_io.h"
#include "shell/settings.h"
#include "text/numbers.h"
#include "trading/gold.h"

namespace tess::save {
namespace {

// A year kept in the file as its distance from a base year. A read year
// outside the game's calendar (`years`) is refused before any sum could
// overflow.
void YearRecord(RecordIo& io, const char* what, int32_t& year, int32_t base, const Range& years,
                const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
  // A save names the year itself, not its distance from the base.
  if (io.Saving()) io.Called(what).CheckRange(year, years, file, line);
  int32_t v = year - base;
  io.One(v, KindAt(k32, file, line), Range{years.lo - base, years.hi - base});
  if (io.reading()) year = v + base;
}

// Right after the currency code: the pound and yen signs follow the code,
// whatever the file's symbol record held.
void FixCurrencySym(GameState& g) {
  if (g.CurrencyCode == "UK") g.CurrencySym = std::string(1, '\xA3') + " ";
  if (g.CurrencyCode == "JAP") g.CurrencySym = std::string(1, '\xA5') + " ";
}

void Records8To40(GameState& g, RecordIo& io) {
  // Negative: begun by a scenario.
  io.Called("company of the asbestos storyline").One(g.AsbestosCorp, k32, kSignedEntity);
  io.Called("text of the asset sale").OneText(g.AssetSaleText, kLongestNewsText);
  io.Called("defendant of the antitrust suit").One(g.Defendant, k32, kEntityOrNone);
  io.Called("strength of the antitrust suit").One(g.SuitStrength, k32, kSuitStrength);
  io.Called("plaintiff of the antitrust suit").One(g.ATrustPtf, k32, kEntityOrNone);
  io.Called("interbank rate, %").One(g.InterbankRate, kSgl, kRate);
  io.Called("stock index's opening level").One(g.IndexStart, k32, kIndexStart);
  io.Called("banks' business loans", Worth::kNumber, Noun::kMany).One(g.BizLoanPort, kDbl, kBusinessLoans);
  // Read before the exchange rate: bounded for any currency.
  io.Called("largest bond issue").One(g.MaxBondIssue, k64, kCorpHoldingAnyCurrency);
  io.Called("government long bond's price").One(g.LongBondPrice, kSgl, kNonNegative);
  io.Called("stage of the tech or biotech boom").One(g.ScenarioState, k32, kScenarioState);
  io.Called("income tax rate, %").One(g.IndivTaxRate, k32, kTaxRate);
  io.Called("carbon tax rate, %").One(g.CarbonTaxRate, k32, kTaxRate);
  io.Called("rate of certificates of deposit, %").One(g.CDRate, kSgl, kRate);
  io.Called("central bank's name").OneText(g.CentralBank, kLongestWord);
  io.Called("entity whose turn it is").One(g.COCNT, k32, kEntityCounter);
  io.Called("computer players' mark").OneText(g.ComputerPlayers, kLongestWord);
  io.Called("country of the foreign-shares tax").One(g.SharesTaxCountry, k32, kTaxedCountry);
  io.Called("monetary settings of the year").One(g.FedPolicy, k32, kFedPolicy);
  io.Called("exchange rate").One(g.ExchRate, kSgl, kExchangeRate);
  io.Called("currency's name").OneText(g.CurrencyName, kLongestWord);
  io.Called("damages of the antitrust suit", Worth::kMillions, Noun::kMany).One(g.SuitDamages, k64, kSuitDamages);
  io.Called("difficulty").One(g.Difficulty, k32, kDifficulty);
  io.Called("currency's sign").OneText(g.CurrencySym, kLongestWord);
  io.Called("economic phase").One(g.PhaseCount, k16, kPhaseCount);
  io.Called("currency's unit").OneText(g.CurrencyUnit, kLongestWord);
  io.Called("text of the management change").OneText(g.MgmtChangeText, kLongestRecordText);
  io.Ignored(g.EndYear - g.StartYear, kAnyInt32);  // 35: the game's length
  io.End();
  io.Called("economy's output level").One(g.RateStep, k32, kOutputLevel);
  io.Called("GDP growth, %").One(g.GDPRate, kSgl, kGrowthRate);
  io.Called("health-care tax rate, %").One(g.HealthTaxRate, k32, kTaxRate);
  io.Called("housing starts, thousands", Worth::kNumber, Noun::kMany).One(g.HousingStarts, k32, kHousingStarts);
  io.Called("stock index's divisor").One(g.IndexRatio, kDbl, InCurrency(kIndexDivisor, g.ExchRate));
}

void Records41To74(GameState& g, RecordIo& io) {
  io.Called("strike").One(g.StrikeState, k32, kStrike);  // 41, the free slot that carries the strike
  io.Called("LIBOR, %").One(g.LIBOR, kSgl, kRate);
  io.Ignored(0, kAnyInt32);  // 43
  io.End();
  io.Called("queue of management changes").OneText(g.MgmtChangeQueue, kLongestRecordText);
  io.Called("player in the pending merger").One(g.MergerPlayer, k32, kPlayerOrNone);
  io.Called("bidder of the pending merger").One(g.MergerBidder, k32, kEntityOrNone);
  io.Called("target of the pending merger").One(g.MergerTarget, k32, kEntityOrNone);
  io.Called("offer for the company under the pending merger", Worth::kMillions).Money(g.MergerPrice, InCurrency(kMergerPrice, g.ExchRate));
  io.End();
  io.Called("tick of the merger vote").One(g.MergerVoteTick, k32, kTickOrNone);
  io.Called("word for a million").OneText(g.MillionWord, kLongestWord);
  io.Called("letter of the unit").OneText(g.UnitLetter, kLongestWord);
  io.Called("latch of the odd news").One(g.ScenYears, k16, kNewsLatch);
  io.Called("monetary state").One(g.MonetaryState, k16, kMonetaryState);
  io.Called("currency lock").One(g.CurrencyLocked, k32, kFlag);
  io.Called("mark of the names table").One(g.NamesChanged, k16, kFlag);  // 1: the names table ends the file
  io.One(g.EventCount, k16, kAnyInt16);
  io.OneText(g.ReservedText57, kLongestRecordText);
  io.One(g.Reserved58, k16, kAnyInt16);
  io.One(g.Reserved59, k16, kAnyInt16);
  io.Called("oil windfall tax rate, %").One(g.OilTaxRate, k32, kTaxRate);
  io.Called("year the market cycle turns").One(g.StoryStep, k32, kYearOrNone);
  io.Called("oil price, hundreds of dollars a barrel").One(g.OilPrice, kSgl, kOilPrice);
  io.Called("state of the oil crisis").One(g.OilCrisis, k16, kOilCrisis);
  io.Called("level of the oil crisis").One(g.OilCrisisLevel, kSgl, kOilCrisisLevel);
  io.Called("step of the oil crisis").One(g.WarState, k32, kWarStep);
  io.Called("state of the quarter-end save").One(g.SaveState, k32, kSaveState);
  io.Called("player at the screen").One(g.PLAYER, k32, kPlayerCount);
  io.Called("name of the player at the screen").OneText(g.CurPlayerName, kLongestPlayerName);
  io.Called("number of players").One(g.NumPlayers, k32, kPlayersInGame);
  if (io.checking()) {
    // The player at the screen is one of the game's.
    const Range players{0, static_cast<long double>(g.NumPlayers)};
    io.Called("player at the screen").CheckRange(g.PLAYER, {1, players.hi});
    // The acting entity is a player of this game or a company one controls.
    if (g.ActivePlayer <= kMaxPlayers) io.Called("player acting").CheckRange(g.ActivePlayer, players);
  }
  io.Called("prime rate's target, %").One(g.PrimeTarget, kSgl, kRate);
  io.Called("takeover target").One(g.TakeoverTarget, k16, kEntityOrNone);
  io.Called("data folder's word").OneText(g.DataDirWord, kLongestWord);
  io.Called("quarter").One(g.Quarter, k32, kQuarter);
  io.Called("currency code").OneText(g.CurrencyCode, kLongestWord);
  if (io.reading()) FixCurrencySym(g);
}

void Records75To110(GameState& g, RecordIo& io) {
  io.Ignored(g.EndYear, kAnyInt32);  // 75; record 110 restores the end year
  io.End();
  io.Called("terms of the government short bonds", Worth::kNumber, Noun::kMany).BondTerms(g.ShortBondDue);
  io.End();
  io.Called("government short bonds' yield, %").One(g.ShortBondYield, kSgl, kRate);
  io.Called("government short bonds' price, % of face").One(g.ShortBondPrice, kSgl, kNonNegative);
  io.One(g.Reserved79, k16, kAnyInt16);
  io.OneText(g.ReservedText80, kLongestRecordText);
  io.Called("running counter").One(g.Seed, k32, kSeedCounter);
  io.Called("symbol typed").OneText(g.SymText, kLongestCorpName);
  io.Called("company picked").One(g.PendingPick, k32, kEntityOrNone);
  io.Called("industry selected").One(g.SelectedInd, k32, kIndustryOrNone);
  io.Called("mark of the antitrust suit").One(g.SuitFlag, k32, kFlag);
  io.Called("prime rate, %").One(g.PrimeRate, kSgl, kRate);
  io.Called("stock index").One(g.StockIndex, kDbl, kStockIndex);
  io.Called("market level").One(g.MarketLevel, kSgl, kEconomyFactor);
  io.Ignored(0, kAnyInt32);  // 89
  io.End();
  io.Called("company of the clean-up").One(g.SuperfundCorp, k16, kEntityOrNone);
  io.Called("stage of the subprime storyline").One(g.SubprimeStage, k16, kSubprimeStage);
  io.Called("year the clean-up ends").One(g.SuperfundEndYear, k32, kYearOrNone);
  io.One(g.AsbestosStage, k16, kAnyInt16);
  YearRecord(io, "year the game started", g.StartYear, 2002, kStartYear);
  io.Called("GDP growth's target, %").One(g.GDPTarget, kSgl, kGrowthRate);
  io.Called("central bank's rate, %").One(g.FedRate, kSgl, kRate);
  io.Called("oil price's target, hundreds of dollars a barrel").One(g.OilTarget, kSgl, kOilPrice);
  io.Called("economy's factor").One(g.EconFactor, kDbl, kEconomyFactor);
  io.Called("terms of the government long bonds", Worth::kNumber, Noun::kMany).BondTerms(g.LongBondDue);
  io.End();
  io.Called("government long bonds' yield, %").One(g.LongBondYield, kSgl, kRate);
  io.Called("ticker's line").NewestText(g.TickerText, kLongestTickerText);
  // A speed already set by the settings file wins over the saved one, which
  // the load brings within the ticker's range like the settings file's, so
  // that any whole number does no harm.
  int32_t speed = g.TickerSpeed;
  io.One(speed, k32, kAnyInt32);
  if (io.reading() && g.TickerSpeed == 0) g.TickerSpeed = UsableTickerSpeed(speed);
  io.Called("bargain company").One(g.BargainCorp, k32, kEntityOrNone);
  io.Called("corporate tax rate, %").One(g.CorpTaxRate, k32, kTaxRate);
  io.Ignored(0, kAnyInt32);  // 105
  io.End();
  io.Called("mark of the account warning").OneText(g.YearEndText, kLongestWord);
  io.Ignored(0, kAnyInt32);  // 107
  io.End();
  io.Called("program's title").OneText(g.ProgTitle, kLongestWord);
  YearRecord(io, "year", g.Year, 2003, kYear);
  YearRecord(io, "year the game ends", g.EndYear, 1806, kYear);
}

// Price, target, floor and ceiling of one commodity.
void CommodityLine(RecordIo& io, float& price, float& target, float& floor, float& ceiling) {
  io.Rec(kSgl, kCommodityPrice, price, target, floor, ceiling);
}

// Cells without a slot of their own ride in the spare entries: the credit
// multiple as tenths, the Bitcoin target in whole dollars.
void CopyIntoSpares(GameState& g) {
  g.SpareAmount10(1) = 0;
  g.SpareAmount10(2) = g.IndAdjust;
  g.SpareAmount10(3) = g.MarketMoveTick;
  g.SpareAmount10(4) = g.PANDEMIC;
  g.SpareAmount10(5) = g.GoldDrift;
  g.SpareAmount10(6) = static_cast<int64_t>(std::nearbyint(10 * g.CreditMultiple));
  g.SpareAmount10(7) = g.BitcoinTarget;
  g.SpareName10(1) = g.BrokerName;
  g.SpareName10(2) = g.MarketCycleYears;
}

// The spare amounts that carry a cell take its range; the credit multiple
// and the Bitcoin target, which an older file may hold anything in, are
// taken only within theirs (below), and the free entries hold anything.
const Range& SpareAmountRange(int32_t i) {
  switch (i) {
    case 2: return kMarketCycle;
    case 3: return kSignedTick;
    case 4: return kPandemic;
    case 5: return kGoldDrift;
    default: return kAnyInt64;
  }
}

// An older file may hold anything in entries that later got a meaning.
int32_t Checked32(int64_t v, int64_t lo, int64_t hi) {
  return v < lo || v > hi ? 0 : static_cast<int32_t>(v);
}

void TakeFromSpares(GameState& g) {
  g.SpareAmount10(1) = 0;
  g.IndAdjust = ToInt32(static_cast<double>(g.SpareAmount10(2)));
  g.MarketMoveTick = ToInt32(static_cast<double>(g.SpareAmount10(3)));
  g.PANDEMIC = ToInt32(static_cast<double>(g.SpareAmount10(4)));
  g.GoldDrift = ToInt32(static_cast<double>(g.SpareAmount10(5)));
  (void)GoldBasePrice(g);
  g.CreditMultiple = Checked32(g.SpareAmount10(6), 0, 100) / 10.0;
  g.BitcoinTarget = Checked32(g.SpareAmount10(7), 0, 2000000000);
  g.BrokerName = g.SpareName10(1);
  g.MarketCycleYears = g.SpareName10(2);
}

}  // namespace

void HeaderBody(GameState& g, RecordIo& io) {
  Records8To40(g, io);
  Records41To74(g, io);
  Records75To110(g, io);
}

void CommodityLines(GameState& g, RecordIo& io) {
  CommodityLine(io, g.GoldPrice, g.GoldTarget, g.GoldFloor, g.GoldCeiling);
  CommodityLine(io, g.SilverPrice, g.SilverTarget, g.SilverFloor, g.SilverCeiling);
  CommodityLine(io, g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling);
  CommodityLine(io, g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling);
}

void SpareTable(GameState& g, RecordIo& io) {
  if (!io.reading()) CopyIntoSpares(g);
  for (int32_t i = 1; i <= kMaxPlayers; ++i) {
    io.counter = i;
    io.OneText(g.SpareName10(i), kLongestRecordText);
    io.One(g.SpareAmount10(i), k64, SpareAmountRange(i));
  }
  if (io.reading()) TakeFromSpares(g);
}

}  // namespace tess::save
