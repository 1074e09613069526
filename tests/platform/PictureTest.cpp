// Pictures: every format decoded from real files (tests/data/pictures, written by
// make_pictures.py), broken files refused without a change to the picture, the registry of
// file formats, and copying pictures and graphics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string DataDir = std::string(KORVO_TEST_DATA) + "/pictures/";

using TBytes = std::vector<uint8_t>;

TBytes ReadBytes(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const std::string& Path, const TBytes& Data) {
  std::ofstream(Path, std::ios::binary)
      .write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
}

// A folder of its own for the files a test writes.
class PictureFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& Name, const TBytes& Data) {
    WriteBytes(FDir + Name, Data);
    return FDir + Name;
  }
  std::string Copy(const std::string& DataFile, const std::string& Name) {
    return Write(Name, ReadBytes(DataDir + DataFile));
  }

  TTempFolder FFolder;
  const std::string FDir = FFolder.Path().string() + "/";
};

// A picture holding a known bitmap, counting its changes: the baseline that failed loads
// must leave as it was.
struct TLoadedPicture {
  TLoadedPicture() {
    Picture.LoadFromFile(DataDir + "rgb24.bmp");
    Graphic = Picture.Graphic();
    Pixels = *Graphic->Pixels();
    Picture.OnChange = TNotifyEvent([this](TObject*) { ++Changes; });
  }
  void ExpectUnchanged() const {
    EXPECT_EQ(Picture.Graphic(), Graphic);
    EXPECT_EQ(Picture.Width(), 5);
    EXPECT_EQ(Picture.Height(), 3);
    EXPECT_EQ(*Picture.Graphic()->Pixels(), Pixels);
    EXPECT_EQ(Changes, 0);
  }

  TPicture Picture;
  const TGraphic* Graphic = nullptr;
  std::vector<uint32_t> Pixels;
  int Changes = 0;
};

// --- Good files ---------------------------------------------------------------------------------

struct TPixel {
  int X, Y;
  uint32_t Argb;
};

enum TKind { kBitmap, kIcon, kWmf, kEmf };

struct TGoodFile {
  const char* Name;
  TKind Kind;
  int Width, Height;
  std::vector<TPixel> Pixels;
  int Tolerance = 0;  // per channel, for JPEG
};

// The values follow from make_pictures.py. A clear pixel (alpha 0) matches on alpha alone.
const TGoodFile GoodFiles[] = {
    // red 40x + 10, green 60y + 20, blue 200
    {"rgb24.bmp",
     kBitmap,
     5,
     3,
     {{0, 0, 0xFF0A14C8}, {4, 0, 0xFFAA14C8}, {0, 2, 0xFF0A8CC8}, {4, 2, 0xFFAA8CC8}}},
    // palette black, red, green, blue at index (x + 2y) mod 4
    {"palette8.bmp",
     kBitmap,
     6,
     4,
     {{0, 0, 0xFF000000}, {1, 0, 0xFFFF0000}, {0, 3, 0xFF00FF00}, {5, 3, 0xFF0000FF}}},
    {"quadrants.jpg",
     kBitmap,
     16,
     16,
     {{0, 0, 0xFFFF0000},
      {15, 0, 0xFF00FF00},
      {0, 15, 0xFF0000FF},
      {15, 15, 0xFFFFFFFF},
      {7, 7, 0xFFFF0000}},
     3},
    {"rgba.png",
     kBitmap,
     4,
     3,
     {{0, 0, 0xFFFF0000}, {1, 0, 0x8000FF00}, {2, 0, 0x00000000}, {1, 2, 0xC8326496}}},
    // index (x + 2y) mod 4; index 3 is transparent
    {"indexed.gif",
     kBitmap,
     5,
     4,
     {{0, 0, 0xFF000000}, {1, 0, 0xFFFF0000}, {3, 0, 0}, {4, 3, 0xFF00FF00}}},
    // the 32 x 32 image of three: (8x, 4y, 255) with alpha 64x
    {"sizes.ico",
     kIcon,
     32,
     32,
     {{0, 0, 0}, {1, 0, 0x400800FF}, {2, 5, 0x801014FF}, {31, 31, 0xFFF87CFF}}},
    // the 48 x 48 PNG image: (5x, 5y, 128)
    {"png_entry.ico",
     kIcon,
     48,
     48,
     {{0, 0, 0xFF000080}, {47, 0, 0xFFEB0080}, {10, 20, 0xFF326480}}},
    // palette i = (37i, 91i, 173i) mod 256 at index (x + 2y) mod colours; (0, 0) masked clear
    {"dib1.ico",
     kIcon,
     5,
     3,
     {{0, 0, 0}, {1, 0, 0xFF255BAD}, {2, 0, 0xFF000000}, {3, 2, 0xFF255BAD}}},
    {"dib4.ico",
     kIcon,
     5,
     3,
     {{0, 0, 0}, {1, 0, 0xFF255BAD}, {2, 1, 0xFF946CB4}, {4, 2, 0xFF28D868}}},
    {"dib8.ico", kIcon, 5, 3, {{0, 0, 0}, {3, 1, 0xFFB9C761}, {4, 2, 0xFF28D868}}},
    {"dib24.ico", kIcon, 5, 3, {{0, 0, 0}, {1, 0, 0xFF3214C8}, {4, 2, 0xFFAA8CC8}}},
    // 2880 x 1440 units at 1440 per inch
    {"placeable.wmf", kWmf, 192, 96, {}},
    // a frame of 5080 x 2540 hundredths of a millimetre
    {"frame.emf", kEmf, 192, 96, {}},
};

