// Bitmap files for tests that load pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/FileText.h"

// A 24-bit bitmap file of the given size whose pixels are Color(x, y) as 0xRRGGBB.
inline void WriteBmp(const std::string& FileName, int Width, int Height,
                     const std::function<uint32_t(int, int)>& Color) {
  const int RowBytes = (Width * 3 + 3) / 4 * 4;
  const uint32_t PixelBytes = static_cast<uint32_t>(RowBytes) * Height;
  std::vector<uint8_t> Data;
  const auto U16 = [&Data](uint32_t V) {
    Data.push_back(V & 0xFF);
    Data.push_back((V >> 8) & 0xFF);
  };
  const auto U32 = [&](uint32_t V) {
    U16(V & 0xFFFF);
    U16(V >> 16);
  };
  Data.push_back('B');
  Data.push_back('M');
  U32(14 + 40 + PixelBytes);
  U32(0);
  U32(14 + 40);
  U32(40);
  U32(Width);
  U32(Height);
  U16(1);
  U16(24);
  U32(0);
  U32(PixelBytes);
  U32(2835);
  U32(2835);
  U32(0);
  U32(0);
  for (int Y = Height - 1; Y >= 0; --Y) {  // bottom row first
    for (int X = 0; X < Width; ++X) {
      const uint32_t C = Color(X, Y);
      Data.push_back(C & 0xFF);
      Data.push_back((C >> 8) & 0xFF);
      Data.push_back((C >> 16) & 0xFF);
    }
    Data.resize(Data.size() + (RowBytes - Width * 3), 0);
  }
  WriteFile(FileName, std::string(Data.begin(), Data.end()));
}
