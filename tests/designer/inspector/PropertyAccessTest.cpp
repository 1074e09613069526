// Reading and setting properties by dotted path and form-file value text: the designer's
// inspector and its undo steps go through nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "platform/PropertyAccess.h"
#include "tests/platform/FormFileFixtures.h"

namespace {

// A fixture form with every kind of property away from its default; its handlers are kept by
// name, unbound, as the designer reads forms without their code.
const char* const FilledForm = R"(object Form1: TFixtureForm
  object Label2: TFixtureControl
  end
  object Label1: TFixtureControl
    Left = 1
    Anchors = [akLeft, akTop, akRight]
    Caption = 'It''s'#13#10'here'
    Color = clLime
    Cursor = crHandPoint
    Count = 0
    Flag = True
    Ratio = 0.25
    Shape = shTriangle
    Sides = [sdLeft, sdTop]
    Format.Shape = shSquare
    Format.Color = $00EEF5F7
    Format.Font.Name = 'Arial'
    Lines.Strings = (
      'a'
      'b''c')
    Buddy = Label2
    OnClick = Label1Click
    Visible = False
  end
end
)";

// The empty OnWarning handler keeps a handler name without code behind it, such as Label1Click,
// from ending the read. Each call builds a new form that the caller owns, so a test may change it
// freely, and a component found in it must not be used after the form is gone.
std::unique_ptr<TComponent> ReadFilledForm() {
  TFormReadOptions Options;
  Options.OnWarning = [](const std::string&) {};
  return ReadComponent(FilledForm, Options);
}

// Every dotted path a class publishes, sub-objects' properties included.
void CollectPaths(const TClassInfo& Info, const std::string& Prefix,
                  std::vector<std::pair<std::string, TPropertyKind>>& Paths) {
  // The walk is depth first: Format yields "Format", then paths such as "Format.Font" and
  // "Format.Font.Name". Object properties are listed themselves too, ahead of what they hold, so
  // that the caller can check how they are refused.
  for (const auto& Property : Info.Properties()) {
    const std::string Path = Prefix + Property->Name();
    Paths.push_back({Path, Property->Kind()});
    // The kind is what makes the downcast valid: ObjectClass() is reached only for a property that
    // reports pkObject.
    if (Property->Kind() == pkObject)
      CollectPaths(static_cast<const TObjectPropertyInfo&>(*Property).ObjectClass(), Path + ".",
                   Paths);
  }
}

// Reads every property of Component and sets it to the text read; the form must write the same.
void ExpectRoundTrips(TComponent& Component, TComponent& Root) {
  // Name is put in by hand ahead of the collected paths, so a component's name goes through the
  // same check as its other properties.
  std::vector<std::pair<std::string, TPropertyKind>> Paths{{std::string(NamePath), pkString}};
  CollectPaths(*FindClassInfo(Component), "", Paths);
  // The text is taken once for the whole root, not for Component alone. A set that disturbs
  // another component therefore shows up as well, and a small drift cannot build up unnoticed over
  // the paths.
  const std::string Before = WriteComponent(Root);
  for (const auto& [Path, Kind] : Paths) {
    const std::string Where = Component.ClassName() + "." + Path;
    // An object property has no text of its own, so reading it must throw. There is nothing to set
    // back, and its sub-properties follow as paths of their own.
    if (Kind == pkObject) {
      EXPECT_THROW(PropertyValueText(Component, Path), Exception) << Where;
      continue;
    }
    // The text goes back exactly as it was read. For an unset event or reference that is an empty
    // string, which must be accepted and leave the property unset.
    const std::string Text = PropertyValueText(Component, Path);
    EXPECT_NO_THROW(SetPropertyValueText(Component, Path, Text)) << Where << " = " << Text;
    EXPECT_EQ(WriteComponent(Root), Before) << Where << " = " << Text;
  }
}

// The classes the kit registers, and the fixture classes with one property of every kind.
const char* const RegisteredClassNames[] = {"TForm",
                                            "TKorvoHtmlGenerator",
                                            "TKorvoHeader",
                                            "TKorvoLabel",
                                            "TKorvoGenericControl",
                                            "TKorvoCell",
                                            "TKorvoImage",
                                            "TKorvoGroup",
                                            "TKorvoPanel",
                                            "TKorvoBorderGroup",
                                            "TKorvoRepeater",
                                            "TFixtureControl",
                                            "TFixturePanel",
                                            "TFixtureComposite",
                                            "TFixtureOwnerBox",
                                            "TFixtureWidget"};

