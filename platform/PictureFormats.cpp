// BMP, JPEG, PNG and GIF through stb_image, and the helpers every decoder shares.
//
// stb_image decodes what it is given and pads whatever is missing: a file cut short comes
// back as a picture with zeros or grey in its lower part. So each format's structure is walked
// here first (pixel rows present, chunks and blocks complete, end marker reached), and stb
// only decodes what passed.
#include "platform/PictureFormats.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// stb's allocator. Memory comes zeroed: stb_image 2.27 reads state that a crafted file never
// set (a scan using a Huffman table that no DHT segment defined indexes with garbage), and
// zeroed tables make such reads fail cleanly instead of reaching far outside the tables.
//
// The largest single allocation stb may make while decoding the current picture; see
// TAllocationLimit. One per thread, as decoding runs wherever a picture is loaded.
thread_local size_t StbAllocationLimit = std::numeric_limits<size_t>::max();
thread_local bool StbAllocationRefused = false;

bool StbMayAllocate(size_t Size) {
  StbAllocationRefused = StbAllocationRefused || Size > StbAllocationLimit;
  return Size <= StbAllocationLimit;
}
void* StbMalloc(size_t Size) { return StbMayAllocate(Size) ? std::calloc(1, Size) : nullptr; }
void* StbRealloc(void* Block, size_t Size) {
  return StbMayAllocate(Size) ? std::realloc(Block, Size) : nullptr;
}

}  // namespace

#define STBI_MALLOC(Size) StbMalloc(Size)
#define STBI_REALLOC(Block, Size) StbRealloc(Block, Size)
#define STBI_FREE(Block) std::free(Block)
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

static_assert(STBI_MAX_DIMENSIONS == MaxPictureSide);

// --- Shared helpers -----------------------------------------------------------------------------

void CheckPictureSize(int64_t Width, int64_t Height) {
  const std::string Size = std::to_string(Width) + " x " + std::to_string(Height);
  if (Width <= 0 || Height <= 0) throw EInvalidGraphic("the picture has no size (" + Size + ")");
  if (Width > MaxPictureSide || Height > MaxPictureSide)
    throw EInvalidGraphic("the picture is too large (" + Size + " pixels; at most " +
                          std::to_string(MaxPictureSide) + " on a side)");
  if (Width * Height > MaxPicturePixels)
    throw EInvalidGraphic("the picture is too large (" + Size + " pixels; at most " +
                          std::to_string(MaxPicturePixels) + " pixels)");
}

bool WithinDecodingBudget(TImageSize Size, size_t FileSize) {
  const int64_t Pixels = int64_t{Size.Width} * Size.Height;
  if (Pixels > MaxDecodedPicturePixels) return false;
  return Pixels <= AlwaysDecodedPixels || Pixels / MaxPixelsPerFileByte < int64_t(FileSize);
}

void CheckDecodingBudget(int64_t Width, int64_t Height, size_t FileSize, const char* Kind) {
  if (WithinDecodingBudget({static_cast<int>(Width), static_cast<int>(Height)}, FileSize)) return;
  const std::string Claim = std::string("the ") + Kind + " claims " + std::to_string(Width) +
                            " x " + std::to_string(Height) + " pixels, more than ";
  if (Width * Height > MaxDecodedPicturePixels)
    throw EInvalidGraphic(Claim + "the " + std::to_string(MaxDecodedPicturePixels) +
                          " a picture is decoded to; it is not decoded");
  throw EInvalidGraphic(Claim + "its " + std::to_string(FileSize) +
                        " bytes can hold; it is not decoded");
}

TByteView TByteView::Sub(uint64_t At, uint64_t Count) const {
  Need(At, Count);
  return TByteView(FData.subspan(At, Count), FKind);
}

void TByteView::Need(uint64_t At, uint64_t Count) const {
  if (!Has(At, Count))
    Fail(std::string("the ") + FKind + " is cut short (needs " + std::to_string(At + Count) +
         " bytes, has " + std::to_string(FData.size()) + ")");
}

bool TByteView::StartsWith(std::string_view Signature, uint64_t At) const {
  return Has(At, Signature.size()) &&
         std::memcmp(FData.data() + At, Signature.data(), Signature.size()) == 0;
}

void TByteView::Fail(const std::string& Cause) const { throw EInvalidGraphic(Cause); }

const uint8_t* TByteView::Bytes(uint64_t At, uint64_t Count) const {
  Need(At, Count);
  return FData.data() + At;
}

