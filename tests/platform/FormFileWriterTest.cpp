// Writing form files: the exact text of a form with every property kind, the stored-default
// rules, quoting, round trips to the same bytes, and what cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "tests/platform/FormFileFixtures.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks after each test that as many fixture objects are alive as before it, so a component
// leaked by the writer or the reader fails the test that leaked it. Objects local to a test body
// are gone by then, because GoogleTest runs TearDown after the body has returned.
class FormFileWriter : public testing::Test {
 protected:
  void SetUp() override {
    RegisterFixtureClasses();
    FLiveBefore = FixtureLive();
  }
  void TearDown() override { EXPECT_EQ(FixtureLive(), FLiveBefore); }

  // Creates a named component that belongs to Owner, so the caller must not delete it. A null
  // Parent leaves a control without a parent.
  template <typename T>
  static T* Add(TComponent* Owner, TWinControl* Parent, const char* Name) {
    auto* C = new T(Owner);
    C->SetName(Name);
    // if constexpr drops the call at compile time for a type that is not a TControl, and Parent is
    // then ignored; an ordinary if would still need T to have SetParent.
    if constexpr (std::is_base_of_v<TControl, T>)
      if (Parent) C->SetParent(Parent);
    return C;
  }

  int FLiveBefore = 0;
};

// A form that sets every kind of property away from its default.
std::unique_ptr<TFixtureForm> BuildForm() {
  // The form owns what is created here, directly or through Box1, and the returned pointer
  // releases it all. Owner and parent are set separately: for a control the parent decides where
  // it appears in the text, and the owner decides how a reference names it.
  auto Form = std::make_unique<TFixtureForm>(nullptr);
  Form->SetName("Form1");
  Form->SetBounds(10, 20, 300, 200);
  Form->SetCaption("It's a page\r\nsecond line");
  Form->SetColor(clBtnFace);
  Form->SetOnCreate(TNotifyEvent(Form.get(), &TFixtureForm::FormCreate, "FormCreate"));

  auto* Panel1 = new TFixturePanel(Form.get());
  Panel1->SetName("Panel1");
  Panel1->SetParent(Form.get());
  Panel1->SetBounds(8, 8, 100, 50);
  Panel1->SetCaption("Panel");

  auto* Comp1 = new TFixtureComposite(Form.get());
  Comp1->SetName("Comp1");
  Comp1->SetParent(Form.get());
  auto* Label2 = new TFixtureControl(Form.get());
  Label2->SetName("Label2");
  // The parent of Label2 is what Inner() returns, yet the text has Label2 directly under Comp1,
  // with no object for that inner parent.
  Label2->SetParent(Comp1->Inner());

  auto* Label1 = new TFixtureControl(Form.get());
  Label1->SetName("Label1");
  Label1->SetParent(Panel1);
  Label1->SetBounds(1, 2, 30, 40);
  Label1->SetTag(3);
  Label1->SetAnchors({akLeft, akTop, akRight});
  // The first 64 bytes fill one piece of the written string. The other six x, the two bytes C3 A9,
  // the tab as #9 and the doubled quotes go into the second.
  Label1->SetCaption(std::string(70, 'x') + "\xC3\xA9" + "\t'end'");
  Label1->SetColor(clLime);
  Label1->SetCursor(-21);
  Label1->SetCount(0);
  Label1->SetFlag(true);
  Label1->SetRatio(0.25);
  Label1->SetShape(shTriangle);
  Label1->SetSides({sdLeft, sdTop});
  Label1->Format()->SetShape(shSquare);
  Label1->Format()->SetColor(0xEEF5F7);
  Label1->Format()->Font()->SetName("Arial");
  // Setting the control's own font turns ParentFont off, and with that the Font lines are written,
  // those left unchanged included.
  Label1->Font()->SetHeight(-16);
  Label1->Lines()->Add("a");
  Label1->Lines()->Add("b'c");
  // Label1 comes before Label2 in the text, so reading it back has to resolve a name that is
  // declared further down.
  Label1->SetBuddy(Label2);
  Label1->SetOnClick(TNotifyEvent(Form.get(), &TFixtureForm::ControlClick, "ControlClick"));
  Label1->SetOnMeasure(TMeasureEvent(Form.get(), &TFixtureForm::MeasureText, "MeasureText"));
  Label1->SetVisible(false);

  auto* Box1 = new TFixtureOwnerBox(Form.get());
  Box1->SetName("Box1");
  Box1->SetParent(Form.get());
  // Edit1 belongs to Box1, not to the form, so a reference to it has to go through its owner:
  // Target = Box1.Edit1.
  auto* Edit1 = new TFixtureControl(Box1);
  Edit1->SetName("Edit1");
  Edit1->SetParent(Box1);

  auto* Widget1 = new TFixtureWidget(Form.get());
  Widget1->SetName("Widget1");
  Widget1->SetTitle("w");
  Widget1->SetTarget(Edit1);
  // Without a name its header holds the class alone, and its Target shows that a component may
  // refer to the form itself.
  auto* Unnamed = new TFixtureWidget(Form.get());
  Unnamed->SetTarget(Form.get());
  return Form;
}

