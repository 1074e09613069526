/*
 * Walks a control tree depth first, has each visible image refresh its picture, and gathers a
 * record for each one that failed or kept only its size. UpdatePictures owns the list, and
 * UpdateTree appends to it through every level of recursion, so a parent's record precedes those
 * of its children.
 */
#include "kit/KorvoPictures.h"

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "platform/Picture.h"

namespace {

// The cause alone: the platform's messages name the file first ("Cannot open file "F": cause",
// "Cannot load picture "F": cause"), and the failure names it already.
std::string CauseOf(const std::string& Message, const std::string& FileName) {
  const std::string Named = "\"" + FileName + "\": ";
  const size_t At = Message.find(Named);
  // With x.png, 'Cannot open file "x.png": No such file' gives 'No such file'. A message without
  // the quoted name, or with nothing after it, is returned whole, so the cause isn't left blank.
  if (At == std::string::npos || At + Named.size() >= Message.size()) return Message;
  return Message.substr(At + Named.size());
}

TPictureFailure Listed(const TKorvoImage& Image) {
  TPictureFailure Failure;
  Failure.Image = &Image;
  Failure.ControlName = ComponentDisplayName(Image);
  Failure.FileName = Image.Image();
  return Failure;
}

void UpdateTree(TWinControl& Container, std::vector<TPictureFailure>& Failures) {
  for (int I = 0; I < Container.ControlCount(); ++I) {
    TControl* Child = Container.Controls(I);
    if (!Child->Visible()) continue;
    if (auto* Image = dynamic_cast<TKorvoImage*>(Child)) {
      // Asked before UpdatePicture, which brings the image up to date; otherwise an undecoded
      // bitmap read by an earlier call would be listed again.
      const bool Reads = Image->PictureStale();
      const std::string Message = Image->UpdatePicture();
      if (!Message.empty()) {
        // The reference holds only until the next append, so the record is completed before the
        // recursion below.
        TPictureFailure& Failure = Failures.emplace_back(Listed(*Image));
        Failure.Cause = CauseOf(Message, Failure.FileName);
        Failure.Message = Failure.ControlName + ": cannot read picture '" + Failure.FileName +
                          "': " + Failure.Cause;
      } else if (const TBitmap* Bitmap = dynamic_cast<const TBitmap*>(Image->Picture()->Graphic());
                 Reads && Bitmap != nullptr && !Bitmap->Decoded()) {
        TPictureFailure& Failure = Failures.emplace_back(Listed(*Image));
        Failure.SizeOnly = true;
        Failure.Cause = "it declares " + std::to_string(Bitmap->Width()) + " x " +
                        std::to_string(Bitmap->Height()) +
                        " pixels, more than the decoding budget allows; its size is taken from "
                        "its header and its pixels are not checked";
        Failure.Message = Failure.ControlName + ": picture '" + Failure.FileName +
                          "' is not decoded: " + Failure.Cause;
      }
    }
    if (auto* Win = dynamic_cast<TWinControl*>(Child)) UpdateTree(*Win, Failures);
  }
}

}  // namespace

std::vector<TPictureFailure> UpdatePictures(TWinControl& Container) {
  std::vector<TPictureFailure> Failures;
  UpdateTree(Container, Failures);
  return Failures;
}
