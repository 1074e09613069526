#include "layout/HtmlGenerator.h"

#include "html/HtmlTag.h"
// The table writes a kit control's cell itself: the control fills the td and writes its lines.
#include "kit/KorvoCtrls.h"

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

bool THtmlTableGenerator::IsKitControl(const TControl* Control) {
  return dynamic_cast<const TKorvoCustomControl*>(Control) != nullptr;
}

void THtmlTableGenerator::GenerateTable() {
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
  const std::unique_ptr<THtmlTag> Tag =
      NewCellTag(Cell.Width, Cell.Height, Cell.ColSpan, Cell.RowSpan, haDefault, vaDefault, true);
  if (IsKitControl(Cell.Control)) {
    WriteControlCell(*Tag, *static_cast<TKorvoCustomControl*>(Cell.Control));
    return;
  }
  std::string Line = Tag->OpenTag();
  Line += Tag->CloseTag();
  WriteLine(Line);
}

void THtmlTableGenerator::WriteControlCell(THtmlTag& Tag, TKorvoCustomControl& Control) {
  try {
    Control.UpdateTag(Tag);
  } catch (...) {
    RethrowResourceExhaustion();
    // The tag keeps what the control set before it failed.
  }
  WriteLine(Tag.OpenTag());
  try {
    WriteControlHtml(Control);
  } catch (...) {
    RethrowResourceExhaustion();
    // The lines appended before the failure stay; the cell is closed below all the same.
  }
  AppendToLastLine(*OutputLines(), Tag.CloseTag());
}

void THtmlTableGenerator::WriteControlHtml(TKorvoCustomControl& Control) {
  TStringList Lines;
  try {
    Control.GetHtml(Lines);
  } catch (...) {
    RethrowResourceExhaustion();
    // Keep the lines the control added before it failed.
  }
  OutputLines()->AddStrings(Lines);
}

// --- AppendToLastLine -------------------------------------------------------------------------

void AppendToLastLine(TStrings& Lines, const std::string& Text) {
  if (Lines.Count() == 0) {
    Lines.Add(Text);
    return;
  }
  const int Last = Lines.Count() - 1;
  Lines.Put(Last, Lines[Last] + Text);
}
