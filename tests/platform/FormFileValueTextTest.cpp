// One value alone, as an editor takes it and shows it: ParseFormValue reads what FormValueText
// writes, and a text that is no value is refused with its bare cause and column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/FormFileParser.h"
#include "platform/FormFileWriter.h"

namespace {

TEST(FormValueText, WritesEachKindOnOneLineAndReadsItBack) {
  const struct {
    TFormValue Value;
    std::string Text;
  } Cases[] = {
      {TFormValue::OfInteger(-12), "-12"},
      {TFormValue::OfFloat(1.5), "1.5"},
      {TFormValue::OfFloat(2), "2.0"},
      {TFormValue::OfIdent("clBtnFace"), "clBtnFace"},
      {TFormValue::OfIdent("Frame1.Label1"), "Frame1.Label1"},
      {TFormValue::OfString("It's\r\nhere"), "'It''s'#13#10'here'"},
      {TFormValue::OfString(""), "''"},
      {TFormValue::OfSet({"tbLeft", "tbTop"}), "[tbLeft, tbTop]"},
      {TFormValue::OfSet({}), "[]"},
      {TFormValue::OfList({"a", "b'c"}), "( 'a' 'b''c' )"},
      {TFormValue::OfList({}), "( )"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(FormValueText(Case.Value), Case.Text);
    // The text is read and written again, and the kind is compared too. A float of 2 needs its
    // ".0": written as "2" it would come back as an integer.
    const TFormValue Read = ParseFormValue(Case.Text);
    EXPECT_EQ(FormValueText(Read), Case.Text);
    EXPECT_EQ(Read.Kind, Case.Value.Kind) << Case.Text;
  }
  // A string longer than a written line's piece stays one piece.
  const std::string Long(100, 'x');
  EXPECT_EQ(FormValueText(TFormValue::OfString(Long)), "'" + Long + "'");
  EXPECT_TRUE(ParseFormValue("$FF000000").Hex);
  // Reading accepts more than writing gives: spaces around the value and pieces joined with +.
  EXPECT_EQ(ParseFormValue(" 'a' + 'b' ").Text, "ab");
}

TEST(FormValueText, RefusesWhatAFormFileCannotHold) {
  EXPECT_THROW(FormValueText(TFormValue::OfIdent("not one")), EWriteError);
  EXPECT_THROW(FormValueText(TFormValue::OfFloat(std::nan(""))), EWriteError);
  // ParseForm reads binary data in braces, but FormValueText has no text for this kind and throws.
  TFormValue Binary;
  Binary.Kind = fvBinary;
  EXPECT_THROW(FormValueText(Binary), EWriteError);
}

// Columns count from 1 and point to the start of the offending token. In "12 13" the first number
// is a complete value, so the error is at column 4, where the second begins, while "12x" is one
// bad number at column 1.
TEST(FormValueText, ATextThatIsNoValueGivesTheBareCauseAndItsColumn) {
  const struct {
    const char* Text;
    const char* Cause;
    int Column;
  } Cases[] = {
      {"12x", "syntax error: invalid number", 1},
      {"", "syntax error: expected a value, found end of file", 1},
      {"12 13", "syntax error: expected end of the value, found '13'", 4},
      {"'open", "unterminated string", 1},
      {"[a, 1]", "syntax error: expected a set member, found '1'", 5},
      {"99999999999999999999", "integer overflow", 1},
  };
  for (const auto& Case : Cases) {
    try {
      ParseFormValue(Case.Text);
      // ADD_FAILURE records the failure and goes on; FAIL would return and skip the remaining
      // cases.
      ADD_FAILURE() << Case.Text << " was read";
    } catch (const EFormValueError& E) {
      EXPECT_EQ(E.Message(), Case.Cause) << Case.Text;
      EXPECT_EQ(E.Pos(), (TFormPos{1, Case.Column})) << Case.Text;
    }
  }
}

}  // namespace
