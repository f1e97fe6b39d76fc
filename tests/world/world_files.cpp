/*
 * Turns the bytes of the two world files into records, collecting complaints as notices along the
 * way instead of stopping at the first. For the world file, CrLfLines cuts the lines and
 * Reader::Take sends each to the handler for its kind. The order of lines matters: a company
 * belongs to the industry heading read last, and a holding to the company read last. The names
 * file needs no such state, as each of its lines is split at the bars and stands alone.
 */
#include "world_files.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace worldtest {
namespace {

// Strips spaces only, not tabs or line ends. For "  AB " the first letter is at 2 and the last at
// 3, so 3 - 2 + 1 = 2 characters are kept.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Accepts an optional minus and then digits only; an empty string, a lone "-" and "+5" are
// refused.
bool IsNumber(const std::string& s) {
  size_t i = s.starts_with('-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

// The reader's view of one line: values of fixed width after their keys.
class Line {
 public:
  // Keeps references, so the text and the notices must outlive the Line.
  Line(const std::string& text, std::vector<std::string>& notices)
      : text_(text), notices_(notices) {}

  bool Has(const std::string& key) const { return text_.find(key) != std::string::npos; }

  // Takes the first place where the key occurs. The result is empty without the key and shorter
  // than the width when the line ends early.
  std::string Text(const std::string& key, size_t width) const {
    const size_t at = text_.find(key);
    return at == std::string::npos ? "" : text_.substr(at + key.size(), width);
  }

  // A number that fills its field right-aligned, as the writer must pad it.
  int Number(const std::string& key, size_t width) const {
    const std::string raw = Text(key, width);
    const std::string value = Trim(raw);
    // In a field of four, "  12" passes and "12  " is noted. A field cut short by the end of the
    // line passes too, since Take has trimmed the line. An absent key gives an empty value, hence
    // a notice and 0.
    if (!IsNumber(value) || (raw.size() == width && raw.back() == ' ')) {
      notices_.push_back("badly padded " + key + " in: " + text_);
      return 0;
    }
    return std::stoi(value);
  }

 private:
  const std::string& text_;
  std::vector<std::string>& notices_;
};

bool KnownRating(const std::string& r) {
  for (const char* known : {"AAA", "AA", "A", "BBB", "BB", "B", "CCC", "CC", "C", "D"}) {
    if (r == known) return true;
  }
  return false;
}

bool CouponForm(const std::string& c) {
  return c.size() == 10 && IsNumber(c.substr(0, 4)) && c[4] == '@' &&
         IsNumber(c.substr(5, 2)) && c[7] == '.' && IsNumber(c.substr(8, 2));
}

struct Reader {
  WorldData data;
  // 0 in either of these means that no such line has been read yet.
  int industry = 0;
  int entity = 0;

  void Note(const std::string& what, const std::string& line) {
    data.notices.push_back(what + ": " + line);
  }

  void IndustryLine(const std::string& text) {
    Line line(text, data.notices);
    if (!line.Has("**IND=")) return Note("no industry number", text);
    industry = line.Number("**IND=", 2);
    if (industry < 1 || industry > 71) return Note("industry outside its table", text);
    IndustryRecord& rec = data.industries[industry];
    // Growth and volatility are demanded of industries 3 to 69 only; elsewhere they may be absent
    // and stay 0.
    const bool operating = industry >= 3 && industry <= 69;
    if (line.Has("IDGRO%=")) rec.idgro = line.Number("IDGRO%=", 2);
    else if (operating) Note("no growth rate", text);
    if (line.Has("IDVOL%=")) rec.idvol = line.Number("IDVOL%=", 2);
    else if (operating) Note("no volatility", text);
    if (!line.Has("INDNAM=")) return Note("no industry name", text);
    // The name runs to the end of the line, so no other value can follow it.
    rec.name = text.substr(text.find("INDNAM=") + 7);
  }

  void CompanyLine(const std::string& text) {
    Line line(text, data.notices);
    entity = line.Number("#", 4);
    if (entity < 11 || entity > 1600) return Note("entity outside its table", text);
    // A repeated slot goes on into the same record: values read later replace the earlier ones,
    // and further holdings are added to its list.
    if (data.entities.contains(entity)) Note("entity listed twice", text);
    EntityRecord& e = data.entities[entity];
    e.industry = industry;
    if (industry == 0) Note("no industry for the company", text);
    if (!line.Has("ST=")) return Note("no ST=", text);
    e.st = line.Number("ST=", 1);
    if (e.st < 0 || e.st > 1) Note("ST= out of range", text);
    // An inactive slot's other values are not read, so they keep their defaults.
    if (e.st == 0) return;
    Values(line, e, text);
  }

  void Values(const Line& line, EntityRecord& e, const std::string& text) {
    if (line.Has("CR=")) {
      e.rating = Trim(line.Text("CR=", 3));
      if (!KnownRating(e.rating)) Note("rating matches no loan row", text);
    }
    if (line.Has("JBOS=")) {
      e.bonds = line.Number("JBOS=", 4);
      // A bond count needs a coupon: without BCOUP= the text is empty and fails the form.
      e.coupon = line.Text("BCOUP=", 10);
      if (!CouponForm(e.coupon)) Note("no bond description", text);
    }
    if (line.Has("BA%=")) e.lender = line.Number("BA%=", 2);
    else if (e.industry > 1) Note("no lender bank", text);
    if (line.Has("MAG=")) e.size = line.Number("MAG=", 2);
    if (line.Has("GR%=")) e.growth = line.Number("GR%=", 2);
    if (line.Has("DV%=")) e.payout = line.Number("DV%=", 2);
    if (line.Has("PL1=")) e.profit = line.Number("PL1=", 5);
    if (line.Has("CASH=")) e.cash = line.Number("CASH=", 5);
    else if (e.industry == 1) Note("bank without cash", text);
  }

  // "412>25%" becomes the pair 412 and 25 in the current company's list. A line without ">" is
  // passed over silently.
  void HoldingLine(const std::string& text) {
    const size_t gt = text.find('>');
    if (gt == std::string::npos) return;
    if (entity == 0) return Note("holding before any company", text);
    std::string pct = text.substr(gt + 1);
    if (pct.ends_with('%')) pct.pop_back();
    const std::string held = Trim(text.substr(0, gt));
    if (!IsNumber(held) || !IsNumber(Trim(pct))) return Note("unreadable holding", text);
    auto& stakes = data.entities[entity].stakes;
    stakes.emplace_back(std::stoi(held), std::stoi(pct));
    if (stakes.size() > 15) Note("more than 15 holdings", text);
  }

  void Take(const std::string& raw) {
    const std::string text = Trim(raw);
    // Remarks go first, because their text may contain the marks tested for below. A line that
    // matches none of them is taken as a holding.
    if (text.starts_with("REM") || text.empty()) return;
    if (text.find("**IND") != std::string::npos) return IndustryLine(text);
    if (text.find("@END") != std::string::npos) {
      // Only a line that is exactly "@END" ends the file. With other text around it the line is
      // dropped, reading goes on, and the missing end is noted.
      data.ended = text == "@END";
      return;
    }
    if (text.find('#') != std::string::npos) return CompanyLine(text);
    HoldingLine(text);
  }
};

}  // namespace

// Text after the last CR LF is noted and left out of the result; empty input gives no lines and no
// notice.
std::vector<std::string> CrLfLines(const std::string& bytes, std::vector<std::string>& notices) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      notices.push_back("last line without CR LF");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    if (lines.back().find_first_of("\r\n") != std::string::npos) notices.push_back("lone CR or LF");
    at = end + 2;
  }
  return lines;
}

