/*
 * Appends lines to the story and turns figures into its text. Put fills the slot at the position
 * and moves on, so sections must run in story order. Amounts pass through Masked, whose trimming
 * sets the currency sign directly against the digits.
 */
#include "reports/earnings_story.h"

#include "engine/tick/corp_summary.h"
#include "text/mask.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess {

void EarningsStory::Put(std::string text) {
  lines(position) = std::move(text);
  ++position;
}

void EarningsStory::PutIndented(std::string_view text) { Put(std::string(kIndent) + std::string(text)); }

void EarningsStory::Paragraph() {
  // Reads the line above, so the position must be at least 2.
  if (!lines(position - 1).empty()) Blank();
}

double StoryField(GameState& g, const EarningsStory& s, long k) { return SummaryField(g, s.entity, k); }

std::string StoredField(GameState& g, const EarningsStory& s, long k) {
  return text::ParseField(g.CorpSummary(s.entity), "|", k);
}

std::string PerShareText(GameState& g, int32_t entity, double amount, std::string_view mask) {
  const double shares = g.Shares(entity);
  if (shares == 0) return "0.00";
  // Zero shares have already returned above. An amount of 250 over 2 shares gives 250 * 0.01 / 2,
  // printed as 1.25.
  const Wide per_share = static_cast<Wide>(amount) * Sgl(0.01_sgl) / shares;
  return Masked(mask, static_cast<double>(per_share));
}

std::string Masked(std::string_view mask, double value) { return text::Trim(text::Using(mask, value)); }

std::string MoneySign(const GameState& g) { return text::Trim(g.CurrencySym); }

std::string Money(const GameState& g, std::string_view mask, double value) {
  return MoneySign(g) + Masked(mask, value);
}

std::string MillionText(const GameState& g) { return g.MillionWord + "illion"; }

}  // namespace tess
