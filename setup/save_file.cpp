#include "setup/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/currency_table.h"
#include "core/trading_levels.h"
#include "engine/deals/offers_board.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/currency.h"
#include "setup/new_game.h"
#include "setup/setup_tables.h"
#include "setup/save_io.h"
#include "setup/slot_files.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/play/main_refresh.h"
#include "shell/file_problem.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/alert_list.h"
#include "trading/commodities/physical_common.h"
#include "trading/funds/fund_slots.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/swaps/swap_record.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

using save::k32;
using save::RecordIo;

// Records 1 to 6 of the header; record 7, the version, differs by direction.
void HeadRecords(GameState& g, RecordIo& io) {
  io.One(g.TurnTrades, k32, save::kTurnTrades);
  io.One(g.SaveToggle, k32, save::kFlag);
  io.Called("player acting").One(g.ActivePlayer, k32, save::kEntityOrNone);
  io.Called("name of the player acting").OneText(g.ActivePlayerName, save::kLongestCorpName);
  io.Called("name of the company selected").OneText(g.SelectedName, save::kLongestCorpName);
  io.Called("company selected").One(g.Selected, k32, save::kEntityOrNone);
}

void ShowTickerText(GameState& g) {
  if (g.hForm1 != 0) g.ui().SetText(g.hForm1, kTickerLine, g.TickerText);
}

// A company whose value has carried its share price past the top of a
// price's range (its reserves or its coin at the top of their own ranges)
// is held at that top: a hair inside it, so that the value and the share
// count as written (15 digits) still give a price within it.
void HoldSharePrices(GameState& g) {
  const long double top = save::InCurrency(save::kSharePrice, g.ExchRate).hi * (1 - 1e-12L);
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    // A value that is not finite is no amount play carries on.
    if (g.ST(n) != 1 || g.Shares(n) <= 0 || !std::isfinite(g.MktValue(n)) || g.MktValue(n) / g.Shares(n) <= top)
      continue;
    g.MktValue(n) = static_cast<double>(top * g.Shares(n));
  }
}

// What a save writes besides the cells as they stand: the holdings and the
// ledgers compacted, shorts and futures marked. It runs on the game a save
// puts back afterwards (SavedAsItWas).
void PrepareForSave(GameState& g) {
  ClearArray(g, 2);
  PakArray(g);
  MarkToMarket(g);
  int32_t all = 0;
  MarkFuturesToMarket(g, all);
}

// The game as it was before a save prepared it for writing, put back when
// the save is done, however it ended: a save changes no cell of the game.
class SavedAsItWas {
 public:
  explicit SavedAsItWas(GameState& g) : g_(g), before_(g) {}
  ~SavedAsItWas() { before_.PutBack(g_); }
  SavedAsItWas(const SavedAsItWas&) = delete;
  SavedAsItWas& operator=(const SavedAsItWas&) = delete;

 private:
  GameState& g_;
  const GameCopy before_;
};

// The whole file after the toggle, which the caller has flipped.
void WalkGame(GameState& g, RecordIo& io) {
  io.ver = static_cast<float>(text::Val(g.Version));
  io.section = "the header";
  HeadRecords(g, io);
  io.OneText(g.Version, save::kLongestWord);
  save::HeaderBody(g, io);
  io.section = "the commodity prices";
  save::CommodityLines(g, io);
  io.section = "the spare table";
  save::SpareTable(g, io);
  save::Sections(g, io);
  if (g.NamesChanged == 1) save::NamesTable(g, io);
}

int32_t Flipped(int32_t toggle) { return toggle == 0 ? 1 : 0; }

std::string WriteBody(GameState& g, RecordIo& io, text::RecordWriter& w) {
  g.SaveToggle = Flipped(g.SaveToggle);
  WalkGame(g, io);
  return w.Take();
}

// What a read of the file lets go of before it checks the cells: the
// positions in and the deals of companies that left in the tick before the
// save. Run on the game the save puts back, without the pop-ups a read
// shows its holders.
void LetGoAsAReadDoes(GameState& g) {
  g.SuppressPopupSetting = 1;
  save::LetGoOfGoneCompanies(g);
}

// Whether the slot file holds a saved game; one that cannot be read is
// taken to, as it is left as it was all the same.
bool HoldsAGame(GameState& g, const std::string& slot) {
  try {
    return !SlotFileFree(g, slot);
  } catch (const RuntimeError&) {
    return true;
  }
}

// Tells the player that the game was not saved and why: the cell and its
// value that would keep the file from opening. The slot keeps the game
// saved in it before; a slot that held none (free, or a placeholder) is
// left without one.
void TellRefused(GameState& g, const std::string& slot, const save::CellFault& fault) {
  const bool held_a_game = HoldsAGame(g, slot);
  g.ui().MessageBox({"The game cannot be saved as " + slot + ": " + save::InPlayersWords(g, fault) +
                         ". A saved game holding that would not open again, so " +
                         (held_a_game ? slot + " keeps the game saved there before."
                                      : "nothing was written to " + slot + "."),
                     g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop, 1, true});
}

