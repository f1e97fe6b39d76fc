// The suit in progress handed to the built lawsuit module, started as a real
// process from the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/deals/antitrust.h"
#include "platform/processes.h"
#include "tests/engine/antitrust_world.h"

namespace tess::testing::lawsuit_module_test {
namespace {

#ifdef LAWSUIT_PROGRAM

struct RealModuleWorld : AntitrustWorld {
  platform::PosixProcesses processes;

  RealModuleWorld() {
    std::filesystem::create_symlink(LAWSUIT_PROGRAM, dir.path() + "lawsuit");
    hp.platform.processes = &processes;
    g.CurrencySym = "$ ";
    Suit(63);
  }
};

TEST(LawsuitModuleRun, TheBuiltModuleDecidesTheSuitAndTheGameAppliesIt) {
  RealModuleWorld w;
  const double cash_d = w.g.Cash(AntitrustWorld::kLeader), cash_p = w.g.Cash(AntitrustWorld::kRival);
  w.g.PassVal1 = 2;
  ATrustGoEXE(w.g);
  w.ExpectNoErrors();
  EXPECT_TRUE(w.SuitCleared());
  EXPECT_FALSE(std::filesystem::exists(w.g.PathSpec + kLawsuitFile));
  EXPECT_EQ(w.g.RecentPlaintiff(10), AntitrustWorld::kRival);
  // Whatever the verdict, it names both parties in the news, and the
  // plaintiff paid for its suit or was paid.
  const std::string news = w.g.Headlines(60);
  EXPECT_NE(news.find("DOM"), std::string::npos) << news;
  EXPECT_NE(news.find("RIV"), std::string::npos) << news;
  EXPECT_TRUE(w.g.Cash(AntitrustWorld::kRival) != cash_p || w.g.Cash(AntitrustWorld::kLeader) != cash_d) << news;
}

TEST(LawsuitModuleRun, ARecentPlaintiffIsDismissedWithoutNews) {
  RealModuleWorld w;
  w.g.RecentPlaintiff(4) = AntitrustWorld::kRival;
  w.g.Cash(AntitrustWorld::kRival) = 500.5;
  w.g.PassVal1 = 2;
  ATrustGoEXE(w.g);
  w.ExpectNoErrors();
  EXPECT_TRUE(w.SuitCleared());
  EXPECT_EQ(w.g.Headlines(60), "");
  EXPECT_EQ(w.g.RecentPlaintiff(4), AntitrustWorld::kRival);
  EXPECT_EQ(w.g.RecentPlaintiff(10), 0);
  EXPECT_EQ(w.g.Cash(AntitrustWorld::kRival), 500) << "cash comes back whole";
  EXPECT_FALSE(std::filesystem::exists(w.g.PathSpec + kLawsuitFile));
}

#endif

}  // namespace
}  // namespace tess::testing::lawsuit_module_test
