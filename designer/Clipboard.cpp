#include "designer/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignTree.h"
#include "designer/PasteCommand.h"
#include "platform/ClassInfo.h"
#include "platform/FormFileParser.h"
#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"

namespace {

// A paste that keeps landing on copies stops moving after this many steps.
constexpr int MaxPasteSteps = 64;

// Every object of the pasted text, each parent before its children.
std::vector<TFormObject*> AllObjects(std::vector<TFormObject>& Objects) {
  std::vector<TFormObject*> All;
  All.reserve(Objects.size());
  for (TFormObject& O : Objects) All.push_back(&O);
  for (size_t I = 0; I < All.size(); ++I)
    for (TFormObject& Child : All[I]->Children) All.push_back(&Child);
  return All;
}

// Whether the dotted property Path of a class holds a component reference.
bool IsReference(const std::string& ClassName, const std::string& Path) {
  const TClassInfo* Info = FindClassInfo(ClassName);
  size_t Start = 0;
  while (Info != nullptr) {
    const size_t Dot = Path.find('.', Start);
    const TPropertyInfo* Property = Info->FindProperty(std::string_view(Path).substr(
        Start, Dot == std::string::npos ? std::string::npos : Dot - Start));
    if (Property == nullptr) return false;
    if (Dot == std::string::npos) return Property->Kind() == pkReference;
    if (Property->Kind() != pkObject) return false;
    Info = &static_cast<const TObjectPropertyInfo*>(Property)->ObjectClass();
    Start = Dot + 1;
  }
  return false;
}

// How many levels the deepest of the objects takes: 1 for objects without children. The parser
// bounds the nesting, and with it the recursion.
int TextHeight(const std::vector<TFormObject>& Objects) {
  int Height = 0;
  for (const TFormObject& O : Objects) Height = std::max(Height, 1 + TextHeight(O.Children));
  return Height;
}

// Gives every object a name free in the form and among the others; references to a renamed
// object follow it.
void MakeNamesUnique(std::vector<TFormObject>& Objects, const TForm& Form) {
  const std::vector<TFormObject*> All = AllObjects(Objects);
  // Names the paste keeps are reserved first, so that no renamed one takes them.
  std::unordered_set<std::string> Reserved;
  std::vector<TFormObject*> Renaming;
  for (TFormObject* O : All) {
    if (!O->Name.empty() && !ComponentNameTaken(Form, O->Name) &&
        Reserved.insert(LowerCase(O->Name)).second)
      continue;
    Renaming.push_back(O);
  }
  std::map<std::string, std::string> Renamed;  // folded old name: new name
  TComponentNamer Namer(
      Form, [&Reserved](const std::string& N) { return Reserved.count(LowerCase(N)) != 0; });
  for (TFormObject* O : Renaming) {
    const std::string Name = Namer.Next(O->ClassName);
    Reserved.insert(LowerCase(Name));
    if (!O->Name.empty()) Renamed.emplace(LowerCase(O->Name), Name);
    O->Name = Name;
  }
  for (TFormObject* O : All)
    for (TFormProperty& P : O->Properties) {
      if (P.Value.Kind != fvIdent) continue;
      const auto It = Renamed.find(LowerCase(P.Value.Text));
      if (It != Renamed.end() && IsReference(O->ClassName, P.Name)) P.Value.Text = It->second;
    }
}

// Moves the pasted controls by Step down and right while one lies exactly on a control beside
// it that was there before. The rectangles of those are looked up, not searched: a paste of
// thousands of copies onto their originals takes as long as reading them.
void MoveOffCovered(const std::vector<TComponent*>& Pasted, TForm& Form, int Step) {
  using TPlace = std::tuple<const TComponent*, int, int, int, int>;  // container, edges
  std::vector<std::pair<TControl*, TComponent*>> Controls;           // with their container
  std::unordered_set<const TControl*> Moving;
  for (TComponent* C : Pasted)
    if (auto* Control = dynamic_cast<TControl*>(C); Control != nullptr && Control->Parent()) {
      Controls.emplace_back(Control, DesignedComponentOf(Control->Parent(), Form));
      Moving.insert(Control);
    }
  std::set<TPlace> Beside;
  std::unordered_set<TComponent*> Containers;
  for (const auto& [Control, Container] : Controls)
    if (Containers.insert(Container).second)
      for (TControl* Other : DesignChildControls(*Container, Form))
        if (Moving.count(Other) == 0) {
          const TRect R = Other->BoundsRect();
          Beside.emplace(Container, R.Left, R.Top, R.Right, R.Bottom);
        }
  auto Covers = [&] {
    for (const auto& [Control, Container] : Controls) {
      const TRect R = Control->BoundsRect();
      if (Beside.count({Container, R.Left, R.Top, R.Right, R.Bottom}) != 0) return true;
    }
    return false;
  };
  for (int I = 0; I < MaxPasteSteps && Covers(); ++I)
    for (const auto& [Control, Container] : Controls)
      Control->SetBounds(Control->Left() + Step, Control->Top() + Step, Control->Width(),
                         Control->Height());
}

}  // namespace

