// The world data file, the company-name file and the review report.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "text/cp1252.h"
#include "tools/worldgen/world.h"

namespace worldgen {
namespace {

// The reader takes a fixed number of characters after each key, so every
// value is padded to its width; a value that does not fit is a generator bug.
std::string Pad(const std::string& value, size_t width) {
  if (value.size() > width) throw std::logic_error("value too wide: " + value);
  return std::string(width - value.size(), ' ') + value;
}

// The leading blank parts the field from the one before: MAG= with 7 in width 2 gives " MAG= 7".
std::string Field(std::string_view key, const std::string& value, size_t width) {
  return " " + std::string(key) + Pad(value, width);
}

// A minus sign counts towards the width: -9 fits in 2, -10 throws.
std::string Field(std::string_view key, int value, size_t width) {
  return Field(key, std::to_string(value), width);
}

// A text value is filled up with blanks after it ("A" is "A  ").
std::string TextField(std::string_view key, const std::string& value, size_t width) {
  // std::min keeps the unsigned subtraction from wrapping when the value is too long; the value
  // then goes on uncut and Pad throws.
  return Field(key, value + std::string(width - std::min(width, value.size()), ' '), width);
}

// The name goes last because it is not padded to a fixed width.
std::string IndustryLine(const Industry& ind) {
  return "**IND=" + Pad(std::to_string(ind.num), 2) + Field("IDGRO%=", ind.idgro, 2) +
         Field("IDVOL%=", ind.idvol, 2) + " INDNAM=" + std::string(ind.name);
}

// One slot's line. An inactive slot ends after its state, as in "#0011 ST=0"; for an active one,
// fields that do not apply are left out.
std::string EntityLine(const Entity& e) {
  char number[8];
  std::snprintf(number, sizeof number, "#%04d", e.slot);
  std::string line = std::string(number) + Field("ST=", e.active ? 1 : 0, 1);
  if (!e.active) return line;
  if (!e.rating.empty()) line += TextField("CR=", e.rating, 3);
  if (e.lender > 0) line += Field("BA%=", e.lender, 2);
  // Size 0 is a class of its own and is written; only a negative size is left out.
  if (e.size >= 0) line += Field("MAG=", e.size, 2);
  if (e.industry >= 2 && e.industry <= 69) line += Field("GR%=", e.growth, 2);
  line += Field("DV%=", e.payout, 2);
  // A loss is negative and must be written, so only zero is skipped.
  if (e.profit != 0) line += Field("PL1=", e.profit, 5);
  if (e.cash > 0) line += Field("CASH=", e.cash, 5);
  if (e.bonds > 0) line += Field("JBOS=", e.bonds, 4) + TextField("BCOUP=", e.coupon, 10);
  return line;
}

void AddLine(std::string& out, const std::string& utf8) {
  out += tess::text::Utf8ToCp1252(utf8);
  out += "\r\n";
}

// The holder group in control as the game reckons it at the start: the
// largest single stake of 20 % or more.
const Stake* Controller(const World& world, int slot, int* holder) {
  // Stays null when no stake reaches 20 %; *holder is then untouched, so the caller must test the
  // result first.
  const Stake* best = nullptr;
  for (const Entity& h : world.all()) {
    for (const Stake& s : h.stakes) {
      // The strict comparison keeps the first of equal stakes in world order.
      if (s.held == slot && s.pct >= 20 && (!best || s.pct > best->pct)) {
        best = &s;
        *holder = h.slot;
      }
    }
  }
  return best;
}

}  // namespace

std::string WorldDataFile(const World& world) {
  std::string out;
  AddLine(out, "REM Tessarine world data: industries and entity slots 11 to 1600.");
  AddLine(out, "REM Made by tools/worldgen from its tables and fixed seed; edit those, not this file.");
  AddLine(out, "REM Amounts are millions of U.S. dollars. The fund slots stay free: the game");
  AddLine(out, "REM sets up its exchange-traded funds in them at each new game.");
  int industry = 0;
  for (const Entity& e : world.all()) {
    // The industry line goes out when the number changes, so entities of one industry must stand
    // together in world.all(), or the line would be repeated.
    if (e.industry != industry) {
      industry = e.industry;
      AddLine(out, IndustryLine(IndustryByNumber(industry)));
    }
    AddLine(out, EntityLine(e));
    // Stakes follow their holder's line, as 423>25% for a quarter of slot 423.
    for (const Stake& s : e.stakes) AddLine(out, std::to_string(s.held) + ">" + std::to_string(s.pct) + "%");
  }
  AddLine(out, "@END");
  return out;
}

// Inactive slots are listed too, since active is not tested here.
std::string CompanyNameFile(const World& world) {
  std::string out;
  for (const Entity& e : world.all()) {
    char head[16];
    std::snprintf(head, sizeof head, "%04d|%02d|", e.slot, e.country);
    std::string symbol = e.symbol;
    // "AB" is filled up to five characters; the max keeps resize from cutting a longer symbol.
    symbol.resize(std::max<size_t>(5, symbol.size()), ' ');
    AddLine(out, head + symbol + "|  " + e.name + " |");
  }
  AddLine(out, "@END");
  return out;
}

std::string LargestCompaniesReport(const World& world) {
  std::string out;
  for (const Industry& ind : Industries()) {
    std::vector<const Entity*> members;
    for (const Entity& e : world.all()) {
      if (e.active && e.industry == ind.num) members.push_back(&e);
    }
    if (members.empty()) continue;
    // Larger size class first, then more cash; the stable sort leaves full ties in world order.
    std::stable_sort(members.begin(), members.end(), [](const Entity* a, const Entity* b) {
      return a->size != b->size ? a->size > b->size : a->cash > b->cash;
    });
    out += std::to_string(ind.num) + " " + std::string(ind.name) + " (" +
           std::to_string(members.size()) + " active)\n";
    for (size_t i = 0; i < std::min<size_t>(5, members.size()); ++i) {
      const Entity& e = *members[i];
      char line[160];
      std::snprintf(line, sizeof line, "  %4d %-5s %-32s MAG %2d %-3s country %2d", e.slot,
                    e.symbol.c_str(), e.name.c_str(), e.size, e.rating.c_str(), e.country);
      out += line;
      int holder = 0;
      if (const Stake* s = Controller(world, e.slot, &holder)) {
        out += "  held " + std::to_string(s->pct) + "% by " + world[holder].symbol;
      }
      out += "\n";
    }
  }
  return out;
}

}  // namespace worldgen