bool SamePixel(uint32_t Actual, uint32_t Expected, int Tolerance) {
  if ((Expected >> 24) == 0) return (Actual >> 24) == 0;
  for (int Shift = 0; Shift < 32; Shift += 8)
    if (std::abs(int((Actual >> Shift) & 0xFF) - int((Expected >> Shift) & 0xFF)) > Tolerance)
      return false;
  return true;
}

TEST(Picture, LoadsEveryFormat) {
  for (const TGoodFile& F : GoodFiles) {
    SCOPED_TRACE(F.Name);
    TPicture Picture;
    int Changes = 0;
    Picture.OnChange = TNotifyEvent([&](TObject* Sender) {
      EXPECT_EQ(Sender, &Picture);
      ++Changes;
    });
    Picture.LoadFromFile(DataDir + F.Name);
    EXPECT_EQ(Changes, 1);
    ASSERT_NE(Picture.Graphic(), nullptr);
    EXPECT_EQ(Picture.Width(), F.Width);
    EXPECT_EQ(Picture.Height(), F.Height);
    EXPECT_FALSE(Picture.Graphic()->Empty());

    const TGraphic* Graphic = Picture.Graphic();
    const auto* Metafile = dynamic_cast<const TMetafile*>(Graphic);
    switch (F.Kind) {
      case kBitmap:
        EXPECT_TRUE(dynamic_cast<const TBitmap*>(Graphic) && !dynamic_cast<const TIcon*>(Graphic));
        break;
      case kIcon:
        EXPECT_NE(dynamic_cast<const TIcon*>(Graphic), nullptr);
        break;
      case kWmf:
      case kEmf:
        ASSERT_NE(Metafile, nullptr);
        EXPECT_EQ(Metafile->Enhanced(), F.Kind == kEmf);
        EXPECT_EQ(Graphic->Pixels(), nullptr);
        break;
    }
    if (F.Kind == kWmf || F.Kind == kEmf) continue;

    const std::vector<uint32_t>* Pixels = Graphic->Pixels();
    ASSERT_NE(Pixels, nullptr);
    ASSERT_EQ(Pixels->size(), size_t(F.Width * F.Height));
    for (const TPixel& P : F.Pixels) {
      const uint32_t Actual = (*Pixels)[P.Y * F.Width + P.X];
      EXPECT_TRUE(SamePixel(Actual, P.Argb, F.Tolerance))
          << "pixel (" << P.X << ", " << P.Y << ") is " << std::hex << Actual << ", expected "
          << P.Argb;
    }
  }
}

// --- Broken files -------------------------------------------------------------------------------

using TDamage = std::function<void(TBytes&)>;

TDamage Truncate(size_t Size) {
  return [=](TBytes& D) { D.resize(Size); };
}