// The version check of a file being read: false when it is refused.
bool VersionAccepted(GameState& g, RecordIo& io) {
  io.ver = static_cast<float>(text::Val(g.FileVersion == g.Version ? g.Version : g.FileVersion));
  if (g.FileVersion != g.Version && io.ver < 1) {
    g.ui().MessageBox({"Terminating ... Cannot read data files saved by prior version of the "
                       "program (v. " + g.FileVersion + ").",
                       g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop, 1, true});
    g.TurnTrades = 0;
    g.ActivePlayer = 0;
    g.Selected = 0;
    g.ActivePlayerName.clear();
    g.SelectedName.clear();
    g.FileVersion.clear();
  }
  return !g.FileVersion.empty();
}

// Where in the file a read failed: the progress label and the section.
std::string Where(const RecordIo& io) {
  if (io.section.empty() || io.label.empty()) return io.label + io.section;
  return io.label + ": " + io.section;
}

// What a failed read leaves: the game flag down and the main window closed,
// so the main loop builds it again.
void ReadFailed(GameState& g) {
  g.NoGame = "Y";
  if (g.hForm1 != 0 && g.ui().IsOpen(g.hForm1)) g.ui().EndForm(g.hForm1, 0);
}

// Reads everything after the version; false when the names could not be had.
// A file whose cells disagree among themselves is refused with `rule` set
// to the disagreement, for the notice to tell.
bool ReadBody(GameState& g, RecordIo& io, std::string& rule) {
  save::HeaderBody(g, io);
  io.section = "the commodity prices";
  save::CommodityLines(g, io);
  io.section = "the spare table";
  save::SpareTable(g, io);
  save::Sections(g, io);
  io.label = "NewNames%";
  io.section = "the names table";
  if (g.NamesChanged == 1) save::NamesTable(g, io);
  io.ExpectEnd();
  // The names first: letting go of a company that has left tells its
  // holders, by name.
  if (g.NamesChanged != 1) {
    if (!CorpNamesPresent(g)) return false;
    GetCorpNames(g);
    if (g.NoGame == "Y") return false;
  }
  save::LetGoOfGoneCompanies(g);
  try {
    save::CheckLoadedGame(g, io);
  } catch (const RuntimeError& e) {
    rule = e.what();
    throw;
  }
  ShowTickerText(g);
  return true;
}

}  // namespace

void WriteLastGame(GameState& g) {
  text::RecordWriter w;
  w.WriteInt(g.GameNum).EndLine();
  g.files().WriteAll(g.PathSpec + kLastGameFile, w.Take());
}

int32_t LastGameNumber(const std::string& bytes) {
  if (bytes.empty() || bytes.back() != '\n') return 0;
  text::RecordReader r(bytes);
  r.SetStrict(true);
  double n = 0;
  try {
    n = r.ReadDouble();
    r.EndRecord();
  } catch (const RuntimeError&) {
    return 0;  // no number, or a number too large for any
  }
  return r.OnlyBlankLeft() && n == std::floor(n) && n >= 1 && n <= kLastSlot ? static_cast<int32_t>(n) : 0;
}

bool WriteAll(GameState& g, const std::string& file, const std::string& shown_as) {
  text::RecordWriter w;
  RecordIo io(w);
  bool walked = false;
  std::optional<save::CellFault> refused;
  // Writes the game as a save prepares it, in a copy the game is put back
  // from; `hold`: with the amounts past their ends held there, as the
  // pass's end would hold them.
  const auto write = [&](bool hold) {
    const SavedAsItWas as_it_was(g);
    PrepareForSave(g);
    if (hold) HoldAmountsAtTheirEnds(g, IndexSplits::kQuiet);
    try {
      std::string bytes = WriteBody(g, io, w);
      // The checks a read runs once it has the whole file, on the game as
      // the read has it by then.
      LetGoAsAReadDoes(g);
      if (const auto f = save::CellsDisagreeInFile(g)) throw save::SaveRefused{*f};
      refused.reset();
      return bytes;
    } catch (const save::SaveRefused& r) {
      refused = r.fault;
      return std::string();
    }
  };
  const bool written = Trap(
      g, "WriteAll",
      [&] {
        // Play may have carried an amount past its end since the pass's
        // end last held it (interest on cash at the top, a gain the save's
        // marking pays into cash, the quarter's words on the ticker): the
        // file holds it at its end. A game holding nothing past an end
        // writes the same bytes either way, so the hold, a walk of its own,
        // is only made when the plain write is refused.
        std::string bytes = write(false);
        if (refused) {
          w = text::RecordWriter();
          io = RecordIo(w);
          bytes = write(true);
        }
        walked = true;
        PauseTicker(g, 15.0);
        if (refused) return;
        g.SaveToggle = Flipped(g.SaveToggle);
        ShowTickerText(g);
        g.files().WriteAll(g.PathSpec + file, bytes, platform::Files::Keep::kScratch);
      },
      [&] {
        return "  Unable to write file " + (shown_as.empty() ? file : shown_as) +
               " in Main OK at " + io.label;
      },
      // The loop counter names the entity only while the walk is under way.
      [&] { return walked ? 0 : io.counter; });
  if (refused) TellRefused(g, shown_as.empty() ? file : shown_as, *refused);
  return written && !refused;
}

