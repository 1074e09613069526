// The text syntax of form files: every value syntax, the object headers, and the exact message
// of each syntax error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/FormFileParser.h"
#include "tests/support/CaseName.h"

namespace {

// A value as one line: its kind and contents, strings and binary data in hex where needed.
std::string Describe(const TFormValue& Value) {
  auto Hex = [](const std::string& Bytes) {
    std::string Out;
    char Buffer[4];
    // The loop variable is unsigned char so that a byte such as 0xC3 reaches %02X as 195; a
    // negative char would print as FFFFFFC3 and be cut to fit Buffer.
    for (unsigned char B : Bytes) {
      std::snprintf(Buffer, sizeof Buffer, "%02X", B);
      Out += Buffer;
    }
    return Out;
  };
  switch (Value.Kind) {
    case fvInteger:
      return "int " + std::to_string(Value.Integer) + (Value.Hex ? " hex" : "");
    case fvFloat: {
      char Buffer[64];
      std::snprintf(Buffer, sizeof Buffer, "%g", Value.Float);
      return std::string("float ") + Buffer;
    }
    case fvIdent:
      return "ident " + Value.Text;
    case fvString:
      return "string " + Value.Text;
    case fvBinary:
      return "binary " + Hex(Value.Text);
    case fvSet:
    case fvList: {
      std::string Out = Value.Kind == fvSet ? "set" : "list";
      // Each item gets its own parentheses, so a list of two strings and a list of one joined
      // string give different text.
      for (const TFormValue& Item : Value.Items) Out += " (" + Describe(Item) + ")";
      return Out;
    }
  }
  return "?";
}

// Wraps the text as the one property of a minimal form, so a value is tested through the ordinary
// form parser. A text that is taken for two properties fails the size check.
TFormValue ParseValue(const std::string& ValueText) {
  const TFormObject Object = ParseForm("object A: TB\n  P = " + ValueText + "\nend\n", "t.dfm");
  // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
  // function that returns one. The test runs on after a wrong count, and the next line has to
  // guard the index itself.
  EXPECT_EQ(Object.Properties.size(), 1u);
  return Object.Properties.empty() ? TFormValue{} : Object.Properties[0].Value;
}

struct TValueCase {
  const char* Text;
  const char* Expected;
  friend void PrintTo(const TValueCase& Case, std::ostream* Out) { *Out << Case.Text; }
};

class FormFileValueSyntax : public testing::TestWithParam<TValueCase> {};

TEST_P(FormFileValueSyntax, ParsesTo) {
  EXPECT_EQ(Describe(ParseValue(GetParam().Text)), GetParam().Expected) << GetParam().Text;
}

// The lowest 64-bit integer is accepted although its digits without the sign exceed the highest
// one, so the sign has to count in the range check. In '''' the outer quotes delimit and the inner
// pair stands for one quote. A # code is a Unicode code point stored as UTF-8, so #233 gives C3
// A9, but a raw byte inside quotes, even FF, passes unchanged. List items are separated by white
// space and + joins inside a list too: 1 x 'y' + 'z' 2.5 is four items.
INSTANTIATE_TEST_SUITE_P(
    Values, FormFileValueSyntax,
    testing::Values(TValueCase{"12", "int 12"}, TValueCase{"-3", "int -3"},
                    TValueCase{"0", "int 0"}, TValueCase{"$00EEF5F7", "int 15660535 hex"},
                    TValueCase{"$ff", "int 255 hex"}, TValueCase{"-$10", "int -16 hex"},
                    TValueCase{"9223372036854775807", "int 9223372036854775807"},
                    TValueCase{"-9223372036854775808", "int -9223372036854775808"},
                    TValueCase{"1.5", "float 1.5"}, TValueCase{"-2.5e3", "float -2500"},
                    TValueCase{"1E-2", "float 0.01"}, TValueCase{"7e+1", "float 70"},
                    TValueCase{"alNone", "ident alNone"}, TValueCase{"True", "ident True"},
                    TValueCase{"Box1.Label3", "ident Box1.Label3"},
                    TValueCase{"'abc'", "string abc"}, TValueCase{"''", "string "},
                    TValueCase{"'It''s'", "string It's"}, TValueCase{"''''", "string '"},
                    TValueCase{"'a'#9'b'", "string a\tb"}, TValueCase{"#13#10", "string \r\n"},
                    TValueCase{"#$41#$62", "string Ab"}, TValueCase{"#233", "string \xC3\xA9"},
                    TValueCase{"#8364", "string \xE2\x82\xAC"},
                    TValueCase{"#128512", "string \xF0\x9F\x98\x80"},
                    TValueCase{"'\xC3\xBC\xFF'", "string \xC3\xBC\xFF"},
                    TValueCase{"'ab' +\n    'cd'", "string abcd"},
                    TValueCase{"'x'#13#10 + 'y' + #33", "string x\r\ny!"}, TValueCase{"[]", "set"},
                    TValueCase{"[tbLeft, tbTop]", "set (ident tbLeft) (ident tbTop)"},
                    TValueCase{"[ a ,b ]", "set (ident a) (ident b)"}, TValueCase{"()", "list"},
                    TValueCase{"(\n 'a'\n 'b')", "list (string a) (string b)"},
                    TValueCase{"( 1 x 'y' + 'z' 2.5 )",
                               "list (int 1) (ident x) (string yz) (float 2.5)"},
                    TValueCase{"{}", "binary "}, TValueCase{"{ 0A1b\n   ff }", "binary 0A1BFF"}),
    NumberedCaseNames(&TValueCase::Text));

// #0 cannot go through a const char* expectation; it is checked here.
TEST(FormFileSyntax, KeepsNulCharacters) {
  EXPECT_EQ(ParseValue("'a'#0'b'").Text, std::string("a\0b", 3));
}

TEST(FormFileSyntax, ReadsTheObjectTree) {
  // One text mixes what the parser has to accept: a byte-order mark, CRLF, lone CR and LF line
  // ends, keywords in capitals, the header words object, inherited and inline, an index in
  // brackets, and an object without a name.
  const TFormObject Root = ParseForm(
      "\xEF\xBB\xBFobject Form1: TForm1\r\n"
      "  Left = 1\r\n"
      "  CellFormat.Font.Name = 'Arial'\r\n"
      "  OBJECT Label1: TLabel\r\n"
      "  END\r\n"
      "  inherited Edit1: TEdit [2]\r\n"
      "    object TTimer\r"
      "    end\r"
      "  end\n"
      "  inline Frame1: TFrame1\n"
      "  end\n"
      "end\n",
      "t.dfm");
  EXPECT_EQ(Root.Name, "Form1");
  EXPECT_EQ(Root.ClassName, "TForm1");
  EXPECT_EQ(Root.ClassPos, (TFormPos{1, 15}));  // columns count bytes after the byte-order mark
  ASSERT_EQ(Root.Properties.size(), 2u);
  EXPECT_EQ(Root.Properties[1].Name, "CellFormat.Font.Name");
  EXPECT_EQ(Root.Properties[1].Pos, (TFormPos{3, 3}));
  // Columns start at 1: two spaces, twenty characters of name and " = " put the opening quote at
  // column 26.
  EXPECT_EQ(Root.Properties[1].Value.Pos, (TFormPos{3, 26}));
  ASSERT_EQ(Root.Children.size(), 3u);
  EXPECT_EQ(Root.Children[0].Name, "Label1");
  EXPECT_EQ(Root.Children[1].Name, "Edit1");
  ASSERT_EQ(Root.Children[1].Children.size(), 1u);
  // With no colon after it, a single word in the header is the class, and the name stays empty.
  EXPECT_EQ(Root.Children[1].Children[0].Name, "");
  EXPECT_EQ(Root.Children[1].Children[0].ClassName, "TTimer");
  EXPECT_EQ(Root.Children[1].Children[0].Pos, (TFormPos{7, 5}));
  EXPECT_EQ(Root.Children[2].ClassName, "TFrame1");
}

// Object number N starts on line N at column 1, so the position of the first object that is too
// deep follows from the depth. All have the same name, which the parser does not refuse.
std::string Nested(int Depth) {
  std::string Text;
  for (int I = 0; I < Depth; ++I) Text += "object A: TB\n";
  for (int I = 0; I < Depth; ++I) Text += "end\n";
  return Text;
}

TEST(FormFileSyntax, AcceptsNestingUpToTheLimit) {
  // The outermost object counts as a level, so this is the deepest text accepted; the last error
  // case below has one level more.
  EXPECT_NO_THROW(ParseForm(Nested(MaxFormNesting), "t.dfm"));
}

struct TErrorCase {
  std::string Text;
  std::string Message;
  friend void PrintTo(const TErrorCase& Case, std::ostream* Out) { *Out << Case.Message; }
};

class FormFileSyntaxError : public testing::TestWithParam<TErrorCase> {};

// Catches the exception by hand to compare the whole message, position included, where
// EXPECT_THROW would check the type alone. An exception of another type leaves the body, and
// GoogleTest reports it as a failure.
TEST_P(FormFileSyntaxError, Reports) {
  try {
    ParseForm(GetParam().Text, "t.dfm");
    FAIL() << "no error for: " << GetParam().Text;
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), GetParam().Message);
  }
}

