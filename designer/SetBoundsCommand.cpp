#include "designer/SetBoundsCommand.h"

#include <unordered_set>

#include "platform/Controls.h"

TSetBoundsCommand::TSetBoundsCommand(std::vector<TChange> Changes) : FChanges(std::move(Changes)) {
  const bool Moved = !FChanges.empty() && FChanges[0].Old.Width() == FChanges[0].New.Width() &&
                     FChanges[0].Old.Height() == FChanges[0].New.Height();
  setText(Moved ? QStringLiteral("Move") : QStringLiteral("Size"));
}

namespace {

// Each control that moves asks its parent to align all its children again; moving many children
// of one parent would align them all once per child. The parents align once, afterwards.
class TAlignHeldBack {
 public:
  explicit TAlignHeldBack(const std::vector<TSetBoundsCommand::TChange>& Changes) {
    for (const TSetBoundsCommand::TChange& C : Changes)
      if (TWinControl* Parent = C.Control->Parent(); Parent && FParents.insert(Parent).second)
        Parent->DisableAlign();
  }
  ~TAlignHeldBack() {
    for (TWinControl* Parent : FParents) Parent->EnableAlign();
  }
  TAlignHeldBack(const TAlignHeldBack&) = delete;
  TAlignHeldBack& operator=(const TAlignHeldBack&) = delete;

 private:
  std::unordered_set<TWinControl*> FParents;
};

}  // namespace

void TSetBoundsCommand::redo() {
  const TAlignHeldBack HeldBack(FChanges);
  for (const TChange& C : FChanges) C.Control->SetBoundsRect(C.New);
}

void TSetBoundsCommand::undo() {
  const TAlignHeldBack HeldBack(FChanges);
  for (auto It = FChanges.rbegin(); It != FChanges.rend(); ++It)
    It->Control->SetBoundsRect(It->Old);
}
