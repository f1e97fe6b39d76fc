/*
 * Exercises case-blind file access, line-end handling, whole-file reads and writes, the
 * flush-and-close helper, the virtual clock and the mapping of program names. Each file test works
 * in its own TempFolder, and some write there directly, so that Files is checked against bytes it
 * did not produce itself. Failures are compared as error numbers, which ErrorOf extracts from the
 * thrown RuntimeError.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include "core/errors.h"
#include "platform/clock.h"
#include "platform/file_sync.h"
#include "platform/files.h"
#include "platform/headless/headless.h"

namespace tess::platform {
namespace {

using headless::TempFolder;

// Gives 0 when nothing is thrown, so a call that succeeds unexpectedly fails the comparison with
// its error number. Exceptions of other types pass through.
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Files, NamesMatchIgnoringCase) {
  TempFolder dir;
  dir.Write("ZEP101.DAT", "x");
  Files files(dir.path());
  EXPECT_TRUE(files.Exists("zep101.dat"));
  EXPECT_TRUE(files.Exists("Zep101.Dat"));
  // The path carries the spelling found on disk, not the one asked for. The folder path must end
  // in its separator, since names are appended to it directly.
  EXPECT_EQ(files.Path("zep101.dat"), dir.path() + "ZEP101.DAT");
  EXPECT_FALSE(files.Exists("ZEP102.DAT"));
  ::mkdir((dir.path() + "SUB").c_str(), 0755);
  EXPECT_FALSE(files.Exists("SUB"));  // folders are not files
}

TEST(Files, WritesCrLfLinesAndReadsAnyLineEnd) {
  TempFolder dir;
  Files files(dir.path());
  files.WriteLines("cfig.klv", {"USA| 50", "a|b"});
  EXPECT_EQ(files.ReadAll("cfig.klv"), "USA| 50\r\na|b\r\n");
  // A line end closes a line and opens none after it: "a\r\n\r\nb\n" gives three lines, not four,
  // while the unterminated "four" still counts as one.
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\ntwo\r\nthree\rfour", {"one", "two", "three", "four"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
  };
  for (const auto& c : cases) {
    dir.Write("mixed.txt", c.bytes);
    EXPECT_EQ(files.ReadLines("mixed.txt"), c.lines) << c.bytes;
  }
}

TEST(Files, ReadsAFileLargerThanOneChunkWhole) {
  TempFolder dir;
  Files files(dir.path());
  std::string bytes;
  // The numbers count upward, so a lost, repeated or swapped chunk would change the text.
  for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + (i % 7 ? "|" : "\r\n");
  bytes += '\0';
  bytes += "after a zero byte";
  files.WriteAll("BIG.DAT", bytes);
  EXPECT_EQ(files.ReadAll("big.dat"), bytes);
}

TEST(Files, ReplacingAFileLeavesNoTemporaryBehind) {
  TempFolder dir;
  Files files(dir.path());
  files.WriteAll("GAME01.DAT", "old");
  files.WriteAll("game01.dat", "new");  // replaces the existing upper-case file
  EXPECT_EQ(files.ReadAll("GAME01.DAT"), "new");
  // A leftover temporary, or a second file spelled in lower case, would make the count 2.
  int entries = 0;
  for (auto it = std::filesystem::directory_iterator(dir.path());
       it != std::filesystem::directory_iterator(); ++it)
    ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, FailuresCarryTheGamesErrorNumbers) {
  TempFolder dir;
  Files files(dir.path());
  EXPECT_EQ(ErrorOf([&] { files.ReadAll("MISSING.DAT"); }), kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.Delete("MISSING.DAT"); }), kErrFileNotFound);
  EXPECT_FALSE(files.DeleteIfExists("MISSING.DAT"));
  EXPECT_EQ(ErrorOf([&] { files.WriteAll("NOFOLDER/X.DAT", "x"); }), kErrPathNotFound);
  EXPECT_FALSE(files.ModTime("MISSING.DAT").has_value());
  files.WriteAll("GTIME.DAT", "x");
  EXPECT_TRUE(files.ModTime("GTIME.DAT").has_value());
}

// A pipe cannot be flushed to disk: the flush fails, and the file is closed
// all the same, so a failed save leaks no descriptor.
TEST(Files, AFailedFlushStillClosesTheFile) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  EXPECT_EQ(SyncAndClose(ends[1]), EINVAL);
  // Cleared so that the EBADF below can only come from fcntl finding the descriptor closed.
  errno = 0;
  EXPECT_EQ(::fcntl(ends[1], F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

TEST(VirtualClock, SleepsCostNoRealTimeAndWrapAtMidnight) {
  // 23:59:59.5 is 86399.5 seconds; 0.7 more makes 86400.2, which is 0.2 seconds into the next day
  // and here also the next year.
  VirtualClock clock(LocalTime{2026, 12, 31, 23, 59, 59, 0.5});
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86399.5);
  clock.SleepMs(700);
  EXPECT_EQ(clock.TimeText(), "00:00:00");
  EXPECT_EQ(clock.DateText(), "01-01-2027");
  EXPECT_NEAR(clock.Now().fraction, 0.2, 1e-9);
}

TEST(ProgramFiles, ClassicNamesMapToTheProgramFolderFiles) {
  EXPECT_EQ(ProgramFileName("ZAVEZE.EXE"), "trader");
  EXPECT_EQ(ProgramFileName("tavrin.exe"), "tavrin");
  EXPECT_EQ(ProgramFileName("zuviziv.exe"), "lawsuit");
  EXPECT_EQ(ProgramFileName("SCORES.KLV"), "SCORES.KLV");
}

}  // namespace
}  // namespace tess::platform
