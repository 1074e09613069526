/*
 * Turns the text of a form file into a tree of TFormObject, or the text of one value into a
 * TFormValue. TFormLexer cuts the text into tokens on demand, and TFormParser holds one of them,
 * FToken, as its only lookahead. The methods for objects, properties and values call each other
 * recursively: each starts with FToken on the first token of its construct and leaves it on the
 * token after. The first error ends the parse with an exception that carries its position in the
 * text.
 */
#include "platform/FormFileParser.h"

#include <charconv>
#include <limits>

namespace {

bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentChar(char C) { return IsLetter(C) || IsDigit(C); }
int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// A character as a message shows it: printable ASCII quoted, anything else as its code.
std::string CharText(char C) {
  // A plain char may be negative for bytes above 127; the cast makes byte E9 show as #233. A blank
  // shows as #32.
  const auto Byte = static_cast<unsigned char>(C);
  if (Byte > 32 && Byte < 127) return std::string("'") + C + "'";
  return "#" + std::to_string(Byte);
}

// 2^63 - 1. Digits are gathered unsigned and compared with this before the sign is applied.
constexpr uint64_t MaxMagnitude = uint64_t(std::numeric_limits<int64_t>::max());

}  // namespace

// --- TFormLexer -------------------------------------------------------------------------------

TFormLexer::TFormLexer(std::string_view Text, std::string FileName)
    : FText(Text), FFileName(std::move(FileName)) {
  // Skipped without Advance, so the mark takes up no column.
  if (FText.substr(0, 3) == "\xEF\xBB\xBF") FIndex = 3;  // a byte-order mark
}

void TFormLexer::Fail(TFormPos Pos, const std::string& Cause) const {
  throw EFormSyntaxError(FFileName, Pos, Cause);
}

// Past the end this gives a NUL, which is no digit, quote or letter, so scanning loops stop there
// without a test of their own. A NUL in the text looks the same; only AtEnd tells them apart.
char TFormLexer::Peek(size_t Ahead) const {
  return FIndex + Ahead < FText.size() ? FText[FIndex + Ahead] : '\0';
}

// Must not be called at the end, as it reads without a check. CR LF, a lone CR and a lone LF each
// count as one line break. Columns count bytes, so a two-byte UTF-8 letter moves on by two.
void TFormLexer::Advance() {
  const char C = FText[FIndex++];
  if (C == '\r' || C == '\n') {
    if (C == '\r' && Peek() == '\n') ++FIndex;
    ++FLine;
    FColumn = 1;
  } else {
    ++FColumn;
  }
}

void TFormLexer::SkipBlanks() {
  while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n'))
    Advance();
}

