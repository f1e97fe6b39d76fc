// What the fuzzers feed the game: each reader of a file that comes from
// outside the program. One game state serves every input of a run; between
// inputs it goes back to the program without a game, so that an input runs
// in well under two milliseconds.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/errors.h"
#include "engine/deals/antitrust.h"
#include "engine/news/news.h"
#include "engine/news/news_file.h"
#include "helpview/help_viewer.h"
#include "lawsuit/case_file.h"
#include "lawsuit/module.h"
#include "platform/headless/headless.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/currency.h"
#include "setup/file_menu.h"
#include "setup/save_file.h"
#include "setup/world_data.h"
#include "shell/forms/form_tables.h"
#include "shell/game_state.h"
#include "shell/play/command_guard.h"
#include "shell/settings.h"
#include "text/record.h"

namespace tess::fuzz {

inline const platform::headless::TempFolder& Folder() {
  static const platform::headless::TempFolder folder;
  return folder;
}

// The game number that a refused saved game must leave as it was.
inline constexpr int32_t kGameBefore = 7;

// True when nothing of a game is left in the state.
inline bool FreshState(const GameState& g) {
  if (g.GameLoaded != 0 || g.COCNT != 0 || g.NumPlayers != 0 || g.Year != 0) return false;
  for (int32_t n = 1; n <= kMaxEntity; ++n)
    if (g.ST(n) != 0) return false;
  return true;
}

// The one state of a run, on a scripted platform over the scratch folder.
// Each input gets a new scripted platform (its logs would grow without end)
// and the state as the program has it without a game.
class Harness {
 public:
  Harness() {
    // The files the program checks for at start, so that the readers get past
    // that check to the bytes under test.
    Folder().Write("ZEP101.DAT", "@END\r\n");
    Folder().Write("MSCNEWS.DAT", "");
    Folder().Write("SCORES.KLV", "");
    Folder().Write(platform::ProgramFileName("ZUVIZIV.EXE"), "");
    Platform();
    g_ = MakeGameState(hp_->platform);
    g_->Version = "4.11";
    g_->ProgTitle = "Tessarine: The Stock Trading Simulation";
    g_->PathSpec = Folder().path();
    g_->NoGame = "N";
    g_->GameNum = kGameBefore;
    g_->report_error = [](GameState&, const ErrorReport&) {};
    before_ = std::make_unique<CellsBefore>(*g_);
  }

  // The state for the next input.
  GameState& Next() {
    Platform();
    g_->plat = &hp_->platform;
    if (!FreshState(*g_) || g_->GameNum != kGameBefore) AbandonGame(*g_, before_.get());
    // A refused saved game lowers the game flag; the next reader must not
    // start from what the last input left there.
    g_->NoGame = "N";
    return *g_;
  }
  platform::headless::HeadlessPlatform& hp() { return *hp_; }
  // The state as the last input left it.
  const GameState& state() const { return *g_; }

 private:
  void Platform() {
    hp_ = std::make_unique<platform::headless::HeadlessPlatform>(Folder().path());
    hp_->ui.AcceptAllBoxes();
    hp_->ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  }

  std::unique_ptr<platform::headless::HeadlessPlatform> hp_;
  std::unique_ptr<GameState> g_;
  std::unique_ptr<CellsBefore> before_;  // the program's and shell's cells without a game
};

inline Harness& TheHarness() {
  static Harness h;
  return h;
}

// Loads the bytes as slot 1 through the Open command. A file that does not
// load must leave the state as the program had it without a game, the game
// number as it was and no work file behind; false when it does not.
// A refused file leaves neither file behind (the rule below checks the work
// file; only a completed load writes the last game's number), so they are
// deleted only after an input that went further.
inline bool LoadSlot(const std::string& bytes) {
  static bool files_left = true;
  GameState& g = TheHarness().Next();
  Folder().Write("GAME01.DAT", bytes);
  if (files_left) {
    g.files().DeleteIfExists(kLastGameFile);
    g.files().DeleteIfExists(kWorkFile);
  }
  files_left = true;
  TheHarness().hp().ui.AnswerInput("Enter number of game", "1");
  try {
    OpenFile_Select(g);
  } catch (const platform::headless::ScriptFailure&) {
    return true;  // a window the scratch script does not drive; not the reader's doing
  }
  if (g.GameLoaded == 1) {
    g.GameNum = kGameBefore;
    return true;
  }
  files_left = false;
  return FreshState(g) && g.GameNum == kGameBefore && !g.files().Exists(kWorkFile);
}

// Writes the bytes as the file `name` and runs its reader; only a crash or
// an error that leaves the reader counts.
template <typename F>
void ReadAs(const std::string& name, const std::string& bytes, F reader) {
  GameState& g = TheHarness().Next();
  Folder().Write(name, bytes);
  try {
    reader(g);
  } catch (const platform::headless::ScriptFailure&) {
  }
}

inline void ReadNames(const std::string& bytes) {
  ReadAs("CORPNAME.DAT", bytes, [](GameState& g) { GetCorpNames(g); });
}

// The world data file, under the new game's trap.
inline void ReadWorld(const std::string& bytes) {
  ReadAs(kWorldDataFile, bytes, [](GameState& g) {
    WorldReader reader;
    Trap(g, "Getdata", [&] { ReadWorldData(g, reader); });
  });
  Folder().Write(kWorldDataFile, "@END\r\n");
}

// False when the reader stopped at its check for the program's files and so
// never read the bytes.
inline bool ReadSettings(const std::string& bytes) {
  bool reached = false;
  ReadAs("cfig.klv", bytes, [&](GameState& g) {
    LoadConfig(g);
    reached = g.NoGame != "Y";
  });
  return reached;
}

// The currency picker's answer file.
inline void ReadCurrencyAnswer(const std::string& bytes) {
  ReadAs(kCurrencyExchangeFile, bytes, [](GameState& g) { PickCurrency(g, 0); });
}

// The number of the file's first item marker, so that the reader gets past
// the markers to the body lines of an item the input holds; 1 when it has none.
inline int32_t FirstNewsItem(const std::string& bytes) {
  for (size_t at = bytes.find("@IT"); at != std::string::npos; at = bytes.find("@IT", at + 1)) {
    const std::string digits = bytes.substr(at + 3, 3);
    if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), ::isdigit))
      return std::stoi(digits);
  }
  return 1;
}