uint64_t TByteView::LE(uint64_t At, int Count) const {
  const uint8_t* P = Bytes(At, Count);
  uint64_t Value = 0;
  for (int I = Count - 1; I >= 0; --I) Value = (Value << 8) | P[I];
  return Value;
}

uint64_t TByteView::BE(uint64_t At, int Count) const {
  const uint8_t* P = Bytes(At, Count);
  uint64_t Value = 0;
  for (int I = 0; I < Count; ++I) Value = (Value << 8) | P[I];
  return Value;
}

namespace {

// --- Structure checks ---------------------------------------------------------------------------
// Each checks the size its header states against the limits as soon as it has read it: before
// computing with it, and before stb, whose own limit errors come back as "unknown image type".

// Uncompressed and bit-field bitmaps (the only kinds stb reads) must hold every pixel row after
// the pixel offset.
void CheckBmp(const TByteView& File) {
  const uint32_t PixelOffset = File.U32(10);
  const uint32_t HeaderSize = File.U32(14);
  int64_t Width, Height;
  unsigned Bits, Compression = 0;
  if (HeaderSize == 12) {  // BITMAPCOREHEADER
    Width = File.U16(18);
    Height = File.U16(20);
    Bits = File.U16(24);
  } else {
    Width = File.I32(18);
    Height = File.I32(22);
    if (Height < 0) Height = -Height;  // top-down rows
    Bits = File.U16(28);
    Compression = File.U32(30);
  }
  CheckPictureSize(Width, Height);
  if (Bits == 0 || Bits > 32)
    File.Fail("the bitmap has " + std::to_string(Bits) + " bits per pixel");
  if (Compression != 0 && Compression != 3)
    File.Fail("compressed bitmaps (compression " + std::to_string(Compression) +
              ") are not supported");
  const uint64_t RowBytes = (static_cast<uint64_t>(Width) * Bits + 31) / 32 * 4;
  if (!File.Has(PixelOffset, RowBytes * Height))
    File.Fail("the bitmap's pixel rows are cut short (" + std::to_string(RowBytes * Height) +
              " bytes from offset " + std::to_string(PixelOffset) + " in a file of " +
              std::to_string(File.Size()) + " bytes)");
}

// Segments up to the first scan, then the entropy-coded data (where 0xFF is followed by 0x00
// or a restart marker) up to the next marker, and so on until the end-of-image marker. Besides
// the structure, what stb_image 2.27 does not check is checked here: a Huffman table of more
// than 256 codes makes it write past its arrays, and a scan that uses a table no DHT segment
// defined makes it decode with garbage.
class TJpegCheck {
 public:
  explicit TJpegCheck(const TByteView& File) : FFile(File) {}

  void Run() {
    for (uint64_t At = 2;;) {
      if (FFile.U8(At) != 0xFF) Corrupt("no marker at byte " + std::to_string(At));
      while (FFile.U8(At + 1) == 0xFF) ++At;  // fill bytes
      const uint8_t Marker = FFile.U8(At + 1);
      At += 2;
      if (Marker == 0xD9) {
        if (!FScanned) FFile.Fail("the JPEG file has no image data");
        return;
      }
      if (Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7)) continue;  // no length
      const uint16_t Length = FFile.U16BE(At);
      if (Length < 2) Corrupt("segment length " + std::to_string(Length));
      const TByteView Segment = FFile.Sub(At + 2, Length - 2);
      At += Length;
      if (Marker == 0xC4) HuffmanTables(Segment);
      if (Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC)
        Frame(Marker, Segment);
      if (Marker == 0xDA) At = Scan(Segment, At);
    }
  }

 private:
  [[noreturn]] void Corrupt(const std::string& Why) const {
    FFile.Fail("the JPEG data is corrupt (" + Why + ")");
  }

  void HuffmanTables(const TByteView& Segment) {
    for (uint64_t At = 0; At < Segment.Size();) {
      const unsigned Class = Segment.U8(At) >> 4, Id = Segment.U8(At) & 15;
      if (Class > 1 || Id > 3)
        Corrupt("Huffman table " + std::to_string(Class) + "/" + std::to_string(Id));
      uint64_t Codes = 0;
      for (int Length = 1; Length <= 16; ++Length) Codes += Segment.U8(At + Length);
      if (Codes > 256) Corrupt("a Huffman table of " + std::to_string(Codes) + " codes");
      Segment.Need(At + 17, Codes);
      FDefined[Class][Id] = true;
      At += 17 + Codes;
    }
  }

