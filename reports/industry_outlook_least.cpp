// Least versions until the outlook's later paragraphs are built: the
// industry-group paragraph, the closing paragraphs and the outlooks of
// banks, insurers, holding companies and funds are empty, so the outlook of
// an operating industry is its first paragraph alone.
#include "reports/outlook_values.h"

namespace tess {

std::string OutlookGroupParagraph(GameState& g, OutlookValues& v, const std::string&) {
  RecordCall(g, "OutlookGroupParagraph", v.IndNo);
  return "";
}

std::string OutlookClosingParagraphs(GameState& g, OutlookValues& v) {
  RecordCall(g, "OutlookClosingParagraphs", v.IndNo);
  return "";
}

std::string OutlookWithoutMarket(GameState& g, int16_t industry) {
  RecordCall(g, "OutlookWithoutMarket", industry);
  return "";
}

}  // namespace tess
