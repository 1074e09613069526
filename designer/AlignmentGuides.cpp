#include "designer/AlignmentGuides.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "designer/DesignTree.h"
#include "platform/Forms.h"

namespace {

// One axis of a rectangle: its leading edge, centre and trailing edge, with the span it covers
// across the axis (for drawing the guide).
struct TAxisLines {
  int Lines[3];
  int From, To;
};

TAxisLines AcrossX(const TRect& R) {
  return {{R.Left, (R.Left + R.Right) / 2, R.Right}, R.Top, R.Bottom};
}
TAxisLines AcrossY(const TRect& R) {
  return {{R.Top, (R.Top + R.Bottom) / 2, R.Bottom}, R.Left, R.Right};
}

// Centres meet centres, edges meet either edge.
bool Meet(int Mine, int Theirs) { return (Mine == 1) == (Theirs == 1); }

// The smallest shift within SnapDistance that puts a moving line on another's; INT_MAX for none.
int NearestShift(const TAxisLines& Rect, const bool Moving[3],
                 const std::vector<TAxisLines>& Others) {
  int Best = INT_MAX;
  for (const TAxisLines& Other : Others)
    for (int I = 0; I < 3; ++I)
      for (int J = 0; J < 3; ++J) {
        if (!Moving[I] || !Meet(I, J)) continue;
        const int Shift = Other.Lines[J] - Rect.Lines[I];
        if (std::abs(Shift) <= SnapDistance && std::abs(Shift) < std::abs(Best)) Best = Shift;
      }
  return Best;
}

// The guides along which Rect's moving lines now lie on another's, one per line position.
void AddLines(const TAxisLines& Rect, const bool Moving[3], const std::vector<TAxisLines>& Others,
              bool Vertical, std::vector<TGuideLine>& Lines) {
  for (int I = 0; I < 3; ++I) {
    if (!Moving[I]) continue;
    TGuideLine Line{Vertical, Rect.Lines[I], Rect.From, Rect.To};
    bool Found = false;
    for (const TAxisLines& Other : Others)
      for (int J = 0; J < 3; ++J)
        if (Meet(I, J) && Other.Lines[J] == Rect.Lines[I]) {
          Found = true;
          Line.From = std::min(Line.From, Other.From);
          Line.To = std::max(Line.To, Other.To);
        }
    if (Found && std::find(Lines.begin(), Lines.end(), Line) == Lines.end()) Lines.push_back(Line);
  }
}

}  // namespace

TGuideSnap SnapToGuides(const TRect& Rect, const TMovingEdges& Moving,
                        const std::vector<TRect>& Others) {
  const bool MovingX[3] = {Moving.Left, Moving.HorizontalCentre, Moving.Right};
  const bool MovingY[3] = {Moving.Top, Moving.VerticalCentre, Moving.Bottom};
  std::vector<TAxisLines> OthersX, OthersY;
  for (const TRect& R : Others) {
    OthersX.push_back(AcrossX(R));
    OthersY.push_back(AcrossY(R));
  }
  TGuideSnap Snap;
  if (const int DX = NearestShift(AcrossX(Rect), MovingX, OthersX); DX != INT_MAX) {
    Snap.SnappedX = true;
    Snap.DX = DX;
  }
  if (const int DY = NearestShift(AcrossY(Rect), MovingY, OthersY); DY != INT_MAX) {
    Snap.SnappedY = true;
    Snap.DY = DY;
  }
  // Only the moving lines shift; a size drag moves one edge and leaves the centre behind.
  TRect Snapped = Rect;
  if (Moving.Left) Snapped.Left += Snap.DX;
  if (Moving.Right) Snapped.Right += Snap.DX;
  if (Moving.Top) Snapped.Top += Snap.DY;
  if (Moving.Bottom) Snapped.Bottom += Snap.DY;
  AddLines(AcrossX(Snapped), MovingX, OthersX, true, Snap.Lines);
  AddLines(AcrossY(Snapped), MovingY, OthersY, false, Snap.Lines);
  return Snap;
}

std::vector<TRect> GuideTargets(const TControl& Dragged, const std::vector<TControl*>& Moving,
                                TForm& Form) {
  std::vector<TRect> Targets;
  if (Dragged.Parent() == nullptr) return Targets;
  TComponent* Container = DesignedComponentOf(Dragged.Parent(), Form);
  if (Container == nullptr) return Targets;
  for (TControl* C : DesignChildControls(*Container, Form))
    if (C->Visible() && std::find(Moving.begin(), Moving.end(), C) == Moving.end())
      Targets.push_back(FormRect(*C, Form));
  return Targets;
}

void PaintGuides(QPainter& Painter, const std::vector<TGuideLine>& Lines) {
  Painter.setPen(QPen(QColor(220, 0, 120), 1));
  for (const TGuideLine& L : Lines) {
    if (L.Vertical)
      Painter.drawLine(L.At, L.From, L.At, L.To);
    else
      Painter.drawLine(L.From, L.At, L.To, L.At);
  }
}
