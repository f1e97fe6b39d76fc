// The names a player finds on the screen, gathered from the windows, menus
// and input boxes as the game built them on the scripted platform, and the
// names a help topic or a start text sends the player to, read from the
// text itself: so a text that names a button, a menu item or a window the
// game does not have is caught, whatever the text says.
#pragma once

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace tess::testing {

// A name as the player reads it: without the access-key ampersand, with
// single blanks, in capitals.
inline std::string PlainName(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') continue;
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Where `name` stands in `shown` as whole words, from `from` on; npos when
// it does not.
inline std::size_t FindWords(const std::string& shown, const std::string& name, std::size_t from = 0) {
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  if (name.empty()) return std::string::npos;
  for (std::size_t at = shown.find(name, from); at != std::string::npos; at = shown.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !word(shown[at - 1]) || !word(name.front())) &&
        (end == shown.size() || !word(shown[end]) || !word(name.back())))
      return at;
  }
  return std::string::npos;
}

inline bool HoldsWords(const std::string& shown, const std::string& name) {
  return FindWords(shown, name) != std::string::npos;
}

// A menu item's name as the menu shows it: the words before a colon, after
// which an item shows its setting ("Reselect Currency: (USA)").
inline std::string MenuItemName(const std::string& text) { return PlainName(text.substr(0, text.find(':'))); }

class ShownNames {
 public:
  // A word that a caption shows in place of the selected company: "XYZ"
  // while none is selected, or the symbol of the one selected.
  void StandIn(const std::string& word) { stand_ins_.push_back(PlainName(word)); }

  // A text on the screen; a caption with the selected company's word in it
  // ("Buy XYZ Stock") counts with and without the word.
  void Add(const std::string& text) {
    const std::string plain = PlainName(text);
    if (plain.empty()) return;
    shown_.push_back(plain);
    for (const std::string& word : stand_ins_) {
      const std::string without = std::regex_replace(plain, std::regex("\\b" + word + "\\b ?"), "");
      if (without != plain) shown_.push_back(PlainName(without));
    }
  }

  // A menu and the pop-ups and items under it; an item of a pop-up titled
  // `title` is also kept as the path "TITLE / ITEM".
  void AddMenu(const platform::headless::HeadlessUi& ui, platform::MenuHandle menu, const std::string& title = "") {
    for (const auto& item : ui.MenuItems(menu)) {
      if (item.separator) continue;
      Add(item.text);
      if (!title.empty()) menu_paths_.push_back(PlainName(title) + " / " + MenuItemName(item.text));
      if (item.popup != 0) AddMenu(ui, item.popup, item.text);
    }
  }

  // Every window the game built so far, open or closed since, with its
  // controls and menus, and the titles and questions of the input boxes.
  void AddEverythingBuilt(const platform::headless::HeadlessUi& ui) {
    for (platform::FormHandle h : ui.Forms()) {
      const auto& form = *ui.State(h);
      Add(form.caption);
      for (const auto& c : form.controls) Add(c.text);
      if (form.menu_bar != 0) AddMenu(ui, form.menu_bar);
    }
    for (const auto& input : ui.Inputs()) {
      Add(input.title);
      Add(input.prompt);
    }
  }

  // A name a text gives. A full stop after it may end the sentence; a name
  // of two ("New Game / Restart", "Physical Commodities or List
  // Cryptocurrencies") is there when each of the two is.
  bool Has(const std::string& name) const {
    const std::string plain = PlainName(name);
    if (Shown(plain)) return true;
    if (plain.size() > 1 && plain.back() == '.' && Shown(plain.substr(0, plain.size() - 1))) return true;
    for (const char* joint : {" / ", " OR "}) {
      const std::size_t at = plain.find(joint);
      if (at != std::string::npos)
        return Has(plain.substr(0, at)) && Has(plain.substr(at + std::string(joint).size()));
    }
    return false;
  }

  // Whether a pop-up titled `menu` has an item of that very name.
  bool HasMenuItem(const std::string& menu, const std::string& item) const {
    const std::string path = PlainName(menu) + " / " + PlainName(item);
    return std::find(menu_paths_.begin(), menu_paths_.end(), path) != menu_paths_.end();
  }

  std::size_t size() const { return shown_.size(); }

 private:
  // "..." in a name stands for the word a caption puts there ("CLOSE ALL
  // ... OPTIONS"): the parts around it come in that order in one text.
  bool Shown(const std::string& plain) const {
    if (plain.empty()) return false;
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
      const std::size_t at = plain.find(" ... ", from);
      parts.push_back(plain.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 5;
    }
    for (const std::string& s : shown_) {
      std::size_t at = 0;
      bool all = true;
      for (const std::string& part : parts) {
        const std::size_t found = FindWords(s, part, at);
        if (found == std::string::npos) {
          all = false;
          break;
        }
        at = found + part.size();
      }
      if (all) return true;
    }
    return false;
  }

  std::vector<std::string> stand_ins_ = {"XYZ"};
  std::vector<std::string> shown_;
  std::vector<std::string> menu_paths_;
};