std::string SelectionFormText(TForm& Form, const TDesignSelection& Selection) {
  std::vector<TComponent*> Copied;
  for (TComponent* C : Selection.Components()) {
    if (C == &Form) continue;
    bool Inside = false;
    for (TComponent* P = C; !Inside && P != nullptr && P != &Form;) {
      auto* Control = dynamic_cast<TControl*>(P);
      P = Control != nullptr && Control->Parent() != nullptr
              ? DesignedComponentOf(Control->Parent(), Form)
              : nullptr;
      Inside = P != nullptr && P != &Form && Selection.Contains(P);
    }
    if (!Inside) Copied.push_back(C);
  }
  // In the form's order, as the file lists them, whatever order they were picked in.
  const std::vector<TComponent*> Order = DesignSubtree(Form, Form);
  std::stable_sort(Copied.begin(), Copied.end(), [&Order](TComponent* A, TComponent* B) {
    return std::find(Order.begin(), Order.end(), A) < std::find(Order.begin(), Order.end(), B);
  });
  return Copied.empty() ? std::string() : WriteChildComponents(Form, Copied);
}

TWinControl& PasteContainer(TForm& Form, const TDesignSelection& Selection) {
  if (Selection.Components().size() != 1) return Form;
  auto* Control = dynamic_cast<TControl*>(Selection.Components().front());
  if (Control == nullptr || Control == &Form) return Form;
  if (auto* Container = dynamic_cast<TWinControl*>(Control);
      Container != nullptr && IsDesignContainer(*Container))
    return *Container;
  auto* Parent = dynamic_cast<TWinControl*>(DesignedComponentOf(Control->Parent(), Form));
  return Parent != nullptr ? *Parent : Form;
}

std::vector<TComponent*> PasteFormText(TDesignDocument& Document, TWinControl& Container,
                                       const std::string& Text, int Step) {
  TForm& Form = Document.Form();
  // No file: messages name the line and column of the pasted text.
  std::vector<TFormObject> Objects = ParseFormObjects(Text, {});
  RequireNestingRoom(Container, Form, TextHeight(Objects));
  MakeNamesUnique(Objects, Form);
  TFormReadOptions Options;
  Options.FileName.clear();
  // Handlers are the form's code, which the designer does not have: their names stay unbound.
  Options.OnWarning = [](const std::string&) {};
  std::vector<TComponent*> Pasted;
  {
    // Every position read or moved would align all the container's children again.
    const TAlignHeldBack HeldBack({&Container});
    Pasted = ReadChildComponents(Form, Container, std::move(Objects), Options);
    MoveOffCovered(Pasted, Form, Step);
  }
  Document.UndoStack().push(new TPasteCommand(Document, Pasted));
  return Pasted;
}

void CopySelection(TDesignDocument& Document, const TDesignSelection& Selection) {
  const std::string Text = SelectionFormText(Document.Form(), Selection);
  if (!Text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

void PasteClipboard(TDesignDocument& Document, TDesignSelection& Selection, int Step) {
  const std::string Text = QGuiApplication::clipboard()->text().toStdString();
  TWinControl& Container = PasteContainer(Document.Form(), Selection);
  Selection.Set(PasteFormText(Document, Container, Text, Step));
}
