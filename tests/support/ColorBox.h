// A windowed control that shows only its colour (a custom control fills itself with it): the
// smallest thing a painting test can look for.
#pragma once

#include "platform/Controls.h"

class TColorBox : public TCustomControl {
 public:
  TColorBox(TWinControl* Parent, TColor Color, TRect Bounds) : TCustomControl(Parent) {
    SetColor(Color);
    SetBoundsRect(Bounds);
    if (Parent != nullptr) SetParent(Parent);
  }
};
