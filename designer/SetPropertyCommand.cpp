/*
 * Writes one property on several targets and can put the old texts back. The constructor only
 * reads; Apply writes and sets FApplied, which lets the next redo pass without writing.
 */
#include "designer/SetPropertyCommand.h"

#include "platform/PropertyAccess.h"

TSetPropertyCommand::TSetPropertyCommand(std::vector<TComponent*> Targets, std::string Path,
                                         std::string Text)
    : FTargets(std::move(Targets)), FPath(std::move(Path)), FText(std::move(Text)) {
  for (TComponent* T : FTargets) {
    std::vector<TOldValue>& Old = FOld.emplace_back();
    Old.push_back({FPath, PropertyValueText(*T, FPath)});
    for (std::string& Path : NeighbourPropertyPaths(*T, FPath)) {
      std::string Text = PropertyValueText(*T, Path);
      if (Path != FPath) Old.push_back({std::move(Path), std::move(Text)});
    }
  }
  setText(QStringLiteral("Set %1").arg(QString::fromStdString(FPath)));
}

void TSetPropertyCommand::Apply() {
  // Counts the targets already set: when the third refuses, Done is 2, and targets 1 and 0 are
  // restored.
  size_t Done = 0;
  try {
    for (; Done < FTargets.size(); ++Done) SetPropertyValueText(*FTargets[Done], FPath, FText);
  } catch (...) {
    while (Done-- > 0) Restore(Done);
    throw;
  }
  FApplied = true;
}

void TSetPropertyCommand::redo() {
  if (!FApplied) Apply();
  // Cleared so that a redo after an undo writes again.
  FApplied = false;
}

void TSetPropertyCommand::undo() {
  for (size_t I = FTargets.size(); I-- > 0;) Restore(I);
}

void TSetPropertyCommand::Restore(size_t Target) {
  TComponent& Component = *FTargets[Target];
  // Each text is read just before its write, as restoring an earlier entry may have brought this
  // one back.
  for (const TOldValue& Old : FOld[Target])
    if (PropertyValueText(Component, Old.Path) != Old.Text)
      SetPropertyValueText(Component, Old.Path, Old.Text);
}