// Little-endian (Bytes > 0) or big-endian (Bytes < 0) value at At.
TDamage Put(size_t At, uint32_t Value, int Bytes) {
  return [=](TBytes& D) {
    const int Count = std::abs(Bytes);
    for (int I = 0; I < Count; ++I)
      D.at(At + (Bytes > 0 ? I : Count - 1 - I)) = uint8_t(Value >> (8 * I));
  };
}
TDamage Put8(size_t At, uint32_t Value) { return Put(At, Value, 1); }
TDamage Put16(size_t At, uint32_t Value) { return Put(At, Value, 2); }
TDamage Put32(size_t At, uint32_t Value) { return Put(At, Value, 4); }
TDamage Put32BE(size_t At, uint32_t Value) { return Put(At, Value, -4); }

TDamage Both(const TDamage& A, const TDamage& B) {
  return [=](TBytes& D) {
    A(D);
    B(D);
  };
}

// A change to a placeable WMF header that keeps its checksum right, so that the change itself
// is what the decoder meets.
TDamage PutWmf(size_t At, uint32_t Value) {
  return [=](TBytes& D) {
    Put16(At, Value)(D);
    uint16_t Sum = 0;
    for (size_t I = 0; I < 20; I += 2) Sum ^= uint16_t(D[I] | D[I + 1] << 8);
    Put16(20, Sum)(D);
  };
}

struct TBrokenFile {
  const char* What;
  const char* Base;  // a good file, which Damage breaks
  TDamage Damage;
  const char* Cause;  // part of the message
};

