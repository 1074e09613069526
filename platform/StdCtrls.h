// TLabel: a graphic control that shows its caption in its font.
//
// With AutoSize on (the default) the label sizes itself to its caption, measured by the one
// text measurement service; with WordWrap it keeps its width and wraps the caption at it.
#pragma once

#include "platform/Controls.h"

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout Value);

  // The caption's extent: one line per line break (and per wrap at Width when WordWrap).
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void CMTextChanged() override;
  void CMFontChanged() override;

 protected:
  void Paint() override;

 private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FTransparent = false;
};
