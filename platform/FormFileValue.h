// Values as a form file holds them: the common currency of the form-file parser, the published
// property table (ClassInfo.h) and the writer.
//
//  1. TFormPos, messages  a line and column, and the "FILE:LINE:COLUMN: error: CAUSE" texts
//  2. TFormValue          one parsed or to-be-written value: integer, number, identifier, string,
//                         set, list or binary data
//  3. Errors              EFormValueError (a value a property cannot take), EWriteError
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

// --- 1. TFormPos, messages --------------------------------------------------------------------

// A place in a form file: 1-based line and column. Columns count bytes, as a compiler's do, so a
// message points at the same place whatever the editor makes of multi-byte characters.
struct TFormPos {
  int Line = 1;
  int Column = 1;
  bool operator==(const TFormPos&) const = default;
};

// "FILE:LINE:COLUMN: error: CAUSE" and the same with "warning".
std::string FormErrorText(const std::string& FileName, TFormPos Pos, const std::string& Cause);
std::string FormWarningText(const std::string& FileName, TFormPos Pos, const std::string& Cause);

// --- 2. TFormValue ----------------------------------------------------------------------------

enum TFormValueKind : uint8_t {
  fvInteger,  // 12, -3, $00EEF5F7
  fvFloat,    // 1.5, 2e3
  fvIdent,    // alNone, True, clBtnFace, FormCreate, Label1
  fvString,   // 'It''s'#13#10'x', pieces joined by +
  fvSet,      // [tbLeft, tbTop]: Items are identifiers
  fvList,     // ( 'a' 'b' ): Items are scalar values
  fvBinary    // { 0A1B }: Text holds the bytes
};

struct TFormValue {
  TFormValueKind Kind = fvInteger;
  TFormPos Pos;
  int64_t Integer = 0;
  // The integer was written in hexadecimal. Hex literals of up to eight digits are the bit
  // pattern of a 32-bit value, so $FF000000 reads as a negative TColor.
  bool Hex = false;
  double Float = 0;
  std::string Text;
  std::vector<TFormValue> Items;

  static TFormValue OfInteger(int64_t Value);
  static TFormValue OfFloat(double Value);
  static TFormValue OfIdent(std::string Ident);
  static TFormValue OfString(std::string Text);
  static TFormValue OfSet(const std::vector<std::string>& Members);
  static TFormValue OfList(const std::vector<std::string>& Strings);

  // "an integer", "a string", ...: what a message says was found.
  static const char* KindText(TFormValueKind Kind);
};

// --- 3. Errors --------------------------------------------------------------------------------

// A form-file value that a property cannot take (wrong kind, out of range, unknown name). It
// keeps the position of the offending value (of the member, for a set or list), to which the
// reader adds the file name.
class EFormValueError : public EConvertError {
 public:
  EFormValueError(std::string Cause, TFormPos Pos) : EConvertError(std::move(Cause)), FPos(Pos) {}
  TFormPos Pos() const { return FPos; }

 private:
  TFormPos FPos;
};

// A component tree that cannot be written as a form file (an unregistered class, a value without
// a name, a tree nested deeper than a form file may be).
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// Objects nested deeper than this are refused by the reader and the writer alike, so a hostile
// file cannot exhaust the stack and every written file can be read back.
inline constexpr int MaxFormNesting = 64;
