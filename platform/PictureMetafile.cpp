// Metafile sizes. A metafile is shown as a framed placeholder, so only its header is read.
//
// Placeable WMF: key 0x9AC6CDD7, handle, bounding box (4 x int16), units per inch, reserved,
//                checksum (XOR of the 10 words before it); then the META_HEADER (type 1 or
//                2, header size 9 words, version, file size in words, ...).
// EMF:           ENHMETAHEADER: type 1, header size, bounds (device pixels), frame (0.01 mm),
//                signature " EMF", version, file size in bytes, ...
#include <algorithm>
#include <cstdlib>

#include "platform/PictureFormats.h"

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr int HundredthsOfMmPerInch = 2540;
constexpr int PixelsPerInch = 96;

// Length in Units per inch to pixels at 96 dpi; a visible length is at least one pixel.
int64_t ToPixels(int64_t Length, int64_t UnitsPerInch) {
  const int64_t Pixels = (std::llabs(Length) * PixelsPerInch + UnitsPerInch / 2) / UnitsPerInch;
  return Length == 0 ? 0 : std::max<int64_t>(Pixels, 1);
}

// The META_HEADER, at Start, must be there and the metafile as long as it says.
void CheckWmfHeader(const TByteView& File, uint64_t Start) {
  const uint16_t Type = File.U16(Start), HeaderWords = File.U16(Start + 2);
  if ((Type != 1 && Type != 2) || HeaderWords != 9)
    File.Fail("the Windows metafile's header is corrupt");
  const uint64_t Words = File.U32(Start + 6);
  if (Words < HeaderWords)
    File.Fail("the Windows metafile's header is corrupt (size " + std::to_string(Words) + ")");
  File.Need(Start, 2 * Words);
}

TMetafileSize ReadPlaceable(const TByteView& File) {
  uint16_t Checksum = 0;
  for (int Word = 0; Word < 10; ++Word) Checksum ^= File.U16(2 * Word);
  if (Checksum != File.U16(20))
    File.Fail("the Windows metafile's placeable header has a wrong checksum");
  CheckWmfHeader(File, 22);
  const int64_t Inch = File.U16(14);
  if (Inch == 0) File.Fail("the Windows metafile's placeable header gives no units per inch");
  const int64_t Width = ToPixels(int64_t{File.I16(10)} - File.I16(6), Inch);
  const int64_t Height = ToPixels(int64_t{File.I16(12)} - File.I16(8), Inch);
  CheckPictureSize(Width, Height);
  return {static_cast<int>(Width), static_cast<int>(Height), false};
}

TMetafileSize ReadEnhanced(const TByteView& File) {
  const uint32_t HeaderSize = File.U32(4), FileSize = File.U32(48);
  if (HeaderSize < 88 || FileSize < HeaderSize)
    File.Fail("the enhanced metafile's header is corrupt (header " + std::to_string(HeaderSize) +
              " bytes, file " + std::to_string(FileSize) + " bytes)");
  File.Need(0, FileSize);
  const int64_t Width = ToPixels(int64_t{File.I32(32)} - File.I32(24), HundredthsOfMmPerInch);
  const int64_t Height = ToPixels(int64_t{File.I32(36)} - File.I32(28), HundredthsOfMmPerInch);
  CheckPictureSize(Width, Height);
  return {static_cast<int>(Width), static_cast<int>(Height), true};
}

}  // namespace

TMetafileSize ReadMetafileSize(std::span<const uint8_t> Data) {
  const TByteView File(Data, "metafile");
  if (File.Has(0, 4) && File.U32(0) == PlaceableKey) return ReadPlaceable(File);
  if (File.Has(0, 44) && File.U32(0) == 1 && File.U32(40) == EmfSignature)
    return ReadEnhanced(File);
  if (File.Has(0, 4) && (File.U16(0) == 1 || File.U16(0) == 2) && File.U16(2) == 9)
    File.Fail("the Windows metafile has no placeable header, so its size is unknown");
  File.Fail("the file is not a Windows or enhanced metafile");
}
