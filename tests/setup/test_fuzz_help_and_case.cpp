// The fuzz targets of the help viewer's files and the lawsuit module's case
// file, on a fixed set of spoiled files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/fuzz/fuzz_targets.h"

namespace tess::fuzz_help_and_case_test {
namespace {

TEST(FuzzHelpAndCase, HelpFilesOfAnyShapeAreRead) {
  const std::vector<std::string> files = {
      "",
      "@I0001\r\nWelcome.\r\n@END\r\n",
      "@I0001\r\nno end",
      "@I\r\n@I00\r\n@Ixyzw\r\n",
      std::string("@I0001\0\xff\r\n\r\r\n\n", 13),
      "@I0001\r\n" + std::string(100000, 'x') + "\r\n@END\r\n",
  };
  for (const auto& bytes : files) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 20)));
    fuzz::ReadHelpFiles(bytes);
  }
  // A whole topic reaches the text dialog.
  fuzz::ReadHelpFiles("@I0042\r\nThe topic.\r\n@I0043\r\nNext.\r\n@END\r\n");
  EXPECT_NE(fuzz::TheHarness().hp().ui.LastForm("FORM4"), 0);
}

// The case the game writes, as the lawsuit module reads it.
const std::string kCase =
    "\"N\"\r\n\"\"\r\n400,410,60,1,0\r\n\"Dominion Chemicals\",\"Rival Works\",\"DOM\",\"RIV\"\r\n"
    "\"Y\",\"M\",\"$ \",\"\",2\r\n2,999,400,410,0\r\n7,-3,100,50\r\n5000,20000,50\r\n"
    "1000000000,100,20,1000,20,1000000000\r\n100000,500\r\n0\r\n\"CHEMICALS\"\r\n"
    "301\r\n302\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

TEST(FuzzHelpAndCase, CasesAreDecidedWithFiniteFiguresOrRefused) {
  const auto spoiled = [](const std::string& from, const std::string& to) {
    std::string c = kCase;
    return c.replace(c.find(from), from.size(), to);
  };
  const std::vector<std::string> cases = {
      kCase,
      "",
      kCase.substr(0, kCase.size() / 2),
      spoiled("5000,20000,50", "1.7E+308,20000,50"),
      spoiled("5000,20000,50", "-1.7E+308,1.7E+308,1.7E+308"),
      spoiled("400,410,60,1,0", "400,410,60,1E+300,0"),
      spoiled("1000000000,100,", "1E+15,1E+15,"),
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 60)));
    EXPECT_TRUE(fuzz::ReadCaseFile(bytes));
  }
}

}  // namespace
}  // namespace tess::fuzz_help_and_case_test
