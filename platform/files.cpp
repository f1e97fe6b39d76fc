/*
 * Reads, replaces and deletes files whose names Path first resolves against the folder on disk,
 * raising the game's errors on failure. Writing fills a temporary file beside the target, closes
 * it and renames it over the target, so a failure before the rename leaves the old file untouched.
 * The stale-file methods clean up what an interrupted write leaves behind and report failure only
 * through their return value. folder_ ends in a slash throughout, which lets the code join names
 * to it directly.
 */
#include "platform/files.h"
#include "platform/file_sync.h"
#include "platform/lines.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/errors.h"

namespace tess::platform {
namespace {

// An empty folder becomes "./", the current one, rather than the root.
std::string WithSlash(std::string folder) {
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// The entry of `dir` whose name matches `name` ignoring case; the exact name
// wins over a case-insensitive one.
std::string MatchInFolder(const std::string& dir, const std::string& name) {
  struct stat st {};
  if (::stat((dir + name).c_str(), &st) == 0) return name;
  DIR* d = ::opendir(dir.c_str());
  // Handing the name back leaves the error to the caller's own open or stat.
  if (!d) return name;
  std::string found = name;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

[[noreturn]] void RaiseErrno(int err, const std::string& what) {
  Raise(Files::ErrorNumberFor(err), what + ": " + std::strerror(err));
}

}  // namespace

Files::Files(std::string folder) : folder_(WithSlash(std::move(folder))) {}

void Files::SetFolder(const std::string& folder) { folder_ = WithSlash(folder); }

std::string Files::Path(const std::string& name) const {
  std::string dir = folder_;
  std::string base = name;
  if (!name.empty() && name[0] == '/') {
    const auto slash = name.rfind('/');
    dir = name.substr(0, slash + 1);
    base = name.substr(slash + 1);
  } else if (const auto slash = name.rfind('/'); slash != std::string::npos) {
    // For "data/a.txt" in "./", dir is "./data/" and base "a.txt"; only the base is matched
    // ignoring case, so the folder part must be spelled exactly.
    dir = folder_ + name.substr(0, slash + 1);
    base = name.substr(slash + 1);
  }
  return dir + MatchInFolder(dir, base);
}

bool Files::Exists(const std::string& name) const {
  struct stat st {};
  return ::stat(Path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Files::ReadAll(const std::string& name) const {
  const std::string path = Path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseErrno(errno, "cannot open " + path);
  std::string bytes;
  struct stat st {};
  // The size only saves reallocations; the loop reads to the end, so a file that grows meanwhile
  // is still taken in.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    // A folder opens read-only but cannot be read, so it fails here and not at the open.
    if (n < 0) {
      ::close(fd);
      Raise(kErrMedia, "cannot read " + path);
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> Files::ReadLines(const std::string& name) const { return SplitLines(ReadAll(name)); }

int SyncAndClose(int fd) {
  // errno is taken at once, since close may overwrite it.
  const int synced = ::fsync(fd) == 0 ? 0 : errno;
  const int closed = ::close(fd) == 0 ? 0 : errno;
  return synced != 0 ? synced : closed;
}

namespace {

int CloseOnly(int fd) { return ::close(fd) == 0 ? 0 : errno; }

// Flushes the folder's entries, so that a file renamed into it stays there
// after a crash. A folder that cannot be opened or flushed (some file systems
// refuse it) leaves the file written, as it was before.
void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void Files::WriteAll(const std::string& name, const std::string& bytes, Keep keep) const {
  // Resolving first makes a save under another case replace the existing entry instead of adding a
  // second file.
  const std::string path = Path(name);
  const auto slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  // The scratch file shares the target's folder because rename cannot move between file systems.
  // ScratchName must keep matching this pattern.
  std::string tmpl = dir + ".tmp-XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    // The scratch name is new, so ENOENT can only mean the folder is missing; ErrorNumberFor would
    // report a missing file.
    if (errno == ENOENT) Raise(kErrPathNotFound, "no folder " + dir);
    RaiseErrno(errno, "cannot create a file in " + dir);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered; done marks where the next round resumes.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      RaiseErrno(err, "cannot write " + path);
    }
    done += static_cast<std::size_t>(n);
  }
  // A close can report a write that failed late, so its result counts even without a flush.
  if (const int err = keep == Keep::kDurable ? SyncAndClose(fd) : CloseOnly(fd); err != 0) {
    ::unlink(tmpl.c_str());
    RaiseErrno(err, "cannot write " + path);
  }
  ::chmod(tmpl.c_str(), 0644);
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    RaiseErrno(err, "cannot replace " + path);
  }
  if (keep == Keep::kDurable) SyncFolder(dir);
}

void Files::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const auto& l : lines) {
    bytes += l;
    bytes += "\r\n";
  }
  WriteAll(name, bytes);
}

void Files::Delete(const std::string& name) const {
  const std::string path = Path(name);
  if (::unlink(path.c_str()) != 0) RaiseErrno(errno, "cannot delete " + path);
}

bool Files::DeleteIfExists(const std::string& name) const {
  // A folder of that name counts as absent, since Exists accepts regular files only.
  if (!Exists(name)) return false;
  Delete(name);
  return true;
}

std::optional<int64_t> Files::ModTime(const std::string& name) const {
  struct stat st {};
  // Unlike Exists, this answers for folders too.
  if (::stat(Path(name).c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

std::optional<int64_t> Files::Size(const std::string& name) const {
  struct stat st {};
  if (::stat(Path(name).c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_size);
}

namespace {

// The name mkstemp gives WriteAll's scratch file: ".tmp-" and six letters
// or digits.
bool ScratchName(std::string_view name) {
  constexpr std::string_view kPrefix = ".tmp-";
  // mkstemp replaces the six X's, so a match has 5 + 6 = 11 characters.
  if (name.size() != kPrefix.size() + 6 || !name.starts_with(kPrefix)) return false;
  for (const char c : name.substr(kPrefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

namespace {

// A plain file (not a link, not a folder) last written at least
// `min_age_seconds` before `now`.
bool Stale(const std::string& path, int64_t now, int64_t min_age_seconds) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A time in the future gives a negative age, which keeps the file for any minimum of zero or
  // more.
  return now - static_cast<int64_t>(st.st_mtime) >= min_age_seconds;
}

}  // namespace

int Files::RemoveStaleScratch(const std::string& folder, int64_t min_age_seconds) const {
  const std::string dir = WithSlash(!folder.empty() && folder[0] == '/' ? folder : folder_ + folder);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  // The system time, because file times are stamped from it; a Clock may be virtual.
  const int64_t now = static_cast<int64_t>(::time(nullptr));
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    if (!ScratchName(e->d_name)) continue;
    const std::string path = dir + e->d_name;
    if (Stale(path, now, min_age_seconds) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

bool Files::DeleteIfStale(const std::string& name, int64_t min_age_seconds) const {
  const std::string path = Path(name);
  const int64_t now = static_cast<int64_t>(::time(nullptr));
  return Stale(path, now, min_age_seconds) && ::unlink(path.c_str()) == 0;
}

int Files::ErrorNumberFor(int e) {
  switch (e) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case ENOSPC: case EDQUOT: return kErrDiskFull;
    case EACCES: case EPERM: case EROFS: return kErrPermission;
    case EIO: return kErrMedia;
    case EBUSY: case ETXTBSY: return kErrFileOpen;
    case ENAMETOOLONG: case EINVAL: case EBADF: return kErrBadFile;
    // Unlisted causes are reported as media errors, as a failed read is.
    default: return kErrMedia;
  }
}

}  // namespace tess::platform