// Offsets in the good files:
//  BMP   file header 14 + info header 40: width 18, height 22, bits 28, compression 30
//  JPEG  DQT length 22; SOF marker 90, precision 93, height 94, width 96; first Huffman
//        table's code counts from 113; first scan component's table selectors 165
//  PNG   IHDR width 16, height 20; IDAT length 33
//  GIF   screen size 6; image block 33; first sub-block size 44
//  ICO   directory entries of 16 bytes from 6 (bytes +8, offset +12); a single image's
//        header at 22
//  WMF   placeable box 6..12, inch 14; META_HEADER 22 (header size +2, file size +6)
//  EMF   header size 4; frame 24..36; signature 40; file size 48
const TBrokenFile BrokenFiles[] = {
    {"bmp: pixel rows cut short", "rgb24.bmp", Truncate(90), "pixel rows are cut short"},
    {"bmp: header cut short", "rgb24.bmp", Truncate(20), "cut short"},
    {"bmp: pixel offset past the end", "rgb24.bmp", Put32(10, 5000), "pixel rows are cut short"},
    {"bmp: more rows than the file holds", "rgb24.bmp", Both(Put32(18, 4096), Put32(22, 4096)),
     "cut short"},
    {"bmp: run-length compression", "rgb24.bmp", Put32(30, 1),
     "compressed bitmaps (compression 1) are not supported"},
    {"bmp: zero height", "rgb24.bmp", Put32(22, 0), "no size"},
    {"bmp: absurd width", "rgb24.bmp", Put32(18, 40000), "too large"},
    {"bmp: too many pixels", "rgb24.bmp", Both(Put32(18, 10000), Put32(22, 10000)), "too large"},
    {"jpeg: scan cut short", "quadrants.jpg", Truncate(190), "cut short"},
    {"jpeg: no end marker", "quadrants.jpg", Truncate(201), "cut short"},
    {"jpeg: tables cut short", "quadrants.jpg", Truncate(100), "cut short"},
    {"jpeg: segment longer than the file", "quadrants.jpg", Put(22, 0xFFFF, -2), "cut short"},
    {"jpeg: Huffman table of more than 256 codes", "quadrants.jpg", Put8(113 + 15, 250),
     "Huffman table of 262 codes"},
    {"jpeg: scan uses tables never defined", "quadrants.jpg", Put8(165, 0x11),
     "Huffman table that is not defined"},
    {"jpeg: 12-bit samples", "quadrants.jpg", Put8(93, 12), "12-bit samples are not supported"},
    {"jpeg: arithmetic coding", "quadrants.jpg", Put8(90, 0xC9),
     "arithmetic-coded JPEG files are not supported"},
    {"jpeg: zero width", "quadrants.jpg", Put(96, 0, -2), "no size"},
    {"jpeg: too many pixels", "quadrants.jpg", Both(Put(94, 10000, -2), Put(96, 10000, -2)),
     "too large"},
    {"png: cut short", "rgba.png", Truncate(60), "cut short"},
    {"png: end chunk cut short", "rgba.png", Truncate(100), "cut short"},
    {"png: chunk longer than the file", "rgba.png", Put32BE(33, 0x10000), "cut short"},
    {"png: zero width", "rgba.png", Put32BE(16, 0), "no size"},
    {"png: absurd width", "rgba.png", Put32BE(16, 40000),
     "too large (40000 x 3 pixels; at most 16384 on a side)"},
    {"png: too many pixels", "rgba.png", Both(Put32BE(16, 10000), Put32BE(20, 10000)), "too large"},
    {"png: stream inflates past its pixels", "oversized_stream.png", nullptr,
     "more data than its 1 x 1 pixels"},
    {"gif: cut short", "indexed.gif", Truncate(50), "cut short"},
    {"gif: no trailer", "indexed.gif", Truncate(58), "cut short"},
    {"gif: sub-block longer than the file", "indexed.gif", Put8(44, 255), "cut short"},
    {"gif: unknown block", "indexed.gif", Put8(33, 0x99), "unknown block"},
    {"gif: zero size", "indexed.gif", Both(Put16(6, 0), Put16(8, 0)), "no size"},
    {"ico: no images", "sizes.ico", Put16(4, 0), "has no images"},
    {"ico: directory longer than the file", "sizes.ico", Put16(4, 1000),
     "directory of 1000 images is cut short"},
    {"ico: not an icon", "sizes.ico", Put16(2, 7), "not an icon"},
    {"ico: image offset past the end", "sizes.ico", Put32(6 + 16 + 12, 100000),
     "icon image 2 lies outside the file"},
    {"ico: image size past the end", "sizes.ico", Put32(6 + 32 + 8, 0x7FFFFFFF),
     "icon image 3 lies outside the file"},
    {"ico: empty image", "sizes.ico", Put32(6 + 8, 0), "icon image 1 is empty"},
    {"ico: image inside the directory", "sizes.ico", Put32(6 + 12, 10),
     "overlaps the icon's directory"},
    {"ico: file cut short", "sizes.ico", Truncate(1000), "lies outside the file"},
    {"ico: absurd image width", "dib24.ico", Put32(22 + 4, 40000),
     "icon image 1: the picture is too large"},
    {"ico: zero image height", "dib24.ico", Put32(22 + 8, 0), "no size"},
    {"ico: rows past the image", "dib24.ico", Put32(22 + 8, 2000), "icon image is cut short"},
    {"ico: mask cut short", "dib4.ico", Put32(6 + 8, 120), "icon image is cut short"},
    {"ico: unknown image header", "dib24.ico", Put32(22, 12), "unknown header"},
    {"ico: unsupported depth", "dib24.ico", Put16(22 + 14, 7), "7 bits per pixel"},
    {"ico: compressed image", "dib24.ico", Put32(22 + 16, 1), "compression 1"},
    {"ico: palette larger than the depth", "dib8.ico", Put32(22 + 32, 100000),
     "100000 colours for 8 bits"},
    {"ico: PNG image cut short", "png_entry.ico", Put32(6 + 16 + 8, 100), "cut short"},
    {"wmf: header cut short", "placeable.wmf", Truncate(30), "cut short"},
    {"wmf: records cut short", "placeable.wmf", Truncate(44), "cut short"},
    {"wmf: size longer than the file", "placeable.wmf", Put32(22 + 6, 1000), "cut short"},
    {"wmf: wrong checksum", "placeable.wmf", Put16(20, 0), "checksum"},
    {"wmf: no units per inch", "placeable.wmf", PutWmf(14, 0), "no units per inch"},
    {"wmf: empty box", "placeable.wmf", PutWmf(10, uint16_t(-100)), "no size"},
    {"wmf: absurd box", "placeable.wmf", Both(PutWmf(14, 10), PutWmf(10, 30000)), "too large"},
    {"wmf: corrupt header", "placeable.wmf", Put16(22 + 2, 5), "header is corrupt"},
    {"wmf: no placeable header", "plain.wmf", nullptr, "no placeable header"},
    {"emf: header cut short", "frame.emf", Truncate(60), "cut short"},
    {"emf: records cut short", "frame.emf", Truncate(100), "cut short"},
    {"emf: size longer than the file", "frame.emf", Put32(48, 5000), "cut short"},
    {"emf: empty frame", "frame.emf", Put32(32, 0), "no size"},
    {"emf: absurd frame", "frame.emf", Put32(32, 0x7FFFFFFF), "too large"},
    {"emf: corrupt header", "frame.emf", Put32(4, 40), "header is corrupt"},
    {"emf: no signature", "frame.emf", Put32(40, 0), "not a Windows or enhanced metafile"},
};

