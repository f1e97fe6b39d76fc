// Saving a whole game on the shipped world into a slot file, and loading it
// back from the slot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "setup/corp_names.h"
#include "setup/new_game.h"
#include "setup/save_file.h"
#include "setup/setup_dialog.h"
#include "setup/slot_files.h"
#include "shell/symbol_box.h"

namespace {

using tess::GameState;
using tess::platform::headless::FormDriver;
using tess::platform::headless::HeadlessPlatform;
using tess::platform::headless::TempFolder;

struct Game {
  TempFolder dir;
  HeadlessPlatform hp{dir.path()};
  std::unique_ptr<GameState> g = tess::MakeGameState(hp.platform);

  Game() {
    for (const char* name : {"ZEP101.DAT", "CORPNAME.DAT"})
      std::filesystem::copy_file(std::string(TESS_DATA_DIR) + "/" + name, dir.path() + name);
    GameState& s = *g;
    s.rng.Seed(7);
    s.Version = "4.11";
    s.ProgTitle = "Tessarine: The Stock Trading Simulation";
    s.PathSpec = dir.path();
    s.CurrencyCode = s.NextCurrency = "USA";
    s.GameYears = 3;
    s.Difficulty = 2;
    s.GameNum = 1;
    s.IndexStart = 5000;
    tess::GetCorpNames(s);
    hp.ui.AcceptAllBoxes();
    hp.ui.AnswerBox("Number of Players?", tess::platform::Answer::kYes);
    hp.ui.OnForm("FORM5", [](FormDriver& f) {
      f.Type(tess::kInBoxEntry, "10");
      f.Click(tess::kInBoxOk);
    });
    hp.ui.AnswerInput("total number of players", "10");
    hp.ui.AnswerInput("HUMAN players", "2");
    hp.ui.OnForm("FORM6", [](FormDriver& f) {
      for (int i = 0; i < 10; ++i) f.Type(tess::kSetupNameBox1 + i, "Trader " + std::to_string(i));
      f.Type(tess::kSetupLevelBox, "2");
      f.Click(tess::kSetupOk);
    });
    tess::Getdata(s);
  }
  bool Save() {
    if (!tess::WriteAll(*g, tess::kWorkFile)) return false;
    int32_t mode = 2;
    return tess::MailGame(*g, mode, dir.path() + "GAME01.DAT");
  }
  bool Load() {
    int32_t mode = 1;
    return tess::MailGame(*g, mode, "GAME01.DAT") && tess::ReadAll(*g, tess::kWorkFile);
  }
};

void BM_SaveToSlot(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state)
    if (!game.Save()) state.SkipWithError("save failed");
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(game.dir.path() + "GAME01.DAT"));
}
BENCHMARK(BM_SaveToSlot)->Unit(benchmark::kMillisecond);

void BM_LoadFromSlot(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1 || !game.Save()) state.SkipWithError("no saved game");
  for (auto _ : state)
    if (!game.Load()) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadFromSlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