// Puts two spaces per level before each line and ends each with a newline, even when the last one
// of Lines has none. At depth 2 a line that already starts with two spaces ends up with six.
std::string Indented(const std::string& Lines, int Depth) {
  std::string Out;
  std::istringstream In(Lines);
  for (std::string Line; std::getline(In, Line);) Out += std::string(2 * Depth, ' ') + Line + "\n";
  return Out;
}

// The lines of a control on which nothing but its name and parent was set. These properties are
// written even when untouched; Tag, Count and Anchors are missing because they are at their
// defaults. Format.Font lines appear but no Font lines, because ParentFont is still on.
std::string PlainControl(const char* Name, int Depth) {
  return Indented(std::string("object ") + Name + ": TFixtureControl", Depth) +
         Indented(
             "  Left = 0\n  Top = 0\n  Width = 0\n  Height = 0\n  Flag = False\n"
             "  Shape = shCircle\n  Sides = []\n  Format.Margin = 0\n"
             "  Format.Font.Charset = DEFAULT_CHARSET\n  Format.Font.Color = clWindowText\n"
             "  Format.Font.Height = -11\n  Format.Font.Name = 'MS Sans Serif'\n"
             "  Format.Font.Style = []\nend",
             Depth);
}

// Tag comes before Left although BuildForm sets the bounds first: the order of the lines does not
// follow the setter calls. A Caption too long for one piece moves its value to the lines below the
// name.
const std::string ExpectedForm =
    "object Form1: TFixtureForm\n"
    "  Left = 10\n"
    "  Top = 20\n"
    "  Width = 300\n"
    "  Height = 200\n"
    "  Caption = 'It''s a page'#13#10'second line'\n"
    "  Color = clBtnFace\n"
    "  OnCreate = FormCreate\n"
    "  object Panel1: TFixturePanel\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    Width = 100\n"
    "    Height = 50\n"
    "    Caption = 'Panel'\n"
    "    object Label1: TFixtureControl\n"
    "      Tag = 3\n"
    "      Left = 1\n"
    "      Top = 2\n"
    "      Width = 30\n"
    "      Height = 40\n"
    "      Anchors = [akLeft, akTop, akRight]\n"
    "      Caption =\n"
    "        'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' +\n"
    "        'xxxxxx\xC3\xA9'#9'''end'''\n"
    "      Color = clLime\n"
    "      ParentColor = False\n"
    "      Cursor = crHandPoint\n"
    "      Count = 0\n"
    "      Flag = True\n"
    "      Ratio = 0.25\n"
    "      Shape = shTriangle\n"
    "      Sides = [sdLeft, sdTop]\n"
    "      Format.Shape = shSquare\n"
    "      Format.Color = 15660535\n"
    "      Format.Margin = 0\n"
    "      Format.Font.Charset = DEFAULT_CHARSET\n"
    "      Format.Font.Color = clWindowText\n"
    "      Format.Font.Height = -11\n"
    "      Format.Font.Name = 'Arial'\n"
    "      Format.Font.Style = []\n"
    "      Font.Charset = DEFAULT_CHARSET\n"
    "      Font.Color = clWindowText\n"
    "      Font.Height = -16\n"
    "      Font.Name = 'MS Sans Serif'\n"
    "      Font.Style = []\n"
    "      ParentFont = False\n"
    "      Lines.Strings = (\n"
    "        'a'\n"
    "        'b''c')\n"
    "      Buddy = Label2\n"
    "      OnClick = ControlClick\n"
    "      OnMeasure = MeasureText\n"
    "      Visible = False\n"
    "    end\n"
    "  end\n"
    "  object Comp1: TFixtureComposite\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 0\n"
    "    Height = 0\n" +
    PlainControl("Label2", 2) +
    "  end\n"
    "  object Box1: TFixtureOwnerBox\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 0\n"
    "    Height = 0\n" +
    PlainControl("Edit1", 2) +
    "  end\n"
    "  object Widget1: TFixtureWidget\n"
    "    Title = 'w'\n"
    "    Target = Box1.Edit1\n"
    "  end\n"
    "  object TFixtureWidget\n"
    "    Target = Form1\n"
    "  end\n"
    "end\n";

