// TColorGrid: a 4 x 4 grid of the sixteen standard colours of the desktop's default palette, one
// of them selected.
//
// A click on a cell (or an arrow key while the grid has the focus) selects it; a change of the
// selection raises Changed. A grid with the focus is framed in the highlight colour, and so is
// its selected cell, the one the arrow keys move from. Selecting the cell that is already selected
// changes nothing and raises nothing, so a start selection is only shown until the user picks
// another colour.
#pragma once

#include <QWidget>
#include <array>

#include "platform/Graphics.h"

class TColorGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Columns = 4;
  static constexpr int Rows = 4;
  static constexpr int ColorCount = Columns * Rows;
  // Black, maroon, green, olive, navy, purple, teal, silver, gray, red, lime, yellow, blue,
  // fuchsia, aqua, white: row by row.
  static const std::array<TColor, ColorCount> Palette;
  // The width of the frames that show the focus.
  static constexpr int FocusFrameWidth = 2;

  explicit TColorGrid(QWidget* Parent = nullptr);

  int SelectedIndex() const { return FSelectedIndex; }
  // Raises Changed when Index differs from the selection; an index outside the grid is ignored.
  void SetSelectedIndex(int Index);
  // The selected colour as an RGB value.
  TColor SelectedColor() const { return Palette[FSelectedIndex]; }

  // The cell under a point of the widget, or -1 outside the grid.
  int IndexAt(const QPoint& Point) const;
  // A cell's rectangle in the widget.
  QRect CellRect(int Index) const;

  QSize sizeHint() const override { return {100, 100}; }

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  int FSelectedIndex = 0;
};
