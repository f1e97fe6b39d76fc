// The parts company names are made of: invented surnames and places by
// language, the trade words of each industry and the legal suffixes of each
// country. Texts are UTF-8 here and become cp1252 bytes when written.
#pragma once

#include <span>
#include <string_view>

namespace worldgen {

enum class Lang {
  kEnglish, kGerman, kFrench, kItalian, kSpanish, kPortuguese, kDutch,
  kNordic, kJapanese, kKorean, kChinese, kIndian, kGreek, kTurkish, kRussian,
  kArabic, kSoutheastAsian, kCentralEuropean, kHebrew,
};

Lang LanguageOf(int country);

// Surnames and coined words that name a company.
std::span<const std::string_view> Roots(Lang lang);
// Invented English place names ("Tallowmere").
std::span<const std::string_view> PlaceRoots();

// The trade words of an operating industry (3..69) or of holding companies
// (70): "Petroleum", "Oil & Gas", ...
std::span<const std::string_view> IndustryWords(int industry);

// Legal suffixes of companies incorporated in a country; "" means none.
std::span<const std::string_view> LegalSuffixes(int country);

// Name patterns of banks and insurers; "{}" stands for the root.
std::span<const std::string_view> BankPatterns(Lang lang);
std::span<const std::string_view> InsurerPatterns(Lang lang);

}  // namespace worldgen
