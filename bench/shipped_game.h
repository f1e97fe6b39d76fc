// A new game generated on the shipped world in a temporary program folder,
// from a fixed seed, through the scripted set-up dialog: the starting point
// of the benchmarks that need a whole game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/new_game.h"
#include "setup/setup_dialog.h"
#include "shell/game_state.h"
#include "shell/play/symbol_box.h"

namespace bench {

struct ShippedGame {
  tess::platform::headless::TempFolder dir;
  tess::platform::headless::HeadlessPlatform hp{dir.path()};
  std::unique_ptr<tess::GameState> g = tess::MakeGameState(hp.platform);

  // `players` players, `humans` of them human, a game of `years` years; the
  // set-up dialog's answers are scripted and, unless `generate` is false,
  // the game is generated at once (else Generate() does it).
  ShippedGame(int players, int humans, int years, bool generate = true) {
    using tess::platform::headless::FormDriver;
    for (const char* name : {"ZEP101.DAT", "CORPNAME.DAT", "MSCNEWS.DAT"})
      std::filesystem::copy_file(std::string(TESS_DATA_DIR) + "/" + name, dir.path() + name);
    hp.ui.OnEveryForm("FORM4", [](FormDriver& f) { f.Close(); });  // news items
    tess::GameState& s = *g;
    s.rng.Fix(7);
    s.Version = "4.11";
    s.ProgTitle = "Tessarine: The Stock Trading Simulation";
    s.PathSpec = dir.path();
    s.NoGame = "N";
    s.CurrencyCode = s.NextCurrency = "USA";
    s.GameYears = years;
    s.Difficulty = 2;
    s.GameNum = 1;
    s.IndexStart = 5000;
    tess::GetCorpNames(s);
    const std::string count = std::to_string(players);
    hp.ui.AcceptAllBoxes();
    hp.ui.AnswerBox("Number of Players?", tess::platform::Answer::kYes);
    hp.ui.OnForm("FORM5", [count](FormDriver& f) {
      f.Type(tess::kInBoxEntry, count);
      f.Click(tess::kInBoxOk);
    });
    hp.ui.AnswerInput("total number of players", count);
    hp.ui.AnswerInput("HUMAN players", std::to_string(humans));
    hp.ui.OnForm("FORM6", [players](FormDriver& f) {
      for (int i = 0; i < players; ++i) f.Type(tess::kSetupNameBox1 + i, "Trader " + std::to_string(i));
      f.Type(tess::kSetupLevelBox, "2");
      f.Click(tess::kSetupOk);
    });
    if (generate) Generate();
  }

  void Generate() { tess::Getdata(*g); }
};

}  // namespace bench
