// Points and rectangles in pixels. Right and Bottom are exclusive: Right = Left + width.
//
// Coordinates and sizes are 32-bit, as a form file stores them, but a sum or difference of two
// of them need not fit: it is worked out in 64 bits and clamped to the 32-bit range. A control
// far out at the limits so gets a rectangle cut at the limit instead of one that wraps around
// (the design checks name such controls).
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

inline int ClampToInt(int64_t Value) {
  return static_cast<int>(std::clamp<int64_t>(Value, INT_MIN, INT_MAX));
}
inline int ClampedSum(int A, int B) { return ClampToInt(int64_t{A} + B); }
inline int ClampedDifference(int A, int B) { return ClampToInt(int64_t{A} - B); }

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static TRect FromBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    return {ALeft, ATop, ClampedSum(ALeft, AWidth), ClampedSum(ATop, AHeight)};
  }
  int Width() const { return ClampedDifference(Right, Left); }
  int Height() const { return ClampedDifference(Bottom, Top); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Whether the two share an area (touching edges do not).
  bool Intersects(const TRect& Other) const {
    return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom;
  }
  // Whether an edge lies at the end of the 32-bit range, where a rectangle that leaves the
  // range has been cut.
  bool AtCoordinateLimit() const {
    return std::min({Left, Top, Right, Bottom}) == INT_MIN ||
           std::max({Left, Top, Right, Bottom}) == INT_MAX;
  }
  void Offset(int DX, int DY) {
    Left = ClampedSum(Left, DX);
    Right = ClampedSum(Right, DX);
    Top = ClampedSum(Top, DY);
    Bottom = ClampedSum(Bottom, DY);
  }
  bool operator==(const TRect&) const = default;
};
