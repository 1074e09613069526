/*
 * Reads a data file into records and sets a record's values on a form. The text holds one JSON
 * array or one JSON value a line; ApplyRecord then takes a record's keys in file order. A key
 * without a dot that names a repeater fills its copies, other keys are paths to run-time
 * properties, and a JSON value is turned into form-file text by the property's kind before it is
 * set. Inner steps raise ERunTimeProperty without a place, and their callers add the key. When a
 * key fails, the settings made before it stay.
 */
#include "publish/DataRecords.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "kit/KorvoExtCtrls.h"
#include "platform/ClassInfo.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "publish/OutputPattern.h"
#include "publish/RunTimeProperties.h"

// Records keep their keys in file order: properties are set in that order, as --set sets them.
using json = nlohmann::ordered_json;

namespace {

// --- Reading ----------------------------------------------------------------------------------

// Line and column (from 1) of byte Offset of Text.
std::pair<int, int> LineAndColumn(const std::string& Text, size_t Offset) {
  int Line = 1, Column = 1;
  for (size_t I = 0; I < Offset && I < Text.size(); ++I) {
    if (Text[I] == '\n') {
      ++Line;
      Column = 1;
    } else {
      ++Column;
    }
  }
  return {Line, Column};
}

// The library's message without its own prefix and position: "syntax error while parsing ...".
std::string ParseCause(const json::parse_error& E) {
  const std::string Message = E.what();
  const size_t Column = Message.find(", column ");
  const size_t Colon = Column == std::string::npos ? Column : Message.find(": ", Column);
  return Colon == std::string::npos ? Message : Message.substr(Colon + 2);
}

[[noreturn]] void RaiseSyntax(const std::string& FileName, const std::string& Text,
                              const json::parse_error& E, int FirstLine = 1) {
  // The library counts the byte it stopped at from 1.
  const auto [Line, Column] = LineAndColumn(Text, E.byte > 0 ? E.byte - 1 : 0);
  // For an array file FirstLine is 1 and the line found stands. For a single line of JSON Lines it
  // is that line's number: 7 + 1 - 1 gives 7.
  throw EDataFile(FileName + ":" + std::to_string(FirstLine + Line - 1) + ":" +
                  std::to_string(Column) + ": error: " + ParseCause(E));
}

// --- Values -----------------------------------------------------------------------------------

const char* KindText(TPropertyKind Kind) {
  switch (Kind) {
    case pkInteger:
      return "a whole number";
    case pkBoolean:
      return "true or false";
    case pkFloat:
      return "a number";
    case pkString:
      return "a string";
    case pkColor:
      return "a colour (a name such as \"clRed\", or a number)";
    case pkEnumeration:
      return "a member name";
    case pkSet:
      return "an array of member names";
    case pkStringList:
      return "an array of strings";
    case pkObject:
      return "the properties of the object, not the object";
    case pkReference:
      return "a component name";
    case pkEvent:
      return "a handler name";
  }
  return "another kind of value";
}

// "a string", "an array": a JSON value's kind as a message names it.
std::string JsonKindText(const json& Value) {
  switch (Value.type()) {
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    case json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

std::vector<std::string> Strings(const json& Array, TPropertyKind Kind) {
  std::vector<std::string> Items;
  for (const json& Item : Array) {
    if (!Item.is_string())
      throw ERunTimeProperty(std::string("expects ") + KindText(Kind) + ", and an item is " +
                             JsonKindText(Item));
    Items.push_back(Item.get<std::string>());
  }
  return Items;
}

// The form-file text of a JSON value for the property Target leads to.
std::string ValueText(const json& Value, const TComponentProperty& Target) {
  // A null Property stands for the component's name. It is treated as pkReference so that a number
  // given for it fails with "expects a component name, not a number".
  const TPropertyKind Kind = Target.Property ? Target.Property->Kind() : pkReference;
  if (Target.Property == nullptr && Value.is_string()) return Value.get<std::string>();  // Name
  switch (Value.type()) {
    case json::value_t::string:
      if (Kind == pkString) return FormValueText(TFormValue::OfString(Value.get<std::string>()));
      if (Kind == pkStringList)
        return FormValueText(TFormValue::OfList({Value.get<std::string>()}));
      if (Kind != pkObject) return Value.get<std::string>();
      break;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      if (Kind == pkInteger || Kind == pkColor || Kind == pkFloat) return Value.dump();
      break;
    case json::value_t::number_float:
      // A number written with a fraction or exponent fits pkFloat alone: 3.0 for a whole-number
      // property ends in the error below, while 3 for a pkFloat one was taken above.
      if (Kind == pkFloat) return FormValueText(TFormValue::OfFloat(Value.get<double>()));
      break;
    case json::value_t::boolean:
      if (Kind == pkBoolean) return Value.get<bool>() ? "True" : "False";
      break;
    case json::value_t::array:
      if (Kind == pkSet) return FormValueText(TFormValue::OfSet(Strings(Value, Kind)));
      if (Kind == pkStringList) return FormValueText(TFormValue::OfList(Strings(Value, Kind)));
      break;
    default:
      break;
  }
  throw ERunTimeProperty(std::string("expects ") + KindText(Kind) + ", not " + JsonKindText(Value));
}

// --- Repeaters --------------------------------------------------------------------------------

struct TCopySetting {
  TComponentProperty Target;
  std::string Value;
};
using TCopySettings = std::vector<std::vector<TCopySetting>>;

bool IsInside(const TComponent& Component, const TControl& Container) {
  const auto* Control = dynamic_cast<const TControl*>(&Component);
  for (const TControl* Parent = Control ? Control->Parent() : nullptr; Parent != nullptr;
       Parent = Parent->Parent())
    if (Parent == &Container) return true;
  return false;
}

void SetCopy(const std::vector<TCopySetting>& Copy) {
  for (const TCopySetting& Setting : Copy) SetRunTimeProperty(Setting.Target, Setting.Value);
}

// The settings of each copy, every path and value converted before any is set.
TCopySettings ReadCopies(TForm& Form, const TKorvoRepeater& Repeater, const json& Copies,
                         const std::string& Key) {
  TCopySettings Settings;
  for (const json& Copy : Copies) {
    const std::string CopyKey = Key + "[" + std::to_string(Settings.size()) + "]";
    if (!Copy.is_object())
      throw EDataRecord(CopyKey, std::string("a copy is an object of its children's property "
                                             "paths, not ") +
                                     JsonKindText(Copy));
    // Added even for a copy without keys, as the number of entries becomes the repeater's count.
    Settings.emplace_back();
    for (const auto& [Path, Value] : Copy.items()) {
      try {
        // Paths start at the form, not at the copy, so one could lead to a component elsewhere;
        // the check below keeps a copy's settings to what is inside the repeater.
        TComponentProperty Target = FindRunTimeProperty(Form, Path);
        if (!IsInside(*Target.Component, Repeater))
          throw ERunTimeProperty(Target.Component->Name() + " is not inside " + Repeater.Name());
        Settings.back().push_back({Target, ValueText(Value, Target)});
      } catch (const ERunTimeProperty& E) {
        throw EDataRecord(CopyKey + "." + Path, E.Message());
      }
    }
  }
  return Settings;
}

// Gives the repeater a copy per object of Copies, filled as a repeat handler fills them.
void FillRepeater(TForm& Form, TKorvoRepeater& Repeater, const json& Copies, const std::string& Key,
                  TRecordUse Use) {
  // Shared, as the repeat handler set below outlives this call and reads the settings at each
  // repeat. A bad path or value raises here, before the count is changed.
  auto Settings = std::make_shared<TCopySettings>(ReadCopies(Form, Repeater, Copies, Key));
  Repeater.SetCount(static_cast<int>(Settings->size()));
  // A check sets the copies in turn on the same controls, so that a refused value is reported with
  // its copy's index, and it installs no handler. The controls are left as the copies set them.
  if (Use == ruCheck) {
    for (size_t I = 0; I < Settings->size(); ++I) {
      try {
        SetCopy((*Settings)[I]);
      } catch (const ERunTimeProperty& E) {
        throw EDataRecord(Key + "[" + std::to_string(I) + "]", E.Message());
      }
    }
    return;
  }
  // The default decision (stop past the count) stands, as in a handler that only fills.
  Repeater.SetOnRepeat(TKorvoRepeatEvent(
      [Settings](int Index, bool&) {
        // An index past the records leaves the children as they are; the sign is tested first
        // because a negative index would turn into a huge size_t.
        if (Index >= 0 && static_cast<size_t>(Index) < Settings->size())
          SetCopy((*Settings)[static_cast<size_t>(Index)]);
      },
      Repeater.OnRepeat().Name()));
}

TKorvoRepeater* RepeaterNamed(TForm& Form, const std::string& Key) {
  // A dot makes the key a property path, so "Rows.Visible" is set as a property even when Rows is
  // a repeater.
  if (Key.find('.') != std::string::npos) return nullptr;
  return dynamic_cast<TKorvoRepeater*>(Form.FindComponent(Key));
}

}  // namespace

std::vector<TDataRecord> ParseDataRecords(const std::string& Text, const std::string& FileName) {
  std::vector<TDataRecord> Records;
  const size_t First = Text.find_first_not_of(" \t\r\n");
  // The first character that is not blank decides the format. A JSON Lines text therefore cannot
  // begin with an array, and a lone object spread over several lines is read line by line and
  // refused.
  if (First != std::string::npos && Text[First] == '[') {
    json Array;
    try {
      Array = json::parse(Text);
    } catch (const json::parse_error& E) {
      RaiseSyntax(FileName, Text, E);
    }
    for (json& Item : Array) {
      Records.push_back({static_cast<int>(Records.size()) + 1, 0, std::move(Item)});
    }
    return Records;
  }
  // JSON Lines: each line that is not blank holds one record.
  std::istringstream Lines(Text);
  std::string Line;
  for (int Number = 1; std::getline(Lines, Line); ++Number) {
    if (Line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      Records.push_back({static_cast<int>(Records.size()) + 1, Number, json::parse(Line)});
    } catch (const json::parse_error& E) {
      RaiseSyntax(FileName, Line, E, Number);
    }
  }
  return Records;
}

std::vector<TDataRecord> ReadDataFile(const std::string& FileName) {
  std::ifstream In(FileName, std::ios::binary);
  std::ostringstream Text;
  // An empty file is no error: inserting nothing sets the fail bit of Text, not of In, and the
  // outcome is no records.
  if (In) Text << In.rdbuf();
  if (!In || In.bad())
    throw EDataFile(FileName + ": error: cannot read the data file: " + std::strerror(errno));
  return ParseDataRecords(Text.str(), FileName);
}

std::string RecordPlace(const std::string& FileName, const TDataRecord& Record,
                        const std::string& Key) {
  std::string Place = FileName + ":";
  if (Record.Line > 0) Place += std::to_string(Record.Line) + ":";
  Place += " record " + std::to_string(Record.Number);
  if (!Key.empty()) Place += ", key " + Key;
  return Place;
}

void ApplyRecord(TForm& Form, const TDataRecord& Record, const TOutputPattern& Pattern,
                 TRecordUse Use) {
  if (!Record.Fields.is_object())
    throw EDataRecord(
        {}, "a record is an object of property paths, not " + JsonKindText(Record.Fields));
  for (const auto& [Key, Value] : Record.Fields.items()) {
    if (TKorvoRepeater* Repeater = RepeaterNamed(Form, Key)) {
      if (!Value.is_array())
        throw EDataRecord(Key, std::string("a repeater takes an array of objects, one per copy, "
                                           "not ") +
                                   JsonKindText(Value));
      FillRepeater(Form, *Repeater, Value, Key, Use);
      continue;
    }
    TComponentProperty Target;
    try {
      Target = FindRunTimeProperty(Form, Key);
    } catch (const ERunTimeProperty& E) {
      // This pardons a failed lookup and nothing else. A key that does lead to a property is set,
      // whether or not the pattern names it too.
      if (Pattern.NamesKey(Key)) continue;  // the record's own data, for its file name
      throw EDataRecord(Key, E.Message());
    }
    try {
      SetRunTimeProperty(Target, ValueText(Value, Target));
    } catch (const Exception& E) {
      // The handler takes in Exception as a whole, so a failure of another kind raised while
      // setting the property also gets its key.
      throw EDataRecord(Key, E.Message());
    }
  }
}
