// KorvoCtrls, containers: the nested-table machinery, groups (which dissolve into their parent's
// table) and the panel.
#include <iterator>
#include <utility>

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "layout/HtmlGenerator.h"
#include "platform/ClassInfo.h"

// --- TKorvoCustomContainer --------------------------------------------------------------------

TKorvoCustomContainer::TKorvoCustomContainer(TComponent* AOwner) : TKorvoCustomControl(AOwner) {
  SetControlStyle(ControlStyle() + csAcceptsControls);
  SetBounds(Left(), Top(), 192, 132);
  if (THtmlTableDataProperty* Format = CellFormat()) Format->SetAlignV(vaTop);
}

TKorvoCustomContainer::~TKorvoCustomContainer() = default;

TCellControlList TKorvoCustomContainer::GetChildCells() { return GetCellControls(*this); }

int TKorvoCustomContainer::GetTableHeight() { return Height(); }

int TKorvoCustomContainer::GetTableWidth() { return Width(); }

void TKorvoCustomContainer::PrepareGenerator() {
  // Never centred: a nested table fills its container's cell from the top-left corner.
  FTableGenerator = std::make_unique<THtmlTableGenerator>();
  // The entries go when this returns, also when the build fails: the built rows refer to the
  // controls themselves, not to the entries.
  const TCellControlList Entries = GetChildCells();
  // The real height, unlike the page body's 0: the nested table covers the whole container.
  FTableGenerator->BuildTable(Entries, GetTableWidth(), GetTableHeight());
}

void TKorvoCustomContainer::GenerateHtml(TStrings& Strings) {
  // The generator lives for this one call, also when building or writing fails.
  struct TRelease {
    std::unique_ptr<THtmlTableGenerator>& Generator;
    ~TRelease() { Generator.reset(); }
  } const Release{FTableGenerator};
  PrepareGenerator();
  if (!FTableGenerator)
    throw Exception(ComponentDisplayName(*this) +
                    " cannot write its table: PrepareGenerator made no table generator");
  FTableGenerator->Generate(Strings);
}

// --- TKorvoCustomGroup ------------------------------------------------------------------------

void TKorvoCustomGroup::SyncFormat() {
  // A group shows no cell, so its colour is only recorded; it never takes its colour from the
  // cell format.
  THtmlTableDataProperty* Format = CellFormat();
  if (Format && Format->ParentColor()) {
    Format->RecordColor(Color());
  }
}

void TKorvoCustomGroup::AddCells(TCellControlList& List) {
  // The children's entries arrive in the group's coordinates (a child group has moved its own by
  // its position already); moving them by this group's position puts them in the parent's.
  TCellControlList Children = GetCellControls(*this);
  for (TCellControl& Entry : Children) {
    TRect Bounds = Entry.BoundsRect();
    Bounds.Offset(Left(), Top());
    Entry.SetBoundsRect(Bounds);
  }
  List.insert(List.end(), std::make_move_iterator(Children.begin()),
              std::make_move_iterator(Children.end()));
}

void TKorvoCustomGroup::GenerateHtml(TStrings& Strings) {}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoGroup::Published() {
  using T = TKorvoGroup;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoGroup")
          .Summary(
              "Holds controls for the designer; on the page its children join the parent's table.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Object("CellFormat", &T::CellFormat,
                  Describe("Kept with the group; a group has no cell of its own."));
  return Info;
}

const TClassInfo& TKorvoPanel::Published() {
  using T = TKorvoPanel;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoPanel")
          .Summary("Holds controls in a cell of its own, as a nested table of its children.")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone),
                    Describe("Docks the control to a side of its parent, or fills it."))
          .Property("AutoSize", &T::AutoSize, &T::SetAutoSize,
                    Describe("Sizes the panel to its children."))
          .Object("CellFormat", &T::CellFormat, Describe("How the panel's cell is formatted."));
  return Info;
}
