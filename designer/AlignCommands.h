// The Align menu's commands: the selected controls lined up, made the same size or spaced
// evenly, each as one undoable step. The first control picked is the one the others line up
// with and take their size from; spacing keeps the outermost two where they are. Controls in
// different containers line up on the form, where the user sees them.
//
// Size to content switches AutoSize on for the selected labels and images: the kit then fits
// each to its caption or picture with its own measuring, the size the page gives it. A label
// that wrapped its words keeps its width and takes the height of its lines, as the kit's
// AutoSize does.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/Types.h"

class TDesignDocument;
class TDesignSelection;

// In the menu's order.
enum TArrangement : uint8_t {
  arLefts,
  arRights,
  arTops,
  arBottoms,
  arHorizontalCentres,  // the centres on one vertical line
  arVerticalCentres,    // the centres on one horizontal line
  arSameWidth,
  arSameHeight,
  arSameSize,
  arSpaceAcross,
  arSpaceDown
};

// Every arrangement, in the menu's order.
const std::vector<TArrangement>& Arrangements();
// The menu's text and the undo step's name: "Align lefts".
QString ArrangementName(TArrangement How);

// Where each rectangle goes; Rects[0] is the reference. Fewer than two rectangles stay (three
// for spacing).
std::vector<TRect> ArrangedRects(TArrangement How, const std::vector<TRect>& Rects);

// Arranges the selected controls as one step on the document's undo stack; nothing happens
// when no control would move.
void ArrangeSelection(TDesignDocument& Document, const TDesignSelection& Selection,
                      TArrangement How);
// Fits the selected labels and images to their content as one step; the others stay.
void SizeSelectionToContent(TDesignDocument& Document, const TDesignSelection& Selection);
