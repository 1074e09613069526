// TShape: a graphic control that draws a rectangle with its brush and pen. Kit controls use one
// as their dotted outline.
#pragma once

#include <memory>

#include "platform/Controls.h"

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* AOwner);
  TBrush* Brush() const { return FBrush.get(); }
  TPen* Pen() const { return FPen.get(); }

 protected:
  void Paint() override;

 private:
  void StyleChanged(TObject*) { Invalidate(); }

  std::unique_ptr<TBrush> FBrush = std::make_unique<TBrush>();
  std::unique_ptr<TPen> FPen = std::make_unique<TPen>();
};
