// Browser verification: a published page rendered in the installed Chromium, and every cell of
// every table compared with the rectangle the form gives it.
//
//  1. Boxes and cells      TBox, TRenderedCell, TRenderedLayout, TDesignedCell
//  2. Reading the layout   InstrumentPage adds a script that writes every td's box into the
//                          page; ParseLayoutDump reads it back from the browser's DOM dump
//  3. The designed layout  DesignedLayout walks the form as the generator writes it
//  4. Comparing            CompareLayouts: each cell exact or off, and why; WriteReport
//  5. Running the browser  TBrowserOptions, BrowserArguments, RenderPageLayout
//  6. The verify step      VerifyPageInBrowser and its exit statuses
//
// Cells are matched by their place in the document, not by their position: a path of
// "table.row.cell" steps from the page table down to the cell, where "table" counts the tables
// directly inside the same cell (or the body). "0.2.1/0.0.3" is cell 3 of row 0 of the first
// table inside cell 1 of row 2 of the page table. A td the design does not know (in markup a
// generic control writes, say) has a path of its own and is left out.
//
// The browser runs headless with a fresh profile in a temporary folder, from an argument vector
// (no shell), under a time limit; the page is read in quirks mode, as it has no doctype.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/KorvoChecks.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

class TControl;
class TWinControl;
class TKorvoHtmlGenerator;

// --- 1. Boxes and cells -----------------------------------------------------------------------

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

struct TRenderedLayout {
  double ViewportWidth = 0;
  // The body's margins: the page's header sets them to 0; without one a browser keeps its own.
  double BodyMarginLeft = 0;
  double BodyMarginTop = 0;
  std::optional<TRenderedTable> PageTable;  // none when the page has no table
  std::vector<TRenderedCell> Cells;         // document order

  const TRenderedCell* Find(std::string_view Path) const;
  // The page table is narrower than its natural width: the window squeezed it.
  bool Squeezed() const;
};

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

// --- 2. Reading the layout --------------------------------------------------------------------

// The page with a base element (unless it has one), so that relative references (pictures)
// resolve against BaseUrl, and a script before "</body>" that, once the page has loaded, writes the
// viewport width, the body's margins, the page table's box and natural width, and every td's path,
// box and content extent as text into a new element at the end of the body, where a DOM dump
// shows it.
std::string InstrumentPage(std::string_view Page, std::string_view BaseUrl);
// "file://" and the absolute path, with every byte outside the unreserved set percent-encoded.
std::string FileUrl(std::string_view AbsolutePath);
// The layout the script wrote, from the browser's DOM dump. Raises Exception when the dump holds
// none (the script did not run) or a line of it does not read.
TRenderedLayout ParseLayoutDump(std::string_view Dump);

// --- 3. The designed layout -------------------------------------------------------------------

// Every td the generator writes for its container now, in document order, placed as the form
// places it: the page table at (PageLeft, 0), a nested table at its container's cell, repeated
// copies side by side or one below the other. A control cell is where its control is; an empty
// cell is where the grid puts it. Repeaters are asked for their copies as a run asks them, so
// their OnRepeat handlers run again and leave the controls as a run leaves them.
std::vector<TDesignedCell> DesignedLayout(TKorvoHtmlGenerator& Generator, double PageLeft);
// The width of the page table as designed, for a window wide enough to hold it.
int DesignedPageWidth(TKorvoHtmlGenerator& Generator);
// Where the page table starts across: 0 unless CenterPage is on. A centred table is judged from
// where the browser put it, less the body's margin (which the comparison names by itself): a
// cell that widens the table moves the whole of it, and the cells left of that one are still
// where the design has them within the table. Without a rendered page table, the middle of the
// viewport (or 0 when the table is wider).
double DesignedPageLeft(TKorvoHtmlGenerator& Generator, const TRenderedLayout& Rendered);

// --- 4. Comparing -----------------------------------------------------------------------------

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
// table, or a neighbour that pushed it.
// The report points into Designed, which must outlive it.
TVerifyReport CompareLayouts(std::span<const TDesignedCell> Designed,
                             const TRenderedLayout& Rendered,
                             std::span<const TDesignFinding> Findings);
// One line per off cell, "off: NAME [PATH]: designed BOX, actual BOX: CAUSE", then the summary
// "N cells checked, E exact, F off".
void WriteReport(const TVerifyReport& Report, std::ostream& Out);

// --- 5. Running the browser -------------------------------------------------------------------

struct TBrowserOptions {
  std::string Program = "/usr/bin/chromium";
  // The window's size. A width of 0 takes the page table's width plus a margin, at least 1280,
  // and renders the page again in a wider window when the browser's table needs more room.
  int WindowWidth = 0;
  int WindowHeight = 1024;
  std::chrono::seconds Timeout{90};
};

// Raised when there is no browser to run.
class EBrowserUnavailable : public Exception {
 public:
  using Exception::Exception;
};

// The browser's argument vector (program first) for one headless DOM dump of Url.
std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder, const std::string& Url);

// Renders PageFile in the browser at Options.WindowWidth (which must be set) and reads back
// every td's box. Raises EBrowserUnavailable when Options.Program cannot be run, EFOpenError
// when the page cannot be read, and Exception naming the cause when the browser fails, exceeds
// the time limit or writes no layout. Nothing is left behind: the temporary folder goes, and
// so does every process the browser started.
TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options);

// --- 6. The verify step -----------------------------------------------------------------------

// Exit statuses of a verify step, for the programs that run one.
inline constexpr int VerifyExact = 0;
inline constexpr int VerifyCellsOff = 4;     // the page renders, some cells are off
inline constexpr int VerifyNoBrowser = 5;    // no browser is installed
inline constexpr int VerifyNotRendered = 6;  // the page or the browser failed (named in Out)

// Renders PageFile, which Generator has just written, in the browser and compares every cell
// with the design of Generator's container; writes the off cells and the summary to Out (or the
// plain reason why nothing could be checked). Returns one of the statuses above.
int VerifyPageInBrowser(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                        std::ostream& Out, const TBrowserOptions& Options = {});
