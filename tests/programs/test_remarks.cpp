#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>

#include "libs/marrowby/remarks.h"

namespace tess::marrowby {
namespace {

bool InTable(const std::string& remark) {
  return std::find(kRemarkTable.begin(), kRemarkTable.end(), remark) != kRemarkTable.end();
}

TEST(Remarks, TheTableHoldsTwentySevenShortPredicates) {
  std::set<std::string> rows;
  for (const char* row : kRemarkTable) {
    const std::string r = row;
    rows.insert(r);
    EXPECT_FALSE(r.empty());
    EXPECT_LE(r.size(), 56u) << r;
    EXPECT_NE(r.back(), '.') << r;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(r.front()))) << r << ": it follows a name";
  }
  EXPECT_EQ(rows.size(), 27u);
  EXPECT_TRUE(rows.count("still works on Wall Street (shining shoes)"));
}

// A freshly loaded library has an empty pool: its first call fills it and
// hands out one remark; each remark then comes once until all 27 are out,
// and the next call fills the pool again.
TEST(Remarks, EachRemarkComesOnceUntilThePoolIsRefilled) {
  for (const uint32_t seed : {0u, 1u, 43'200'000u}) {
    Pool pool;
    EXPECT_EQ(RemarksLeft(pool), 0);
    std::set<std::string> seen;
    for (int call = 1; call <= 27; ++call) {
      const std::string remark = HandOut(pool, seed + static_cast<uint32_t>(call));
      EXPECT_TRUE(InTable(remark)) << remark;
      seen.insert(remark);
      EXPECT_EQ(RemarksLeft(pool), 27 - call) << "call " << call;
    }
    EXPECT_EQ(seen.size(), 27u) << seed;
    const std::string again = HandOut(pool, seed);
    EXPECT_TRUE(InTable(again));
    EXPECT_EQ(RemarksLeft(pool), 26) << "the 28th call refills the pool and takes one";
  }
}

// Calls within one clock reading reseed alike, yet never repeat a remark.
TEST(Remarks, OneSeedForEveryCallStillGivesDifferentRemarks) {
  Pool pool;
  std::set<std::string> seen;
  for (int call = 0; call < 27; ++call) seen.insert(HandOut(pool, 777));
  EXPECT_EQ(seen.size(), 27u);
}

TEST(Remarks, TheSharedLibraryExportsRemarksDataByName) {
  void* lib = dlopen(MARROWBY_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using Export = const char* (*)(int32_t);
  const auto remarks = reinterpret_cast<Export>(dlsym(lib, "RemarksData"));
  ASSERT_NE(remarks, nullptr);
  std::set<std::string> seen;
  for (int call = 0; call < 27; ++call) {
    const char* text = remarks(1);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(InTable(text)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 27u);
  EXPECT_EQ(dlsym(lib, "_ZN4tess8marrowby7HandOutERNS0_4PoolEj"), nullptr) << "only the exports are visible";
  dlclose(lib);
}

}  // namespace
}  // namespace tess::marrowby
