/*
 * Notes where each control stands in its parent's and its owner's list when the command is made,
 * then works from those notes: redo moves the controls to one end of both lists, undo puts them
 * back at the noted indexes. Both vectors are sorted by container and then by ascending old index,
 * and the loops depend on that order. The notes are plain pointers and indexes, so undo fits only
 * lists that stand as redo left them.
 */
#include "designer/StackOrderCommand.h"

#include <algorithm>

#include "designer/DesignDocument.h"
#include "designer/DetachedComponents.h"
#include "platform/Classes.h"
#include "platform/Controls.h"

TStackOrderCommand::TStackOrderCommand(TDesignDocument& Document,
                                       const std::vector<TControl*>& Controls, TStackPlace Place)
    : FDocument(Document), FPlace(Place) {
  setText(Place == spFront ? QStringLiteral("Bring to front") : QStringLiteral("Send to back"));
  for (TControl* C : Controls)
    if (C->Parent() != nullptr)
      FOld.push_back({C, C->Parent(), ParentIndexOf(*C), C->Owner(), OwnerIndexOf(*C)});
  // The form file lists a form's own controls in the order of its component list: it follows.
  for (const TOld& Old : FOld)
    if (Old.Owner != nullptr) FOwned.push_back(Old);
  std::sort(FOwned.begin(), FOwned.end(), [](const TOld& A, const TOld& B) {
    return A.Owner != B.Owner ? std::less<>()(A.Owner, B.Owner) : A.OwnerIndex < B.OwnerIndex;
  });
  // std::less orders unrelated pointers, which a plain < need not do. Which parent comes first
  // does not matter, only that its controls stand together, as ChangesOrder needs.
  std::sort(FOld.begin(), FOld.end(), [](const TOld& A, const TOld& B) {
    return A.Parent != B.Parent ? std::less<>()(A.Parent, B.Parent) : A.Index < B.Index;
  });
}

bool TStackOrderCommand::ChangesOrder() const {
  for (size_t First = 0; First < FOld.size();) {
    size_t End = First;
    while (End < FOld.size() && FOld[End].Parent == FOld[First].Parent) ++End;
    const int Count = static_cast<int>(End - First);
    // Of 5 children with 2 moved, the front wants indexes 3 and 4, the back 0 and 1.
    const int Start = FPlace == spFront ? FOld[First].Parent->ControlCount() - Count : 0;
    for (size_t I = First; I < End; ++I)
      if (FOld[I].Index != Start + static_cast<int>(I - First)) return true;
    First = End;
  }
  return false;
}

void TStackOrderCommand::redo() {
  if (FPlace == spFront) {
    // Ascending order keeps the moved controls in sequence: moving A and C of A B C D gives B C D
    // A, then B D A C.
    for (const TOld& Old : FOld) {
      Old.Parent->RemoveControl(Old.Control);
      Old.Parent->InsertControl(Old.Control);
    }
    for (const TOld& Old : FOwned) {
      Old.Owner->RemoveComponent(Old.Control);
      Old.Owner->InsertComponent(Old.Control);
      Old.Owner->FreeNotification(Old.Control);
    }
  } else {
    // The last first: each goes before the ones already moved.
    for (auto It = FOld.rbegin(); It != FOld.rend(); ++It) {
      It->Parent->RemoveControl(It->Control);
      InsertControlAt(*It->Parent, *It->Control, 0);
    }
    for (auto It = FOwned.rbegin(); It != FOwned.rend(); ++It) {
      It->Owner->RemoveComponent(It->Control);
      InsertComponentAt(*It->Owner, *It->Control, 0);
    }
  }
  FDocument.NotifyStructureChanged();
}

void TStackOrderCommand::undo() {
  // All are taken out before the first goes back, since an old index counts the neighbours in
  // their old places.
  for (const TOld& Old : FOld) Old.Parent->RemoveControl(Old.Control);
  // By ascending old index, each lands where it was.
  for (const TOld& Old : FOld) InsertControlAt(*Old.Parent, *Old.Control, Old.Index);
  for (const TOld& Old : FOwned) Old.Owner->RemoveComponent(Old.Control);
  for (const TOld& Old : FOwned) InsertComponentAt(*Old.Owner, *Old.Control, Old.OwnerIndex);
  FDocument.NotifyStructureChanged();
}