// The first character alone picks the reader, except that a minus needs a digit or '$' behind it.
// At the end of the text the token comes back with nothing but its position set, however often
// this is called.
TFormToken TFormLexer::Next() {
  SkipBlanks();
  TFormToken Token;
  Token.Pos = Here();
  const size_t Start = FIndex;
  if (AtEnd()) return Token;
  const char C = Peek();
  if (IsLetter(C)) {
    ReadIdent(Token);
  } else if (IsDigit(C) || C == '$' || (C == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    ReadNumber(Token);
  } else if (C == '\'' || C == '#') {
    ReadString(Token);
  } else if (C == '{') {
    ReadBinary(Token);
  } else if (std::string_view("=:.,[]()<>+").find(C) != std::string_view::npos) {
    Token.Kind = ftSymbol;
    Token.Symbol = C;
    Advance();
  } else {
    Fail(Token.Pos, "syntax error: unexpected character " + CharText(C));
  }
  // The raw source text, quotes and signs included, which the parser shows in its messages.
  Token.Spelling = FText.substr(Start, FIndex - Start);
  return Token;
}

void TFormLexer::ReadIdent(TFormToken& Token) {
  Token.Kind = ftIdent;
  while (!AtEnd() && IsIdentChar(Peek())) {
    Token.Text += Peek();
    Advance();
  }
}

void TFormLexer::ReadNumber(TFormToken& Token) {
  const size_t Start = FIndex;
  const bool Negative = Peek() == '-';
  if (Negative) Advance();
  if (Peek() == '$') {
    ReadHex(Token, Negative);
  } else {
    Token.Kind = ftInteger;
    uint64_t Magnitude = 0;
    bool Overflow = false;
    while (IsDigit(Peek())) {
      const unsigned Digit = Peek() - '0';
      // Tests before multiplying whether the result would pass 2^63. After 922337203685477580 the
      // digit 8 still fits, giving exactly 2^63, and 9 does not. It is only noted here, since the
      // digits may turn out to begin a float, for which they are no error.
      if (Magnitude > (MaxMagnitude + 1 - Digit) / 10) Overflow = true;
      Magnitude = Magnitude * 10 + Digit;
      Advance();
    }
    bool IsFloat = false;
    // A dot without a digit behind it is left for the next token: "12." reads as the integer 12
    // and the symbol '.'.
    if (Peek() == '.' && IsDigit(Peek(1))) {
      IsFloat = true;
      Advance();
      while (IsDigit(Peek())) Advance();
    }
    // An exponent makes a float even without a dot, as in 1e5; "1e" and "1e+" are refused.
    if (Peek() == 'e' || Peek() == 'E') {
      const size_t Sign = (Peek(1) == '+' || Peek(1) == '-') ? 1 : 0;
      if (!IsDigit(Peek(1 + Sign))) Fail(Token.Pos, "syntax error: invalid number");
      IsFloat = true;
      for (size_t I = 0; I < 1 + Sign; ++I) Advance();
      while (IsDigit(Peek())) Advance();
    }
    if (IsFloat) {
      Token.Kind = ftFloat;
      const std::string_view Text = FText.substr(Start, FIndex - Start);
      // from_chars takes the leading minus and ignores the locale, so the decimal separator is a
      // dot everywhere. A value such as 1e999 fails here.
      const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Token.Float);
      if (Result.ec != std::errc()) Fail(Token.Pos, "number out of range");
    } else {
      // The magnitude may reach 2^63 only for the most negative integer.
      if (Overflow || Magnitude > MaxMagnitude + (Negative ? 1 : 0))
        Fail(Token.Pos, "integer overflow");
      // Negated while unsigned, because the magnitude 2^63 of the lowest integer has no positive
      // int64_t.
      Token.Integer =
          Negative ? static_cast<int64_t>(0 - Magnitude) : static_cast<int64_t>(Magnitude);
    }
  }
  // Refuses "12abc" or "$1G" as a whole instead of splitting it into a number and a name.
  if (IsIdentChar(Peek())) Fail(Token.Pos, "syntax error: invalid number");
}

void TFormLexer::ReadHex(TFormToken& Token, bool Negative) {
  Token.Kind = ftInteger;
  Token.Hex = true;
  Advance();  // $
  if (HexDigit(Peek()) < 0) Fail(Token.Pos, "syntax error: expected hexadecimal digits after '$'");
  uint64_t Magnitude = 0;
  bool Overflow = false;
  for (int Digit; (Digit = HexDigit(Peek())) >= 0; Advance()) {
    // Another digit shifts by four bits, so anything above 07FFFFFFFFFFFFFF would pass the limit.
    if (Magnitude > (MaxMagnitude >> 4)) Overflow = true;
    Magnitude = (Magnitude << 4) | static_cast<unsigned>(Digit);
  }
  // The limit is the same for both signs, unlike in decimal: -$8000000000000000 is refused, and
  // the negation below cannot overflow.
  if (Overflow || Magnitude > MaxMagnitude) Fail(Token.Pos, "integer overflow");
  Token.Integer = Negative ? -static_cast<int64_t>(Magnitude) : static_cast<int64_t>(Magnitude);
}

