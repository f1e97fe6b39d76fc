#include "setup/new_game.h"

#include <algorithm>

#include "core/industry_codes.h"
#include "engine/news/events.h"
#include "market/bond_prices.h"
#include "market/prime_rate.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/currency.h"
#include "setup/initial_financials.h"
#include "setup/save_ranges.h"
#include "setup/setup_dialog.h"
#include "setup/world_data.h"
#include "shell/file_problem.h"
#include "shell/main_ids.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"
#include "shell/play/symbol_box.h"
#include "shell/play/ticker.h"
#include "shell/play/update_main.h"
#include "shell/typed_number.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/auto_play.h"
#include "trading/desk_text.h"
#include "trading/market_setup.h"

namespace tess {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using text::Int;
using text::Str;
using text::Trim;

namespace {

// The file number the error notices give for the world data file.
constexpr int32_t kWorldFileNumber = 1;

constexpr char kTickerLoaded[] = "  ... NEW GAME DATA LOADED, BEGINNING PLAY NOW ...    ";

Answer Box(GameState& g, const std::string& text, const std::string& caption,
           Buttons buttons = Buttons::kOk, Icon icon = Icon::kNone) {
  return g.ui().MessageBox({text, caption, buttons, icon});
}

void ShowPlayerLine(GameState& g) {
  g.ui().SetText(g.hForm1, kPlayerLabel, " Player:  " + g.CurPlayerName);
}

// Whether computer players take part; false when cancelled.
bool AskComputerPlayers(GameState& g) {
  const Answer a = Box(g,
                       "The total number of players can range from 2 to 10, counting both "
                       "human players and Computer players.\r\r"
                       "Do you want some of the players to be Computer players in this game?",
                       g.ProgTitle + ": Number of Players?", Buttons::kYesNoCancel,
                       Icon::kQuestion);
  if (a == Answer::kCancel) return false;
  g.ComputerPlayers = a == Answer::kYes ? "Y" : "N";
  return true;
}

// The number of players; false when cancelled.
bool AskPlayerCount(GameState& g) {
  g.ModeWord = "GETDATA";
  std::string prompt = "Enter the total number of players for this game (2 to 10).";
  if (g.ComputerPlayers == "Y") prompt += "\r\n\r\n(Including Computer players.) (We recommend 10.)";
  g.InfoText1 = "Number of players";
  g.InfoText2 = prompt + "\r\n\r\n";
  InBox(g, 2);
  if (g.DlgResult != "Cancel") return true;
  g.ComputerPlayers = "";
  return false;
}

// The computer seats; false when the human count is 0 or cancelled.
bool AskComputerSeats(GameState& g) {
  if (g.ComputerPlayers != "Y") return true;
  const int32_t n = g.NumPlayers;
  int32_t humans = 1;
  if (n >= 3) {
    const std::string prompt =
        "Enter the number of HUMAN players for this game (1 to" + Str(n - 1) + ")";
    const std::optional<int64_t> typed = AskWholeNumber(
        g, {prompt, "Number of HUMAN players", "1", 1, n - 1, CountTakes("human players", n - 1)});
    if (!typed) {
      g.ComputerPlayers = "";
      return false;
    }
    humans = static_cast<int32_t>(*typed);
  }
  for (int32_t seat : ComputerSeats(n, humans)) g.IsComputer(seat) = 1;
  return true;
}

void SeedFromClock(GameState& g) {
  g.rng.Reseed(static_cast<uint32_t>(g.clock().SecondsSinceMidnight()));
  g.Seed += g.clock().Now().second;
}

// The bond limit, the set-up dialog, special taxes, the players and the
// calendar.
void SetUpPlayers(GameState& g) {
  g.MaxBondIssue = ToInt64(g.ExchRate * 150000.0);
  g.ui().ShowForm(g.hForm1, false);
  SetupDialog(g, 0);
  g.ui().ShowForm(g.hForm1, true);
  if (g.Difficulty < 3) {
    g.CarbonTaxRate = -1;
    g.OilTaxRate = -1;
    g.SharesTaxCountry = -1;
    g.HealthTaxRate = -1;
  }
  for (int32_t i = 1; i <= g.NumPlayers; ++i) {
    g.ST(i) = 1;
    g.Sym(i) = g.CorpName(i);
  }
  g.Quarter = 1;
  // The year after the clock's, within the calendar a saved game keeps.
  g.StartYear = std::clamp(g.clock().Now().year + 1, save::kFirstStartYear, save::kLastStartYear);
  g.Year = g.StartYear;
  g.EndYear += g.StartYear;
}

}  // namespace

std::string BondDue(int32_t year, double yield) {
  return Trim(Str(year)) + "@" + text::Using("0#.00", 0.25 * Int(4 * yield));
}

namespace {

// The starting economy.
void SetUpEconomy(GameState& g) {
  g.PrimeTarget = static_cast<float>(g.rng.Range(18, 36) / 4.0);
  g.PrimeRate = g.PrimeTarget;
  g.FedRate = static_cast<float>(2 * g.rng.Rnd() + 4);
  RateChanges(g);
  g.LongBondDue = BondDue(g.Year + 20, g.LongBondYield);
  g.LongBondPrice = 100;
  g.ShortBondDue = BondDue(g.Year + 10, g.ShortBondYield);
  g.ShortBondPrice = 100;
  const double k = Int(20 * g.rng.Rnd()) - 10;
  g.RateStep = ToInt32(7000 * (1 + k / 100));
  g.GDPRate = static_cast<float>(4 * g.rng.Rnd() + 2);
  g.OilPrice = static_cast<float>(0.01 * Int(30 * g.rng.Rnd()) + 0.85);
  if (g.RateStep < 7000) g.OilPrice *= 0.75f;
  g.HousingStarts = ToInt32(10 * (Int(30 * g.rng.Rnd()) - 10) + 1000);
  CommodSetup(g);
  UpdateCrypto(g);
  g.CorpTaxRate = 21;
  g.IndivTaxRate = 18;
  ChangePrime(g);
  TreasBondPrice(g);
  g.MonetaryState = static_cast<int16_t>(Int(2.99 * g.rng.Rnd()));
}

// The rest of a new game, once the world has been read.
void FinishWorld(GameState& g) {
  Box(g,
      "Ready to start new game #" + Str(g.GameNum) +
          ".... Click 'OK' to create a new, unique database, for 1590 'live' or 'dormant' "
          "fictional companies in this simulation....",
      "Starting new game...");
  NumberCrunch(g);
  g.ui().SetText(g.hForm1, kTickerLine, kTickerLoaded);
  FirstPlayer(g);
  g.Selected = g.ActivePlayer;
  g.SelectedName = g.ActivePlayerName;
  for (int32_t i = 1; i <= kMaxPlayers; ++i) g.CheatMark(i) = static_cast<int32_t>(g.rng.Range(1, 5));
  UpdateMain(g);
  g.GameLoaded = 1;
  EnableMainControls(g);
  SetFileMenuState(g);
  DeskCall(g, g.desk.FillCombo);
  for (int32_t n : {140, 423, 620, 621, 954, 959, 1431, 1499})
    if (g.ST(n) == 1) SpecialTickers(g, n);
  MarkSubsidiaries(g);
  InitEarnings(g);
  g.PhaseCount = 25;
  InitBonds(g);
}

void BuildWorld(GameState& g, WorldReader& reader) {
  // Without the company-name file every company would be nameless.
  if (!CorpNamesPresent(g)) return;
  if (!AskComputerPlayers(g) || !AskPlayerCount(g) || !AskComputerSeats(g)) return;
  SeedFromClock(g);
  SetGameCurrency(g);
  SetUpPlayers(g);
  SetUpEconomy(g);
  if (!ReadWorldData(g, reader)) return;
  ETFSetup(g);
  FinishWorld(g);
}

// The diagnostic of an error of the set-up: what is wrong with the world
// data file and where, when reading it failed; else the file's place.
std::string GetdataDiagnostic(const GameState& g, const WorldReader& reader, int number) {
  if (reader.problem.empty())
    return " Path\\FileName=" + g.PathSpec + kWorldDataFile + "  Filenum=" + Str(kWorldFileNumber);
  return FileProblem(std::string("the world data file ") + kWorldDataFile, number,
                     FileLine(reader.line_number, reader.line), reader.problem);
}

}  // namespace

std::vector<int32_t> ComputerSeats(int32_t players, int32_t humans) {
  // Five players with two humans leave seat 4 to a human as well.
  if (players == 5 && humans == 2) return {1, 3, 5};
  std::vector<int32_t> seats = {1};
  for (int32_t seat = 3; static_cast<int32_t>(seats.size()) < players - humans; ++seat)
    seats.push_back(seat);
  return seats;
}

void MarkSubsidiaries(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    for (int32_t k = 1; k <= g.HoldCorp(0, n); ++k) {
      const int32_t h = g.HoldCorp(k, n);
      if (g.HoldShares(k, n) >= 80 && g.IndNum(h) <= kUtilityIndustry) g.SubsidSince(h) = 1950;
    }
  }
}

