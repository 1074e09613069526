// Where the pages of a data run go: a file name pattern whose {FIELD} parts take a record's
// field ("out/{Customer.Id}.html") and {n} the record's number, counted from 1.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

// A pattern that cannot be read ("{" without "}"), or a record that gives no file name.
class EOutputPattern : public Exception {
 public:
  using Exception::Exception;
};

class TOutputPattern {
 public:
  // Raises EOutputPattern for an unclosed or empty {}.
  explicit TOutputPattern(const std::string& Pattern);

  const std::string& Text() const { return FText; }
  // The record fields the pattern names, without {n}.
  const std::set<std::string>& Fields() const { return FFields; }
  // Whether a record key is one of the record's own fields that the pattern names ("Customer"
  // for {Customer.Id}), rather than a property.
  bool NamesKey(const std::string& Key) const;
  // Whether two records can give different names: the pattern has a field or {n}.
  bool VariesByRecord() const { return FVaries; }

  // The file name for a record. A field is the record's key of that name, or the path through
  // its objects ("Customer.Id": {"Customer": {"Id": 7}}), and must be a string or an integer.
  // Its text becomes one part of a file name: it may not be empty, "." or "..", nor hold '/',
  // '\\' or a control character, so that no record writes outside the folder the pattern names.
  // Raises EOutputPattern naming the field.
  std::string Expand(const nlohmann::ordered_json& Record, int Number) const;

 private:
  struct TPiece {
    bool Field = false;
    std::string Text;  // literal text, or the field's name
  };
  std::string FText;
  std::vector<TPiece> FPieces;
  std::set<std::string> FFields;
  bool FVaries = false;
};
