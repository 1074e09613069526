/*
 * The constructor cuts a pattern once into literal and field pieces, and Expand joins them for
 * each record with the record's text in the fields' places. Only text that comes from a record
 * goes through the rules of FieldText; the pattern's own literal text may hold slashes and so
 * choose folders.
 */
#include "publish/OutputPattern.h"

#include <algorithm>

namespace {

const char* const NumberField = "n";

// A key spelled like the whole field wins over the path: {"Customer.Id": 7} gives 7 even beside a
// Customer object with its own Id. On the path, a missing key or a value that is no object gives
// null.
const nlohmann::ordered_json* FindField(const nlohmann::ordered_json& Record,
                                        const std::string& Field) {
  if (const auto Whole = Record.find(Field); Whole != Record.end()) return &*Whole;
  const nlohmann::ordered_json* Value = &Record;
  size_t Start = 0;
  for (;;) {
    const size_t Dot = Field.find('.', Start);
    // For the last part Dot is npos, and substr cuts the oversized count off at the end of the
    // string.
    const std::string Part = Field.substr(Start, Dot - Start);
    if (!Value->is_object()) return nullptr;
    const auto Found = Value->find(Part);
    if (Found == Value->end()) return nullptr;
    Value = &*Found;
    if (Dot == std::string::npos) return Value;
    Start = Dot + 1;
  }
}

std::string FieldText(const nlohmann::ordered_json& Value, const std::string& Field) {
  std::string Text;
  if (Value.is_string())
    Text = Value.get<std::string>();
  else if (Value.is_number_integer())
    Text = Value.dump();
  else
    throw EOutputPattern("field " + Field +
                         " of the file name is neither a string nor a whole "
                         "number");
  // The bytes are compared as unsigned char: a UTF-8 byte such as 0xC3 would be negative in a
  // signed char and pass for a control character.
  const bool Unsafe =
      Text.empty() || Text == "." || Text == ".." ||
      Text.find_first_of("/\\") != std::string::npos ||
      std::any_of(Text.begin(), Text.end(), [](unsigned char C) { return C < 0x20 || C == 0x7f; });
  if (Unsafe)
    throw EOutputPattern("field " + Field + " gives no file name: '" + Text +
                         "' is empty, '.' or '..', or holds a slash or a control character");
  return Text;
}

}  // namespace

TOutputPattern::TOutputPattern(const std::string& Pattern) : FText(Pattern) {
  size_t Start = 0;
  while (Start < Pattern.size()) {
    const size_t Open = Pattern.find('{', Start);
    if (Open == std::string::npos) {
      FPieces.push_back({false, Pattern.substr(Start)});
      break;
    }
    // "out/{Id}-{n}.html" becomes "out/", field Id, "-", field n and ".html"; fields side by side
    // leave no empty literal between them.
    if (Open > Start) FPieces.push_back({false, Pattern.substr(Start, Open - Start)});
    const size_t Close = Pattern.find('}', Open);
    if (Close == std::string::npos) throw EOutputPattern("-o " + Pattern + ": '{' without its '}'");
    const std::string Field = Pattern.substr(Open + 1, Close - Open - 1);
    if (Field.empty()) throw EOutputPattern("-o " + Pattern + ": '{}' names no field");
    FPieces.push_back({true, Field});
    // {n} stays out of FFields, so NamesKey does not claim a record key n for the pattern.
    if (Field != NumberField) FFields.insert(Field);
    FVaries = true;
    Start = Close + 1;
  }
}

bool TOutputPattern::NamesKey(const std::string& Key) const {
  // The added dot keeps {Customer.Id} from matching a key Cust.
  for (const std::string& Field : FFields)
    if (Field == Key || Field.starts_with(Key + ".")) return true;
  return false;
}

std::string TOutputPattern::Expand(const nlohmann::ordered_json& Record, int Number) const {
  std::string Name;
  for (const TPiece& Piece : FPieces) {
    if (!Piece.Field) {
      Name += Piece.Text;
    } else if (Piece.Text == NumberField) {
      Name += std::to_string(Number);
    } else {
      const nlohmann::ordered_json* Value = FindField(Record, Piece.Text);
      if (Value == nullptr)
        throw EOutputPattern("no field " + Piece.Text + " for the file name (-o " + FText + ")");
      Name += FieldText(*Value, Piece.Text);
    }
  }
  return Name;
}
