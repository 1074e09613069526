// The layout a browser gives a published page: the browser driver measures every table cell's
// box from a script world of its own, which the page cannot reach, and prints what it measured.
//
//  1. Boxes and cells      TBox, TRenderedCell, TRenderedLayout
//  2. Reading the layout   PageWithBase makes the copy the browser reads; ParseLayoutDump reads
//                          the driver's measurements
//
// Cells are named by their place in the document, not by their position: a path of
// "table.row.cell" steps from the page table down to the cell, where "table" counts the tables
// directly inside the same cell (or the body). "0.2.1/0.0.3" is cell 3 of row 0 of the first
// table inside cell 1 of row 2 of the page table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

// --- 1. Boxes and cells -----------------------------------------------------------------------

// A browser lays out in 1/64 px; places closer than half of that are the same place.
inline constexpr double LayoutTolerance = 1.0 / 128;
bool NearlyEqual(double A, double B);

// A rectangle in page pixels. Browsers lay out in fractions of a pixel (a centred page can
// start half-way), so these are not integers.
struct TBox {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;

  static TBox FromRect(const TRect& R) {
    return {double(R.Left), double(R.Top), double(R.Width()), double(R.Height())};
  }
  double Right() const { return X + Width; }
  double Bottom() const { return Y + Height; }
  bool operator==(const TBox&) const = default;
};
// "(16, 33, 53 x 12)": fractions to two places, whole numbers without.
std::string BoxText(const TBox& Box);
std::string PixelText(double Value);
// Equal within the browser's layout unit.
bool SameBox(const TBox& A, const TBox& B);

// A td as the browser laid it out, and the extent of what it holds (0 x 0 when empty).
struct TRenderedCell {
  std::string Path;
  TBox Box;
  double ContentWidth = 0;
  double ContentHeight = 0;
};

// The page table as the browser laid it out, and the width it takes when nothing limits it. A
// table wider than its window is narrowed: the browser shrinks its columns towards their content.
struct TRenderedTable {
  TBox Box;
  double NaturalWidth = 0;
};

// A designed cell the driver experiments on when its content is larger than it: the cell's path
// and its designed size.
struct TCellProbe {
  std::string Path;
  double Width = 0;
  double Height = 0;
};

// One experiment on the rendered page: the content of the cell at Path replaced by a block of
// the cell's designed size, and every cell whose box changed then (the others stayed where the
// page put them).
struct TExperiment {
  std::string Path;
  std::vector<TRenderedCell> Changed;

  // Where the cell Cell was during the experiment.
  TBox BoxOf(const TRenderedCell& Cell) const;
};

struct TRenderedLayout {
  double ViewportWidth = 0;
  // The body's margins: the page's header sets them to 0; without one a browser keeps its own.
  double BodyMarginLeft = 0;
  double BodyMarginTop = 0;
  std::optional<TRenderedTable> PageTable;  // none when the page has no table
  std::vector<TRenderedCell> Cells;         // document order
  // Whether the driver was asked for experiments, and the ones it made (a probed cell whose
  // content fits gets none).
  bool Experimented = false;
  std::vector<TExperiment> Experiments;
  // The src of every picture the browser could not load, as the page wrote it.
  std::vector<std::string> MissingPictures;

  const TRenderedCell* Find(std::string_view Path) const;
  // The page table is narrower than its natural width: the window squeezed it.
  bool Squeezed() const;
};

// --- 2. Reading the layout --------------------------------------------------------------------

// The page with a base element (unless it has one), so that relative references (pictures)
// resolve against BaseUrl when the page is read from a copy elsewhere. Nothing else changes:
// the measuring is the driver's, from outside the page.
std::string PageWithBase(std::string_view Page, std::string_view BaseUrl);
// "file://" and the absolute path, with every byte outside the unreserved set percent-encoded.
std::string FileUrl(std::string_view AbsolutePath);
// The layout the driver measured: a line "layout", then the viewport width, the body's margins,
// every td's path, box and content extent and the page table's box and natural width, one a line,
// then a line "end". Experiments follow the line "experiments": a line "experiment PATH", then
// the td lines of the cells that changed. A line "missing-picture SRC" (SRC
// URI-encoded) names each picture the browser could not load. Raises Exception when the output
// holds no whole layout
// (the driver was cut short) or a line of it does not read.
TRenderedLayout ParseLayoutDump(std::string_view Dump);
