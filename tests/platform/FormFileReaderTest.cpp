// Reading form files into components: every property kind, where children go, the order of a
// read, handlers and references, and each error with its exact message, leaving nothing behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "tests/platform/FormFileFixtures.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

// Feeds form text to the reader and checks the components, the shared log or the exact error
// message that comes out. SetUp and TearDown frame each test with the live instance count, so
// every test on this fixture also checks for leaks. The many small cases sit in two tables, one of
// property lines and one of failing lines, and a helper for each sets the line into a fixed form,
// so that positions in messages can be counted by hand. The failing lines run twice: with a root
// the reader creates and with one the caller owns.
class FormFileReader : public testing::Test {
 protected:
  // The baseline is taken afresh instead of assuming zero, so that instances leaked by one test do
  // not fail the tests after it.
  void SetUp() override {
    RegisterFixtureClasses();
    FixtureLog().clear();
    FLiveBefore = FixtureLive();
  }
  // Runs after the test body has returned, when the forms it held in local variables are already
  // destroyed along with the components they own.
  void TearDown() override { EXPECT_EQ(FixtureLive(), FLiveBefore) << "components left behind"; }

  // The default options name the file t.dfm, which starts each message, and give no warning
  // callback, so an unknown handler is an error here.
  static std::unique_ptr<TFixtureForm> Read(const std::string& Text,
                                            const TFormReadOptions& Options = {"t.dfm", {}}) {
    std::unique_ptr<TComponent> Root = ReadComponent(Text, Options);
    auto* Form = dynamic_cast<TFixtureForm*>(Root.get());
    EXPECT_NE(Form, nullptr);
    // Ownership is let go only after the cast has succeeded. A root of another class stays with
    // Root, which frees it, and the caller gets a null pointer.
    if (Form) Root.release();
    return std::unique_ptr<TFixtureForm>(Form);
  }
  template <typename T>
  static T& Find(TComponent& Owner, const char* Name) {
    // A missing component and one of the wrong class both end as null here, as a dynamic_cast of
    // null is null. The search covers the components of Owner itself, so one owned by a box has to
    // be looked up through that box.
    auto* Found = dynamic_cast<T*>(Owner.FindComponent(Name));
    // Throwing allows a reference to be returned; GoogleTest reports the exception as a failure of
    // the test.
    if (!Found) throw std::runtime_error(std::string("no component ") + Name);
    return *Found;
  }

  int FLiveBefore = 0;
};

// --- Property kinds ---------------------------------------------------------------------------

struct TPropertyCase {
  const char* Line;
  std::function<void(const TFixtureControl&)> Check;
  // GoogleTest finds this by argument-dependent lookup and prints the property line for a failed
  // case instead of the raw bytes of the struct.
  friend void PrintTo(const TPropertyCase& Case, std::ostream* Out) { *Out << Case.Line; }
};

// One control C1 with one property line, beside a control Other to refer to.
std::string FormWithLine(const std::string& Line) {
  return "object Form1: TFixtureForm\n"
         "  object Other: TFixtureControl\n"
         "  end\n"
         "  object C1: TFixtureControl\n"
         "    " +
         Line +
         "\n"
         "  end\n"
         "end\n";
}

// Adds the parameter to the existing fixture, so that SetUp, the leak check, Read and Find apply
// to each case.
class FormFilePropertyKinds : public FormFileReader,
                              public testing::WithParamInterface<TPropertyCase> {};

// A line that cannot be read throws out of Read and fails the case before Check runs.
TEST_P(FormFilePropertyKinds, Reads) {
  auto Form = Read(FormWithLine(GetParam().Line));
  GetParam().Check(Find<TFixtureControl>(*Form, "C1"));
}