// Pieces that touch form one string: 'a'#13#10'b' is four characters. A blank between them ends
// the token.
void TFormLexer::ReadString(TFormToken& Token) {
  Token.Kind = ftString;
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'')
      ReadQuoted(Token.Text);
    else
      ReadCharCode(Token.Text);
  }
}

void TFormLexer::ReadQuoted(std::string& Text) {
  const TFormPos Start = Here();
  Advance();  // opening quote
  for (;;) {
    // Reported at the opening quote, as the place where the line ends says little about the
    // mistake.
    if (AtEnd() || Peek() == '\r' || Peek() == '\n') Fail(Start, "unterminated string");
    const char C = Peek();
    Advance();
    if (C == '\'') {
      // A quote followed by another stands for one quote and falls through to be appended: 'It''s'
      // gives It's.
      if (Peek() != '\'') return;
      Advance();
    }
    Text += C;
  }
}

void TFormLexer::ReadCharCode(std::string& Text) {
  const TFormPos Start = Here();
  Advance();  // #
  const bool Hex = Peek() == '$';
  if (Hex) Advance();
  const unsigned Base = Hex ? 16 : 10;
  auto DigitOf = [Hex](char C) { return Hex ? HexDigit(C) : (IsDigit(C) ? C - '0' : -1); };
  if (DigitOf(Peek()) < 0) Fail(Start, "syntax error: expected a character code after '#'");
  uint32_t Code = 0;
  bool TooLarge = false;
  for (int Digit; (Digit = DigitOf(Peek())) >= 0; Advance()) {
    Code = Code * Base + static_cast<unsigned>(Digit);
    // Holding the code at 110000 hex keeps it out of range, while the next step, at most 110000 *
    // 16 + 15, still fits 32 bits.
    if (Code > 0x10FFFF) {
      TooLarge = true;
      Code = 0x110000;  // keeps consuming digits without overflowing
    }
  }
  // Surrogates are not characters of their own, so one beyond FFFF is written as a single code,
  // such as #128512, not as a pair.
  if (TooLarge || (Code >= 0xD800 && Code <= 0xDFFF)) Fail(Start, "character code out of range");
  AppendUtf8(Text, Code);
}

void TFormLexer::ReadBinary(TFormToken& Token) {
  Token.Kind = ftBinary;
  const TFormPos Start = Here();
  Advance();  // {
  // The first digit of a pair waits here, and -1 means that none does. Blanks are skipped between
  // any two digits, so "{0 A}" is the one byte 10.
  int High = -1;
  for (;;) {
    SkipBlanks();
    if (AtEnd()) Fail(Start, "unterminated binary data");
    const char C = Peek();
    if (C == '}') break;
    const int Digit = HexDigit(C);
    if (Digit < 0)
      Fail(Here(), "syntax error: unexpected character " + CharText(C) + " in binary data");
    if (High < 0) {
      High = Digit;
    } else {
      Token.Text += static_cast<char>(High << 4 | Digit);
      High = -1;
    }
    Advance();
  }
  if (High >= 0) Fail(Start, "syntax error: odd number of hexadecimal digits in binary data");
  Advance();  // }
}

// --- Parser -----------------------------------------------------------------------------------

namespace {

// Recursive descent over the lexer's tokens. The constructor already reads the first token, so it
// can raise a syntax error itself.
class TFormParser {
 public:
  TFormParser(std::string_view Text, const std::string& FileName) : FLexer(Text, FileName) {
    Advance();
  }

  // Takes exactly one root object; anything but blanks after its "end" is an error.
  TFormObject ParseFile() {
    TFormObject Root = ParseObject(1);
    if (FToken.Kind != ftEndOfFile) Expected("end of file");
    return Root;
  }

  // Takes one or more objects in a row. Empty text fails, since the first is parsed before the end
  // is tested.
  std::vector<TFormObject> ParseObjects() {
    std::vector<TFormObject> Objects;
    do Objects.push_back(ParseObject(1));
    while (FToken.Kind != ftEndOfFile);
    return Objects;
  }

