#include "platform/FileReplace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/Strings.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

// --- 1. TReplacementFile ----------------------------------------------------------------------

fs::path FolderOf(const fs::path& File) {
  return File.has_parent_path() ? File.parent_path() : fs::path(".");
}

TReplacementFile::TReplacementFile(const fs::path& Target) : FTarget(Target) {
  static std::atomic<unsigned> Counter{0};
  std::random_device Random;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    std::string Name = ".";
    Name += Target.filename().string();
    Name += '.';
    Name += IntToHex(Random(), 8) + IntToHex(Counter++, 4);
    Name += ".tmp";
    const fs::path Candidate = FolderOf(Target) / Name;
    const TInterruptsHeld Held;
    const int Fd = ::open(Candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd >= 0) {
      ::close(Fd);
      FPath = Candidate;
      FOnInterrupt.emplace(TInterruptCleanupKind::File, FPath.string());
      return;
    }
    FCause = errno;
    if (FCause != EEXIST) break;
  }
}

TReplacementFile::~TReplacementFile() {
  std::error_code Ignored;
  if (!FPath.empty()) fs::remove(FPath, Ignored);
}

void TReplacementFile::Commit(std::error_code& Error) {
  const int Fd = ::open(FPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd >= 0) {
    ::fsync(Fd);
    ::close(Fd);
  }
  fs::rename(FPath, FTarget, Error);
  if (Error) return;
  FPath.clear();
  FOnInterrupt.reset();
}

// --- 2. ReplaceFileWithLines ------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseReplaceError(const fs::path& Target, const std::string& Cause) {
  throw EFCreateError("Cannot write file \"" + Target.string() + "\": " + Cause);
}

// Replacing a symbolic link would cut it; its target is the file to replace.
fs::path ResolveTarget(const std::string& FileName) {
  const fs::path Target(FileName);
  std::error_code Error;
  if (fs::is_symlink(Target, Error)) {
    fs::path Resolved = fs::canonical(Target, Error);
    if (!Error) return Resolved;
  }
  return Target;
}

// A folder that refuses new names (no write permission, a page name too long for the temporary
// name) can still hold a page that may be written.
bool RefusesNewNames(int Cause) {
  return Cause == EACCES || Cause == EPERM || Cause == ENAMETOOLONG;
}

// Whether a plain write would refuse the existing file. Root writes whatever the mode says, so a
// file without any write bit counts as read-only for it too: replacing it would discard the
// protection its owner gave it.
bool IsReadOnly(const fs::path& File, const struct stat& Status) {
  if ((Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, File.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Writes Lines into the existing file Target through a descriptor, never creating or renaming a
// file: a device or FIFO takes the bytes as they come, a regular file is truncated first
// (Truncate). The bytes are made before the file is opened, so running out of memory cannot
// leave it emptied; a failure after that is reported, and says when it left the file cut short.
void WriteInto(const TStrings& Lines, const fs::path& Target, bool Truncate) {
  const std::string Bytes = Lines.Text();
  const int Fd = ::open(Target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (Truncate ? O_TRUNC : 0));
  if (Fd < 0) RaiseReplaceError(Target, std::strerror(errno));
  int Cause = 0;
  for (size_t Written = 0; Written < Bytes.size() && Cause == 0;) {
    const ssize_t Count = ::write(Fd, Bytes.data() + Written, Bytes.size() - Written);
    if (Count > 0)
      Written += static_cast<size_t>(Count);
    else if (Count == 0 || errno != EINTR)
      Cause = Count == 0 ? EIO : errno;
  }
  if (Cause == 0 && Truncate && ::fsync(Fd) != 0) Cause = errno;
  if (::close(Fd) != 0 && Cause == 0) Cause = errno;
  if (Cause != 0)
    RaiseReplaceError(Target, std::string(std::strerror(Cause)) +
                                  (Truncate ? " (written in place: the file is incomplete)" : ""));
}

}  // namespace

void ReplaceFileWithLines(const TStrings& Lines, const std::string& FileName) {
  const fs::path Target = ResolveTarget(FileName);
  struct stat Existing {};
  const bool Exists = ::stat(Target.c_str(), &Existing) == 0;
  // A device or FIFO (/dev/null, /dev/stdout, a pipe) takes the page; a regular file renamed
  // over it would take its place.
  if (Exists && !S_ISREG(Existing.st_mode) && !S_ISDIR(Existing.st_mode)) {
    WriteInto(Lines, Target, false);
    return;
  }
  const bool ExistingFile = Exists && S_ISREG(Existing.st_mode);
  if (ExistingFile && IsReadOnly(Target, Existing))
    RaiseReplaceError(Target, "the file is read-only");
  TReplacementFile Replacement(Target);
  if (!Replacement.Created()) {
    if (ExistingFile && RefusesNewNames(Replacement.Cause())) {
      WriteInto(Lines, Target, true);
      return;
    }
    RaiseReplaceError(Target, "cannot create a temporary file in \"" + FolderOf(Target).string() +
                                  "\": " + std::strerror(Replacement.Cause()));
  }
  try {
    Lines.SaveToFile(Replacement.Path().string());
  } catch (const Exception& E) {
    RaiseReplaceError(Target, E.Message());
  }
  std::error_code Error;
  if (ExistingFile)
    fs::permissions(Replacement.Path(), static_cast<fs::perms>(Existing.st_mode & 07777), Error);
  Replacement.Commit(Error);
  if (Error) RaiseReplaceError(Target, Error.message());
}

// --- 3. TTemporaryFolder ----------------------------------------------------------------------

TTemporaryFolder::TTemporaryFolder(const std::string& Prefix) {
  std::error_code Error;
  fs::path Base = fs::temp_directory_path(Error);
  if (Error) Base = "/tmp";
  std::string Template = (Base / (Prefix + "XXXXXX")).string();
  const TInterruptsHeld Held;
  if (::mkdtemp(Template.data()) == nullptr)
    throw Exception("Cannot create a temporary folder in \"" + Base.string() +
                    "\": " + std::strerror(errno));
  FPath = Template;
  FOnInterrupt.emplace(TInterruptCleanupKind::Folder, FPath.string());
}

TTemporaryFolder::~TTemporaryFolder() {
  std::error_code Ignored;
  fs::remove_all(FPath, Ignored);
}