void HoldAmountsAtTheirEnds(GameState& g, IndexSplits splits) {
  HoldSharePrices(g);
  HoldIndexInItsBand(g, splits);
  RecordIo io{save::HoldWalk{}};
  // A walk that stops at a record it cannot take (a futures record without
  // a holder) holds what it reached; the save then names the record.
  try {
    WalkGame(g, io);
  } catch (const RuntimeError&) {
  }
}

namespace save {
namespace {

// A number as a cell's fault shows it: whole, or with its significant digits.
std::string Shown(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15Lg", v);
  return text;
}

// The place of the walk a field is handed over at: its file, from the
// folder of the repository down, and its line.
std::string WalkLine(const WalkAt& at) {
  const std::string file = at.file;
  const auto slash = file.rfind('/');
  const auto folder = slash == std::string::npos || slash == 0 ? std::string::npos : file.rfind('/', slash - 1);
  return file.substr(folder == std::string::npos ? 0 : folder + 1) + ":" + std::to_string(at.line);
}

// An entity as a player knows it: "player 2 (Ann)", "company 300 (ACME
// STEEL)"; "" for none.
std::string WhoIs(const GameState& g, int32_t n) {
  if (n < 1 || n > kMaxEntity) return "";
  const char* kind = IsPlayer(n)    ? "player "
                     : IsBank(n)    ? "bank "
                     : IsInsurer(n) ? "insurer "
                     : IsFund(n)    ? "fund "
                                    : "company ";
  const std::string& name = g.CorpName(n);
  return kind + std::to_string(n) + (name.empty() ? "" : " (" + name + ")");
}

// A number as the game shows it: with thousands separators, and cents when
// it has any; one no mask can hold, or no number at all, in words.
std::string Digits(long double v) {
  if (std::isnan(v)) return "not a number";
  if (std::isinf(v)) return v > 0 ? "infinite" : "minus infinite";
  if (std::fabs(v) >= 1e18L) return Shown(v);
  const auto d = static_cast<double>(v);
  return text::Trim(text::Using(d == std::floor(d) ? "* ###," : "* ###,.00", d));
}

// `v` in the game's money: a price in its units, an amount of a
// corporation in millions of them.
std::string InMoney(const GameState& g, long double v, bool millions) {
  if (!std::isfinite(v)) return Digits(v);
  std::string shown = text::Trim(g.CurrencySym) + Digits(v);
  if (millions) shown += " " + (g.MillionWord.empty() ? std::string("m") : g.MillionWord) + "illion";
  return shown + g.CurrencyUnit;
}

std::string ValueShown(const GameState& g, const CellFault& f, long double v) {
  switch (f.name.worth) {
    case Worth::kMoney: return InMoney(g, v, false);
    case Worth::kHolderMoney: return InMoney(g, v, IsCorp(f.entity));
    case Worth::kMillions: return InMoney(g, v, true);
    case Worth::kPercent: return Digits(v) + (std::isfinite(v) ? "%" : "");
    default: return std::isfinite(v) ? Shown(v) : Digits(v);
  }
}

// An industry as a player knows it: "industry 7 (OIL PRODUCTION)".
std::string IndustryIs(const GameState& g, int32_t i) {
  const std::string& name = i >= 0 && i <= g.IndName.Hi() ? g.IndName(i) : std::string();
  return "industry " + std::to_string(i) + (name.empty() ? "" : " (" + text::Trim(name) + ")");
}

}  // namespace

std::string InPlayersWords(const GameState& g, const CellFault& f) {
  const std::string who = f.name.industry != 0 ? IndustryIs(g, f.name.industry) : WhoIs(g, f.entity);
  if (f.numeric || f.length > 0) {
    const std::string cell = f.name.what ? "the " + std::string(f.name.what) + (who.empty() ? "" : " of " + who)
                                         : "a number in " + f.section + (who.empty() ? "" : " for " + who);
    if (f.length > 0)
      return cell + " has " + std::to_string(f.length) + " characters, more than the " + Shown(f.hi) +
             " it may have: \"" + f.value + (f.length > f.value.size() ? "...\"" : "\"");
    const char* is = f.name.noun == Noun::kMany ? " are " : " is ";
    return cell + is + ValueShown(g, f, f.number) + ", outside " + ValueShown(g, f, f.lo) + " to " +
           ValueShown(g, f, f.hi);
  }
  // A rule between cells, or a ledger record's check: its own words.
  std::string text = f.section + (who.empty() ? "" : " for " + who) + ": " + f.cell;
  if (!f.value.empty()) text += " = " + f.value;
  if (!f.range.empty()) text += ", outside " + f.range;
  return text;
}

std::string CellFault::Text() const {
  std::string text = section + ", entity " + std::to_string(entity) + ": " + cell;
  if (!value.empty()) text += " = " + value;
  if (!range.empty()) text += ", outside " + range;
  return text;
}

CellFault RecordIo::Outside(long double v, const Range& range, const WalkAt& at, int field, bool held) const {
  CellFault f{section, counter, WalkLine(at) + (field > 0 ? " field " + std::to_string(field) : ""), Shown(v),
              Shown(range.lo) + ".." + Shown(range.hi), held};
  f.name = cell_name_;
  f.numeric = true;
  f.number = v;
  f.lo = range.lo;
  f.hi = range.hi;
  return f;
}

FieldSurvey SurveyWalk(const std::function<void(RecordIo&, text::RecordWriter&)>& walk) {
  FieldSurvey survey;
  text::RecordWriter w;
  RecordIo io(w, &survey);
  walk(io, w);
  return survey;
}

FieldSurvey SurveyFields(GameState& g) {
  const int32_t toggle = g.SaveToggle;
  FieldSurvey survey = SurveyWalk([&](RecordIo& io, text::RecordWriter& w) { (void)WriteBody(g, io, w); });
  g.SaveToggle = toggle;
  return survey;
}

FieldMap MapFields(GameState& g) {
  const SavedAsItWas as_it_was(g);
  PrepareForSave(g);
  FieldSurvey survey;
  survey.map = true;
  survey.game = &g;
  survey.game_size = sizeof g;
  text::RecordWriter w;
  RecordIo io(w, &survey);
  std::string bytes = WriteBody(g, io, w);
  return {std::move(bytes), std::move(survey.places), std::move(survey.outside)};
}

namespace {

// The first rule between cells that `check` finds broken, if any.
std::optional<CellFault> FirstDisagreement(const GameState& g, void (*check)(const GameState&, RecordIo&)) {
  text::RecordWriter unused;
  RecordIo io(unused);
  try {
    check(g, io);
  } catch (const RuntimeError& e) {
    return CellFault{io.section, io.counter, e.what()};
  }
  return std::nullopt;
}

// Share prices past the top, which the hold at the pass's end brings back
// (HoldSharePrices): held amounts past their end, like any other.
std::vector<CellFault> SharePricesPastTheTop(const GameState& g) {
  std::vector<CellFault> past;
  const Range price = InCurrency(kSharePrice, g.ExchRate);
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.Shares(n) <= 0) continue;
    const long double v = g.MktValue(n) / g.Shares(n);
    if (v > price.hi)
      past.push_back({"the companies", n, "share price", Shown(v), Shown(price.lo) + ".." + Shown(price.hi), true});
  }
  return past;
}

