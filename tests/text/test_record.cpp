#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/text/raises.h"
#include "text/digits.h"
#include "text/numbers.h"
#include "text/record.h"

namespace tess::text {
namespace {

TEST(RecordWriter, FieldForms) {
  RecordWriter w;
  w.WriteInt(5000).WriteInt(-3).WriteText("ACME STEEL").WriteText("").EndLine();
  w.WriteDouble(0.5).WriteDouble(-1234.5678).WriteDouble(2.0 / 3.0).WriteDouble(1e20).EndLine();
  w.WriteSingle(7.25f).WriteSingle(0.1f).WriteCurrency(Currency(1234.5)).WriteCurrency(Currency(-2))
      .EndLine();
  w.WriteText("say \"hi\"").EndLine();
  w.WriteLine("0131|05|ABC  |  ACME STEEL |");
  EXPECT_EQ(w.Bytes(),
            "5000,-3,\"ACME STEEL\",\"\"\r\n"
            "0.5,-1234.5678,0.666666666666667,1E+20\r\n"
            "7.25,0.1,1234.5,-2\r\n"
            "\"say 'hi'\"\r\n"
            "0131|05|ABC  |  ACME STEEL |\r\n");
}

TEST(RecordWriter, AtMostFifteenSignificantDigits) {
  RecordWriter w;
  w.WriteInt(123456789012345).WriteInt(1234567890123456789).WriteInt(-9000000000000000000)
      .WriteCurrency(Currency::FromRaw(1234567890123456789)).WriteDouble(1.0 / 3.0 * 1e-10);
  EXPECT_EQ(w.Bytes(),
            "123456789012345,1.23456789012346E+18,-9E+18,123456789012346,3.33333333333333E-11");
}

TEST(RecordReader, LineEndSeparatesLikeAComma) {
  RecordReader r("12,\"A, B\" , -3.5\r\n  \"X\"\r\n7\n8\r9,,\"open");
  EXPECT_EQ(r.ReadInt32(), 12);
  EXPECT_EQ(r.ReadText(), "A, B");  // the comma inside quotes is text
  EXPECT_DOUBLE_EQ(r.ReadDouble(), -3.5);
  EXPECT_EQ(r.ReadText(), "X");     // blanks before a field are skipped
  EXPECT_EQ(r.ReadInt16(), 7);      // bare LF and bare CR end lines too
  EXPECT_EQ(r.ReadInt64(), 8);
  EXPECT_EQ(r.ReadInt32(), 9);
  EXPECT_EQ(r.ReadText(), "");      // an empty field between two commas
  EXPECT_EQ(r.ReadText(), "open");  // a quote left open runs to the end
  EXPECT_TRUE(r.AtEnd());
  EXPECT_RAISES(kErrPastEnd, r.ReadText());
}

TEST(RecordReader, UnquotedFieldsAndTypedReads) {
  RecordReader r("plain text  ,2.5,3.5,-2.5,\"4.5\",abc,\"q\"junk,70000,1E400\r\n");
  EXPECT_EQ(r.ReadText(), "plain text");  // trailing blanks dropped
  EXPECT_EQ(r.ReadInt32(), 2);            // halves to even
  EXPECT_EQ(r.ReadInt32(), 4);
  EXPECT_EQ(r.ReadInt16(), -2);
  EXPECT_EQ(r.ReadInt32(), 4);            // a quoted number still reads
  EXPECT_EQ(r.ReadInt32(), 0);            // no number reads as 0
  EXPECT_EQ(r.ReadText(), "q");           // what follows the closing quote is dropped
  EXPECT_RAISES(kErrOverflow, r.ReadInt16());
  EXPECT_RAISES(kErrOverflow, r.ReadSingle());
}

TEST(RecordReader, ReadLineTakesTheNamesTable) {
  RecordReader r("1,\"x\"\r\n0131|05|ABC  |  ACME, STEEL |\r\n\r\n@END\r\n");
  EXPECT_EQ(r.ReadInt32(), 1);
  EXPECT_EQ(r.ReadText(), "x");
  EXPECT_EQ(r.ReadLine(), "0131|05|ABC  |  ACME, STEEL |");
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_EQ(r.ReadLine(), "@END");
  EXPECT_RAISES(kErrPastEnd, r.ReadLine());
}

TEST(Record, EveryValueReadsBack) {
  const double doubles[] = {0, -0.5, 1.0 / 3.0, 123456.789, 9.87654321e-7, -4.2e19, 1e300};
  const float singles[] = {0.1f, 7.25f, 1.0f / 3.0f, -3.4e38f, 1e-30f};
  const Currency money[] = {Currency(0.0001), Currency(-1234567.8912), Currency(99999999999.9999)};
  const int64_t wholes[] = {0, -32768, 2147483647, 999999999999999};
  RecordWriter w;
  for (double d : doubles) w.WriteDouble(d).EndLine();
  for (float f : singles) w.WriteSingle(f);
  w.EndLine();
  for (Currency c : money) w.WriteCurrency(c);
  for (int64_t i : wholes) w.WriteInt(i).WriteText("t" + std::to_string(i));
  w.EndLine();

  RecordReader r(w.Take());
  for (double d : doubles) EXPECT_NEAR(r.ReadDouble(), d, std::abs(d) * 1e-14);
  for (float f : singles) EXPECT_EQ(r.ReadSingle(), f);
  for (Currency c : money) EXPECT_EQ(r.ReadCurrency(), c);
  for (int64_t i : wholes) {
    EXPECT_EQ(r.ReadInt64(), i);
    EXPECT_EQ(r.ReadText(), "t" + std::to_string(i));
  }
  EXPECT_TRUE(r.AtEnd());
}

// Extended cells come back to the last bit; a value that a short decimal
// gives keeps that short text.
TEST(Record, ExtendedValuesReadBackExactly) {
  const struct {
    long double value;
    const char* text;  // the text written, or nullptr when only the round trip counts
  } cases[] = {
      {5000, "5000"},
      {0.1L, "0.1"},
      {-0.25L, "-0.25"},
      {1e25L, "1E+25"},
      {1.0L / 3.0L, "0.33333333333333333334"},
      {static_cast<long double>(0.1), nullptr},  // a double's 0.1 is not the extended 0.1
      {95000.0L * 0.2L, nullptr},
      {-7e-30L / 3, nullptr},
      {1e-320L, nullptr},
  };
  RecordWriter w;
  for (const auto& c : cases) w.WriteExtended(c.value);
  w.EndLine();
  RecordReader r(w.Bytes());
  r.SetStrict(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(r.ReadExtended(), c.value);
    if (c.text != nullptr) {
      RecordWriter one;
      one.WriteExtended(c.value);
      EXPECT_EQ(one.Bytes(), c.text);
    }
  }
  r.EndRecord();
  EXPECT_TRUE(r.AtEnd());
}

// Values that share a significand but not their sign or power, or that lie
// one bit apart, keep texts of their own however often and in whatever order
// they are written, and each reads back to the bit.
TEST(Record, ExtendedTextsStayTheirValuesOwn) {
  const long double third = 1.0L / 3.0L;
  const struct {
    long double value;
    const char* text;  // nullptr: a text of its own
  } cases[] = {
      {1.5L, "1.5"},
      {3.0L, "3"},
      {-1.5L, "-1.5"},
      {0.75L, "0.75"},
      {-0.0L, "0"},
      {0.0L, "0"},
      {third, "0.33333333333333333334"},
      {std::nextafter(third, 1.0L), nullptr},
      {std::nextafter(third, 0.0L), nullptr},
  };
  std::set<std::string> texts;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const auto& c = cases[round == 1 ? std::size(cases) - 1 - i : i];
      SCOPED_TRACE(static_cast<double>(c.value));
      RecordWriter w;
      w.WriteExtended(c.value);
      if (c.text != nullptr) {
        EXPECT_EQ(w.Bytes(), c.text);
      }
      texts.insert(w.Bytes());
      RecordReader r(w.Bytes());
      const long double back = r.ReadExtended();
      EXPECT_EQ(back, c.value);
      EXPECT_EQ(std::signbit(back), std::signbit(c.value) && c.value != 0);
    }
  }
  // Every value but the two zeros has a text of its own.
  EXPECT_EQ(texts.size(), std::size(cases) - 1);
}

