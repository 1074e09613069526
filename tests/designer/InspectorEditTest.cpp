// Property edits through the inspector, as a user makes them: the row of a property (found by
// its dotted path, the rows' Qt::UserRole data), its value typed into column 1 and confirmed with
// Enter. Each edit is one undoable step; a refused value leaves the component and its file as
// they were and says why.
#include "platform/PropertyAccess.h"
#include "tests/designer/InspectorDriver.h"

namespace designertest {
namespace {

using InspectorEditTest = InspectorDriver;

struct TEditCase {
  const char* ClassName;
  const char* Path;
  const char* Text;      // as typed
  const char* Expected;  // as the form file writes it afterwards
};

// One property of each kind, and two whose write accessors change their neighbours.
const TEditCase EditCases[] = {
    {"TKorvoLabel", "Left", "72", "72"},
    {"TKorvoLabel", "AutoSize", "False", "False"},
    {"TKorvoLabel", "Caption", "It's", "'It''s'"},
    {"TKorvoBorderGroup", "BorderColor", "clLime", "clLime"},
    {"TKorvoLabel", "CellFormat.AlignV", "vaBottom", "vaBottom"},
    {"TKorvoLabel", "HtmlFont.FontStyle", "[fsBold]", "[fsBold]"},
    {"TKorvoLabel", "HtmlLink.Href", "next.html", "'next.html'"},
    {"TKorvoBorderGroup", "Borders", "[tbLeft, tbTop]", "[tbLeft, tbTop]"},
    {"TKorvoLabel", "OnGetHtml", "LabelGetHtml", "LabelGetHtml"},
    // Write accessors that change more than their property: the undo gives all of it back.
    {"TKorvoLabel", "HtmlFont.FontColor", "clRed", "clRed"},
    {"TKorvoPanel", "Align", "alClient", "alClient"},
};

TEST_F(InspectorEditTest, EveryKindOfPropertyIsAnUndoableStep) {
  for (const TEditCase& Case : EditCases) {
    SCOPED_TRACE(Case.Path);
    Document().New();
    TComponent* Target = Place(Case.ClassName, 16, 16, 200, 120);
    const std::string Before = Text();
    Edit(Case.Path, Case.Text);
    EXPECT_EQ(PropertyValueText(*Target, Case.Path), Case.Expected);
    EXPECT_EQ(Window->Inspector().LastRefusal(), QString());
    const std::string After = Text();
    EXPECT_NE(After, Before);
    Document().UndoStack().undo();
    EXPECT_EQ(Text(), Before);
    Document().UndoStack().redo();
    EXPECT_EQ(Text(), After);
  }
}

TEST_F(InspectorEditTest, ARefusedValueChangesNothingAndSaysWhy) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 200, 120);
  Place("TKorvoCell", 16, 160, 64, 200);
  const std::string Before = Text();
  const int Steps = Document().UndoStack().count();
  Window->Selection().Select(Label);
  for (const auto& [Path, Text] :
       {std::pair{"Left", "x12"}, std::pair{"CellFormat.AlignV", "vaNone"},
        std::pair{"Name", "KorvoCell1"}, std::pair{"Name", "1st"}}) {
    SCOPED_TRACE(std::string(Path) + " = " + Text);
    Edit(Path, Text);
    EXPECT_FALSE(Window->Inspector().LastRefusal().isEmpty());
    EXPECT_EQ(this->Text(), Before);
    EXPECT_EQ(Document().UndoStack().count(), Steps);
  }
  EXPECT_EQ(Label->Name(), "KorvoLabel1");
}

}  // namespace
}  // namespace designertest