// Hexadecimal integers may fill all 32 bits and are taken as a bit pattern: $FFFFFFFF is -1, and
// $FF000005 is the system color clWindow. In a color red is the lowest byte, so 255 is clRed.
// Property, enumeration and handler names match in any letter case. The smallest integer is
// spelled -2147483647 - 1 because the literal 2147483648 does not fit an int. Picture.Data is a
// property the class does not publish, yet its binary block is passed over without an error.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FormFilePropertyKinds,
    testing::Values(
        TPropertyCase{"Left = 12", [](auto& C) { EXPECT_EQ(C.Left(), 12); }},
        TPropertyCase{"Left = -7", [](auto& C) { EXPECT_EQ(C.Left(), -7); }},
        TPropertyCase{"Count = $10", [](auto& C) { EXPECT_EQ(C.Count(), 16); }},
        TPropertyCase{"Count = 0", [](auto& C) { EXPECT_EQ(C.Count(), 0); }},
        TPropertyCase{"Tag = 2147483647", [](auto& C) { EXPECT_EQ(C.Tag(), 2147483647); }},
        TPropertyCase{"Tag = -2147483648", [](auto& C) { EXPECT_EQ(C.Tag(), -2147483647 - 1); }},
        TPropertyCase{"Tag = $FFFFFFFF", [](auto& C) { EXPECT_EQ(C.Tag(), -1); }},
        TPropertyCase{"Color = clBtnFace", [](auto& C) { EXPECT_EQ(C.Color(), clBtnFace); }},
        TPropertyCase{"Color = CLLIME", [](auto& C) { EXPECT_EQ(C.Color(), clLime); }},
        TPropertyCase{"Color = $00EEF5F7", [](auto& C) { EXPECT_EQ(C.Color(), 0xEEF5F7); }},
        TPropertyCase{"Color = 255", [](auto& C) { EXPECT_EQ(C.Color(), clRed); }},
        TPropertyCase{"Color = $FF000005", [](auto& C) { EXPECT_EQ(C.Color(), clWindow); }},
        TPropertyCase{"Cursor = crHandPoint", [](auto& C) { EXPECT_EQ(C.Cursor(), -21); }},
        TPropertyCase{"Cursor = -2", [](auto& C) { EXPECT_EQ(C.Cursor(), -2); }},
        TPropertyCase{"Flag = True", [](auto& C) { EXPECT_TRUE(C.Flag()); }},
        TPropertyCase{"Flag = false", [](auto& C) { EXPECT_FALSE(C.Flag()); }},
        TPropertyCase{"Ratio = 1.5", [](auto& C) { EXPECT_EQ(C.Ratio(), 1.5); }},
        TPropertyCase{"Ratio = -2", [](auto& C) { EXPECT_EQ(C.Ratio(), -2.0); }},
        TPropertyCase{"Shape = shTriangle", [](auto& C) { EXPECT_EQ(C.Shape(), shTriangle); }},
        TPropertyCase{"Shape = SHSQUARE", [](auto& C) { EXPECT_EQ(C.Shape(), shSquare); }},
        TPropertyCase{"Sides = [sdLeft, sdBottom]",
                      [](auto& C) {
                        // The extra parentheses keep the macro from taking the comma inside the
                        // braces as the start of another argument.
                        EXPECT_EQ(C.Sides(), (TFixtureSides{sdLeft, sdBottom}));
                      }},
        TPropertyCase{"Sides = []", [](auto& C) { EXPECT_TRUE(C.Sides().Empty()); }},
        TPropertyCase{"Anchors = [akRight]",
                      [](auto& C) { EXPECT_EQ(C.Anchors(), (TAnchors{akRight})); }},
        TPropertyCase{"Align = alTop", [](auto& C) { EXPECT_EQ(C.Align(), alTop); }},
        TPropertyCase{"Caption = 'It''s'#13#10'x'",
                      [](auto& C) { EXPECT_EQ(C.Caption(), "It's\r\nx"); }},
        TPropertyCase{"Caption =\n      'ab' +\n      'cd'",
                      [](auto& C) { EXPECT_EQ(C.Caption(), "abcd"); }},
        TPropertyCase{"Format.Shape = shSquare",
                      [](auto& C) { EXPECT_EQ(C.Format()->Shape(), shSquare); }},
        TPropertyCase{"format.color = clRed",
                      [](auto& C) { EXPECT_EQ(C.Format()->Color(), clRed); }},
        TPropertyCase{"Format.Font.Name = 'Arial'",
                      [](auto& C) { EXPECT_EQ(C.Format()->Font()->Name(), "Arial"); }},
        TPropertyCase{"Font.Height = -16",
                      [](auto& C) {
                        EXPECT_EQ(C.Font()->Height(), -16);
                        // The file does not mention ParentFont: changing the control's own font
                        // switches it off, which in turn makes IsFontStored true.
                        EXPECT_FALSE(C.ParentFont());
                      }},
        TPropertyCase{"Format.Font.Charset = RUSSIAN_CHARSET",
                      [](auto& C) { EXPECT_EQ(C.Format()->Font()->Charset(), 204); }},
        TPropertyCase{"Font.Style = [fsBold, fsItalic]",
                      [](auto& C) {
                        EXPECT_EQ(C.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
                      }},
        TPropertyCase{"Lines.Strings = (\n      'a'\n      'b')",
                      [](auto& C) { EXPECT_EQ(C.Lines()->Text(), "a\r\nb\r\n"); }},
        TPropertyCase{"Lines = ( 'x' )", [](auto& C) { EXPECT_EQ(C.Lines()->Text(), "x\r\n"); }},
        TPropertyCase{"Visible = False", [](auto& C) { EXPECT_FALSE(C.Visible()); }},
        TPropertyCase{"Buddy = Other", [](auto& C) { EXPECT_EQ(C.Buddy()->Name(), "Other"); }},
        TPropertyCase{"Buddy = nil", [](auto& C) { EXPECT_EQ(C.Buddy(), nullptr); }},
        TPropertyCase{"OnClick = ControlClick",
                      [](auto& C) {
                        // Calls the handler as a click would. The check sees a const control, but
                        // an event takes a plain TObject pointer; ControlClick only reads the
                        // sender's name.
                        C.OnClick()(const_cast<TFixtureControl*>(&C));
                        EXPECT_EQ(FixtureLog().back(), "ControlClick C1");
                        EXPECT_EQ(C.OnClick().Name(), "ControlClick");
                      }},
        TPropertyCase{"OnMeasure = measuretext",
                      [](auto& C) {
                        std::string Text;
                        // The handler ran on the form if Text comes back as 'measured ' followed
                        // by the index given, here 4.
                        C.OnMeasure()(4, Text);
                        EXPECT_EQ(Text, "measured 4");
                        // The file says measuretext; the event carries the spelling the form
                        // published.
                        EXPECT_EQ(C.OnMeasure().Name(), "MeasureText");
                      }},
        TPropertyCase{"Picture.Data = {\n      0A0B0C}", [](auto& C) { EXPECT_EQ(C.Left(), 0); }}),
    NumberedCaseNames(&TPropertyCase::Line));

