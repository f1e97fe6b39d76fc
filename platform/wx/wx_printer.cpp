/*
 * Collects pieces of text on pages laid out at 600 dpi and prints them as one job when the
 * document ends. StartDoc opens a document with one blank page; Text and NewPage work at the end
 * of the page list and do nothing while no document is open. EndDoc drops trailing blank pages and
 * hands the rest to a printout that scales positions to the printer's resolution. Measuring uses
 * the current font on a memory bitmap, so it needs no open document.
 */
#include "platform/wx/wx_printer.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/paper.h>
#include <wx/print.h>

#ifdef TESS_HAVE_CUPS
#include <cups/cups.h>
#endif

#include "platform/wx/wx_text.h"

namespace tess::platform::wx {
namespace {

// The font of a print font, its size multiplied by size_factor.
wxFont FontFor(const PrintFont& font, double size_factor) {
  wxFontInfo info(font.points * size_factor);
  info.FaceName(ToWx(font.face)).Bold(font.bold).Italic(font.italic);
  return wxFont(info);
}

// Measures in the game's device units: a font of n points is n * kDpi / 72
// units high.
wxSize Extent(const PrintFont& font, const std::string& text) {
  wxBitmap bitmap(1, 1);
  wxMemoryDC dc(bitmap);
  // The memory DC has its own resolution, so the font is enlarged to measure in 600 dpi units: at
  // 96 ppi the factor is 6.25, and 12 points are measured as 75, which is 100 pixels.
  dc.SetFont(FontFor(font, double(WxPrinter::kDpi) / dc.GetPPI().y));
  wxSize size = dc.GetTextExtent(ToWx(text));
  size.y = dc.GetCharHeight();
  return size;
}

class PagesPrintout : public wxPrintout {
 public:
  PagesPrintout(const std::string& name, const std::vector<WxPrinter::Page>& pages)
      : wxPrintout(ToWx(name)), pages_(pages) {}

  bool HasPage(int page) override { return page >= 1 && page <= int(pages_.size()); }
  void GetPageInfo(int* min, int* max, int* from, int* to) override {
    *min = *from = 1;
    *max = *to = int(pages_.size());
  }
  bool OnPrintPage(int page) override {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    int ppi_x = 0, ppi_y = 0;
    GetPPIPrinter(&ppi_x, &ppi_y);
    // On a 300 dpi printer both factors are 0.5, so a piece at x 1200 is drawn at 600. Fonts need
    // no factor, as points are a physical size the printer's DC scales itself.
    const double sx = double(ppi_x) / WxPrinter::kDpi, sy = double(ppi_y) / WxPrinter::kDpi;
    for (const WxPrinter::Piece& piece : pages_[page - 1]) {
      dc->SetFont(FontFor(piece.font, 1.0));
      dc->DrawText(ToWx(piece.text), wxRound(piece.x * sx), wxRound(piece.y * sy));
    }
    return true;
  }

 private:
  // A reference, not a copy: the pages must outlive the printout and stay unchanged until printing
  // returns.
  const std::vector<WxPrinter::Page>& pages_;
};

}  // namespace

bool WxPrinter::HasDefaultPrinter() {
#ifdef TESS_HAVE_CUPS
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return false;
  cupsFreeDests(1, dest);
  return true;
#else
  return true;  // nothing to ask; the print job itself finds out
#endif
}

bool WxPrinter::StartDoc(const std::string& name) {
  if (!HasDefaultPrinter()) return false;
  open_ = true;
  name_ = name;
  // Discards what an unfinished document had collected, and gives Text a page to add to.
  pages_.assign(1, Page{});
  return true;
}

int WxPrinter::PrintableWidth() {
  const wxPrintData data;
  const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
  // Paper widths come in tenths of a millimetre, and unknown paper counts as 210 mm wide: that
  // makes 4961 units, less 300 for the margins, 4661.
  const double width_mm = paper ? paper->GetWidth() / 10.0 : 210.0;
  // Paper width less a quarter inch on either side.
  return wxRound(width_mm / 25.4 * kDpi) - kDpi / 2;
}

int WxPrinter::TextWidth(const std::string& text) { return Extent(font_, text).x; }

int WxPrinter::LineHeight() { return Extent(font_, "X").y; }

void WxPrinter::Text(int x, int y, const std::string& text) {
  if (open_) pages_.back().push_back({x, y, font_, text});
}

void WxPrinter::NewPage() {
  if (open_) pages_.emplace_back();
}

void WxPrinter::EndDoc() {
  if (!open_) return;
  open_ = false;
  while (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
  wxPrintDialogData dialog_data;
  wxPrinter printer(&dialog_data);
  PagesPrintout printout(name_, pages_);
  printer.Print(nullptr, &printout, false);
  pages_.clear();
}

void WxPrinter::AbortDoc() {
  open_ = false;
  pages_.clear();
}

}  // namespace tess::platform::wx
