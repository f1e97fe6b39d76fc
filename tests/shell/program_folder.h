// A program folder with the files the game cannot start without, and a
// scripted platform over it.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess::testing {

inline constexpr const char* kRequiredFiles[] = {"lawsuit", "SCORES.KLV", "ZEP101.DAT",
                                                 "MSCNEWS.DAT"};

inline constexpr const char* kCorpNames = "131|1|ABC|Abc Corp\r\n@END\r\n";

struct ProgramFolder {
  explicit ProgramFolder(const std::string& program = "Orvo") : hp(dir.path(), program) {
    for (const char* name : kRequiredFiles) dir.Write(name);
    dir.Write("CORPNAME.DAT", kCorpNames);
    hp.clock.Set({2026, 3, 5, 14, 23, 40, 0.0});
  }
  std::unique_ptr<GameState> NewState() { return MakeGameState(hp.platform); }
  bool Has(const std::string& name) const { return hp.platform.files.Exists(name); }
  // The FORM1 windows built so far.
  int MainWindows() {
    int n = 0;
    for (auto f : hp.ui.Forms())
      if (hp.ui.State(f)->spec.name == "FORM1") ++n;
    return n;
  }
  bool Started(const std::string& name) const {
    for (const auto& s : hp.processes.Started())
      if (s.name == name) return true;
    return false;
  }

  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp;
};

}  // namespace tess::testing
