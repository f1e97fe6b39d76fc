// The holdings diagram: which boxes a subject gets and where, and what a
// click on a box does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reports/ownership.h"
#include "shell/calendar.h"
#include "shell/desk_fixture.h"

namespace tess::holdings_diagram_test {
namespace {

using platform::headless::FormDriver;
using testing::DeskWorld;

constexpr int kClose = 1, kCentre = 454, kPublic = 452;
constexpr int kOwnerIds[] = {450, 448, 446, 444, 442, 440, 438, 436, 434};
constexpr int kHeldIds[] = {432, 430, 428, 426, 424, 422, 420, 418, 416, 414, 403, 402, 408, 406, 404};

// One drawing as the player saw it.
struct Drawing {
  std::string caption;
  int height = 0;
  std::map<int, std::string> boxes;  // id -> text, of the boxes that exist
  int centre_y = 0;
  std::string centre;  // the centre box's text, as the game hands it over
};

struct HoldingsWorld : DeskWorld {
  HoldingsWorld() {
    StartGame({{"Ann"}, {"Bob"}});
    Company(500, "ACME INC", "ACM");
    g.Selected = 500;
    g.SelectedName = "ACME INC";
  }

  void Holds(int holder, int slot, int company, long amount) {
    if (g.ST(holder) == 0) Company(holder, "HOLDER " + std::to_string(holder), "H" + std::to_string(holder));
    g.HoldCorp(slot, holder) = static_cast<int16_t>(company);
    g.HoldShares(slot, holder) = amount;
    if (g.HoldCorp(0, holder) < slot) g.HoldCorp(0, holder) = static_cast<int16_t>(slot);
  }

  static Drawing Read(FormDriver& f) {
    Drawing d;
    d.caption = f.Caption();
    d.height = f.state().spec.h;
    for (int id : kOwnerIds)
      if (f.Has(id)) d.boxes[id] = f.Text(id);
    for (int id : kHeldIds)
      if (f.Has(id) && f.state().Find(id)->spec.kind == platform::ControlKind::kLabel) d.boxes[id] = f.Text(id);
    d.boxes[kPublic] = f.Text(kPublic);
    d.centre_y = f.state().Find(kCentre)->spec.y;
    d.centre = f.Text(kCentre);
    return d;
  }

