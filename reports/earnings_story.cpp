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

double StoryField(GameState& g, const EarningsStory& s, long k) { return SummaryField(g, s.entity, k); }

std::string PerShareText(GameState& g, int32_t entity, double amount) {
  const double shares = g.Shares(entity);
  if (shares == 0) return "0.00";
  const long double per_share = static_cast<long double>(amount) * 0.01_sgl / shares;
  return Masked("############.00", static_cast<double>(per_share));
}

std::string Masked(std::string_view mask, double value) { return text::Trim(text::Using(mask, value)); }

std::string MoneySign(const GameState& g) { return text::Trim(g.CurrencySym); }

}  // namespace tess
