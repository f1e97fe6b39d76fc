// Files in the program folder.
//
// The game keeps every file it reads or writes in its program folder. Names
// are looked up case-insensitively, because the shipped data files carry
// upper-case names that the game's code spells in several ways. Texts are the bytes
// the game holds (cp1252); lines written end with CR LF, and a file that is
// written replaces the old one only once it is complete (a temporary file in
// the same folder is renamed into place), so a crash never leaves half a file. Failures raise RuntimeError with the game's file error numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tess::platform {

class Files {
 public:
  // folder: the program folder (with or without a trailing "/").
  explicit Files(std::string folder = ".");

  // The folder with its trailing "/".
  const std::string& Folder() const { return folder_; }
  void SetFolder(const std::string& folder);

  // The full path a name resolves to: an existing entry that matches the name
  // case-insensitively, else the name as given. Absolute names stay as they
  // are, apart from the case-insensitive match of their last part.
  std::string Path(const std::string& name) const;

  // True for an existing regular file (read-only files count).
  bool Exists(const std::string& name) const;

  // Whole file as bytes. Missing file: error 53.
  std::string ReadAll(const std::string& name) const;
  // Lines without their line ends (CR LF, LF or a lone CR ends a line).
  std::vector<std::string> ReadLines(const std::string& name) const;

  // How a written file must survive a crash of the machine. A kept file is
  // flushed to disk before it is renamed into place and its folder after, so
  // that once WriteAll returns the new file is there even after a power cut.
  // A scratch file (read back and deleted by the same operation) skips both
  // flushes: a crash may lose it, never leaves half of it in its place.
  enum class Keep { kDurable, kScratch };

  // Writes the bytes as the whole file, replacing it atomically.
  void WriteAll(const std::string& name, const std::string& bytes, Keep keep = Keep::kDurable) const;
  // Writes each line followed by CR LF, replacing the file atomically.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;

  // Deletes the file; a missing file raises error 53.
  void Delete(const std::string& name) const;
  // Deletes the file when it exists; returns whether it did.
  bool DeleteIfExists(const std::string& name) const;

  // Modification time in seconds since the epoch; nullopt when missing.
  std::optional<int64_t> ModTime(const std::string& name) const;
  // Size in bytes; nullopt when missing.
  std::optional<int64_t> Size(const std::string& name) const;

  // Deletes the scratch files WriteAll left in `folder` (absolute, or within
  // the program folder; "" is the program folder) when the process
  // died while writing (".tmp-" and six letters or digits) that are at least
  // `min_age_seconds` old, so that a write going on in another process is
  // left alone. Returns how many it deleted; errors are ignored.
  int RemoveStaleScratch(const std::string& folder, int64_t min_age_seconds) const;
  // Deletes the file when it is a plain file at least `min_age_seconds` old;
  // returns whether it did. Errors are ignored.
  bool DeleteIfStale(const std::string& name, int64_t min_age_seconds) const;

  // The game's error number for an errno value of a failed file operation.
  static int ErrorNumberFor(int errno_value);

 private:
  std::string folder_;
};

}  // namespace tess::platform