// Finding a class by name and reading a form both depend on the registration. SetUp runs before
// each test, so both registration functions are called repeatedly in one process and have to bear
// that.
class PropertyAccess : public testing::Test {
 protected:
  void SetUp() override {
    RegisterKorvoClasses();
    RegisterFixtureClasses();
  }
};

TEST_F(PropertyAccess, EveryPublishedPropertyOfEveryClassRoundTripsThroughItsText) {
  for (const char* ClassName : RegisteredClassNames) {
    const TClassInfo* Info = FindClassInfo(ClassName);
    ASSERT_NE(Info, nullptr) << ClassName;
    // Every class gets a new form, which lets the same component name serve each time. The form is
    // the owner passed to Create, so the raw pointer below is not deleted here.
    TForm Made(nullptr);
    Made.SetName("Form1");
    TComponent* Component = Info->Create(&Made);
    Component->SetName("Component1");
    // Not every listed class needs to be a control. One that isn't gets an owner only, and the
    // cast decides which case applies.
    if (auto* Control = dynamic_cast<TControl*>(Component)) Control->SetParent(&Made);
    // As a form file gives it: a new label takes its size from its caption only once loaded.
    const std::unique_ptr<TComponent> Form = ReadComponent(WriteComponent(Made));
    // The check runs on the copy that was read back, looked up by the name given above; Made
    // serves only to produce the text.
    ExpectRoundTrips(*Form->FindComponent("Component1"), *Form);
  }
  // The form itself, and a form whose values are all away from their defaults.
  TForm Form(nullptr);
  Form.SetName("Form1");
  // Here component and root are the same object, which also covers setting the name of the form
  // itself.
  ExpectRoundTrips(Form, Form);
  const std::unique_ptr<TComponent> Filled = ReadFilledForm();
  ExpectRoundTrips(*Filled->FindComponent("Label1"), *Filled);
}

TEST_F(PropertyAccess, ReadsEachKindAsTheFormFileWritesIt) {
  const std::unique_ptr<TComponent> Form = ReadFilledForm();
  TComponent& Label1 = *Form->FindComponent("Label1");
  // A value reads in its written form, not in the spelling it was given: $00EEF5F7 has no colour
  // name here and comes back as 0xEE * 65536 + 0xF5 * 256 + 0xF7 = 15660535. Paths are matched
  // without regard to case, the list answers to both "Lines" and "Lines.Strings", and an event
  // without a handler reads as empty text.
  const std::pair<const char*, const char*> Cases[] = {
      {"Name", "Label1"},
      {"Left", "1"},
      {"Flag", "True"},
      {"Ratio", "0.25"},
      {"Caption", "'It''s'#13#10'here'"},
      {"Color", "clLime"},
      {"Cursor", "crHandPoint"},
      {"Shape", "shTriangle"},
      {"Sides", "[sdLeft, sdTop]"},
      {"Format.Color", "15660535"},
      {"format.font.name", "'Arial'"},
      {"Lines", "( 'a' 'b''c' )"},
      {"Lines.Strings", "( 'a' 'b''c' )"},
      {"Buddy", "Label2"},
      {"OnClick", "Label1Click"},
      {"OnMeasure", ""},
      {"Count", "0"},  // written although a file leaves the default out
  };
  for (const auto& [Path, Text] : Cases) EXPECT_EQ(PropertyValueText(Label1, Path), Text) << Path;
  // An unknown name fails, and so does a path that goes on past a plain value: Left is an integer
  // and has nothing below it.
  EXPECT_THROW(PropertyValueText(Label1, "NoSuch"), Exception);
  EXPECT_THROW(PropertyValueText(Label1, "Left.Right"), Exception);
}

// One change per case: the property's new text and the line the form file then holds.
struct TSetCase {
  const char* Path;
  // The text uses form-file syntax, so strings carry their own quotes, while component and handler
  // names stand bare.
  const char* Text;
  const char* Read;     // PropertyValueText afterwards
  const char* Written;  // the line WriteComponent writes, empty when none
};