// --- Where children go ------------------------------------------------------------------------

TEST_F(FormFileReader, PlacesChildrenWhereTheirEnclosingComponentSays) {
  // Parent and owner are checked apart, since an enclosing component can change either: the panel
  // changes neither rule, the composite redirects the parent, the box takes over ownership.
  auto Form = Read(
      "object Form1: TFixtureForm\n"
      "  object Panel1: TFixturePanel\n"
      "    object Label1: TFixtureControl\n"
      "    end\n"
      "  end\n"
      "  object Comp1: TFixtureComposite\n"
      "    object Label2: TFixtureControl\n"
      "    end\n"
      "  end\n"
      "  object Box1: TFixtureOwnerBox\n"
      "    object Label3: TFixtureControl\n"
      "    end\n"
      "  end\n"
      "  object Widget1: TFixtureWidget\n"
      "    Target = Box1.Label3\n"
      "  end\n"
      "end\n");
  auto& Panel1 = Find<TFixturePanel>(*Form, "Panel1");
  auto& Label1 = Find<TFixtureControl>(*Form, "Label1");
  EXPECT_EQ(Label1.Parent(), &Panel1);
  // Parent and owner differ: the panel shows the label, while the form owns it and so finds it by
  // its plain name.
  EXPECT_EQ(Label1.Owner(), Form.get());

  // A composite puts its children into its inner part; they still belong to the form.
  auto& Comp1 = Find<TFixtureComposite>(*Form, "Comp1");
  auto& Label2 = Find<TFixtureControl>(*Form, "Label2");
  EXPECT_EQ(Label2.Parent(), Comp1.Inner());
  EXPECT_EQ(Label2.Owner(), Form.get());

  // A box that owns its children: they are named after it.
  auto& Box1 = Find<TFixtureOwnerBox>(*Form, "Box1");
  auto& Label3 = Find<TFixtureControl>(Box1, "Label3");
  EXPECT_EQ(Label3.Parent(), &Box1);
  EXPECT_EQ(Form->FindComponent("Label3"), nullptr);
  // The dotted name is followed step by step: Box1 among the form's components, then Label3 among
  // those of Box1.
  EXPECT_EQ(Find<TFixtureWidget>(*Form, "Widget1").Target(), &Label3);

  auto& Widget1 = Find<TFixtureWidget>(*Form, "Widget1");
  EXPECT_EQ(Widget1.Owner(), Form.get());
  // Panel1, Comp1 and Box1. The labels are children of those three, and Widget1 is no control.
  EXPECT_EQ(Form->ControlCount(), 3);
}