void ResetWorld(GameState& g) {
  // The caller has chosen the slot and the index's opening level already.
  const int32_t game_num = g.GameNum;
  const int32_t index_start = g.IndexStart;
  // The single-screen desk installs its routines once, when the program
  // starts; they outlive every game.
  const DeskRoutines desk = g.desk;
  // Every table of the game, copied from a fresh set kept for the purpose
  // (the copy reuses the tables' storage, where new tables would be
  // allocated and cleared again every time); the program's own cells stay.
  static const GameTables fresh{};
  fresh.Into(g);
  g.GameNum = game_num;
  g.IndexStart = index_start;
  g.desk = desk;
  // The companies' names, symbols and countries come from the company-name
  // file read at start, not from the world.
  g.CorpName = g.StartCorpName;
  g.Sym = g.StartSym;
  g.Country = g.StartCountry;
  g.GameLoaded = 0;
  // The commodity stories start afresh with each game, so that a game
  // plays the same whatever was played before it in this program.
  g.RichPlayerThreshold = g.LastMoveNoticeQuarter = g.LastShockNoticeQuarter = 0;
  g.BanRumorCount = g.LastPhysSeller = 0;
  g.BanRumorCountry.clear();
  StartGameCells(g);
}

void Getdata(GameState& g) {
  // A set-up stopped earlier in this process leaves its world behind; the
  // new one must not grow on those leftovers.
  ResetWorld(g);
  WorldReader reader;
  Trap(
      "Getdata", [&] { BuildWorld(g, reader); },
      [&](const ErrorReport& r) {
        ErrorReport report = r;
        report.diagnostic = GetdataDiagnostic(g, reader, r.number);
        if (g.report_error) g.report_error(g, report);
      },
      {}, [&] { return reader.n; });
  // A set-up that stopped, or a world file that failed part-way, leaves no
  // half-built world: no game is no company either.
  if (g.GameLoaded != 1) ResetWorld(g);
}