  TFormValue ParseLoneValue() {
    TFormValue Value = ParseValue();
    if (FToken.Kind != ftEndOfFile) Expected("end of the value");
    return Value;
  }

 private:
  void Advance() { FToken = FLexer.Next(); }

  bool IsSymbol(char C) const { return FToken.Kind == ftSymbol && FToken.Symbol == C; }
  bool IsKeyword(std::string_view Word) const {
    return FToken.Kind == ftIdent && SameText(FToken.Text, Word);
  }
  // ParseObject treats the three words alike and does not record which one it read.
  bool IsObjectKeyword() const {
    return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
  }

  // Strings and binary data are named by kind, and other tokens are cut at 40 bytes, which keeps
  // messages short.
  std::string Found() const {
    switch (FToken.Kind) {
      case ftEndOfFile:
        return "end of file";
      case ftString:
        return "a string";
      case ftBinary:
        return "binary data";
      default: {
        std::string Text(FToken.Spelling.substr(0, 40));
        if (FToken.Spelling.size() > 40) Text += "...";
        return "'" + Text + "'";
      }
    }
  }

  [[noreturn]] void Expected(const std::string& What) const {
    FLexer.Fail(FToken.Pos, "syntax error: expected " + What + ", found " + Found());
  }

  void ExpectSymbol(char C) {
    if (!IsSymbol(C)) Expected(std::string("'") + C + "'");
    Advance();
  }

  std::string ExpectIdent(const char* What, TFormPos& Pos) {
    if (FToken.Kind != ftIdent) Expected(What);
    Pos = FToken.Pos;
    // The text is taken out before Advance overwrites the token.
    std::string Text = std::move(FToken.Text);
    Advance();
    return Text;
  }

  TFormObject ParseObject(int Depth) {
    if (!IsObjectKeyword()) Expected("'object'");
    TFormObject Object;
    Object.Pos = FToken.Pos;
    // Limits the recursion, so that deeply nested input ends in an error and not in an exhausted
    // stack. The root has depth 1.
    if (Depth > MaxFormNesting)
      FLexer.Fail(Object.Pos,
                  "objects nested deeper than " + std::to_string(MaxFormNesting) + " levels");
    Advance();
    TFormPos Pos;
    std::string First = ExpectIdent("a component name", Pos);
    // Only the colon tells what the first identifier was: "object Button1: TButton" has a name and
    // a class, "object TButton" a class alone with Name left empty.
    if (IsSymbol(':')) {
      Advance();
      Object.Name = std::move(First);
      Object.NamePos = Pos;
      Object.ClassName = ExpectIdent("a class name", Object.ClassPos);
    } else {
      Object.ClassName = std::move(First);
      Object.ClassPos = Pos;
    }
    if (IsSymbol('[')) {  // the position of an inherited component: not needed here
      Advance();
      if (FToken.Kind != ftInteger) Expected("an integer");
      Advance();
      ExpectSymbol(']');
    }
    for (;;) {
      // The keywords are identifiers to the lexer, so they must be tested before the property
      // branch, which would take "end" for a property name.
      if (IsKeyword("end")) {
        Advance();
        return Object;
      }
      if (IsObjectKeyword()) {
        Object.Children.push_back(ParseObject(Depth + 1));
      } else if (FToken.Kind == ftIdent) {
        // As in the framework's files, the properties come first, then the children.
        if (!Object.Children.empty()) Expected("'object' or 'end'");
        Object.Properties.push_back(ParseProperty());
      } else {
        Expected("a property name, 'object' or 'end'");
      }
    }
  }

