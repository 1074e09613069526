/*
 * Shows the document's form in a widget and turns mouse, keyboard and palette drops into undo
 * commands or selection changes. A press records the drag's kind and start in FDrag, moves only
 * update its current point and repaint, and the release runs the matching Finish method. The form
 * stays untouched until then, while PaintDrag draws the expected result from the same geometry
 * helpers the Finish methods use. Geometry is in the form's client coordinates, which painting
 * shifts by Margin. FForm, FIconPlaces and FDrag point into the open form, so all three are
 * renewed when the document replaces it.
 */
#include "designer/DesignSurface.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUndoStack>
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "designer/AlignmentGuides.h"
#include "designer/DeleteCommand.h"
#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignTree.h"
#include "designer/MoveIntoCommand.h"
#include "designer/Palette.h"
#include "designer/PlaceCommand.h"
#include "designer/SetBoundsCommand.h"
#include "designer/SetPropertyCommand.h"
#include "platform/ClassInfo.h"
#include "platform/qt/QtCanvas.h"

// Built from width and height because QRect's right() is left plus width less one, whereas TRect's
// Right lies just past the last pixel.
QRect QRectOf(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

namespace {

// A press and release closer than this is a click.
constexpr int DragDistance = 3;
// HandleRects moves each handle back by half of this, 3 px, to centre it on its corner or edge
// point.
constexpr int HandleSize = 6;
// Room for an icon's name below it, and between icons.
constexpr int IconPitch = 84;
constexpr int IconLabelHeight = 14;

// Takes two opposite corners in either order: (50, 40) and (10, 90) give {10, 40, 50, 90}.
TRect Normalized(TPoint A, TPoint B) {
  return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

// The edges that handle I of HandleRects drags: clockwise from the top-left corner.
TMovingEdges HandleEdges(int I) {
  // Handle 0 moves left and top, 1 the top alone, 4 right and bottom. The numbering must stay that
  // of Order in HandleRects, since the index found by a press is used here.
  TMovingEdges Edges;
  Edges.Left = I == 0 || I == 6 || I == 7;
  Edges.Right = I == 2 || I == 3 || I == 4;
  Edges.Top = I == 0 || I == 1 || I == 2;
  Edges.Bottom = I == 4 || I == 5 || I == 6;
  return Edges;
}

}  // namespace

TDesignSurface::TDesignSurface(TDesignDocument& Document, TDesignSelection& Selection,
                               QWidget* Parent)
    : QWidget(Parent), FDocument(Document), FSelection(Selection) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, move events come only while a button is held.
  setMouseTracking(false);
  setAcceptDrops(true);
  BindForm();
  // The old form is still alive during this signal, so BindForm can release it; the icon places
  // and the drag hold pointers into it and must go.
  connect(&Document, &TDesignDocument::formReplaced, this, [this] {
    FIconPlaces.clear();
    FDrag = {};
    BindForm();
  });
  connect(&Document, &TDesignDocument::structureChanged, this, [this] { update(); });
  connect(&Selection, &TDesignSelection::changed, this, [this] { update(); });
}

// The document owns the form, which may outlive this widget and must not keep it as its host. A
// form that has since been given another host is left alone.
TDesignSurface::~TDesignSurface() {
  if (FForm != nullptr && FForm->Host() == this) FForm->SetHost(nullptr);
}

void TDesignSurface::BindForm() {
  if (FForm != nullptr && FForm->Host() == this) FForm->SetHost(nullptr);
  FForm = &FDocument.Form();
  FForm->SetHost(this);
  FormBoundsChanged();
}

TForm& TDesignSurface::Form() const { return *FForm; }

// The minimum size goes along with the size, so that a layout cannot squeeze the surface below the
// form and its margins.
void TDesignSurface::FormBoundsChanged() {
  setMinimumSize(sizeHint());
  resize(sizeHint());
  update();
}

QSize TDesignSurface::sizeHint() const {
  return {FForm->ClientWidth() + 2 * Margin, FForm->ClientHeight() + 2 * Margin};
}

void TDesignSurface::SetGridVisible(bool Value) {
  FGridVisible = Value;
  update();
}

void TDesignSurface::SetGridSize(int Value) {
  // Snapped and PaintGrid divide by the grid size and PaintGrid steps by it, so it must stay above
  // zero. A value out of range is brought to the nearer limit.
  FGridSize = std::clamp(Value, MinGridSize, MaxGridSize);
  update();
}

int TDesignSurface::Snapped(int Value) const {
  // Rounds to the nearest grid line, or leaves the value alone while the grid is hidden or Alt is
  // held. Integer division cuts toward zero, so half a step is added to positive values and taken
  // from negative ones: with a grid of 8, 11 gives 8, 12 gives 16 and -12 gives -16.
  if (!FGridVisible || !FDrag.Snap) return Value;
  const int Half = FGridSize / 2;
  return (Value >= 0 ? Value + Half : Value - Half) / FGridSize * FGridSize;
}

// --- Icons ------------------------------------------------------------------------------------

QRect TDesignSurface::IconRect(const TComponent* Component) const {
  // Controls have no icon. Their empty rectangle contains no point, so IconAt passes over them,
  // and PaintIcons skips them.
  if (Component == nullptr || dynamic_cast<const TControl*>(Component) != nullptr) return {};
  if (const auto It = FIconPlaces.find(Component); It != FIconPlaces.end())
    return {It->second.X, It->second.Y, IconSize, IconSize};
  // Not moved yet: in a row along the form's bottom edge, in the order of the form's list.
  int Index = 0;
  // Icons already moved still count, so moving one does not shift the others along the row.
  for (TComponent* C : DesignChildren(*FForm, *FForm)) {
    if (C == Component) break;
    if (dynamic_cast<TControl*>(C) == nullptr) ++Index;
  }
  // Each icon is centred in a cell 84 px wide, so the one with Index 2 stands 168 px right of the
  // first. The height leaves room for the name below and 4 px more.
  return {(IconPitch - IconSize) / 2 + Index * IconPitch,
          FForm->ClientHeight() - IconSize - IconLabelHeight - 4, IconSize, IconSize};
}

TComponent* TDesignSurface::IconAt(TPoint P) const {
  for (TComponent* C : DesignChildren(*FForm, *FForm))
    if (IconRect(C).contains(P.X, P.Y)) return C;
  return nullptr;
}

// --- Selection and handles --------------------------------------------------------------------

std::vector<QRect> TDesignSurface::HandleRects(const TControl& Control) const {
  // A control at (10, 20) sized 50 by 30 gets columns at 7, 32 and 57 and rows at 17, 32 and 47.
  // Order picks eight of the nine crossings, leaving out the centre.
  const QRect R = QRectOf(FormRect(Control, *FForm));
  const int H = HandleSize, L = R.left() - H / 2, T = R.top() - H / 2;
  const int X[3] = {L, L + R.width() / 2, L + R.width()};
  const int Y[3] = {T, T + R.height() / 2, T + R.height()};
  const int Order[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  std::vector<QRect> Handles;
  for (const auto& [I, J] : Order) Handles.emplace_back(X[I], Y[J], H, H);
  return Handles;
}

QRect TDesignSurface::FormSizeHandle() const {
  // Lies just outside the client area, so it covers no control; its corner equals the client size,
  // which FormSizeDragged takes as the size to start from.
  return {FForm->ClientWidth(), FForm->ClientHeight(), HandleSize, HandleSize};
}

std::vector<TControl*> TDesignSurface::MovingControls() const {
  // Leaves out the form, non-visual components and controls inside another selected one: with a
  // panel and its label selected only the panel is returned, as the label goes along and would
  // otherwise move twice.
  std::vector<TControl*> Moving;
  for (TComponent* C : FSelection.Components()) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (Control == nullptr || Control == FForm) continue;
    bool Inside = false;
    // The form does not count as a selected parent; otherwise selecting it along with its controls
    // would leave nothing to move.
    for (const TWinControl* P = Control->Parent(); P != nullptr && !Inside; P = P->Parent())
      Inside = FSelection.Contains(DesignedComponentOf(const_cast<TWinControl*>(P), *FForm)) &&
               P != FForm;
    if (!Inside) Moving.push_back(Control);
  }
  return Moving;
}

// --- Keyboard ---------------------------------------------------------------------------------

void TDesignSurface::MoveSelection(int DX, int DY) {
  std::vector<TSetBoundsCommand::TChange> Changes;
  for (TControl* C : MovingControls()) {
    // Bounds are relative to the parent, and an offset is the same in any parent, so no conversion
    // is needed. All controls go into one command and thus one undo step.
    TRect New = C->BoundsRect();
    New.Offset(DX, DY);
    Changes.push_back({C, C->BoundsRect(), New});
  }
  if (!Changes.empty()) Push(new TSetBoundsCommand(std::move(Changes)));
}

void TDesignSurface::SizeSelection(int DW, int DH) {
  std::vector<TSetBoundsCommand::TChange> Changes;
  for (TControl* C : MovingControls()) {
    // The top-left corner stays, and a side stops at 0 instead of turning negative.
    const TRect Old = C->BoundsRect();
    const TRect New = TRect::FromBounds(Old.Left, Old.Top, std::max(0, Old.Width() + DW),
                                        std::max(0, Old.Height() + DH));
    Changes.push_back({C, Old, New});
  }
  if (!Changes.empty()) Push(new TSetBoundsCommand(std::move(Changes)));
}

void TDesignSurface::DeleteSelection() {
  std::vector<TComponent*> Gone;
  for (TComponent* C : FSelection.Components())
    if (C != FForm) Gone.push_back(C);
  if (Gone.empty()) return;
  // Pushing runs the command at once and announces the change, so the selection must already have
  // let go of the components being removed. Gone keeps its own list because this call replaces the
  // selection's.
  FSelection.Select(FForm);
  Push(new TDeleteCommand(FDocument, std::move(Gone)));
}

void TDesignSurface::SelectAll() {
  // Takes components at every depth; MovingControls later drops those that a selected parent
  // carries along. On a form holding nothing the selection becomes empty.
  std::vector<TComponent*> All;
  for (TComponent* C : DesignSubtree(*FForm, *FForm))
    if (C != FForm) All.push_back(C);
  FSelection.Set(std::move(All));
}

void TDesignSurface::SelectParent() {
  // Does nothing with several components selected, for a non-visual one or for a control without a
  // parent.
  if (FSelection.Components().size() != 1) return;
  auto* Control = dynamic_cast<TControl*>(FSelection.Components()[0]);
  if (Control != nullptr && Control->Parent() != nullptr)
    FSelection.Select(DesignedComponentOf(Control->Parent(), *FForm));
}

void TDesignSurface::keyPressEvent(QKeyEvent* Event) {
  const Qt::KeyboardModifiers Mods = Event->modifiers();
  int DX = 0, DY = 0;
  switch (Event->key()) {
    case Qt::Key_Left:
      DX = -1;
      break;
    case Qt::Key_Right:
      DX = 1;
      break;
    case Qt::Key_Up:
      DY = -1;
      break;
    case Qt::Key_Down:
      DY = 1;
      break;
    case Qt::Key_Delete:
      DeleteSelection();
      return;
    case Qt::Key_Escape:
      SelectParent();
      return;
    default:
      // The base class ignores the key, which lets it travel on to the parent widget.
      QWidget::keyPressEvent(Event);
      return;
  }
  // Shift wins when both keys are held. Control moves by a whole grid step, even with the grid
  // hidden, but does not align: with a grid of 8, a left edge at 11 goes to 19.
  if (Mods & Qt::ShiftModifier)
    SizeSelection(DX, DY);
  else if (Mods & Qt::ControlModifier)
    MoveSelection(DX * FGridSize, DY * FGridSize);
  else
    MoveSelection(DX, DY);
}

// --- Mouse ------------------------------------------------------------------------------------

void TDesignSurface::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const TPoint P = FormPoint(Event->position().toPoint());
  const Qt::KeyboardModifiers Mods = Event->modifiers();
  // Starts from dkNone, so a press that returns without setting a kind, such as a Shift toggle,
  // makes the later move and release events do nothing.
  FDrag = {};
  FDrag.Start = FDrag.Now = P;
  FDrag.Snap = !(Mods & Qt::AltModifier);
  // The order of the tests decides what a press means: a class waiting to be placed, then the
  // selection's handles, the form's sizing handle, icons and last the controls. Handles reach over
  // neighbouring controls and could not be grabbed there if controls came first.
  if (FPlacingClass != nullptr) {
    FDrag.Kind = dkPlace;
    return;
  }
  for (TComponent* C : FSelection.Components()) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (Control == nullptr || Control == FForm) continue;
    const std::vector<QRect> Handles = HandleRects(*Control);
    // A handle answers one pixel beyond its box on each side. Where the handles of two controls
    // overlap, the one selected earlier wins.
    for (int I = 0; I < 8; ++I)
      if (Handles[I].adjusted(-1, -1, 1, 1).contains(P.X, P.Y)) {
        FDrag.Kind = dkSize;
        FDrag.Target = Control;
        FDrag.Handle = I;
        return;
      }
  }
  if (FormSizeHandle().adjusted(-1, -1, 1, 1).contains(P.X, P.Y)) {
    FDrag.Kind = dkFormSize;
    return;
  }
  if (TComponent* Icon = IconAt(P)) {
    if (Mods & Qt::ShiftModifier) {
      FSelection.Toggle(Icon);
      return;
    }
    // Pressing a selected icon keeps the whole selection, though the drag moves this icon alone.
    if (!FSelection.Contains(Icon)) FSelection.Select(Icon);
    FDrag.Kind = dkIcon;
    FDrag.Icon = Icon;
    return;
  }
  TControl* Hit = DesignControlAt(*FForm, P);
  auto* HitContainer = dynamic_cast<TWinControl*>(Hit);
  // The form cannot be moved, so a drag on it draws a band; Control does the same in a container,
  // which would otherwise move. Without Shift the container itself is selected first, so a plain
  // click selects it.
  if (Hit == FForm || ((Mods & Qt::ControlModifier) && HitContainer != nullptr &&
                       IsDesignContainer(*HitContainer))) {
    if (!(Mods & Qt::ShiftModifier)) FSelection.Select(Hit);
    FDrag.Kind = dkBand;
    FDrag.Container = HitContainer;
    return;
  }
  if (Mods & Qt::ShiftModifier) {
    FSelection.Toggle(Hit);
    return;
  }
  // A control already selected keeps its companions, so that the group can be dragged by any
  // member.
  if (!FSelection.Contains(Hit)) FSelection.Select(Hit);
  FDrag.Kind = dkMove;
  FDrag.Target = Hit;
}

