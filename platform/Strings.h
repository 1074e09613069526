// String lists: the lines of every piece of generated HTML, with name=value access to a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Classes.h"

class TStrings : public TPersistent {
 public:
  int Count() const { return static_cast<int>(FLines.size()); }
  const std::string& operator[](int Index) const { return FLines.at(CheckIndex(Index)); }
  const std::string& Strings(int Index) const { return (*this)[Index]; }
  void Put(int Index, std::string Value);
  int Add(std::string Value);
  void Insert(int Index, std::string Value);
  void Delete(int Index);
  void Clear();
  // Room for lines, so that a writer that knows how many lines come can add them without the
  // list moving its lines to larger storage again and again. Never below Count (EListError).
  int Capacity() const { return static_cast<int>(FLines.capacity()); }
  void SetCapacity(int Value);
  void AddStrings(const TStrings& Source);
  // Moves the lines of Source to the end of this list, without copying them; Source is left
  // empty.
  void AddStrings(TStrings&& Source);
  // Line Index becomes that line followed by Text, in place (Put would copy the line).
  void AppendToLine(int Index, std::string_view Text);
  int IndexOf(std::string_view Value) const;  // exact match, or -1

  // name=value access: the name is the text before the first "=", compared case-insensitively.
  static std::string NamePart(std::string_view Line);
  static std::string ValuePart(std::string_view Line);
  std::string Names(int Index) const { return NamePart((*this)[Index]); }
  std::string ValueFromIndex(int Index) const { return ValuePart((*this)[Index]); }
  int IndexOfName(std::string_view Name) const;

  // Change notifications are held back between BeginUpdate and the matching EndUpdate.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }
  TNotifyEvent OnChange;

  // Every line followed by CR LF, the last one too.
  std::string Text() const;
  void SetText(std::string_view Value);  // splits at CR LF, LF or CR
  // Writes Text() as bytes, without a byte-order mark, replacing the file. Raises
  // EFCreateError naming the file when it cannot be written.
  void SaveToFile(const std::string& FileName) const;

  const std::vector<std::string>& Lines() const { return FLines; }
  void Assign(const TPersistent* Source) override;

 private:
  size_t CheckIndex(int Index) const;
  void Changed();

  std::vector<std::string> FLines;
  int FUpdateCount = 0;
};

class TStringList : public TStrings {};
