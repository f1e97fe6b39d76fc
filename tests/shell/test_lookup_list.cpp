/*
 * Opens the company lookup list from a symbol entry form and plays a scripted user against it. The
 * fixture fills the world with active and inactive companies; each test passes Run a script that
 * picks a line and presses OK or Cancel, then checks what the shared game state was left with. The
 * script runs while the list is open, so values that closing resets have to be copied out inside
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/lookup_list.h"

namespace tess::lookup_list_test {
namespace {

using platform::ControlKind;
using platform::headless::FormDriver;
using testing::DeskWorld;

constexpr int kList = 360, kOk = 1, kCancel = 2, kSymbolEntry = 310;

struct LookupTest : ::testing::Test, DeskWorld {
  LookupTest() {
    StartGame({{"A"}, {"B"}});
    Company(12, "ZENITH BANK", "ZEN", 1);
    Company(300, "ACME (SMALL) INC", "AMI");
    Company(301, "BOLT CO", "BLT");
    Company(302, "GONE CORP", "GNE");
    // Statuses 2 and 0 both keep a company out of the list, so neither GONE CORP nor SLEEPY SHELL
    // appears in the expected items.
    g.ST(302) = 2;
    Company(303, "SLEEPY SHELL", "SLP");
    g.ST(303) = 0;
    Company(1590, "INDEX FUND", "IDX", 71);
    g.ST(kIndexMember) = 0;  // only the companies above are active
    g.LookupCount = 4;  // the active entities 11..1600, as the caller counts them
    // The symbol entry box the list is opened from.
    g.hForm5 = hp.ui.NewForm(0, {"FORM5", "Tessarine", 0, 0, 309, 118});
    hp.ui.AddControl(g.hForm5, {ControlKind::kEdit, kSymbolEntry, "XY", 115, 94, 35, 12});
    hp.ui.ShowModeless(g.hForm5, true);
  }

  // The script must be registered before the list is opened, because ShowCompanyLookup returns
  // only once the form has closed. The result is then read from the closed form: 1 after OK, 0
  // after Cancel.
  int Run(std::function<void(FormDriver&)> play) {
    hp.ui.OnForm("FORM7", std::move(play));
    ShowCompanyLookup(g, g.hForm5);
    return hp.ui.State(hp.ui.LastForm("FORM7"))->result;
  }
};

TEST_F(LookupTest, ListsActiveEntitiesByNameAfterThePrompt) {
  std::vector<std::string> items;
  int open = 0;
  Run([&](FormDriver& f) {
    items = f.Items(kList);
    open = g.Form7Open;
    EXPECT_EQ(f.Selection(kList), 0);
    EXPECT_EQ(f.Caption(), "Alphabetical Listing of Companies, by Name:");
    EXPECT_EQ(f.Tooltip(kOk), "Select the company chosen in the list");
    EXPECT_EQ(f.Tooltip(kCancel), "Close the list without selecting a company");
    f.Click(kCancel);
  });
  EXPECT_EQ(items, (std::vector<std::string>{"...Select Company from List...", "ACME (SMALL) INC (AMI)",
                                             "BOLT CO (BLT)", "INDEX FUND (IDX)", "ZENITH BANK (ZEN)"}));
  EXPECT_EQ(open, 1);
  EXPECT_EQ(g.Form7Open, 0);
  // The caller's count of 4 has become 5, matching the four companies plus the prompt line.
  EXPECT_EQ(g.LookupCount, 5);
}

// The name has parentheses of its own: taking the first pair would give SMALL instead of AMI.
TEST_F(LookupTest, ChoosingAnEntryResolvesTheSymbolInItsLastParentheses) {
  const int result = Run([](FormDriver& f) {
    f.SelectText(kList, "ACME (SMALL) INC (AMI)");
    f.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g.InputText, "AMI");
  EXPECT_EQ(g.DlgResult, "AMI");
  EXPECT_EQ(g.PendingPick, 300);
  EXPECT_EQ(g.SymText, "ACME (SMALL) INC");
}

TEST_F(LookupTest, OkWithoutAChoiceSelectsNothing) {
  const int result = Run([](FormDriver& f) {
    f.SelectText(kList, "...Select Company from List...");
    f.Click(kOk);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g.PendingPick, 0);
  EXPECT_EQ(g.DlgResult, "");
}

TEST_F(LookupTest, CancelEmptiesTheChoiceAndTheSymbolEntryField) {
  // A stale name is planted so that the empty SymText below proves Cancel cleared it.
  g.SymText = "OLD NAME";
  const int result = Run([](FormDriver& f) {
    f.SelectText(kList, "BOLT CO (BLT)");
    f.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g.DlgResult, "");
  EXPECT_EQ(g.InputText, "");
  EXPECT_EQ(g.SymText, "");
  EXPECT_EQ(g.PendingPick, 0);
  EXPECT_EQ(hp.ui.GetText(g.hForm5, kSymbolEntry), "");
}

}  // namespace
}  // namespace tess::lookup_list_test
