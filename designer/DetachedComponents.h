// TDetachedComponents: designed components taken out of their form, kept whole, and put back
// exactly where they were. Deleting and placing are undone with it: a component that comes back
// is the very object that left (so every other undo step that points at it stays valid), at its
// old place in its owner's list and its parent's list (so the form file is written in the old
// order), with the references to it that the form held.
#pragma once

#include <unordered_set>
#include <vector>

#include "platform/Controls.h"

class TForm;
class TReferencePropertyInfo;

class TDetachedComponents {
 public:
  TDetachedComponents() = default;
  TDetachedComponents(const TDetachedComponents&) = delete;
  TDetachedComponents& operator=(const TDetachedComponents&) = delete;
  // Destroys the components while they are out of the form: then nothing else has them.
  ~TDetachedComponents();

  // Takes Components, each with everything designed inside it, out of Form: out of the form's
  // ownership and off their parents. References that the rest of the form holds to them are
  // cleared. Components inside another of Components go with it.
  void Detach(TForm& Form, const std::vector<TComponent*>& Components);
  // Puts them back where they were and restores the cleared references.
  void Attach();
  bool IsDetached() const { return FDetached; }

 private:
  struct TOwned {
    TComponent* Component;
    int OwnerIndex;
  };
  struct TParented {
    TControl* Control;
    TWinControl* Parent;
    int ParentIndex;
  };
  struct TReference {
    TComponent* Holder;
    const TReferencePropertyInfo* Property;
    TComponent* Target;
  };

  void ClearReferences(const std::unordered_set<const TComponent*>& Leaving);
  // The containers the outermost controls leave and come back to: each aligns once, not once
  // per control.
  std::vector<TWinControl*> Parents() const;

  TForm* FForm = nullptr;
  std::vector<TOwned> FOwned;        // every component taken out, by ascending old index
  std::vector<TParented> FParented;  // the outermost controls, by ascending parent index
  std::vector<TComponent*> FTops;    // the outermost components: what destruction deletes
  std::vector<TReference> FReferences;
  bool FDetached = false;
};

// Inserts Component into Owner's list at Index, the components after it keeping their order.
void InsertComponentAt(TComponent& Owner, TComponent& Component, int Index);
// Inserts Control into Parent's child list at Index (Parent's own list: no redirection into an
// inner part), the children after it keeping their order.
void InsertControlAt(TWinControl& Parent, TControl& Control, int Index);
// Control's position in its parent's child list; -1 without a parent.
int ParentIndexOf(const TControl& Control);
// Component's position in its owner's list; -1 without an owner.
int OwnerIndexOf(const TComponent& Component);
