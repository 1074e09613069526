/*
 * Supplies text, integer, UTF-8 and file-name helpers that share no changing state. Case is folded
 * byte by byte for ASCII letters alone, whatever the locale, so the bytes of multi-byte UTF-8
 * characters pass through unchanged. The file-name functions work purely on the text and never
 * look at the disk; ExtractRelativePath combines them, comparing drives first and then folder
 * names.
 */
#include "platform/SysUtils.h"

#include <charconv>
#include <limits>
#include <new>
#include <vector>

namespace {

char FoldLower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }
char FoldUpper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

// Index just past the drive part: "C:" or "\\server\share".
size_t DriveLength(std::string_view Path) {
  if (Path.size() >= 2 && Path[1] == ':') return 2;
  // For "\\srv\share\a.txt" the server name ends at 5 and the share name at 11, so the first 11
  // characters are the drive. If either name runs to the end of the text, the whole path is the
  // drive.
  if (Path.size() >= 2 && IsPathDelimiter(Path[0]) && IsPathDelimiter(Path[1])) {
    size_t Server = Path.find_first_of("\\/", 2);
    if (Server == std::string_view::npos) return Path.size();
    size_t Share = Path.find_first_of("\\/", Server + 1);
    return Share == std::string_view::npos ? Path.size() : Share;
  }
  return 0;
}

size_t LastDelimiter(std::string_view Path, std::string_view Delimiters) {
  return Path.find_last_of(Delimiters);
}

}  // namespace

bool IsResourceExhaustion(const std::exception& Error) {
  return dynamic_cast<const std::bad_alloc*>(&Error) != nullptr ||
         dynamic_cast<const std::length_error*>(&Error) != nullptr;
}

void RethrowResourceExhaustion() {
  try {
    // A bare throw raises the exception being handled again so that its type can be examined here;
    // with none being handled it would end the program. The inner throw passes the same exception
    // on to the caller.
    throw;
  } catch (const std::exception& Error) {
    if (IsResourceExhaustion(Error)) throw;
  } catch (...) {
    // Any other failure is the caller's to absorb.
  }
}

std::string LowerCase(std::string_view Text) {
  std::string Result(Text);
  for (char& C : Result) C = FoldLower(C);
  return Result;
}

std::string UpperCase(std::string_view Text) {
  std::string Result(Text);
  for (char& C : Result) C = FoldUpper(C);
  return Result;
}

bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I)
    if (FoldLower(A[I]) != FoldLower(B[I])) return false;
  return true;
}

// The folding must stay the same as in SameText, or equal texts would get different hashes and
// lookups by hash would miss them.
size_t TextHash(std::string_view Text) {
  // FNV-1a over the folded bytes.
  uint64_t Hash = 14695981039346656037ull;
  for (char C : Text) Hash = (Hash ^ static_cast<unsigned char>(FoldLower(C))) * 1099511628211ull;
  return static_cast<size_t>(Hash);
}

std::string IntToStr(int64_t Value) { return std::to_string(Value); }

std::string IntToHex(uint64_t Value, int Digits) {
  static const char HexDigits[] = "0123456789ABCDEF";
  std::string Result;
  // The body runs at least once, so zero gives "0" and not an empty text. Digits are put in front
  // from the lowest up, and zeros then pad the result: 0xEEF5 with 8 digits gives "0000EEF5". A
  // longer number is not cut.
  do {
    Result.insert(Result.begin(), HexDigits[Value & 0xF]);
    Value >>= 4;
  } while (Value != 0);
  if (static_cast<int>(Result.size()) < Digits) Result.insert(0, Digits - Result.size(), '0');
  return Result;
}

int StrToInt(std::string_view Text) {
  std::string_view Digits = Text;
  bool Negative = false;
  if (!Digits.empty() && (Digits[0] == '+' || Digits[0] == '-')) {
    Negative = Digits[0] == '-';
    Digits.remove_prefix(1);
  }
  int64_t Value = 0;
  bool Valid = !Digits.empty();
  for (char C : Digits) {
    if (C < '0' || C > '9') {
      Valid = false;
      break;
    }
    Value = Value * 10 + (C - '0');
    // The limit is one above the largest int, because 2147483648 is valid after a minus sign.
    // Stopping here also keeps a long run of digits from overflowing the 64-bit Value.
    if (Value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) {
      Valid = false;
      break;
    }
  }
  if (Negative) Value = -Value;
  // With the sign applied, -2147483648 passes and 2147483648 without a minus is refused.
  if (!Valid || Value > std::numeric_limits<int32_t>::max())
    throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
  return static_cast<int>(Value);
}

// A number out of range gives Default too, just like text that is no number.
int StrToIntDef(std::string_view Text, int Default) {
  try {
    return StrToInt(Text);
  } catch (const EConvertError&) {
    return Default;
  }
}

