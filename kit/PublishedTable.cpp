#include "kit/PublishedTable.h"

#include <algorithm>
#include <utility>

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"

// --- TPublishedTable --------------------------------------------------------------------------

namespace {

// The strips of one direction as the cell table makes them: one per edge of non-zero size. A
// strip starts where the previous edge lies (the first one at 0), so for a layout without
// negative coordinates the starts are the edges' positions.
struct TStrips {
  std::vector<int> Starts;
  std::vector<int> Sizes;
};

TStrips MakeStrips(const TCellControlList& Entries, int Total, bool Horizontal) {
  std::vector<int> Coordinates;
  Coordinates.reserve(Entries.size() * 2);
  for (const TCellControl& Entry : Entries) {
    const TRect& R = Entry.BoundsRect();
    Coordinates.push_back(Horizontal ? R.Left : R.Top);
    Coordinates.push_back(Horizontal ? R.Right : R.Bottom);
  }
  TStrips Strips;
  for (const TCellEdge& Edge : MakeEdges(Coordinates, Total)) {
    if (Edge.Size == 0) continue;
    Strips.Starts.push_back(ClampedDifference(Edge.Position, Edge.Size));
    Strips.Sizes.push_back(Edge.Size);
  }
  return Strips;
}

}  // namespace

TPublishedTable::TPublishedTable(const TWinControl& Owner, TCellControlList Entries, int Width,
                                 int Height, bool IsPage)
    : FOwner(&Owner),
      FEntries(std::move(Entries)),
      FWidth(Width),
      FHeight(Height),
      FIsPage(IsPage) {
  FTable.Build(FEntries, FWidth, FHeight);
  PlaceCells();
}

TPublishedTable TPublishedTable::Page(const TWinControl& Container) {
  return TPublishedTable(Container, GetCellControls(Container), Container.Width(), 0, true);
}

TPublishedTable TPublishedTable::Nested(TKorvoCustomContainer& Container) {
  return TPublishedTable(Container, Container.GetChildCells(), Container.GetTableWidth(),
                         Container.GetTableHeight(), false);
}

void TPublishedTable::PlaceCells() {
  const TStrips Columns = MakeStrips(FEntries, FWidth, true);
  const TStrips RowStrips = MakeStrips(FEntries, FHeight, false);
  const size_t ColumnCount = Columns.Starts.size();
  const size_t RowCount = static_cast<size_t>(FTable.RowCount());
  // The cell table makes one row per row strip; the two can only disagree if it changes.
  for (size_t Row = 0; Row < RowCount && Row < RowStrips.Starts.size(); ++Row)
    FRows.push_back({RowStrips.Starts[Row], RowStrips.Sizes[Row]});
  if (ColumnCount > 0) FExtentWidth = ClampedSum(Columns.Starts.back(), Columns.Sizes.back());
  if (!FRows.empty()) FExtentHeight = ClampedSum(FRows.back().Top, FRows.back().Height);

  // Slots taken by cells that started in an earlier row (or further left in this one).
  std::vector<char> Taken(RowCount * ColumnCount, 0);
  for (size_t Row = 0; Row < RowCount; ++Row) {
    size_t Column = 0;
    int Index = 0;
    const int Top = Row < FRows.size() ? FRows[Row].Top : 0;
    for (const TTableCell& Cell : FTable.Rows(static_cast<int>(Row))) {
      while (Column < ColumnCount && Taken[Row * ColumnCount + Column]) ++Column;
      const int Left = Column < ColumnCount ? Columns.Starts[Column] : FExtentWidth;
      for (size_t R = Row; R < std::min(RowCount, Row + Cell.RowSpan); ++R)
        for (size_t C = Column; C < std::min(ColumnCount, Column + Cell.ColSpan); ++C)
          Taken[R * ColumnCount + C] = 1;
      FCells.push_back({Cell, static_cast<int>(Row), Index++,
                        TRect::FromBounds(Left, Top, Cell.Width, Cell.Height)});
      Column += Cell.ColSpan;
    }
  }
}

const TCellControl* TPublishedTable::EntryOf(const TControl* Control) const {
  for (const TCellControl& Entry : FEntries)
    if (Entry.Control() == Control) return &Entry;
  return nullptr;
}

// --- Publishing questions ---------------------------------------------------------------------

TKorvoCustomContainer* PublishedContainer(TControl* Control) {
  auto* Container = dynamic_cast<TKorvoCustomContainer*>(Control);
  if (Container == nullptr || dynamic_cast<TKorvoCustomGroup*>(Control) != nullptr) return nullptr;
  // A handler's lines replace the nested table.
  return Container->OnGetHtml().Assigned() ? nullptr : Container;
}

std::string PublishedTableName(const TPublishedTable& Table) {
  return PublishedTableName(Table.Owner(), Table.IsPage());
}

std::string PublishedTableName(const TWinControl& Owner, bool IsPage) {
  if (IsPage) return "the page";
  std::string Name = ComponentDisplayName(Owner);
  if (dynamic_cast<const TKorvoExpander*>(&Owner) != nullptr)
    return "the repeater panel of " + Name;
  return Name;
}
