#include "designer/SetPropertyCommand.h"

#include "designer/inspector/PropertyAccess.h"

TSetPropertyCommand::TSetPropertyCommand(std::vector<TComponent*> Targets, std::string Path,
                                         std::string Text)
    : FTargets(std::move(Targets)), FPath(std::move(Path)), FText(std::move(Text)) {
  for (TComponent* T : FTargets) FOld.push_back(PropertyValueText(*T, FPath));
  setText(QStringLiteral("Set %1").arg(QString::fromStdString(FPath)));
}

void TSetPropertyCommand::Apply() {
  size_t Done = 0;
  try {
    for (; Done < FTargets.size(); ++Done) SetPropertyValueText(*FTargets[Done], FPath, FText);
  } catch (...) {
    while (Done-- > 0) SetPropertyValueText(*FTargets[Done], FPath, FOld[Done]);
    throw;
  }
  FApplied = true;
}

void TSetPropertyCommand::redo() {
  if (!FApplied) Apply();
  FApplied = false;
}

void TSetPropertyCommand::undo() {
  for (size_t I = FTargets.size(); I-- > 0;) SetPropertyValueText(*FTargets[I], FPath, FOld[I]);
}
