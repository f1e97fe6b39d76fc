// The desk's world with a running game for the separate windows: one human
// player with 100,000 dollars at a U.S. broker, a company whose stock trades
// at 50.00, and a way to play a window while its own loop runs.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/windows/separate_windows.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing {

using platform::headless::FormDriver;

struct WindowsWorld : DeskWorld {
  static constexpr int32_t kBank = 11;
  static constexpr int32_t kAcme = 401;

  WindowsWorld() {
    StartGame({{"Ann"}});
    QuietEconomy(g);
    g.StartYear = 2029;
    g.Year = 2030;
    g.COCNT = 600;
    g.CurrencyCode = "USA";
    g.CurrencySym = "$ ";
    g.CurrencyLocked = 1;
    g.BrokerName = "Gilt & Fenn";
    g.Cash(1) = 100000;
    g.BA(1) = kBank;
    Company(kBank, "First Bank", "FBK", 1);
    g.Cash(kBank) = 5000;
    Priced(kAcme, "Acme Widgets", "ACME");
  }

  // An active company in industry 10 priced at 50.00 a share.
  void Priced(int32_t n, const std::string& name, const std::string& sym) {
    Company(n, name, sym, 10);
    g.BA(n) = kBank;
    g.Owner(n) = n;
    g.WorkingCapital(n) = 800;
    g.BusinessAssets(n) = 200;
    g.Cash(n) = 100;
    g.Shares(n) = 10;
    g.MktValue(n) = 500;
    g.PL1(n) = 500;
    g.PL2(n) = 400;
  }

  void Select(int32_t n) {
    g.Selected = n;
    g.SelectedName = g.CorpName(n);
  }

  // The player holds `shares` of company c in slot 1 (negative: short).
  void Holds(int32_t c, int64_t shares) {
    g.HoldCorp(1, 1) = static_cast<int16_t>(c);
    g.HoldShares(1, 1) = shares;
    g.HoldCorp(0, 1) = 1;
  }

  // Plays `steps` on the named window once its own loop runs; the window's
  // CLOSE button ends it afterwards when it is still open.
  void InWindow(const std::string& name, std::function<void(FormDriver&)> steps) {
    hp.ui.Post([this, name, steps] {
      FormDriver d = hp.ui.Driver(name);
      ASSERT_TRUE(d.IsOpen()) << name << " is not running";
      steps(d);
      if (d.IsOpen()) d.Click(1);
    });
  }

  bool Open(const char* name) const { return hp.ui.FindForm(name) != 0; }
  bool Created(const char* name) const { return hp.ui.LastForm(name) != 0; }
  bool DeskShown() const { return hp.ui.IsFormVisible(g.hForm1); }
  std::string LastNotice() const { return Notices().empty() ? "" : Notices().back(); }
};

}  // namespace tess::testing
