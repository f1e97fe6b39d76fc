// Starting the game's other programs and opening documents.
//
// Programs are started from a file name and an argument vector, never through
// a shell, so a folder with blanks or parentheses in it stays one argument.
// The game names programs by their classic file names ("ZAVEZE.EXE",
// "tavrin.exe"); ProgramFileName maps them to the files of the program folder.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tess::platform {

// The program-folder file that stands for a program's classic name, compared
// case-insensitively ("ZAVEZE.EXE" -> "trader"). Names the table does not
// know are returned unchanged.
std::string ProgramFileName(const std::string& classic_name);

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts the program file at `path` with `args`. With wait, returns once it
  // has ended. Returns false when the program could not be started.
  virtual bool Start(const std::string& path, const std::vector<std::string>& args,
                     bool wait) = 0;
  // Opens a document or web address with the desktop's default handler.
  virtual void OpenDocument(const std::string& target) = 0;
};

// Real processes (posix_spawn; xdg-open for documents).
class PosixProcesses : public Processes {
 public:
  // How the wait for a started program passes: it returns once `ended`
  // holds, asking it again whenever it likes. A toolkit keeps its windows
  // drawn meanwhile, without letting the player use them.
  using Waiter = std::function<void(const std::function<bool()>& ended)>;

  // Words "NAME=value" that a program about to start gets in its
  // environment in place of this program's values, by whether the caller
  // waits for it.
  using Environment = std::function<std::vector<std::string>(bool wait)>;

  // Without a waiter, waiting blocks until the program has ended.
  explicit PosixProcesses(Waiter waiter = {}, Environment environment = {})
      : waiter_(std::move(waiter)), environment_(std::move(environment)) {}

  bool Start(const std::string& path, const std::vector<std::string>& args,
             bool wait) override;
  void OpenDocument(const std::string& target) override;

 private:
  Waiter waiter_;
  Environment environment_;
};

}  // namespace tess::platform
