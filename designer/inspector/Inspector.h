// TInspector: the designer's property inspector. It shows, for the selected components, every
// published property and event they share (generated from the class registry), and turns what
// the user types or picks into property edits. The line above the rows ("InspectorFilter", a
// TRowFilter) narrows them to the properties whose dotted path holds what is typed.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QTreeView;
class TComponent;

// One edit the user confirmed: set Path to Text (PropertyAccess.h) on every target.
struct TPropertyEdit {
  std::vector<TComponent*> Targets;
  std::string Path;
  std::string Text;
};

class TInspector : public QWidget {
 public:
  explicit TInspector(QWidget* Parent = nullptr);
  ~TInspector() override;

  // Shows the properties that all of Components publish; Root is the form they belong to (its
  // components are the choices of a reference). An empty selection shows nothing.
  void SetSelection(std::vector<TComponent*> Components, TComponent* Root);
  // Reads every shown value again, after a change made elsewhere (a drag, an undo).
  void Refresh();

  // Applies an edit. The designer sets it to make each edit an undoable step; without it the
  // inspector applies edits itself with SetPropertyValueText. An Exception thrown from it is a
  // refusal: the inspector shows its message and the old value stays.
  std::function<void(const TPropertyEdit&)> OnEdit;

  // The file of the form being edited (empty while it has none): picture paths picked below its
  // folder are stored relative to it.
  void SetFormFile(std::function<QString()> FormFile);

  // The reason the last edit was refused, empty when it was taken.
  QString LastRefusal() const;

  // The tree of properties: column 0 the dotted path's last part, column 1 the value. Each row's
  // Qt::UserRole data in column 0 is its dotted path. Editing column 1 (typing, or picking from
  // its drop-down, check boxes or dialog) and confirming with Enter makes an edit; one click on a
  // value starts editing it.
  QTreeView* View() const;

 private:
  struct TImpl;
  TImpl* FImpl;
};