TEST_F(FormFileWriter, WritesEveryKindInDeclaredOrderWithChildrenFromGetChildren) {
  auto Form = BuildForm();
  EXPECT_EQ(WriteComponent(*Form), ExpectedForm);
}

TEST_F(FormFileWriter, ReadingWhatWasWrittenGivesTheSameFormAndTheSameBytes) {
  // The form built here is destroyed at the end of this statement, so what is compared below comes
  // from the text alone.
  const std::string First = WriteComponent(*BuildForm());
  std::unique_ptr<TComponent> Read = ReadComponent(First);
  EXPECT_EQ(WriteComponent(*Read), First);

  // Equal bytes alone would not reveal a mistake that reading and writing share, so the objects
  // are looked at as well.
  auto& Form = dynamic_cast<TFixtureForm&>(*Read);
  auto& Label1 = dynamic_cast<TFixtureControl&>(*Form.FindComponent("Label1"));
  EXPECT_EQ(Label1.Parent()->Name(), "Panel1");
  EXPECT_EQ(Label1.Caption(), std::string(70, 'x') + "\xC3\xA9" + "\t'end'");
  EXPECT_EQ(Label1.Buddy(), Form.FindComponent("Label2"));
  EXPECT_EQ(Label1.Lines()->Text(), "a\r\nb'c\r\n");
  EXPECT_EQ(Label1.Format()->Color(), 0xEEF5F7);
  auto& Widget1 = dynamic_cast<TFixtureWidget&>(*Form.FindComponent("Widget1"));
  EXPECT_EQ(Widget1.Target(), Form.FindComponent("Box1")->FindComponent("Edit1"));
  EXPECT_EQ(Form.Caption(), "It's a page\r\nsecond line");
}

// --- Stored-default rules ---------------------------------------------------------------------

struct TStoredCase {
  const char* What;
  std::function<void(TFixtureControl& C, TFixtureControl& Outside)> Change;
  const char* Lines;  // the lines C1 writes beyond those of a new control, in order
  friend void PrintTo(const TStoredCase& Case, std::ostream* Out) { *Out << Case.What; }
};

// The lines of After that Before lacks.
std::string AddedLines(const std::string& Before, const std::string& After) {
  // Compares whole lines, not positions: a changed line counts as added with its new text, and a
  // line that disappeared is not reported. With Flag = False before and Flag = True after, the
  // result is the one line Flag = True.
  std::string Added;
  std::istringstream In(After);
  // The newlines around the searched text make it match a complete line, and the one put in front
  // of Before gives its first line the same frame. substr(4) drops the indentation of C1's
  // properties, so an added line needs at least four characters, and a list item keeps its two
  // extra spaces.
  for (std::string Line; std::getline(In, Line);)
    if (("\n" + Before).find("\n" + Line + "\n") == std::string::npos)
      Added += Line.substr(4) + "\n";
  return Added;
}

// The base class brings the live count check. WithParamInterface adds the parameter without the
// second testing::Test base that TestWithParam would bring.
class FormFileStoredDefaults : public FormFileWriter,
                               public testing::WithParamInterface<TStoredCase> {};

TEST_P(FormFileStoredDefaults, Writes) {
  TFixtureForm Form(nullptr);
  Form.SetName("Form1");
  auto* C1 = Add<TFixtureControl>(&Form, &Form, "C1");
  // Without an owner nothing else frees this control, so it is deleted at the end; a missing
  // delete would fail the live count.
  auto* Outside = new TFixtureControl(nullptr);
  Outside->SetName("Outside");
  const std::string Before = WriteComponent(Form);
  GetParam().Change(*C1, *Outside);
  const std::string After = WriteComponent(Form);
  EXPECT_EQ(AddedLines(Before, After), GetParam().Lines);
  delete Outside;
}

