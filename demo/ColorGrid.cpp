#include "demo/ColorGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

const std::array<TColor, TColorGrid::ColorCount> TColorGrid::Palette = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

TColorGrid::TColorGrid(QWidget* Parent) : QWidget(Parent) { setFocusPolicy(Qt::StrongFocus); }

void TColorGrid::SetSelectedIndex(int Index) {
  if (Index < 0 || Index >= ColorCount || Index == FSelectedIndex) return;
  FSelectedIndex = Index;
  update();
  emit Changed();
}

QRect TColorGrid::CellRect(int Index) const {
  // The cells share the widget's width and height between them, so together they cover it.
  const int Column = Index % Columns, Row = Index / Columns;
  const int Left = Column * width() / Columns, Right = (Column + 1) * width() / Columns;
  const int Top = Row * height() / Rows, Bottom = (Row + 1) * height() / Rows;
  return QRect(Left, Top, Right - Left, Bottom - Top);
}

int TColorGrid::IndexAt(const QPoint& Point) const {
  if (!rect().contains(Point)) return -1;
  for (int Index = 0; Index < ColorCount; ++Index)
    if (CellRect(Index).contains(Point)) return Index;
  return -1;
}

void TColorGrid::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  for (int Index = 0; Index < ColorCount; ++Index) {
    const TColor Color = Palette[Index];
    const QColor Fill(GetRValue(Color), GetGValue(Color), GetBValue(Color));
    const QRect Cell = CellRect(Index);
    Painter.fillRect(Cell, Fill);
    Painter.setPen(QColor(128, 128, 128));
    Painter.drawRect(Cell.adjusted(0, 0, -1, -1));
    if (Index != FSelectedIndex) continue;
    // The selection is marked as the desktop's colour grid marks the foreground colour: "FG"
    // in the cell, in a colour that stands out against it.
    const bool Dark = GetRValue(Color) + GetGValue(Color) + GetBValue(Color) < 3 * 128;
    Painter.setPen(Dark ? Qt::white : Qt::black);
    Painter.drawRect(Cell.adjusted(2, 2, -3, -3));
    Painter.drawText(Cell, Qt::AlignCenter, QStringLiteral("FG"));
  }
  if (!hasFocus()) return;
  // The arrow keys move the selection, so the focus is on the selected cell: the grid and that
  // cell are framed in the highlight colour, solid and two pixels wide, in place of the grey
  // lines, so that the focus shows on every colour of the grid.
  const auto Frame = [&Painter, Highlight = palette().highlight().color()](const QRect& Area) {
    Painter.setPen(QPen(Highlight, FocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(Area).adjusted(1, 1, -1, -1));
  };
  Frame(rect());
  Frame(CellRect(FSelectedIndex));
}

void TColorGrid::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
  SetSelectedIndex(IndexAt(Event->position().toPoint()));
}

void TColorGrid::keyPressEvent(QKeyEvent* Event) {
  const int Column = FSelectedIndex % Columns, Row = FSelectedIndex / Columns;
  switch (Event->key()) {
    case Qt::Key_Left:
      if (Column > 0) SetSelectedIndex(FSelectedIndex - 1);
      break;
    case Qt::Key_Right:
      if (Column < Columns - 1) SetSelectedIndex(FSelectedIndex + 1);
      break;
    case Qt::Key_Up:
      if (Row > 0) SetSelectedIndex(FSelectedIndex - Columns);
      break;
    case Qt::Key_Down:
      if (Row < Rows - 1) SetSelectedIndex(FSelectedIndex + Columns);
      break;
    default:
      QWidget::keyPressEvent(Event);
  }
}