TEST_F(PictureFiles, BrokenFilesRaiseAndKeepThePicture) {
  for (const TBrokenFile& B : BrokenFiles) {
    SCOPED_TRACE(B.What);
    TBytes Data = ReadBytes(DataDir + B.Base);
    ASSERT_FALSE(Data.empty());
    if (B.Damage) B.Damage(Data);
    const std::string Path =
        Write(std::string("broken") + fs::path(B.Base).extension().string(), Data);

    TLoadedPicture Loaded;
    try {
      Loaded.Picture.LoadFromFile(Path);
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidGraphic& E) {
      EXPECT_NE(E.Message().find("Cannot load picture \"" + Path + "\": "), std::string::npos)
          << E.Message();
      EXPECT_NE(E.Message().find(B.Cause), std::string::npos) << E.Message();
    }
    Loaded.ExpectUnchanged();
  }
}

// Every format refuses an empty file and one of noise.
TEST_F(PictureFiles, EmptyAndGarbageFilesRaise) {
  TBytes Noise(300);
  uint32_t Seed = 12345;
  for (uint8_t& Byte : Noise) Byte = uint8_t((Seed = Seed * 1103515245 + 12345) >> 16);
  for (const TPictureFileFormat& Format : TPicture::FileFormats()) {
    SCOPED_TRACE(Format.Extension);
    for (const TBytes& Data : {TBytes{}, Noise}) {
      TLoadedPicture Loaded;
      const std::string Path = Write("bad." + Format.Extension, Data);
      try {
        Loaded.Picture.LoadFromFile(Path);
        ADD_FAILURE() << "no exception";
      } catch (const EInvalidGraphic& E) {
        if (Data.empty()) {
          EXPECT_EQ(E.Message(), "Cannot load picture \"" + Path + "\": the file is empty");
        }
      }
      Loaded.ExpectUnchanged();
    }
  }
}

// Every decoder refuses every prefix of every good file: none reads past the end or makes
// up what is missing.
TEST(PictureDecoders, RefuseEveryTruncation) {
  for (const TGoodFile& F : GoodFiles) {
    SCOPED_TRACE(F.Name);
    const TBytes Data = ReadBytes(DataDir + F.Name);
    const std::string Ext = fs::path(F.Name).extension().string();
    for (size_t Size = 0; Size < Data.size(); ++Size) {
      const std::span<const uint8_t> Prefix(Data.data(), Size);
      if (Ext == ".ico")
        EXPECT_THROW(DecodeIcon(Prefix), EInvalidGraphic) << Size << " bytes";
      else if (Ext == ".wmf" || Ext == ".emf")
        EXPECT_THROW(ReadMetafileSize(Prefix), EInvalidGraphic) << Size << " bytes";
      else
        EXPECT_THROW(DecodeImage(Prefix), EInvalidGraphic) << Size << " bytes";
    }
  }
}

// --- Files that cannot be read ------------------------------------------------------------------

TEST_F(PictureFiles, UnreadableFilesRaiseEFOpenError) {
  fs::create_directory(FDir + "folder.bmp");
  ASSERT_EQ(mkfifo((FDir + "pipe.bmp").c_str(), 0600), 0);
  const struct {
    std::string Path;
    const char* Cause;
  } Cases[] = {
      {FDir + "missing.bmp", "No such file or directory"},
      {FDir + "folder.bmp", "it is a folder"},
      {FDir + "pipe.bmp", "it is not a regular file"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Path);
    TLoadedPicture Loaded;
    try {
      Loaded.Picture.LoadFromFile(C.Path);
      ADD_FAILURE() << "no exception";
    } catch (const EFOpenError& E) {
      EXPECT_EQ(E.Message(), "Cannot open file \"" + C.Path + "\": " + C.Cause);
    }
    Loaded.ExpectUnchanged();
  }
}