  // Draws the diagram of the selection and closes it.
  Drawing Draw() {
    Drawing d;
    hp.ui.OnForm("FORM12", [&d](FormDriver& f) {
      d = Read(f);
      f.Click(kClose);
    });
    ShowHoldingsDiagram(g, g.hForm1);
    return d;
  }
};

struct HoldingsDiagramTest : ::testing::Test, HoldingsWorld {};

// A label takes "&" for an access key; the company's name keeps its own.
TEST_F(HoldingsDiagramTest, TheCentreBoxShowsAnAmpersandInTheName) {
  g.SelectedName = "PULP & PAPER";
  EXPECT_EQ(Draw().centre, "PULP && PAPER");
}

TEST_F(HoldingsDiagramTest, WithoutShareholdersOrHoldingsOnlyThePublicAndNone) {
  const Drawing d = Draw();
  EXPECT_EQ(d.caption, "Stock Holdings/Ownership Diagram for ACME INC (ACM)");
  EXPECT_EQ(d.boxes.at(kPublic), "PUBLIC:  100%");
  EXPECT_EQ(d.boxes.count(450), 0u);
  EXPECT_EQ(d.boxes.at(432), "NONE");
  EXPECT_EQ(d.height, 254 - 60);
  EXPECT_EQ(d.centre_y, 113 - 20);
  EXPECT_EQ(g.Form12Open, 0);
}

TEST_F(HoldingsDiagramTest, ShareholdersInEntityOrderForTwoAndLargestFirstFromThree) {
  const struct {
    std::vector<std::pair<int, long>> holders;  // holder, percent
    std::vector<std::string> shown;
    const char* public_box;  // what the shareholders leave to the public
  } cases[] = {
      {{{600, 10}, {700, 30}}, {"H600:  10%", "H700:  30%"}, "PUBLIC:  60%"},
      {{{600, 10}, {700, 30}, {800, 20}}, {"H700:  30%", "H800:  20%", "H600:  10%"}, "PUBLIC:  40%"},
  };
  for (const auto& c : cases) {
    for (const auto& [holder, pct] : c.holders) Holds(holder, 1, 500, pct);
    const Drawing d = Draw();
    EXPECT_EQ(d.boxes.at(kPublic), c.public_box);
    for (size_t k = 0; k < c.shown.size(); ++k) EXPECT_EQ(d.boxes.at(kOwnerIds[k]), c.shown[k]) << k;
    EXPECT_EQ(d.boxes.count(kOwnerIds[c.shown.size()]), 0u);
  }
}

TEST_F(HoldingsDiagramTest, ManyShareholdersShowTheNineLargestEvenPastAHundred) {
  // 105 holders, the largest stakes held by the highest entity numbers.
  for (int k = 1; k <= 105; ++k) Holds(600 + k, 1, 500, k > 96 ? k - 96 : 0);
  const Drawing d = Draw();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(d.boxes.at(kOwnerIds[k]).substr(0, 5), "H" + std::to_string(705 - k) + ":");
  EXPECT_EQ(d.height, 254 - 40);  // no holdings; five shareholders or more
  EXPECT_EQ(d.centre_y, 113);
}

// Where the boxes stand: one or three shareholders shift the top row and
// the public box right by 38 and hang from a bar; so do two or four
// holdings in the first row below. The fifth shareholder on opens a row
// above at 54; under five, the upper rows move up by 20.
TEST(HoldingsDiagramPlaces, OddShareholdersAndPairedHoldingsShiftTheirRows) {
  struct Place {
    int id, x, y;
  };
  const struct {
    int owners, held;
    bool owner_bar, held_bar;
    std::vector<Place> places;
  } cases[] = {
      {1, 1, true, false, {{kPublic, 193, 54}, {450, 118, 54}, {432, 155, 130}}},
      {2, 2, false, true, {{kPublic, 155, 54}, {450, 80, 54}, {432, 193, 130}, {430, 118, 130}}},
      {3, 3, true, false, {{kPublic, 193, 54}, {446, 43, 54}, {432, 155, 130}, {428, 230, 130}}},
      {4, 4, false, true, {{kPublic, 155, 54}, {444, 305, 54}, {426, 43, 130}}},
      {5, 6, false, false, {{kPublic, 155, 74}, {444, 305, 74}, {442, 155, 54}, {432, 155, 150}, {422, 155, 170}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.owners << " owners, " << c.held << " held");
    HoldingsWorld w;
    for (int k = 1; k <= c.owners; ++k) w.Holds(600 + k, 1, 500, 10 + k);
    for (int k = 1; k <= c.held; ++k) w.Holds(500, k, 700 + k, 5);
    bool owner_bar = false, held_bar = false;
    w.hp.ui.OnForm("FORM12", [&](FormDriver& f) {
      owner_bar = f.Has(397);
      held_bar = f.Has(400);
      for (const Place& p : c.places) {
        ASSERT_TRUE(f.Has(p.id)) << p.id;
        EXPECT_EQ(f.state().Find(p.id)->spec.x, p.x) << p.id;
        EXPECT_EQ(f.state().Find(p.id)->spec.y, p.y) << p.id;
      }
      f.Click(kClose);
    });
    ShowHoldingsDiagram(w.g, w.g.hForm1);
    EXPECT_EQ(owner_bar, c.owner_bar);
    EXPECT_EQ(held_bar, c.held_bar);
  }
}

TEST_F(HoldingsDiagramTest, HoldingBoxesCutTheirSymbolsButTheFirst) {
  Company(600, "SIX", "LONGSYMBOL:XYZ");
  Company(700, "SEVEN", "SEVENSYMBOLAB");
  Company(800, "EIGHT", "EIGHTSYMBOLAB");
  Holds(500, 1, 600, 40);
  Holds(500, 2, 700, 25);
  Holds(500, 3, 800, 100);
  const Drawing d = Draw();
  EXPECT_EQ(d.boxes.at(432), "LONGSYMBOL XYZ:  40%");
  EXPECT_EQ(d.boxes.at(430), "SEVENSYMBOL:  25%");
  EXPECT_EQ(d.boxes.at(428), "EIGHTSYMBO:  100%");
  EXPECT_EQ(d.boxes.count(426), 0u);
}

TEST_F(HoldingsDiagramTest, NothingSelectedShowsThePlayer) {
  g.Selected = 0;
  g.SelectedName.clear();
  Holds(600, 1, 1, 10);  // a corporation's slot naming the player is not shown
  const Drawing d = Draw();
  EXPECT_EQ(g.Selected, 1);
  EXPECT_EQ(d.caption, "Stock Holdings/Ownership Diagram for Ann");
  EXPECT_EQ(d.boxes.at(kPublic), "N/A");
  EXPECT_EQ(d.boxes.count(450), 0u);
}

// A selection without its name takes the subject's own, at either end of
// the entities; the symbol follows the name above the players only, and a
// player's holdings show below it as a company's do.
TEST_F(HoldingsDiagramTest, TheSubjectAtEachEndOfTheEntitiesIsNamedAndShowsItsHoldings) {
  Company(1600, "LAST CO", "LST");
  g.CorpName(10) = "Tia";
  g.Sym(10) = "TIA";
  g.ST(10) = 1;
  const struct {
    int32_t selected;
    const char* caption;
    const char* held;  // the first holdings box
  } cases[] = {
      {0, "Stock Holdings/Ownership Diagram for Ann", "ACM:  100%"},
      {1, "Stock Holdings/Ownership Diagram for Ann", "ACM:  100%"},
      {10, "Stock Holdings/Ownership Diagram for Tia", "ACM:  5%"},
      {1600, "Stock Holdings/Ownership Diagram for LAST CO (LST)", "ACM:  20%"},
  };
  Holds(1, 1, 500, 100);
  Holds(10, 1, 500, 5);
  Holds(1600, 1, 500, 20);
  for (const auto& c : cases) {
    g.Selected = c.selected;
    g.SelectedName.clear();
    const Drawing d = Draw();
    EXPECT_EQ(d.caption, c.caption) << c.selected;
    EXPECT_EQ(d.boxes.at(432), c.held) << c.selected;
  }
}

TEST_F(HoldingsDiagramTest, ClickingAGoneCompanyChangesNothing) {
  Holds(600, 1, 500, 30);
  g.ST(600) = 2;
  int drawings = 0;
  hp.ui.OnEveryForm("FORM12", [&drawings](FormDriver& f) {
    ++drawings;
    f.Click(450);
    if (f.IsOpen()) f.Click(kClose);
  });
  ShowHoldingsDiagram(g, g.hForm1);
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(g.Selected, 500);
}

TEST_F(HoldingsDiagramTest, ClickingAShareholderRecentresAfterOneSilentTick) {
  Holds(600, 1, 500, 30);
  std::vector<std::string> captions;
  hp.ui.OnEveryForm("FORM12", [&captions](FormDriver& f) {
    captions.push_back(f.Caption());
    if (captions.size() == 1) f.Click(450);
    if (f.IsOpen()) f.Click(kClose);
  });
  const int32_t cocnt = g.COCNT;
  ShowHoldingsDiagram(g, g.hForm1);
  EXPECT_EQ(g.Selected, 600);
  EXPECT_EQ(g.LastCorp, 500);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], "Stock Holdings/Ownership Diagram for HOLDER 600 (H600)");
  EXPECT_EQ(g.COCNT, cocnt + 1);
}

// After a re-centre the information submenu closes, and a stopped ticker
// lets one silent tick pass; a running one none.
TEST_F(HoldingsDiagramTest, ARecentreClosesTheSubmenuAndTicksOnlyWhileTheTickerStands) {
  Holds(600, 1, 500, 30);
  const struct {
    const char* ticker;
    bool submenu;
    int32_t ticks;
  } cases[] = {{"", true, 1}, {"RUN", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticker);
    g.Selected = 500;
    g.SelectedName = "ACME INC";
    g.TickerState = c.ticker;
    platform::FormHandle submenu = 0;
    if (c.submenu) {
      submenu = hp.ui.NewForm(g.hForm1, {"FORM2", "Submenu", 0, 0, 100, 100});
      hp.ui.ShowModeless(submenu, true);
      g.Form2Open = 1;
    }
    int drawings = 0;
    hp.ui.OnEveryForm("FORM12", [&drawings](FormDriver& f) {
      if (++drawings == 1) f.Click(450);
      if (f.IsOpen()) f.Click(kClose);
    });
    const int32_t cocnt = g.COCNT;
    ShowHoldingsDiagram(g, g.hForm1);
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(g.Selected, 600);
    EXPECT_EQ(g.COCNT - cocnt, c.ticks);
    EXPECT_EQ(g.Form2Open, 0);
    if (c.submenu) {
      EXPECT_FALSE(hp.ui.IsOpen(submenu));
    }
  }
}

TEST_F(HoldingsDiagramTest, BoxTextsThatNameNothingGiveFalse) {
  for (const char* text : {"NONE", "N/A", "ZZZ:  10%", "PUBLIC:  100%"}) {
    EXPECT_FALSE(RecentreDiagram(g, text)) << text;
    EXPECT_EQ(g.Selected, 500) << text;
  }
}

// A box whose key has more than four letters and matches the current
// player's name in upper case (its first nine letters, for a key of nine or
// more) names the player, and the click counts as a re-centre that keeps the
// selection, the last seat of the game and the tenth among them; shorter
// keys are symbols only, looked up to the last entity, and "NONE" names
// nothing even where a company has that symbol. A key naming the player
// only refreshes: no list of the player's companies, no notice.
TEST_F(HoldingsDiagramTest, ABoxKeyNamesThePlayerByItsFirstNineLettersOrACompanyUpToTheLast) {
  Company(1600, "LAST CO", "LST");
  Company(700, "NONESUCH", "NONE");
  for (int32_t p = 3; p <= 10; ++p) {
    g.ST(p) = 1;
    g.CorpName(p) = g.PlayerStatus(p) = g.Sym(p) = "P" + std::to_string(p);
  }
  const struct {
    int32_t seats, at_desk;
    const char* player;
    const char* box;
    bool recentred;
    int32_t selected;  // afterwards
  } cases[] = {
      {2, 1, "Annabelle Lee", "ANNABELLE:  10%", true, 500},
      {2, 1, "Annabelle Lee", "annabelleX:  10%", true, 500},
      {2, 1, "Annabelle Lee", "ANNABELLX:  10%", false, 500},
      {2, 1, "Annabelle Lee", "ANNABELL:  10%", false, 500},
      {2, 1, "Annie", "ANNIE:  10%", true, 500},
      {2, 1, "Bert", "BERT:  10%", false, 500},
      {2, 2, "Bob", "BOB:  10%", false, 500},
      {2, 2, "Bobby Lee", "BOBBY LEE:  10%", true, 500},
      {10, 10, "P10 Tiana", "P10 TIANA:  10%", true, 500},
      {2, 1, "Ann", "NONE", false, 500},
      {2, 1, "Ann", "LST:  20%", true, 1600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.player << " at seat " << c.at_desk << " of " << c.seats << ": " << c.box);
    g.NumPlayers = c.seats;
    g.PLAYER = c.at_desk;
    g.CurPlayerName = c.player;
    g.Selected = 500;
    g.SelectedName = "ACME INC";
    EXPECT_EQ(RecentreDiagram(g, c.box), c.recentred);
    EXPECT_EQ(g.Selected, c.selected);
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(hp.ui.FindForm("FORM4"), 0);
}

// A re-centre away from a company keeps it as the last company; away from
// a player (the tenth seat among them) it leaves the last company alone.
TEST_F(HoldingsDiagramTest, ARecentreKeepsOnlyACompanyLeftAsTheLastOne) {
  Company(600, "SIX", "SIX");
  g.CorpName(10) = "Tia";
  g.Sym(10) = "TIA";
  g.ST(10) = 1;
  Holds(500, 1, 600, 30);
  Holds(10, 1, 600, 5);
  const struct {
    int32_t from, last;
  } cases[] = {{500, 500}, {10, 0}};
  for (const auto& c : cases) {
    g.Selected = c.from;
    g.SelectedName.clear();
    g.LastCorp = 0;
    int drawings = 0;
    hp.ui.OnEveryForm("FORM12", [&drawings](FormDriver& f) {
      if (++drawings == 1) f.Click(432);
      if (f.IsOpen()) f.Click(kClose);
    });
    ShowHoldingsDiagram(g, g.hForm1);
    EXPECT_EQ(g.Selected, 600) << c.from;
    EXPECT_EQ(g.LastCorp, c.last) << c.from;
  }
}

// The diagram is one of the pop-ups: one still open is ended before the
// next is drawn, and closing the pop-ups closes it.
TEST_F(HoldingsDiagramTest, TheDiagramIsOneOfThePopUps) {
  const platform::FormHandle old = hp.ui.NewForm(g.hForm1, {"FORM12", "Old", 0, 0, 100, 100});
  hp.ui.ShowModeless(old, true);
  g.Form12Open = 1;
  bool closed_with_the_others = false;
  hp.ui.OnForm("FORM12", [&](FormDriver& f) {
    CloseAllPopups(g, 1);
    closed_with_the_others = !f.IsOpen();
    if (f.IsOpen()) f.Click(kClose);
  });
  ShowHoldingsDiagram(g, g.hForm1);
  EXPECT_FALSE(hp.ui.IsOpen(old));
  EXPECT_TRUE(closed_with_the_others);
}

// Fewer than five shareholders move the upper rows up by 20; fewer than 11
// holdings make the dialog 20 lower, fewer than 6 another 20, and fewer
// than five shareholders another 20.
TEST_F(HoldingsDiagramTest, TheHeightAndTheUpperRowsFollowTheCounts) {
  const struct {
    int owners, held, height, centre_y;
  } cases[] = {{4, 0, 194, 93}, {5, 0, 214, 113}, {5, 5, 214, 113}, {5, 6, 234, 113}, {5, 10, 234, 113}, {5, 11, 254, 113}};
  int owners = 0, held = 0;
  for (const auto& c : cases) {
    for (; owners < c.owners; ++owners) Holds(600 + owners, 1, 500, 10 + owners);
    for (; held < c.held; ++held) {
      Company(700 + held, "HELD " + std::to_string(held), "D" + std::to_string(held));
      Holds(500, held + 1, 700 + held, 5);
    }
    const Drawing d = Draw();
    EXPECT_EQ(d.height, c.height) << c.owners << " owners, " << c.held << " held";
    EXPECT_EQ(d.centre_y, c.centre_y) << c.owners << " owners, " << c.held << " held";
  }
}

}  // namespace
}  // namespace tess::holdings_diagram_test
