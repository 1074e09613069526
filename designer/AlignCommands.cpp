/*
 * Computes new rectangles for the selected controls and records the result as one undo step.
 * Bounds are converted to form coordinates, arranged as plain rectangles, then converted back to
 * each control's parent, so the geometry knows nothing of containers. Controls and rectangles are
 * matched by index throughout, so their order must not change on the way. Fitting to content takes
 * another path: it sets a property on the controls that qualify.
 */
#include "designer/AlignCommands.h"

#include <QUndoStack>
#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>

#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignTree.h"
#include "designer/SetBoundsCommand.h"
#include "designer/SetPropertyCommand.h"
#include "kit/KorvoCtrls.h"

namespace {

TRect Placed(const TRect& R, int Left, int Top) {
  return TRect::FromBounds(Left, Top, R.Width(), R.Height());
}

TRect Sized(const TRect& R, int Width, int Height) {
  return TRect::FromBounds(R.Left, R.Top, Width, Height);
}

// The rectangles with equal gaps between neighbours along one axis, the first and the last (in
// the order of their leading edges) staying where they are. Horizontal: X; otherwise Y.
std::vector<TRect> Spaced(std::vector<TRect> Rects, bool Horizontal) {
  if (Rects.size() < 3) return Rects;
  const auto Lead = [Horizontal](const TRect& R) { return Horizontal ? R.Left : R.Top; };
  const auto Extent = [Horizontal](const TRect& R) { return Horizontal ? R.Width() : R.Height(); };
  std::vector<size_t> Order(Rects.size());
  std::iota(Order.begin(), Order.end(), size_t{0});
  // Sorts indices, not rectangles, so the result keeps the caller's order; equal leading edges
  // stay in selection order.
  std::stable_sort(Order.begin(), Order.end(),
                   [&](size_t A, size_t B) { return Lead(Rects[A]) < Lead(Rects[B]); });
  const TRect& First = Rects[Order.front()];
  const TRect& Last = Rects[Order.back()];
  // The room left for gaps between the outer edges of First and Last; negative when the controls
  // together are wider than that span.
  int Free = Lead(Last) + Extent(Last) - Lead(First);
  for (const TRect& R : Rects) Free -= Extent(R);
  // Gap is rounded down even below zero, so Spare always lies between 0 and Gaps - 1. With three
  // gaps, Free 7 gives Gap 2 and Spare 1, so gaps of 3, 2, 2; Free -7 gives Gap -3 and Spare 2, so
  // overlaps of 2, 2, 3.
  const int Gaps = static_cast<int>(Rects.size()) - 1;
  // The pixels that do not divide evenly go to the first gaps, one each.
  const int Gap = Free >= 0 ? Free / Gaps : -((-Free + Gaps - 1) / Gaps);
  int Spare = Free - Gap * Gaps;
  // Taken before the loop, which overwrites the rectangles First and Last refer to.
  int At = Lead(First);
  for (size_t I = 0; I < Order.size(); ++I) {
    TRect& R = Rects[Order[I]];
    R = Horizontal ? Placed(R, At, R.Top) : Placed(R, R.Left, At);
    At += Extent(R) + Gap + (Spare > 0 ? 1 : 0);
    if (Spare > 0) --Spare;
  }
  return Rects;
}

// The selected controls, the first picked first; no form, no non-visual component.
std::vector<TControl*> SelectedControls(const TDesignSelection& Selection, const TForm& Form) {
  std::vector<TControl*> Controls;
  // Keeps the selection's order, since the first control becomes the reference in ArrangedRects.
  for (TComponent* C : Selection.Components())
    if (auto* Control = dynamic_cast<TControl*>(C); Control != nullptr && Control != &Form)
      Controls.push_back(Control);
  return Controls;
}

// The names of the arrangements, in the order of TArrangement, which is the menu's.
constexpr const char* ArrangementNames[] = {"Align lefts",
                                            "Align rights",
                                            "Align tops",
                                            "Align bottoms",
                                            "Align horizontal centres",
                                            "Align vertical centres",
                                            "Make same width",
                                            "Make same height",
                                            "Make same size",
                                            "Space evenly across",
                                            "Space evenly down"};
// Stops the build when an arrangement is added without a name; it checks the count, not the order.
static_assert(std::size(ArrangementNames) == arSpaceDown + 1);

}  // namespace

const std::vector<TArrangement>& Arrangements() {
  // Listed by hand and not covered by the assertion above, so a new arrangement must be added here
  // too.
  static const std::vector<TArrangement> All{
      arLefts,     arRights,     arTops,     arBottoms,     arHorizontalCentres, arVerticalCentres,
      arSameWidth, arSameHeight, arSameSize, arSpaceAcross, arSpaceDown};
  return All;
}

