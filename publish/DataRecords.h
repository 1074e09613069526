// The records of a data run (--data FILE): a JSON array of objects, or JSON Lines (one object a
// line), one page each. A record's keys are property paths as --set takes them, and its values
// JSON strings, numbers, booleans, or arrays for sets and string lists:
//
//   {"KorvoLabel1.Caption": "Hello", "KorvoLabel1.HtmlFont.FontColor": "clRed",
//    "KorvoRepeater1": [{"KorvoLabel9.Caption": "one"}, {"KorvoLabel9.Caption": "two"}]}
//
// A string is the value itself for a string property and the value as a form file writes it for
// the others (clRed, vaTop, $00FF00, [tbLeft, tbTop]). A key that names a repeater holds one
// object per copy, whose keys are paths of the repeater's children: the repeater gets as many
// copies, and each copy's children are set as a repeat handler sets them, before that copy is
// generated. Keys are set in the order the record gives them, as --set options are. Keys that
// the output pattern names ({Customer.Id}) are the record's own data.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

class TForm;
class TOutputPattern;

// The data file cannot be read, or is no JSON: "FILE:LINE:COLUMN: error: CAUSE".
class EDataFile : public Exception {
 public:
  using Exception::Exception;
};

// A record the form cannot take. Key is the offending key, empty when the record as a whole is
// wrong (not an object).
class EDataRecord : public Exception {
 public:
  EDataRecord(std::string Key, const std::string& Cause) : Exception(Cause), FKey(std::move(Key)) {}
  const std::string& Key() const { return FKey; }

 private:
  std::string FKey;
};

struct TDataRecord {
  int Number = 0;  // from 1, in file order
  int Line = 0;    // where the record starts in JSON Lines; 0 in an array
  nlohmann::ordered_json Fields;
};

// Every record of the file. Raises EDataFile.
std::vector<TDataRecord> ReadDataFile(const std::string& FileName);
// The same from text; FileName names it in messages.
std::vector<TDataRecord> ParseDataRecords(const std::string& Text, const std::string& FileName);

// "data.jsonl:3: record 3, key KorvoLabel1.Capton": where a record's message belongs.
std::string RecordPlace(const std::string& FileName, const TDataRecord& Record,
                        const std::string& Key = {});

// How a record is put on a form.
enum TRecordUse : uint8_t {
  ruPublish,  // a repeater's copies are set by its repeat handler, as each copy is generated
  ruCheck     // every copy is set at once, so that a value the form refuses shows now
};

// Sets Record's properties on Form; the keys Pattern names as fields are left alone. Raises
// EDataRecord for a key that is no property, a value of the wrong kind or one the property
// refuses.
void ApplyRecord(TForm& Form, const TDataRecord& Record, const TOutputPattern& Pattern,
                 TRecordUse Use = ruPublish);
