#include "layout/HtmlGenerator.h"

#include <algorithm>
#include <climits>

#include "html/HtmlTag.h"
#include "layout/CellWriter.h"
#include "platform/Controls.h"

namespace {

// Points the generator's output at a list for the length of one Generate, also when it fails,
// so that no line can be written into a list that the caller may already have released.
class TOutputScope {
 public:
  TOutputScope(TStrings*& Field, TStrings& Output) : FField(Field) { FField = &Output; }
  ~TOutputScope() { FField = nullptr; }
  TOutputScope(const TOutputScope&) = delete;
  TOutputScope& operator=(const TOutputScope&) = delete;

 private:
  TStrings*& FField;
};

}  // namespace

// --- TBaseGenerator ---------------------------------------------------------------------------

TBaseGenerator::TBaseGenerator() : FCellTable(std::make_unique<TCellTable>()) {}

TBaseGenerator::~TBaseGenerator() = default;

void TBaseGenerator::BuildTable(std::span<const TCellControl> Cells, int Width, int Height) {
  FCellTable->Build(Cells, Width, Height);
}

void TBaseGenerator::Generate(TStrings& Output) {
  const TOutputScope Scope(FOutputLines, Output);
  if (!FRepeatHandler) {
    GenerateTable();
    return;
  }
  // The handler is asked once more than tables are written: the first False ends the loop.
  int Index = 0;
  bool More = false;
  do {
    FRepeatHandler(Index, More);
    ++Index;
    if (More) GenerateTable();
  } while (More);
}

void TBaseGenerator::WriteLine(const std::string& Text) {
  if (FOutputLines == nullptr)
    throw EInvalidOperation("A table generator can write lines only while it generates");
  if (!Text.empty()) FOutputLines->Add(Text);
}

void TBaseGenerator::GenerateCells(int Row) {
  for (const TTableCell& Cell : FCellTable->Rows(Row)) GenerateCell(Cell);
}

void TBaseGenerator::GenerateRow(int Row) { GenerateCells(Row); }

void TBaseGenerator::GenerateRows() {
  for (int Row = 0; Row < FCellTable->RowCount(); ++Row) GenerateRow(Row);
}

void TBaseGenerator::GenerateTable() { GenerateRows(); }

// --- THtmlTableGenerator ----------------------------------------------------------------------

TCellWriter* THtmlTableGenerator::CellWriterOf(TControl* Control) {
  return dynamic_cast<TCellWriter*>(Control);
}

void THtmlTableGenerator::ReserveTableLines() {
  // The table and tr lines, one line per cell and one more for a control's content. A list
  // that must grow for the next copy of a repeated table grows to twice its room, so that the
  // copies are not moved again for each one.
  const TCellTable& Table = CellTable();
  size_t Lines = 2;
  for (int Row = 0; Row < Table.RowCount(); ++Row) {
    Lines += 2;
    for (const TTableCell& Cell : Table.Rows(Row)) Lines += Cell.Control == nullptr ? 1 : 2;
  }
  TStrings& Output = *OutputLines();
  const size_t Room = static_cast<size_t>(Output.Capacity());
  const size_t Needed = static_cast<size_t>(Output.Count()) + Lines;
  if (Needed > Room)
    Output.SetCapacity(static_cast<int>(std::min<size_t>(std::max(Needed, 2 * Room), INT_MAX)));
}

void THtmlTableGenerator::GenerateTable() {
  ReserveTableLines();
  const std::unique_ptr<THtmlTag> Tag = NewTableTag();
  if (FCenterTable) Tag->SetAttribute("align", "center");
  WriteLine(Tag->OpenTag());
  GenerateRows();
  WriteLine(Tag->CloseTag());
}

void THtmlTableGenerator::GenerateRow(int Row) {
  WriteLine(OpenTagText("tr"));
  TBaseGenerator::GenerateRow(Row);
  WriteLine(CloseTagText("tr"));
}

void THtmlTableGenerator::GenerateCell(const TTableCell& Cell) {
  if (TCellWriter* Writer = CellWriterOf(Cell.Control)) {
    THtmlCellTag Tag(Cell.Width, Cell.Height, Cell.ColSpan, Cell.RowSpan, haDefault, vaDefault,
                     true);
    WriteControlCell(Tag, *Writer);
    return;
  }
  // Nobody fills this cell's tag: its line is written without making it.
  FLine.clear();
  THtmlCellTag::AppendUnchanged(FLine, Cell.Width, Cell.Height, Cell.ColSpan, Cell.RowSpan,
                                haDefault, vaDefault, true);
  WriteLine(FLine);
}

void THtmlTableGenerator::WriteControlCell(THtmlTag& Tag, TCellWriter& Writer) {
  try {
    Writer.UpdateTag(Tag);
  } catch (...) {
    RethrowResourceExhaustion();
    // The tag keeps what the control set before it failed.
  }
  FLine.clear();
  Tag.AppendOpenTag(FLine);
  WriteLine(FLine);
  try {
    WriteControlHtml(Writer);
  } catch (...) {
    RethrowResourceExhaustion();
    // The lines appended before the failure stay; the cell is closed below all the same.
  }
  FLine.clear();
  Tag.AppendCloseTag(FLine);
  AppendToLastLine(*OutputLines(), FLine);
}

void THtmlTableGenerator::WriteControlHtml(TCellWriter& Writer) {
  TStringList Lines;
  try {
    Writer.GetHtml(Lines);
  } catch (...) {
    RethrowResourceExhaustion();
    // Keep the lines the control added before it failed.
  }
  OutputLines()->AddStrings(std::move(Lines));
}

// --- AppendToLastLine -------------------------------------------------------------------------

void AppendToLastLine(TStrings& Lines, const std::string& Text) {
  if (Lines.Count() == 0) {
    Lines.Add(Text);
    return;
  }
  Lines.AppendToLine(Lines.Count() - 1, Text);
}
