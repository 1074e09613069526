// TPlaceCommand: a new component of a registered class, placed on the form. A control goes into
// the container chosen, where the kit's own rules put it (a border group passes it to its inner
// group, a repeater to its panel), at the rectangle given in form coordinates; a component that
// is no control (a generator, a page header) only joins the form. It gets the next free name of
// its class (KorvoLabel3), and a captioned control (a label) that name as its caption.
#pragma once

#include <QUndoCommand>
#include <optional>
#include <string>

#include "designer/DetachedComponents.h"

class TClassInfo;
class TDesignDocument;

class TPlaceCommand : public QUndoCommand {
 public:
  // Creates the component at once (raising what its class raises, or Exception when the
  // container lies as deep as a form file holds anything); Rect, when given, is its
  // place in form coordinates, else it keeps its class's default size at Rect's corner.
  TPlaceCommand(TDesignDocument& Document, const TClassInfo& Class, TWinControl* Container,
                std::optional<TRect> Rect, TPoint At);

  TComponent* Component() const { return FComponent; }

  void redo() override;
  void undo() override;

 private:
  TDesignDocument& FDocument;
  TComponent* FComponent = nullptr;  // the form's while placed, FRemoved's while undone
  TDetachedComponents FRemoved;
  bool FFirst = true;
};