// --- The order of a read ----------------------------------------------------------------------

TEST_F(FormFileReader, AppliesPropertiesWhileLoadingThenReferencesThenLoadedInCreationOrder) {
  // C1 refers to C3, which the file lists last, so the reference cannot be set when its line is
  // read. W1 refers to the root itself.
  auto Form = Read(
      "object Form1: TFixtureForm\n"
      "  Caption = 'Page'\n"
      "  OnCreate = FormCreate\n"
      "  object C1: TFixtureControl\n"
      "    Caption = 'one'\n"
      "    Buddy = C3\n"
      "  end\n"
      "  object Panel1: TFixturePanel\n"
      "    Caption = 'panel'\n"
      "    object C2: TFixtureControl\n"
      "      Caption = 'two'\n"
      "    end\n"
      "  end\n"
      "  object W1: TFixtureWidget\n"
      "    Target = Form1\n"
      "  end\n"
      "  object C3: TFixtureControl\n"
      "    Caption = 'three'\n"
      "  end\n"
      "end\n");
  // Three stages show up: captions in file order, then references in the order they were met, then
  // Loaded from the root down in creation order. The references still carry the loading mark, so
  // that state must last until they are set. The form's own caption is missing because
  // TFixtureForm does not log it, and FormCreate is missing because the reader binds the event
  // without calling it.
  EXPECT_EQ(
      FixtureLog(),
      (std::vector<std::string>{
          "C1.Caption (loading)", "Panel1.Caption (loading)", "C2.Caption (loading)",
          "C3.Caption (loading)", "C1.Buddy=C3 (loading)", "W1.Target=Form1 (loading)",
          "Form1.Loaded", "C1.Loaded", "Panel1.Loaded", "C2.Loaded", "W1.Loaded", "C3.Loaded"}));
  // Covers C2 inside the panel as well, since the form owns it.
  for (int I = 0; I < Form->ComponentCount(); ++I)
    EXPECT_FALSE(Form->Components(I)->IsLoading()) << Form->Components(I)->Name();
  EXPECT_FALSE(Form->IsLoading());
  EXPECT_EQ(Form->Name(), "Form1");
  EXPECT_EQ(Form->Caption(), "Page");
  // Only this call fires the event, which proves that the handler was bound to the form.
  Form->OnCreate()(Form.get());
  EXPECT_EQ(FixtureLog().back(), "FormCreate");
}

