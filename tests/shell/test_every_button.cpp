// Every button, clickable label and menu entry of the multi-screen edition's
// windows answers a press: it opens a window, shows a box, a notice or an
// input box, starts a program, or changes what the windows show. Each press
// is made once, in a fresh game; message boxes get their default answers,
// input boxes are cancelled, and the windows a press opens are closed again.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/industry_codes.h"
#include "platform/ui.h"
#include "setup/currency.h"
#include "shell/main_ids.h"
#include "shell/play/info_menu.h"
#include "shell/windows_fixture.h"
#include "setup/setup_dialog.h"
#include "shell/play/lookup_list.h"
#include "shell/play/symbol_box.h"
#include "trading/alerts.h"
#include "trading/cheat_menu.h"
#include "trading/futures_desk.h"
#include "trading/options/station.h"
#include "trading/options_desk.h"

namespace tess::every_button_test {
namespace {

using platform::ControlKind;
using platform::FormHandle;
using platform::headless::FormDriver;
using platform::headless::FormState;
using testing::WindowsWorld;

// The windows that run their own loop until they are closed.
const char* const kSeparateWindows[] = {"FORM24", "FORM25", "FORM26", "FORM27", "FORM28", "FORM29", "FORM17"};
// The modal windows a press may bring up.
const char* const kModalWindows[] = {"FORM2",  "FORM4",  "FORM5",  "FORM6",  "FORM7",  "FORM10",
                                     "FORM12", "FORM13", "FORM18", "FORM20", "FORM21", "FORM22",
                                     "FORM17", "FORM23", "FORM30"};

// What a press can have done.
struct Seen {
  std::size_t boxes = 0, inputs = 0, notices = 0, started = 0, opened = 0;
  std::string windows;  // every window with its controls, and the cells a press may change
};

// The player's hands closing a modal window.
void CloseModal(FormDriver& d) {
  d.Close();
  for (int id : {1, 2})
    if (d.IsOpen() && d.Has(id) && d.Enabled(id)) d.Click(id);
}

bool Clickable(const platform::headless::ControlState& c) {
  if (!c.visible || !c.enabled) return false;
  return c.spec.kind == ControlKind::kButton || c.spec.style.notify;
}

struct EveryButton : WindowsWorld {
  static constexpr int32_t kBeta = 402;

  EveryButton() {
    Priced(kBeta, "Beta Tools", "BETA");
    Select(kAcme);
    g.LastCorp = kBeta;
    Holds(kAcme, 100);
    // A full watch list of other companies: a click on a row selects its company.
    for (int32_t r = 1; r <= 15; ++r) {
      Priced(kBeta + r, "Watched " + std::to_string(r), "W" + std::to_string(r));
      g.WatchCorp(r, 1) = kBeta + r;
    }
    // Every operating industry (3 on) has a demand, as the world data gives it.
    for (int32_t k = 3; k <= kUtilityIndustry; ++k) g.IndDemand(k) = 1000;
    // An installed game has the currency picker; here it picks the dollar.
    hp.processes.Register("currency", [this](const std::vector<std::string>&) {
      g.files().WriteAll(g.PathSpec + kCurrencyExchangeFile, "\"USA\"\r\n");
      return 0;
    });
    g.TickerHeld = "Y";  // no tick runs, so only the press itself changes the windows
    hp.ui.AcceptAllBoxes();
    for (int i = 0; i < 40; ++i) hp.ui.AnswerInput("", "");
    for (const char* name : kModalWindows) hp.ui.OnEveryForm(name, CloseModal);
    // The stand-in's Settings menu, with File, Game Options and Help beside it.
    const platform::MenuHandle bar = hp.ui.NewMenu();
    const platform::MenuHandle settings = hp.ui.NewMenu();
    for (int id : kSettingsEntries) hp.ui.AppendItem(settings, id, "");
    const platform::MenuHandle other = hp.ui.NewMenu();
    for (int id : kOtherMenuEntries) hp.ui.AppendItem(other, id, "");
    hp.ui.AppendPopup(bar, settings, "&Settings");
    hp.ui.AppendPopup(bar, other, "&Other");
    hp.ui.AttachMenuBar(g.hForm1, bar);
  }

  // The File, Game Options and Help entries (Tailorix and Single Screen are
  // greyed or missing without their programs in the folder).
  static constexpr int kSettingsEntries[] = {650, 651, 664, 665, 667, 668, 669, 670, 671, 672, 673};
  static constexpr int kOtherMenuEntries[] = {kMenuNewGame, kMenuOpenGame, kMenuSaveGame, kMenuSaveGameAs,
                                              kMenuExit,    kMenuHighScore, kMenuUpdates, kMenuHelp,
                                              kMenuAbout};

