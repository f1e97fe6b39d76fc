// The earnings story's prior-quarter line and its comparison with the
// analysts' estimate: a beat, a miss or a result in line, in wordings picked
// by the margin, the running counter and fresh draws.
#include <string>

#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {

// The printed per-share figures the comparison reads: the quarter's income
// and the estimate.
struct Figures {
  Wide now, pe;
};

// The prior-quarter line: how earnings moved from the prior quarter.
std::string PriorQuarterLine(GameState& g, const EarningsStory& s) {
  const double P = StoryField(g, s, 1);
  const std::string pq = PerShareText(g, s.entity, P);
  std::string v = s.income > 0 ? "were " : "";
  std::string w;
  if (s.income > 0) {
    w = s.income >= P ? "up" : "off";
  } else {
    w = s.income >= P ? "improved" : "were down";
  }
  if (pq == s.now) w = "unchanged";
  return std::string(kIndent) + "Earnings " + v + w + " from " + MoneySign(g) + pq + " a share the prior quarter";
}

bool Rose(const std::string& line) { return Has(line, "up") || Has(line, "improved"); }

std::string BeatPhrase(GameState& g, const EarningsStory& s, Figures f) {
  std::string phrase = "exceeded projected earnings of ";
  if (f.pe < 0) Sub(phrase, "projected earnings", "the projected loss");
  if (g.Seed % 3 == 1 || f.pe < 0) Sub(phrase, "exceeded", "were better than");
  if (g.Seed % 3 == 2) {
    phrase = "beat the consensus estimate of ";
    if (Chance(g, 2, 1)) Sub(phrase, "consensus", "Street's");
    if (f.now > static_cast<Wide>(1.2_sgl) * f.pe && f.now - f.pe > static_cast<Wide>(0.1_sgl)) {
      Sub(phrase, "beat", "handily beat");
    } else if (f.now < static_cast<Wide>(1.03_sgl) * f.pe && f.now - f.pe < static_cast<Wide>(0.03_sgl) &&
               g.SingleScreen != 1) {
      Sub(phrase, "beat", "just beat");
    }
  }
  const bool barely = f.pe > static_cast<Wide>(0.9_sgl) * f.now && f.now - f.pe < static_cast<Wide>(0.03_sgl);
  if (Has(phrase, "exceeded") && s.income > 0 && barely) {
    Sub(phrase, "exceed", "(barely) exceed");
    if (Chance(g, 3, 2)) {
      Sub(phrase, "(barely)", "narrowly");
    } else if (3 * g.rng.Rnd() < 1) {
      Sub(phrase, "(barely)", "slightly");
    }
  }
  return phrase;
}

std::string MissPhrase(GameState& g, const EarningsStory& s, Figures f, bool rose) {
  std::string phrase = "fell short of Street estimates of ";
  if (Chance(g, 2, 1)) Sub(phrase, "Street", "Wall Street");
  if (rose && f.pe < 0) phrase = "were even worse than the projected loss of ";
  if (!rose && s.income < 0) phrase = "losses were worse than Street estimates of ";
  if (g.Seed % 2 != 1) return phrase;
  phrase = "were below analysts' projections of ";
  if (Chance(g, 2, 1)) {
    Sub(phrase, "were", "came in");
  } else if (f.pe > 0) {
    if (f.now < static_cast<Wide>(0.8_sgl) * f.pe && f.pe - f.now > static_cast<Wide>(0.04_sgl)) {
      Sub(phrase, "below", "well below");
    } else if (f.now > static_cast<Wide>(0.9_sgl) * f.pe && f.pe - f.now < static_cast<Wide>(0.03_sgl)) {
      Sub(phrase, "below", "slightly below");
    }
  }
  return phrase;
}

}  // namespace

// Section 4, after one blank line; none without a prior quarter, or in the
// first quarter of the game.
void EarningsEstimate(GameState& g, EarningsStory& s) {
  if (StoryField(g, s, 1) == 0 || (s.quarter == 1 && g.Year == g.StartYear)) return;
  ++s.position;
  const int32_t line_a = s.position;
  s.Put(PriorQuarterLine(g, s));
  std::string& a = s.lines(line_a);
  const double estimate = StoryField(g, s, 41);
  if (estimate == 0) {
    a += ".";
    return;
  }
  const std::string pe = PerShareText(g, s.entity, estimate);
  const Figures f{text::Val(s.now), text::Val(pe)};
  const bool rose = Rose(a);
  std::string joint = ", and";
  std::string phrase = "were in line with analysts' estimates of ";
  if (f.now > f.pe) {
    phrase = BeatPhrase(g, s, f);
    joint = rose ? ", and" : ", but";
  } else if (f.now < f.pe) {
    joint = rose ? ", but" : ", and";
    phrase = MissPhrase(g, s, f, rose);
  }
  if (Has(a, "unchanged")) {
    phrase = joint.substr(joint.size() - 3) + " " + phrase;
    joint = ",";
  }
  a += joint;
  s.PutIndented(phrase + MoneySign(g) + pe + " per share.");
}

}  // namespace tess
