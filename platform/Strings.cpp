/*
 * Keeps text lines in one vector and reports edits through OnChange. Edits end in Changed, which
 * stays silent while FUpdateCount is above zero, so the bulk operations bracket their work with
 * BeginUpdate and EndUpdate and notify once. Text and SetText convert between the lines and a
 * single string.
 */
#include "platform/Strings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

size_t TStrings::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
  return static_cast<size_t>(Index);
}

void TStrings::Changed() {
  if (FUpdateCount == 0) OnChange(this);
}

// Calls nest, and only the outermost one notifies: after two BeginUpdate calls the first EndUpdate
// takes the count from 2 to 1 silently, the second reaches 0 and notifies, even if no line
// changed. A call without a matching BeginUpdate does nothing.
void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TStrings::Put(int Index, std::string Value) {
  FLines[CheckIndex(Index)] = std::move(Value);
  Changed();
}

int TStrings::Add(std::string Value) {
  FLines.push_back(std::move(Value));
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int Index, std::string Value) {
  // Index may equal Count, which appends; CheckIndex would refuse that, hence the separate test.
  if (Index < 0 || Index > Count())
    throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
  FLines.insert(FLines.begin() + Index, std::move(Value));
  Changed();
}

void TStrings::Delete(int Index) {
  FLines.erase(FLines.begin() + CheckIndex(Index));
  Changed();
}

void TStrings::Clear() {
  FLines.clear();
  Changed();
}

void TStrings::SetCapacity(int Value) {
  if (Value < Count()) throw EListError("List capacity out of bounds (" + IntToStr(Value) + ")");
  FLines.reserve(static_cast<size_t>(Value));
}

void TStrings::AddStrings(const TStrings& Source) {
  BeginUpdate();
  for (const std::string& Line : Source.FLines) FLines.push_back(Line);
  EndUpdate();
}

void TStrings::AddStrings(TStrings&& Source) {
  // Without this test, moving a list onto itself would end in the Clear below and lose every line.
  if (&Source == this) return;
  BeginUpdate();
  FLines.insert(FLines.end(), std::make_move_iterator(Source.FLines.begin()),
                std::make_move_iterator(Source.FLines.end()));
  EndUpdate();
  // The moved-from strings are still elements of Source, so they are removed here, which also
  // notifies its listener.
  Source.Clear();
}

void TStrings::AppendToLine(int Index, std::string_view Text) {
  FLines[CheckIndex(Index)] += Text;
  Changed();
}

int TStrings::IndexOf(std::string_view Value) const {
  for (int I = 0; I < Count(); ++I)
    if (FLines[I] == Value) return I;
  return -1;
}

// Only the first "=" divides a line: "a=b=c" has the name "a" and the value "b=c". A line without
// one is all name and has an empty value.
std::string TStrings::NamePart(std::string_view Line) {
  size_t Eq = Line.find('=');
  return std::string(Eq == std::string_view::npos ? Line : Line.substr(0, Eq));
}

std::string TStrings::ValuePart(std::string_view Line) {
  size_t Eq = Line.find('=');
  return Eq == std::string_view::npos ? std::string() : std::string(Line.substr(Eq + 1));
}

int TStrings::IndexOfName(std::string_view Name) const {
  for (int I = 0; I < Count(); ++I) {
    size_t Eq = FLines[I].find('=');
    // Lines without "=" are skipped, so a name is not found through a line that merely equals it.
    if (Eq != std::string::npos && SameText(std::string_view(FLines[I]).substr(0, Eq), Name))
      return I;
  }
  return -1;
}

std::string TStrings::Text() const {
  size_t Size = 0;
  for (const std::string& Line : FLines) Size += Line.size() + 2;
  std::string Result;
  Result.reserve(Size);
  for (const std::string& Line : FLines) {
    Result += Line;
    Result += "\r\n";
  }
  return Result;
}

// An empty line between breaks is kept, but a break at the very end adds none: "a\r\n\nb" gives
// "a", "" and "b", and "a\r\n" gives just "a". That lets SetText read back what Text wrote.
void TStrings::SetText(std::string_view Value) {
  BeginUpdate();
  FLines.clear();
  size_t Start = 0;
  while (Start < Value.size()) {
    size_t End = Value.find_first_of("\r\n", Start);
    if (End == std::string_view::npos) {
      FLines.emplace_back(Value.substr(Start));
      break;
    }
    FLines.emplace_back(Value.substr(Start, End - Start));
    Start =
        End + ((Value[End] == '\r' && End + 1 < Value.size() && Value[End + 1] == '\n') ? 2 : 1);
  }
  EndUpdate();
}

void TStrings::SaveToFile(const std::string& FileName) const {
  std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
  if (!File)
    throw EFCreateError("Cannot create file \"" + FileName + "\": " + std::strerror(errno));
  const std::string Bytes = Text();
  File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // Closing flushes the buffered bytes, so the test after it also catches a write that fails only
  // at that point, such as on a full disk.
  File.close();
  if (!File) throw EFCreateError("Cannot write file \"" + FileName + "\": " + std::strerror(errno));
}

void TStrings::Assign(const TPersistent* Source) {
  if (auto* Other = dynamic_cast<const TStrings*>(Source)) {
    BeginUpdate();
    // Only the lines are copied; this list keeps its own OnChange and update count.
    FLines = Other->FLines;
    EndUpdate();
    return;
  }
  TPersistent::Assign(Source);
}