  TFormProperty ParseProperty() {
    TFormProperty Property;
    Property.Pos = FToken.Pos;
    TFormPos Pos;
    Property.Name = ExpectIdent("a property name", Pos);
    // A dotted name such as Font.Size is kept as one string; Pos of the property stays at its
    // first part.
    while (IsSymbol('.')) {
      Advance();
      Property.Name += '.';
      Property.Name += ExpectIdent("a property name", Pos);
    }
    ExpectSymbol('=');
    Property.Value = ParseValue();
    return Property;
  }

  TFormValue ParseValue() {
    TFormValue Value;
    Value.Pos = FToken.Pos;
    if (FToken.Kind == ftBinary) {
      Value.Kind = fvBinary;
      Value.Text = std::move(FToken.Text);
      Advance();
    } else if (IsSymbol('[')) {
      Value.Kind = fvSet;
      Advance();
      if (IsSymbol(']')) {
        Advance();
        return Value;
      }
      for (;;) {
        // ParseScalar would also accept numbers and strings, so members are checked first. This
        // also refuses a comma before the ']'.
        if (FToken.Kind != ftIdent) Expected("a set member");
        Value.Items.push_back(ParseScalar());
        if (IsSymbol(']')) break;
        if (!IsSymbol(',')) Expected("',' or ']'");
        Advance();
      }
      Advance();
    } else if (IsSymbol('(')) {
      // Items are separated by blanks alone: ('a' 'b') has two, ('a' + 'b') one. If the text ends
      // before the ')', ParseScalar raises the error that ends the loop.
      Value.Kind = fvList;
      Advance();
      while (!IsSymbol(')')) Value.Items.push_back(ParseScalar());
      Advance();
    } else if (IsSymbol('<')) {
      FLexer.Fail(FToken.Pos, "collection values are not supported");
    } else {
      return ParseScalar();
    }
    return Value;
  }

  // An integer, number, identifier or string (with its + continuations).
  TFormValue ParseScalar() {
    TFormValue Value;
    Value.Pos = FToken.Pos;
    switch (FToken.Kind) {
      case ftInteger:
        Value.Kind = fvInteger;
        Value.Integer = FToken.Integer;
        Value.Hex = FToken.Hex;
        break;
      case ftFloat:
        Value.Kind = fvFloat;
        Value.Float = FToken.Float;
        break;
      case ftIdent:
        // Dotted for a component owned by another component: DataModule1.Table1.
        Value.Kind = fvIdent;
        Value.Text = std::move(FToken.Text);
        // Identifiers and strings step past their own tokens while looking for a continuation, so
        // they return directly and skip the Advance shared by the numbers.
        for (Advance(); IsSymbol('.');) {
          Advance();
          TFormPos Pos;
          Value.Text += '.';
          Value.Text += ExpectIdent("a name after '.'", Pos);
        }
        return Value;
      case ftString:
        Value.Kind = fvString;
        Value.Text = std::move(FToken.Text);
        // Joins a string split over several lines: 'ab' + 'cd' gives abcd.
        for (Advance(); IsSymbol('+');) {
          Advance();
          if (FToken.Kind != ftString) Expected("a string after '+'");
          Value.Text += FToken.Text;
          Advance();
        }
        return Value;
      default:
        Expected("a value");
    }
    Advance();
    return Value;
  }

  TFormLexer FLexer;
  TFormToken FToken;
};

}  // namespace

TFormObject ParseForm(std::string_view Text, const std::string& FileName) {
  return TFormParser(Text, FileName).ParseFile();
}

std::vector<TFormObject> ParseFormObjects(std::string_view Text, const std::string& FileName) {
  return TFormParser(Text, FileName).ParseObjects();
}

TFormValue ParseFormValue(std::string_view Text) {
  try {
    // The parser is built inside the try because its constructor can fail too. The word "value"
    // fills the file name's place and is dropped again: only cause and position, counted within
    // this text, are passed on.
    return TFormParser(Text, "value").ParseLoneValue();
  } catch (const EFormSyntaxError& E) {
    throw EFormValueError(E.Cause(), E.Pos());
  }
}