// A property with a default is left out when it has that value, not when it is zero or false:
// Count 5 writes nothing, Count 0 does. A colour or cursor without a name is written as a decimal
// number, so 0x123456 becomes 1193046. A whole float gets ".0" and so stays a float when read. An
// unnamed handler and a reference outside the form are left out without an error.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormFileStoredDefaults,
    testing::Values(
        TStoredCase{"nothing changed", [](auto&, auto&) {}, ""},
        TStoredCase{"a default-valued integer", [](auto& C, auto&) { C.SetCount(5); }, ""},
        TStoredCase{"an integer off its default", [](auto& C, auto&) { C.SetCount(6); },
                    "Count = 6\n"},
        TStoredCase{"zero off a non-zero default", [](auto& C, auto&) { C.SetCount(0); },
                    "Count = 0\n"},
        TStoredCase{"a tag", [](auto& C, auto&) { C.SetTag(-1); }, "Tag = -1\n"},
        TStoredCase{"an empty string", [](auto& C, auto&) { C.SetCaption(""); }, ""},
        TStoredCase{"a string", [](auto& C, auto&) { C.SetCaption("x"); }, "Caption = 'x'\n"},
        TStoredCase{"a boolean without default", [](auto& C, auto&) { C.SetFlag(true); },
                    "Flag = True\n"},
        TStoredCase{"a boolean off its default True", [](auto& C, auto&) { C.SetVisible(false); },
                    "Visible = False\n"},
        TStoredCase{"a named colour, stored while ParentColor is off",
                    [](auto& C, auto&) { C.SetColor(clRed); },
                    "Color = clRed\nParentColor = False\n"},
        TStoredCase{"a colour without a name", [](auto& C, auto&) { C.SetColor(0x123456); },
                    "Color = 1193046\nParentColor = False\n"},
        TStoredCase{"a named cursor", [](auto& C, auto&) { C.SetCursor(-21); },
                    "Cursor = crHandPoint\n"},
        TStoredCase{"a cursor without a name", [](auto& C, auto&) { C.SetCursor(5); },
                    "Cursor = 5\n"},
        TStoredCase{"a whole number", [](auto& C, auto&) { C.SetRatio(3); }, "Ratio = 3.0\n"},
        TStoredCase{"a small number", [](auto& C, auto&) { C.SetRatio(-1.5e-7); },
                    "Ratio = -1.5e-07\n"},
        TStoredCase{"an enumeration", [](auto& C, auto&) { C.SetShape(shSquare); },
                    "Shape = shSquare\n"},
        TStoredCase{"a set at its default",
                    [](auto& C, auto&) {
                      // The members are given in another order than they are written in; a set has
                      // no order, so it still equals the default.
                      C.SetAnchors({akTop, akLeft});
                    },
                    ""},
        TStoredCase{"a set off its default", [](auto& C, auto&) { C.SetAnchors({}); },
                    "Anchors = []\n"},
        TStoredCase{"a set without default",
                    [](auto& C, auto&) {
                      C.SetSides({sdBottom, sdLeft, sdRight, sdTop});
                    },
                    "Sides = [sdLeft, sdTop, sdRight, sdBottom]\n"},
        TStoredCase{"a sub-object's property off its default",
                    [](auto& C, auto&) { C.Format()->SetColor(clBlack); },
                    "Format.Color = clBlack\n"},
        TStoredCase{"a sub-object stored only while ParentFont is off",
                    [](auto& C, auto&) { C.Font()->SetStyle({fsBold}); },
                    "Font.Charset = DEFAULT_CHARSET\nFont.Color = clWindowText\n"
                    "Font.Height = -11\nFont.Name = 'MS Sans Serif'\nFont.Style = [fsBold]\n"
                    "ParentFont = False\n"},
        TStoredCase{"an empty string list",
                    [](auto& C, auto&) {
                      // After Clear the list is empty again, and that decides, not whether it was
                      // ever touched.
                      C.Lines()->Add("");
                      C.Lines()->Clear();
                    },
                    ""},
        TStoredCase{"a string list holding an empty line",
                    [](auto& C, auto&) { C.Lines()->Add(""); }, "Lines.Strings = (\n  '')\n"},
        TStoredCase{"an unnamed handler",
                    [](auto& C, auto&) { C.SetOnClick(TNotifyEvent([](TObject*) {})); }, ""},
        TStoredCase{"a handler with a name",
                    [](auto& C, auto&) { C.SetOnClick(TNotifyEvent([](TObject*) {}, "Clicked")); },
                    "OnClick = Clicked\n"},
        TStoredCase{"a reference to a component of the form",
                    [](auto& C, auto&) { C.SetBuddy(&C); }, "Buddy = C1\n"},
        TStoredCase{"a reference outside the form",
                    [](auto& C, auto& Outside) { C.SetBuddy(&Outside); }, ""}),
    CaseNames(&TStoredCase::What));

