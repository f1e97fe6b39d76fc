// A company to research in a calm 2030 world: ACME STEEL (200) with ten
// shares, selected by player 1, and the report window scripted to record
// what it shows.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "reports/research.h"
#include "reports/research_report.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing {

// Made whole so that a table of cases can build a fresh world for each.
class ResearchWorld : public ReportWorld {
 public:
  using ReportWorld::Company;
  using ReportWorld::g;
  using ReportWorld::hp;
  using ReportWorld::Notices;
  using ReportWorld::shown;
  using ReportWorld::DoubleClickLinkTo;
  void TestBody() override {}

  static constexpr int32_t kCo = 200;

  ResearchWorld() {
    g.Year = 2030;
    g.Quarter = 3;
    g.COCNT = 500;  // the company has had its turn in this pass
    g.Seed = 2;
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    g.UnitLetter = "M";
    g.CurrencyCode = "USA";
    g.CurrencyName = "U.S. Dollar";
    g.CountryName(0) = "U.S.A.";
    g.CorpName(1) = "Ann Able";
    g.ST(1) = 1;
    Company(12, 1, "FIRST BANK", 0, 50000, 20000);
    Company(kCo, 5, "ACME STEEL", 1000, 10, 500);
    g.Sym(kCo) = "ACME";
    g.PL1(kCo) = 4800;
    g.PL2(kCo) = g.PL3(kCo) = g.PL4(kCo) = 4000;
    g.Selected = kCo;
    g.SelectedName = "ACME STEEL";
  }

  const ShownReport& Show() {
    ShownReport& r = Capture();
    ResearchReport(g);
    return r;
  }

  // The earnings narrative alone, from line 7 on.
  ResearchText Narrative() {
    ResearchText r;
    r.entity = kCo;
    r.name = g.SelectedName;
    ResearchEarnings(g, r);
    return r;
  }

  // A monthly history of the company's market value ending in slot 20.
  void History(std::initializer_list<double> oldest_first) {
    long slot = 21 - static_cast<long>(oldest_first.size());
    for (double v : oldest_first) g.SP_LAST(slot++, kCo) = v;
    g.SP_LAST(0, kCo) = 20;
  }

  static bool Contains(const ShownReport& r, const std::string& part) {
    for (const std::string& l : r.lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// The lines a section wrote hold `want` as consecutive lines.
inline bool HasLineRun(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  for (size_t i = 0; i + want.size() <= lines.size(); ++i) {
    size_t k = 0;
    while (k < want.size() && lines[i + k] == want[k]) ++k;
    if (k == want.size()) return true;
  }
  return false;
}

inline bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// The lines, one bracketed line each, for a failure message.
inline std::string DumpLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n[" + l + "]";
  return s;
}

}  // namespace tess::testing