TEST_F(PropertyAccess, SetsEachKindFromItsText) {
  // Several cases show input being normalised: $10 is hexadecimal and reads as 16, "3" becomes 3.0
  // for a floating-point property, 'a' + 'b'#9 is joined into one string, and SHSQUARE takes the
  // declared spelling. A reference is cleared by empty text as well as by nil. An empty set is
  // still written, as Sides = [].
  const TSetCase Cases[] = {
      {"Left", "-7", "-7", "Left = -7"},
      {"Left", "$10", "16", "Left = 16"},
      {"Flag", "false", "False", ""},
      {"Ratio", "3", "3.0", "Ratio = 3.0"},
      {"Caption", "'a' + 'b'#9", "'ab'#9", "Caption = 'ab'#9"},
      {"Color", "clRed", "clRed", "Color = clRed"},
      {"Color", "$00123456", "1193046", "Color = 1193046"},
      {"Shape", "SHSQUARE", "shSquare", "Shape = shSquare"},
      {"Sides", "[]", "[]", "Sides = []"},
      {"Format.Font.Height", "-20", "-20", "Format.Font.Height = -20"},
      {"Lines", "( 'x' )", "( 'x' )", "Lines.Strings = (\n      'x')"},
      {"Lines", "( )", "( )", ""},
      {"Buddy", "", "", ""},
      {"Buddy", "nil", "", ""},
      {"OnClick", "Label1Clicked", "Label1Clicked", "OnClick = Label1Clicked"},
      {"OnClick", "", "", ""},
      {"Name", "Caption1", "Caption1", "object Caption1: TFixtureControl"},
  };
  for (const TSetCase& Case : Cases) {
    // Each case starts from a newly read form, so the earlier of two cases on the same property
    // cannot influence the later one.
    const std::unique_ptr<TComponent> Form = ReadFilledForm();
    TComponent& Label1 = *Form->FindComponent("Label1");
    SetPropertyValueText(Label1, Case.Path, Case.Text);
    // The reference stays valid when the case renames the component, since it was looked up before
    // the set and is not searched for again.
    EXPECT_EQ(PropertyValueText(Label1, Case.Path), Case.Read) << Case.Path << " = " << Case.Text;
    const std::string Written = WriteComponent(*Form);
    // The search covers the text of the whole form, so the indentation in front of a line need not
    // match. The Lines case spans two lines and therefore includes the break and the six spaces of
    // the second.
    if (*Case.Written) {
      EXPECT_NE(Written.find(Case.Written), std::string::npos)
          << Case.Path << " = " << Case.Text << "\n"
          << Written;
    }
  }
}

TEST_F(PropertyAccess, ARefusedValueSaysWhyAndChangesNothing) {
  const struct {
    const char* Path;
    const char* Text;
    const char* Reason;
  } Refusals[] = {
      {"Left", "abc", "property 'Left' expects an integer, not an identifier"},
      {"Left", "12x", "syntax error: invalid number"},
      {"Left", "", "syntax error: expected a value, found end of file"},
      {"Left", "4294967296", "value 4294967296 is out of range for property 'Left'"},
      {"Count", "-1", "Count must not be negative"},
      {"Flag", "Maybe", "invalid value 'Maybe' for property 'Flag'"},
      {"Ratio", "'x'", "property 'Ratio' expects a number, not a string"},
      {"Caption", "plain", "property 'Caption' expects a string, not an identifier"},
      {"Color", "clNoSuch", "invalid value 'clNoSuch' for property 'Color'"},
      {"Shape", "shOval", "invalid value 'shOval' for property 'Shape'"},
      {"Sides", "[sdLeft, sdAround]", "invalid value 'sdAround' for property 'Sides'"},
      {"Lines", "( 'a' 1 )", "property 'Lines' expects strings, not an integer"},
      {"Buddy", "Nobody", "unresolved component name 'Nobody' in property 'Buddy'"},
      {"Buddy", "Form1", "component 'Form1' (TFixtureForm) does not fit property 'Buddy'"},
      {"Buddy", "'Label2'", "property 'Buddy' expects a component name, not a string"},
      {"OnClick", "Form1.Click", "invalid handler name 'Form1.Click' for event 'OnClick'"},
      {"Format", "1", "property 'Format' is an object: only its properties take values"},
      {"Name", "Label2", "A component named Label2 already exists"},
      {"Name", "1st", "'1st' is not a valid component name"},
      {"Name", "", "'' is not a valid component name"},
      {"NoSuch", "1", "unknown property 'NoSuch' of TFixtureControl"},
  };
  // One form serves all refusals: as none of them may change anything, the text taken here stays
  // the reference for every case. Sides and Lines start with a good element and fail on the
  // second, so half a value must not be kept either.
  const std::unique_ptr<TComponent> Form = ReadFilledForm();
  TComponent& Label1 = *Form->FindComponent("Label1");
  const std::string Before = WriteComponent(*Form);
  for (const auto& Case : Refusals) {
    std::string Text;
    // These two paths cannot be read as text. The read stands outside the try block, so its
    // exception would end the test; Text stays empty instead, and the comparison further down is
    // skipped.
    if (std::string(Case.Path) != "NoSuch" && std::string(Case.Path) != "Format")
      Text = PropertyValueText(Label1, Case.Path);
    try {
      SetPropertyValueText(Label1, Case.Path, Case.Text);
      // Reached only when the set did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << Case.Path << " = " << Case.Text << " was taken";
    } catch (const Exception& E) {
      // Catching the base class lets syntax, range and naming errors share one table; the message
      // is what is compared, word for word.
      EXPECT_EQ(E.Message(), Case.Reason) << Case.Path << " = " << Case.Text;
    }
    if (!Text.empty()) {
      EXPECT_EQ(PropertyValueText(Label1, Case.Path), Text) << Case.Path;
    }
    // The property's own text may be unchanged while something else moved, so the whole form is
    // compared too.
    EXPECT_EQ(WriteComponent(*Form), Before) << Case.Path << " = " << Case.Text;
  }
}