// --- Quoting ----------------------------------------------------------------------------------

struct TQuoteCase {
  std::string Text;
  std::string Quoted;
};

TEST(FormFileQuoting, QuotesAsFormFilesDo) {
  // Control characters and 0x7F leave the quotes and become decimal # codes, with no + between the
  // parts, while bytes from 0x80 up stay inside the quotes. An empty string still needs its two
  // quotes, or there would be no value.
  const TQuoteCase Cases[] = {
      {"", "''"},
      {"abc", "'abc'"},
      {"It's", "'It''s'"},
      {"'", "''''"},
      {"\r\n", "#13#10"},
      {"a\tb", "'a'#9'b'"},
      {std::string("a\0b", 3), "'a'#0'b'"},
      {"\x7F", "#127"},
      {"caf\xC3\xA9", "'caf\xC3\xA9'"},
      {"\xFF\xFE", "'\xFF\xFE'"},  // bytes that are no UTF-8 still pass unchanged
  };
  for (const TQuoteCase& Case : Cases) EXPECT_EQ(QuoteFormString(Case.Text), Case.Quoted);
}

TEST_F(FormFileWriter, EveryByteOfAStringSurvivesTheRoundTrip) {
  TFixtureForm Form(nullptr);
  std::string AllBytes;
  for (int B = 0; B < 256; ++B) AllBytes += static_cast<char>(B);
  // Doubled, the caption has 512 bytes, so it is also split into pieces, among bytes that form no
  // valid UTF-8.
  Form.SetCaption(AllBytes + AllBytes);
  const std::string Text = WriteComponent(Form);
  TFixtureForm Read(nullptr);
  ReadRootComponent(Read, Text);
  EXPECT_EQ(Read.Caption(), AllBytes + AllBytes);
  EXPECT_EQ(WriteComponent(Read), Text);
}

TEST_F(FormFileWriter, SplitsLongStringsBetweenCharactersNeverInsideOne) {
  TFixtureForm Form(nullptr);
  // A piece holds at most 64 bytes. That limit falls after the first byte of the euro sign, so the
  // whole sign moves to the second piece and the first one ends after 63.
  Form.SetCaption(std::string(63, 'a') + "\xE2\x82\xAC" + "b");  // the euro sign spans 63..65
  EXPECT_NE(WriteComponent(Form).find("  Caption =\n"
                                      "    '" +
                                      std::string(63, 'a') +
                                      "' +\n"
                                      "    '\xE2\x82\xAC"
                                      "b'\n"),
            std::string::npos);
}

// --- What cannot be written -------------------------------------------------------------------

class TUnregisteredControl : public TFixtureControl {
 public:
  using TFixtureControl::TFixtureControl;
};

struct TWriteErrorCase {
  const char* Message;
  std::function<void(TFixtureForm&, TFixtureControl&)> Break;
  friend void PrintTo(const TWriteErrorCase& Case, std::ostream* Out) { *Out << Case.Message; }
};

class FormFileWriteError : public FormFileWriter,
                           public testing::WithParamInterface<TWriteErrorCase> {};

TEST_P(FormFileWriteError, Reports) {
  TFixtureForm Form(nullptr);
  Form.SetName("Form1");
  auto* C1 = Add<TFixtureControl>(&Form, &Form, "C1");
  GetParam().Break(Form, *C1);
  try {
    WriteComponent(Form);
    FAIL();
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), GetParam().Message);
  }
}

