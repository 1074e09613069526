/*
 * Turns the form text compiled into the program into a live page. The design is read into an empty
 * form, the components the code needs are looked up by name and class, and the creation handler
 * runs last. Handlers are registered under their names, so the design text and this code must
 * agree on handler and component names alike.
 */
#include "demo/Page.h"

#include "demo/PageFormResource.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"

TPageForm::TPageForm(TComponent* AOwner) : TForm(AOwner) {}

const TClassInfo& TPageForm::Published() {
  using T = TPageForm;
  static const auto Info =
      TClassInfo::Derived<T, TForm>("TPageForm")
          .Method("FormCreate", &T::FormCreate)
          .Method("KorvoGenericControl2GenerateContent", &T::KorvoGenericControl2GenerateContent)
          .Method("KorvoRepeater1Repeat", &T::KorvoRepeater1Repeat);
  return Info;
}

void TPageForm::LoadDesign() {
  // Counting components instead of keeping a flag lets a form emptied by a failed binding be
  // loaded again.
  if (ComponentCount() > 0)
    throw EInvalidOperation("The page form \"" + Name() + "\" has its components already");
  // Classes must be registered before the read, which creates components from the class names in
  // the text.
  RegisterKorvoClasses();
  RegisterClass(Published());
  TFormReadOptions Options;
  Options.FileName = PageFormFileName;
  ReadRootComponent(*this, PageFormText(), Options);
  try {
    BindComponents();
  } catch (...) {
    // A design without the components the handlers and the editor work with is of no use;
    // leave the form empty rather than half-bound.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    throw;
  }
  // Runs after binding, so the creation handler finds the component fields set.
  DoCreate();
}

std::unique_ptr<TPageForm> LoadExamplePage() {
  auto Page = std::make_unique<TPageForm>(nullptr);
  Page->LoadDesign();
  return Page;
}

template <typename T>
T* TPageForm::Component(const std::string& Name) const {
  TComponent* Found = FindComponent(Name);
  // A cast of null gives null, so a missing component and one of the wrong class both reach the
  // throw, which tells them apart by Found.
  if (T* Typed = dynamic_cast<T*>(Found)) return Typed;
  throw Exception(std::string(PageFormFileName) + ": the page form needs the component " + Name +
                  " of class " + ClassInfoOf<T>().ClassName() +
                  (Found == nullptr ? ", which is missing" : ", found " + Found->ClassName()));
}

void TPageForm::BindComponents() {
  // Filled locally because LoadDesign deletes the components when a lookup fails: fields set
  // halfway would then point at destroyed objects.
  TComponents Found;
  Found.KorvoGroup1 = Component<TKorvoGroup>("KorvoGroup1");
  Found.KorvoCell1 = Component<TKorvoCell>("KorvoCell1");
  Found.KorvoLabel1 = Component<TKorvoLabel>("KorvoLabel1");
  Found.KorvoImage1 = Component<TKorvoImage>("KorvoImage1");
  Found.KorvoBorderGroup1 = Component<TKorvoBorderGroup>("KorvoBorderGroup1");
  Found.KorvoLabel3 = Component<TKorvoLabel>("KorvoLabel3");
  Found.KorvoGenericControl2 = Component<TKorvoGenericControl>("KorvoGenericControl2");
  Found.KorvoPanel1 = Component<TKorvoPanel>("KorvoPanel1");
  Found.KorvoLabel7 = Component<TKorvoLabel>("KorvoLabel7");
  Found.KorvoLabel4 = Component<TKorvoLabel>("KorvoLabel4");
  Found.KorvoLabel5 = Component<TKorvoLabel>("KorvoLabel5");
  Found.KorvoLabel6 = Component<TKorvoLabel>("KorvoLabel6");
  Found.KorvoRepeater1 = Component<TKorvoRepeater>("KorvoRepeater1");
  Found.KorvoLabel9 = Component<TKorvoLabel>("KorvoLabel9");
  Found.KorvoLabel8 = Component<TKorvoLabel>("KorvoLabel8");
  Found.KorvoLabel2 = Component<TKorvoLabel>("KorvoLabel2");
  Found.KorvoHtmlGenerator1 = Component<TKorvoHtmlGenerator>("KorvoHtmlGenerator1");
  Found.KorvoHeader1 = Component<TKorvoHeader>("KorvoHeader1");
  FComponents = Found;
}

void TPageForm::FormCreate(TObject* Sender) { Show(); }

void TPageForm::KorvoGenericControl2GenerateContent(std::string& ioContent) {
  // Replaces whatever text came in and asks the source anew at each call, so later edits are
  // picked up.
  ioContent = FContentSource != nullptr ? FContentSource->HtmlText() : std::string();
}

// A call made before binding finds the label field null and does nothing.
void TPageForm::KorvoRepeater1Repeat(int inIndex, bool& outStop) {
  // Only the caption: the repeater's own decision to stop stands.
  if (FComponents.KorvoLabel9 != nullptr) FComponents.KorvoLabel9->SetCaption(IntToStr(inIndex));
}
