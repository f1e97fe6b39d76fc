#include "platform/processes.h"

#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <thread>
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

std::string_view VariableName(std::string_view word) { return word.substr(0, word.find('=')); }

// This program's environment with `words` in place of the variables they name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& words) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view name = VariableName(*e);
    const bool replaced = std::any_of(words.begin(), words.end(),
                                      [name](const std::string& w) { return VariableName(w) == name; });
    if (!replaced) env.emplace_back(*e);
  }
  env.insert(env.end(), words.begin(), words.end());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (auto& w : words) pointers.push_back(w.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool Spawn(const std::string& path, const std::vector<std::string>& args, pid_t* pid,
           bool search_path, const std::vector<std::string>& env_words = {}) {
  std::vector<std::string> words = {path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = Pointers(words);
  std::vector<std::string> env = EnvironmentWith(env_words);
  std::vector<char*> envp = Pointers(env);
  const int rc = search_path
                     ? ::posix_spawnp(pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data())
                     : ::posix_spawn(pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data());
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

// A program nobody waits for is collected as soon as it ends, by a thread
// that waits for that one process only, so a finished help viewer or
// browser leaves no defunct entry behind while the game runs on.
void CollectWhenEnded(pid_t pid) {
  std::thread([pid] { Collected(pid, 0); }).detach();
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
  if (!Spawn(path, args, &pid, false, environment_ ? environment_(wait) : std::vector<std::string>{}))
    return false;
  if (!wait) {
    CollectWhenEnded(pid);
    return true;
  }
  bool ended = false;
  if (waiter_) waiter_([&] { return ended = ended || Collected(pid, WNOHANG); });
  if (!ended) Collected(pid, 0);
  return true;
}

void PosixProcesses::OpenDocument(const std::string& target) {
  pid_t pid = 0;
  if (Spawn("xdg-open", {target}, &pid, true)) CollectWhenEnded(pid);
}

}  // namespace tess::platform
