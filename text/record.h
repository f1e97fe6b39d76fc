// Fields of the record files (saved games, exchange files): lines of fields
// separated by ",", each line ended by CR LF. A text is written between
// double quotes without escaping; a number as plain decimal text with at
// most 15 significant digits, in exponent form ("1.5E+20") only when it
// needs more. An extended (80-bit) cell takes as many digits as it needs
// to read back exactly, up to 21. The reader takes the fields one after another: a line end
// separates two fields just as a comma does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "text/currency.h"

namespace tess::text {

class RecordWriter {
 public:
  // Each Write adds one field to the current line, after a "," when the line
  // already has one.
  //
  // A double quote inside a text would end the field early on reading, so it
  // is written as an apostrophe.
  RecordWriter& WriteText(std::string_view text);
  RecordWriter& WriteDouble(double v);
  // `v`, which lies within lo..hi, as WriteDouble writes it when that text
  // reads back within lo..hi too; otherwise the neighbouring text of 15
  // digits on the inside (a range's end scaled by an exchange rate seldom
  // has 15 digits). False, with the plain text written, when none does.
  bool WriteDoubleWithin(double v, long double lo, long double hi);
  // The shortest text that reads back as the same single.
  RecordWriter& WriteSingle(float v);
  // The shortest text that reads back as the same extended value: a value
  // a short decimal gives is written as that, others with up to 21 digits.
  RecordWriter& WriteExtended(long double v);
  // Whole-number cells of any width: plain digits ("5000", "-3").
  RecordWriter& WriteInt(int64_t v);
  // A value no number cell should hold, as a damaged file may hold it:
  // "1E+999" or "-1E+999" for an infinite one (read back as infinite),
  // "NaN" for one that is not a number.
  RecordWriter& WriteNonFinite(double v);
  // The exact four-decimal amount ("12.5", "1234.5678").
  RecordWriter& WriteCurrency(Currency v);

  // Ends the current line (CR LF).
  RecordWriter& EndLine();
  // A whole line written as it is, without quotes (ends the current line
  // first if one is open).
  RecordWriter& WriteLine(std::string_view line);

  const std::string& Bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Field(std::string_view text);
  std::string out_;
  bool line_open_ = false;
};

class RecordReader {
 public:
  explicit RecordReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // The next field: a quoted field is what stands between its quotes (up to
  // the end of the data when the closing quote is missing; anything after it
  // up to the separator is dropped); an unquoted field runs to the next
  // comma or line end, trailing blanks removed. Blanks before a field are
  // skipped. Reading with nothing left raises Input past end (62).
  std::string ReadText();
  // The field's number, read as Val reads it (no number gives 0).
  double ReadDouble();
  float ReadSingle();
  // The field's number to the nearest extended value.
  long double ReadExtended();
  // Stored into whole-number cells: halves to even, Overflow (6) when out
  // of range.
  int16_t ReadInt16();
  int32_t ReadInt32();
  int64_t ReadInt64();
  Currency ReadCurrency();

  // The rest of the current line as it stands, no quotes removed, and on to
  // the next line. At the start of a line this is the whole line.
  std::string ReadLine();

  // Strict reading, for a file whose every field and line was written by
  // RecordWriter: a number field must be an unquoted number, a text field
  // must be quoted, and EndRecord finds the line ending where the record
  // ends. A field or line of another shape raises Type mismatch (13); it
  // shows that records went missing or came twice.
  void SetStrict(bool strict) { strict_ = strict; }
  // Ends a record: in strict reading its fields must have filled exactly
  // one line.
  void EndRecord();
  // Nothing but line ends and blanks left to read.
  bool OnlyBlankLeft() const;
  // The bytes end with a line end (or there are none): their last line is
  // whole.
  bool LastLineEnded() const { return bytes_.empty() || bytes_.back() == '\n' || bytes_.back() == '\r'; }
  // The reader has come into a last line without its line end: whatever it
  // fails to read there may have been cut off.
  bool InUnendedLastLine() const {
    if (LastLineEnded()) return false;
    const size_t end = bytes_.find_last_of("\r\n");
    return end == std::string::npos || pos_ > end;
  }

  // Nothing left to read.
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // How far the reader is, in bytes.
  size_t Position() const { return pos_; }

 private:
  std::string_view NextField();
  // The next field, which strict reading requires to be a number.
  std::string_view NumberField();
  bool AtSeparator() const;
  void SkipSeparator();
  void NeedMore() const;

  std::string bytes_;
  size_t pos_ = 0;
  bool strict_ = false;
  bool last_quoted_ = false;
  bool line_ended_ = true;
  bool in_record_ = false;
};

}  // namespace tess::text
