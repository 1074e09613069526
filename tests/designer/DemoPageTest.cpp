// The demonstration program's page, built from a new form the way a user builds it: palette
// clicks, drags on the surface (Alt held, so that the grid does not move them), clicks that select,
// and values typed into the inspector. Nothing reaches into the form behind the designer's back.
// Its saved file publishes to the same page as demo/Page.dfm, and the whole build undoes to the
// new form and redoes to the saved file.
#include <fstream>
#include <sstream>

#include "publish/PublishRun.h"
#include "tests/designer/InspectorDriver.h"

namespace designertest {
namespace {

struct TEdit {
  const char* Path;
  const char* Text;  // as typed
};

// What a user does for one control: chooses its class, drags its rectangle (form coordinates,
// inside the container it goes into), then types its values.
struct TPlacement {
  const char* ClassName;
  const char* Name;  // the name it ends with
  TRect InForm;
  std::vector<TEdit> Edits;
};

// The look of the demonstration page's labels.
const std::vector<TEdit> SmallVerdana = {
    {"HtmlFont.FontName", "Verdana"}, {"HtmlFont.FontSize", "-2"}, {"HtmlFont.Default", "[]"}};
// A cell colour of its own: the control stops taking its parent's first.
std::vector<TEdit> OwnColor(const char* Color) {
  return {{"CellFormat.ParentColor", "False"}, {"CellFormat.Color", Color}};
}

std::vector<TEdit> Joined(std::vector<TEdit> A, const std::vector<TEdit>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// A heading above a container: a fixed-size label on a highlighted cell.
std::vector<TEdit> Heading(const char* Caption, const char* Color = "clBtnHighlight") {
  return Joined(
      Joined({{"AutoSize", "False"}, {"Width", "192"}, {"Height", "12"}, {"Caption", Caption}},
             OwnColor(Color)),
      SmallVerdana);
}

TRect At(int Left, int Top, int Width, int Height) {
  return TRect::FromBounds(Left, Top, Width, Height);
}

const std::vector<TPlacement>& DemoPage() {
  static const std::vector<TPlacement> Page = {
      {"TKorvoGroup", "KorvoGroup1", At(8, 20, 192, 77), {}},
      {"TKorvoCell", "KorvoCell1", At(16, 47, 100, 41),
       Joined({{"CellFormat.FixedMinimumSize", "True"}}, OwnColor("clLime"))},
      {"TKorvoLabel", "KorvoLabel1", At(16, 33, 53, 12),
       Joined({{"Caption", "KorvoCell:"}}, SmallVerdana)},
      {"TKorvoImage",
       "KorvoImage1",
       At(216, 20, 273, 381),
       {{"AutoSize", "False"}, {"Stretch", "True"}, {"LocalRoot", "\\"}, {"Border", "0"}}},
      {"TKorvoLabel", "KorvoLabel2", At(216, 8, 273, 12),
       Joined(Heading("KorvoImage:", "15660535"), {{"Width", "273"}})},
      {"TKorvoBorderGroup",
       "KorvoBorderGroup1",
       At(8, 120, 193, 101),
       {{"BorderWidth", "4"}, {"BorderColor", "clBtnShadow"}}},
      {"TKorvoLabel", "KorvoLabel3", At(24, 137, 109, 12),
       Joined({{"Caption", "KorvoGenericControl:"}}, SmallVerdana)},
      {"TKorvoGenericControl",
       "KorvoGenericControl2",
       At(23, 152, 142, 57),
       {{"Name", "KorvoGenericControl2"},
        {"OnGenerateContent", "KorvoGenericControl2GenerateContent"},
        {"UseFont", "False"},
        {"CellFormat.AlignV", "vaMiddle"},
        {"HtmlFont.Default", "[]"}}},
      {"TKorvoLabel", "KorvoLabel4", At(8, 8, 192, 12), Heading("KorvoGroup:")},
      {"TKorvoLabel", "KorvoLabel5", At(8, 108, 192, 12), Heading("KorvoBorderGroup:")},
      {"TKorvoPanel", "KorvoPanel1", At(8, 244, 192, 45),
       Joined({{"AutoSize", "False"}}, OwnColor("clWhite"))},
      {"TKorvoLabel", "KorvoLabel6", At(8, 232, 192, 12), Heading("KorvoPanel:")},
      {"TKorvoLabel", "KorvoLabel7", At(36, 256, 79, 19), {{"HtmlFont.Default", "[]"}}},
      {"TKorvoRepeater",
       "KorvoRepeater1",
       At(8, 316, 182, 81),
       {{"Count", "7"}, {"Width", "182"}, {"OnRepeat", "KorvoRepeater1Repeat"}}},
      {"TKorvoLabel", "KorvoLabel8", At(8, 304, 192, 12), Heading("KorvoRepeater")},
      {"TKorvoLabel",
       "KorvoLabel9",
       At(16, 324, 8, 19),
       {{"Caption", "0"}, {"HtmlFont.Default", "[]"}}},
  };
  return Page;
}

// The form's own values, typed once it is selected.
const std::vector<TEdit> FormEdits = {
    {"Name", "PageForm"},    {"Left", "412"},
    {"Top", "114"},          {"BorderIcons", "[]"},
    {"AutoScroll", "False"}, {"Caption", "KorvoHtml Example 04 - Run-time Properties"},
    {"Scaled", "False"},     {"OnCreate", "FormCreate"},
    {"PixelsPerInch", "96"}, {"TextHeight", "13"},
};

// Publishes a form file with korvo-publish's library; the page's text.
std::string PublishedPage(const std::string& FormFile) {
  TPublishOptions Options;
  Options.FormFile = FormFile;
  Options.Output = "-";
  std::ostringstream Out, Err;
  EXPECT_EQ(RunPublish(Options, TExampleForm{}, Out, Err), PublishOk) << Err.str();
  return Out.str();
}

class DemoPageTest : public InspectorDriver {};

TEST_F(DemoPageTest, TheDemonstrationPageIsBuiltThroughTheInterfaceAlone) {
  const std::string NewText = Text();
  for (const TPlacement& P : DemoPage()) {
    SCOPED_TRACE(P.Name);
    Choose(P.ClassName);
    Drag(P.InForm.Left, P.InForm.Top, P.InForm.Right, P.InForm.Bottom, Qt::AltModifier);
    ASSERT_EQ(Selected().size(), 1u);
    for (const TEdit& E : P.Edits) Edit(E.Path, E.Text);
    EXPECT_EQ(Window->Inspector().LastRefusal(), QString());
    EXPECT_EQ(Selected().front()->Name(), P.Name);
  }
  // The page header keeps the browser from caching the page: its icon is clicked to select it.
  Click(126, 420);
  ASSERT_EQ(Selected().size(), 1u);
  EXPECT_EQ(Selected().front()->Name(), "KorvoHeader1");
  Edit("PreventCache", "True");
  // A click on the form where no control is selects the form.
  Click(505, 445);
  ASSERT_EQ(Selected(), std::vector<TComponent*>{&Form()});
  for (const TEdit& E : FormEdits) Edit(E.Path, E.Text);
  EXPECT_EQ(Window->Inspector().LastRefusal(), QString());

  const std::string Saved = (Folder / "Page.dfm").string();
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(Saved)));
  const std::string SavedText = ReadFile(Saved);
  EXPECT_EQ(PublishedPage(Saved), PublishedPage(KORVO_DEMO_PAGE));

  QUndoStack& Stack = Document().UndoStack();
  while (Stack.canUndo()) Stack.undo();
  EXPECT_EQ(Text(), NewText);
  while (Stack.canRedo()) Stack.redo();
  EXPECT_EQ(Text(), SavedText);
  EXPECT_FALSE(Document().Modified());
}

}  // namespace
}  // namespace designertest
