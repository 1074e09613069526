// TSetPropertyCommand: one property, by its dotted path, set to a value on every target, as the
// inspector confirms an edit. The old values are kept as the texts a form file writes (so the
// undo gives back exactly what was stored).
#pragma once

#include <QUndoCommand>
#include <string>
#include <vector>

class TComponent;

class TSetPropertyCommand : public QUndoCommand {
 public:
  // Reads the old values; raises Exception when a target has no such property.
  TSetPropertyCommand(std::vector<TComponent*> Targets, std::string Path, std::string Text);

  // Applies the edit to every target. A value a property refuses raises its Exception, after
  // the targets already set have been set back: nothing is changed then.
  void Apply();

  // The first redo finds the edit applied (Apply), later ones apply it again.
  void redo() override;
  void undo() override;

 private:
  std::vector<TComponent*> FTargets;
  std::string FPath;
  std::string FText;
  std::vector<std::string> FOld;
  bool FApplied = false;
};