  Seen Look() const {
    Seen s{hp.ui.Boxes().size(), hp.ui.Inputs().size(), Notices().size(), hp.processes.Started().size(),
           hp.processes.Opened().size(), ""};
    std::ostringstream out;
    for (FormHandle h : hp.ui.Forms()) {
      const FormState& f = *hp.ui.State(h);
      out << f.spec.name << (f.open && !f.ended ? " open" : " closed") << (f.visible ? " shown" : "") << f.caption
          << "\n";
      if (!f.open) continue;
      for (const auto& c : f.controls)
        out << c.spec.id << "=" << c.text << c.enabled << c.visible << c.checked << c.items.size() << "\n";
    }
    for (int id : kSettingsEntries) out << MenuText(id) << "\n";
    out << g.Selected << " " << g.LastCorp << " " << g.TickerOn << g.TickerState << " " << g.NoGame;
    for (int k = 1; k <= 15; ++k) out << " " << g.WatchCorp(k, 1);
    s.windows = out.str();
    return s;
  }

  static bool Answered(const Seen& before, const Seen& after) {
    return after.boxes > before.boxes || after.inputs > before.inputs || after.notices > before.notices ||
           after.started > before.started || after.opened > before.opened || after.windows != before.windows;
  }

  // Closes the separate windows opened since `before`, once their loops run.
  void CloseNewWindowsLater(const std::set<FormHandle>& before) {
    hp.ui.Post([this, before] {
      for (const char* name : kSeparateWindows) {
        const FormHandle f = hp.ui.FindForm(name);
        if (f != 0 && before.count(f) == 0) hp.ui.Driver(f).Click(1);
      }
    });
  }

  std::set<FormHandle> OpenSeparateWindows() const {
    std::set<FormHandle> open;
    for (const char* name : kSeparateWindows)
      if (const FormHandle f = hp.ui.FindForm(name)) open.insert(f);
    return open;
  }

  // Presses control `id` of the running window `f`; true when it answered.
  bool Press(FormDriver& f, int id) {
    const Seen before = Look();
    CloseNewWindowsLater(OpenSeparateWindows());
    Unscripted([&] { f.Click(id); }, id);
    return Answered(before, Look());
  }

