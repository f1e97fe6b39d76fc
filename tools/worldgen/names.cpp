// Names and ticker symbols of every slot, dormant ones included (a dormant
// identity is handed to the next entity founded nearby).
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "setup/world_symbols.h"
#include "text/cp1252.h"
#include "tools/worldgen/name_parts.h"
#include "tools/worldgen/world.h"

namespace worldgen {
namespace {

// The views point at string literals or other constants, which must outlive the table. An empty
// symbol marks a special slot, whose symbol ChooseNames fetches separately.
struct FixedName {
  int slot;
  std::string_view name;
  std::string_view symbol;
};

constexpr FixedName kFundNames[] = {
    {kBitcoinTrust, "BITCOIN TRUST", tess::kBitcoinTrustSymbol},
    {kEthereumTrust, "ETHEREUM TRUST", tess::kEthereumTrustSymbol},
    {1581, "PRUDENCE GOV'T SECURITIES", "GOVB"},
    {1582, "BLUE CHIP FIXED INCOME", "BCFI"},
    {1583, "HIGH INCOME BOND FUND", "HINC"},
    {1584, "AGGRESSIVE GROWTH SHARES", "BULL"},
    {1585, "ULTRA-SHORT LEVERAGE FUND", "BEAR"},
    {1586, "AUTOMOTIVE SECTOR SHARES", "ZAUTO"},
    {1587, "HIGH TECH SECTOR SHARES", "ZTECH"},
    {1588, "ENERGY SECTOR SHARES", "ZNRGY"},
    {1589, "FOOD & BEVERAGE SHARES", "ZFOOD"},
    {1590, "HEALTH CARE SECTOR SHARES", "ZHLTH"},
    {1591, "RETAIL SECTOR SHARES", "ZSHOP"},
    {1592, "TRANSPORTATION SHARES", "ZTRAN"},
    {1593, "EAST ASIA EQUITY SHARES", "ZASIA"},
    {1594, "HEAVY INDUSTRY SHARES", "ZHEVY"},
    {1595, "FINANCIAL SECTOR SHARES", "ZFINL"},
    {1596, "CONSUMER GOODS SHARES", "ZCONS"},
    {1597, "REAL ESTATE SECTOR SHARES", "ZREAL"},
    {1598, "SERVICES SECTOR SHARES", "ZSERV"},
    {1599, "NATURAL RESOURCES SHARES", "ZNATR"},
    {1600, "BASIC MATERIALS SHARES", "ZBASC"},
};

// The special slots' names go with their symbols (setup/world_symbols.h).
constexpr FixedName kSpecialNames[] = {
    {140, "Brennock Motor Company", ""},   {423, "Vantrell Aerospace Corp.", ""},
    {621, "Quillon Computer Corp.", ""},   {954, "Zephyra Networks Inc.", ""},
    {959, "Kestovia Online Inc.", ""},     {1499, "Quenby & Hathersage Holdings", ""},
    {620, "Juvenna Computing Inc.", ""},   {1431, "Kazurai Motor Co., Ltd.", ""},
};

// Counts UTF-8 bytes, before the conversion to cp1252.
constexpr size_t kMaxNameLength = 32;
// Legal suffixes and filler words that a symbol skips.
const std::set<std::string> kSymbolSkips = {
    "CORP", "INC", "CO", "LTD", "GROUP", "PLC", "AG", "SE", "SA", "SPA", "SAB", "NV",
    "AB", "ASA", "AS", "OYJ", "HF", "KK", "BHD", "TBK", "PCL", "PJSC", "SAE", "DD",
    "FIRST", "OF", "THE", "AND", "SONS", "BANK", "BANCO", "BANCA", "BANQUE", "CREDIT",
    "CREDITO", "SEGUROS"};

// Upper-case ASCII letters of a name, accents dropped, split into words.
std::vector<std::string> SymbolWords(const std::string& name) {
  // Indexed by the cp1252 byte minus 0xC0, so it needs exactly 64 characters. For example, ü is
  // 0xFC, index 60, which holds U. A space marks a character without a plain letter and ends the
  // word.
  static constexpr std::string_view kFold =
      "AAAAAAACEEEEIIIIDNOOOOO OUUUUY  AAAAAAACEEEEIIIIDNOOOOO OUUUUY Y";
  std::vector<std::string> words(1);
  for (unsigned char c : tess::text::Utf8ToCp1252(name)) {
    char letter = 0;
    if (std::isalpha(c) && c < 128) letter = static_cast<char>(std::toupper(c));
    if (c >= 0xC0) letter = kFold[c - 0xC0];
    if (letter == ' ' || letter == 0) {
      if (c == '.' || c == '\'') continue;  // "S.p.A." and "Gov't" stay one word
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  // Empty entries must go because Symbol reads the first letter of the first word. A name made
  // only of skipped words yields an empty list.
  std::erase_if(words, [](const std::string& w) { return w.empty() || kSymbolSkips.contains(w); });
  return words;
}

// Keeps the record of names, symbols and roots already given out. Fixed has to run for all preset
// slots before the first call of Name, or a generated name could take a preset name, symbol or
// root.
class Namer {
 public:
  Namer(World& world, tess::Rng& rng) : world_(world), rng_(rng) {}

  void Fixed(const FixedName& f, std::string_view symbol) {
    Entity& e = world_[f.slot];
    e.name = f.name;
    e.symbol = symbol;
    names_.insert(Key(e.name));
    symbols_.insert(e.symbol);
    // The special names keep their roots to themselves.
    for (size_t at = 0; at != std::string::npos;) {
      const size_t end = e.name.find(' ', at);
      // A count of 99 is above both limits in Root, which blocks the word there. The lookup is
      // case-sensitive, so Brennock is blocked as a root, while words in capitals from the fund
      // names match none.
      uses_[e.name.substr(at, end - at)] = 99;
      at = end == std::string::npos ? end : end + 1;
    }
  }

  // Draws until a text is short enough and new, ignoring case. A rejected text still uses up its
  // root, since Root has already counted it. After 500 failures the name stays empty and the
  // symbol is built from CORP.
  void Name(Entity& e) {
    if (!e.name.empty()) return;
    for (int tries = 0; tries < 500; ++tries) {
      std::string name = Compose(e);
      if (name.size() <= kMaxNameLength && names_.insert(Key(name)).second) {
        e.name = name;
        break;
      }
    }
    e.symbol = Symbol(e.name);
  }

 private:
  static std::string Key(std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
  }

  template <typename List>
  std::string_view Pick(const List& list) {
    return list[static_cast<size_t>(rng_.Range(0, static_cast<int64_t>(std::size(list)) - 1))];
  }

  // A root of the language not yet used too often nor in the same industry;
  // English once the language's own roots run out.
  std::string Root(Lang lang, int industry) {
    // When another language falls back to English its limit stays 5, so an English root can be
    // used a fifth time that way.
    const int most = lang == Lang::kEnglish ? 4 : 5;
    for (int tries = 0; tries < 200; ++tries) {
      const bool english = tries >= 40 || lang == Lang::kEnglish;
      const std::string_view root = english && rng_.Rnd() < 0.2 ? Pick(PlaceRoots())
                                    : english                   ? Pick(Roots(Lang::kEnglish))
                                                                : Pick(Roots(lang));
      int& uses = uses_[std::string(root)];
      // The order matters: the pair is recorded only if the root still has uses left. The
      // insertion fails when the industry already has this root, which also keeps the two roots of
      // a partnership name different.
      if (uses < most && inIndustry_.insert({industry, std::string(root)}).second) {
        ++uses;
        return std::string(root);
      }
    }
    throw std::runtime_error("name roots exhausted");
  }

  static std::string Fill(std::string_view pattern, const std::string& root) {
    std::string out(pattern);
    out.replace(out.find("{}"), 2, root);
    return out;
  }

  std::string Compose(const Entity& e) {
    const Lang lang = LanguageOf(e.country);
    if (e.industry == kBankIndustry) return Fill(Pick(BankPatterns(lang)), Root(lang, e.industry));
    if (e.industry == kInsurerIndustry) return Fill(Pick(InsurerPatterns(lang)), Root(lang, e.industry));
    return CompanyName(e, lang);
  }

  std::string CompanyName(const Entity& e, Lang lang) {
    const std::string root = Root(lang, e.industry);
    if (e.industry == 37 && rng_.Rnd() < 0.4) return root + ", " + Root(lang, e.industry) + " & Co.";
    if (e.industry == 36 && rng_.Rnd() < 0.4) return root + " & " + Root(lang, e.industry);
    const std::string_view word = Pick(IndustryWords(e.industry));
    std::string name = root + " " + std::string(word);
    const std::string_view suffix = Pick(LegalSuffixes(e.country));
    const bool complete = word.ends_with("Company") || word.ends_with("Group") ||
                          word.starts_with("&") || word == "Brothers";
    // The strict comparison leaves one byte for the space. Abbotsley Electronic Systems has 28
    // bytes: Co. brings it to exactly 32 and is added, while Inc. would make 33 and is left out.
    if (!suffix.empty() && !complete && name.size() + suffix.size() < kMaxNameLength) {
      name += " " + std::string(suffix);
    }
    return name;
  }

  bool Usable(const std::string& s) const {
    return s.size() == 5 && !symbols_.contains(s) && s.find_first_of("XYFQ", 4) == std::string::npos;
  }

  // Tries readable mixes of the first two words, then random ones. Abbotsley Steel Corp. gives
  // ABBST, ABBOS, ABSTE and ABBOT in that order. All 400 random candidates are drawn even if the
  // first one is free, so the number of draws does not depend on which symbols are taken.
  std::string Symbol(const std::string& name) {
    std::vector<std::string> w = SymbolWords(name);
    if (w.empty()) w.push_back("CORP");
    std::string letters;
    for (const std::string& word : w) letters += word;
    const std::string& a = w[0];
    const std::string b = w.size() > 1 ? w[1] : a.substr(std::min<size_t>(a.size(), 3));
    std::vector<std::string> tries = {a.substr(0, 3) + b.substr(0, 2), a.substr(0, 4) + b.substr(0, 1),
                                      a.substr(0, 2) + b.substr(0, 3), a.substr(0, 5)};
    for (int k = 0; k < 400; ++k) {
      std::string s(1, a[0]);
      // The first 200 candidates use the letters of the name. The rest use an alphabet without F,
      // Q, X and Y, so their last letter always passes Usable.
      const std::string& from = k < 200 ? letters : std::string("ABCDEGHIJKLMNOPRSTUVWZ");
      while (s.size() < 5) s += from[static_cast<size_t>(rng_.Range(0, static_cast<int64_t>(from.size()) - 1))];
      tries.push_back(s);
    }
    for (const std::string& s : tries) {
      if (Usable(s)) {
        symbols_.insert(s);
        return s;
      }
    }
    // Reached only when all 404 candidates are taken or unusable; the entity then has no symbol.
    return "";
  }

  World& world_;
  tess::Rng& rng_;
  std::set<std::string> names_;
  std::set<std::string> symbols_;
  std::map<std::string, int> uses_;
  std::set<std::pair<int, std::string>> inIndustry_;
};

}  // namespace

// The order of the loops is part of the result: preset names are registered first, and Name then
// skips those slots because their names are no longer empty.
void ChooseNames(World& world, tess::Rng& rng) {
  Namer namer(world, rng);
  for (const FixedName& f : kFundNames) namer.Fixed(f, f.symbol);
  for (const FixedName& f : kSpecialNames) namer.Fixed(f, tess::SpecialSymbol(f.slot));
  for (Entity& e : world.all()) namer.Name(e);
}

}  // namespace worldgen
