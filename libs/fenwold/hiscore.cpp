#include "libs/fenwold/hiscore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ui.h"

namespace tess::fenwold {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A number as the game writes it: one blank in front unless negative.
std::string NumText(int64_t v) { return (v < 0 ? "" : " ") + std::to_string(v); }

// The score file in `folder`, its name matched without regard to case;
// error 53 when there is none.
fs::path ScoreFile(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec))
    if (entry.is_regular_file(ec) && Upper(entry.path().filename().string()) == kScoreFile)
      return entry.path();
  Raise(kErrFileNotFound, "no score file");
}

// The record read back as one text field: what stands between the quotes
// of the first line (the whole line when it is not quoted). An empty file
// has no field to read.
std::string ReadRecord(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Raise(kErrPermission, "score file unreadable");
  std::string line;
  if (!std::getline(in, line)) Raise(kErrPastEnd, "empty score file");
  line = line.substr(0, line.find('\r'));
  const auto open = line.find_first_not_of(' ');
  if (open == std::string::npos || line[open] != '"') return Trim(line);
  return line.substr(open + 1, line.find('"', open + 1) - open - 1);
}

std::vector<std::string> Fields(const std::string& record) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t bar = record.find('|'); bar != std::string::npos; bar = record.find('|', from)) {
    fields.push_back(record.substr(from, bar - from));
    from = bar + 1;
  }
  fields.push_back(record.substr(from));
  fields.resize(std::max<size_t>(fields.size(), 3));
  return fields;
}

// The record as the library writes it: text without control bytes, split
// into at least the name, the score and the date. A file of another kind
// (binary, or cut to one field) is a type mismatch, so that the player is
// told and a real score does not overwrite it unseen.
std::vector<std::string> RecordFields(const std::string& record) {
  for (const char c : record)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') Raise(kErrTypeMismatch, "score record is no text");
  std::vector<std::string> fields = Fields(record);
  if (std::count(record.begin(), record.end(), '|') < 2) Raise(kErrTypeMismatch, "score record too short");
  return fields;
}

// The stored score: the whole field one number, rounded. No number is a
// type mismatch; one beyond what a score can be (a 64-bit whole number) is
// an overflow.
double StoredScore(const std::string& field) {
  const std::string t = Trim(field);
  const char* start = t.c_str();
  char* end = nullptr;
  const bool digit = !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) ||
                                    ((t[0] == '-' || t[0] == '+' || t[0] == '.') && t.size() > 1));
  const double v = digit ? std::strtod(start, &end) : 0;
  if (!digit || end != start + t.size() || std::isnan(v)) Raise(kErrTypeMismatch, "score is not a number");
  constexpr double kMost = 9.2e18;
  // A score is what a player ended with, never below nothing.
  if (!(v >= 0 && v < kMost)) Raise(kErrOverflow, "score out of range");
  return std::nearbyint(v);
}

// The letters of the check code that carry the score's digits: digit d is
// written as the d-th or the (d + 10)-th letter of the alphabet, drawn at
// random; twelve letters of any kind follow.
constexpr int kDigitLetterSpan = 10;
constexpr size_t kCodeTailLetters = 12;

bool CarriesDigit(char letter, char digit) {
  const int at = letter - 'A';
  return at >= 0 && at < 2 * kDigitLetterSpan && at % kDigitLetterSpan == digit - '0';
}

// The check code the library writes with a record: upper-case letters, one
// for each digit of the score that carries that digit, then twelve more. A
// record whose code does not fit its score was not written by the library
// (or was changed since): a type mismatch, so that it is neither shown nor
// replaced unseen. A record of 0 is the one a program folder starts with,
// which no score of the library's writing can be (a record is written only
// for a score above the stored one): its code is only of the right shape.
void CheckCodeFits(const std::string& field, double score) {
  const std::string code = Trim(field);
  const std::string digits = std::to_string(static_cast<long long>(score));
  const bool letters = std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  bool fits = letters && code.size() == digits.size() + kCodeTailLetters;
  for (size_t i = 0; fits && score > 0 && i < digits.size(); ++i) fits = CarriesDigit(code[i], digits[i]);
  if (!fits) Raise(kErrTypeMismatch, "check code does not fit the score");
}

