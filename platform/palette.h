// The game's fixed palette of 32 colours. Forms and controls name their
// colours by number; every backend turns a number into red, green and blue
// through this one table.
#pragma once

#include <array>
#include <cstdint>

namespace tess::platform {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr std::array<Rgb, 32> kPalette = {{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {196, 0, 0},     {128, 0, 128},   {128, 64, 0},    {196, 196, 196},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    {164, 164, 164}, {128, 160, 255}, {160, 255, 160}, {160, 255, 255},
    {255, 160, 160}, {255, 160, 255}, {255, 255, 160}, {212, 212, 212},
    {180, 180, 180}, {188, 220, 255}, {220, 255, 220}, {220, 255, 255},
    {255, 220, 220}, {255, 220, 255}, {255, 255, 220}, {228, 228, 228},
}};

// The colour with number n; black for numbers outside 0..31.
constexpr Rgb PaletteColour(int n) {
  return n >= 0 && n < static_cast<int>(kPalette.size()) ? kPalette[static_cast<std::size_t>(n)]
                                                         : Rgb{};
}

}  // namespace tess::platform