  // SOF0-2 (baseline, extended and progressive Huffman coding) are what stb reads.
  void Frame(uint8_t Marker, const TByteView& Segment) {
    if (FFramed) return;
    if (Marker > 0xC2) FFile.Fail("lossless and arithmetic-coded JPEG files are not supported");
    if (Segment.U8(0) != 8)
      FFile.Fail("JPEG files with " + std::to_string(Segment.U8(0)) +
                 "-bit samples are not supported");
    CheckPictureSize(Segment.U16BE(3), Segment.U16BE(1));
    FFramed = true;
    FProgressive = Marker == 0xC2;
  }

  // The tables each component of the scan uses must be defined; a progressive scan uses only
  // DC tables (first DC scans) or only AC tables (AC scans). Returns where the next marker is.
  uint64_t Scan(const TByteView& Header, uint64_t At) {
    if (!FFramed) FFile.Fail("the JPEG file has no frame header before its image data");
    const unsigned Components = Header.U8(0);
    const unsigned SpectralStart = Header.U8(1 + 2 * Components),
                   Refining = Header.U8(3 + 2 * Components) >> 4;
    const bool UsesDc = !FProgressive || (SpectralStart == 0 && Refining == 0);
    const bool UsesAc = !FProgressive || SpectralStart > 0;
    for (unsigned C = 0; C < Components; ++C) {
      const unsigned Dc = Header.U8(2 + 2 * C) >> 4, Ac = Header.U8(2 + 2 * C) & 15;
      if (Dc > 3 || Ac > 3 || (UsesDc && !FDefined[0][Dc]) || (UsesAc && !FDefined[1][Ac]))
        Corrupt("a scan uses a Huffman table that is not defined");
    }
    FScanned = true;
    for (;; ++At) {
      if (FFile.U8(At) != 0xFF) continue;
      const uint8_t Next = FFile.U8(At + 1);
      if (Next != 0x00 && !(Next >= 0xD0 && Next <= 0xD7) && Next != 0xFF) return At;
    }
  }

  const TByteView& FFile;
  bool FDefined[2][4] = {};
  bool FFramed = false;
  bool FProgressive = false;
  bool FScanned = false;
};

void CheckJpeg(const TByteView& File) { TJpegCheck(File).Run(); }

// Chunks, each complete, from IHDR to IEND.
void CheckPng(const TByteView& File) {
  uint64_t At = 8;
  if (!File.StartsWith("IHDR", At + 4)) File.Fail("the PNG file does not start with its header");
  CheckPictureSize(File.U32BE(16), File.U32BE(20));
  for (;;) {
    const uint32_t Length = File.U32BE(At);
    if (Length > 0x7FFFFFFFu)
      File.Fail("the PNG data is corrupt (chunk length " + std::to_string(Length) + ")");
    File.Need(At, uint64_t{12} + Length);
    if (File.StartsWith("IEND", At + 4)) return;
    At += uint64_t{12} + Length;
  }
}

// Blocks from the screen descriptor to the trailer: extensions and images with their
// sub-blocks, colour tables where their flags announce them.
void CheckGif(const TByteView& File) {
  CheckPictureSize(File.U16(6), File.U16(8));
  auto SkipSubBlocks = [&](uint64_t At) {
    for (uint8_t Length; (Length = File.U8(At)) != 0;) At += 1 + uint64_t{Length};
    return At + 1;
  };
  auto ColourTable = [](uint8_t Flags) {
    return (Flags & 0x80) ? 3 * (uint64_t{2} << (Flags & 7)) : 0;
  };
  uint64_t At = 13 + ColourTable(File.U8(10));
  bool Image = false;
  for (;;) {
    switch (File.U8(At)) {
      case 0x21:  // extension: label, sub-blocks
        At = SkipSubBlocks(At + 2);
        break;
      case 0x2C:  // image: descriptor, colour table, code size, sub-blocks
        Image = true;
        At = SkipSubBlocks(At + 10 + ColourTable(File.U8(At + 9)) + 1);
        break;
      case 0x3B:
        if (!Image) File.Fail("the GIF file has no image");
        return;
      default:
        File.Fail("the GIF data is corrupt (unknown block at byte " + std::to_string(At) + ")");
    }
  }
}

struct TImageFormat {
  const char* Name;
  std::string_view Signature;
  void (*Check)(const TByteView& File);
};

