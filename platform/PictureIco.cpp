// Icon files: the directory, and the DIB images that icons carry besides PNG images.
//
// Icon file:  ICONDIR (reserved 0, type 1, count) + count x ICONDIRENTRY (16 bytes: width,
//             height, colours, reserved, planes, bits, bytes, offset) + the images.
// DIB image:  BITMAPINFOHEADER with the height doubled (XOR rows, then AND rows), palette of
//             RGBQUADs, XOR rows bottom-up, AND mask rows bottom-up (1 = clear). Every row is
//             padded to 4 bytes.
#include <algorithm>

#include "platform/PictureFormats.h"

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

// What the header of one image says; the directory's own width and height bytes are not
// trusted (256 is stored as 0, and writers get them wrong), so the choice goes by this.
struct TIconImage {
  TByteView Data;
  int64_t Width;
  int64_t Height;
  unsigned Bits;
  bool Png;
};

TIconImage ReadImageHeader(const TByteView& Data) {
  if (Data.StartsWith(PngSignature)) {
    if (!Data.StartsWith("IHDR", 12))
      Data.Fail("the icon's PNG image does not start with its header");
    return {Data, Data.U32BE(16), Data.U32BE(20), 32, true};
  }
  const uint32_t HeaderSize = Data.U32(0);
  if (HeaderSize < 40)
    Data.Fail("an icon image has an unknown header of " + std::to_string(HeaderSize) + " bytes");
  // The doubled height covers the XOR and the AND rows.
  return {Data, Data.I32(4), Data.I32(8) / 2, Data.U16(14), false};
}

// The pixels of a DIB image: palette indices packed from the high bit, or BGR(A) bytes, in
// rows from the bottom up; then the AND mask.
class TDibDecoder {
 public:
  explicit TDibDecoder(const TIconImage& Image) : FImage(Image), FData(Image.Data) {
    const uint32_t Compression = FData.U32(16);
    if (Compression != 0)
      FData.Fail("icon images with compression " + std::to_string(Compression) +
                 " are not supported");
    const unsigned Bits = Image.Bits;
    if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 24 && Bits != 32)
      FData.Fail("icon images with " + std::to_string(Bits) + " bits per pixel are not supported");
    uint64_t Colours = 0;
    if (Bits <= 8) {
      const uint32_t Used = FData.U32(32);
      Colours = Used ? Used : uint64_t{1} << Bits;
      if (Colours > (uint64_t{1} << Bits))
        FData.Fail("an icon image has " + std::to_string(Colours) + " colours for " +
                   std::to_string(Bits) + " bits");
    }
    FPalette = FData.Sub(FData.U32(0), 4 * Colours);
    FXorStride = (static_cast<uint64_t>(Image.Width) * Bits + 31) / 32 * 4;
    FAndStride = (static_cast<uint64_t>(Image.Width) + 31) / 32 * 4;
    const uint64_t XorAt = uint64_t{FData.U32(0)} + 4 * Colours;
    FXor = FData.Sub(XorAt, FXorStride * Image.Height);
    // 32-bit images need no mask, and some writers leave it out.
    const uint64_t AndAt = XorAt + FXorStride * Image.Height;
    if (Bits == 32 && !FData.Has(AndAt, FAndStride * Image.Height)) return;
    FAnd = FData.Sub(AndAt, FAndStride * Image.Height);
  }

  TRasterImage Decode() const {
    const int Width = static_cast<int>(FImage.Width), Height = static_cast<int>(FImage.Height);
    TRasterImage Result{Width, Height, std::vector<uint32_t>(static_cast<size_t>(Width) * Height)};
    bool Alpha = false;
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X) {
        const uint32_t Pixel = Colour(X, Height - 1 - Y);
        Alpha = Alpha || (Pixel >> 24) != 0;
        Result.Pixels[static_cast<size_t>(Y) * Width + X] = Pixel;
      }
    if (Alpha && FImage.Bits == 32) return Result;
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X) {
        uint32_t& Pixel = Result.Pixels[static_cast<size_t>(Y) * Width + X];
        Pixel = Clear(X, Height - 1 - Y) ? 0 : Pixel | 0xFF000000u;
      }
    return Result;
  }

 private:
  // 0xAARRGGBB of the pixel in stored row Row; alpha only from 32-bit images.
  uint32_t Colour(int X, int Row) const {
    const uint64_t At = FXorStride * Row;
    const unsigned Bits = FImage.Bits;
    if (Bits == 24 || Bits == 32) {
      const uint64_t P = At + uint64_t{Bits / 8} * X;
      const uint32_t A = Bits == 32 ? FXor.U8(P + 3) : 0;
      return A << 24 | uint32_t{FXor.U8(P + 2)} << 16 | uint32_t{FXor.U8(P + 1)} << 8 | FXor.U8(P);
    }
    const uint64_t Bit = uint64_t{Bits} * X;
    const unsigned Index = (FXor.U8(At + Bit / 8) >> (8 - Bits - Bit % 8)) & ((1u << Bits) - 1);
    // An index past a short palette reads as black.
    if (4 * uint64_t{Index} >= FPalette.Size()) return 0;
    const uint64_t P = 4 * uint64_t{Index};
    return uint32_t{FPalette.U8(P + 2)} << 16 | uint32_t{FPalette.U8(P + 1)} << 8 | FPalette.U8(P);
  }

  bool Clear(int X, int Row) const {
    if (FAnd.Size() == 0) return false;
    return (FAnd.U8(FAndStride * Row + X / 8) >> (7 - X % 8)) & 1;
  }

  const TIconImage& FImage;
  TByteView FData;
  TByteView FPalette{{}, "icon"};
  TByteView FXor{{}, "icon"};
  TByteView FAnd{{}, "icon"};
  uint64_t FXorStride = 0;
  uint64_t FAndStride = 0;
};

}  // namespace

