// TPageForm: the example page of the demonstration program.
//
// One instance of each kit control, each headed by a caption label, with an HTML generator and
// a header; the layout is the form file Page.dfm, compiled into the program (PageFormResource.h).
// The form adds three handlers: it shows itself when created, it takes the generic control's
// content from a content source (the property editor's HTML text), and it writes the repeater's
// copy number into the repeated label.
//
// The form needs no windowing system: the property editor shows it through a desktop window,
// and the headless publisher reads and publishes the very same form.
#pragma once

#include <memory>
#include <string>

#include "platform/ClassInfo.h"
#include "platform/Forms.h"

class TKorvoBorderGroup;
class TKorvoCell;
class TKorvoGenericControl;
class TKorvoGroup;
class TKorvoHeader;
class TKorvoHtmlGenerator;
class TKorvoImage;
class TKorvoLabel;
class TKorvoPanel;
class TKorvoRepeater;

// Where the generic control's content comes from.
class TPageContentSource {
 public:
  virtual ~TPageContentSource() = default;
  // The HTML text to write into the page as it is: lines joined by CR LF, no line break added
  // after the last line.
  virtual std::string HtmlText() const = 0;
};

class TPageForm : public TForm {
 public:
  // An empty form; LoadDesign gives it its components. Kept apart so that a desktop window can
  // become the form's host before the form shows itself.
  explicit TPageForm(TComponent* AOwner);

  // Reads the form's design (the compiled-in Page.dfm) into this form, binds the component
  // fields, then fires OnCreate, whose handler shows the form. Raises EReadError naming the file,
  // line and cause when the design does not read, and Exception when it lacks one of the
  // components the form works with; the form is then left without components.
  void LoadDesign();

  // Not owned; null gives the generic control an empty content.
  const TPageContentSource* ContentSource() const { return FContentSource; }
  void SetContentSource(const TPageContentSource* Value) { FContentSource = Value; }

  // The components, as the design names them; null before LoadDesign.
  TKorvoGroup* KorvoGroup1() const { return FComponents.KorvoGroup1; }
  TKorvoCell* KorvoCell1() const { return FComponents.KorvoCell1; }
  TKorvoLabel* KorvoLabel1() const { return FComponents.KorvoLabel1; }
  TKorvoImage* KorvoImage1() const { return FComponents.KorvoImage1; }
  TKorvoBorderGroup* KorvoBorderGroup1() const { return FComponents.KorvoBorderGroup1; }
  TKorvoLabel* KorvoLabel3() const { return FComponents.KorvoLabel3; }
  TKorvoGenericControl* KorvoGenericControl2() const { return FComponents.KorvoGenericControl2; }
  TKorvoPanel* KorvoPanel1() const { return FComponents.KorvoPanel1; }
  TKorvoLabel* KorvoLabel7() const { return FComponents.KorvoLabel7; }
  TKorvoLabel* KorvoLabel4() const { return FComponents.KorvoLabel4; }
  TKorvoLabel* KorvoLabel5() const { return FComponents.KorvoLabel5; }
  TKorvoLabel* KorvoLabel6() const { return FComponents.KorvoLabel6; }
  TKorvoRepeater* KorvoRepeater1() const { return FComponents.KorvoRepeater1; }
  TKorvoLabel* KorvoLabel9() const { return FComponents.KorvoLabel9; }
  TKorvoLabel* KorvoLabel8() const { return FComponents.KorvoLabel8; }
  TKorvoLabel* KorvoLabel2() const { return FComponents.KorvoLabel2; }
  TKorvoHtmlGenerator* KorvoHtmlGenerator1() const { return FComponents.KorvoHtmlGenerator1; }
  TKorvoHeader* KorvoHeader1() const { return FComponents.KorvoHeader1; }

  // Published handlers, bound by name from the design.
  void FormCreate(TObject* Sender);
  void KorvoGenericControl2GenerateContent(std::string& ioContent);
  void KorvoRepeater1Repeat(int inIndex, bool& outStop);

  static const TClassInfo& Published();

 private:
  // Points the fields at the components read; raises Exception naming the first one missing,
  // leaving the fields as they were.
  void BindComponents();
  template <typename T>
  T* Component(const std::string& Name) const;

  // The fields, set together once every component is found.
  struct TComponents {
    TKorvoGroup* KorvoGroup1 = nullptr;
    TKorvoCell* KorvoCell1 = nullptr;
    TKorvoLabel* KorvoLabel1 = nullptr;
    TKorvoImage* KorvoImage1 = nullptr;
    TKorvoBorderGroup* KorvoBorderGroup1 = nullptr;
    TKorvoLabel* KorvoLabel3 = nullptr;
    TKorvoGenericControl* KorvoGenericControl2 = nullptr;
    TKorvoPanel* KorvoPanel1 = nullptr;
    TKorvoLabel* KorvoLabel7 = nullptr;
    TKorvoLabel* KorvoLabel4 = nullptr;
    TKorvoLabel* KorvoLabel5 = nullptr;
    TKorvoLabel* KorvoLabel6 = nullptr;
    TKorvoRepeater* KorvoRepeater1 = nullptr;
    TKorvoLabel* KorvoLabel9 = nullptr;
    TKorvoLabel* KorvoLabel8 = nullptr;
    TKorvoLabel* KorvoLabel2 = nullptr;
    TKorvoHtmlGenerator* KorvoHtmlGenerator1 = nullptr;
    TKorvoHeader* KorvoHeader1 = nullptr;
  };

  const TPageContentSource* FContentSource = nullptr;
  TComponents FComponents;
};

// A new page form with its design loaded (LoadDesign): the example page as a program that never
// shows it, the headless publisher, takes it.
std::unique_ptr<TPageForm> LoadExamplePage();