// The index level past the band the refresh takes as sound, which the
// hold at the pass's end brings back (HoldIndexInItsBand) when it is a
// positive number.
std::optional<CellFault> IndexPastItsBand(const GameState& g) {
  if (g.IndexRatio <= 0) return std::nullopt;
  const double level = IndexLevel(g);
  if (SoundIndexLevel(level)) return std::nullopt;
  return CellFault{"the header", 0, "stock index of its members' value over the divisor", Shown(level),
                   Shown(kIndexFloor) + ".." + Shown(kIndexCeiling), SplitsReach(level)};
}

}  // namespace

std::optional<CellFault> CellsDisagree(const GameState& g) { return FirstDisagreement(g, CheckGameAsSaved); }

std::vector<CellFault> CellsOutOfRange(GameState& g) {
  const SavedAsItWas as_it_was(g);
  std::vector<CellFault> outside = SharePricesPastTheTop(g);
  if (auto index = IndexPastItsBand(g)) outside.push_back(std::move(*index));
  PrepareForSave(g);
  for (CellFault& f : SurveyFields(g).outside) outside.push_back(std::move(f));
  return outside;
}

void PrepareAsSaved(GameState& g) { PrepareForSave(g); }

std::optional<CellFault> CellsDisagreeInFile(const GameState& g) { return FirstDisagreement(g, CheckLoadedGame); }

}  // namespace save

bool ReadAll(GameState& g, const std::string& file, const std::string& shown_as) {
  PauseTicker(g, 15.0);
  text::RecordReader reader{std::string()};
  RecordIo io(reader);
  bool accepted = true;
  bool names = true;
  std::string rule;
  const bool read = Trap(
      "ReadAll",
      [&] {
        reader = text::RecordReader(g.files().ReadAll(g.PathSpec + file));
        reader.SetStrict(true);
        io.section = "the header";
        HeadRecords(g, io);
        io.OneText(g.FileVersion, save::kLongestWord);
        accepted = VersionAccepted(g, io);
        if (accepted) names = ReadBody(g, io, rule);
      },
      [&](const ErrorReport& r) {
        // The player knows the game by its slot, not by the work file.
        ErrorReport report = r;
        // A field the reader could not take in a last line without its
        // line end was cut off there, whatever it looks like now; a game
        // read whole with more after it says so itself (its problem).
        if (reader.InUnendedLastLine() && io.problem.empty() && rule.empty()) {
          report.number = kErrPastEnd;
          io.label.clear();
          io.section = "in its last line";
          io.problem.clear();
        }
        // Each number may lie in its range and the cells still disagree
        // among themselves: the notice says which rule they break.
        report.diagnostic = FileProblem("the saved game " + (shown_as.empty() ? file : shown_as),
                                        report.number, Where(io),
                                        rule.empty() ? io.problem : save::kCellsDisagree + rule);
        report.entity = io.counter;
        if (g.report_error) g.report_error(g, report);
      });
  if (read && accepted && names) return true;
  ReadFailed(g);
  return false;
}

}  // namespace tess