void TDesignSurface::mouseMoveEvent(QMouseEvent* Event) {
  if (FDrag.Kind == dkNone) return;
  FDrag.Now = FormPoint(Event->position().toPoint());
  // Read anew at each event, so Alt can be pressed or let go in the middle of a drag.
  FDrag.Snap = !(Event->modifiers() & Qt::AltModifier);
  // Four pixels on either axis make a drag, three do not. Moved is never taken back during the
  // drag, so returning to the start does not turn it into a click.
  if (std::abs(FDrag.Now.X - FDrag.Start.X) > DragDistance ||
      std::abs(FDrag.Now.Y - FDrag.Start.Y) > DragDistance)
    FDrag.Moved = true;
  update();
}

void TDesignSurface::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || FDrag.Kind == dkNone) return;
  // The release may lie beyond the last move event, so position, snapping and threshold are worked
  // out once more.
  FDrag.Now = FormPoint(Event->position().toPoint());
  FDrag.Snap = !(Event->modifiers() & Qt::AltModifier);
  if (std::abs(FDrag.Now.X - FDrag.Start.X) > DragDistance ||
      std::abs(FDrag.Now.Y - FDrag.Start.Y) > DragDistance)
    FDrag.Moved = true;
  try {
    switch (FDrag.Kind) {
      case dkPlace:
        FinishPlace();
        break;
      case dkMove:
        FinishMove();
        break;
      case dkSize:
        FinishSize();
        break;
      case dkBand:
        FinishBand();
        break;
      case dkFormSize:
        FinishFormSize();
        break;
      case dkIcon:
        if (FDrag.Moved) {
          // The first drag starts from the icon's default place in the row. The new place is kept
          // in the surface only, without an undo step.
          const QRect R = IconRect(FDrag.Icon);
          FIconPlaces[FDrag.Icon] = {R.left() + FDrag.Now.X - FDrag.Start.X,
                                     R.top() + FDrag.Now.Y - FDrag.Start.Y};
        }
        break;
      case dkNone:
        break;
    }
  } catch (const std::exception& Error) {
    // A mouse event must not let an exception into Qt's event loop; the user hears why.
    emit refused(QString::fromUtf8(Error.what()));
  }
  // Cleared only now because the Finish methods read it, and after a failure too, so that no
  // outline stays behind.
  FDrag = {};
  update();
}

