/*
 * Holds the contents tables of the two viewers and turns their rows into the strings the rest of
 * the program passes around. HelpTopics flattens one table into fixed-width entries, LoadTopicList
 * recasts them as list rows, and RowTopicCode takes the code back out of the row the player picks.
 * TopicTitle and TopicOfWord look up the other way, from a code to its title and from a
 * command-line word to its code. No state is kept between calls; the functions agree only through
 * the widths of the title field and the code, so these must change together.
 */
#include "helpview/help_topics.h"

#include <cstdio>
#include <span>

#include "text/strings.h"

namespace tess::help {
namespace {

// A row of a topic table: its form ('H' heading, 'C' the heading's second
// line, 'T' topic, 'S' subtopic, ' ' spacer), its first and last section,
// and its title. A row of form 'B' stands for a block of rows that both
// viewers show.
struct TopicRow {
  // Decides how AddEntries treats the row: 'B' is expanded, ' ' becomes a spacer, and the
  // remaining forms get a mark from Lead.
  char form;
  // Both numbers go through TopicCode, so they must stay within 0 to 9999 to fill exactly four
  // digits each.
  int first;
  int last;
  // Together with its mark the title must fit the 85-character field, since AddEntries cuts off
  // the rest. It must hold no '@', which LoadTopicList takes for the start of the code.
  const char* title;
  // Read for form 'B' only. The empty default lets ordinary rows be written with four values.
  std::span<const TopicRow> block = {};
};

// Only the form counts here: AddEntries adds a single blank without reading the numbers or the
// title.
constexpr TopicRow kSpacer{' ', 0, 0, ""};

// Keeps a view of the rows, not a copy, so they must live as long as the table that names them;
// the constant arrays below do.
constexpr TopicRow Block(std::span<const TopicRow> rows) { return {'B', 0, 0, "", rows}; }

// Runs of rows that both viewers show.
// The game, its investments and its rules of time and selection.
constexpr TopicRow kOverviewRows[] = {
    {'T', 5, 30, "OVERVIEW AND OBJECTIVES"},
    {'S', 7, 7, "Overview"},
    {'S', 10, 10, "Difficulty Levels"},
    {'S', 15, 15, "Brokerage Accounts"},
    {'S', 20, 20, "How Long Does a Game Last?"},
    {'S', 25, 25, "How Many Players?"},
    {'S', 30, 30, "Objectives"},
    {'T', 35, 80, "TYPES OF INVESTMENTS"},
    {'S', 40, 40, "Cash"},
    {'S', 42, 42, "Stocks"},
    {'S', 45, 45, "Bonds"},
    {'S', 50, 50, "Convertible Bonds"},
    {'S', 55, 55, "Options"},
    {'S', 60, 60, "Futures"},
    {'S', 65, 65, "Physical Commodities and Cryptocurrencies"},
    {'T', 67, 67, "Commissions and Other Costs on Trades"},
    {'T', 70, 80, "Investments That are Off-limits to Players"},
    {'T', 80, 80, "Investments That are Off-limits to Corporations"},
    {'T', 85, 85, "Credit Ratings of Players and Companies"},
    {'T', 90, 90, "Margin Loans and Borrowing"},
    {'T', 100, 100, "Time Limits"},
    {'T', 110, 110, "Time Progression"},
    {'T', 120, 120, "Selected Company"},
};
// The taxes after the corporate taxes, cheats, prices, control and bankruptcies.
constexpr TopicRow kTaxRows[] = {
    {'S', 132, 132, "Corporate Income Tax"},
    {'S', 135, 135, "Tax Credits"},
    {'S', 140, 140, "Taxes on Capital"},
    {'S', 145, 145, "Taxes on Players"},
    {'T', 150, 150, "Cheats"},
    {'T', 160, 160, "Stock Prices in This Simulation"},
    {'T', 165, 165, "Bond Prices in This Simulation"},
    {'T', 170, 170, "Control of Companies"},
    {'T', 175, 175, "Bankruptcies"},
};
// The kinds of companies, names, short sales and option strategies.
constexpr TopicRow kCompanyTypeRows[] = {
    {'T', 180, 197, "TYPES OF COMPANIES"},
    {'S', 182, 182, "Industrials"},
    {'S', 186, 186, "Banks"},
    {'S', 190, 190, "Insurance Companies"},
    {'S', 193, 193, "Utilities"},
    {'S', 195, 195, "Holding/Trading Companies"},
    {'S', 197, 197, "Exchange-Traded Funds (ETF's)"},
    {'T', 200, 200, "Company Names"},
    {'T', 210, 210, "Selling Stocks Short (Short Sales)"},
    {'T', 215, 215, "Options Trading -- Advanced Strategies"},
};
// The File menu.
constexpr TopicRow kFileMenuRows[] = {
    {'T', 245, 265, "FILE (dropdown menu)"},
    {'S', 250, 250, "New Game / Restart item"},
    {'S', 253, 253, "Open Saved Game item"},
    {'S', 255, 255, "Save Game item"},
    {'S', 260, 260, "Save Game As item"},
    {'S', 265, 265, "Exit item"},
};
// The Settings menu.
constexpr TopicRow kSettingRows[] = {
    {'S', 335, 335, "Ticker speed setting"},
    {'S', 340, 340, "Currency setting"},
    {'S', 345, 345, "Suppress Popups setting"},
    {'S', 350, 350, "Suppress Earn Rept. setting"},
    {'S', 352, 352, "Suppress Cash Flow Warnings setting"},
    {'S', 355, 355, "AutoSave setting"},
    {'S', 360, 360, "Exercise Options setting"},
    {'S', 365, 365, "Chart Size setting"},
    {'S', 367, 367, "Clear Chart History of Selected Entity"},
    {'S', 370, 370, "AutoAdd To Streamlist setting"},
    {'S', 375, 375, "Sweep Cash to Margin Account? setting"},
};
// The company information buttons.
constexpr TopicRow kCompanyInfoRows[] = {
    {'S', 523, 523, "Research Report button"},
    {'S', 526, 526, "Financial Profile button"},
    {'S', 530, 530, "Earnings Report button"},
    {'S', 533, 533, "List Shareholders button"},
    {'S', 537, 537, "List Portfolio button"},
    {'S', 540, 540, "Diagram of Holdings button"},
    {'S', 543, 543, "Credit Info button"},
    {'S', 547, 547, "Industry Summary button"},
    {'S', 550, 550, "Industry Projection button"},
    {'S', 553, 553, "List Bank Loans button"},
    {'S', 557, 557, "Tax Basis Info button"},
};
// The industry and economy buttons.
constexpr TopicRow kEconomyInfoRows[] = {
    {'S', 605, 605, "Market Share button"},
    {'S', 610, 610, "Industrial Growth Rates button"},
    {'S', 615, 615, "Industry Projection (or Fund Investment Strategy) button"},
    {'S', 620, 620, "Industry Summary button"},
    {'S', 625, 625, "Economic Statistics button"},
    {'S', 630, 630, "Interest Rates button"},
    {'S', 635, 635, "View News button"},
    {'S', 640, 640, "Who's Ahead? button"},
    {'S', 645, 645, "Most Cash button"},
    {'S', 650, 650, "Largest Tax Losses button"},
    {'S', 655, 655, "Largest Market Cap button"},
    {'S', 660, 660, "Database Search button"},
    {'S', 665, 665, "Who Owns What? button"},
};
// The options desk.
constexpr TopicRow kOptionRows[] = {
    {'S', 745, 745, "Buy Call Options radio button"},
    {'S', 750, 750, "Sell Call Options radio butto"},
    {'S', 755, 755, "Buy Put Options radio button"},
    {'S', 760, 760, "Sell Put Options radio button"},
    {'S', 765, 765, "Exercise Call Options radio button"},
    {'S', 770, 770, "Exercise Put Options radio button"},
    {'S', 775, 775, "Advanced Trading radio button"},
};
// The reports on the player's own account.
constexpr TopicRow kAccountRows[] = {
    {'T', 825, 825, "My Net Worth Chart button"},
    {'T', 830, 830, "My Annual Cash Flow button"},
    {'T', 835, 835, "My Trading Status button"},
    {'T', 840, 840, "My Stock Portfolio button"},
    {'T', 845, 845, "My Options Positions button"},
    {'T', 850, 850, "My Account Summary button"},
    {'T', 855, 855, "My Futures Positions button"},
    {'T', 860, 860, "My Bond Portfolio button"},
    {'T', 865, 865, "My Company Earnings button"},
};

// The multi-screen edition's contents, in display order.
constexpr TopicRow kOrvoRows[] = {
    {'H', 1, 30, "GENERAL INFO ON TESSARINE:"},
    {'C', 1, 30, "THE STOCK TRADING SIMULATION"},
    kSpacer,
    {'T', 2, 2, "GETTING STARTED (WHERE DO I BEGIN?)"},
    kSpacer,
    Block(kOverviewRows),
    {'T', 125, 145, "TAXES, IN GENERAL"},
    {'S', 130, 145, "Corporate Taxes"},
    Block(kTaxRows),
    Block(kCompanyTypeRows),
    kSpacer,
    {'H', 240, 265, "MAIN (TRADING DESK) SCREEN -- FEATURES"},
    kSpacer,
    Block(kFileMenuRows),
    {'T', 300, 327, "GAME OPTIONS (dropdown menu)"},
    {'S', 305, 305, "High Score"},
    {'S', 315, 315, "Updates"},
    {'S', 325, 325, "Tailorix Utility program (optional)"},
    {'S', 327, 327, "Single Screen Version (optional)"},
    {'T', 330, 375, "SETTINGS (dropdown menu)"},
    Block(kSettingRows),
    {'T', 380, 395, "HELP (dropdown menu)"},
    {'S', 385, 385, "HELP - F1 item"},
    {'S', 395, 395, "About item"},
    kSpacer,
    {'H', 500, 685, "RESEARCH MENU BUTTON"},
    kSpacer,
    {'T', 510, 510, "Research Report button"},
    {'T', 512, 512, "Financial Report button"},
    {'T', 513, 513, "Earnings Report button"},
    {'T', 520, 580, "Company Information button and submenu"},
    Block(kCompanyInfoRows),
    {'S', 565, 565, "List Futures Contracts button"},
    {'S', 570, 570, "Physical Commodities or List Cryptocurrencies button"},
    {'S', 572, 572, "Cash Flow Projection button"},
    {'S', 575, 575, "Select Last (Symbol) button"},
    {'S', 580, 580, "Select Corp. button        )"},
    {'T', 600, 665, "Industry and Economic Info button and submenu"},
    Block(kEconomyInfoRows),
    {'T', 670, 670, "Stock Chart button"},
    {'T', 675, 675, "DataBase Search button"},
    {'T', 680, 680, "Recall Database Search List button"},
    kSpacer,
    {'H', 700, 780, "TRADE MENU BUTTON"},
    kSpacer,
    {'T', 710, 710, "Buy Stock button"},
    {'T', 720, 720, "Sell Stock button"},
    {'T', 730, 730, "Buy or Sell Bonds button"},
    {'T', 732, 732, "What is a Bond?"},
    {'T', 735, 735, "What is Meant by Bond Amortization?"},
    {'T', 740, 770, "Trade Options button"},
    Block(kOptionRows),
    {'T', 780, 780, "Trade Futures button"},
    kSpacer,
    {'H', 820, 865, "MY FIN. INFO (MENU) BUTTON"},
    kSpacer,
    Block(kAccountRows),
    kSpacer,
    {'H', 900, 900, "CORP. INFO BUTTON"},
    kSpacer,
    {'H', 950, 985, "MISC MENU BUTTON"},
    kSpacer,
    {'T', 955, 955, "Borrow from Broker button"},
    {'T', 960, 960, "Repay Margin Loan button"},
    {'T', 965, 965, "View Recent Headlines button"},
    {'T', 970, 970, "Commodity Price List button"},
    {'T', 975, 985, "Streaming Quotes List button"},
    {'S', 978, 978, "Add/Delete Stock button"},
    {'S', 980, 980, "Select button"},
    {'S', 982, 982, "Fill button"},
    {'S', 985, 985, "Clear button"},
    {'T', 990, 990, "Set Price or Rate Alert button"},
    kSpacer,
    {'H', 1040, 1065, "OTHER FEATURES -- MAIN SCREEN"},
    kSpacer,
    {'T', 1042, 1042, "Change button"},
    {'T', 1045, 1045, "My Net Worth (display)"},
    {'T', 1050, 1050, "Stock Chart button"},
    {'T', 1055, 1055, "Stock Ticker (display)"},
    {'T', 1060, 1060, "News Ticker (display)"},
    {'T', 1065, 1065, "Other displayed items"},
};

// The single-screen edition's contents, in display order.
constexpr TopicRow kKlvRows[] = {
    {'H', 1, 30, "GENERAL INFO ON TESSARINE:"},
    {'C', 1, 30, "THE STOCK TRADING SIMULATION"},
    kSpacer,
    Block(kOverviewRows),
    {'T', 125, 145, "TAXES, IN GENERAL"},
    {'S', 130, 130, "Corporate Taxes"},
    Block(kTaxRows),
    kSpacer,
    Block(kCompanyTypeRows),
    kSpacer,
    {'H', 240, 440, "MAIN (TRADING DESK) MENU SCREEN -- GENERAL"},
    kSpacer,
    Block(kFileMenuRows),
    {'T', 300, 326, "GAME OPTIONS (dropdown menu)"},
    {'S', 305, 305, "High Score"},
    {'S', 315, 315, "Updates"},
    {'S', 325, 325, "Tailorix Utility program (optional)"},
    {'S', 326, 326, "Multi-Screen Version"},
    {'T', 330, 378, "SETTINGS (dropdown menu)"},
    Block(kSettingRows),
    {'S', 378, 378, "Set Price or Rate Alert setting"},
    {'T', 380, 395, "HELP (dropdown menu)"},
    {'S', 385, 385, "HELP - F1 item"},
    {'S', 395, 395, "About item"},
    {'T', 400, 440, "DISPLAYED ITEMS -- MAIN SCREEN"},
    {'S', 405, 405, "My Balance Sheet (display)"},
    {'S', 410, 410, "Industry Group Selected (droplist)"},
    {'S', 420, 420, "Stock Ticker (display)"},
    {'S', 430, 430, "News Ticker (display)"},
    {'S', 440, 440, "Other displayed items"},
    kSpacer,
    {'H', 500, 665, "RESEARCH FEATURES"},
    kSpacer,
    {'T', 505, 505, "STOCK CHART button"},
    {'T', 510, 510, "SELECT CORP. button"},
    {'T', 515, 515, "SELECT LAST (STOCK SYMBOL) button"},
    {'T', 520, 572, "COMPANY INFO button and menu"},
    Block(kCompanyInfoRows),
    {'S', 560, 560, "Select Last (Symbol) button"},
    {'S', 565, 565, "List Futures Contracts button"},
    {'S', 570, 570, "Physical Commodities or List Cryptocurrencies button"},
    {'S', 572, 572, "Cash Flow Projection button"},
    {'T', 600, 665, "GENERAL (RESEARCH) button and menu"},
    Block(kEconomyInfoRows),
    kSpacer,
    {'H', 700, 785, "DOING TRANSACTIONS"},
    kSpacer,
    {'T', 710, 710, "Buy Stock button"},
    {'T', 720, 720, "Sell Stock button"},
    {'T', 730, 730, "Bonds button"},
    {'T', 732, 732, "What is a Bond?"},
    {'T', 735, 735, "What is Meant by Bond Amortization?"},
    {'T', 740, 770, "Options button and menu"},
    Block(kOptionRows),
    {'T', 780, 780, "Futures button"},
    {'T', 785, 785, "End My Turn button"},
    kSpacer,
    {'T', 800, 810, "MARGIN DEBT FUNCTIONS"},
    {'S', 805, 805, "Borrow button"},
    {'S', 810, 810, "Repay Loan button"},
    kSpacer,
    {'H', 820, 865, "MY ACCOUNT INFORMATION FUNCTIONS"},
    kSpacer,
    Block(kAccountRows),
    kSpacer,
    {'H', 900, 930, "STREAMING STOCK QUOTES LIST"},
    kSpacer,
    {'T', 910, 910, "Add/Delete Stock button"},
    {'T', 920, 920, "Select button"},
    {'T', 925, 925, "Fill button"},
    {'T', 930, 930, "Clear button"},
};

// What a row's form puts before its title.
const char* Lead(char form) {
  // The marks given here are stripped again by TopicTitle, so a new or altered mark has to be
  // changed there too. The blanks for 'C' are as wide as ">> ", which lines a heading's second
  // line up under its first. In these tables the default serves 'S' rows, because AddEntries deals
  // with 'B' and ' ' before it asks for a mark.
  switch (form) {
    case 'H': return ">> ";
    case 'C': return "   ";
    case 'T': return " - ";
    default: return "   ... ";
  }
}

// Appends to the caller's vector rather than returning one, so that the rows of a block land
// exactly where the block stands in the display order.
void AddEntries(std::span<const TopicRow> rows, std::vector<std::string>& entries) {
  for (const TopicRow& r : rows) {
    if (r.form == 'B') {
      // The block itself leaves no entry. Block(kFileMenuRows), for example, adds six entries
      // between the spacer before it and the "GAME OPTIONS" row after it.
      AddEntries(r.block, entries);
    } else if (r.form == ' ') {
      // Without an '@' or a code, this entry is what LoadTopicList and TopicTitle recognise as a
      // spacer.
      entries.emplace_back(" ");
    } else {
      // The mark counts towards the title field, so a subtopic has 78 characters left for its
      // title and a heading 82.
      std::string title = std::string(Lead(r.form)) + r.title;
      // Pads a short title and cuts a long one, so that the code begins at offset 85 in each such
      // entry, where TopicTitle looks for it. "   ... Cash" has 11 characters and gets 74 blanks.
      title.resize(kTitleWidth, ' ');
      // The finished entry has 85 + 11 = 96 characters.
      entries.push_back(title + TopicCode(r.first, r.last));
    }
  }
}

// Pairs a command-line word with a single section; TopicOfWord uses that number as both first and
// last.
struct TopicWord {
  const char* word;
  int section;
};

// Words another program passes to open one topic: the database search's
// help, the getting-started topic at the game's start (the single-screen
// edition's help file has none) and the advanced options station's help.
constexpr TopicWord kOrvoWords[] = {{"DB", 660}, {"NT", 2}, {"ADV", 215}};
// "NT" finds no match in this table, so TopicOfWord gives "" and RunViewer opens the contents
// instead.
constexpr TopicWord kKlvWords[] = {{"DB", 660}, {"ADV", 215}};

}  // namespace

// The numbers are padded with zeros: 5 and 30 give "@I0005|0030". The result has kCodeLength
// characters only for sections 0 to 9999. Code that takes the last 11 characters of a row would
// lose the "@I" of a longer one, as "@I10000|10000" has 13.
std::string TopicCode(int first, int last) {
  // Room for the 11 characters and the terminating zero, with some to spare; snprintf cuts longer
  // output to 15 characters instead of writing past the end.
  char code[16];
  std::snprintf(code, sizeof code, "@I%04d|%04d", first, last);
  return code;
}

// Builds the whole list anew on each call and hands it to the caller, so changing the result does
// not touch the tables.
std::vector<std::string> HelpTopics(Viewer viewer) {
  std::vector<std::string> entries;
  // The two arrays differ in length and thus in type. Making the first a span gives both branches
  // of the choice a common type, to which the second then converts.
  AddEntries(viewer == Viewer::kOrvohelp ? std::span<const TopicRow>(kOrvoRows) : kKlvRows, entries);
  return entries;
}

// Gives exactly one row per entry, spacers included, so the order and the positions stay those of
// the topic table. A topic row has 85 + 40 + 11 = 136 characters.
std::vector<std::string> LoadTopicList(const std::vector<std::string>& topics) {
  std::vector<std::string> rows;
  rows.reserve(topics.size());
  for (const std::string& entry : topics) {
    // The code is found by its first '@' and not by the width of the title field, so this works
    // for a title field of any length.
    const auto at = entry.find('@');
    if (at == std::string::npos) {
      rows.emplace_back(" ");
      continue;
    }
    // Title field, gap and code are joined in this order because RowTopicCode expects the code to
    // be the very end of the row.
    rows.push_back(entry.substr(0, at) + text::Space(kCodeDistance) + text::Right(entry, kCodeLength));
  }
  return rows;
}

// The search for "@I" comes first because the last characters of a row without a code would
// otherwise pass for one. The empty result for a spacer or an empty row is what makes
// SelectPressed ask the player for a choice.
std::string RowTopicCode(std::string_view row) {
  return row.find("@I") == std::string_view::npos ? std::string() : text::Right(row, kCodeLength);
}

// Goes through the whole table without stopping at the first match, because a heading's two lines
// are separate rows with the same code: "@I0001|0030" gives "GENERAL INFO ON TESSARINE: THE STOCK
// TRADING SIMULATION". Any rows that share a code are joined like this, so a new row should reuse
// a code only if its title continues the other.
std::string TopicTitle(Viewer viewer, std::string_view code) {
  std::string title;
  for (const std::string& entry : HelpTopics(viewer)) {
    // The length test has to come first: substr throws when it starts beyond the end, and a spacer
    // has one character. An entry's code must match whole, so a range is not found by a section
    // inside it.
    if (entry.size() <= kTitleWidth || std::string_view(entry).substr(kTitleWidth) != code) continue;
    // Drops the padding behind the title and the blanks before the mark.
    std::string line = text::Trim(entry.substr(0, kTitleWidth));
    // The marks are listed without their leading blanks, which are gone by now. A heading's second
    // line has only blanks for a mark and needs nothing more taken off.
    for (const char* lead : {">> ", "- ", "... "})
      if (line.starts_with(lead)) line = line.substr(std::string_view(lead).size());
    // The joining blank goes in only when an earlier row has already given a part of the title.
    title += (title.empty() ? "" : " ") + line;
  }
  return title;
}

// The word must match exactly, in upper case as the tables have it. An empty word matches nothing,
// which is how a command line with the folder alone leads to the contents.
std::string TopicOfWord(Viewer viewer, std::string_view word) {
  // Takes a span so that one search serves both tables, which differ in length. The return type is
  // spelled out because the two returns give a string and a literal.
  const auto find = [word](std::span<const TopicWord> words) -> std::string {
    for (const TopicWord& w : words)
      if (word == w.word) return TopicCode(w.section, w.section);
    return "";
  };
  return viewer == Viewer::kOrvohelp ? find(kOrvoWords) : find(kKlvWords);
}

}  // namespace tess::help