TEST_F(PictureFiles, HugeFilesAreNotRead) {
  const std::string Path = Write("huge.bmp", {});
  fs::resize_file(Path, MaxPictureFileSize + 1);  // sparse: costs no disk
  TLoadedPicture Loaded;
  try {
    Loaded.Picture.LoadFromFile(Path);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidGraphic& E) {
    EXPECT_EQ(E.Message(), "Cannot load picture \"" + Path + "\": the file is larger than 256 MB");
  }
  Loaded.ExpectUnchanged();
}

// --- Extensions ---------------------------------------------------------------------------------

TEST_F(PictureFiles, UnknownExtensionsRaiseWithoutReading) {
  const struct {
    std::string Name;
    std::string Cause;
  } Cases[] = {
      {"picture.xyz", "unknown picture file extension \".xyz\""},
      {"picture", "the file name has no extension"},
      {"picture.", "the file name has no extension"},
      {"bmp", "the file name has no extension"},
      {"missing.tiff",
       "unknown picture file extension \".tiff\""},  // the extension is checked first
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Path = C.Name == "missing.tiff" ? FDir + C.Name : Copy("rgb24.bmp", C.Name);
    TLoadedPicture Loaded;
    try {
      Loaded.Picture.LoadFromFile(Path);
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidGraphic& E) {
      EXPECT_EQ(E.Message(), "Cannot load picture \"" + Path + "\": " + C.Cause);
    }
    Loaded.ExpectUnchanged();
  }
}

TEST_F(PictureFiles, ExtensionsMatchInAnyCaseAndContentsDecide) {
  const struct {
    const char* DataFile;
    const char* Name;
    int Width;
  } Cases[] = {
      {"rgb24.bmp", "UPPER.BMP", 5},           {"quadrants.jpg", "Mixed.JpEg", 16},
      {"sizes.ico", "ICON.Ico", 32},           {"frame.emf", "FRAME.EMF", 192},
      {"rgba.png", "png-named.jpg", 4},  // any of the stb formats, whatever its name
      {"placeable.wmf", "wmf-named.emf", 192},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    TPicture Picture;
    Picture.LoadFromFile(Copy(C.DataFile, C.Name));
    EXPECT_EQ(Picture.Width(), C.Width);
  }
}

// A graphic class loads what it decodes and refuses other formats, keeping its content.
TEST(PictureGraphics, LoadKeepsContentOnFailure) {
  TBitmap Bitmap;
  Bitmap.LoadFromFile(DataDir + "rgba.png");
  EXPECT_THROW(Bitmap.LoadFromFile(DataDir + "sizes.ico"), EInvalidGraphic);
  EXPECT_EQ(Bitmap.Width(), 4);
  EXPECT_EQ((*Bitmap.Pixels())[0], 0xFFFF0000u);

  TIcon Icon;
  Icon.LoadFromFile(DataDir + "dib24.ico");
  try {
    Icon.LoadFromFile(DataDir + "rgb24.bmp");
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidGraphic& E) {
    EXPECT_EQ(E.Message(),
              "Cannot load picture \"" + DataDir + "rgb24.bmp\": the file is not an icon");
  }
  EXPECT_EQ(Icon.Width(), 5);

  TMetafile Metafile;
  Metafile.LoadFromFile(DataDir + "frame.emf");
  EXPECT_THROW(Metafile.LoadFromFile(DataDir + "plain.wmf"), EInvalidGraphic);
  EXPECT_EQ(Metafile.Width(), 192);
  EXPECT_TRUE(Metafile.Enhanced());
}

// --- The registry of formats --------------------------------------------------------------------

TEST(PictureFormats, BuiltInsAndDialogFilter) {
  std::vector<std::string> Extensions;
  for (const TPictureFileFormat& F : TPicture::FileFormats()) Extensions.push_back(F.Extension);
  EXPECT_EQ(Extensions,
            (std::vector<std::string>{"bmp", "jpg", "jpeg", "png", "gif", "ico", "emf", "wmf"}));
  EXPECT_EQ(TPicture::FileFilters(),
            (std::vector<std::string>{
                "All pictures (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.emf *.wmf)",
                "Bitmaps (*.bmp)",
                "JPEG images (*.jpg *.jpeg)",
                "PNG images (*.png)",
                "GIF images (*.gif)",
                "Icons (*.ico)",
                "Enhanced metafiles (*.emf)",
                "Metafiles (*.wmf)",
            }));
}

