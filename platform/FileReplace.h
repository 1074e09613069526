// Writing files so that a failure never leaves half of one: new content goes to a temporary file
// beside the target and is renamed over it only when complete.
//
//  1. TReplacementFile      one replacement: a new temporary file beside the target, renamed
//                           into place or removed
//  2. ReplaceFileWithText   the rules of replacing a file the user named (devices, links,
//                           read-only files, owners and modes, folders that take no new file)
//  3. TTemporaryFolder      a folder of its own for one run's files
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/InterruptCleanup.h"

class TStrings;

// --- 1. TReplacementFile ----------------------------------------------------------------------

// Creates an empty file of a new, hidden name beside Target, with the permissions new files get
// (the process's umask applies). O_EXCL makes the name ours alone, so two writers of the same
// target never share one. Unless Commit renamed it over the target, the file is removed when
// the replacement ends, or when the program is interrupted (InterruptCleanup.h).
class TReplacementFile {
 public:
  explicit TReplacementFile(const std::filesystem::path& Target);
  ~TReplacementFile();
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  // Whether the temporary file exists; when not, Cause holds the errno value of the failure.
  bool Created() const { return !FPath.empty(); }
  int Cause() const { return FCause; }
  const std::filesystem::path& Path() const { return FPath; }
  const std::filesystem::path& Target() const { return FTarget; }

  // Flushes the written file to disk, so that it is complete before the target's name points
  // at it, and renames it over the target. Error holds the failure; the target is then as it
  // was.
  void Commit(std::error_code& Error);

 private:
  std::filesystem::path FTarget;
  std::filesystem::path FPath;
  int FCause = 0;
  std::optional<TInterruptCleanup> FOnInterrupt;
};

// The folder a file lies in: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& File);

// --- 2. ReplaceFileWithText -------------------------------------------------------------------

// Writes Bytes to a new file beside FileName and renames it over FileName: every program that
// replaces a file the user named (a page, a form) does it through here. Raises EFCreateError
// naming the file and the cause; on failure FileName is as it was and no temporary file is
// left. The rules:
//  - a symbolic link is followed and the file it names is replaced; the link stays;
//  - the replaced file keeps its mode, and its owner and group where the process may set them;
//    the new content is never readable by more users than the old one was on the way;
//  - a file without write permission (for root: without any write bit) is refused, as a plain
//    write would refuse it ("the file is read-only");
//  - an existing device or FIFO (/dev/null, /dev/stdout) is written into, never replaced;
//  - where the folder takes no new file (no permission, a name too long for the temporary one),
//    an existing writable file is written in place: room for the content is taken first, so a
//    full disk leaves it as it was, and a later failure says it left the file incomplete; a
//    file that does not exist yet is created under its own name and removed again on failure.
void ReplaceFileWithText(std::string_view Bytes, const std::string& FileName);
// The same with the lines' text (TStrings::Text).
void ReplaceFileWithLines(const TStrings& Lines, const std::string& FileName);

// --- 3. TTemporaryFolder ----------------------------------------------------------------------

// A new folder of a unique name in the system's temporary folder, Prefix and random letters,
// removed with everything in it when the object goes (or the program is interrupted). Raises
// Exception naming the folder it could not create in.
class TTemporaryFolder {
 public:
  explicit TTemporaryFolder(const std::string& Prefix);
  ~TTemporaryFolder();
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
  std::optional<TInterruptCleanup> FOnInterrupt;
};
