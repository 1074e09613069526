// The picture decoders: file bytes in memory to pixels or to a size. The picture classes
// (platform/Picture.h) read the file and put its name into the error; a decoder only knows
// the bytes, so its EInvalidGraphic says what is wrong with them.
//
//  1. EInvalidGraphic  a picture file that cannot be decoded
//  2. Limits           the largest picture any decoder accepts
//  3. TByteView        bounds-checked little- and big-endian fields of a file in memory
//  4. Decoders         BMP, JPEG, PNG and GIF (stb_image); icons; metafile sizes
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

// --- 1. EInvalidGraphic -----------------------------------------------------------------------

// The file's contents are not a picture we can decode: cut short, lying about sizes or
// offsets, of an unsupported kind, or too large.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// --- 2. Limits --------------------------------------------------------------------------------

// Checked on the header, before anything is decoded or allocated, so that a few bytes that
// claim a huge picture cannot make us allocate gigabytes. 64 M pixels are 256 MB decoded.
constexpr int MaxPictureSide = 16384;
constexpr int64_t MaxPicturePixels = int64_t{64} * 1024 * 1024;
// No picture we take is larger on disk; reading stops there.
constexpr size_t MaxPictureFileSize = size_t{256} << 20;

// Raises EInvalidGraphic unless 0 < Width, Height <= MaxPictureSide and Width * Height <=
// MaxPicturePixels.
void CheckPictureSize(int64_t Width, int64_t Height);

// The decoding budget: what a picture may cost to decode, judged on its header before anything
// is decoded. A picture outside it is known by the size its header declares and is not decoded
// (TBitmap::Decoded), so a page still gets its size while a few bytes cannot cost seconds and
// hundreds of megabytes:
//  - pixels: at most MaxDecodedPicturePixels, as many as the largest page the publisher makes
//    has cells (its default cell limit); 40 MB decoded;
//  - memory for the bytes: no format packs more pixels into a byte than a PNG of one bit per
//    pixel whose deflate stream expands each byte 1032 times, so a file that claims more pixels
//    than that (a GIF of 120 bytes with a canvas of 7,000 x 2,600) holds no such picture.
//    Pictures of up to a million pixels (4 MB decoded) pass this test whatever their file size.
constexpr int64_t MaxDecodedPicturePixels = 10'000'000;
constexpr int64_t MaxPixelsPerFileByte = int64_t{1032} * 8;
constexpr int64_t AlwaysDecodedPixels = int64_t{1} << 20;

struct TImageSize {
  int Width = 0;
  int Height = 0;
};
// True when a picture of Size in a file of FileSize bytes is within the decoding budget.
bool WithinDecodingBudget(TImageSize Size, size_t FileSize);
// Raises EInvalidGraphic, naming the size and the rule, when a file of FileSize bytes claims a
// size outside the decoding budget. Width and Height are within the limits of CheckPictureSize.
void CheckDecodingBudget(int64_t Width, int64_t Height, size_t FileSize, const char* Kind);

// --- 3. TByteView -----------------------------------------------------------------------------

// Fields of a file in memory. Every read is checked against the end of the data and raises
// EInvalidGraphic "the <kind> is cut short" past it, so that the decoders read headers with
// plain offsets and cannot read outside the file.
class TByteView {
 public:
  TByteView(std::span<const uint8_t> Data, const char* Kind) : FData(Data), FKind(Kind) {}

  size_t Size() const { return FData.size(); }
  std::span<const uint8_t> Data() const { return FData; }
  const char* Kind() const { return FKind; }
  // True when [At, At + Count) lies inside the data; no overflow for huge values.
  bool Has(uint64_t At, uint64_t Count) const {
    return At <= FData.size() && Count <= FData.size() - At;
  }
  // The bytes [At, At + Count); raises when they are not all there.
  TByteView Sub(uint64_t At, uint64_t Count) const;
  void Need(uint64_t At, uint64_t Count) const;

  uint8_t U8(uint64_t At) const { return Bytes(At, 1)[0]; }
  uint16_t U16(uint64_t At) const { return static_cast<uint16_t>(LE(At, 2)); }
  uint32_t U32(uint64_t At) const { return static_cast<uint32_t>(LE(At, 4)); }
  int16_t I16(uint64_t At) const { return static_cast<int16_t>(U16(At)); }
  int32_t I32(uint64_t At) const { return static_cast<int32_t>(U32(At)); }
  uint16_t U16BE(uint64_t At) const { return static_cast<uint16_t>(BE(At, 2)); }
  uint32_t U32BE(uint64_t At) const { return static_cast<uint32_t>(BE(At, 4)); }
  bool StartsWith(std::string_view Signature, uint64_t At = 0) const;

  [[noreturn]] void Fail(const std::string& Cause) const;

 private:
  const uint8_t* Bytes(uint64_t At, uint64_t Count) const;
  uint64_t LE(uint64_t At, int Count) const;
  uint64_t BE(uint64_t At, int Count) const;

  std::span<const uint8_t> FData;
  const char* FKind;
};

// --- 4. Decoders ------------------------------------------------------------------------------

// Decoded pixels, 0xAARRGGBB row by row from the top.
struct TRasterImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// BMP, JPEG, PNG or GIF (the first frame), told apart by their signatures, not by the file
// name. The structure is walked before stb_image sees the data, so that a file cut short is
// refused rather than decoded with made-up pixels.
TRasterImage DecodeImage(std::span<const uint8_t> Data);
// The size a BMP, JPEG, PNG or GIF declares, checked as DecodeImage checks it before decoding
// (the structure and the limits); nothing is decoded.
TImageSize ReadImageSize(std::span<const uint8_t> Data);

// An icon file: the image with the most pixels (then the deepest colour) of its directory.
// Every directory entry is checked against the file. PNG images are decoded by DecodeImage;
// DIB images (1, 4, 8, 24 or 32 bits) here: 32-bit images carry alpha, the others (and
// 32-bit images whose alpha is all zero, as old icons have) are clear where the AND mask is
// set.
TRasterImage DecodeIcon(std::span<const uint8_t> Data);

// A metafile's size in pixels at 96 dpi, read from its header; nothing is played.
//  - WMF needs the placeable header: bounding box / units per inch. A WMF without one states
//    no size at all, so it is refused rather than shown at a guessed size.
//  - EMF: the frame (0.01 mm), which is independent of the device that recorded the file;
//    the bounds are in that device's pixels and are empty for a metafile that draws nothing.
struct TMetafileSize {
  int Width = 0;
  int Height = 0;
  bool Enhanced = false;  // EMF rather than WMF
};
TMetafileSize ReadMetafileSize(std::span<const uint8_t> Data);