TEST_F(FormFileReader, ReadsIntoTheCallersRootWhateverItsClassIsCalledInTheFile) {
  // The form lives on the stack, so the reader must fill it without taking ownership. TPageForm is
  // not registered and need not be: the root already exists, and only its name, properties and
  // children come from the file.
  TFixtureForm Form(nullptr);
  ReadRootComponent(Form,
                    "object PageForm: TPageForm\n"
                    "  Left = 4\n"
                    "  OnCreate = FormCreate\n"
                    "  object C1: TFixtureControl\n"
                    "  end\n"
                    "end\n");
  EXPECT_EQ(Form.Name(), "PageForm");
  EXPECT_EQ(Form.Left(), 4);
  // Handlers are looked up in the methods of the form passed in, not in a class called TPageForm.
  EXPECT_EQ(Form.OnCreate().Name(), "FormCreate");
  EXPECT_EQ(Form.ComponentCount(), 1);
  EXPECT_EQ(Form.Controls(0)->Name(), "C1");
  EXPECT_FALSE(Form.IsLoading());
  EXPECT_EQ(FixtureLog(), (std::vector<std::string>{"PageForm.Loaded", "C1.Loaded"}));
}

TEST_F(FormFileReader, ReadsAFile) {
  const TTempFolder Folder;
  const std::string FileName = (Folder / "form_file_reader.dfm").string();
  WriteFile(FileName, "object Form1: TFixtureForm\n  Left = 3\nend\n");
  auto Root = ReadComponentFile(FileName);
  EXPECT_EQ(static_cast<TControl*>(Root.get())->Left(), 3);
  // Removing the file just read leaves an existing folder and a missing file, so the error can
  // only concern the file itself.
  std::remove(FileName.c_str());
  try {
    ReadComponentFile(FileName);
    // Without this the test would pass if nothing were thrown. An exception of another type is not
    // caught below and fails the test too.
    FAIL() << "no error for a missing file";
  } catch (const EFOpenError& E) {
    // The path stands where the other messages have the file name from the options, and there is
    // no line or column, as no text was read. The ending is the system's own text for a missing
    // file.
    EXPECT_EQ(E.Message(),
              FileName + ": error: cannot open the form file: No such file or directory");
  }
}

// --- Handlers the root does not publish -------------------------------------------------------

TEST_F(FormFileReader, WarnsOfAnUnknownHandlerWhenAskedAndKeepsItsName) {
  std::vector<std::string> Warnings;
  // Giving a callback is what turns an unknown handler into a warning; with an empty one the same
  // kind of line ends the read, as the error table shows.
  TFormReadOptions Options{"page.dfm", [&](const std::string& W) { Warnings.push_back(W); }};
  const std::string Text = FormWithLine("OnClick = Button1Click");
  auto Form = Read(Text, Options);
  const auto& C1 = Find<TFixtureControl>(*Form, "C1");
  // The event has a name but no target, so Assigned is false while Name still tells what the file
  // asked for.
  EXPECT_FALSE(C1.OnClick().Assigned());
  EXPECT_EQ(C1.OnClick().Name(), "Button1Click");
  EXPECT_EQ(Warnings, (std::vector<std::string>{
                          "page.dfm:5:15: warning: unknown handler 'Button1Click' for event "
                          "'OnClick' (TFixtureForm publishes no such method); left unassigned"}));
  // Written back, the handler is not lost.
  EXPECT_NE(WriteComponent(*Form).find("\n    OnClick = Button1Click\n"), std::string::npos);
}

