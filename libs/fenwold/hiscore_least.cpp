// Least version of the high-score library until it is built in full: it
// answers the query for the record and keeps no new records yet.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "libs/fenwold/fenwold.h"

namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// The score file in `folder`, its name matched without regard to case.
std::optional<fs::path> ScoreFile(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec))
    if (entry.is_regular_file(ec) && Upper(entry.path().filename().string()) == "SCORES.KLV")
      return entry.path();
  return std::nullopt;
}

// Field 2 of the record line: the text between the first and the second "|"
// read as a number and rounded; nothing when the line has no such field.
std::optional<double> StoredScore(std::string line) {
  line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
  const auto first = line.find('|');
  if (first == std::string::npos) return std::nullopt;
  const std::string field = line.substr(first + 1, line.find('|', first + 1) - first - 1);
  return std::nearbyint(std::strtod(field.c_str(), nullptr));
}

int32_t QueryRecord(const std::string& folder) {
  const auto path = ScoreFile(folder);
  if (!path) return 1;
  std::ifstream in(*path, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return 1;
  const auto score = StoredScore(line);
  if (!score) return 1;
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(*score, -kMax, kMax));
}

}  // namespace

extern "C" int32_t HiScore(int64_t score, tess::platform::ByteString name,
                           tess::platform::ByteString folder) {
  const std::string where = tess::platform::BytesText(folder);
  tess::platform::FreeBytes(name);
  tess::platform::FreeBytes(folder);
  if (score != -1) return 1;
  return QueryRecord(where);
}