TRasterImage DecodeIcon(std::span<const uint8_t> Data) {
  const TByteView File(Data, "icon");
  if (File.U16(0) != 0 || File.U16(2) != 1) File.Fail("the file is not an icon");
  const unsigned Count = File.U16(4);
  if (Count == 0) File.Fail("the icon has no images");
  const uint64_t DirectoryEnd = 6 + uint64_t{16} * Count;
  if (!File.Has(0, DirectoryEnd))
    File.Fail("the icon's directory of " + std::to_string(Count) + " images is cut short");

  std::vector<TIconImage> Images;
  for (unsigned I = 0; I < Count; ++I) {
    const uint64_t Entry = 6 + uint64_t{16} * I;
    const uint32_t Size = File.U32(Entry + 8), Offset = File.U32(Entry + 12);
    const std::string Which = "icon image " + std::to_string(I + 1);
    if (Size == 0) File.Fail(Which + " is empty");
    if (Offset < DirectoryEnd) File.Fail(Which + " overlaps the icon's directory");
    if (!File.Has(Offset, Size))
      File.Fail(Which + " lies outside the file (" + std::to_string(Size) + " bytes at offset " +
                std::to_string(Offset) + " in a file of " + std::to_string(File.Size()) +
                " bytes)");
    Images.push_back(ReadImageHeader(TByteView(File.Sub(Offset, Size).Data(), "icon image")));
    try {
      CheckPictureSize(Images.back().Width, Images.back().Height);
    } catch (const EInvalidGraphic& E) {
      File.Fail(Which + ": " + E.Message());
    }
  }

  const TIconImage& Best =
      *std::max_element(Images.begin(), Images.end(), [](const TIconImage& A, const TIconImage& B) {
        const int64_t AreaA = A.Width * A.Height, AreaB = B.Width * B.Height;
        return AreaA < AreaB || (AreaA == AreaB && A.Bits < B.Bits);
      });
  return Best.Png ? DecodeImage(Best.Data.Data()) : TDibDecoder(Best).Decode();
}
