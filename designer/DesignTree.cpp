#include "designer/DesignTree.h"

#include <algorithm>

#include "platform/Forms.h"

bool IsDesignContainer(const TControl& Control) {
  return dynamic_cast<const TForm*>(&Control) != nullptr ||
         Control.ControlStyle().Contains(csAcceptsControls);
}

std::vector<TComponent*> DesignChildren(TComponent& Component, TComponent& Root) {
  std::vector<TComponent*> Children;
  Component.GetChildren([&Children](TComponent* Child) { Children.push_back(Child); }, &Root);
  return Children;
}

std::vector<TControl*> DesignChildControls(TComponent& Component, TComponent& Root) {
  std::vector<TControl*> Controls;
  for (TComponent* Child : DesignChildren(Component, Root))
    if (auto* Control = dynamic_cast<TControl*>(Child)) Controls.push_back(Control);
  return Controls;
}

std::vector<TComponent*> DesignSubtree(TComponent& Component, TComponent& Root) {
  std::vector<TComponent*> All{&Component};
  for (size_t I = 0; I < All.size(); ++I)
    for (TComponent* Child : DesignChildren(*All[I], Root)) All.push_back(Child);
  return All;
}

TComponent* DesignedComponentOf(TComponent* Component, const TComponent& Root) {
  while (Component != nullptr && Component != &Root && Component->Owner() != &Root)
    Component = Component->Owner();
  return Component;
}

TRect FormRect(const TControl& Control, const TForm& Form) {
  if (&Control == &Form) return {0, 0, Form.ClientWidth(), Form.ClientHeight()};
  TRect R = Control.BoundsRect();
  for (const TWinControl* P = Control.Parent(); P != nullptr && P != &Form; P = P->Parent())
    R.Offset(P->Left(), P->Top());
  return R;
}

TRect ToParentRect(const TRect& InForm, const TWinControl& Parent, const TForm& Form) {
  const TRect ParentRect = FormRect(Parent, Form);
  TRect R = InForm;
  R.Offset(-ParentRect.Left, -ParentRect.Top);
  return R;
}

namespace {

bool Contains(const TRect& R, TPoint P) {
  return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

bool IsExcluded(const TControl* Control, const std::vector<TControl*>& Excluded) {
  for (const TControl* C = Control; C != nullptr; C = C->Parent())
    if (std::find(Excluded.begin(), Excluded.end(), C) != Excluded.end()) return true;
  return false;
}

// The innermost designed control under Point inside Container that Accept takes, searching the
// children painted last (on top) first.
template <typename F>
TControl* InnermostAt(TForm& Form, TControl& Container, TPoint Point, const F& Accept) {
  const std::vector<TControl*> Children = DesignChildControls(Container, Form);
  for (auto It = Children.rbegin(); It != Children.rend(); ++It) {
    TControl* Child = *It;
    if (!Child->Visible() || !Contains(FormRect(*Child, Form), Point)) continue;
    if (TControl* Inner = InnermostAt(Form, *Child, Point, Accept)) return Inner;
    if (Accept(*Child)) return Child;
  }
  return nullptr;
}

}  // namespace

TControl* DesignControlAt(TForm& Form, TPoint Point) {
  TControl* Found = InnermostAt(Form, Form, Point, [](const TControl&) { return true; });
  return Found != nullptr ? Found : &Form;
}

TWinControl* DesignContainerAt(TForm& Form, TPoint Point, const std::vector<TControl*>& Excluded) {
  auto Accept = [&Excluded](const TControl& C) {
    return IsDesignContainer(C) && !IsExcluded(&C, Excluded);
  };
  // An excluded control hides nothing below it: the search goes on through its siblings.
  TControl* Found = InnermostAt(Form, Form, Point, Accept);
  auto* Container = dynamic_cast<TWinControl*>(Found);
  return Container != nullptr ? Container : &Form;
}

bool ComponentNameTaken(const TComponent& Root, const std::string& Name) {
  return Root.FindComponent(Name) != nullptr || SameText(Root.Name(), Name);
}

std::string UniqueComponentName(const TComponent& Root, const std::string& ClassName,
                                const std::function<bool(const std::string&)>& Reserved) {
  const std::string Base = !ClassName.empty() && (ClassName[0] == 'T' || ClassName[0] == 't')
                               ? ClassName.substr(1)
                               : ClassName;
  for (int N = 1;; ++N) {
    const std::string Name = Base + std::to_string(N);
    if (!ComponentNameTaken(Root, Name) && !(Reserved && Reserved(Name))) return Name;
  }
}
