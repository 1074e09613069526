// The text syntax of form files: a lexer and a parser that turn a file into a tree of objects,
// each with its properties in file order and its child objects. Nothing is created here; the
// reader (FormFileReader.h) instantiates the tree, so that a file with a syntax error creates
// nothing at all.
//
//  1. Tokens     identifiers, integers (decimal, $hex, negative), numbers, strings (quoted
//                pieces and #nnn codes), binary data { hex }, and the symbols = : . , [ ] ( ) < > +
//  2. TFormLexer one token at a time, with its position
//  3. The tree   TFormObject: "object Name: TClass" with properties and children
//  4. ParseForm  the whole file, or several objects (ParseFormObjects); every error is an
//                EReadError "FILE:LINE:COLUMN: error: CAUSE"
//  5. ParseFormValue  one value alone, as an editor takes it from the user
//
// The syntax:
//
//   file     = object
//   object   = ("object" | "inherited" | "inline") [Name ":"] ClassName ["[" Integer "]"]
//              {property} {object} "end"
//   property = Ident {"." Ident} "=" value
//   value    = scalar | "[" [Ident {"," Ident}] "]" | "(" {scalar} ")" | "{" hex digits "}"
//   scalar   = Integer | Number | Ident {"." Ident} | string
//   string   = pieces {"+" pieces}       pieces: 'text' with '' for a quote, and #nnn, adjacent
//
// Keywords and identifiers are ASCII; case does not matter for keywords. #nnn above 127 is a
// Unicode code point and becomes its UTF-8 bytes; bytes inside quotes pass through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FormFileValue.h"

// --- 1. Tokens --------------------------------------------------------------------------------

enum TFormTokenKind : uint8_t {
  ftEndOfFile,
  ftIdent,
  ftInteger,
  ftFloat,
  ftString,
  ftBinary,
  ftSymbol
};

struct TFormToken {
  TFormTokenKind Kind = ftEndOfFile;
  TFormPos Pos;
  std::string Text;  // identifier, string or binary bytes
  int64_t Integer = 0;
  bool Hex = false;
  double Float = 0;
  char Symbol = 0;
  std::string_view Spelling;  // the token's source text, for messages
};

// A syntax error: the message names file, line and column, Cause() is the bare reason.
class EFormSyntaxError : public EReadError {
 public:
  EFormSyntaxError(const std::string& FileName, TFormPos Pos, std::string Cause)
      : EReadError(FormErrorText(FileName, Pos, Cause)), FPos(Pos), FCause(std::move(Cause)) {}
  TFormPos Pos() const { return FPos; }
  const std::string& Cause() const { return FCause; }

 private:
  TFormPos FPos;
  std::string FCause;
};

// --- 2. TFormLexer ----------------------------------------------------------------------------

class TFormLexer {
 public:
  TFormLexer(std::string_view Text, std::string FileName);
  TFormToken Next();
  const std::string& FileName() const { return FFileName; }
  // Raises EFormSyntaxError "FILE:LINE:COLUMN: error: CAUSE".
  [[noreturn]] void Fail(TFormPos Pos, const std::string& Cause) const;

 private:
  bool AtEnd() const { return FIndex >= FText.size(); }
  char Peek(size_t Ahead = 0) const;
  void Advance();
  TFormPos Here() const { return {FLine, FColumn}; }
  void SkipBlanks();
  void ReadIdent(TFormToken& Token);
  void ReadNumber(TFormToken& Token);
  void ReadHex(TFormToken& Token, bool Negative);
  void ReadString(TFormToken& Token);
  void ReadQuoted(std::string& Text);
  void ReadCharCode(std::string& Text);
  void ReadBinary(TFormToken& Token);

  std::string_view FText;
  std::string FFileName;
  size_t FIndex = 0;
  int FLine = 1;
  int FColumn = 1;
};

// --- 3. The tree ------------------------------------------------------------------------------

struct TFormProperty {
  std::string Name;  // dotted for sub-objects: "CellFormat.AlignV"
  TFormPos Pos;
  TFormValue Value;
};

struct TFormObject {
  TFormPos Pos;      // the "object" keyword
  std::string Name;  // empty for an unnamed component
  TFormPos NamePos;
  std::string ClassName;
  TFormPos ClassPos;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// --- 4. ParseForm -----------------------------------------------------------------------------

// Parses a whole form file. FileName only names the file in messages. Objects may nest
// MaxFormNesting deep (the root counts as one).
TFormObject ParseForm(std::string_view Text, const std::string& FileName);
// One or more objects one after another, as a clipboard holds components copied from a form.
std::vector<TFormObject> ParseFormObjects(std::string_view Text, const std::string& FileName);

// --- 5. ParseFormValue ------------------------------------------------------------------------

// One value in the syntax of a property's right-hand side ("12", "clRed", "'It''s'",
// "[tbLeft, tbTop]", "( 'a' 'b' )"), the whole of Text and nothing after it. A syntax error
// raises EFormValueError with the bare cause and its line and column within Text.
TFormValue ParseFormValue(std::string_view Text);