// The casts put values without a name into C1: Shape 9, and the bits 0x81, which are members 0 and
// 7, of which the error reports 7. A handler without a name is skipped, but one whose name is no
// identifier is an error, since "OnClick = not a name" could not be read back.
INSTANTIATE_TEST_SUITE_P(
    Errors, FormFileWriteError,
    testing::Values(
        TWriteErrorCase{"the class TUnregisteredControl of component 'U1' is not registered",
                        [](auto& Form, auto&) {
                          auto* U = new TUnregisteredControl(&Form);
                          U->SetName("U1");
                          U->SetParent(&Form);
                        }},
        TWriteErrorCase{"property 'Shape' has the value 9, which has no name",
                        [](auto&, auto& C) { C.SetShape(static_cast<TFixtureShape>(9)); }},
        TWriteErrorCase{"property 'Sides' has the value 7, which has no name",
                        [](auto&, auto& C) { C.SetSides(TFixtureSides::FromBits(0x81)); }},
        TWriteErrorCase{
            "the handler name of OnClick 'not a name' is not an identifier",
            [](auto&, auto& C) { C.SetOnClick(TNotifyEvent([](TObject*) {}, "not a name")); }},
        TWriteErrorCase{"a number that is not finite cannot be written",
                        [](auto&, auto& C) { C.SetRatio(std::nan("")); }},
        TWriteErrorCase{"components nested deeper than 64 levels",
                        [](auto& Form, auto&) {
                          TWinControl* Parent = &Form;
                          // Adds MaxFormNesting panels, each inside the one before; with the form
                          // itself that makes 65 levels, one too many.
                          for (int I = 1; I < MaxFormNesting + 1; ++I) {
                            auto* P = new TFixturePanel(&Form);
                            P->SetName("P" + std::to_string(I));
                            P->SetParent(Parent);
                            Parent = P;
                          }
                        }}),
    NumberedCaseNames(&TWriteErrorCase::Message));

TEST_F(FormFileWriter, WritesAndReadsTheDeepestNestingAFormFileAllows) {
  TFixtureForm Form(nullptr);
  TWinControl* Parent = &Form;
  // One panel fewer than in the error case: 63 panels and the form make 64 levels.
  for (int I = 1; I < MaxFormNesting; ++I) {
    auto* P = new TFixturePanel(&Form);
    P->SetName("P" + std::to_string(I));
    P->SetParent(Parent);
    Parent = P;
  }
  const std::string Text = WriteComponent(Form);
  TFixtureForm Read(nullptr);
  ReadRootComponent(Read, Text);
  // The form owns the panels at every depth, so ComponentCount gives 63 although P1 alone is
  // directly inside it.
  EXPECT_EQ(Read.ComponentCount(), MaxFormNesting - 1);
}

// --- Files ------------------------------------------------------------------------------------

TEST_F(FormFileWriter, ReplacesAFileOnlyWithACompleteForm) {
  const TTempFolder Folder;
  const std::string FileName = (Folder / "form_file_writer.dfm").string();
  TFixtureForm Form(nullptr);
  Form.SetName("Form1");
  WriteComponentFile(FileName, Form);
  const std::string Written = ReadFile(FileName);
  EXPECT_EQ(Written, WriteComponent(Form));

  auto* C1 = Add<TFixtureControl>(&Form, &Form, "C1");
  C1->SetShape(static_cast<TFixtureShape>(9));
  // The write fails on the shape, and the file on disk still has the bytes of the last complete
  // form.
  EXPECT_THROW(WriteComponentFile(FileName, Form), EWriteError);
  EXPECT_EQ(ReadFile(FileName), Written);

  // The new form is written under a name of its own, never over a file of the folder.
  C1->SetShape(shCircle);
  WriteFile(FileName + ".tmp", "someone's file");
  WriteComponentFile(FileName, Form);
  EXPECT_EQ(ReadFile(FileName + ".tmp"), "someone's file");
  // Exactly two names show that neither the failed nor the successful writes left a temporary file
  // behind.
  EXPECT_EQ(Folder.Names(),
            (std::vector<std::string>{"form_file_writer.dfm", "form_file_writer.dfm.tmp"}));

  const std::string Missing = (Folder / "no_such_folder/form.dfm").string();
  try {
    WriteComponentFile(Missing, Form);
    FAIL();
  } catch (const EFCreateError& E) {
    // The message gives the target, the folder and the system's reason, here the usual POSIX
    // wording for a missing path.
    EXPECT_EQ(E.Message(),
              "Cannot write file \"" + Missing + "\": cannot create a temporary file in \"" +
                  (Folder / "no_such_folder").string() + "\": No such file or directory");
  }
}

}  // namespace
