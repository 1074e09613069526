// Run-time library: the exception hierarchy and the text and file-name functions the kit uses.
//
//  1. Exceptions      every error the system raises itself derives from Exception
//  2. Text            case folding (ASCII only), integers, replacing, UTF-8 aware cutting
//  3. File names      "\" and "/" are both separators, so Windows-style and POSIX paths work alike
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// --- 1. Exceptions --------------------------------------------------------------------------

class Exception : public std::exception {
 public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string Value) { FMessage = std::move(Value); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// a value cannot be converted or assigned
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
// an abstract operation was called
class EAbstractError : public Exception {
 public:
  using Exception::Exception;
};
// a list index is out of range
class EListError : public Exception {
 public:
  using Exception::Exception;
};
// a component name is invalid or taken
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};
// an operation is not allowed in this state
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
// a file could not be read or written
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
// a file could not be created
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// a file could not be opened
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// a form file is malformed (the message names file, line and column)
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// Running out of memory: std::bad_alloc, or std::length_error for a size past what a string or
// vector can hold. It is never absorbed: whatever was being built is incomplete, and carrying on
// would turn the failure into a shorter result reported as success.
bool IsResourceExhaustion(const std::exception& Error);
// Called inside a catch block that absorbs failures: rethrows the exception being handled when it
// is a resource exhaustion, returns otherwise.
void RethrowResourceExhaustion();

// --- 2. Text --------------------------------------------------------------------------------

std::string LowerCase(std::string_view Text);  // folds A-Z only; other bytes unchanged
std::string UpperCase(std::string_view Text);
bool SameText(std::string_view A, std::string_view B);  // ASCII case-insensitive equality
size_t TextHash(std::string_view Text);                 // equal for texts that SameText equals
std::string IntToStr(int64_t Value);
std::string IntToHex(uint64_t Value, int Digits);  // upper-case, at least Digits digits
// Optional sign and decimal digits, nothing else; raises EConvertError naming the text otherwise.
int StrToInt(std::string_view Text);
int StrToIntDef(std::string_view Text, int Default);
std::string StringReplaceAll(std::string_view Text, std::string_view From, std::string_view To);
// Cuts Text to at most MaxChars characters, never inside a multi-byte UTF-8 sequence.
std::string CutToChars(std::string_view Text, size_t MaxChars);
// Appends the UTF-8 bytes of Code, which must be a Unicode scalar value (at most U+10FFFF, not a
// surrogate).
void AppendUtf8(std::string& Text, char32_t Code);

// --- 3. File names --------------------------------------------------------------------------

bool IsPathDelimiter(char C);                        // "\" or "/"
std::string ExtractFilePath(std::string_view Path);  // up to and including the last separator
std::string ExtractFileName(std::string_view Path);  // after the last "\", "/" or ":"
std::string ExtractFileExt(std::string_view Path);   // ".ext" of the file name, or empty
std::string ChangeFileExt(std::string_view Path, std::string_view Ext);
std::string ExtractFileDrive(std::string_view Path);  // "C:" or "\\server\share", else empty
// The path of Dest relative to the folder of BaseName (read as a file name: a folder counts
// fully only when it ends in a separator). Dest comes back unchanged when the drives differ;
// a POSIX destination keeps its full path unless the base is a POSIX path too.
std::string ExtractRelativePath(std::string_view BaseName, std::string_view DestName);
