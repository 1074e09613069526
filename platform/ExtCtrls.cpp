/*
 * Draws a rectangle over the control's whole area and asks for a repaint when its brush or pen
 * changes.
 */
#include "platform/ExtCtrls.h"

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 65);
  FBrush->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
  FPen->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
}

void TShape::Paint() {
  TCanvas& C = Canvas();
  C.Brush().Assign(FBrush.get());
  C.Pen().Assign(FPen.get());
  C.Rectangle(0, 0, Width(), Height());
}
