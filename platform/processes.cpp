#include "platform/processes.h"

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

extern char** environ;

namespace tess::platform {
namespace {

const std::array<std::pair<const char*, const char*>, 9> kProgramFiles = {{
    {"ORVO.EXE", "Orvo"},
    {"ZAVEZE.EXE", "trader"},
    {"ORVOHELP.EXE", "Orvohelp"},
    {"KLVHELP.EXE", "Klvhelp"},
    {"CURRENCY.EXE", "currency"},
    {"ZUVIZIV.EXE", "lawsuit"},
    {"TAVRIN.EXE", "tavrin"},
    {"TAILORIX.EXE", "tailorix"},
    {"GLIMMER.EXE", "glimmer"},
}};

bool Spawn(const std::string& path, const std::vector<std::string>& args, pid_t* pid,
           bool search_path) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int rc = search_path
                     ? ::posix_spawnp(pid, path.c_str(), nullptr, nullptr, argv.data(), environ)
                     : ::posix_spawn(pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  return rc == 0;
}

// Whether the program has ended, collecting it if so. One that cannot be
// waited for any more counts as ended, so no wait hangs on it.
bool Collected(pid_t pid, int options) {
  int status = 0;
  pid_t rc = 0;
  do {
    rc = ::waitpid(pid, &status, options);
  } while (rc < 0 && errno == EINTR);
  return rc != 0;
}

}  // namespace

std::string ProgramFileName(const std::string& classic_name) {
  for (const auto& [from, to] : kProgramFiles)
    if (::strcasecmp(from, classic_name.c_str()) == 0) return to;
  return classic_name;
}

bool PosixProcesses::Start(const std::string& path, const std::vector<std::string>& args,
                           bool wait) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
    return false;
  pid_t pid = 0;
  if (!Spawn(path, args, &pid, false)) return false;
  if (!wait) return true;
  bool ended = false;
  if (waiter_) waiter_([&] { return ended = ended || Collected(pid, WNOHANG); });
  if (!ended) Collected(pid, 0);
  return true;
}

void PosixProcesses::OpenDocument(const std::string& target) {
  pid_t pid = 0;
  Spawn("xdg-open", {target}, &pid, true);
}

}  // namespace tess::platform
