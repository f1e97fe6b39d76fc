// The trade-war storyline: its start, its stages, the pact or the
// depression, and the punitive taxes of its aftermath.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/scenario_play_world.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::testing::trade_war_test {
namespace {

// The state of number 32 doubles as the stage of the whole storyline, also when 33 to 36 are
// drawn. 0 is not begun, 1 to 4 are the steps up to the trade war, 6 is closed by a pact or a
// silent calling off, and 7 is the depression. It returns a reference so that tests can set the
// stage as well as read it.
int32_t& Stage(GameState& g) { return g.ScenState(32); }

TEST(TradeWarTest, NoStartWhileGrowthIsOutOfBand) {
  const struct {
    int32_t n;
    float gdp;
    // Growth must lie from 2.0 to 5.2 for a start. Number 32 falls back to 0, since its state is
    // the stage, while 33 to 36 stay at 9 and are used up.
    int32_t state_after;  // of n
  } cases[] = {{32, 1.9f, 0}, {32, 5.3f, 0}, {33, 1.9f, 9}, {36, 5.21f, 9}};
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    w.g.GDPRate = c.gdp;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(Stage(w.g), 0) << c.n << " " << c.gdp;
    EXPECT_EQ(w.g.ScenState(c.n), c.state_after);
    EXPECT_EQ(s.code, 0);
    EXPECT_FALSE(w.Posted());
    EXPECT_EQ(w.ItemsShown(), 0);
  }
}

TEST(TradeWarTest, ThreeStartsInFourAreCalledOffSilently) {
  for (const int32_t n : {32, 34}) {
    int called_off = 0;
    ScenarioPlayWorld w;
    GameState& g = w.g;
    for (int run = 0; run < 120; ++run) {
      w.Fresh();
      // Stage and number are put back to 0 before each run, because otherwise the next draw would
      // continue the storyline instead of starting it.
      Stage(g) = 0;
      g.ScenState(n) = 0;
      // Alternates between the two ends of the allowed band, which shows that both limits are
      // included.
      g.GDPRate = run % 2 ? 2.0f : 5.2f;
      const ScenarioRun s = w.Play(n);
      if (n > 32) {
        EXPECT_EQ(g.ScenState(n), 0);  // freed again
      }
      // A start that is called off goes straight to stage 6, the same closed state a pact leaves,
      // but without code, headline or news item.
      if (Stage(g) == 6) {
        ++called_off;
        EXPECT_EQ(s.code, 0);
        EXPECT_FALSE(w.Posted());
        EXPECT_EQ(w.ItemsShown(), 0);
        continue;
      }
      ASSERT_EQ(Stage(g), 1);
      EXPECT_EQ(s.code, 11);
      EXPECT_EQ(w.Newest(), "U.S. TRADE DEFICIT SOARS!");
      EXPECT_GE(g.GDPTarget, 3);
      EXPECT_LT(g.GDPTarget, 4);
      EXPECT_EQ(w.Text(55), text::Trim(text::Using("##.0", g.GDPTarget)));
      // Growth moves from 2.0 up to 2.5 or from 5.2 down to 4.6, whatever target was drawn between
      // 3 and 4.
      EXPECT_FLOAT_EQ(g.GDPRate, run % 2 ? 2.5f : 4.6f);
    }
    // Three quarters of 120 runs is 90; the bounds leave about three standard deviations on either
    // side for the random draw.
    EXPECT_GT(called_off, 75) << n;
    EXPECT_LT(called_off, 105) << n;
  }
}

// S is the stage before the draw; a draw of 32 raises it first, as the draw
// does, a draw of 33..36 in the block.
TEST(TradeWarTest, StagesFollowInTurn) {
  const struct {
    int32_t n, stage, quarter;
    int32_t stage_after, code, item;
    // In quarter 4 a step that would reach stage 3 or 4 ends in the pact instead, so both 2 and 3
    // go to 6. A step to stage 2 is told as usual even then.
    const char* headline;
  } cases[] = {
      {32, 1, 2, 2, 46, 56, "MOBS PROTEST FLOOD OF IMPORTS INTO U.S., DEMAND ACTION."},
      {35, 1, 2, 2, 46, 56, "MOBS PROTEST FLOOD OF IMPORTS INTO U.S., DEMAND ACTION."},
      {32, 2, 1, 3, 27, 57, "U.S. ENACTS TRADE TARIFFS ON ALL IMPORTS!"},
      {33, 3, 3, 4, 77, 58, "GLOBAL TRADE WAR ERUPTS!"},
      {32, 1, 4, 2, 46, 56, "MOBS PROTEST FLOOD OF IMPORTS INTO U.S., DEMAND ACTION."},
      {32, 2, 4, 6, 71, 59, "STOCKS ROCKET UPWARD, ON NEWS OF TRADE PACT!"},  // settled at once
      {36, 3, 4, 6, 71, 59, "STOCKS ROCKET UPWARD, ON NEWS OF TRADE PACT!"},
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.GDPRate = 1;  // out of band, which matters only at the start
    g.Quarter = c.quarter;
    Stage(g) = c.stage;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(Stage(g), c.stage_after) << c.n << " " << c.stage << " " << c.quarter;
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(w.Newest(), c.headline);
    EXPECT_TRUE(w.Shown(c.item));
    EXPECT_EQ(w.ItemsShown(), 1);
    // Numbers 33 to 36 are freed after telling a stage, so they can be drawn again for a later
    // one.
    if (c.n > 32) {
      EXPECT_EQ(g.ScenState(c.n), 0);
    }
  }
}

