// Numbers as the game handles them: stores into whole-number cells,
// the whole part of a real, the plain number-to-text form with its leading
// blank, and the lenient text-to-number reading used on every typed answer
// and every file field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tess::text {

// A real stored into a 32-bit whole-number cell: nearest, halves to even
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Raises Overflow (6) when out of range.
int32_t CInt(double v);

// Nearest whole number, halves to even, without a cell's range limit.
double RoundHalfEven(double v);

// The greatest whole number not above v (-2.5 -> -3).
double Int(double v);

// The whole part of v, toward zero (-2.5 -> -2).
double Fix(double v);

// The plain number text: one blank in front of a number that is 0 or more,
// "-" in front of a negative one (" 50", "-3", " 2.5", " 0.5"). A fraction
// below 1 keeps its "0" before the point. Doubles show at most 15
// significant digits, singles 7; beyond that the exponent form "1E+20".
std::string Str(double v);
std::string Str(float v);
std::string Str(int32_t v);
std::string Str(int64_t v);

// The digits of v without the leading blank: at most `max_digits`
// significant digits, no trailing zeros, "-" for negatives, a "0" before the
// point of a fraction, and the exponent form ("1.5E+20", "2E-07") when the
// plain form would need more than `max_digits` digits.
std::string NumberText(double v, int max_digits = 15);

// The shortest text that reads back as exactly the same single, laid out as
// NumberText lays out its digits.
std::string SingleText(float v);

// The number at the start of a text. Leading blanks are skipped; an optional
// sign, digits, a point with more digits and an exponent ("E", optional
// sign, digits) are taken; the first character that cannot continue the
// number ends it ("12abc" -> 12, "1.5.3" -> 1.5, "1E" -> 1). A text that does
// not start with a number gives 0 ("", "-", ".", "abc", "$5"). A number too
// large for a double raises Overflow (6).
double Val(std::string_view text);

// The number at the start of field n (1-based) of a "|"-separated record.
double RecordNumber(std::string_view record, long n);

// Two values compared as the single-precision cells they are stored in.
bool SingleEqual(double a, double b);

}  // namespace tess::text
