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

constexpr int32_t kLastYear = 9999;
// The running counter behind the random draws stays far below this in play
// (it is cut back whenever it passes 32000); a larger one is no saved game.
constexpr int32_t kSeedLimit = 65535;

// A year kept in the file as its distance from a base year. A read year
// outside 1..9999 is refused before any sum could overflow.
void YearRecord(RecordIo& io, int32_t& year, int32_t base) {
  int32_t v = year - base;
  io.OneCount(v, k32, 1 - base, kLastYear - base);
  if (io.reading()) year = v + base;
}

// Right after the currency code: the pound and yen signs follow the code,
// whatever the file's symbol record held.
void FixCurrencySym(GameState& g) {
  if (g.CurrencyCode == "UK") g.CurrencySym = std::string(1, '\xA3') + " ";
  if (g.CurrencyCode == "JAP") g.CurrencySym = std::string(1, '\xA5') + " ";
}

void Records8To40(GameState& g, RecordIo& io) {
  io.OneCount(g.AsbestosCorp, k32, 0, kMaxEntity);
  io.OneText(g.AssetSaleText);
  io.OneCount(g.Defendant, k32, 0, kMaxEntity);
  io.One(g.SuitStrength, k32);
  io.One(g.ATrustPtf, k32);
  io.One(g.InterbankRate, kSgl);
  io.One(g.IndexStart, k32);
  io.One(g.BizLoanPort, kDbl);
  io.One(g.MaxBondIssue, k64);
  io.One(g.LongBondPrice, kSgl);
  io.One(g.ScenarioState, k32);
  io.One(g.IndivTaxRate, k32);
  io.One(g.CarbonTaxRate, k32);
  io.One(g.CDRate, kSgl);
  io.OneText(g.CentralBank);
  io.OneCount(g.COCNT, k32, 0, kMaxEntity + 1);  // 1601 after the auto-save
  io.OneText(g.ComputerPlayers);
  io.One(g.SharesTaxCountry, k32);
  io.One(g.FedPolicy, k32);
  io.One(g.ExchRate, kSgl);
  io.OneText(g.CurrencyName);
  io.One(g.SuitDamages, k64);
  io.One(g.Difficulty, k32);
  io.OneText(g.CurrencySym);
  io.One(g.PhaseCount, k16);
  io.OneText(g.CurrencyUnit);
  io.OneText(g.MgmtChangeText);
  io.Ignored(g.EndYear - g.StartYear);  // 35: the game's length
  io.End();
  io.One(g.RateStep, k32);
  io.One(g.GDPRate, kSgl);
  io.One(g.HealthTaxRate, k32);
  io.One(g.HousingStarts, k32);
  io.One(g.IndexRatio, kDbl);
}

void Records41To74(GameState& g, RecordIo& io) {
  io.One(g.StrikeState, k32);  // 41, the free slot that carries the strike
  io.One(g.LIBOR, kSgl);
  io.Ignored(0);  // 43
  io.End();
  io.OneText(g.MgmtChangeQueue);
  io.OneCount(g.MergerPlayer, k32, 0, kMaxPlayers);
  io.OneCount(g.MergerBidder, k32, 0, kMaxEntity);
  io.OneCount(g.MergerTarget, k32, 0, kMaxEntity);
  io.Money(g.MergerPrice);
  io.End();
  io.One(g.MergerVoteTick, k32);
  io.OneText(g.MillionWord);
  io.OneText(g.UnitLetter);
  io.One(g.ScenYears, k16);
  io.One(g.MonetaryState, k16);
  io.One(g.CurrencyLocked, k32);
  io.One(g.NamesChanged, k16);
  io.One(g.EventCount, k16);
  io.OneText(g.ReservedText57);
  io.One(g.Reserved58, k16);
  io.One(g.Reserved59, k16);
  io.One(g.OilTaxRate, k32);
  io.One(g.StoryStep, k32);
  io.One(g.OilPrice, kSgl);
  io.One(g.OilCrisis, k16);
  io.One(g.OilCrisisLevel, kSgl);
  io.One(g.WarState, k32);
  io.One(g.SaveState, k32);
  io.OneCount(g.PLAYER, k32, 0, kMaxPlayers);
  io.OneText(g.CurPlayerName);
  io.OneCount(g.NumPlayers, k32, 0, kMaxPlayers);
  if (io.reading()) {
    io.CheckRange(g.PLAYER, 0, g.NumPlayers);
    // The acting entity is a player of this game or a company one controls.
    if (g.ActivePlayer <= kMaxPlayers) io.CheckRange(g.ActivePlayer, 0, g.NumPlayers);
  }
  io.One(g.PrimeTarget, kSgl);
  io.OneCount(g.TakeoverTarget, k16, 0, kMaxEntity);
  io.OneText(g.DataDirWord);
  io.OneCount(g.Quarter, k32, 0, 4);
  io.OneText(g.CurrencyCode);
  if (io.reading()) FixCurrencySym(g);
}

void Records75To110(GameState& g, RecordIo& io) {
  io.Ignored(g.EndYear);  // 75; record 110 restores the end year
  io.End();
  io.OneText(g.ShortBondDue);
  io.One(g.ShortBondYield, kSgl);
  io.One(g.ShortBondPrice, kSgl);
  io.One(g.Reserved79, k16);
  io.OneText(g.ReservedText80);
  io.OneCount(g.Seed, k32, 0, kSeedLimit);
  io.OneText(g.SymText);
  io.OneCount(g.PendingPick, k32, 0, kMaxEntity);
  io.OneCount(g.SelectedInd, k32, 0, kHighestIndustry);
  io.One(g.SuitFlag, k32);
  io.One(g.PrimeRate, kSgl);
  io.One(g.StockIndex, kDbl);
  io.One(g.MarketLevel, kSgl);
  io.Ignored(0);  // 89
  io.End();
  io.OneCount(g.SuperfundCorp, k16, 0, kMaxEntity);
  io.One(g.SubprimeStage, k16);
  io.One(g.SuperfundEndYear, k32);
  io.One(g.AsbestosStage, k16);
  YearRecord(io, g.StartYear, 2002);
  io.One(g.GDPTarget, kSgl);
  io.One(g.FedRate, kSgl);
  io.One(g.OilTarget, kSgl);
  io.One(g.EconFactor, kDbl);
  io.OneText(g.LongBondDue);
  io.One(g.LongBondYield, kSgl);
  io.OneText(g.TickerText);
  // A speed already set by the settings file wins over the saved one, which
  // is kept within the ticker's range like the settings file's.
  int32_t speed = g.TickerSpeed;
  io.One(speed, k32);
  if (io.reading() && g.TickerSpeed == 0) g.TickerSpeed = UsableTickerSpeed(speed);
  io.OneCount(g.BargainCorp, k32, 0, kMaxEntity);
  io.One(g.CorpTaxRate, k32);
  io.Ignored(0);  // 105
  io.End();
  io.OneText(g.YearEndText);
  io.Ignored(0);  // 107
  io.End();
  io.OneText(g.ProgTitle);
  YearRecord(io, g.Year, 2003);
  YearRecord(io, g.EndYear, 1806);
}

// Price, target, floor and ceiling of one commodity.
void CommodityLine(RecordIo& io, float& price, float& target, float& floor, float& ceiling) {
  io.Rec(kSgl, price, target, floor, ceiling);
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
    io.OneText(g.SpareName10(i));
    io.One(g.SpareAmount10(i), k64);
  }
  if (io.reading()) TakeFromSpares(g);
}

}  // namespace tess::save