std::string Body(const std::string& Line) { return "object A: TB\n  " + Line + "\nend\n"; }

INSTANTIATE_TEST_SUITE_P(
    Errors, FormFileSyntaxError,
    testing::Values(
        TErrorCase{"", "t.dfm:1:1: error: syntax error: expected 'object', found end of file"},
        TErrorCase{"objekt A: TB\nend",
                   "t.dfm:1:1: error: syntax error: expected 'object', found 'objekt'"},
        TErrorCase{"object : TB\nend",
                   "t.dfm:1:8: error: syntax error: expected a component name, found ':'"},
        TErrorCase{"object A:\n  Left = 1\nend",
                   "t.dfm:2:8: error: syntax error: expected a property name, 'object' or 'end', "
                   "found '='"},
        TErrorCase{"object A: TB\n  Left = 1\n",
                   "t.dfm:3:1: error: syntax error: expected a property name, 'object' or 'end', "
                   "found end of file"},
        TErrorCase{Body("Left 1"), "t.dfm:2:8: error: syntax error: expected '=', found '1'"},
        TErrorCase{Body("Left = ="),
                   "t.dfm:2:10: error: syntax error: expected a value, found '='"},
        TErrorCase{Body("Font. = 1"),
                   "t.dfm:2:9: error: syntax error: expected a property name, found '='"},
        TErrorCase{"object A: TB\nend\nx",
                   "t.dfm:3:1: error: syntax error: expected end of file, found 'x'"},
        TErrorCase{"object A: TB\n  object C: TD\n  end\n  Left = 1\nend",
                   "t.dfm:4:3: error: syntax error: expected 'object' or 'end', found 'Left'"},
        TErrorCase{Body("Caption = 'abc"), "t.dfm:2:13: error: unterminated string"},
        TErrorCase{Body("Caption = 'ab'#13'c"), "t.dfm:2:20: error: unterminated string"},
        TErrorCase{Body("Left = 99999999999999999999"), "t.dfm:2:10: error: integer overflow"},
        TErrorCase{Body("Left = 9223372036854775808"), "t.dfm:2:10: error: integer overflow"},
        TErrorCase{Body("Left = $1FFFFFFFFFFFFFFFF"), "t.dfm:2:10: error: integer overflow"},
        TErrorCase{Body("Left = 12px"), "t.dfm:2:10: error: syntax error: invalid number"},
        TErrorCase{Body("Left = 1e"), "t.dfm:2:10: error: syntax error: invalid number"},
        TErrorCase{Body("Left = $"),
                   "t.dfm:2:10: error: syntax error: expected hexadecimal digits after '$'"},
        TErrorCase{Body("Left = 1e999"), "t.dfm:2:10: error: number out of range"},
        TErrorCase{Body("Left = ~"), "t.dfm:2:10: error: syntax error: unexpected character '~'"},
        TErrorCase{Body(std::string("Left = \0", 8)),
                   "t.dfm:2:10: error: syntax error: unexpected character #0"},
        TErrorCase{Body("S = [a b]"),
                   "t.dfm:2:10: error: syntax error: expected ',' or ']', found 'b'"},
        TErrorCase{Body("S = [a,]"),
                   "t.dfm:2:10: error: syntax error: expected a set member, found ']'"},
        TErrorCase{Body("S = ('a' ('b'))"),
                   "t.dfm:2:12: error: syntax error: expected a value, found '('"},
        TErrorCase{Body("S = ( 'a'"),
                   "t.dfm:4:1: error: syntax error: expected a value, found end of file"},
        TErrorCase{"object A: TB\n  S = ( 'a'",
                   "t.dfm:2:12: error: syntax error: expected a value, found end of file"},
        TErrorCase{Body("S = 'a' + 1"),
                   "t.dfm:2:13: error: syntax error: expected a string after '+', found '1'"},
        TErrorCase{Body("S = #"),
                   "t.dfm:2:7: error: syntax error: expected a character code after '#'"},
        TErrorCase{Body("S = #1114112"), "t.dfm:2:7: error: character code out of range"},
        TErrorCase{Body("S = 'a'#99999999999999999999"),
                   "t.dfm:2:10: error: character code out of range"},
        TErrorCase{Body("S = #55296"), "t.dfm:2:7: error: character code out of range"},
        TErrorCase{
            Body("S = { 0A1 }"),
            "t.dfm:2:7: error: syntax error: odd number of hexadecimal digits in binary data"},
        TErrorCase{Body("S = { 0G }"),
                   "t.dfm:2:10: error: syntax error: unexpected character 'G' in binary data"},
        TErrorCase{"object A: TB\n  S = { 0A", "t.dfm:2:7: error: unterminated binary data"},
        TErrorCase{Body("S = <\n item\n end>"),
                   "t.dfm:2:7: error: collection values are not supported"},
        TErrorCase{Nested(MaxFormNesting + 1),
                   "t.dfm:65:1: error: objects nested deeper than 64 levels"}),
    NumberedCaseNames(&TErrorCase::Message));

}  // namespace
