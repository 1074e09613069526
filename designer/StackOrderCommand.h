// TStackOrderCommand: Bring to front and Send to back. The selected controls go to the end
// (front) or the start (back) of their parents' child lists, keeping their order among
// themselves. The order among siblings is the one the form file lists them in and the generator
// gathers their cells in, and a later sibling is drawn over an earlier one; the owner's
// component list, which orders a form's own controls in its file, moves alike. Undone, each goes
// back to its old place in its parent's list.
#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <vector>

class TComponent;
class TControl;
class TDesignDocument;
class TWinControl;

enum TStackPlace : uint8_t { spFront, spBack };

class TStackOrderCommand : public QUndoCommand {
 public:
  TStackOrderCommand(TDesignDocument& Document, const std::vector<TControl*>& Controls,
                     TStackPlace Place);

  // Whether any control is not yet where it goes; a command that changes nothing is not pushed.
  bool ChangesOrder() const;

  void redo() override;
  void undo() override;

 private:
  struct TOld {
    TControl* Control;
    TWinControl* Parent;
    int Index;
    TComponent* Owner;
    int OwnerIndex;
  };
  TDesignDocument& FDocument;
  TStackPlace FPlace;
  std::vector<TOld> FOld;    // by parent, then ascending old index
  std::vector<TOld> FOwned;  // the same with an owner, by owner, then ascending owner index
};