TPoint TDesignSurface::MoveOffset() const {
  // The grabbed control alone is snapped, and the others take its offset, which keeps their
  // distances. With a grid of 8 and no guide, a left edge at 13 dragged by 10 reaches 23, snaps to
  // 24 and gives an offset of 11.
  if (FDrag.Target == nullptr || !FDrag.Moved) return {};
  const TRect R = FormRect(*FDrag.Target, *FForm);
  const TGuideSnap Guide = DragGuides();
  // A guide wins over the grid on its axis.
  const int X = R.Left + FDrag.Now.X - FDrag.Start.X;
  const int Y = R.Top + FDrag.Now.Y - FDrag.Start.Y;
  const int Left = Guide.SnappedX ? X + Guide.DX : Snapped(X);
  const int Top = Guide.SnappedY ? Y + Guide.DY : Snapped(Y);
  return {Left - R.Left, Top - R.Top};
}

TGuideSnap TDesignSurface::DragGuides() const {
  // Alt switches guides off along with the grid. Kinds other than moving and sizing also give an
  // empty result, so PaintGuides gets no lines for them.
  if (!FDrag.Snap || !FDrag.Moved || FDrag.Target == nullptr) return {};
  if (FDrag.Kind == dkMove) {
    TRect R = FormRect(*FDrag.Target, *FForm);
    R.Offset(FDrag.Now.X - FDrag.Start.X, FDrag.Now.Y - FDrag.Start.Y);
    return SnapToGuides(R, TMovingEdges::All(),
                        GuideTargets(*FDrag.Target, MovingControls(), *FForm));
  }
  if (FDrag.Kind != dkSize) return {};
  // The rectangle goes in unsnapped and not yet normalized, so the edges named by the handle are
  // still the ones being dragged, even past the opposite side.
  return SnapToGuides(SizedRectAt(FDrag.Now.X, FDrag.Now.Y), HandleEdges(FDrag.Handle),
                      GuideTargets(*FDrag.Target, {FDrag.Target}, *FForm));
}

