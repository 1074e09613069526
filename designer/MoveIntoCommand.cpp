/*
 * Moves controls into a container and back. The constructor checks the nesting and records each
 * old place before anything moves; redo and undo then work from those records alone.
 */
#include "designer/MoveIntoCommand.h"

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/DetachedComponents.h"

TMoveIntoCommand::TMoveIntoCommand(TDesignDocument& Document, TWinControl& Container,
                                   std::vector<TMove> Moves)
    : FDocument(Document), FContainer(Container), FMoves(std::move(Moves)) {
  for (const TMove& M : FMoves)
    RequireNestingRoom(Container, Document.Form(), DesignHeight(*M.Control, Document.Form()));
  for (const TMove& M : FMoves)
    FOld.push_back({M.Control->Parent(), ParentIndexOf(*M.Control), M.Control->BoundsRect()});
  setText(QStringLiteral("Move into %1").arg(QString::fromStdString(Container.Name())));
}

void TMoveIntoCommand::redo() {
  TForm& Form = FDocument.Form();
  for (const TMove& M : FMoves) {
    M.Control->SetParent(&FContainer);
    // Bounds follow the parent, since they are relative to it. The parent is read back from the
    // control because it may not be FContainer itself.
    M.Control->SetBoundsRect(ToParentRect(M.InForm, *M.Control->Parent(), Form));
  }
  FDocument.NotifyStructureChanged();
}

void TMoveIntoCommand::undo() {
  // Last first, so that each old index holds again when its control goes back.
  for (size_t I = FMoves.size(); I-- > 0;) FMoves[I].Control->SetParent(nullptr);
  std::vector<size_t> Order(FMoves.size());
  for (size_t I = 0; I < Order.size(); ++I) Order[I] = I;
  // Lowest index first: with B and C taken from A B C D, B returns to 1, then C to 2. C first
  // would give A D C, then A B D C.
  std::sort(Order.begin(), Order.end(),
            [this](size_t A, size_t B) { return FOld[A].ParentIndex < FOld[B].ParentIndex; });
  for (size_t I : Order) {
    InsertControlAt(*FOld[I].Parent, *FMoves[I].Control, FOld[I].ParentIndex);
    FMoves[I].Control->SetBoundsRect(FOld[I].Bounds);
  }
  FDocument.NotifyStructureChanged();
}