// --- Errors -----------------------------------------------------------------------------------

struct TErrorCase {
  // The whole form text, not just the failing line, so a case could also bring a form of its own.
  std::string Text;
  std::string Message;
  friend void PrintTo(const TErrorCase& Case, std::ostream* Out) { *Out << Case.Message; }
};

// Components are created before the offending line, so that a failed read has something to
// clean up: a panel with a child, a composite with its own inner part, and C1.
std::string FormWithFailingLine(const std::string& Line) {
  // Line starts at column 5, so a value after 'Left = ', seven characters, is at column 12. Before
  // is owned by the form although it sits in Panel1, which the cases on duplicate names and on
  // Panel1.Before rely on.
  return "object Form1: TFixtureForm\n"
         "  object Panel1: TFixturePanel\n"
         "    object Before: TFixtureControl\n"
         "    end\n"
         "  end\n"
         "  object Comp1: TFixtureComposite\n"
         "  end\n"
         "  object C1: TFixtureControl\n"
         "    " +
         Line +
         "\n"  // line 9, column 5
         "  end\n"
         "end\n";
}

// Both tests below run over the same table, so a new case is checked with either kind of root.
class FormFileReadError : public FormFileReader, public testing::WithParamInterface<TErrorCase> {};

TEST_P(FormFileReadError, ReportsAndLeavesNothingBehind) {
  try {
    // The result is not kept: should the read succeed by mistake, the returned pointer frees the
    // tree at once and FAIL reports the case.
    ReadComponent(GetParam().Text, {"t.dfm", {}});
    FAIL() << "no error for: " << GetParam().Text;
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), GetParam().Message);
  }
  // Ahead of the failing line the text describes six counted instances: the form, Panel1, Before,
  // Comp1 with its Inner, and C1. Whatever part of them was built has to be gone as soon as the
  // exception is caught.
  EXPECT_EQ(FixtureLive(), FLiveBefore);
}

TEST_P(FormFileReadError, KeepsTheCallersRootWithoutTheChildrenTheReadGaveIt) {
  // Held by pointer and not as a local object, so that it can be destroyed before the final count.
  auto Form = std::make_unique<TFixtureForm>(nullptr);
  // The form owns this control and frees it, so it needs no delete.
  auto Existing = new TFixtureControl(Form.get());
  Existing->SetName("Existing");
  Existing->SetParent(Form.get());
  // The text is the one that failed with a root made by the reader; here the root and Existing
  // were there before the read and have to outlive it.
  EXPECT_THROW(ReadRootComponent(*Form, GetParam().Text, {"t.dfm", {}}), EReadError);
  // What the read added has to leave both lists, that of owned components and that of child
  // controls; one left in the second would be a dangling child.
  EXPECT_EQ(Form->ComponentCount(), 1);
  EXPECT_EQ(Form->ControlCount(), 1);
  // The same address shows that the old control was left alone and not removed and built again.
  EXPECT_EQ(Form->Components(0), Existing);
  // A root left in the loading state would behave as if a read were still going on.
  EXPECT_FALSE(Form->IsLoading());
  // Destroys the form and Existing now, so that the count below includes them.
  Form.reset();
  EXPECT_EQ(FixtureLive(), FLiveBefore);
}

