// An operating company with a plain third-quarter summary record, and the
// earnings report it gets in the report window.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "reports/earnings.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing {

inline const std::string kInd = "       ";

// A company whose last quarterly turn was in the third quarter of 2030, with
// ten shares, so that an amount of A millions is A / 1000 a share.
class EarningsWorld : public ReportWorld {
 protected:
  static constexpr int32_t kCo = 200;

  EarningsWorld() {
    g.Year = 2030;
    g.Quarter = 3;
    g.COCNT = 500;  // the company has had its turn in this pass
    g.Seed = 3;
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    g.UnitLetter = "M";
    g.CountryCity(0) = "NEW YORK";
    Company(kCo, 5, "ACME STEEL", 100, 10, 500);
    g.Sym(kCo) = "ACME";
    g.PL1(kCo) = 4800;  // a prior-year quarter of 1200
    g.PL2(kCo) = g.PL3(kCo) = g.PL4(kCo) = 4000;
    Record(kCo, {});
  }

  // The summary record of n: 41 fields, each closed by "|"; the fields a
  // test does not name are those of a plain third quarter.
  void Record(int32_t n, const std::map<int, std::string>& fields) {
    std::map<int, std::string> f = {{1, "1400.00"}, {2, "2400.00"}, {3, "1500.00"}, {4, "1200.00"},
                                    {5, "4200.00"}, {6, " 3"},      {16, "5"},      {19, "250"},
                                    {41, "1450.00"}};
    for (const auto& [k, v] : fields) f[k] = v;
    std::string record;
    for (int k = 1; k <= 41; ++k) record += f[k] + "|";
    SetSummary(g, n, record);
  }

  const ShownReport& Show(int32_t n = kCo) {
    ShownReport& r = Capture();
    EarnReport(g, n);
    return r;
  }

  // Line k of the story, indent and all.
  std::string StoryLine(size_t k, int32_t n = kCo) { return Show(n).Line(k); }

  // Story lines as written: each indented; a blank line stays blank, and a
  // line that starts with a blank (a bullet) is taken as it is.
  static std::vector<std::string> Indented(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(l.empty() || l[0] == ' ' ? l : kInd + l);
    return out;
  }

  // The number of the first line that contains `part`, 0 when none does.
  static size_t Find(const ShownReport& r, std::string_view part) {
    for (size_t k = 1; k <= r.lines.size(); ++k)
      if (r.Line(k).find(part) != std::string::npos) return k;
    return 0;
  }

  static bool Mentions(const ShownReport& r, std::string_view part) { return Find(r, part) != 0; }

  // `count` lines from the first that contains `part` (fewer at the end of
  // the story; none when no line contains it).
  static std::vector<std::string> Passage(const ShownReport& r, std::string_view part, size_t count) {
    const size_t first = Find(r, part);
    if (first == 0) return {};
    std::vector<std::string> out;
    for (size_t k = first; k < first + count && k <= r.lines.size(); ++k) out.push_back(r.Line(k));
    return out;
  }
};

}  // namespace tess::testing