TRect TDesignSurface::SizedRect() const {
  const TGuideSnap Guide = DragGuides();
  // The dragged edge goes to the pointer's own position, corrected by a guide or else by the grid.
  // Normalizing comes last: a right edge pulled to 5 past a left edge at 10 gives 5 to 10, not a
  // negative width.
  const TRect R = SizedRectAt(Guide.SnappedX ? FDrag.Now.X + Guide.DX : Snapped(FDrag.Now.X),
                              Guide.SnappedY ? FDrag.Now.Y + Guide.DY : Snapped(FDrag.Now.Y));
  return Normalized({R.Left, R.Top}, {R.Right, R.Bottom});
}

TRect TDesignSurface::SizedRectAt(int X, int Y) const {
  TRect R = FormRect(*FDrag.Target, *FForm);
  const TMovingEdges Edges = HandleEdges(FDrag.Handle);
  if (Edges.Left) R.Left = X;
  if (Edges.Right) R.Right = X;
  if (Edges.Top) R.Top = Y;
  if (Edges.Bottom) R.Bottom = Y;
  return R;
}

TRect TDesignSurface::PlacedRect() const {
  // Both corners snap separately, so the size is a whole number of grid steps: with a grid of 8, a
  // drag from 11 to 30 covers 8 to 32.
  return Normalized({Snapped(FDrag.Start.X), Snapped(FDrag.Start.Y)},
                    {Snapped(FDrag.Now.X), Snapped(FDrag.Now.Y)});
}

