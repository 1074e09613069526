#include "designer/SetBoundsCommand.h"

#include "platform/Controls.h"

TSetBoundsCommand::TSetBoundsCommand(std::vector<TChange> Changes) : FChanges(std::move(Changes)) {
  const bool Moved = !FChanges.empty() && FChanges[0].Old.Width() == FChanges[0].New.Width() &&
                     FChanges[0].Old.Height() == FChanges[0].New.Height();
  setText(Moved ? QStringLiteral("Move") : QStringLiteral("Size"));
}

void TSetBoundsCommand::redo() {
  for (const TChange& C : FChanges) C.Control->SetBoundsRect(C.New);
}

void TSetBoundsCommand::undo() {
  for (auto It = FChanges.rbegin(); It != FChanges.rend(); ++It)
    It->Control->SetBoundsRect(It->Old);
}
