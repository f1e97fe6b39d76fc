#include "setup/save_file.h"

#include "market/holdings.h"
#include "platform/ui.h"
#include "setup/corp_names.h"
#include "setup/save_io.h"
#include "shell/clock.h"
#include "shell/main_ids.h"
#include "shell/file_problem.h"
#include "text/numbers.h"
#include "trading/futures.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

using save::k32;
using save::RecordIo;

// Records 1 to 6 of the header; record 7, the version, differs by direction.
void HeadRecords(GameState& g, RecordIo& io) {
  io.One(g.TurnTrades, k32);
  io.One(g.SaveToggle, k32, save::kFlag);
  io.OneCount(g.ActivePlayer, k32, 0, kMaxEntity);
  io.OneText(g.ActivePlayerName);
  io.OneText(g.SelectedName);
  io.OneCount(g.Selected, k32, 0, kMaxEntity);
}

void ShowTickerText(GameState& g) {
  if (g.hForm1 != 0) g.ui().SetText(g.hForm1, kTickerLine, g.TickerText);
}

void PrepareForSave(GameState& g) {
  ClearArray(g, 2);
  PakArray(g);
  MarkToMarket(g);
  int32_t all = 0;
  MarkFuturesToMarket(g, all);
  PauseTicker(g, 15.0);
}

std::string WriteBody(GameState& g, RecordIo& io, text::RecordWriter& w) {
  io.ver = static_cast<float>(text::Val(g.Version));
  g.SaveToggle = g.SaveToggle == 0 ? 1 : 0;
  HeadRecords(g, io);
  io.OneText(g.Version);
  save::HeaderBody(g, io);
  save::CommodityLines(g, io);
  save::SpareTable(g, io);
  save::Sections(g, io);
  if (g.NamesChanged == 1) save::NamesTable(g, io);
  return w.Take();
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
bool ReadBody(GameState& g, RecordIo& io) {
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
  if (g.NamesChanged != 1) {
    if (!CorpNamesPresent(g)) return false;
    GetCorpNames(g);
    if (g.NoGame == "Y") return false;
  }
  ShowTickerText(g);
  return true;
}

}  // namespace

void WriteLastGame(GameState& g) {
  text::RecordWriter w;
  w.WriteInt(g.GameNum).EndLine();
  g.files().WriteAll(g.PathSpec + kLastGameFile, w.Take(), platform::Files::Keep::kScratch);
}

bool WriteAll(GameState& g, const std::string& file, const std::string& shown_as) {
  text::RecordWriter w;
  RecordIo io(w);
  bool walked = false;
  return Trap(
      g, "WriteAll",
      [&] {
        PrepareForSave(g);
        const std::string bytes = WriteBody(g, io, w);
        walked = true;
        ShowTickerText(g);
        g.files().WriteAll(g.PathSpec + file, bytes, platform::Files::Keep::kScratch);
        WriteLastGame(g);
      },
      [&] {
        return "  Unable to write file " + (shown_as.empty() ? file : shown_as) +
               " in Main OK at " + io.label;
      },
      // The loop counter names the entity only while the walk is under way.
      [&] { return walked ? 0 : io.counter; });
}

bool ReadAll(GameState& g, const std::string& file, const std::string& shown_as) {
  PauseTicker(g, 15.0);
  text::RecordReader reader{std::string()};
  RecordIo io(reader);
  bool accepted = true;
  bool names = true;
  const bool read = Trap(
      "ReadAll",
      [&] {
        reader = text::RecordReader(g.files().ReadAll(g.PathSpec + file));
        reader.SetStrict(true);
        io.section = "the header";
        HeadRecords(g, io);
        io.OneText(g.FileVersion);
        accepted = VersionAccepted(g, io);
        if (accepted) names = ReadBody(g, io);
      },
      [&](const ErrorReport& r) {
        // The player knows the game by its slot, not by the work file.
        ErrorReport report = r;
        report.diagnostic = FileProblem("the saved game " + (shown_as.empty() ? file : shown_as),
                                        r.number, Where(io));
        report.entity = io.counter;
        if (g.report_error) g.report_error(g, report);
      });
  if (read && accepted && names) return true;
  ReadFailed(g);
  return false;
}

}  // namespace tess