// What a saved game's cells must agree on among themselves. The walk checks
// each cell against its own range; these checks, run once the walk has read
// the whole file and before the game is played, refuse the combinations no
// game reaches: two players on one turn, a year past the game's end, an
// owner or an adviser that is a player beyond the game's players, a holding
// in a company that is gone. A refusal here is a read error like any other,
// so the game in play, if any, stays as it was.
namespace tess::save {
namespace {

// The trading levels a player can reach.
constexpr int32_t kReachableLevels[] = {0, kMarginLevel, kShortLevel, kOptionsLevel, kFuturesLevel,
                                        kMillionaireLevel};

// Refuses the file, naming the part and the entity the disagreement is
// about for the damaged-file notice.
[[noreturn]] void Disagree(RecordIo& io, std::string section, int32_t entity, const std::string& what) {
  io.label.clear();
  io.section = std::move(section);
  io.counter = entity;
  Raise(kErrOutOfRange, what);
}

// A player number in a cell that may also hold a corporation: a player of
// this game, or no player at all.
bool PlayerInGame(const GameState& g, int32_t n) { return n > kMaxPlayers || n <= g.NumPlayers; }

bool ReachableLevel(int32_t level) {
  return std::find(std::begin(kReachableLevels), std::end(kReachableLevels), level) !=
         std::end(kReachableLevels);
}

// The game is played in a currency of the currency table: its rate, sign
// and names come from the table's row, and its exchange rate is the row's
// or one the set-up lets the player give it (none but 1 for U.S. dollars).
void CheckCurrency(const GameState& g, RecordIo& io) {
  if (!KnownCurrency(g.CurrencyCode)) Disagree(io, "the header", 0, "currency code \"" + g.CurrencyCode + "\"");
  if (!RateAllowed(g.CurrencyCode, g.ExchRate))
    Disagree(io, "the header", 0,
             "exchange rate " + Shown(g.ExchRate) + " for currency code \"" + g.CurrencyCode + "\"");
}

// The game runs from its start year to its end year, 1 to 30 years later
// as the set-up takes its length.
void CheckCalendar(const GameState& g, RecordIo& io) {
  const int32_t length = g.EndYear - g.StartYear;
  if (g.StartYear > g.Year || g.Year > g.EndYear)
    Disagree(io, "the header", 0,
             "years " + std::to_string(g.StartYear) + ", " + std::to_string(g.Year) + ", " +
                 std::to_string(g.EndYear) + " out of order");
  if (length < 1 || length > kLongestGame)
    Disagree(io, "the header", 0,
             "a game of " + std::to_string(length) + " years, not 1 to " + std::to_string(kLongestGame));
}

// Each player has a turn of their own and a level a player can reach, and
// goes by the name the set-up gave, or by the mark every test of a player's
// status compares with once the player is out.
void CheckPlayers(const GameState& g, RecordIo& io) {
  std::set<int32_t> seen;
  for (int32_t p = 1; p <= g.NumPlayers; ++p) {
    if (g.PlayerStatus(p) != g.CorpName(p) && g.PlayerStatus(p) != review::kOut)
      Disagree(io, "the players' records", p, "player status \"" + g.PlayerStatus(p) + "\"");
    const int32_t turn = g.TurnOrder(p);
    if (turn < 1 || turn > g.NumPlayers || !seen.insert(turn).second)
      Disagree(io, "the players' records", p, "turn order " + std::to_string(turn));
    // The millionaires' level is given only in a game in U.S. dollars.
    const bool millionaire = g.TradingLevel(p) == kMillionaireLevel;
    if (!ReachableLevel(g.TradingLevel(p)) || (millionaire && g.CurrencyCode != "USA"))
      Disagree(io, "the players' late records", p,
               "trading level " + std::to_string(g.TradingLevel(p)));
  }
}

// A position's money (what an option or a futures contract cost) in its
// holder's money, a player's in the game's currency and a corporation's in
// millions: within what the holder's accounts hold.
bool WithinHolder(const GameState& g, double holder, double money) {
  return EntityHolding(static_cast<int32_t>(holder), g.ExchRate).Holds(std::fabs(money));
}

// A player of this game or an active corporation: what an owner, a bidder
// or a ledger record's holder may be.
bool PlayerOrActiveCorp(const GameState& g, int32_t n) {
  return (n >= 1 && n <= g.NumPlayers) || ActiveCorp(g, n);
}

// The shares a player's holding slot may hold, long or short: no more than
// the company has outstanding (Shares counts hundreds of millions).
constexpr long double kSharesPerUnit = 100'000'000.0L;

// The holders whose bond tables the file keeps: the players, the banks and
// insurers, and the two corporate bond funds.
bool KeepsBondTable(int32_t n) {
  return n <= kLastInsurer || n == funds::kGradeBondFund || n == funds::kHighYieldFund;
}

// What the holders together hold of one company: the corporations' stakes
// (whole % of it) and the players' long shares.
struct HeldOfCompany {
  long double stakes = 0;
  long double players_shares = 0;
};

void CheckHoldings(const GameState& g, RecordIo& io, int32_t n, std::vector<HeldOfCompany>& held_of) {
  for (int32_t k = 1; k <= g.HoldCorp(0, n); ++k) {
    const int32_t held = g.HoldCorp(k, n);
    // A free slot (0) names no entity; any other names an active
    // corporation other than the holder.
    if (held == 0) continue;
    if (!StakeInGame(g, n, held))
      Disagree(io, "the holdings", n, "holding in entity " + std::to_string(held));
    // Play keeps a holder's position in a company in one slot: it finds,
    // grows, splits and pays out that one alone.
    for (int32_t j = 1; j < k; ++j)
      if (g.HoldCorp(j, n) == held)
        Disagree(io, "the holdings", n, "second holding of entity " + std::to_string(held));
    const auto amount = static_cast<long double>(g.HoldShares(k, n));
    HeldOfCompany& of = held_of[static_cast<std::size_t>(held)];
    if (!IsPlayer(n)) {
      of.stakes += amount;
      continue;
    }
    if (amount > 0) of.players_shares += amount;
    // Some of a company's shares are always in other hands than one
    // player's.
    if (std::fabs(amount) >= g.Shares(held) * kSharesPerUnit)
      Disagree(io, "the holdings", n,
               "holding of " + std::to_string(g.HoldShares(k, n)) + " shares of entity " + std::to_string(held));
  }
  for (int32_t k = 1; KeepsBondTable(n) && k <= g.BondHoldIssuer(0, n); ++k) {
    const int32_t issuer = g.BondHoldIssuer(k, n);
    if (issuer != 0 && !ActiveCorp(g, issuer))
      Disagree(io, "the holdings", n, "bond of entity " + std::to_string(issuer));
  }
}

// The corporations' stakes in company n are at most the whole of it, and
// with the players' long shares (short ones are borrowed, not held) they
// come to no more than the company's shares outstanding. The players'
// shares are whole ones, so the whole is given half a share.
void CheckHeldOfCompany(const GameState& g, RecordIo& io, int32_t n, const HeldOfCompany& of) {
  if (!kStakePercent.Holds(of.stakes)) {
    Disagree(io, "the holdings", n, "stakes of " + std::to_string(static_cast<double>(of.stakes)) + " % in all");
    return;
  }
  if (of.players_shares == 0) return;
  const long double whole = g.Shares(n) * kSharesPerUnit;
  const long double in_hand = of.stakes / 100 * whole + of.players_shares;
  if (in_hand > whole + 0.5L)
    Disagree(io, "the holdings", n,
             "stakes of " + std::to_string(static_cast<double>(of.stakes)) + " % and players' holdings of " +
                 std::to_string(static_cast<double>(of.players_shares)) + " shares of " +
                 std::to_string(static_cast<double>(whole)));
}

// A share's price, the company's value over its shares, is a price a
// share can have. Checked on the game in memory (`as_saved`), a price past
// the top agrees too: the hold at the pass's end brings it back to the top
// (HoldSharePrices).
bool SharePriceAgrees(const GameState& g, int32_t n, bool as_saved) {
  const Range price = InCurrency(kSharePrice, g.ExchRate);
  const long double v = g.MktValue(n) / g.Shares(n);
  return price.Holds(v) || (as_saved && price.held && v > price.hi);
}

// Owners, lenders, industries, holdings and advisers name entities that can
// take that part.
void CheckEntities(const GameState& g, RecordIo& io, bool as_saved) {
  std::vector<HeldOfCompany> held_of(kMaxEntity + 1);
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    // An owner may be a corporation that has gone since: play leaves it
    // until the next control pass.
    if (!PlayerInGame(g, g.Owner(n)))
      Disagree(io, "the accounts", n, "owner " + std::to_string(g.Owner(n)));
    if (IsCorp(n) && !SharePriceAgrees(g, n, as_saved))
      Disagree(io, "the companies", n, "share price " + std::to_string(g.MktValue(n) / g.Shares(n)));
    CheckHoldings(g, io, n, held_of);
    if (IsFund(n) && !PlayerInGame(g, g.FundAdviser(n)))
      Disagree(io, "the fund advisers", n, "adviser " + std::to_string(g.FundAdviser(n)));
  }
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) CheckHeldOfCompany(g, io, n, held_of[static_cast<std::size_t>(n)]);
}

