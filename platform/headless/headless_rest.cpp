/*
 * Supplies the parts of the headless platform other than the user interface: started programs, the
 * printer, the wiring of the whole and temporary folders. Programs are plain functions run
 * in-process, and a printed job is kept as pages of positioned text, so both can be inspected
 * afterwards. HeadlessPlatform joins these parts into one platform record, and TempFolder gives a
 * run its own directory.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "core/errors.h"
#include "platform/headless/headless.h"

namespace tess::platform::headless {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The search resumes behind the inserted text, so a replacement is not scanned again. The search
// text must not be empty, since that matches everywhere and the loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
    s.replace(pos, from.size(), to);
}

}  // namespace

std::string DecodeNotice(const std::string& coded) {
  std::string text = coded;
  // For example, "a@@b##c" becomes a, a blank line, b, then c on the next line.
  ReplaceAll(text, "@@", "\r\n\r\n");
  ReplaceAll(text, "##", "\r\n");
  return text;
}

// ---- Processes ----

HeadlessProcesses::HeadlessProcesses() {
  // The pop-up stand-in: reads the notice file in the folder it is given.
  Register("tavrin", [this](const std::vector<std::string>& args) {
    if (args.empty()) return 1;
    try {
      const auto lines = Files(args[0]).ReadLines("TMP_TAVRIN.DAT");
      notices_.push_back(DecodeNotice(lines.empty() ? std::string() : lines[0]));
    } catch (const RuntimeError&) {
      return 1;
    }
    return 0;
  });
  // The lawsuit module's stand-in decides nothing: it leaves the case file
  // as the game wrote it, so every suit stays in progress. Tests that play
  // the module register their own.
  Register("lawsuit", [](const std::vector<std::string>& args) { return args.size() == 1 ? 0 : 1; });
}

void HeadlessProcesses::Register(const std::string& name, Program program) {
  programs_[Lower(name)] = std::move(program);
}

void HeadlessProcesses::Unregister(const std::string& name) { programs_.erase(Lower(name)); }

bool HeadlessProcesses::Start(const std::string& path, const std::vector<std::string>& args,
                              bool wait) {
  const std::string name = BaseName(path);
  // Recorded before the lookup, so attempts to start an unknown program show up as well.
  started_.push_back({path, name, args, wait});
  auto it = programs_.find(Lower(name));
  if (it == programs_.end()) return false;
  // The program runs to its end here whatever wait says, and its exit code is dropped: true means
  // found and run, not succeeded.
  it->second(args);
  return true;
}

// ---- Printer ----

bool HeadlessPrinter::StartDoc(const std::string& name) {
  if (!has_printer_) return false;
  // The document begins with one empty page, because Text writes to the last page.
  docs_.push_back({name, {{}}, false});
  open_ = true;
  return true;
}

int HeadlessPrinter::TextWidth(const std::string& text) {
  // Each byte is 0.6 of the point size wide. Five characters at 10 points and 300 DPI give 5 * 10
  // * 300 * 6 / 720 = 125; dividing last keeps the rounding to one step.
  return static_cast<int>(text.size()) * font_.points * DpiX() * 6 / 720;
}

int HeadlessPrinter::LineHeight() { return font_.points * DpiX() * 12 / 720; }

void HeadlessPrinter::Text(int x, int y, const std::string& text) {
  if (open_) docs_.back().pages.back().push_back({x, y, font_, text});
}

void HeadlessPrinter::NewPage() {
  if (open_) docs_.back().pages.emplace_back();
}

void HeadlessPrinter::EndDoc() {
  if (open_) docs_.back().printed = true;
  open_ = false;
}

// The document stays in the list with printed still false, which tells it from a finished one.
void HeadlessPrinter::AbortDoc() { open_ = false; }

// ---- Platform ----

HeadlessPlatform::HeadlessPlatform(const std::string& folder, const std::string& program_name) {
  ui.SetClock(&clock);
  // The folder must be set first, as the program path and the picture folder are both built from
  // what Folder() returns.
  platform.files.SetFolder(folder);
  platform.program_path = platform.files.Folder() + program_name;
  ui.SetPictureFolder(platform.files.Folder(), program_name);
  platform.clock = &clock;
  platform.processes = &processes;
  platform.ui = &ui;
  platform.printer = &printer;
}

// ---- Temporary folders ----

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tess-XXXXXX").string();
  // mkdtemp fills in the X's within the string itself, hence the writable buffer.
  if (!::mkdtemp(tmpl.data())) Raise(kErrPathNotFound, "cannot make a temporary folder");
  path_ = tmpl + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

// Plain POSIX calls: the fuzz targets write a file for every input, and a
// file stream's buffer would cost more than the write itself.
void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const int fd = ::open((path_ + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  // A write may take fewer bytes than asked, so the loop goes on from what was done.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace tess::platform::headless
