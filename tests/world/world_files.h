// A small reader of the shipped world files, stricter than the game's: it
// takes the fixed-width values the game takes and also notes every value that
// is not cleanly padded, so a shifted field shows up here and not in play.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace worldtest {

struct IndustryRecord {
  int idgro = 0;
  int idvol = 0;
  std::string name;
};

struct EntityRecord {
  int industry = 0;
  int st = 0;
  std::string rating;  // as read, trimmed; empty when absent
  int lender = 0;      // 0 when absent
  int size = -1;       // -1 when absent
  int growth = 0;
  int payout = 0;
  int profit = 0;
  int cash = -1;       // -1 when absent
  int bonds = 0;
  std::string coupon;
  std::vector<std::pair<int, int>> stakes;  // held entity, percentage
};

struct WorldData {
  std::map<int, IndustryRecord> industries;
  std::map<int, EntityRecord> entities;
  std::vector<std::string> notices;  // what the game would complain about
  bool ended = false;                // the "@END" line was read
};

struct NameRecord {
  int country = -1;
  std::string symbol;
  std::string name;  // cp1252 bytes
};

struct NameData {
  std::map<int, NameRecord> names;
  std::vector<std::string> notices;
};

// Splits at CR LF; a lone CR or LF is a notice.
std::vector<std::string> CrLfLines(const std::string& bytes, std::vector<std::string>& notices);

WorldData ReadWorldData(const std::string& bytes);
NameData ReadNames(const std::string& bytes);

std::string ReadFileBytes(const std::string& path);

}  // namespace worldtest