// A double's field is its 15-digit text as the number texts give it, over
// random doubles of every size, whole numbers on both sides of 10^15, and
// values whose 15 digits round up to a power of ten.
TEST(Record, DoubleTextsAreTheNumberTexts) {
  std::mt19937_64 random(20261225);
  std::vector<double> values = {0.0, -0.0, 1e15, 1e15 - 1, -1e15, 0.1, 9.999999999999999, 999999999999999.9,
                                1e-5, 1e21, 5e-324};
  for (int n = 0; n < 100000; ++n) {
    std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 80));
    values.push_back(-static_cast<double>(random() % 2000000000000000));
  }
  for (const double v : values) {
    RecordWriter w;
    w.WriteDouble(v);
    ASSERT_EQ(w.Bytes(), NumberText(v, 15)) << v;
  }
}

// An extended value's text is the library's shortest conversion of it, laid
// out for a cell of 21, to the byte: over random values of every size a
// game holds and past both ends of the writer's own exact arithmetic, each
// with its neighbours, and over the values where the shortest text is
// hardest to find: powers of two (whose next value down is nearer),
// short decimals and their neighbours, whole numbers, halves and eighths
// of whole numbers (their exact decimals end in 5), doubles and singles.
// Every text reads back to the bit.
TEST(Record, ExtendedTextsAreTheShortestConversions) {
  std::mt19937_64 random(20261225);
  std::vector<long double> values;
  const auto with_neighbours = [&values](long double v) {
    values.push_back(v);
    values.push_back(std::nextafter(v, 0.0L));
    values.push_back(std::nextafter(v, 2 * v));
  };
  for (int n = 0; n < 60000; ++n) {
    // A random significand with its leading bit, from 2^-40 to 2^80.
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    const int power = static_cast<int>(random() % 121) - 40;
    const long double v = std::ldexp(static_cast<long double>(significand), power - 63);
    with_neighbours(random() % 2 == 0 ? v : -v);
  }
  for (int power = -80; power <= 80; ++power) with_neighbours(std::ldexp(1.0L, power));
  for (int n = 0; n < 20000; ++n) {
    const auto whole = static_cast<long double>(random() % 10000000);
    const int decimals = static_cast<int>(random() % 10);
    with_neighbours(whole / std::pow(10.0L, decimals) + 1);
    with_neighbours(static_cast<long double>(random() >> (random() % 64)) + 1);
    with_neighbours(std::ldexp(static_cast<long double>(random() | 1), -static_cast<int>(random() % 4) - 1));
    const double as_double = static_cast<double>(whole) * 1.0123456789 / 7;
    values.push_back(as_double);
    values.push_back(static_cast<float>(as_double));
    values.push_back(static_cast<long double>(as_double) * 1.0123456789L);
  }
  for (const long double v : values) {
    RecordWriter w;
    w.WriteExtended(v);
    std::uint64_t significand = 0;
    std::memcpy(&significand, &v, sizeof significand);
    ASSERT_EQ(w.Bytes(), LayoutDigits(ShortestDigits(v), 21))
        << "significand " << significand << ", value " << static_cast<double>(v);
    RecordReader r(w.Bytes());
    ASSERT_EQ(r.ReadExtended(), v) << w.Bytes();
  }
}

