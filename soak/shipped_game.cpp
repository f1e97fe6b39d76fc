/*
 * Builds a game without a screen: a fresh state gets its start-up cells and a temporary folder,
 * the world files are copied in, and the set-up dialog is answered by handlers registered
 * beforehand. The constructors delegate in a chain, so the folder and the error hook are there
 * before a file is copied, and the files before a game is generated. From then on the game moves
 * either by ending a turn or by a burst of ticks.
 */
#include "soak/shipped_game.h"

#include <filesystem>

#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/new_game.h"
#include "setup/setup_dialog.h"
#include "shell/clock.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/symbol_box.h"
#include "shell/play/ticker.h"

namespace tess::soak {

using platform::headless::FormDriver;

ShippedGame::ShippedGame() {
  Prepare(*g, dir.path());
  // The hook keeps the address of this object, so the state must not be used after the object is
  // gone.
  g->report_error = [this](GameState&, const ErrorReport& r) { errors.push_back(r); };
}

void ShippedGame::Prepare(GameState& s, const std::string& folder) {
  s.Version = "4.11";
  s.ProgTitle = "Tessarine: The Stock Trading Simulation";
  s.PathSpec = folder;
  s.NoGame = "N";
  s.CurrencyCode = s.NextCurrency = "USA";
}

ShippedGame::ShippedGame(const std::string& data_dir) : ShippedGame() {
  for (const char* name : {"ZEP101.DAT", "CORPNAME.DAT", "MSCNEWS.DAT"})
    std::filesystem::copy_file(data_dir + name, dir.path() + name);
  // The news items of the game come up in the report window; a player
  // reads each and closes it.
  hp.ui.OnEveryForm("FORM4", [](FormDriver& f) { f.Close(); });
  GetCorpNames(*g);
}

ShippedGame::ShippedGame(const std::string& data_dir, const GameSpec& spec)
    : ShippedGame(data_dir) {
  Generate(spec);
}

void ShippedGame::Generate(const GameSpec& spec) {
  GameState& s = *g;
  // Fix rather than Seed: a fixed seed outlasts the reseeding from the clock at a new game.
  s.rng.Fix(spec.seed);
  s.GameYears = spec.years;
  s.Difficulty = 2;
  s.GameNum = 1;
  s.IndexStart = 5000;
  s.CurrencyCode = s.NextCurrency = spec.currency;
  // The answers are registered first, since Getdata needs them once it runs.
  ScriptSetUp(spec);
  Getdata(s);
}

void ShippedGame::ScriptSetUp(const GameSpec& spec) {
  const std::string count = std::to_string(spec.players);
  const int32_t players = spec.players;
  hp.ui.AcceptAllBoxes();
  hp.ui.AnswerBox("Number of Players?", platform::Answer::kYes);
  // A game in another currency keeps the table's rate.
  hp.ui.AnswerBox("Change Currency Conversion Rate?", platform::Answer::kNo);
  hp.ui.OnForm("FORM5", [count](FormDriver& f) {
    f.Type(kInBoxEntry, count);
    f.Click(kInBoxOk);
  });
  hp.ui.AnswerInput("total number of players", count);
  hp.ui.AnswerInput("HUMAN players", std::to_string(spec.humans));
  hp.ui.OnForm("FORM6", [players](FormDriver& f) {
    for (int32_t i = 0; i < players; ++i) f.Type(kSetupNameBox1 + i, "Trader " + std::to_string(i));
    f.Type(kSetupLevelBox, "2");
    f.Click(kSetupOk);
  });
}

// Seats count from 1 to NumPlayers, so the game must have been generated for this to reach them.
void ShippedGame::AllComputer() {
  for (int32_t p = 1; p <= g->NumPlayers; ++p) g->IsComputer(p) = 1;
}

void ShippedGame::EndTurn() { EndMyTurnBtn(*g); }

void FastForward(GameState& g, int32_t ticks) {
  g.TurnTrades = 0;
  g.TickerState.clear();
  g.TickerOn = 0;
  g.TickDeadline = 0;
  g.ModeWord = "SUPP";
  TickBurst(g, ticks);
  g.ModeWord.clear();
}

}  // namespace tess::soak