TRect TDesignSurface::BandRect() const { return Normalized(FDrag.Start, FDrag.Now); }

void TDesignSurface::FinishPlace() {
  std::optional<TRect> Rect;
  // A click passes no rectangle, and neither does a drag that snapping flattens: with a grid of 8,
  // 5 and 11 both become 8, leaving no width.
  if (FDrag.Moved && !PlacedRect().IsEmpty()) Rect = PlacedRect();
  Place(*FPlacingClass, FDrag.Start, Rect);
}

void TDesignSurface::PlaceAt(const TClassInfo& Class, TPoint InForm) {
  Place(Class, InForm, std::nullopt);
}

void TDesignSurface::Place(const TClassInfo& Class, TPoint At, const std::optional<TRect>& Rect) {
  // The container is looked up at the unsnapped point, so rounding cannot carry the component into
  // a neighbour.
  TWinControl* Container = DesignContainerAt(*FForm, At);
  auto* Command =
      new TPlaceCommand(FDocument, Class, Container, Rect, {Snapped(At.X), Snapped(At.Y)});
  TComponent* Placed = Command->Component();
  // Noted before the push, so whoever asks for the icon's place during it gets the point used here
  // and not the default row.
  if (dynamic_cast<TControl*>(Placed) == nullptr) FIconPlaces[Placed] = At;
  Push(Command);
  FSelection.Select(Placed);
  // Reached only if nothing above threw; after a refused placement the class stays chosen.
  FPlacingClass = nullptr;
  emit placed();
}

