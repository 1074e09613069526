// TSetBoundsCommand: new bounds for controls within their parents: a move or a size by mouse or
// keyboard, or an Align command. A whole drag is one command, and so is each key press.
#pragma once

#include <QUndoCommand>
#include <vector>

#include "platform/Types.h"

class TControl;

class TSetBoundsCommand : public QUndoCommand {
 public:
  struct TChange {
    TControl* Control;
    TRect Old;  // in the parent's coordinates, as now
    TRect New;
  };
  explicit TSetBoundsCommand(std::vector<TChange> Changes);

  void redo() override;
  void undo() override;

 private:
  std::vector<TChange> FChanges;
};
