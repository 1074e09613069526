// Pictures for programs that publish without painting.
//
// An image control reads its picture file only when it is painted, and an auto-sized image takes
// the picture's size only then. A program that publishes a form it never paints (the headless
// publisher) calls UpdatePictures first, so that its page is the page the same form gives once
// it has been shown.
#pragma once

#include <string>
#include <vector>

class TKorvoImage;
class TWinControl;

// One picture file that could not be read, or that was read for its size alone.
struct TPictureFailure {
  // Not owned: valid while the form lives.
  const TKorvoImage* Image = nullptr;
  std::string ControlName;  // the control's Name, or its class name while it has none
  std::string FileName;     // its Image, as written in the form
  std::string Cause;        // why, in words: "No such file or directory", "it is a folder", ...
  // One line naming the control, the file and the cause:
  // "KorvoImage1: cannot read picture 'x.png': No such file or directory".
  std::string Message;
  // Read, but outside the decoding budget (WithinDecodingBudget): the image has the size the
  // file declares and no pixels, so its page is right while the file's pixels go unchecked.
  // "KorvoImage1: picture 'x.png' is not decoded: it declares 16384 x 4096 pixels, ...".
  bool SizeOnly = false;
};

// Brings every image that a paint of Container would reach (its visible controls at any depth,
// the hidden ones and everything in them left out, as a paint leaves them) up to date exactly as
// its paint does, without drawing: an image whose Image changed since it was last shown reads
// its file and, when AutoSize is on, takes the picture's size (TKorvoImage::UpdatePicture).
// Images that are up to date are left alone, so a second call reads nothing. A file that cannot
// be read keeps the previous picture (none for a form just read), as in a paint, and is listed,
// in the order of the controls; an empty Image reads nothing and is not listed. A picture read
// for its size alone is listed too (SizeOnly).
std::vector<TPictureFailure> UpdatePictures(TWinControl& Container);