// --- Drops from the palette -------------------------------------------------------------------

namespace {

const TClassInfo* DroppedClass(const QMimeData* Data) {
  // Null tells the drag handlers that no palette class is carried; they then leave the event
  // unaccepted.
  if (Data == nullptr || !Data->hasFormat(PaletteClassMimeType)) return nullptr;
  return FindClassInfo(QString::fromUtf8(Data->data(PaletteClassMimeType)).toStdString());
}

}  // namespace

void TDesignSurface::dragEnterEvent(QDragEnterEvent* Event) {
  if (DroppedClass(Event->mimeData()) != nullptr) Event->acceptProposedAction();
}

void TDesignSurface::dragMoveEvent(QDragMoveEvent* Event) {
  if (DroppedClass(Event->mimeData()) != nullptr) Event->acceptProposedAction();
}

void TDesignSurface::dropEvent(QDropEvent* Event) {
  const TClassInfo* Class = DroppedClass(Event->mimeData());
  if (Class == nullptr) return;
  Event->acceptProposedAction();
  setFocus(Qt::MouseFocusReason);
  FDrag = {};
  // A drop has no press before it to set the snapping, and Snapped reads it from FDrag while
  // PlaceAt runs.
  FDrag.Snap = !(Event->modifiers() & Qt::AltModifier);
  PlaceAt(*Class, FormPoint(Event->position().toPoint()));
}

void TDesignSurface::FinishMove() {
  const TPoint Offset = MoveOffset();
  // Covers a click as well as a drag that snapping brings back to its start; neither leaves an
  // undo step.
  if (Offset.X == 0 && Offset.Y == 0) return;
  const std::vector<TControl*> Moving = MovingControls();
  // The pointer decides the container, wherever the moved controls' own corners lie.
  TWinControl* Into = DesignContainerAt(*FForm, FDrag.Now, Moving);
  bool SameContainer = true;
  // One control from elsewhere is enough to send all of them into the new container. With one
  // control in panel A and one in panel B, a drop over A brings both into A.
  for (TControl* C : Moving)
    SameContainer = SameContainer && DesignedComponentOf(C->Parent(), *FForm) == Into;
  if (SameContainer) {
    std::vector<TSetBoundsCommand::TChange> Changes;
    for (TControl* C : Moving) {
      TRect New = C->BoundsRect();
      New.Offset(Offset.X, Offset.Y);
      Changes.push_back({C, C->BoundsRect(), New});
    }
    Push(new TSetBoundsCommand(std::move(Changes)));
    return;
  }
  std::vector<TMoveIntoCommand::TMove> Moves;
  for (TControl* C : Moving) {
    // The parent changes, so the target is given in form coordinates, unlike the parent-relative
    // bounds above.
    TRect R = FormRect(*C, *FForm);
    R.Offset(Offset.X, Offset.Y);
    Moves.push_back({C, R});
  }
  Push(new TMoveIntoCommand(FDocument, *Into, std::move(Moves)));
}

void TDesignSurface::FinishSize() {
  if (!FDrag.Moved) return;
  TControl* C = FDrag.Target;
  // The drag is measured on the form, while a control's bounds are relative to its parent.
  const TRect New = ToParentRect(SizedRect(), *C->Parent(), *FForm);
  if (New == C->BoundsRect()) return;
  Push(new TSetBoundsCommand({{C, C->BoundsRect(), New}}));
}

void TDesignSurface::FinishBand() {
  // After a mere click the selection made by the press stands.
  if (!FDrag.Moved) return;
  TWinControl* Container = FDrag.Container != nullptr ? FDrag.Container : FForm;
  const TRect Band = BandRect();
  std::vector<TComponent*> Inside;
  // Takes the container's direct children that are visible; touching the band is enough. A band
  // that catches none leaves the selection as it was.
  for (TControl* C : DesignChildControls(*Container, *FForm))
    if (C->Visible() && FormRect(*C, *FForm).Intersects(Band)) Inside.push_back(C);
  if (!Inside.empty()) FSelection.Set(std::move(Inside));
}