// The news-item file, through the news window of the input's first item: the
// caller's amount and entity are always used up, and the reader keeps no more
// lines than an item may have and fails only as a file read fails.
inline bool ReadNews(const std::string& bytes) {
  const int32_t item = FirstNewsItem(bytes);
  bool taken = false;
  ReadAs("MSCNEWS.DAT", bytes, [&](GameState& g) {
    g.PassVal1 = 1250;
    g.PassVal2 = 1;
    FutureText(g, item, "");
    taken = g.PassVal1 == 0 && g.PassVal2 == 0;
  });
  Folder().Write("MSCNEWS.DAT", "");
  const NewsItemLines read = ReadNewsItem(bytes, item);
  const bool known_error =
      read.error == 0 || read.error == kErrOutOfRange || read.error == kErrPastEnd;
  return taken && known_error && read.lines.size() <= kNewsItemMaxLines;
}

// The lawsuit module's reply to a suit between two companies: the module's
// stand-in writes the bytes over the case the game sent it.
inline void ReadLawsuitReply(const std::string& bytes) {
  GameState& g = TheHarness().Next();
  TheHarness().hp().processes.Register("lawsuit", [&bytes](const std::vector<std::string>& args) {
    platform::Files(args.at(0)).WriteAll(kLawsuitFile, bytes);
    return 0;
  });
  g.ST(131) = g.ST(132) = 1;
  g.Defendant = 131;
  g.ATrustPtf = 132;
  g.SuitStrength = 60;
  g.PassVal1 = 2;
  try {
    ATrustGoEXE(g);
  } catch (const platform::headless::ScriptFailure&) {
  }
  ClearSuit(g);
  g.ST(131) = g.ST(132) = 0;
  g.files().DeleteIfExists(kLawsuitFile);
}

// The help file and the glossary of the help viewer, through the viewer's
// own readers: the topic the input's first "@I" marker names (or the first
// topic), then the glossary; each shows its text or tells why it cannot.
inline void ReadHelpFiles(const std::string& bytes) {
  TheHarness().Next();
  const size_t marker = bytes.find("@I");
  help::HelpViewerState s(TheHarness().hp().platform, help::Viewer::kOrvohelp);
  s.PathSpec = Folder().path();
  s.ProgTitle = "Tessarine";
  s.CurrentTopic = marker == std::string::npos ? "0001" : bytes.substr(marker + 2, 4);
  Folder().Write(help::HelpFileName(s.viewer), bytes);
  Folder().Write("GLOSSARY.TXT", bytes);
  CreateColorBrushes(s);
  LoadStockFonts(s);
  try {
    help::GetHelp(s);
    help::GetGLOSSARY(s);
  } catch (const platform::headless::ScriptFailure&) {
  }
  FreeColorBrushes(s);
  FreeFonts(s);
}

// The case file the game hands the lawsuit module: the module decides it
// or refuses it, and what it writes back holds only finite plain numbers
// after the status and the headline.
inline bool ReadCaseFile(const std::string& bytes) {
  TheHarness().Next();
  Folder().Write(lawsuit::kCaseFile, bytes);
  Rng rng(3);
  lawsuit::RunLawsuit(Folder().path(), rng, 40000);
  const std::string reply = platform::Files(Folder().path()).ReadAll(lawsuit::kCaseFile);
  if (reply == bytes) return true;
  // Status and headline are texts (a name in the headline may hold any
  // character); what follows them is numbers only.
  text::RecordReader r(reply);
  r.ReadText();
  r.ReadText();
  return std::all_of(reply.begin() + static_cast<long>(r.Position()), reply.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ',' || c == '\r' || c == '\n';
  });
}

// The targets by name; each is false when the input broke a rule of its
// reader (only a crash counts for those without one).
using Target = std::function<bool(const std::string&)>;
inline const std::map<std::string, Target>& Targets() {
  const auto no_rule = [](void (*reader)(const std::string&)) -> Target {
    return [reader](const std::string& bytes) {
      reader(bytes);
      return true;
    };
  };
  static const std::map<std::string, Target> targets = {
      {"slot_file", LoadSlot},
      {"corp_names", no_rule(ReadNames)},
      {"world_data", no_rule(ReadWorld)},
      {"settings", ReadSettings},
      {"currency_answer", no_rule(ReadCurrencyAnswer)},
      {"news_items", ReadNews},
      {"lawsuit_answer", no_rule(ReadLawsuitReply)},
      {"help_files", no_rule(ReadHelpFiles)},
      {"case_file", ReadCaseFile},
  };
  return targets;
}

}  // namespace tess::fuzz
