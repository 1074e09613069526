// The table generator: a built cell table written as the lines of one HTML table.
//
//  1. TTableRepeatEvent    the handler that decides how many copies of the table are written
//  2. TBaseGenerator       the walk over rows and cells, and the repeat loop; knows no HTML
//  3. THtmlTableGenerator  table, tr and td tags; a control that is a cell writer
//                          (layout/CellWriter.h) fills its own td and writes the lines inside it
//  4. AppendToLastLine     joins a cell's closing text to the last line written
//
// One generator writes one table: the page body, a container's nested table, or a repeater's
// copies of it. Calling order: SetCenterTable / SetRepeatHandler (optional), BuildTable,
// Generate. The cell table keeps its rows until the next BuildTable, so Generate may run more
// than once on one build.
//
// A cell writer's failure does not make its table fail: whatever its UpdateTag or GetHtml raises
// is absorbed and the cell is written with what the control produced until then. Running out of
// memory is the exception (see RethrowResourceExhaustion): it leaves Generate, as does any other
// failure (a tag, an output line); the lines written before it stay in the output.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "layout/CellTable.h"
#include "platform/Classes.h"
#include "platform/Strings.h"

class THtmlTag;
class TControl;
class TCellWriter;

// --- 1. TTableRepeatEvent ---------------------------------------------------------------------

// (Index, More): Index numbers the table about to be decided (0, 1, 2, ...); the handler answers
// in More whether that table is written. More keeps its previous answer unless the handler
// assigns it, so a handler must assign it on every call.
using TTableRepeatEvent = TMethod<int, bool&>;

// --- 2. TBaseGenerator ------------------------------------------------------------------------

class TBaseGenerator {
 public:
  TBaseGenerator();
  virtual ~TBaseGenerator();
  TBaseGenerator(const TBaseGenerator&) = delete;
  TBaseGenerator& operator=(const TBaseGenerator&) = delete;

  // Lays out the entries over an area of Width x Height. Neither the list nor its entries are
  // kept: nothing reads them after the call.
  void BuildTable(std::span<const TCellControl> Cells, int Width, int Height);
  void SetRepeatHandler(TTableRepeatEvent Handler) { FRepeatHandler = std::move(Handler); }

  // Writes the table, or its repeated copies, into Output.
  virtual void Generate(TStrings& Output);

  // Appends Text as a new line of the output; an empty text is dropped. Only while Generate
  // runs: there is no output otherwise (EInvalidOperation).
  void WriteLine(const std::string& Text);

  const TCellTable& CellTable() const { return *FCellTable; }

 protected:
  // The walk, each step overridable: Table > Rows > Row > Cells > Cell.
  virtual void GenerateCell(const TTableCell& Cell) = 0;
  virtual void GenerateCells(int Row);
  virtual void GenerateRow(int Row);
  virtual void GenerateRows();
  virtual void GenerateTable();

  // The list the running Generate writes into; null outside Generate.
  TStrings* OutputLines() const { return FOutputLines; }

 private:
  TTableRepeatEvent FRepeatHandler;
  std::unique_ptr<TCellTable> FCellTable;
  TStrings* FOutputLines = nullptr;  // not owned
};

// --- 3. THtmlTableGenerator -------------------------------------------------------------------

class THtmlTableGenerator : public TBaseGenerator {
 public:
  bool CenterTable() const { return FCenterTable; }
  // Centres the table in its surroundings (align="center" on the table tag).
  void SetCenterTable(bool Value) { FCenterTable = Value; }

  // The control as a cell writer; null for a control that is none (and for null): its cell is
  // written empty.
  static TCellWriter* CellWriterOf(TControl* Control);

 protected:
  void GenerateCell(const TTableCell& Cell) override;
  void GenerateRow(int Row) override;
  void GenerateTable() override;

  // A cell writer's cell: the writer fills the td tag, the opening tag is written, then the
  // writer's lines, and "</td>" goes at the end of the last line. Failures of the writer are
  // absorbed at each step, so the cell is always complete; running out of memory is not.
  void WriteControlCell(THtmlTag& Tag, TCellWriter& Writer);
  // The writer's lines, gathered in a list of their own first, so that a writer failing half
  // way still contributes the lines it made.
  void WriteControlHtml(TCellWriter& Writer);

 private:
  // Makes room in the output for the lines of one table.
  void ReserveTableLines();

  bool FCenterTable = false;
  // The line being formatted; kept from line to line so that it is one buffer that has grown
  // to the longest line, and each line is copied out of it once.
  std::string FLine;
};

// --- 4. AppendToLastLine ----------------------------------------------------------------------

// The last line of Lines becomes that line followed by Text; an empty list gets Text as its only
// line.
void AppendToLastLine(TStrings& Lines, const std::string& Text);