QSize TDesignSurface::FormSizeDragged() const {
  const QRect Handle = FormSizeHandle();
  // With a grid of 8, a width of 511 dragged by 20 reaches 531 and snaps to 528. Neither side goes
  // below 1.
  return {std::max(1, Snapped(Handle.left() + FDrag.Now.X - FDrag.Start.X)),
          std::max(1, Snapped(Handle.top() + FDrag.Now.Y - FDrag.Start.Y))};
}

void TDesignSurface::FinishFormSize() {
  if (!FDrag.Moved) return;
  const QSize Size = FormSizeDragged();
  if (Size == QSize(FForm->ClientWidth(), FForm->ClientHeight())) return;
  // Width and height are one step, as the drag was one.
  QUndoStack& Stack = FDocument.UndoStack();
  Stack.beginMacro(QStringLiteral("Size %1").arg(QString::fromStdString(FForm->Name())));
  Stack.push(new TSetPropertyCommand({FForm}, "ClientWidth", std::to_string(Size.width())));
  Stack.push(new TSetPropertyCommand({FForm}, "ClientHeight", std::to_string(Size.height())));
  Stack.endMacro();
}

// The stack takes ownership of the command and runs its redo at once, so the form has changed when
// this returns.
void TDesignSurface::Push(QUndoCommand* Command) { FDocument.UndoStack().push(Command); }

// --- Painting ---------------------------------------------------------------------------------

void TDesignSurface::paintEvent(QPaintEvent* Event) {
  // Only what the exposed rectangle holds is painted: on a large form most of the controls,
  // handles and grid dots lie outside the scroll area's view.
  QPainter Painter(this);
  Painter.setClipRect(Event->rect());
  Painter.fillRect(Event->rect(), palette().dark());
  Painter.translate(Margin, Margin);
  // Moved opposite to the painter, so that it can be compared with form coordinates.
  const QRect Exposed = Event->rect().translated(-Margin, -Margin);
  const QRect FormArea(0, 0, FForm->ClientWidth(), FForm->ClientHeight());
  Painter.save();
  // Setting a clip replaces the earlier one, so the exposed part has to be included again.
  Painter.setClipRect(FormArea & Exposed);
  {
    TQtCanvas Canvas(Painter);
    try {
      // As the form's window paints it: its colour is the ground, the grid lies on it, the
      // controls stand on both.
      Canvas.Brush().SetStyle(bsSolid);
      Canvas.Brush().SetColor(FForm->Color());
      Canvas.FillRect(FForm->ClientRect());
      PaintGrid(Painter, Exposed);
      PaintControlTree(
          FForm, Canvas,
          TRect::FromBounds(Exposed.x(), Exposed.y(), Exposed.width(), Exposed.height()));
    } catch (const std::exception& Error) {
      qWarning("Painting \"%s\" failed: %s", FForm->Name().c_str(), Error.what());
    }
  }
  // Lifts the clip to the form's area, since the sizing handle, selection frames and edge handles
  // reach outside it.
  Painter.restore();
  PaintIcons(Painter);
  Painter.setPen(Qt::black);
  Painter.setBrush(Qt::white);
  // An outline one pixel wide adds a pixel to each dimension, hence the -1 here and in the other
  // boxes.
  Painter.drawRect(FormSizeHandle().adjusted(0, 0, -1, -1));
  PaintSelection(Painter, Exposed);
  PaintDrag(Painter);
  PaintGuides(Painter, DragGuides().Lines);
}

void TDesignSurface::PaintGrid(QPainter& Painter, const QRect& Exposed) const {
  if (!FGridVisible) return;
  Painter.setPen(QColor(0, 0, 0, 140));
  const QRect Area = Exposed & QRect(0, 0, FForm->ClientWidth(), FForm->ClientHeight());
  if (Area.isEmpty()) return;
  // The first dot on the grid at or after the area's corner.
  const auto FirstAt = [this](int From) { return (From + FGridSize - 1) / FGridSize * FGridSize; };
  std::vector<QPoint> Dots;
  for (int Y = FirstAt(Area.top()); Y <= Area.bottom(); Y += FGridSize)
    for (int X = FirstAt(Area.left()); X <= Area.right(); X += FGridSize) Dots.emplace_back(X, Y);
  Painter.drawPoints(Dots.data(), static_cast<int>(Dots.size()));
}

