// TSetPropertyCommand: one property, by its dotted path, set to a value on every target, as the
// inspector confirms an edit. The old values are kept as the texts a form file writes (so the
// undo gives back exactly what was stored), and so are those of the properties beside it, which
// a write accessor may change alongside: the undo sets back the edited property first, then
// every neighbour that is no longer what it was.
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
  // Per target, the edited property's old text and then each neighbour's.
  struct TOldValue {
    std::string Path;
    std::string Text;
  };
  std::vector<std::vector<TOldValue>> FOld;
  void Restore(size_t Target);
  bool FApplied = false;
};
