/*
 * Builds the positioned texts of form-file messages and makes form values in code. The error and
 * warning functions share one formatter and differ only in the severity word. Each factory starts
 * from a default TFormValue and sets Kind and the one field that goes with it; the rest, Pos
 * included, keeps its default.
 */
#include "platform/FormFileValue.h"

namespace {

std::string PositionedText(const std::string& FileName, TFormPos Pos, const char* Severity,
                           const std::string& Cause) {
  // Text without a file (pasted, typed into an editor) is placed by its line and column alone.
  const std::string Where = FileName.empty() ? std::string() : FileName + ":";
  return Where + std::to_string(Pos.Line) + ":" + std::to_string(Pos.Column) + ": " + Severity +
         ": " + Cause;
}

}  // namespace

std::string FormErrorText(const std::string& FileName, TFormPos Pos, const std::string& Cause) {
  return PositionedText(FileName, Pos, "error", Cause);
}

std::string FormWarningText(const std::string& FileName, TFormPos Pos, const std::string& Cause) {
  return PositionedText(FileName, Pos, "warning", Cause);
}

TFormValue TFormValue::OfInteger(int64_t Value) {
  TFormValue V;
  V.Kind = fvInteger;
  V.Integer = Value;
  return V;
}

TFormValue TFormValue::OfFloat(double Value) {
  TFormValue V;
  V.Kind = fvFloat;
  V.Float = Value;
  return V;
}

TFormValue TFormValue::OfIdent(std::string Ident) {
  TFormValue V;
  V.Kind = fvIdent;
  V.Text = std::move(Ident);
  return V;
}

TFormValue TFormValue::OfString(std::string Text) {
  TFormValue V;
  V.Kind = fvString;
  V.Text = std::move(Text);
  return V;
}

// Members become fvIdent items in the order given, duplicates kept; an empty vector still gives an
// fvSet.
TFormValue TFormValue::OfSet(const std::vector<std::string>& Members) {
  TFormValue V;
  V.Kind = fvSet;
  for (const std::string& M : Members) V.Items.push_back(OfIdent(M));
  return V;
}

TFormValue TFormValue::OfList(const std::vector<std::string>& Strings) {
  TFormValue V;
  V.Kind = fvList;
  for (const std::string& S : Strings) V.Items.push_back(OfString(S));
  return V;
}

// The article is part of each text because callers put it straight into a sentence, as in "expects
// a handler name, not a string".
const char* TFormValue::KindText(TFormValueKind Kind) {
  switch (Kind) {
    case fvInteger:
      return "an integer";
    case fvFloat:
      return "a number";
    case fvIdent:
      return "an identifier";
    case fvString:
      return "a string";
    case fvSet:
      return "a set";
    case fvList:
      return "a list";
    case fvBinary:
      return "binary data";
  }
  return "a value";
}
