// Printing on the system's default printer without a print dialog.
//
// The game lays out its pages in device units of a fixed resolution; the
// pages are collected and handed to the toolkit's printing when the document
// ends, scaled to the printer's own resolution.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace tess::platform::wx {

class WxPrinter : public Printer {
 public:
  // The resolution the game lays its pages out in.
  static constexpr int kDpi = 600;

  bool HasDefaultPrinter() override;
  bool StartDoc(const std::string& name) override;
  int DpiX() override { return kDpi; }
  int TopMargin() override { return kDpi / 4; }
  int PrintableWidth() override;
  void SetFont(const PrintFont& font) override { font_ = font; }
  int TextWidth(const std::string& text) override;
  int LineHeight() override;
  void Text(int x, int y, const std::string& text) override;
  void NewPage() override;
  void EndDoc() override;
  void AbortDoc() override;

  struct Piece {
    int x = 0, y = 0;
    PrintFont font;
    std::string text;
  };
  using Page = std::vector<Piece>;

 private:
  bool open_ = false;
  std::string name_;
  PrintFont font_;
  std::vector<Page> pages_;
};

}  // namespace tess::platform::wx
