// Printing on the default printer, without a print dialog.
//
// Coordinates are printer device units: (0, 0) is the top-left corner of the
// printable area.
#pragma once

#include <string>

namespace tess::platform {

struct PrintFont {
  std::string face;  // "Times New Roman", "Courier New"
  int points = 10;
  bool bold = false;
  bool italic = false;
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool HasDefaultPrinter() = 0;
  // Opens a document with this name on the default printer; false when none.
  virtual bool StartDoc(const std::string& name) = 0;
  virtual int DpiX() = 0;             // horizontal resolution, dots per inch
  virtual int TopMargin() = 0;        // unprintable top margin, device units
  virtual int PrintableWidth() = 0;   // device units
  virtual void SetFont(const PrintFont& font) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int LineHeight() = 0;
  virtual void Text(int x, int y, const std::string& text) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;    // the document goes to the printer
  virtual void AbortDoc() = 0;  // nothing is printed
};

}  // namespace tess::platform
