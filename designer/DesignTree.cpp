/*
 * Walks a form's tree as its form file lists it and answers where components sit, what contains
 * them and what new ones may be called. DesignChildren is the one place that asks a component for
 * its children; subtree, height and hit tests are built on it, so they agree on what counts as
 * designed. Depth climbs the other way, from parent to parent. Rectangles are summed up into the
 * form's client coordinates, which the hit tests compare with the pointer.
 */
#include "designer/DesignTree.h"

#include <algorithm>
#include <unordered_set>

#include "platform/FormFileValue.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"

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
  // All grows while it is walked, so the loop goes by index and reads size() anew each time;
  // push_back would invalidate an iterator. The order is level by level: A holding B and C, with D
  // in B, gives A, B, C, D.
  for (size_t I = 0; I < All.size(); ++I)
    for (TComponent* Child : DesignChildren(*All[I], Root)) All.push_back(Child);
  return All;
}

TComponent* DesignedComponentOf(TComponent* Component, const TComponent& Root) {
  while (Component != nullptr && Component != &Root && Component->Owner() != &Root)
    Component = Component->Owner();
  return Component;
}

int DesignDepth(TComponent& Component, TComponent& Root) {
  int Depth = 0;
  // A component that is no control, or a control without a parent, counts as lying directly in
  // Root. A button in a panel on the form takes two steps, to the panel and to the form: depth 2.
  // A parent that is a working part is replaced by its designed owner.
  for (TComponent* C = &Component; C != nullptr && C != &Root; ++Depth) {
    auto* Control = dynamic_cast<TControl*>(C);
    C = Control != nullptr && Control->Parent() != nullptr
            ? DesignedComponentOf(Control->Parent(), Root)
            : &Root;
  }
  return Depth;
}

int DesignHeight(TComponent& Component, TComponent& Root) {
  // Level by level, so that a deep tree costs no deep recursion.
  int Height = 0;
  for (std::vector<TComponent*> Level{&Component}; !Level.empty(); ++Height) {
    std::vector<TComponent*> Next;
    for (TComponent* C : Level)
      for (TComponent* Child : DesignChildren(*C, Root)) Next.push_back(Child);
    Level = std::move(Next);
  }
  return Height;
}

void RequireNestingRoom(TComponent& Container, TComponent& Root, int Levels) {
  const int Depth = DesignDepth(Container, Root);
  // Depth + Levels is the depth of the deepest new component and must stay below MaxFormNesting:
  // the form itself, at depth 0, takes at most MaxFormNesting - 1 levels.
  if (Depth + Levels < MaxFormNesting) return;
  throw Exception("components nested deeper than " + std::to_string(MaxFormNesting) + " levels: " +
                  (Depth == 0 ? std::string("the form") : "'" + Container.Name() + "'") + " lies " +
                  std::to_string(Depth) + " levels deep and what would go into it takes " +
                  std::to_string(Levels) + " more");
}

TAlignHeldBack::TAlignHeldBack(const std::vector<TWinControl*>& Containers) {
  std::unordered_set<TWinControl*> Held;
  // Null entries are skipped and a container listed twice is held back once, so the destructor's
  // EnableAlign calls match these one for one. The containers must still exist when it runs.
  for (TWinControl* Container : Containers)
    if (Container != nullptr && Held.insert(Container).second) {
      Container->DisableAlign();
      FContainers.push_back(Container);
    }
}

TAlignHeldBack::~TAlignHeldBack() {
  for (TWinControl* Container : FContainers) Container->EnableAlign();
}

TRect FormRect(const TControl& Control, const TForm& Form) {
  if (&Control == &Form) return {0, 0, Form.ClientWidth(), Form.ClientHeight()};
  TRect R = Control.BoundsRect();
  // BoundsRect is relative to the parent, so each parent's corner is added, working parts
  // included. A button at 5, 5 in a panel at 20, 30 starts at 25, 35.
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
  // Right and Bottom lie outside, so controls that touch do not both claim the shared edge.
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
    // A hidden child, or one not under Point, takes everything inside it out of the search.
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

namespace {

// The first free name Base + N for N from First on; First becomes that N.
std::string FirstFreeName(const TComponent& Root, const std::string& ClassName,
                          const std::function<bool(const std::string&)>& Reserved, int& First) {
  const std::string Base = !ClassName.empty() && (ClassName[0] == 'T' || ClassName[0] == 't')
                               ? ClassName.substr(1)
                               : ClassName;
  for (;; ++First) {
    std::string Name = Base + std::to_string(First);
    if (!ComponentNameTaken(Root, Name) && !(Reserved && Reserved(Name))) return Name;
  }
}

}  // namespace

std::string UniqueComponentName(const TComponent& Root, const std::string& ClassName,
                                const std::function<bool(const std::string&)>& Reserved) {
  int First = 1;
  return FirstFreeName(Root, ClassName, Reserved, First);
}

std::string TComponentNamer::Next(const std::string& ClassName) {
  // The reference writes the search's end back into the map. With KorvoLabel1 and KorvoLabel2
  // taken, the first call gives KorvoLabel3 and leaves 4 for the next.
  int& First = FNextNumber.try_emplace(ClassName, 1).first->second;
  std::string Name = FirstFreeName(FRoot, ClassName, FReserved, First);
  ++First;  // given now: the next search starts after it
  return Name;
}
