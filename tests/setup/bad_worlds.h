// World data files that stop a new game, each with the error it raises and
// what the notice says is wrong and where. Shared by the tests of a new game
// in a program without a game and of one asked for over a running game.
#pragma once

#include <string>
#include <vector>

#include "core/errors.h"

namespace tess::testing {

struct BadWorld {
  std::vector<std::string> lines;
  int error;  // 0: stopped without an error report
  std::string problem;
};

inline std::vector<BadWorld> BadWorlds() {
  const std::string industry = "**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X";
  std::vector<std::string> sixteen = {industry, "# 300 ST=1 CR=BBB BA%=12"};
  for (int i = 0; i < 16; ++i) sixteen.push_back(std::to_string(400 + i) + ">5%");
  sixteen.push_back("@END");
  return {
      {sixteen, kErrOutOfRange,
       "the holding slot number 16 is not between 1 and 15 (line 18: 415>5%)"},
      {{industry, "# 300 ST=1 BA%=12", "#1601 ST=1", "@END"}, kErrOutOfRange,
       "the entity number 1601 is not between 1 and 1600 (line 3: #1601 ST=1)"},
      {{industry, "# 300 CR=A BA%=12", "@END"}, 0, ""},
      // Numbers wider than their fields are refused, not cut to them.
      {{industry, "# 300 ST=1 BA%=12", "**IND= 99999 INDNAM=Y", "@END"}, kErrOverflow,
       "the number after \"**IND=\" is wider than its 2 places (line 3: **IND= 99999 INDNAM=Y)"},
      {{industry, "# 300 ST=1 BA%=12 CASH=-9E+307", "@END"}, kErrOverflow,
       "the number after \"CASH=\" is wider than its 5 places (line 2: # 300 ST=1 BA%=12 "
       "CASH=-9E+307)"},
      {{industry, "# 300 ST=1 BA%=12", "#13000 ST=1 BA%=12", "@END"}, kErrOverflow,
       "the number after \"#\" is wider than its 4 places (line 3: #13000 ST=1 BA%=12)"},
      {{industry, "# 300 ST=1 BA%=12 GR%=-15", "@END"}, kErrOverflow,
       "the number after \"GR%=\" is wider than its 2 places (line 2: # 300 ST=1 BA%=12 GR%=-15)"},
      {{industry, "# 300 ST=1 BA%=12 PL1=1234.5", "@END"}, kErrOverflow,
       "the number after \"PL1=\" is wider than its 5 places (line 2: # 300 ST=1 BA%=12 "
       "PL1=1234.5)"},
      // A holding names a corporation, and at most all of it.
      {{industry, "# 300 ST=1 BA%=12", "9999>5%", "@END"}, kErrOutOfRange,
       "the held entity number 9999 is not between 11 and 1600 (line 3: 9999>5%)"},
      {{industry, "# 300 ST=1 BA%=12", "7>5%", "@END"}, kErrOutOfRange,
       "the held entity number 7 is not between 11 and 1600 (line 3: 7>5%)"},
      {{industry, "# 300 ST=1 BA%=12", "400>500%", "@END"}, kErrOutOfRange,
       "the holding of 500 percent is not between 0 and 100 (line 3: 400>500%)"},
      {{industry, "# 300 ST=1 BA%=12", "400>-50%", "@END"}, kErrOutOfRange,
       "the holding of -50 percent is not between 0 and 100 (line 3: 400>-50%)"},
      {{industry, "# 300 ST=1 BA%=12", "300>40%", "@END"}, kErrOutOfRange,
       "entity 300 holds a part of itself (line 3: 300>40%)"},
      // A holding without its percentage, or with a fraction of one, that
      // the tables would hold as 0 or cut.
      {{industry, "# 300 ST=1 BA%=12", "675>", "@END"}, kErrTypeMismatch,
       "the percentage of the holding is not a number (line 3: 675>)"},
      {{industry, "# 300 ST=1 BA%=12", "675>2.5%", "@END"}, kErrTypeMismatch,
       "the percentage of the holding, 2.5, is not a whole number (line 3: 675>2.5%)"},
      {{industry, "# 300 ST=1 BA%=12", "XYZ>25%", "@END"}, kErrTypeMismatch,
       "the held entity of the holding is not a number (line 3: XYZ>25%)"},
      // A line of no kind (a company line that lost its "#") and a company
      // listed twice.
      {{industry, "# 300 ST=1 BA%=12", " 301 ST=1 BA%=12", "@END"}, kErrTypeMismatch,
       "the line is none of a comment, an industry, a company and a holding (line 3: 301 ST=1 "
       "BA%=12)"},
      {{industry, "# 300 ST=1 BA%=12", "# 301 ST=1 BA%=12", "# 300 ST=0", "@END"}, kErrOutOfRange,
       "entity 300 is listed twice (line 4: # 300 ST=0)"},
      // Cash, sizes, payouts and ratings no world has.
      {{industry, "# 300 ST=1 BA%=12 CASH=-4550", "@END"}, kErrOutOfRange,
       "the cash -4550 is not between 0 and 99999 (line 2: # 300 ST=1 BA%=12 CASH=-4550)"},
      {{"**IND=1 INDNAM=BANKING", "#  11 ST=1 CR=AA CASH=-4550", "@END"}, kErrOutOfRange,
       "the cash -4550 is not between 0 and 99999 (line 2: #  11 ST=1 CR=AA CASH=-4550)"},
      {{"**IND=70 INDNAM=HOLDING", "#1400 ST=1 CR=BB BA%=12 CASH=-1", "@END"}, kErrOutOfRange,
       "the cash -1 is not between 0 and 99999 (line 2: #1400 ST=1 CR=BB BA%=12 CASH=-1)"},
      {{industry, "# 300 ST=1 BA%=12 DV%=-9", "@END"}, kErrOutOfRange,
       "the dividend payout -9 is not between 0 and 99 (line 2: # 300 ST=1 BA%=12 DV%=-9)"},
      {{industry, "# 300 ST=1 BA%=12 MAG=-9", "@END"}, kErrOutOfRange,
       "the size class -9 is not between 0 and 12 (line 2: # 300 ST=1 BA%=12 MAG=-9)"},
      {{industry, "# 300 ST=1 BA%=12 MAG=13", "@END"}, kErrOutOfRange,
       "the size class 13 is not between 0 and 12 (line 2: # 300 ST=1 BA%=12 MAG=13)"},
      {{industry, "# 300 ST=1 BA%=12 MAG=99", "@END"}, kErrOutOfRange,
       "the size class 99 is not between 0 and 12 (line 2: # 300 ST=1 BA%=12 MAG=99)"},
      // Values the saved game would refuse in the cells they fill: a lender
      // that is an insurer or none of the lenders, a volatility below 0,
      // negative bonds outstanding, a status no game has, an industry the
      // slot cannot take.
      {{industry, "# 300 ST=1 BA%=86", "@END"}, kErrOutOfRange,
       "the lending bank 86 is not between 11 and 85 nor 0 (line 2: # 300 ST=1 BA%=86)"},
      {{industry, "# 300 ST=1 BA%=99", "@END"}, kErrOutOfRange,
       "the lending bank 99 is not between 11 and 85 nor 0 (line 2: # 300 ST=1 BA%=99)"},
      {{industry, "# 300 ST=1 BA%=10", "@END"}, kErrOutOfRange,
       "the lending bank 10 is not between 11 and 85 nor 0 (line 2: # 300 ST=1 BA%=10)"},
      {{industry, "# 300 ST=1 BA%=1", "@END"}, kErrOutOfRange,
       "the lending bank 1 is not between 11 and 85 nor 0 (line 2: # 300 ST=1 BA%=1)"},
      {{industry, "# 300 ST=1 BA%=-1", "@END"}, kErrOutOfRange,
       "the lending bank -1 is not between 11 and 85 nor 0 (line 2: # 300 ST=1 BA%=-1)"},
      {{"**IND=38 IDGRO%=7 IDVOL%=-1 INDNAM=X", "@END"}, kErrOutOfRange,
       "the volatility -1 is not between 0 and 100 (line 1: **IND=38 IDGRO%=7 IDVOL%=-1 INDNAM=X)"},
      {{industry, "# 300 ST=1 BA%=12 JBOS=-1 BCOUP=2031@05.00", "@END"}, kErrOutOfRange,
       "the bonds outstanding -1 is not between 0 and 100000000 (line 2: # 300 ST=1 BA%=12 JBOS=-1 "
       "BCOUP=2031@05.00)"},
      {{industry, "# 300 ST=3 BA%=12", "@END"}, kErrOutOfRange,
       "the status 3 is not between 0 and 2 (line 2: # 300 ST=3 BA%=12)"},
      {{industry, "#  20 ST=1 CASH=100", "@END"}, kErrOutOfRange,
       "the industry 38 is not between 1 and 1 (line 2: #  20 ST=1 CASH=100)"},
      {{"**IND=71 INDNAM=FUNDS", "# 300 ST=1 BA%=12", "@END"}, kErrOutOfRange,
       "the industry 71 is not between 3 and 70 (line 2: # 300 ST=1 BA%=12)"},
      {{"# 300 ST=1 BA%=12", "@END"}, kErrOutOfRange,
       "the industry 0 is not between 3 and 70 (line 1: # 300 ST=1 BA%=12)"},
      {{industry, "# 300 ST=1 CR=ZZZ BA%=12", "@END"}, kErrOutOfRange,
       "the rating \"ZZZ\" is none of AAA, AA, A, BBB, BB, B, CCC, CC, C and D (line 2: # 300 "
       "ST=1 CR=ZZZ BA%=12)"},
      // A one-letter rating run into the next key reads three letters.
      {{industry, "# 300 ST=1 CR=AMAG=3 BA%=12", "@END"}, kErrOutOfRange,
       "the rating \"AMA\" is none of AAA, AA, A, BBB, BB, B, CCC, CC, C and D (line 2: # 300 "
       "ST=1 CR=AMAG=3 BA%=12)"},
      // A word where a number is due would read as 0.
      {{industry, "# 300 ST=1 BA%=12 CASH=LOTS", "@END"}, kErrTypeMismatch,
       "the value after \"CASH=\" is not a number (line 2: # 300 ST=1 BA%=12 CASH=LOTS)"},
      {{industry, "# 300 ST=1 BA%=XY", "@END"}, kErrTypeMismatch,
       "the value after \"BA%=\" is not a number (line 2: # 300 ST=1 BA%=XY)"},
      // A holding in a slot the file leaves dormant or gone, or never names:
      // the game's saves would refuse it. The notice names the holding's
      // line, though the file is read to its end before it is known.
      {{industry, "# 300 ST=1 BA%=12", "302>10%", "# 302 ST=0", "@END"}, kErrOutOfRange,
       "the held entity 302 is no active company of the world (line 3: 302>10%)"},
      {{industry, "# 300 ST=1 BA%=12", "301>10%", "", "450>5%", "# 301 ST=2 BA%=12", "@END"},
       kErrOutOfRange, "the held entity 301 is no active company of the world (line 3: 301>10%)"},
      {{industry, "# 300 ST=1 BA%=12", "301>10%", "", "450>5%", "# 301 ST=1 BA%=12", "@END"},
       kErrOutOfRange, "the held entity 450 is no active company of the world (line 5: 450>5%)"},
      // Stakes of active companies in one company of more than all of it;
      // a dormant company's holding lines give it nothing.
      {{industry, "# 300 ST=1 BA%=12", "400>60%", "# 301 ST=1 BA%=12", "400>41%", "# 400 ST=1 BA%=12", "@END"},
       kErrOutOfRange, "the holdings in entity 400 come to 101 percent, more than all of it (line 5: 400>41%)"},
      {{industry, "# 300 ST=1 BA%=12", "400>60%", "# 302 ST=0", "400>90%", "# 301 ST=1 BA%=12", "400>41%",
        "# 400 ST=1 BA%=12", "@END"},
       kErrOutOfRange, "the holdings in entity 400 come to 101 percent, more than all of it (line 7: 400>41%)"},
      // A lending bank the file leaves dormant, the first bank among them,
      // or never names.
      {{"**IND=1 INDNAM=BANKING", "#  11 ST=0", industry, "# 300 ST=1 BA%=11", "@END"}, kErrOutOfRange,
       "the lending bank 11 is no active bank of the world (line 4: # 300 ST=1 BA%=11)"},
      {{"**IND=1 INDNAM=BANKING", "#  12 ST=0", industry, "# 300 ST=1 BA%=12", "@END"}, kErrOutOfRange,
       "the lending bank 12 is no active bank of the world (line 4: # 300 ST=1 BA%=12)"},
      {{"**IND=1 INDNAM=BANKING", "#  12 ST=1 CASH=100", industry, "# 300 ST=1 BA%=12", "# 301 ST=1 BA%=13",
        "@END"},
       kErrOutOfRange, "the lending bank 13 is no active bank of the world (line 5: # 301 ST=1 BA%=13)"},
  };
}

}  // namespace tess::testing