// A number in an extended field reads as the library's conversion reads it,
// to the bit and the sign of a zero, however many digits it has and
// wherever its point and power of ten put them.
TEST(Record, NumbersReadAsExtendedExactly) {
  const char* texts[] = {"0",
                         "-0",
                         "+7",
                         "  12",
                         "007",
                         "12abc",
                         "999999999999999999",
                         "-999999999999999999",
                         "1000000000000000001",
                         "18446744073709551615",
                         "18446744073709551617",
                         "123456789012345678901234567890",
                         "-5.",
                         "5E+3",
                         "0.000125",
                         "-1.5E+20",
                         "5.E3",
                         ".5",
                         "1E-27",
                         "1E-28",
                         "3E+27",
                         "3E+28",
                         "9999999999999999999",
                         "-0.0000000000000000000000000000123",
                         "0.33333333333333333334",
                         "1234.5678901234567890123",
                         "18446744073709551616E-27",
                         "-340282366920938463463374607431768211455E-27",
                         "1.2.3",
                         "1E",
                         "-.E5"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    RecordReader r(text);
    const long double v = r.ReadExtended();
    const std::string_view t = std::string_view(text).substr(std::string_view(text).find_first_not_of(" +"));
    long double expected = 0;
    std::from_chars(t.data(), t.data() + t.size(), expected);
    EXPECT_EQ(v, expected);
    EXPECT_EQ(std::signbit(v), std::signbit(expected));
  }
}

// Random numbers of every length up to 24 digits, with a point anywhere or
// none and a power of ten or none, and the texts of random extended values,
// read as the library's conversion reads them, to the bit.
TEST(Record, NumbersReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(20261225);
  std::vector<std::string> texts;
  for (int n = 0; n < 200000; ++n) {
    std::string text = random() % 2 == 0 ? "" : "-";
    const int digits = 1 + static_cast<int>(random() % 24);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: none
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + (k == 0 && random() % 4 != 0 ? 1 + random() % 9 : random() % 10));
    }
    if (random() % 3 == 0) text += (random() % 2 == 0 ? "E-" : "E+") + std::to_string(random() % 40);
    texts.push_back(text);
    RecordWriter w;
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    w.WriteExtended(std::ldexp(static_cast<long double>(significand), static_cast<int>(random() % 100) - 90));
    texts.push_back(w.Bytes());
  }
  for (const std::string& text : texts) {
    RecordReader r(text);
    const long double v = r.ReadExtended();
    long double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(v, expected) << text;
    ASSERT_EQ(std::signbit(v), std::signbit(expected)) << text;
  }
}

}  // namespace
}  // namespace tess::text
