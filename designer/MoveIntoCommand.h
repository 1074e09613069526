// TMoveIntoCommand: controls dragged from their container into another. Each keeps the place on
// the screen it was dropped at (a rectangle in form coordinates) and lands where the kit's rules
// put a control placed into the container. Undone, each goes back to its old parent, at its old
// place in the parent's child list, with its old bounds.
#pragma once

#include <QUndoCommand>
#include <vector>

#include "platform/Types.h"

class TControl;
class TDesignDocument;
class TWinControl;

class TMoveIntoCommand : public QUndoCommand {
 public:
  struct TMove {
    TControl* Control;
    TRect InForm;  // where it is dropped, in form coordinates
  };
  // Raises Exception, changing nothing, when a control with what it holds would nest deeper in
  // the container than a form file holds.
  TMoveIntoCommand(TDesignDocument& Document, TWinControl& Container, std::vector<TMove> Moves);

  void redo() override;
  void undo() override;

 private:
  struct TOld {
    TWinControl* Parent;
    int ParentIndex;
    TRect Bounds;
  };
  TDesignDocument& FDocument;
  TWinControl& FContainer;
  std::vector<TMove> FMoves;
  std::vector<TOld> FOld;
};