WorldData ReadWorldData(const std::string& bytes) {
  Reader reader;
  // The whole file is split before the first line is taken, so faulty line ends after "@END" are
  // noted as well.
  for (const std::string& line : CrLfLines(bytes, reader.data.notices)) {
    if (reader.data.ended) break;
    reader.Take(line);
  }
  if (!reader.data.ended) reader.data.notices.push_back("no @END line");
  return reader.data;
}

NameData ReadNames(const std::string& bytes) {
  NameData data;
  for (const std::string& line : CrLfLines(bytes, data.notices)) {
    if (line.find("@END") != std::string::npos) break;
    std::vector<std::string> fields;
    std::stringstream in(line);
    // "11|0|ABC|Some Bank" gives slot, country, symbol and name; fields beyond the fourth are
    // ignored.
    for (std::string f; std::getline(in, f, '|');) fields.push_back(f);
    if (fields.size() < 4 || !IsNumber(fields[0]) || !IsNumber(fields[1])) {
      data.notices.push_back("unreadable name line: " + line);
      continue;
    }
    const int n = std::stoi(fields[0]);
    if (data.names.contains(n)) data.notices.push_back("entity named twice: " + line);
    // For a slot named twice the later line wins, after the notice.
    data.names[n] = {std::stoi(fields[1]), Trim(fields[2]), Trim(fields[3])};
  }
  return data;
}

// Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace worldtest
