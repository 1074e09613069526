// The designer's view of a form's tree: which components the user designs (those its form file
// lists), where they sit on the form, which container takes what is placed, and the names new
// components get. Composite controls keep working parts of their own (a border group's cells
// and inner group, a repeater's panel, a label's display child, every control's outline); the
// user never selects those, so every question here answers with the designed component.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Controls.h"

class TForm;

// The form itself, or a control whose style accepts children.
bool IsDesignContainer(const TControl& Control);

// The components a form file lists under Component: the designed children, without working parts.
std::vector<TComponent*> DesignChildren(TComponent& Component, TComponent& Root);
// The same, controls only.
std::vector<TControl*> DesignChildControls(TComponent& Component, TComponent& Root);
// Component and everything designed below it, each parent before its children.
std::vector<TComponent*> DesignSubtree(TComponent& Component, TComponent& Root);

// The designed component a part belongs to: Component when the root owns it (or it is the
// root), else its nearest owner that is; null for one outside the form.
TComponent* DesignedComponentOf(TComponent* Component, const TComponent& Root);

// How many levels below Root its form file writes Component: 0 for Root, 1 for what Root lists.
int DesignDepth(TComponent& Component, TComponent& Root);
// How many levels Component's block takes in a form file: 1 for one without children.
int DesignHeight(TComponent& Component, TComponent& Root);
// Raises Exception, naming the limit, when Levels more levels under Container would nest the
// form deeper than a form file holds (MaxFormNesting): a command checks this before it changes
// the form, which would otherwise be left unsavable.
void RequireNestingRoom(TComponent& Container, TComponent& Root, int Levels);

// Holds back the alignment of the containers while it lives: each aligns its children once when
// it ends, not once for every child added, moved or sized meanwhile (a paste of thousands would
// align thousands of children thousands of times).
class TAlignHeldBack {
 public:
  explicit TAlignHeldBack(const std::vector<TWinControl*>& Containers);
  ~TAlignHeldBack();
  TAlignHeldBack(const TAlignHeldBack&) = delete;
  TAlignHeldBack& operator=(const TAlignHeldBack&) = delete;

 private:
  std::vector<TWinControl*> FContainers;
};

// Where Control lies in the form's client coordinates (the form itself at 0, 0).
TRect FormRect(const TControl& Control, const TForm& Form);
// Converts a rectangle in the form's client coordinates into Parent's client coordinates.
TRect ToParentRect(const TRect& InForm, const TWinControl& Parent, const TForm& Form);

// The innermost visible designed control under Point (form coordinates); the form when none.
TControl* DesignControlAt(TForm& Form, TPoint Point);
// The innermost visible designed container under Point that is none of Excluded nor inside one
// of them; the form when none.
TWinControl* DesignContainerAt(TForm& Form, TPoint Point,
                               const std::vector<TControl*>& Excluded = {});

// Whether Name (in any case) is Root's own or one of its components'.
bool ComponentNameTaken(const TComponent& Root, const std::string& Name);

// "KorvoLabel3": the class name without its T and the smallest number no component of Root
// has with it, nor a name that Reserved (when given) holds taken.
std::string UniqueComponentName(const TComponent& Root, const std::string& ClassName,
                                const std::function<bool(const std::string&)>& Reserved = {});
// The same for one name after another while names are only taken, never freed (a paste naming
// thousands): each search goes on from the number after the last one given for the class, so
// naming N components costs N look-ups, not N * N / 2.
class TComponentNamer {
 public:
  TComponentNamer(const TComponent& Root, std::function<bool(const std::string&)> Reserved)
      : FRoot(Root), FReserved(std::move(Reserved)) {}
  std::string Next(const std::string& ClassName);

 private:
  const TComponent& FRoot;
  std::function<bool(const std::string&)> FReserved;
  std::unordered_map<std::string, int> FNextNumber;  // by class name
};