bool GoneCorp(const GameState& g, int32_t n);

// An antitrust suit is between corporations.
bool CorpOrNone(int32_t n) { return n == 0 || IsCorp(n); }

// The pending merger and the takeover target name a company still there,
// and the bargain no company that has left.
void CheckDeals(const GameState& g, RecordIo& io) {
  // A pending merger has a bidder and a target, or neither.
  if ((g.MergerTarget == 0) != (g.MergerBidder == 0))
    Disagree(io, "the header", 0,
             "merger of " + std::to_string(g.MergerBidder) + " for " + std::to_string(g.MergerTarget));
  if (!CorpOrNone(g.Defendant) || !CorpOrNone(g.ATrustPtf))
    Disagree(io, "the header", 0,
             "antitrust suit of " + std::to_string(g.ATrustPtf) + " against " + std::to_string(g.Defendant));
  if (g.MergerTarget != 0 && !ActiveCorp(g, g.MergerTarget))
    Disagree(io, "the header", 0, "merger target " + std::to_string(g.MergerTarget));
  if (g.MergerBidder != 0 && !PlayerOrActiveCorp(g, g.MergerBidder))
    Disagree(io, "the header", 0, "merger bidder " + std::to_string(g.MergerBidder));
  if (g.TakeoverTarget != 0 && !ActiveCorp(g, g.TakeoverTarget))
    Disagree(io, "the header", 0, "takeover target " + std::to_string(g.TakeoverTarget));
  if (GoneCorp(g, g.BargainCorp)) Disagree(io, "the header", 0, "bargain " + std::to_string(g.BargainCorp));
}