// Sized by its factory, so that the test sees which factory made it.
class TSizedGraphic : public TGraphic {
 public:
  explicit TSizedGraphic(int Size) : FSize(Size) {}
  int Width() const override { return FSize; }
  int Height() const override { return FSize; }
  void LoadFromFile(const std::string&) override {}

 private:
  int FSize;
};

TEST_F(PictureFiles, RegisteredFormatsLoadUntilUnregistered) {
  const std::string Path = Copy("rgb24.bmp", "picture.Tst");
  TPicture::RegisterFileFormat(".TST", "Test pictures",
                               [] { return std::make_unique<TSizedGraphic>(7); });
  TPicture Picture;
  Picture.LoadFromFile(Path);
  EXPECT_EQ(Picture.Width(), 7);
  EXPECT_EQ(TPicture::FileFormats().back().Extension, "tst");
  EXPECT_EQ(TPicture::FileFilters().back(), "Test pictures (*.tst)");

  // A second registration replaces the first; a format that makes no graphic is refused.
  TPicture::RegisterFileFormat("tst", "Test pictures",
                               [] { return std::make_unique<TSizedGraphic>(9); });
  Picture.LoadFromFile(Path);
  EXPECT_EQ(Picture.Width(), 9);
  TPicture::RegisterFileFormat("tst", "Test pictures", [] { return std::unique_ptr<TGraphic>(); });
  EXPECT_THROW(Picture.LoadFromFile(Path), EInvalidGraphic);
  EXPECT_EQ(Picture.Width(), 9);

  TPicture::UnregisterFileFormat("TST");
  EXPECT_THROW(Picture.LoadFromFile(Path), EInvalidGraphic);
  EXPECT_EQ(TPicture::FileFormats().back().Extension, "wmf");

  const auto Factory = [] { return std::make_unique<TSizedGraphic>(1); };
  EXPECT_THROW(TPicture::RegisterFileFormat("", "None", Factory), EInvalidOperation);
  EXPECT_THROW(TPicture::RegisterFileFormat("tar.gz", "Archives", Factory), EInvalidOperation);
  EXPECT_THROW(TPicture::RegisterFileFormat("tst", "Test pictures", nullptr), EInvalidOperation);
  EXPECT_EQ(TPicture::FileFormats().size(), 8u);
}

// --- Copying ------------------------------------------------------------------------------------

TEST(PictureAssign, CopiesPicturesAndGraphics) {
  TPicture Source;
  Source.LoadFromFile(DataDir + "sizes.ico");
  TPicture Picture;
  int Changes = 0;
  Picture.OnChange = TNotifyEvent([&](TObject*) { ++Changes; });

  // A picture's graphic is copied whole, class included; the copy is independent.
  Picture.Assign(&Source);
  ASSERT_NE(Picture.Graphic(), nullptr);
  EXPECT_NE(Picture.Graphic(), Source.Graphic());
  EXPECT_NE(dynamic_cast<const TIcon*>(Picture.Graphic()), nullptr);
  EXPECT_EQ(*Picture.Graphic()->Pixels(), *Source.Graphic()->Pixels());
  Source.LoadFromFile(DataDir + "rgb24.bmp");
  EXPECT_EQ(Picture.Width(), 32);
  EXPECT_EQ(Changes, 1);

  Picture.Assign(&Picture);  // nothing to do
  EXPECT_EQ(Changes, 1);

  TMetafile Metafile;
  Metafile.LoadFromFile(DataDir + "placeable.wmf");
  Picture.Assign(&Metafile);
  const auto* Copy = dynamic_cast<const TMetafile*>(Picture.Graphic());
  ASSERT_NE(Copy, nullptr);
  EXPECT_NE(Copy, &Metafile);
  EXPECT_EQ(Picture.Width(), 192);
  EXPECT_FALSE(Copy->Enhanced());

  // Other graphics are copied as what they show: pixels, or a size alone.
  TRasterImage Image{2, 1, {0xFF112233, 0x80445566}};
  const TBitmap Bitmap(Image);
  TSizedGraphic Sized(6);
  Picture.Assign(&Bitmap);
  EXPECT_EQ(*Picture.Graphic()->Pixels(), Image.Pixels);
  Picture.Assign(&Sized);
  EXPECT_EQ(Picture.Width(), 6);
  EXPECT_EQ(Picture.Graphic()->Pixels(), nullptr);

  // Nothing, or a picture holding nothing, empties the picture.
  Picture.Assign(nullptr);
  EXPECT_EQ(Picture.Graphic(), nullptr);
  EXPECT_EQ(Picture.Width(), 0);
  Picture.Assign(&Metafile);
  Picture.Assign(&Source);
  const TPicture Nothing;
  Picture.Assign(&Nothing);
  EXPECT_EQ(Picture.Graphic(), nullptr);
  EXPECT_EQ(Changes, 8);

  TBrush Brush;
  EXPECT_THROW(Picture.Assign(&Brush), EConvertError);
}