void FirstPlayer(GameState& g) {
  g.Seed += g.clock().Now().second;
  if (g.Seed > 32500) g.Seed = 10;
  g.rng.Reseed(static_cast<uint32_t>(g.Seed));
  const int32_t n = g.NumPlayers;
  int32_t k = static_cast<int32_t>(g.rng.Range(1, n));
  if (g.IsComputer(k) == 1) k = 1;
  for (int32_t i = 1; i <= n; ++i) g.TurnOrder(i) = (k - 1 + i - 1) % n + 1;
  g.PLAYER = g.TurnOrder(1);
  g.CurPlayerName = g.PlayerStatus(g.PLAYER);
  ShowPlayerLine(g);
  Box(g, g.CurPlayerName + " WILL PLAY FIRST....", g.ProgTitle);
  g.ActivePlayerName = g.CurPlayerName;
  g.ActivePlayer = g.PLAYER;
  if (g.IsComputer(g.PLAYER) != 1 || g.ComputerPlayers != "Y") return;
  AutoPlay(g);
  g.TurnTrades = 0;
  g.ModeWord = "";
  g.ActivePlayer = g.TurnOrder(2);
  g.ActivePlayerName = g.CorpName(g.TurnOrder(2));
  Box(g,
      "Computer player (" + g.CurPlayerName + ") has finished its turn.\r\rClick on 'OK' to "
      "begin " + g.ActivePlayerName + "'s turn....",
      g.ProgTitle);
  g.CurPlayerName = g.ActivePlayerName;
  g.PLAYER = g.ActivePlayer;
  ShowPlayerLine(g);
}

}  // namespace tess
