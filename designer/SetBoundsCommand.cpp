#include "designer/SetBoundsCommand.h"

#include "designer/DesignTree.h"
#include "platform/Controls.h"

TSetBoundsCommand::TSetBoundsCommand(std::vector<TChange> Changes) : FChanges(std::move(Changes)) {
  const bool Moved = !FChanges.empty() && FChanges[0].Old.Width() == FChanges[0].New.Width() &&
                     FChanges[0].Old.Height() == FChanges[0].New.Height();
  setText(Moved ? QStringLiteral("Move") : QStringLiteral("Size"));
}

namespace {

// Each control that moves asks its parent to align all its children again; moving many children
// of one parent would align them all once per child. The parents align once, afterwards.
std::vector<TWinControl*> ParentsOf(const std::vector<TSetBoundsCommand::TChange>& Changes) {
  std::vector<TWinControl*> Parents;
  for (const TSetBoundsCommand::TChange& C : Changes) Parents.push_back(C.Control->Parent());
  return Parents;
}

}  // namespace

void TSetBoundsCommand::redo() {
  const TAlignHeldBack HeldBack(ParentsOf(FChanges));
  for (const TChange& C : FChanges) C.Control->SetBoundsRect(C.New);
}

void TSetBoundsCommand::undo() {
  const TAlignHeldBack HeldBack(ParentsOf(FChanges));
  for (auto It = FChanges.rbegin(); It != FChanges.rend(); ++It)
    It->Control->SetBoundsRect(It->Old);
}