// Past the decoding budget, a picture keeps the size its header declares and is not decoded:
// a few bytes cannot cost seconds and hundreds of megabytes, and the page still gets its size.
// The decoder itself refuses a file that claims more pixels than its bytes can hold.
TEST_F(PictureFiles, PicturesPastTheDecodingBudgetKeepTheirSizeWithoutPixels) {
  const struct {
    const char* What;
    const char* Base;
    TDamage Damage;  // none: the file as it is
    int Width, Height;
  } Cases[] = {
      {"a GIF canvas far larger than its bytes", "indexed.gif",
       Both(Put16(6, 7000), Put16(8, 2600)), 7000, 2600},
      {"a PNG header far larger than its bytes", "rgba.png",
       Both(Put32BE(16, 8000), Put32BE(20, 8000)), 8000, 8000},
      {"a genuine PNG of more pixels than the budget", "huge_canvas.png", nullptr, 16384, 4096},
      {"a JPEG of more pixels than the budget", "quadrants.jpg",
       Both(Put(94, 3000, -2), Put(96, 4000, -2)), 4000, 3000},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TBytes Data = ReadBytes(DataDir + Case.Base);
    if (Case.Damage) Case.Damage(Data);
    const std::string Path =
        Write(std::string("past") + fs::path(Case.Base).extension().string(), Data);
    TPicture Picture;
    Picture.LoadFromFile(Path);
    const auto* Bitmap = dynamic_cast<const TBitmap*>(Picture.Graphic());
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Picture.Width(), Case.Width);
    EXPECT_EQ(Picture.Height(), Case.Height);
    EXPECT_FALSE(Bitmap->Decoded());
    EXPECT_EQ(Bitmap->Pixels(), nullptr);
    // A copy keeps what it knows.
    TPicture Copy;
    Copy.Assign(&Picture);
    EXPECT_EQ(Copy.Width(), Case.Width);
    EXPECT_EQ(Copy.Graphic()->Pixels(), nullptr);
  }
  // The decoder itself refuses what is outside the budget, naming the rule.
  for (const auto& [Width, Height, Rule] :
       {std::tuple{7000, 2600, "more than the 10000000 a picture is decoded to"},
        std::tuple{3000, 3000, "more than its 59 bytes can hold"}}) {
    TBytes Gif = ReadBytes(DataDir + "indexed.gif");
    Both(Put16(6, Width), Put16(8, Height))(Gif);
    try {
      DecodeImage(Gif);
      ADD_FAILURE() << "decoded";
    } catch (const EInvalidGraphic& E) {
      EXPECT_THAT(E.Message(), testing::HasSubstr(Rule));
    }
  }
  // Within the budget, pictures are decoded as ever.
  TPicture Small;
  Small.LoadFromFile(DataDir + "rgba.png");
  EXPECT_TRUE(dynamic_cast<const TBitmap&>(*Small.Graphic()).Decoded());
}

TEST(PictureGraphics, BitmapChecksItsPixels) {
  EXPECT_THROW(TBitmap(TRasterImage{2, 2, {1, 2, 3}}), EInvalidGraphic);
  EXPECT_THROW(TBitmap(TRasterImage{-1, 2, {}}), EInvalidGraphic);
  EXPECT_THROW(TBitmap(TRasterImage{MaxPictureSide + 1, 1, {}}), EInvalidGraphic);
  EXPECT_TRUE(TBitmap(TRasterImage{}).Empty());

  TBitmap Bitmap;
  Bitmap.Assign(TBitmap(TRasterImage{1, 1, {0xFF00FF00}}).Clone().get());
  EXPECT_EQ(*Bitmap.Pixels(), std::vector<uint32_t>{0xFF00FF00});
}

}  // namespace
