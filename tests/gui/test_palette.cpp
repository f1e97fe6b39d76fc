/*
 * Looks up numbers through PaletteColour and compares the result with a table. The rows include 0
 * and 31 and step just past them, where -1 and 32 must give black.
 */
#include <gtest/gtest.h>

#include "platform/palette.h"

namespace tess::platform {
namespace {

TEST(Palette, NumbersGiveTheirColoursAndAnythingElseIsBlack) {
  const struct {
    int number;
    Rgb colour;
  } rows[] = {
      {0, {0, 0, 0}},        {3, {0, 128, 128}},     {4, {196, 0, 0}},
      {7, {196, 196, 196}},  {14, {255, 255, 0}},    {15, {255, 255, 255}},
      {16, {164, 164, 164}}, {25, {188, 220, 255}},  {31, {228, 228, 228}},
      {32, {0, 0, 0}},       {-1, {0, 0, 0}},
  };
  for (const auto& row : rows) {
    const Rgb got = PaletteColour(row.number);
    // Cast to int because a byte-sized channel would stream as a character.
    EXPECT_EQ(got, row.colour) << "colour " << row.number << " gave " << int(got.r) << ","
                               << int(got.g) << "," << int(got.b);
  }
}

}  // namespace
}  // namespace tess::platform
