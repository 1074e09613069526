// Design checks: where a page of tables cannot reproduce a form's absolute layout, control by
// control.
//
//  1. TDesignFinding   one reason why the page will differ from the form
//  2. CheckDesign      every finding of a container, walked as the generator publishes it
//                      (the tables of kit/PublishedTable.h); findings of one cause past a
//                      limit are only counted, and summed up
//
// A table reproduces the design exactly only when every control gets a block of grid squares of
// its own, inside the table, with content that fits, and every row has a cell that holds the
// row's height; a browser lets any other row shrink to its content. The checks look for the
// opposite of each of these. They walk exactly what the generator publishes (visible kit
// controls; groups flattened into their parent's coordinates, border groups included; panels
// and repeater panels as nested tables over their own size) and change nothing: a repeater's
// OnRepeat is not raised, its panel is checked as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/KorvoBrowserFont.h"
#include "platform/Types.h"

class TControl;
class TWinControl;

// --- 1. TDesignFinding ------------------------------------------------------------------------

enum TDesignCause : uint8_t {
  dcOverlap,           // two controls share pixels: one of them loses cells, or its cell
  dcNegativePosition,  // left of or above the table's origin, where no cell can start
  dcPastContainer,     // reaches past its panel, repeater panel or the page's right edge: the
                       // table grows
  dcContentTooWide,    // content wider than the control: its cell, and its column, widen
  dcContentTooTall,    // content taller than the control: its cell, and its row, grow
  dcRowWithoutHeight,  // no cell of a row holds the row's height: the row shrinks to content
  dcBeyondRange,       // its rectangle leaves the 32-bit coordinates and is cut at their limit
  dcNoSize,            // zero or negative width or height: it gets no cell, nothing is published
  dcEmptyCopies,       // a repeater with more copies than pixels: each copy, and it, is 0 px
  dcNotHeld,           // placed in a component that holds no controls: it is never published
  dcUnmeasured,        // content sized by its markup (a heading, a list, a style): not predicted
  dcManyCells,         // the page's tables have so many cells that the page grows huge
};

// "overlap", "negative position", ...
std::string DesignCauseText(TDesignCause Cause);

struct TDesignFinding {
  TDesignCause Cause = dcOverlap;
  // The control the finding is about; for an overlap the later one, which takes the shared
  // squares; none for a finding about a whole page. Not owned: valid while the form lives.
  const TControl* Control = nullptr;
  const TControl* Other = nullptr;  // the earlier control of an overlap; none otherwise
  std::string ControlName;
  std::string OtherName;
  // The container whose table shows the problem (the checked container for the page body), and
  // where, in that table's coordinates: the shared rectangle of an overlap, the row's band
  // across the table, else the control's rectangle.
  const TWinControl* Table = nullptr;
  TRect Area;
  // One line for the designer, naming the control(s), the cause and by how much.
  std::string Message;
  // Non-zero only for the line that sums up the findings of Cause past the limit: how many were
  // left out. It names no control, table or area.
  uint64_t Omitted = 0;
  // The browser engines whose page differs for this reason. Text is measured as each engine
  // draws it (KorvoBrowserFont.h); a finding of one engine only names it in its message. None
  // for text that overflows only in the window's display font: the window shows it, no page does.
  TBrowserEngines Engines = AllBrowserEngines;
};

// What the checks know of how the page is published, beyond its controls.
struct TDesignCheckOptions {
  // The page carries the fonts the kit measures with (the generator's CarryFonts): every engine
  // draws text in its display font, at the display size, so that is what is measured.
  bool CarriedFonts = false;
};

// --- 2. CheckDesign ---------------------------------------------------------------------------

// How many findings of one cause are reported in full.
inline constexpr size_t DesignFindingsPerCause = 20;

// The findings for the page that a generator publishing Container writes: the page table's,
// then each nested table's in the order their cells come in the page, then the kit controls
// that the form holds outside any control, then one for a page of more than ManyPageCells cells
// (KorvoCellCount.h). None for a design that tables reproduce exactly.
// Of each cause only the first DesignFindingsPerCause are kept; the rest are counted, and one
// more finding of that cause at the end sums them up ("… and 1,998,980 more overlaps"), so
// neither the list nor its printout grows past a bound whatever the form.
std::vector<TDesignFinding> CheckDesign(const TWinControl& Container,
                                        const TDesignCheckOptions& Options = {});
