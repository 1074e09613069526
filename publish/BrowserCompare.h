// The page as the form designs it, compared cell by cell with the page a browser rendered.
//
//  1. The designed layout  TDesignedCell; DesignedLayout walks the form as the generator
//                          writes it
//  2. Comparing            CompareLayouts: each cell exact or off, and why; WriteReport
//
// Designed and rendered cells are matched by their path (BrowserDump.h). A td the design does
// not know (in markup a generic control writes, say) has a path of its own and is left out.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/KorvoChecks.h"
#include "platform/Types.h"
#include "publish/BrowserDump.h"

class TControl;
class TWinControl;
class TKorvoHtmlGenerator;

// --- 1. The designed layout -------------------------------------------------------------------

// A td as the form places it.
struct TDesignedCell {
  std::string Path;
  TBox Box;  // page coordinates
  // The kit control of the cell; none for an empty cell and for the cell of a repeated copy.
  const TControl* Control = nullptr;
  // The container whose table holds the cell (the page's container for the page table), and
  // the cell's rectangle in that table: what design findings refer to.
  const TWinControl* Table = nullptr;
  TRect TableRect;
  std::string Name;  // "KorvoLabel1", "an empty cell of KorvoPanel1", "copy 2 of KorvoRepeater1"
};

// Every td the generator writes for its container now, in document order, placed as the form
// places it: the page table at (PageLeft, 0), a nested table at its container's cell, repeated
// copies side by side or one below the other. A control cell is where its control is; an empty
// cell is where the grid puts it. Repeaters are asked for their copies as a run asks them, so
// their OnRepeat handlers run again and leave the controls as a run leaves them.
std::vector<TDesignedCell> DesignedLayout(TKorvoHtmlGenerator& Generator, double PageLeft);
// The width of the page table as designed, for a window wide enough to hold it.
int DesignedPageWidth(TKorvoHtmlGenerator& Generator);
// What a browser's run needs of the design, taken on the form's thread so that the run can go
// on without the form: the page table's width, and the cells of kit controls that hold content
// (not nested tables) with their designed sizes, to experiment on.
struct TDesignForBrowser {
  int PageWidth = 0;
  std::vector<TCellProbe> Probes;
};
TDesignForBrowser DesignForBrowser(TKorvoHtmlGenerator& Generator);
// Where the page table starts across: 0 unless CenterPage is on. A centred table is judged from
// where the browser put it, less the body's margin (which the comparison names by itself): a
// cell that widens the table moves the whole of it, and the cells left of that one are still
// where the design has them within the table. Without a rendered page table, the middle of the
// viewport (or 0 when the table is wider).
double DesignedPageLeft(TKorvoHtmlGenerator& Generator, const TRenderedLayout& Rendered);

// --- 2. Comparing -----------------------------------------------------------------------------

struct TCellVerdict {
  const TDesignedCell* Designed = nullptr;
  std::optional<TBox> Actual;  // none when the page has no such cell
  bool Exact = false;
  std::string Cause;  // why it is off; empty when exact
};

struct TVerifyReport {
  std::vector<TCellVerdict> Cells;  // document order of the design
  int Checked = 0;
  int Exact = 0;
  int Off = 0;
};

// Every designed cell against the rendered one of the same path. An off cell is named with its
// cause: its own content (too wide or too tall, by how much), a design finding about it, the
// cell it moves with (its container's), the page body's margin, a window too narrow for the page
// table, or a cell that pushed it. When the layout carries experiments, a cell is said to be
// pushed by another only when making the other's content fit put it back, or moved it measurably
// back; otherwise it moves with the table, and the first proven cause of its row or column is
// named.
// The cell of a picture the browser could not load is off with that cause, whatever its box.
// The report points into Designed, which must outlive it.
TVerifyReport CompareLayouts(std::span<const TDesignedCell> Designed,
                             const TRenderedLayout& Rendered,
                             std::span<const TDesignFinding> Findings);
// One line per off cell, "off: NAME [PATH]: designed BOX, actual BOX: CAUSE", then the summary
// "N cells checked, E exact, F off". With the name of the engine that rendered the page, each
// line names it: "off in Firefox: ...", "Firefox: N cells checked, E exact, F off".
void WriteReport(const TVerifyReport& Report, std::ostream& Out, const std::string& Engine = "");