QString ArrangementName(TArrangement How) { return QString::fromUtf8(ArrangementNames[How]); }

std::vector<TRect> ArrangedRects(TArrangement How, const std::vector<TRect>& Rects) {
  // Spacing has to leave here, because the switch below treats any value it does not list as
  // arSameSize.
  if (How == arSpaceAcross || How == arSpaceDown) return Spaced(Rects, How == arSpaceAcross);
  if (Rects.size() < 2) return Rects;
  const TRect Ref = Rects.front();
  std::vector<TRect> Out;
  for (const TRect& R : Rects) {
    switch (How) {
      case arLefts:
        Out.push_back(Placed(R, Ref.Left, R.Top));
        break;
      // The width is kept: with Ref.Right at 100, a control 30 wide gets Left 70.
      case arRights:
        Out.push_back(Placed(R, Ref.Right - R.Width(), R.Top));
        break;
      case arTops:
        Out.push_back(Placed(R, R.Left, Ref.Top));
        break;
      case arBottoms:
        Out.push_back(Placed(R, R.Left, Ref.Bottom - R.Height()));
        break;
      case arHorizontalCentres:
        // Half the difference is rounded toward zero. With Ref at Left 10 and 100 wide, a control
        // 31 wide moves to 10 + 34 = 44, and one 131 wide to 10 - 15 = -5.
        Out.push_back(Placed(R, Ref.Left + (Ref.Width() - R.Width()) / 2, R.Top));
        break;
      case arVerticalCentres:
        Out.push_back(Placed(R, R.Left, Ref.Top + (Ref.Height() - R.Height()) / 2));
        break;
      case arSameWidth:
        Out.push_back(Sized(R, Ref.Width(), R.Height()));
        break;
      case arSameHeight:
        Out.push_back(Sized(R, R.Width(), Ref.Height()));
        break;
      default:  // arSameSize
        Out.push_back(Sized(R, Ref.Width(), Ref.Height()));
        break;
    }
  }
  return Out;
}

void ArrangeSelection(TDesignDocument& Document, const TDesignSelection& Selection,
                      TArrangement How) {
  TForm& Form = Document.Form();
  const std::vector<TControl*> Controls = SelectedControls(Selection, Form);
  std::vector<TRect> InForm;
  for (const TControl* C : Controls) InForm.push_back(FormRect(*C, Form));
  const std::vector<TRect> Arranged = ArrangedRects(How, InForm);
  std::vector<TSetBoundsCommand::TChange> Changes;
  for (size_t I = 0; I < Controls.size(); ++I) {
    TControl* C = Controls[I];
    // Bounds are relative to the parent, so the form rectangle is converted back before it is
    // compared or stored.
    const TRect New = ToParentRect(Arranged[I], *C->Parent(), Form);
    if (New != C->BoundsRect()) Changes.push_back({C, C->BoundsRect(), New});
  }
  // Without this, a selection already in place would leave an undo step that changes nothing.
  if (Changes.empty()) return;
  auto* Command = new TSetBoundsCommand(std::move(Changes));
  Command->setText(ArrangementName(How));
  // The stack takes ownership and calls the command's redo at once; up to here no control has been
  // moved.
  Document.UndoStack().push(Command);
}

void SizeSelectionToContent(TDesignDocument& Document, const TDesignSelection& Selection) {
  std::vector<TComponent*> Fitting;
  for (TControl* C : SelectedControls(Selection, Document.Form())) {
    // Null for a control of another class; it is dereferenced only after HasContent is true, which
    // relies on labels and images both being wrapped controls.
    auto* Wrapped = dynamic_cast<TKorvoWrappedControl*>(C);
    const bool HasContent =
        dynamic_cast<TKorvoLabel*>(C) != nullptr || dynamic_cast<TKorvoImage*>(C) != nullptr;
    // One already sized by its content is left out, so that the step changes something.
    if (HasContent && !Wrapped->AutoSize()) Fitting.push_back(C);
  }
  if (Fitting.empty()) return;
  // Held by a unique_ptr because Apply runs before the push: if it raises, the command is freed
  // and no step reaches the stack. Ownership passes to the stack only at release.
  auto Command = std::make_unique<TSetPropertyCommand>(std::move(Fitting), "AutoSize", "True");
  Command->setText(QStringLiteral("Size to content"));
  Command->Apply();
  Document.UndoStack().push(Command.release());
}
