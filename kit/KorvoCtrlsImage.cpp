// KorvoCtrls, the image control: a picture in the window, an img element in the page.
#include <exception>
#include <memory>

#include "html/HtmlText.h"
#include "kit/KorvoCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/Picture.h"

namespace {

constexpr TRect NoMargins{};

}  // namespace

TKorvoImage::TKorvoImage(TComponent* AOwner)
    : TKorvoWrappedControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  // Only the kit's flag, as a label does: nothing is fitted until a picture is loaded.
  InitAutoSize(true);
}

TKorvoImage::~TKorvoImage() = default;

// --- Properties -------------------------------------------------------------------------------

void TKorvoImage::SetImage(const TImageFileName& Value) {
  FImage = CutToShortText(Value);
  // The file is read when the picture is next shown, once however often the name changed.
  FPictureStale = true;
  Invalidate();
}

void TKorvoImage::SetStretch(bool Value) {
  FStretch = Value;
  if (Value) SetAutoSize(false);
  Invalidate();
}

void TKorvoImage::SetAutoSize(bool Value) {
  TKorvoWrappedControl::SetAutoSize(Value);
  // The two sizing rules exclude each other; the field alone, since SetStretch would switch
  // AutoSize off again.
  if (AutoSize()) FStretch = false;
  UpdatePictureSize();
  Invalidate();
}

void TKorvoImage::SyncFormat() {
  TKorvoWrappedControl::SyncFormat();
  // The alignment places the picture when neither sizing rule applies.
  Invalidate();
}

// --- Size -------------------------------------------------------------------------------------

void TKorvoImage::PinSize(int AWidth, int AHeight) {
  TSizeConstraints& Limits = *Constraints();
  Limits.SetMaxWidth(AWidth);
  Limits.SetMinWidth(AWidth);
  Limits.SetMaxHeight(AHeight);
  Limits.SetMinHeight(AHeight);
}

bool TKorvoImage::HasPicture() const {
  const TGraphic* Graphic = FPicture->Graphic();
  return Graphic != nullptr && !Graphic->Empty();
}

void TKorvoImage::UpdatePictureSize() {
  PinSize(0, 0);
  // An empty graphic has no size to take: pinning to it would shrink the control to nothing.
  if (!AutoSize() || !HasPicture()) return;
  const int W = FPicture->Width(), H = FPicture->Height();
  PinSize(W, H);
  SetBounds(Left(), Top(), W, H);
}

void TKorvoImage::CreateWnd() {
  TKorvoWrappedControl::CreateWnd();
  UpdatePictureSize();
}

// --- Painting ---------------------------------------------------------------------------------

std::string TKorvoImage::LoadPicture() {
  if (FImage.empty()) return {};
  try {
    FPicture->LoadFromFile(FImage);
  } catch (const std::exception& E) {
    // A missing, unreadable or unknown file leaves the picture shown so far: the window keeps
    // showing something while a name is being corrected. Painting ignores the message; a
    // publisher that does not paint reports it.
    const std::string Message = E.what();
    return Message.empty() ? std::string("the picture could not be read") : Message;
  }
  return {};
}

std::string TKorvoImage::UpdatePicture() {
  if (!FPictureStale) return {};
  FPictureStale = false;
  std::string Failure = LoadPicture();
  UpdatePictureSize();
  return Failure;
}

void TKorvoImage::Paint() {
  TKorvoWrappedControl::Paint();
  UpdatePicture();
  TCanvas& C = Canvas();
  const TGraphic* Graphic = FPicture->Graphic();
  if (AutoSize()) {
    C.Draw(0, 0, Graphic);
  } else if (FStretch) {
    C.StretchDraw(TRect::FromBounds(0, 0, Width(), Height()), Graphic);
  } else {
    const THtmlTableDataProperty* Format = CellFormat();
    const int X = Format ? Format->HorizontalOffset(Width(), FPicture->Width(), NoMargins) : 0;
    const int Y = Format ? Format->VerticalOffset(Height(), FPicture->Height(), NoMargins) : 0;
    C.Draw(X, Y, Graphic);
  }
}

// --- Publishing -------------------------------------------------------------------------------

std::string TKorvoImage::ImageSource() const {
  // The server root is a URL as the designer wrote it; the file's path becomes one here.
  const std::string File =
      FLocalRoot.empty() ? ExtractFileName(FImage) : ExtractRelativePath(FLocalRoot, FImage);
  return ToForwardSlashes(IncludeTrailingSlash(FServerRoot)) + UrlPathText(ToForwardSlashes(File));
}

void TKorvoImage::GenerateHtml(TStrings& Strings) {
  THtmlLinkProperty& Link = RequiredHtmlLink();
  const std::unique_ptr<THtmlTag> Tag = NewImageTag();
  Tag->SetAttribute("src", ImageSource());
  Tag->SetAttribute("border", FBorder);  // an integer: written also when 0
  if (FStretch) {
    Tag->SetAttribute("width", Width());
    Tag->SetAttribute("height", Height());
  } else if (AutoSize() && HasPicture()) {
    // The picture last loaded: publishing never reads the file itself.
    Tag->SetAttribute("width", FPicture->Width());
    Tag->SetAttribute("height", FPicture->Height());
  }
  Tag->SetAttribute("alt", FAltText.empty() ? ExtractFileName(FImage) : FAltText);
  // One after the other: CloseLink closes what OpenLink opened.
  std::string Line = Link.OpenLink();
  Line += Tag->OpenTag();
  Line += Link.CloseLink();
  Strings.Add(std::move(Line));
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoImage::Published() {
  using T = TKorvoImage;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoImage")
          .Summary("A picture: an img element whose src leads from the server root to the file.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(true),
                    Describe("Sizes the control to the picture and writes its width and height."))
          .Object("CellFormat", &T::CellFormat,
                  Describe("How the control's cell is formatted; also aligns the picture."))
          .Object("HtmlLink", &T::HtmlLink, Describe("The link around the picture."))
          .Property(
              "Image", &T::Image, &T::SetImage,
              Describe(
                  "The picture file on the designing machine (bmp, jpg, png, gif, ico, wmf, emf)."))
          .Property("AltText", &T::AltText, &T::SetAltText,
                    Describe("The alt attribute; empty for the file name of Image."))
          .Property("Stretch", &T::Stretch, &T::SetStretch,
                    Describe("Shows and publishes the picture at the control's size."))
          .Property(
              "LocalRoot", &T::LocalRoot, &T::SetLocalRoot,
              Describe(
                  "The local folder that stands for the server root; src is Image relative to it."))
          .Property("ServerRoot", &T::ServerRoot, &T::SetServerRoot,
                    Describe("What src starts with on the server."))
          .Property("Border", &T::Border, &T::SetBorder,
                    Describe("The img element's border attribute."));
  return Info;
}
