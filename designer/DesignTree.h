// The designer's view of a form's tree: which components the user designs (those its form file
// lists), where they sit on the form, which container takes what is placed, and the names new
// components get. Composite controls keep working parts of their own (a border group's cells
// and inner group, a repeater's panel, a label's display child, every control's outline); the
// user never selects those, so every question here answers with the designed component.
#pragma once

#include <functional>
#include <string>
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