TEST(TradeWarTest, TheLastStageIsAPactOneTimeInThreeElseADepression) {
  int pacts = 0;
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 90; ++run) {
    w.Fresh();
    // Keeps to quarters 1 to 3, since the pact of quarter 4 would distort the count. A third of 90
    // runs is 30, and the bounds below allow 11 either way.
    g.Quarter = 1 + run % 3;
    Stage(g) = 4;
    const ScenarioRun s = w.Play(32);
    if (Stage(g) == 6) {
      ++pacts;
      EXPECT_EQ(s.code, 71);
      EXPECT_TRUE(w.Shown(59));
      continue;
    }
    EXPECT_EQ(Stage(g), 7);
    EXPECT_EQ(s.code, 87);
    EXPECT_EQ(w.Newest(), "DEPRESSION! TRADE WAR LAYING WASTE TO WORLD ECONOMIES.");
    EXPECT_TRUE(w.Shown(60));
  }
  EXPECT_GT(pacts, 18);
  EXPECT_LT(pacts, 42);
}

TEST(TradeWarTest, AClosedStorylineTellsNothingMore) {
  for (const int32_t stage : {6, 7}) {
    ScenarioPlayWorld w;
    Stage(w.g) = stage;
    const ScenarioRun s = w.Play(34);
    EXPECT_EQ(Stage(w.g), stage);
    // Unlike a draw during the running story, this one does not free its number: with the stage at
    // 6 or 7 there is nothing left for it to tell.
    EXPECT_EQ(w.g.ScenState(34), 9);  // stays used up
    EXPECT_EQ(s.code, 0);
    EXPECT_FALSE(w.Posted());
  }
}

TEST(TradeWarTest, TheSpeakerFollowsTheCalendarMonth) {
  std::string names[2];
  for (const int month : {1, 2, 3, 12}) {
    ScenarioPlayWorld w;
    w.hp.clock.Set({2026, month, 1, 9, 0, 0, 0.0});
    Stage(w.g) = 1;
    w.Play(32);
    const std::string name = w.Text(56);
    EXPECT_FALSE(name.empty());
    // Odd and even months each have one speaker. The first name met for a parity is remembered and
    // later months are held against it: 3 against 1, and 12 against 2.
    std::string& seen = names[month % 2];
    if (seen.empty()) seen = name;
    EXPECT_EQ(name, seen) << month;
  }
  EXPECT_NE(names[0], names[1]);
}

TEST(TradeWarTest, APendingHeadlineIsPostedBeforeTheStage) {
  ScenarioPlayWorld w;
  // A headline still waiting must go out first, with its full stop added, or the stage's own
  // headline would take its place or its turn.
  w.g.Headline = "Earlier words";
  Stage(w.g) = 2;
  w.Play(32);
  const auto posted = w.AllPosted();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0], "Earlier words.");
  EXPECT_EQ(posted[1], "U.S. ENACTS TRADE TARIFFS ON ALL IMPORTS!");
}

// ---- The aftermath ----

TEST(TradeWarTest, TheDepressionsAftermathRaisesTaxes) {
  const struct {
    int32_t stage, corp_tax;
    // Both rates move together, and only the corporate one decides: 32 and 54 are lifted to 55 and
    // the individual rate to 40, while at 55 both stay. The news item and code 92 come even then.
    // Before the story has ended the number returns to 0 and can be drawn again.
    int32_t state, code, corp_after, indiv_after;
  } cases[] = {
      {7, 32, 9, 92, 55, 40},
      {7, 54, 9, 92, 55, 40},
      {7, 55, 9, 92, 55, 20},  // already that high: the rates stay
      {6, 32, 9, 0, 32, 20},   // a pact: nothing happens
      {3, 32, 0, 0, 32, 20},   // not yet: put back
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    Stage(g) = c.stage;
    g.CorpTaxRate = c.corp_tax;
    g.IndivTaxRate = 20;
    const ScenarioRun s = w.Play(37);
    EXPECT_EQ(g.ScenState(37), c.state) << c.stage << " " << c.corp_tax;
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(g.CorpTaxRate, c.corp_after);
    EXPECT_EQ(g.IndivTaxRate, c.indiv_after);
    EXPECT_EQ(w.Shown(61), c.code == 92);
    EXPECT_FALSE(w.Posted());
    EXPECT_EQ(Stage(g), c.stage);
  }
}

}  // namespace
}  // namespace tess::testing::trade_war_test
