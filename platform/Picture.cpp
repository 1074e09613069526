/*
 * Loads picture files and copies graphics from one holder to another. TPicture::LoadFromFile looks
 * up the file's extension in a process-wide registry, lets the factory found there make a graphic,
 * and has that graphic load itself; only a graphic that loaded replaces the held one. Bitmaps and
 * metafiles both load through DecodeFile, which reads the whole file into memory and adds the file
 * name to a decoder's error. Trouble reaching or reading the file is thrown as EFOpenError,
 * trouble with its size or content as EInvalidGraphic.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <new>
#include <system_error>

namespace {

// --- Reading a picture file -------------------------------------------------------------------

std::string CannotLoad(const std::string& FileName, const std::string& Cause) {
  return "Cannot load picture \"" + FileName + "\": " + Cause;
}

[[noreturn]] void CannotOpen(const std::string& FileName, const std::string& Cause) {
  throw EFOpenError("Cannot open file \"" + FileName + "\": " + Cause);
}

// Closes the file on every way out of the read, exceptions included. unique_ptr does not call its
// deleter for a null pointer, so a failed fopen never reaches fclose.
struct TFileClose {
  void operator()(std::FILE* File) const { std::fclose(File); }
};

// The whole file. Only regular files are read (a device or a pipe named "x.bmp" would never
// end), and none beyond MaxPictureFileSize.
std::vector<uint8_t> ReadPictureFile(const std::string& FileName) {
  namespace fs = std::filesystem;
  std::error_code Error;
  // status follows symbolic links: a link to a regular file is read, a link to a device is refused
  // below.
  const fs::file_status Status = fs::status(FileName, Error);
  if (Error) CannotOpen(FileName, Error.message());
  if (fs::is_directory(Status)) CannotOpen(FileName, "it is a folder");
  if (!fs::is_regular_file(Status)) CannotOpen(FileName, "it is not a regular file");
  const std::string TooLarge =
      "the file is larger than " + std::to_string(MaxPictureFileSize >> 20) + " MB";
  // A failure here is not fatal: it only skips the early size check and the reserve, and the read
  // loop enforces the limit by itself.
  const uintmax_t Size = fs::file_size(FileName, Error);
  if (!Error && Size > MaxPictureFileSize) throw EInvalidGraphic(CannotLoad(FileName, TooLarge));

  const std::unique_ptr<std::FILE, TFileClose> File(std::fopen(FileName.c_str(), "rb"));
  if (!File) CannotOpen(FileName, std::generic_category().message(errno));
  std::vector<uint8_t> Data;
  if (!Error) Data.reserve(Size);
  // The size may change between the look and the read; the loop does not rely on it.
  constexpr size_t Chunk = size_t{1} << 16;
  // A short read ends the loop. 70,000 bytes arrive as 65,536 and then 4,464; a file of exactly
  // 65,536 bytes needs a second read that returns 0.
  for (size_t Read = Chunk; Read == Chunk;) {
    const size_t Old = Data.size();
    Data.resize(Old + Chunk);
    Read = std::fread(Data.data() + Old, 1, Chunk, File.get());
    Data.resize(Old + Read);
    // Checked after each chunk, so a file that grows while it is read holds at most one chunk
    // beyond the limit in memory.
    if (Data.size() > MaxPictureFileSize) throw EInvalidGraphic(CannotLoad(FileName, TooLarge));
  }
  // fread returns a short count for an error as well as for the end of the file; without this
  // check a half-read file would go to the decoder as if it were whole.
  if (std::ferror(File.get())) CannotOpen(FileName, "the file could not be read");
  return Data;
}

// Reads FileName and decodes it; a decoder's error gets the file name.
template <typename TDecoder>
auto DecodeFile(const std::string& FileName, const TDecoder& Decode) {
  // Outside the try block on purpose: the reader's messages already name the file, and catching
  // them here would add the prefix twice.
  const std::vector<uint8_t> Data = ReadPictureFile(FileName);
  try {
    if (Data.empty()) throw EInvalidGraphic("the file is empty");
    return Decode(std::span<const uint8_t>(Data));
  } catch (const EInvalidGraphic& E) {
    throw EInvalidGraphic(CannotLoad(FileName, E.Message()));
  } catch (const std::bad_alloc&) {
    throw EInvalidGraphic(CannotLoad(FileName, "there is not enough memory to decode it"));
  }
}

template <typename T>
std::unique_ptr<T> CopyAs(const TGraphic& Source) {
  // The copy starts as a default object, so T's Assign alone decides what it carries over.
  auto Copy = std::make_unique<T>();
  Copy->Assign(&Source);
  return Copy;
}

// A copy of any graphic; see TPicture::Assign.
std::unique_ptr<TGraphic> CopyGraphic(const TGraphic& Source) {
  // A TIcon derives from TBitmap and takes this branch too.
  if (const auto* Bitmap = dynamic_cast<const TBitmap*>(&Source)) return Bitmap->Clone();
  if (const auto* Metafile = dynamic_cast<const TMetafile*>(&Source)) return Metafile->Clone();
  // A graphic of another class with pixels becomes a plain bitmap: its pixels survive, its class
  // does not. One without pixels keeps only its size, as a metafile.
  if (const std::vector<uint32_t>* Pixels = Source.Pixels())
    return std::make_unique<TBitmap>(TRasterImage{Source.Width(), Source.Height(), *Pixels});
  return std::make_unique<TMetafile>(Source.Width(), Source.Height(), true);
}

// --- The registry of file formats -------------------------------------------------------------

std::string NormalizedExtension(const std::string& Extension) {
  // Drops one leading dot, so ".BMP" and "bmp" name the same format.
  std::string Result = LowerCase(Extension);
  if (!Result.empty() && Result[0] == '.') Result.erase(0, 1);
  return Result;
}

// Function-local, so that it exists whenever the first picture is loaded, whatever the order
// of static initialisation. Locked, as pictures may load on any thread.
class TFormatRegistry {
 public:
  static TFormatRegistry& Instance() {
    static TFormatRegistry Registry;
    return Registry;
  }

  void Register(const std::string& Extension, const std::string& Description,
                TGraphicFactory Factory) {
    const std::string Ext = NormalizedExtension(Extension);
    // Refuses an empty extension, a lone ".", anything like a path, and compound ones such as
    // "tar.gz".
    if (Ext.empty() || Ext.find_first_of(".\\/:") != std::string::npos)
      throw EInvalidOperation("Cannot register picture format \"" + Description + "\": \"" +
                              Extension + "\" is not a file extension");
    if (!Factory)
      throw EInvalidOperation("Cannot register picture format \"" + Description +
                              "\": it has no graphic class");
    const std::lock_guard Lock(FLock);
    const auto Found = FindLocked(Ext);
    // A known extension is replaced in place, so it keeps its position in Formats and in the file
    // filters.
    if (Found != FFormats.end())
      *Found = {{Ext, Description}, std::move(Factory)};
    else
      FFormats.push_back({{Ext, Description}, std::move(Factory)});
  }

  void Unregister(const std::string& Extension) {
    const std::lock_guard Lock(FLock);
    const auto Found = FindLocked(NormalizedExtension(Extension));
    if (Found != FFormats.end()) FFormats.erase(Found);
  }

  // Returns a copy of the factory, so the caller runs it after the lock is released; a factory may
  // therefore use the registry itself.
  TGraphicFactory Find(const std::string& Extension) {
    const std::lock_guard Lock(FLock);
    const auto Found = FindLocked(NormalizedExtension(Extension));
    return Found != FFormats.end() ? Found->Factory : nullptr;
  }

  std::vector<TPictureFileFormat> Formats() {
    const std::lock_guard Lock(FLock);
    std::vector<TPictureFileFormat> Result;
    for (const TRegistered& R : FFormats) Result.push_back(R.Format);
    return Result;
  }

 private:
  struct TRegistered {
    TPictureFileFormat Format;
    TGraphicFactory Factory;
  };

  template <typename T>
  static TGraphicFactory Make() {
    return [] { return std::make_unique<T>(); };
  }

  // Calls Register directly: going through Instance here would re-enter the initialisation of its
  // static object.
  TFormatRegistry() {
    Register("bmp", "Bitmaps", Make<TBitmap>());
    Register("jpg", "JPEG images", Make<TBitmap>());
    Register("jpeg", "JPEG images", Make<TBitmap>());
    Register("png", "PNG images", Make<TBitmap>());
    Register("gif", "GIF images", Make<TBitmap>());
    Register("ico", "Icons", Make<TIcon>());
    Register("emf", "Enhanced metafiles", Make<TMetafile>());
    Register("wmf", "Metafiles", Make<TMetafile>());
  }

  // The caller must hold FLock, also for as long as it uses the iterator, and pass an extension
  // that is already normalized.
  std::vector<TRegistered>::iterator FindLocked(const std::string& Ext) {
    return std::find_if(FFormats.begin(), FFormats.end(),
                        [&](const TRegistered& R) { return R.Format.Extension == Ext; });
  }

  std::mutex FLock;
  std::vector<TRegistered> FFormats;
};

}  // namespace

// --- TBitmap, TIcon ---------------------------------------------------------------------------

TBitmap::TBitmap(TRasterImage Image) {
  // 0 x 0 without pixels is the empty bitmap and skips the checks. Otherwise the count must match:
  // 2 x 3 needs exactly 6 pixels.
  const bool Blank = Image.Width == 0 && Image.Height == 0 && Image.Pixels.empty();
  if (!Blank) {
    CheckPictureSize(Image.Width, Image.Height);
    if (Image.Pixels.size() != static_cast<size_t>(Image.Width) * Image.Height)
      throw EInvalidGraphic("A bitmap of " + std::to_string(Image.Width) + " x " +
                            std::to_string(Image.Height) + " pixels cannot hold " +
                            std::to_string(Image.Pixels.size()) + " pixels");
  }
  FImage = std::move(Image);
}

void TBitmap::LoadFromFile(const std::string& FileName) {
  // FImage is assigned only after decoding succeeds, so an exception leaves the old image. When
  // the declared size is over the decoding budget, the image gets that size and no pixels, and
  // Decode does not run.
  FImage = DecodeFile(FileName, [this](std::span<const uint8_t> Data) {
    if (const std::optional<TImageSize> Size = DeclaredSize(Data);
        Size && !WithinDecodingBudget(*Size, Data.size()))
      return TRasterImage{Size->Width, Size->Height, {}};
    return Decode(Data);
  });
}

void TBitmap::Assign(const TPersistent* Source) {
  // The copy is complete before FImage changes, so running out of memory keeps the old image. A
  // null Source fails the cast and goes to the base class.
  if (const auto* Bitmap = dynamic_cast<const TBitmap*>(Source))
    FImage = TRasterImage(Bitmap->FImage);
  else
    TGraphic::Assign(Source);
}

std::unique_ptr<TBitmap> TBitmap::Clone() const { return CopyAs<TBitmap>(*this); }

std::unique_ptr<TBitmap> TIcon::Clone() const { return CopyAs<TIcon>(*this); }

// --- TMetafile --------------------------------------------------------------------------------

void TMetafile::LoadFromFile(const std::string& FileName) {
  // Only the size is taken from the file; the drawing records are not kept.
  FSize = DecodeFile(FileName, ReadMetafileSize);
}

void TMetafile::Assign(const TPersistent* Source) {
  if (const auto* Metafile = dynamic_cast<const TMetafile*>(Source))
    FSize = Metafile->FSize;
  else
    TGraphic::Assign(Source);
}

std::unique_ptr<TMetafile> TMetafile::Clone() const { return CopyAs<TMetafile>(*this); }

// --- TPicture ---------------------------------------------------------------------------------

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Value) {
  // Takes ownership, and null clears the picture. The old graphic is already destroyed when
  // OnChange runs, so a handler must not use a pointer to it.
  FGraphic = std::move(Value);
  Changed();
}

void TPicture::LoadFromFile(const std::string& FileName) {
  const std::string Ext = ExtractFileExt(FileName);
  const TGraphicFactory Factory = TFormatRegistry::Instance().Find(Ext);
  // Ext.size() <= 1 covers both "photo" (no extension) and "photo." (just the dot).
  if (!Factory)
    throw EInvalidGraphic(
        CannotLoad(FileName, Ext.size() <= 1 ? "the file name has no extension"
                                             : "unknown picture file extension \"" + Ext + "\""));
  std::unique_ptr<TGraphic> Loaded = Factory();
  if (!Loaded)
    throw EInvalidGraphic(CannotLoad(FileName, "the format of \"" + Ext + "\" made no graphic"));
  // Loads into the new graphic first: if this throws, the picture keeps its old graphic and
  // OnChange does not fire.
  Loaded->LoadFromFile(FileName);
  SetGraphic(std::move(Loaded));
}

void TPicture::Assign(const TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
  } else if (const auto* Picture = dynamic_cast<const TPicture*>(Source)) {
    // Assigning a picture to itself does nothing and fires no OnChange; a source without a graphic
    // clears this one.
    if (Picture != this) SetGraphic(Picture->FGraphic ? CopyGraphic(*Picture->FGraphic) : nullptr);
  } else if (const auto* Graphic = dynamic_cast<const TGraphic*>(Source)) {
    // The caller keeps its graphic. The copy is finished before the old graphic is freed, so even
    // this picture's own graphic can be the source.
    SetGraphic(CopyGraphic(*Graphic));
  } else {
    TPersistent::Assign(Source);
  }
}

void TPicture::Changed() { OnChange(this); }

void TPicture::RegisterFileFormat(const std::string& Extension, const std::string& Description,
                                  TGraphicFactory Factory) {
  TFormatRegistry::Instance().Register(Extension, Description, std::move(Factory));
}

void TPicture::UnregisterFileFormat(const std::string& Extension) {
  TFormatRegistry::Instance().Unregister(Extension);
}

std::vector<TPictureFileFormat> TPicture::FileFormats() {
  return TFormatRegistry::Instance().Formats();
}

std::vector<std::string> TPicture::FileFilters() {
  const std::vector<TPictureFileFormat> Formats = FileFormats();
  // Without this, an empty registry would give the line "All pictures ()".
  if (Formats.empty()) return {};
  std::string All;
  std::vector<std::pair<std::string, std::string>> Groups;  // description, patterns
  for (const TPictureFileFormat& F : Formats) {
    const std::string Pattern = "*." + F.Extension;
    All += (All.empty() ? "" : " ") + Pattern;
    // Formats with the same description share a line, placed where the description first appeared:
    // "jpg" and "jpeg" give "JPEG images (*.jpg *.jpeg)".
    const auto Group = std::find_if(Groups.begin(), Groups.end(),
                                    [&](const auto& G) { return G.first == F.Description; });
    if (Group != Groups.end())
      Group->second += " " + Pattern;
    else
      Groups.emplace_back(F.Description, Pattern);
  }
  std::vector<std::string> Lines{"All pictures (" + All + ")"};
  for (const auto& [Description, Patterns] : Groups)
    Lines.emplace_back(Description).append(" (").append(Patterns).append(")");
  return Lines;
}