constexpr TImageFormat ImageFormats[] = {
    {"bitmap", "BM", CheckBmp},
    {"JPEG file", "\xFF\xD8", CheckJpeg},
    {"PNG file", "\x89PNG\r\n\x1A\n", CheckPng},
    {"GIF file", "GIF87a", CheckGif},
    {"GIF file", "GIF89a", CheckGif},
};

// Caps every allocation of stb for one picture. A compressed PNG stream may inflate far
// beyond what its header announces, and stb would keep growing its buffer for it; a legal
// stream needs at most twice the raw size (interlaced rows overrun stb's first guess), plus
// buffers for the compressed data itself.
class TAllocationLimit {
 public:
  TAllocationLimit(int Width, int Height, size_t FileSize) {
    const uint64_t Raw = uint64_t{8} * Width * Height + Height;  // 16-bit RGBA, filter bytes
    StbAllocationLimit = 2 * Raw + 2 * FileSize + (1 << 20);
    StbAllocationRefused = false;
  }
  ~TAllocationLimit() { StbAllocationLimit = std::numeric_limits<size_t>::max(); }
  TAllocationLimit(const TAllocationLimit&) = delete;
  TAllocationLimit& operator=(const TAllocationLimit&) = delete;
};

// stb takes an int length; MaxPictureFileSize keeps us far below it.
int StbLength(std::span<const uint8_t> Data) {
  return static_cast<int>(std::min<size_t>(Data.size(), std::numeric_limits<int>::max()));
}

struct TStbFree {
  void operator()(stbi_uc* Pixels) const { stbi_image_free(Pixels); }
};

}  // namespace

namespace {

struct TDeclaredImage {
  const TImageFormat* Format = nullptr;
  int Width = 0;
  int Height = 0;
};

// The format and the size the header declares; the structure walked and the size checked.
TDeclaredImage ReadDeclaredImage(std::span<const uint8_t> Data) {
  const TByteView File(Data, "picture file");
  TDeclaredImage Image;
  for (const TImageFormat& F : ImageFormats)
    if (File.StartsWith(F.Signature)) Image.Format = &F;
  if (!Image.Format) File.Fail("the file is not a BMP, JPEG, PNG or GIF picture");
  Image.Format->Check(TByteView(Data, Image.Format->Name));
  // stb's failure reason is not used: it is often that of another format stb tried first,
  // and the kinds it does not support are recognised by the checks above.
  int Components = 0;
  if (!stbi_info_from_memory(Data.data(), StbLength(Data), &Image.Width, &Image.Height,
                             &Components))
    File.Fail(std::string("the ") + Image.Format->Name + " is corrupt");
  CheckPictureSize(Image.Width, Image.Height);
  return Image;
}

}  // namespace

TImageSize ReadImageSize(std::span<const uint8_t> Data) {
  const TDeclaredImage Image = ReadDeclaredImage(Data);
  return {Image.Width, Image.Height};
}

TRasterImage DecodeImage(std::span<const uint8_t> Data) {
  const TByteView File(Data, "picture file");
  const TDeclaredImage Declared = ReadDeclaredImage(Data);
  const TImageFormat* Format = Declared.Format;
  int Width = Declared.Width, Height = Declared.Height, Components = 0;
  CheckDecodingBudget(Width, Height, Data.size(), Format->Name);
  const std::string Corrupt = std::string("the ") + Format->Name + " is corrupt";
  const int Length = StbLength(Data);

  std::unique_ptr<stbi_uc, TStbFree> Rgba;
  {
    const TAllocationLimit Limit(Width, Height, Data.size());
    Rgba.reset(stbi_load_from_memory(Data.data(), Length, &Width, &Height, &Components, 4));
  }
  if (!Rgba && StbAllocationRefused)
    File.Fail(std::string("the ") + Format->Name + " holds more data than its " +
              std::to_string(Width) + " x " + std::to_string(Height) + " pixels need");
  if (!Rgba) File.Fail(Corrupt);
  CheckPictureSize(Width, Height);

  TRasterImage Image{Width, Height, std::vector<uint32_t>(static_cast<size_t>(Width) * Height)};
  const stbi_uc* P = Rgba.get();
  for (uint32_t& Pixel : Image.Pixels) {
    Pixel = uint32_t{P[3]} << 24 | uint32_t{P[0]} << 16 | uint32_t{P[1]} << 8 | P[2];
    P += 4;
  }
  return Image;
}