TEST_F(PropertyAccess, ReferencesNameTheFormAndComponentsOwnedByOthers) {
  TForm Form(nullptr);
  Form.SetName("Form1");
  auto* Generator = new TKorvoHtmlGenerator(&Form);
  Generator->SetName("Generator1");
  auto* Group = new TKorvoGroup(&Form);
  Group->SetName("Group1");
  Group->SetParent(&Form);
  auto* Label = new TKorvoLabel(&Form);
  Label->SetName("Label1");
  Label->SetParent(Group);

  // A reference may name the form itself, not just the components it owns.
  SetPropertyValueText(*Generator, "Container", "Form1");
  EXPECT_EQ(Generator->Container(), &Form);
  SetPropertyValueText(*Generator, "Container", "Group1");
  EXPECT_EQ(PropertyValueText(*Generator, "Container"), "Group1");
  // Generator1 exists but does not fit Container. The set is refused, and Group1 from the set
  // before must still be there.
  EXPECT_THROW(SetPropertyValueText(*Generator, "Container", "Generator1"), EConvertError);
  EXPECT_EQ(Generator->Container(), Group);

  // The path found gives access to the property's description, and the downcast holds because
  // Container is a reference property. Fits answers the same question as the refused set above,
  // without changing anything; nil fits, since a reference may be empty.
  const TPropertyPath Container = FindComponentProperty(*Generator, "Container");
  const auto& Reference = static_cast<const TReferencePropertyInfo&>(*Container.Property);
  EXPECT_TRUE(Reference.Fits(Group));
  EXPECT_TRUE(Reference.Fits(nullptr));
  EXPECT_FALSE(Reference.Fits(Generator));
  EXPECT_TRUE(Reference.Fits(Label));  // a kit label is a windowed control too
  EXPECT_FALSE(Reference.Fits(new TKorvoHeader(&Form)));

  // Owned by another component: named through its owner, as a form file names it.
  TFixtureForm Fixtures(nullptr);
  Fixtures.SetName("Fixtures");
  auto* Box = new TFixtureOwnerBox(&Fixtures);
  Box->SetName("Box1");
  // Edit1 belongs to Box1 and not to the form, so its name is reached in two steps, Box1 and then
  // Edit1. FormRootOf goes the other way, from Edit1 through its owner up to Fixtures.
  auto* Edit = new TFixtureControl(Box);
  Edit->SetName("Edit1");
  auto* Widget = new TFixtureWidget(&Fixtures);
  Widget->SetName("Widget1");
  SetPropertyValueText(*Widget, "Target", "Box1.Edit1");
  EXPECT_EQ(Widget->Target(), Edit);
  EXPECT_EQ(PropertyValueText(*Widget, "Target"), "Box1.Edit1");
  EXPECT_EQ(&FormRootOf(*Edit), &Fixtures);
}

TEST_F(PropertyAccess, StoredFollowsTheFormFilesRulesAndSubObjectsTheirProperties) {
  const std::unique_ptr<TComponent> Form = ReadFilledForm();
  TComponent& Label1 = *Form->FindComponent("Label1");
  TComponent& Label2 = *Form->FindComponent("Label2");
  // An object property counts as stored when something inside it does: Label1 has its own
  // Format.Color and Format.Font.Name, which makes both Format and Format.Font stored. Label2 sets
  // nothing in the file, so its values stay at their defaults, yet its name is still stored.
  EXPECT_TRUE(IsPropertyStored(Label1, "Shape"));
  EXPECT_FALSE(IsPropertyStored(Label2, "Count"));  // the default
  EXPECT_TRUE(IsPropertyStored(Label1, "Format"));
  EXPECT_FALSE(IsPropertyStored(Label2, "Format.Shape"));
  EXPECT_TRUE(IsPropertyStored(Label1, "Format.Font"));
  EXPECT_FALSE(IsPropertyStored(Label1, "Font"));  // stored only without ParentFont
  EXPECT_TRUE(IsPropertyStored(Label2, "Name"));
}

}  // namespace