  // Runs a press; what the script did not foresee fails the test with its
  // own words rather than as an unknown exception.
  static void Unscripted(const std::function<void()>& press, int id) {
    try {
      press();
    } catch (const platform::headless::ScriptFailure& f) {
      ADD_FAILURE() << "pressing " << id << ": " << f.message;
    }
  }
};

using Opener = void (*)(GameState&, FormHandle);

struct Window {
  const char* name;
  Opener open;
};

const Window kWindows[] = {{"FORM24", ShowResearchMenu}, {"FORM25", ShowTradingMenu},
                           {"FORM26", ShowMiscMenu},     {"FORM27", ShowWatchList},
                           {"FORM28", ShowMarketPrices}, {"FORM29", ShowMyAccount}};

// The ids a player can press in the window once it runs.
std::vector<int> PressableIds(const Window& w) {
  EveryButton world;
  std::vector<int> ids;
  world.InWindow(w.name, [&](FormDriver& f) {
    for (const auto& c : f.state().controls)
      if (Clickable(c)) ids.push_back(c.spec.id);
  });
  w.open(world.g, world.g.hForm1);
  return ids;
}

TEST(EveryButtonTest, EachControlOfEachSeparateWindowAnswers) {
  for (const Window& w : kWindows) {
    const std::vector<int> ids = PressableIds(w);
    EXPECT_GE(ids.size(), 2u) << w.name;
    for (int id : ids) {
      EveryButton world;
      bool answered = false;
      world.InWindow(w.name, [&](FormDriver& f) { answered = world.Press(f, id); });
      w.open(world.g, world.g.hForm1);
      EXPECT_TRUE(answered) << w.name << " control " << id << " did nothing";
    }
  }
}

TEST(EveryButtonTest, EachButtonOfBothInformationSubmenusAnswers) {
  for (int32_t kind : {1, 2}) {
    std::vector<int> ids;
    {
      EveryButton world;
      world.hp.ui.OnForm("FORM2", [&](FormDriver& f) {
        for (const auto& c : f.state().controls)
          if (Clickable(c)) ids.push_back(c.spec.id);
        f.Close();
      });
      world.g.PassVal1 = kind;
      ShowInfoSubmenu(world.g, world.g.hForm1);
    }
    EXPECT_EQ(ids.size(), 16u) << kind;  // 13 reports, the two Select buttons and CL&OSE
    for (int id : ids) {
      EveryButton world;
      bool answered = false;
      world.hp.ui.OnForm("FORM2", [&](FormDriver& f) {
        answered = world.Press(f, id);
        if (f.IsOpen()) f.Close();
      });
      world.g.PassVal1 = kind;
      ShowInfoSubmenu(world.g, world.g.hForm1);
      EXPECT_TRUE(answered) << "submenu " << kind << " control " << id << " did nothing";
    }
  }
}

TEST(EveryButtonTest, EachButtonAndMenuEntryOfTheMainWindowAnswers) {
  const int buttons[] = {kGoButton,        kChangeButton,      kSelectLastButton, kEndTurnButton,
                         kTickerButton,    kStockChartButton,  kMyChartButton,    kNetWorthFigure,
                         kTradeMenuButton, kResearchMenuButton, kMyFinInfoButton, kMiscMenuButton,
                         kCorpInfoButton};
  for (int id : buttons) {
    EveryButton world;
    FormDriver desk = world.Desk();
    EXPECT_TRUE(world.Press(desk, id)) << "button " << id << " did nothing";
  }
  std::vector<int> entries(std::begin(EveryButton::kOtherMenuEntries), std::end(EveryButton::kOtherMenuEntries));
  entries.insert(entries.end(), std::begin(EveryButton::kSettingsEntries), std::end(EveryButton::kSettingsEntries));
  for (int id : entries) {
    EveryButton world;
    const Seen before = world.Look();
    world.CloseNewWindowsLater({});
    EveryButton::Unscripted([&] { world.Desk().Menu(id); }, id);
    EXPECT_TRUE(EveryButton::Answered(before, world.Look())) << "menu entry " << id << " did nothing";
  }
}

// The dialogs the windows lead to, each opened on its own: the desks, the
// station and its strategies, the set-up, alert, cheat, symbol and look-up
// dialogs.
struct Dialog {
  const char* name;
  std::function<void(GameState&)> open;
};

const Dialog kDialogs[] = {
    {"FORM22", [](GameState& g) { OptionsDesk(g, 0); }},
    {"FORM18", [](GameState& g) { FuturesDesk(g, 0); }},
    {"FORM31", [](GameState& g) { AdvancedStation(g, 0); }},
    {"FORM32", [](GameState& g) { StrategyDialog(g, 0); }},
    {"FORM30", [](GameState& g) { AlertTypeDialog(g); }},
    {"FORM21", [](GameState& g) { CheatMenu(g); }},
    {"FORM6", [](GameState& g) { SetupDialog(g, g.hForm1); }},
    {"FORM5", [](GameState& g) { InBox(g, 3); }},
    {"FORM7", [](GameState& g) { ShowCompanyLookup(g, g.hForm1); }},
};

// Every tooltip of every form the game builds says in words what its
// control does.
TEST(EveryButtonTest, NoTooltipIsAPlaceholderName) {
  EveryButton world;
  for (const Window& w : kWindows) {
    world.InWindow(w.name, [](FormDriver&) {});
    w.open(world.g, world.g.hForm1);
  }
  for (int32_t kind : {1, 2}) {
    world.hp.ui.OnForm("FORM2", [](FormDriver& f) { f.Close(); });
    world.g.PassVal1 = kind;
    ShowInfoSubmenu(world.g, world.g.hForm1);
  }
  world.g.TradingLevel(world.g.PLAYER) = 500;  // allowed to trade options and futures
  world.hp.ui.OnForm("FORM18", [](FormDriver& f) {
    f.Click(544);  // a commodity picked: the buttons take their order captions
    f.Click(556);
  });
  for (const char* name : {"FORM31", "FORM32", "FORM5", "FORM7"}) world.hp.ui.OnEveryForm(name, CloseModal);
  world.hp.ui.OnForm("FORM6", [&world](FormDriver& f) { world.hp.ui.EndForm(f.handle(), 0); });  // no close box
  for (const Dialog& d : kDialogs) {
    EveryButton::Unscripted([&] { d.open(world.g); }, 0);
    EXPECT_NE(world.hp.ui.LastForm(d.name), 0) << d.name << " did not open";
  }
  std::size_t tips = 0;
  for (FormHandle h : world.hp.ui.Forms()) {
    for (const auto& c : world.hp.ui.State(h)->controls) {
      if (c.tooltip.empty()) continue;
      ++tips;
      EXPECT_EQ(c.tooltip.find('%'), std::string::npos) << c.tooltip;
      EXPECT_EQ(c.tooltip.find("Control -"), std::string::npos) << c.tooltip;
    }
  }
  EXPECT_GT(tips, 0u);
}

}  // namespace
}  // namespace tess::every_button_test