namespace shown_names_detail {

// A name in a text: capitalised words, with "or", "to", "of" or "a" between
// them ("Set Price or Rate Alert", "Sweep Cash to Margin Acct.?").
inline const std::string kName =
    R"((?:[A-Z0-9][\w.'?/-]*|\.\.\.)(?: (?:(?:or|to|of|a) )*(?:[A-Z0-9][\w.'?/-]*|\.\.\.))*)";

// A name without the word that opens the sentence ("The Borrow button",
// "Each button"): nothing is left of a sentence's opening word alone.
inline std::string WithoutArticle(const std::string& name) {
  for (const std::string article : {"The", "A", "An", "Its", "Each", "This", "These", "Your", "Every"}) {
    if (name == article) return "";
    if (name.rfind(article + " ", 0) == 0) return name.substr(article.size() + 1);
  }
  return name;
}

// A run of words in capitals ("CALC PRICES", "CLOSE ALL ... OPTIONS") of at
// least four capitals: the help writes the captions of capitalised
// buttons that way. Shorter runs ("OK", "U.S.") and forms such as
// "MM/YYYY" are left aside.
inline void CapitalRuns(const std::string& paragraph, std::vector<std::string>& out) {
  std::string run;
  int capitals = 0;
  const auto end_run = [&] {
    if (capitals >= 4) out.push_back(run);
    run.clear();
    capitals = 0;
  };
  std::size_t from = 0;
  while (from < paragraph.size()) {
    std::size_t to = paragraph.find(' ', from);
    if (to == std::string::npos) to = paragraph.size();
    std::string token = paragraph.substr(from, to - from);
    from = to + 1;
    const bool opens = !token.empty() && token.front() == '(';
    if (opens) token.erase(0, 1);
    bool closes = false;
    while (!token.empty() && std::string(",;)\"").find(token.back()) != std::string::npos) {
      token.pop_back();
      closes = true;
    }
    bool caps = token == "...";
    int letters = 0;
    if (!caps) {
      caps = !token.empty();
      for (char c : token) {
        if (std::isupper(static_cast<unsigned char>(c))) ++letters;
        if (std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '/')
          caps = false;
      }
      caps = caps && letters > 0;
    }
    if (opens || !caps) end_run();
    if (!caps) continue;
    run += (run.empty() ? "" : " ") + token;
    capitals += letters;
    if (closes) end_run();
  }
  end_run();
}

}  // namespace shown_names_detail

// The names of buttons, menu items, menus, settings and windows that a
// help topic gives, paragraph by paragraph ("\r\n\r\n" between them). A
// paragraph in capitals is a heading: it names its item when it ends in
// BUTTON, ITEM, MENU or SETTING. Elsewhere a name is the capitalised words
// before "button", "item", "menu", "window" or "setting", after "press",
// "choose" or "click", or a run of words in capitals.
inline std::vector<std::string> NamesInHelp(const std::string& topic) {
  using namespace shown_names_detail;
  static const std::regex before_kind("(" + kName + R"() (?:radio buttons?|buttons?|items?|menus?|windows?|settings?)\b)");
  static const std::regex after_verb(R"(\b(?:[Pp]ress|[Cc]hoose|[Cc]lick on|[Cc]lick) ()" + kName + ")");
  static const std::regex heading(R"(^(.*?) (?:RADIO BUTTON|BUTTON|ITEM|MENU|SETTING)(?: AND (?:SUB)?MENU)?$)");
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from < topic.size()) {
    std::size_t to = topic.find("\r\n\r\n", from);
    if (to == std::string::npos) to = topic.size();
    const std::string paragraph = topic.substr(from, to - from);
    from = to + 4;
    if (!std::regex_search(paragraph, std::regex("[a-z]"))) {
      const std::string bare = std::regex_replace(paragraph, std::regex(R"( *\([^)]*\))"), "");
      std::smatch m;
      const std::string trimmed = PlainName(bare);
      if (std::regex_match(trimmed, m, heading)) names.push_back(m[1]);
      continue;
    }
    for (const std::regex* re : {&before_kind, &after_verb})
      for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), *re), end; it != end; ++it) {
        const std::string name = WithoutArticle((*it)[1]);
        if (!name.empty()) names.push_back(name);
      }
    CapitalRuns(paragraph, names);
  }
  return names;
}

// The menu paths a start text gives ("File / New Game", "Settings /
// Reset National Currency"): the pop-up's title and the item's name.
struct MenuPath {
  std::string menu, item;
};

inline std::vector<MenuPath> MenuPathsIn(const std::string& text) {
  static const std::regex path(
      R"(([A-Z][\w.-]*(?: [A-Z][\w.-]*)*) / ([A-Z][\w.-]*(?: [A-Z][\w.-]*)*))");
  std::vector<MenuPath> paths;
  for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it)
    paths.push_back({(*it)[1], (*it)[2]});
  return paths;
}

// Whether the menu bar `bar` has a pop-up titled `path.menu` with an item
// named `path.item`, as the menu shows it.
inline bool MenuHasPath(const platform::headless::HeadlessUi& ui, platform::MenuHandle bar, const MenuPath& path) {
  for (const auto& popup : ui.MenuItems(bar)) {
    if (popup.popup == 0 || PlainName(popup.text) != PlainName(path.menu)) continue;
    for (const auto& item : ui.MenuItems(popup.popup))
      if (!item.separator && MenuItemName(item.text) == PlainName(path.item)) return true;
  }
  return false;
}

}  // namespace tess::testing