// Each ledger's count lies within its table; the reader refuses a count
// outside as it comes to it (the alert list's count may pass its table).
void CheckLedgerCounts(const GameState& g, RecordIo& io) {
  const std::pair<const Ledger*, const LedgerShape*> ledgers[] = {{&g.OptionLedger, &OptionShape()},
                                                                  {&g.FuturesLedger, &futures::Shape()},
                                                                  {&g.SwapLedger, &swaps::Shape()},
                                                                  {&g.PhysLedger, &phys::Shape()},
                                                                  {&g.Offers, &OffersShape()}};
  for (const auto& [ledger, shape] : ledgers)
    if (!LedgerCountHolds(*ledger)) Disagree(io, shape->name, 0, "ledger count " + (*ledger)(0));
}

// An option names its company and its holder among those still in the game:
// an option on a company that is gone has no price to be valued at (the
// load would divide by its shares), and a corporation's options go with it.
// The other ledgers may name a holder or a party that has gone: their
// settlements and sweeps clear such records.
// An option is settled in the month it expires, so none in a game expired
// before last year.
void CheckOptions(const GameState& g, RecordIo& io) {
  const Ledger& ledger = g.OptionLedger;
  const auto last = static_cast<int32_t>(std::clamp(text::Val(ledger(0)), 0.0, static_cast<double>(ledger.Hi())));
  for (int32_t i = 1; i <= last; ++i) {
    if (ledger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(ledger(i));
    if (!ActiveCorp(g, static_cast<int32_t>(r.company)) || !PlayerOrActiveCorp(g, static_cast<int32_t>(r.holder)) ||
        r.year < g.Year - 1 || !WithinHolder(g, r.holder, r.money))
      Disagree(io, OptionShape().name + ", record " + std::to_string(i), 0, "option \"" + ledger(i) + "\"");
  }
}

// A corporation number whose company has left the game.
bool GoneCorp(const GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) != 1; }

// The companies gone from the game that options are still written on, in
// the order the sweep takes them; none when a record names a holder who
// cannot hold it (the check refuses the file then).
std::set<int32_t> GoneOptionCompanies(const GameState& g) {
  const Ledger& ledger = g.OptionLedger;
  const auto last = static_cast<int32_t>(std::clamp(text::Val(ledger(0)), 0.0, static_cast<double>(ledger.Hi())));
  std::set<int32_t> gone;
  for (int32_t i = 1; i <= last; ++i) {
    if (ledger(i).empty()) continue;
    const OptionRecord r = ParseOptionRecord(ledger(i));
    if (!PlayerOrActiveCorp(g, static_cast<int32_t>(r.holder))) return {};
    if (GoneCorp(g, static_cast<int32_t>(r.company))) gone.insert(static_cast<int32_t>(r.company));
  }
  return gone;
}

// A suit waiting to be filed: "1 |" + defendant + "|" + plaintiff + "|" +
// strength + "|" + damages + "|" + flag + "|", its parties corporations and
// its numbers those the suit's own cells take when it is filed. Each field
// is taken as the number it reads and held to its range as it stands, so a
// number of any size is refused, never turned into a whole one first.
void CheckSuitQueue(const GameState& g, RecordIo& io) {
  for (int32_t i = 1; i <= g.SuitQueue.Hi(); ++i) {
    const std::string& record = g.SuitQueue(i);
    if (record.empty() || record[0] != '1') continue;
    const auto field = [&](long n) { return text::Val(text::RecordField(record, n)); };
    bool holds = false;
    try {
      holds = kCorpNo.Holds(field(2)) && kCorpNo.Holds(field(3)) && kSuitStrength.Holds(field(4)) &&
              kSuitDamages.Holds(field(5)) && kFlag.Holds(field(6));
    } catch (const RuntimeError&) {
      // A number too large for any cell ("1E+999"): the suit is told, not
      // the overflow in whatever part the read reached last.
    }
    if (!holds) Disagree(io, "the recent lawsuits and issues", 0, "queued suit \"" + record + "\"");
  }
}