std::string StringReplaceAll(std::string_view Text, std::string_view From, std::string_view To) {
  // An empty From would be found at every position without moving Pos forward, and the loop would
  // not end.
  if (From.empty()) return std::string(Text);
  std::string Result;
  size_t Pos = 0;
  // The search goes on after the match in Text, so inserted text is not searched again: replacing
  // "a" with "aa" in "aba" gives "aabaa".
  for (size_t Hit; (Hit = Text.find(From, Pos)) != std::string_view::npos;
       Pos = Hit + From.size()) {
    Result.append(Text.substr(Pos, Hit - Pos));
    Result.append(To);
  }
  Result.append(Text.substr(Pos));
  return Result;
}

std::string CutToChars(std::string_view Text, size_t MaxChars) {
  size_t Chars = 0;
  for (size_t I = 0; I < Text.size(); ++I) {
    // Continuation bytes have the form 10xxxxxx; any other byte starts a character. The cut falls
    // where the character after the last allowed one starts: "aéb" cut to 2 stops at byte 3 and
    // keeps "aé". Code points are counted, so a combining mark counts as one.
    bool StartsCharacter = (static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80;
    if (StartsCharacter && Chars++ == MaxChars) return std::string(Text.substr(0, I));
  }
  return std::string(Text);
}

void AppendUtf8(std::string& Text, char32_t Code) {
  if (Code < 0x80) {
    Text += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Text += static_cast<char>(0xC0 | (Code >> 6));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    // The lead byte takes the top bits and each following byte six more: U+20AC becomes E2 82 AC.
    Text += static_cast<char>(0xE0 | (Code >> 12));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Text += static_cast<char>(0xF0 | (Code >> 18));
    Text += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

bool IsPathDelimiter(char C) { return C == '\\' || C == '/'; }

std::string ExtractFilePath(std::string_view Path) {
  size_t Pos = LastDelimiter(Path, "\\/:");
  return Pos == std::string_view::npos ? std::string() : std::string(Path.substr(0, Pos + 1));
}

std::string ExtractFileName(std::string_view Path) {
  size_t Pos = LastDelimiter(Path, "\\/:");
  return std::string(Pos == std::string_view::npos ? Path : Path.substr(Pos + 1));
}

// The file name is taken first, so a dot in a folder name does not count. Only the last dot does:
// "a.tar.gz" gives ".gz", and ".profile" is all extension.
std::string ExtractFileExt(std::string_view Path) {
  std::string Name = ExtractFileName(Path);
  size_t Dot = Name.rfind('.');
  return Dot == std::string::npos ? std::string() : Name.substr(Dot);
}

std::string ChangeFileExt(std::string_view Path, std::string_view Ext) {
  std::string Name = ExtractFileName(Path);
  size_t Dot = Name.rfind('.');
  // The old extension is measured from the end of the path: "dir/x.txt" has 9 characters and an
  // extension of 4, so 5 are kept. Ext is appended as given and must bring its own dot.
  size_t Keep = Path.size() - (Dot == std::string::npos ? 0 : Name.size() - Dot);
  return std::string(Path.substr(0, Keep)) + std::string(Ext);
}

std::string ExtractFileDrive(std::string_view Path) {
  return std::string(Path.substr(0, DriveLength(Path)));
}

namespace {

// The folder names of a path's directory part, after its drive: every name that stands between
// two separators (a name before the first separator is not one).
std::vector<std::string_view> FolderNames(std::string_view Path) {
  // The names are views into the caller's text, which must outlive them. "C:\a\b\f.txt" gives "a"
  // and "b"; the file name lies after the last separator and is left out.
  Path.remove_prefix(DriveLength(Path));
  size_t End = Path.find_last_of("\\/");
  std::vector<std::string_view> Names;
  if (End == std::string_view::npos) return Names;
  size_t Start = Path.find_first_of("\\/");
  while (Start < End) {
    size_t Next = Path.find_first_of("\\/", Start + 1);
    Names.push_back(Path.substr(Start + 1, Next - Start - 1));
    Start = Next;
  }
  return Names;
}

}  // namespace

std::string ExtractRelativePath(std::string_view BaseName, std::string_view DestName) {
  if (!SameText(ExtractFileDrive(BaseName), ExtractFileDrive(DestName)))
    return std::string(DestName);
  // A POSIX destination is absolute in its own right: relative to anything but another POSIX
  // path it keeps its full path.
  bool PosixDest = !DestName.empty() && DestName[0] == '/';
  bool PosixBase = !BaseName.empty() && BaseName[0] == '/';
  if (PosixDest && !PosixBase) return std::string(DestName);

  std::vector<std::string_view> Base = FolderNames(BaseName);
  std::vector<std::string_view> Dest = FolderNames(DestName);
  size_t Shared = 0;
  while (Shared < Base.size() && Shared < Dest.size() && SameText(Base[Shared], Dest[Shared]))
    ++Shared;
  std::string Result;
  // Each base folder past the shared ones costs one step up, then the remaining destination
  // folders follow. From "C:\site\pages\index.htm" to "C:\site\img\a.png" one folder is shared,
  // giving "..\img\a.png". The result is joined with backslashes even for POSIX paths.
  for (size_t I = Shared; I < Base.size(); ++I) Result += "..\\";
  for (size_t I = Shared; I < Dest.size(); ++I) {
    Result += Dest[I];
    Result += '\\';
  }
  return Result + ExtractFileName(DestName);
}
