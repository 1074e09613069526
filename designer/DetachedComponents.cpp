/*
 * Takes components out of a form and later puts the same objects back at the list positions they
 * had. Detach collects the subtrees, notes every index while the lists are still whole, then
 * clears outside references, unparents and gives up ownership. Attach rebuilds in a fixed order:
 * ownership, parents, references. FDetached tells which state holds, and with it whether the
 * destructor has anything to delete.
 */
#include "designer/DetachedComponents.h"

#include <algorithm>
#include <unordered_set>

#include "designer/DesignTree.h"
#include "platform/ClassInfo.h"
#include "platform/Forms.h"

int OwnerIndexOf(const TComponent& Component) {
  const TComponent* Owner = Component.Owner();
  if (Owner == nullptr) return -1;
  for (int I = 0; I < Owner->ComponentCount(); ++I)
    if (Owner->Components(I) == &Component) return I;
  return -1;
}

int ParentIndexOf(const TControl& Control) {
  const TWinControl* Parent = Control.Parent();
  if (Parent == nullptr) return -1;
  for (int I = 0; I < Parent->ControlCount(); ++I)
    if (Parent->Controls(I) == &Control) return I;
  return -1;
}

// With A B C owned and X going to 1, After is B, C; X is appended, then B and C move behind it in
// turn, giving A X B C. A negative Index inserts at the front, one past the end appends.
void InsertComponentAt(TComponent& Owner, TComponent& Component, int Index) {
  std::vector<TComponent*> After;
  for (int I = std::max(Index, 0); I < Owner.ComponentCount(); ++I)
    After.push_back(Owner.Components(I));
  Owner.InsertComponent(&Component);
  // The lists only append, so the ones that belong after it go to the end again. Taking a
  // component out tells the owner, which drops its side of a free-notification link; the link
  // is made whole again (a link too many only costs a notification).
  for (TComponent* C : After) {
    Owner.RemoveComponent(C);
    Owner.InsertComponent(C);
    Owner.FreeNotification(C);
  }
}

void InsertControlAt(TWinControl& Parent, TControl& Control, int Index) {
  std::vector<TControl*> After;
  for (int I = std::max(Index, 0); I < Parent.ControlCount(); ++I)
    After.push_back(Parent.Controls(I));
  for (TControl* C : After) Parent.RemoveControl(C);
  Parent.InsertControl(&Control);
  for (TControl* C : After) Parent.InsertControl(C);
}

TDetachedComponents::~TDetachedComponents() {
  // While attached, the components belong to the form, so nothing is deleted.
  if (!FDetached) return;
  for (auto It = FTops.rbegin(); It != FTops.rend(); ++It) delete *It;
}

void TDetachedComponents::Detach(TForm& Form, const std::vector<TComponent*>& Components) {
  FForm = &Form;
  FOwned.clear();
  FParented.clear();
  FTops.clear();
  std::vector<TComponent*> Leaving;
  std::unordered_set<const TComponent*> LeavingSet;
  // A button listed along with the panel around it turns up twice; the set lets it be recorded
  // once.
  for (TComponent* C : Components)
    for (TComponent* Inside : DesignSubtree(*C, Form))
      if (LeavingSet.insert(Inside).second) Leaving.push_back(Inside);
  auto IsLeaving = [&LeavingSet](const TComponent* C) { return LeavingSet.count(C) > 0; };
  for (TComponent* C : Leaving) {
    FOwned.push_back({C, OwnerIndexOf(*C)});
    auto* Control = dynamic_cast<TControl*>(C);
    // A button in a leaving panel isn't outermost: it keeps its parent and travels with the panel.
    // The parent is first mapped to its designed component, since that is what the leaving set
    // holds.
    const bool Outermost = Control == nullptr || Control->Parent() == nullptr ||
                           !IsLeaving(DesignedComponentOf(Control->Parent(), Form));
    if (!Outermost) continue;
    FTops.push_back(C);
    if (Control != nullptr && Control->Parent() != nullptr)
      FParented.push_back({Control, Control->Parent(), ParentIndexOf(*Control)});
  }
  // Attach needs ascending indexes: for A X Y B, X returns to 1 and then Y to 2. Y first would end
  // up behind B.
  std::sort(FOwned.begin(), FOwned.end(),
            [](const TOwned& A, const TOwned& B) { return A.OwnerIndex < B.OwnerIndex; });
  // Comparing parent addresses merely groups siblings; what matters is the index order within a
  // parent.
  std::sort(FParented.begin(), FParented.end(), [](const TParented& A, const TParented& B) {
    return A.Parent != B.Parent ? A.Parent < B.Parent : A.ParentIndex < B.ParentIndex;
  });
  ClearReferences(LeavingSet);
  // Last first, so every index recorded above still holds when they come back first first.
  const TAlignHeldBack HeldBack(Parents());
  for (auto It = FParented.rbegin(); It != FParented.rend(); ++It) It->Control->SetParent(nullptr);
  for (auto It = FOwned.rbegin(); It != FOwned.rend(); ++It) Form.RemoveComponent(It->Component);
  FDetached = true;
}

void TDetachedComponents::Attach() {
  if (!FDetached) return;
  for (const TOwned& O : FOwned) InsertComponentAt(*FForm, *O.Component, O.OwnerIndex);
  const TAlignHeldBack HeldBack(Parents());
  for (const TParented& P : FParented) InsertControlAt(*P.Parent, *P.Control, P.ParentIndex);
  for (const TReference& R : FReferences) R.Property->SetReference(*R.Holder, R.Target);
  FReferences.clear();
  FDetached = false;
}

std::vector<TWinControl*> TDetachedComponents::Parents() const {
  std::vector<TWinControl*> Parents;
  for (const TParented& P : FParented) Parents.push_back(P.Parent);
  return Parents;
}

// The holders searched are the form itself and the components that stay. References between two
// leaving components remain set, as both ends travel together. Holders without class info are
// skipped.
void TDetachedComponents::ClearReferences(const std::unordered_set<const TComponent*>& Leaving) {
  FReferences.clear();
  auto IsLeaving = [&Leaving](const TComponent* C) { return Leaving.count(C) > 0; };
  std::vector<TComponent*> Staying{FForm};
  for (int I = 0; I < FForm->ComponentCount(); ++I)
    if (!IsLeaving(FForm->Components(I))) Staying.push_back(FForm->Components(I));
  for (TComponent* Holder : Staying) {
    const TClassInfo* Info = FindClassInfo(*Holder);
    if (Info == nullptr) continue;
    for (const auto& Property : Info->Properties()) {
      const auto* Reference = dynamic_cast<const TReferencePropertyInfo*>(Property.get());
      if (Reference == nullptr) continue;
      TComponent* Target = Reference->Reference(*Holder);
      if (Target == nullptr || !IsLeaving(Target)) continue;
      FReferences.push_back({Holder, Reference, Target});
      Reference->SetReference(*Holder, nullptr);
    }
  }
}