// A position points at the part that is wrong: the property name if that is unknown or its setter
// throws, the value if that does not fit, or a single element. In Sides = [sdLeft, sdMiddle] the
// bracket is at column 13, sdLeft at 14 and sdMiddle at 22. A failure in Loaded is reported at the
// start of the object it belongs to. $100000000 is one more than 32 bits can hold and so out of
// range, while $FFFFFFFF is read. Picture.Data is passed over only as a binary block; with a plain
// value it is an unknown property.
INSTANTIATE_TEST_SUITE_P(
    Errors, FormFileReadError,
    testing::Values(
        TErrorCase{FormWithFailingLine("object X: TNoSuchClass\n    end"),
                   "t.dfm:9:15: error: unknown class 'TNoSuchClass'"},
        TErrorCase{FormWithFailingLine("object X: TFixtureFormat\n    end"),
                   "t.dfm:9:15: error: class 'TFixtureFormat' cannot be created"},
        TErrorCase{FormWithFailingLine("object Before: TFixtureControl\n    end"),
                   "t.dfm:9:12: error: duplicate component name 'Before'"},
        TErrorCase{FormWithFailingLine("Foo = 1"),
                   "t.dfm:9:5: error: unknown property 'Foo' of TFixtureControl"},
        TErrorCase{FormWithFailingLine("Format.Foo = 1"),
                   "t.dfm:9:5: error: unknown property 'Format.Foo' of TFixtureControl"},
        TErrorCase{FormWithFailingLine("Left.Foo = 1"),
                   "t.dfm:9:5: error: unknown property 'Left.Foo' of TFixtureControl"},
        TErrorCase{FormWithFailingLine("Lines.Items = ( 'a' )"),
                   "t.dfm:9:5: error: unknown property 'Lines.Items' of TFixtureControl"},
        TErrorCase{FormWithFailingLine("Format = 1"),
                   "t.dfm:9:14: error: property 'Format' is an object: only its properties take "
                   "values"},
        TErrorCase{FormWithFailingLine("Left = 'x'"),
                   "t.dfm:9:12: error: property 'Left' expects an integer, not a string"},
        TErrorCase{FormWithFailingLine("Left = 1.5"),
                   "t.dfm:9:12: error: property 'Left' expects an integer, not a number"},
        TErrorCase{FormWithFailingLine("Left = 2147483648"),
                   "t.dfm:9:12: error: value 2147483648 is out of range for property 'Left'"},
        TErrorCase{FormWithFailingLine("Left = -2147483649"),
                   "t.dfm:9:12: error: value -2147483649 is out of range for property 'Left'"},
        TErrorCase{FormWithFailingLine("Left = $100000000"),
                   "t.dfm:9:12: error: value 4294967296 is out of range for property 'Left'"},
        TErrorCase{FormWithFailingLine("Flag = 1"),
                   "t.dfm:9:12: error: property 'Flag' expects True or False, not an integer"},
        TErrorCase{FormWithFailingLine("Flag = Yes"),
                   "t.dfm:9:12: error: invalid value 'Yes' for property 'Flag'"},
        TErrorCase{FormWithFailingLine("Ratio = 'x'"),
                   "t.dfm:9:13: error: property 'Ratio' expects a number, not a string"},
        TErrorCase{FormWithFailingLine("Caption = Hello"),
                   "t.dfm:9:15: error: property 'Caption' expects a string, not an identifier"},
        TErrorCase{FormWithFailingLine("Shape = shHexagon"),
                   "t.dfm:9:13: error: invalid value 'shHexagon' for property 'Shape'"},
        TErrorCase{FormWithFailingLine("Shape = [shCircle]"),
                   "t.dfm:9:13: error: property 'Shape' expects an identifier, not a set"},
        TErrorCase{FormWithFailingLine("Sides = [sdLeft, sdMiddle]"),
                   "t.dfm:9:22: error: invalid value 'sdMiddle' for property 'Sides'"},
        TErrorCase{FormWithFailingLine("Sides = sdLeft"),
                   "t.dfm:9:13: error: property 'Sides' expects a set, not an identifier"},
        TErrorCase{FormWithFailingLine("Color = clNoSuch"),
                   "t.dfm:9:13: error: invalid value 'clNoSuch' for property 'Color'"},
        TErrorCase{FormWithFailingLine("Color = 'red'"),
                   "t.dfm:9:13: error: property 'Color' expects an integer, not a string"},
        TErrorCase{FormWithFailingLine("Cursor = crNoSuch"),
                   "t.dfm:9:14: error: invalid value 'crNoSuch' for property 'Cursor'"},
        TErrorCase{FormWithFailingLine("Lines.Strings = ( 'a' 1 )"),
                   "t.dfm:9:27: error: property 'Lines' expects strings, not an integer"},
        TErrorCase{FormWithFailingLine("Lines.Strings = 'a'"),
                   "t.dfm:9:21: error: property 'Lines' expects a list, not a string"},
        TErrorCase{FormWithFailingLine("Count = -1"),
                   "t.dfm:9:5: error: property 'Count': Count must not be negative"},
        TErrorCase{FormWithFailingLine("Buddy = Nobody"),
                   "t.dfm:9:13: error: unresolved component name 'Nobody' in property 'Buddy'"},
        TErrorCase{FormWithFailingLine("Buddy = Panel1.Before"),
                   "t.dfm:9:13: error: unresolved component name 'Panel1.Before' in property "
                   "'Buddy'"},
        TErrorCase{FormWithFailingLine("Buddy = Panel1"),
                   "t.dfm:9:13: error: component 'Panel1' (TFixturePanel) does not fit property "
                   "'Buddy'"},
        TErrorCase{FormWithFailingLine("Buddy = 'Before'"),
                   "t.dfm:9:13: error: property 'Buddy' expects a component name, not a string"},
        TErrorCase{FormWithFailingLine("OnClick = Nothing"),
                   "t.dfm:9:15: error: unknown handler 'Nothing' for event 'OnClick' "
                   "(TFixtureForm publishes no such method)"},
        TErrorCase{FormWithFailingLine("OnClick = Form1.ControlClick"),
                   "t.dfm:9:15: error: invalid handler name 'Form1.ControlClick' for event "
                   "'OnClick'"},
        TErrorCase{FormWithFailingLine("OnClick = MeasureText"),
                   "t.dfm:9:15: error: handler 'MeasureText' does not fit event 'OnClick'"},
        TErrorCase{FormWithFailingLine("OnClick = 1"),
                   "t.dfm:9:15: error: property 'OnClick' expects a handler name, not an integer"},
        TErrorCase{FormWithFailingLine("Picture.Data = 1"),
                   "t.dfm:9:5: error: unknown property 'Picture.Data' of TFixtureControl"},
        TErrorCase{FormWithFailingLine("object W1: TFixtureWidget\n      Tag = 13\n    end"),
                   "t.dfm:9:5: error: loading 'W1' failed: unlucky tag"},
        TErrorCase{FormWithFailingLine("object 1"),
                   "t.dfm:9:12: error: syntax error: expected a component name, found '1'"}),
    NumberedCaseNames(&TErrorCase::Message));

// Fails before there is a root. The class name follows 'object Form1: ', fourteen characters, and
// so stands at column 15.
TEST_F(FormFileReader, ReportsAnUnknownRootClass) {
  try {
    ReadComponent("object Form1: TNoSuchForm\nend\n", {"t.dfm", {}});
    FAIL();
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), "t.dfm:1:15: error: unknown class 'TNoSuchForm'");
  }
}

// The error lies in a property of the root, with no child created yet. The form publishes
// FormCreate but no FormDestroy, and the name starts at column 14, after two spaces and 'OnCreate
// = '.
TEST_F(FormFileReader, FailsAtTheFirstErrorOfTheRootItself) {
  TFixtureForm Form(nullptr);
  try {
    ReadRootComponent(Form, "object Form1: TFixtureForm\n  OnCreate = FormDestroy\nend\n",
                      {"t.dfm", {}});
    FAIL();
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(),
              "t.dfm:2:14: error: unknown handler 'FormDestroy' for event 'OnCreate' "
              "(TFixtureForm publishes no such method)");
  }
  // The loading state has to end on failure too, because the caller goes on owning this form.
  EXPECT_FALSE(Form.IsLoading());
}

}  // namespace
