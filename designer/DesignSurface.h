// TDesignSurface: the form at design time, at 1:1, painted as a running program paints it (the Qt
// backend's canvas), on a dot grid, with the selection's handles, and the non-visual components
// as small labelled icons. The user places, selects, moves and sizes here with the mouse and the
// keyboard; every change becomes a command on the document's undo stack.
//
//  Mouse   with a class chosen in the palette: click (the class's default size) or drag a
//          rectangle; the innermost container under the pointer takes it. Otherwise click
//          selects, Shift-click adds or removes, a drag on the form (or Ctrl-drag inside a
//          container) selects with a rubber band within that container, a drag on a control
//          moves the selection (onto another container: into it), the eight handles size.
//          Moves and sizes snap to the grid while it is shown, and to the controls beside them
//          (alignment guides: a move to their edges and centres, a size to their edges); Alt
//          drags without snapping.
//          The handle at the form's bottom-right corner sizes the form's client area.
//  Keys    arrows move by 1 px, Shift+arrows size by 1 px, Ctrl+arrows move by the grid, Delete
//          removes, Escape selects the parent.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "platform/Forms.h"

class TClassInfo;
class TDesignDocument;
class TDesignSelection;
struct TGuideSnap;

// A platform rectangle as Qt draws it.
QRect QRectOf(const TRect& R);

class TDesignSurface : public QWidget, private TFormHost {
  Q_OBJECT

 public:
  // Room around the form, where the form's own outline and handles fit.
  static constexpr int Margin = 12;
  static constexpr int IconSize = 28;

  TDesignSurface(TDesignDocument& Document, TDesignSelection& Selection, QWidget* Parent = nullptr);
  ~TDesignSurface() override;

  // The class the next click or drag places; null selects instead.
  const TClassInfo* PlacingClass() const { return FPlacingClass; }
  void SetPlacingClass(const TClassInfo* Class) { FPlacingClass = Class; }

  bool GridVisible() const { return FGridVisible; }
  void SetGridVisible(bool Value);
  int GridSize() const { return FGridSize; }
  // The grid's step in pixels, kept within MinGridSize..MaxGridSize.
  void SetGridSize(int Value);
  static constexpr int MinGridSize = 2;
  static constexpr int MaxGridSize = 64;

  // Between the form's client coordinates and the widget's.
  QPoint WidgetPoint(TPoint InForm) const { return {InForm.X + Margin, InForm.Y + Margin}; }
  TPoint FormPoint(QPoint InWidget) const { return {InWidget.x() - Margin, InWidget.y() - Margin}; }
  // Where a non-visual component's icon is, in form coordinates; empty for a control.
  QRect IconRect(const TComponent* Component) const;
  // The handle rectangles of a selected control (form coordinates), in the order top-left, top,
  // top-right, right, bottom-right, bottom, bottom-left, left.
  std::vector<QRect> HandleRects(const TControl& Control) const;
  // The handle at the form's bottom-right corner that sizes its client area (form coordinates).
  QRect FormSizeHandle() const;

  // The keyboard's steps, also for the menus: moves or sizes every selected control.
  void MoveSelection(int DX, int DY);
  void SizeSelection(int DW, int DH);
  void DeleteSelection();
  void SelectAll();
  // One control selected: its container instead (Escape).
  void SelectParent();
  // Places Class at a point of the form with its default size, as a click with it chosen does
  // (a drop from the palette): one undoable step, the component selected, placed() told.
  void PlaceAt(const TClassInfo& Class, TPoint InForm);

  QSize sizeHint() const override;

 signals:
  // A component was placed: the palette goes back to selecting.
  void placed();
  // A change was refused (a container that takes no such child, ...): the reason.
  void refused(const QString& Reason);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  // A palette entry dragged onto the form (PaletteClassMimeType) is placed where it is dropped.
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  enum TDragKind { dkNone, dkPlace, dkMove, dkSize, dkBand, dkIcon, dkFormSize };
  struct TDrag {
    TDragKind Kind = dkNone;
    TPoint Start;                      // form coordinates of the press
    TPoint Now;                        // of the last move
    bool Snap = true;                  // Alt turns it off
    TControl* Target = nullptr;        // moved by its corner (dkMove), sized (dkSize)
    TWinControl* Container = nullptr;  // of the rubber band
    TComponent* Icon = nullptr;
    int Handle = -1;
    bool Moved = false;  // past the distance that tells a drag from a click
  };

  // TFormHost
  void FormInvalidated() override { update(); }
  void FormBoundsChanged() override;
  void FormVisibleChanged() override {}
  void FormCaptionChanged() override {}
  void FormDestroyed() override {}

  void BindForm();
  TForm& Form() const;
  int Snapped(int Value) const;
  // The selected controls that move together: no form, none inside another selected one.
  std::vector<TControl*> MovingControls() const;
  TComponent* IconAt(TPoint InForm) const;
  // The offset the move drag has reached, snapped by the dragged control's corner.
  TPoint MoveOffset() const;
  TRect SizedRect() const;  // the dragged control's new rectangle (form coordinates)
  // With the dragged handle's edges at X and Y, not yet normalized.
  TRect SizedRectAt(int X, int Y) const;
  // The alignment guides of the move or size drag under way.
  TGuideSnap DragGuides() const;
  TRect PlacedRect() const;
  TRect BandRect() const;
  QSize FormSizeDragged() const;  // the client size the form-size drag has reached

  void FinishPlace();
  void Place(const TClassInfo& Class, TPoint At, const std::optional<TRect>& Rect);
  void FinishMove();
  void FinishSize();
  void FinishBand();
  void FinishFormSize();
  void Push(class QUndoCommand* Command);

  void PaintGrid(class QPainter& Painter, const QRect& Exposed) const;
  void PaintIcons(class QPainter& Painter) const;
  void PaintSelection(class QPainter& Painter, const QRect& Exposed) const;
  void PaintDrag(class QPainter& Painter) const;

  TDesignDocument& FDocument;
  TDesignSelection& FSelection;
  TForm* FForm = nullptr;
  const TClassInfo* FPlacingClass = nullptr;
  bool FGridVisible = true;
  int FGridSize = 8;
  // Where each non-visual component's icon was put; design-time state, not part of the form.
  std::map<const TComponent*, TPoint> FIconPlaces;
  TDrag FDrag;
};