void TDesignSurface::PaintIcons(QPainter& Painter) const {
  QFont Small = font();
  Small.setPixelSize(10);
  Painter.setFont(Small);
  for (TComponent* C : DesignChildren(*FForm, *FForm)) {
    const QRect R = IconRect(C);
    if (R.isEmpty()) continue;
    Painter.setPen(QColor(60, 60, 60));
    Painter.setBrush(QColor(250, 250, 235));
    Painter.drawRect(R.adjusted(0, 0, -1, -1));
    // The class's initials stand for its picture: "HG" for the HTML generator.
    QString Initials;
    const std::string Class = C->ClassName();
    // Starting at 1 passes over the leading T, and the K of "Korvo" is refused, so
    // TKorvoHtmlGenerator leaves H and G. At most three letters are drawn.
    for (size_t I = 1; I < Class.size(); ++I)
      if (Class[I] >= 'A' && Class[I] <= 'Z' && Class.compare(I, 5, "Korvo") != 0)
        Initials += QChar(Class[I]);
    Painter.drawText(R, Qt::AlignCenter, Initials.left(3));
    // As wide as the distance between icons, so names in the default row do not run into each
    // other.
    const QRect Label(R.center().x() - IconPitch / 2, R.bottom() + 1, IconPitch, IconLabelHeight);
    Painter.setPen(Qt::black);
    Painter.drawText(Label, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(C->Name()));
  }
}

void TDesignSurface::PaintSelection(QPainter& Painter, const QRect& Exposed) const {
  for (TComponent* C : FSelection.Components()) {
    if (C == FForm) {
      Painter.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
      Painter.setBrush(Qt::NoBrush);
      Painter.drawRect(QRect(-2, -2, FForm->ClientWidth() + 3, FForm->ClientHeight() + 3));
      continue;
    }
    if (auto* Control = dynamic_cast<TControl*>(C)) {
      Painter.setPen(Qt::black);
      Painter.setBrush(C == FSelection.Components().front() ? Qt::black : Qt::gray);
      // Widened by a handle's size because handles stick out: a control just outside the exposed
      // part may still have some to paint.
      if (!QRectOf(FormRect(*Control, *FForm))
               .adjusted(-HandleSize, -HandleSize, HandleSize, HandleSize)
               .intersects(Exposed))
        continue;
      for (const QRect& H : HandleRects(*Control)) Painter.drawRect(H.adjusted(0, 0, -1, -1));
      continue;
    }
    Painter.setPen(QPen(Qt::darkBlue, 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(IconRect(C).adjusted(-2, -2, 1, 1));
  }
}

void TDesignSurface::PaintDrag(QPainter& Painter) const {
  if (!FDrag.Moved) return;
  Painter.setBrush(Qt::NoBrush);
  Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  switch (FDrag.Kind) {
    case dkPlace:
      Painter.drawRect(QRectOf(PlacedRect()));
      break;
    case dkBand:
      Painter.drawRect(QRectOf(BandRect()));
      break;
    case dkSize:
      Painter.drawRect(QRectOf(SizedRect()));
      break;
    case dkMove: {
      const TPoint Offset = MoveOffset();
      const std::vector<TControl*> Moving = MovingControls();
      // Found with the same arguments as in FinishMove, so the container framed in blue is the one
      // a release would use. The form itself gets no frame.
      TWinControl* Into = DesignContainerAt(*FForm, FDrag.Now, Moving);
      if (Into != FForm) {
        Painter.setPen(QPen(Qt::blue, 2));
        Painter.drawRect(QRectOf(FormRect(*Into, *FForm)));
        Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      }
      for (TControl* C : Moving) {
        TRect R = FormRect(*C, *FForm);
        R.Offset(Offset.X, Offset.Y);
        Painter.drawRect(QRectOf(R));
      }
      break;
    }
    case dkFormSize:
      Painter.drawRect(QRect(QPoint(0, 0), FormSizeDragged()));
      break;
    case dkIcon:
      // Follows the pointer without snapping, as the release does.
      Painter.drawRect(IconRect(FDrag.Icon)
                           .translated(FDrag.Now.X - FDrag.Start.X, FDrag.Now.Y - FDrag.Start.Y));
      break;
    case dkNone:
      break;
  }
}