// "123456" as "123,456".
std::string Grouped(double v) {
  const std::string digits = std::to_string(static_cast<long long>(std::fabs(v)));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (v < 0 ? "-" : "") + out;
}

std::string Today(platform::Clock* clock) {
  int year = 0, month = 0, day = 0;
  if (clock) {
    const platform::LocalTime t = clock->Now();
    year = t.year, month = t.month, day = t.day;
  } else {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    year = tm.tm_year + 1900, month = tm.tm_mon + 1, day = tm.tm_mday;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month % 100, day % 100, year % 10000);
  return buf;
}

// A letter for each digit of the score, then twelve drawn at random.
std::string CheckCode(std::mt19937& letters, int64_t score) {
  std::uniform_int_distribution<int> any(0, 25), tens(0, 1);
  std::string code;
  for (const char d : std::to_string(score))
    if (std::isdigit(static_cast<unsigned char>(d)))
      code += static_cast<char>('A' + (d - '0') + kDigitLetterSpan * tens(letters));
  for (size_t i = 0; i < kCodeTailLetters; ++i) code += static_cast<char>('A' + any(letters));
  return code;
}

std::string SafeName(std::string name) {
  for (char& c : name) {
    if (c == '"') c = '\'';
    else if (c == '|') c = '/';
    else if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  return name;
}

// Replaces the score file with the one record as the game replaces its
// files: a temporary file, flushed to disk, renamed into place; a failed
// write leaves the old record, and a crash one record or the other.
void WriteRecord(const fs::path& path, const std::string& record) {
  const fs::path file = fs::absolute(path);
  platform::Files(file.parent_path().string()).WriteAll(file.string(), '"' + record + "\"\r\n");
}

void Show(Session& s, const std::string& text, platform::Icon icon) {
  if (!s.ui) return;
  platform::MessageBoxSpec box{text, kBoxCaption, platform::Buttons::kOk, icon};
  box.system_modal = true;
  s.ui->MessageBox(box);
}

int32_t ClampedScore(double stored) {
  constexpr double kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(stored, kMin, kMax));
}

int32_t Examine(Session& s, int64_t score, const std::string& name, const std::string& folder) {
  const fs::path path = ScoreFile(folder);
  const std::vector<std::string> fields = RecordFields(ReadRecord(path));
  const double stored = StoredScore(fields[1]);
  CheckCodeFits(fields.size() > 3 ? fields[3] : std::string(), stored);
  if (score > stored) {
    // Clearing the file's attributes, as a low score once did, has nothing
    // to clear on this system.
    WriteRecord(path, ScoreRecord(s, score, name, Today(s.clock)));
    return 2;
  }
  if (score != -1) return 1;
  if (stored > 100)
    Show(s, "Best score to date (in U.S. dollars) is $" + Grouped(stored) + ", by " + Trim(fields[0]) + " on " +
                Trim(fields[2]) + ".",
         platform::Icon::kInformation);
  return ClampedScore(stored);
}

}  // namespace

std::string ScoreRecord(Session& s, int64_t score, const std::string& name, const std::string& date) {
  return SafeName(name) + " | " + NumText(score) + " | " + date + " | " + CheckCode(s.letters, score) + " |";
}

int32_t OfferScore(Session& s, int64_t score, const std::string& name, const std::string& folder) {
  if (score != -1) {
    if (s.offered) return 1;
    s.offered = true;
  }
  int err = 0;
  try {
    return Examine(s, score, name, folder);
  } catch (const RuntimeError& e) {
    err = e.number();
  } catch (const std::exception&) {
    err = kErrPermission;
  }
  if (err == kErrFileNotFound)
    Show(s, std::string("Unable to find file ") + kScoreFile + " at " + folder, platform::Icon::kExclamation);
  else
    Show(s, "Error #" + NumText(err) + " in FENWOLD.DLL", platform::Icon::kExclamation);
  return 1;
}

}  // namespace tess::fenwold