// An alert watches a company or one of the markets, for a player of the game.
void CheckAlerts(const GameState& g, RecordIo& io) {
  // Entry 0 counts every alert ever set; the entries stop at the table's end.
  const auto last = static_cast<int32_t>(std::clamp(text::Val(g.Alerts(0)), 0.0, double{kAlertSlots}));
  for (int32_t i = 1; i <= last; ++i) {
    if (g.Alerts(i).empty()) continue;
    const AlertRecord a = ParseAlert(g.Alerts(i));
    const bool watched = IsCorp(a.code) || (a.code >= kFirstOtherAlert && a.code <= kGdpAlert);
    if (!watched || a.player < 1 || a.player > g.NumPlayers)
      Disagree(io, "the alert list, record " + std::to_string(i), 0, "alert \"" + g.Alerts(i) + "\"");
  }
}

// Control runs up a chain of owners to an entity that owns itself (a player
// or an independent company): two companies that own each other, directly
// or through others, would leave the chain without an end.
void CheckOwnerChains(const GameState& g, RecordIo& io) {
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    int32_t at = n;
    for (int32_t steps = 0; at >= 1 && at <= kMaxEntity && g.Owner(at) != at; ++steps) {
      at = g.Owner(at);
      if (at == n || steps > kMaxEntity)
        Disagree(io, "the accounts", n, "owner " + std::to_string(g.Owner(n)) + " in a circle of owners");
    }
  }
}

// A futures contract delivers in a year of the game, no later than the
// five years ahead the longest hedge reaches.
constexpr int32_t kLongestDelivery = 5;

void CheckFuturesYears(const GameState& g, RecordIo& io) {
  const Ledger& ledger = g.FuturesLedger;
  const auto last = static_cast<int32_t>(std::clamp(text::Val(ledger(0)), 0.0, static_cast<double>(ledger.Hi())));
  for (int32_t i = 1; i <= last; ++i) {
    if (ledger(i).empty()) continue;
    // The rows kept with the ledger: a game checked after every tick reads
    // again only the records that changed since (an unreadable record
    // raises its overflow each time, as a fresh parse of it does).
    const futures::Record& r = futures::RowAt(g, i).record;
    if (r.year < g.StartYear || r.year > g.Year + kLongestDelivery || !WithinHolder(g, r.owner, r.notional))
      Disagree(io, futures::Shape().name + ", record " + std::to_string(i), 0, "futures \"" + ledger(i) + "\"");
  }
}

// A corporation that was in the game and has left it (status 2). A slot
// that never was in the game (status 0) has no stock or bonds anyone could
// have bought: a holding of it is damage, which the check refuses.
bool LeftGame(const GameState& g, int32_t n) { return IsCorp(n) && g.ST(n) == 2; }

// The companies that have left the game in which an active entity still
// holds stock or bonds.
std::set<int32_t> LeftHeldCompanies(const GameState& g) {
  std::set<int32_t> left;
  for (int32_t n = 1; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (LeftGame(g, g.HoldCorp(k, n))) left.insert(g.HoldCorp(k, n));
      if (LeftGame(g, g.BondHoldIssuer(k, n))) left.insert(g.BondHoldIssuer(k, n));
    }
  }
  return left;
}

}  // namespace

void LetGoOfGoneCompanies(GameState& g) {
  if (GoneCorp(g, g.TakeoverTarget)) g.TakeoverTarget = 0;
  if (GoneCorp(g, g.BargainCorp)) g.BargainCorp = 0;
  for (const int32_t company : LeftHeldCompanies(g)) WriteOffPositionsIn(g, company);
  if (GoneCorp(g, g.MergerTarget) || GoneCorp(g, g.MergerBidder)) CancelMerger(g, 0);
  for (const int32_t company : GoneOptionCompanies(g)) CloseOptions(g, 0, company, 2, 0);
}

namespace {

// The index the next refresh of the screen computes from the file, its
// members' market value over the divisor, lies where the refresh takes it
// as sound: a file whose divisor lies far from its members' value (each in
// its own range) is damaged, as the game's own saves hold the index in the
// band. A divisor of 0 or less is set anew by that refresh. The game in
// memory is not held to it: play can carry the members' value out of the
// band between two refreshes, and the save and the pass's end hold the
// index back in it (HoldIndexInItsBand).
void CheckIndexLevel(const GameState& g, RecordIo& io) {
  if (g.IndexRatio <= 0) return;
  const double level = IndexLevel(g);
  if (!SoundIndexLevel(level))
    Disagree(io, "the header", 0,
             "index divisor " + Shown(g.IndexRatio) + " for an index of " + Shown(level) + ", outside " +
                 Shown(kIndexFloor) + " to " + Shown(kIndexCeiling));
}

void CheckCells(const GameState& g, RecordIo& io, bool as_saved) {
  CheckCalendar(g, io);
  CheckCurrency(g, io);
  CheckPlayers(g, io);
  CheckEntities(g, io, as_saved);
  CheckDeals(g, io);
  CheckLedgerCounts(g, io);
  CheckSuitQueue(g, io);
  CheckOptions(g, io);
  CheckAlerts(g, io);
  CheckOwnerChains(g, io);
  CheckFuturesYears(g, io);
  if (!as_saved) CheckIndexLevel(g, io);
}

}  // namespace

void CheckLoadedGame(const GameState& g, RecordIo& io) { CheckCells(g, io, false); }

void CheckGameAsSaved(const GameState& g, RecordIo& io) { CheckCells(g, io, true); }

}  // namespace tess::save
