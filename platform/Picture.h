// Pictures: graphics decoded from picture files, and the picture that loads a file by its
// extension.
//
//  1. TBitmap, TIcon  decoded pixels: bitmaps, JPEG, PNG and GIF (told apart by their
//                     contents), and icons (their largest image)
//  2. TMetafile       a metafile's size (WMF, EMF); painted as a framed placeholder
//  3. TPicture        holds one graphic; loads files through the registry of file formats,
//                     which a file dialog also reads for its filter
//
// A graphic that fails to load raises (EFOpenError when the file cannot be read,
// EInvalidGraphic when its contents cannot be decoded), names the file and the cause, and
// keeps what it held before.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/PictureFormats.h"

// --- 1. TBitmap, TIcon ------------------------------------------------------------------------

// Decoded pixels. Loads BMP, JPEG, PNG and GIF files, told apart by their contents rather than
// by their names. A file outside the decoding budget (WithinDecodingBudget) is not decoded: the
// bitmap takes the size its header declares and has no pixels, as a metafile has none.
class TBitmap : public TGraphic {
 public:
  TBitmap() = default;
  // Raises EInvalidGraphic unless Image holds Width x Height pixels within the limits, or is
  // empty.
  explicit TBitmap(TRasterImage Image);

  int Width() const override { return FImage.Width; }
  int Height() const override { return FImage.Height; }
  // No pixels (nullptr) for a picture that was not decoded: a canvas draws a framed
  // placeholder of its size.
  const std::vector<uint32_t>* Pixels() const override {
    return Decoded() ? &FImage.Pixels : nullptr;
  }
  // False for a picture known only by the size its header declares.
  bool Decoded() const { return Empty() || !FImage.Pixels.empty(); }
  void LoadFromFile(const std::string& FileName) override;
  void Assign(const TPersistent* Source) override;
  virtual std::unique_ptr<TBitmap> Clone() const;

 protected:
  // The pixels of a whole file; raises EInvalidGraphic naming the cause.
  virtual TRasterImage Decode(std::span<const uint8_t> Data) const { return DecodeImage(Data); }
  // The size the file declares, read without decoding, for the decoding budget; none when the
  // format has no such size to read cheaply (an icon's images are decoded and checked one by
  // one).
  virtual std::optional<TImageSize> DeclaredSize(std::span<const uint8_t> Data) const {
    return ReadImageSize(Data);
  }

 private:
  TRasterImage FImage;
};

// The largest image of an icon file.
class TIcon : public TBitmap {
 public:
  using TBitmap::TBitmap;
  std::unique_ptr<TBitmap> Clone() const override;

 protected:
  TRasterImage Decode(std::span<const uint8_t> Data) const override { return DecodeIcon(Data); }
  std::optional<TImageSize> DeclaredSize(std::span<const uint8_t>) const override {
    return std::nullopt;
  }
};

// --- 2. TMetafile -----------------------------------------------------------------------------

// Only the size is known, so there are no pixels: a canvas draws a framed placeholder.
class TMetafile : public TGraphic {
 public:
  TMetafile() = default;
  TMetafile(int AWidth, int AHeight, bool AEnhanced) : FSize{AWidth, AHeight, AEnhanced} {}

  int Width() const override { return FSize.Width; }
  int Height() const override { return FSize.Height; }
  bool Enhanced() const { return FSize.Enhanced; }  // EMF rather than WMF
  void LoadFromFile(const std::string& FileName) override;
  void Assign(const TPersistent* Source) override;
  std::unique_ptr<TMetafile> Clone() const;

 private:
  TMetafileSize FSize;
};

// --- 3. TPicture ------------------------------------------------------------------------------

using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

struct TPictureFileFormat {
  std::string Extension;    // lower case, without the dot: "jpg"
  std::string Description;  // "JPEG images"
};

class TPicture : public TPersistent {
 public:
  // Absent until something is loaded or assigned.
  const TGraphic* Graphic() const { return FGraphic.get(); }
  // Takes Value over; nullptr empties the picture.
  void SetGraphic(std::unique_ptr<TGraphic> Value);
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }

  // A new graphic of the format registered for the file's extension (ASCII case-insensitive)
  // loads the file and then replaces the current one. Raises EInvalidGraphic for a name
  // without a registered extension, and whatever the graphic raises (EFOpenError,
  // EInvalidGraphic) for a file it cannot read; the picture is then unchanged.
  void LoadFromFile(const std::string& FileName);

  // Copies another picture's graphic, or a graphic (nullptr empties the picture). Graphics of
  // this unit are copied whole; any other graphic as what every graphic shows: its pixels, or
  // its size alone when it has none.
  void Assign(const TPersistent* Source) override;

  // Called after every change of the graphic.
  TNotifyEvent OnChange;

  // Registers Factory for files ending in "." Extension (a leading dot is allowed; case does
  // not matter); a second registration of an extension replaces the first. Built in: bmp,
  // jpg, jpeg, png, gif, ico, wmf, emf.
  static void RegisterFileFormat(const std::string& Extension, const std::string& Description,
                                 TGraphicFactory Factory);
  static void UnregisterFileFormat(const std::string& Extension);
  // In order of registration.
  static std::vector<TPictureFileFormat> FileFormats();
  // The lines of an open-picture dialog's filter: "All pictures (*.bmp *.jpg ...)", then one
  // line per description, with its extensions: "JPEG images (*.jpg *.jpeg)".
  static std::vector<std::string> FileFilters();

 private:
  void Changed();

  std::unique_ptr<TGraphic> FGraphic;
};
