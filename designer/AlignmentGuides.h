// Alignment guides: while a control is dragged or sized, an edge or centre that comes within
// SnapDistance of another control's (in the same container) snaps onto it, and a line shows
// every edge and centre that then lines up. Edges meet edges (left to left or right, right to
// right or left, top and bottom alike), centres meet centres. Sizing moves only the edges its
// handle drags, and those never snap by their centre.
#pragma once

#include <vector>

#include "platform/Types.h"

class QPainter;
class TControl;
class TForm;

// Which lines of a rectangle move.
struct TMovingEdges {
  bool Left = false, HorizontalCentre = false, Right = false;
  bool Top = false, VerticalCentre = false, Bottom = false;
  // All of them: a move.
  static TMovingEdges All() { return {true, true, true, true, true, true}; }
};

// A guide to draw, in form coordinates: a vertical line at X = At from From to To, or a
// horizontal one at Y = At.
struct TGuideLine {
  bool Vertical;
  int At;
  int From;
  int To;
  bool operator==(const TGuideLine&) const = default;
};

struct TGuideSnap {
  bool SnappedX = false, SnappedY = false;
  int DX = 0, DY = 0;  // what moves the moving lines onto the guides
  std::vector<TGuideLine> Lines;
};

inline constexpr int SnapDistance = 5;

// Snaps Rect's moving lines to the nearest lines of Others within SnapDistance, each axis on
// its own, and lists the guides that the snapped rectangle lines up with.
TGuideSnap SnapToGuides(const TRect& Rect, const TMovingEdges& Moving,
                        const std::vector<TRect>& Others);

// The rectangles (form coordinates) of the visible designed controls beside Dragged in its
// container, none of Moving.
std::vector<TRect> GuideTargets(const TControl& Dragged, const std::vector<TControl*>& Moving,
                                TForm& Form);

void PaintGuides(QPainter& Painter, const std::vector<TGuideLine>& Lines);
