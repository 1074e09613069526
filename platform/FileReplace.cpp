#include "platform/FileReplace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/FileDescriptor.h"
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

// --- 2. ReplaceFileWithText -------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseReplaceError(const fs::path& Target, const std::string& Cause) {
  throw EFCreateError("Cannot write file \"" + Target.string() + "\": " + Cause);
}

// Replacing a symbolic link would cut it; its target is the file to replace, also when it does
// not exist yet (a dangling link gets its file). Links are followed one by one, as the system
// does, up to its limit of 40.
fs::path ResolveTarget(const std::string& FileName) {
  fs::path Target(FileName);
  std::error_code Error;
  for (int Hops = 0; fs::is_symlink(Target, Error); ++Hops) {
    if (Hops == 40) RaiseReplaceError(FileName, std::strerror(ELOOP));
    const fs::path Link = fs::read_symlink(Target, Error);
    if (Error) RaiseReplaceError(FileName, Error.message());
    Target = Link.is_absolute() ? Link : Target.parent_path() / Link;
  }
  return Target;
}

// A folder that refuses new names (no write permission, a name too long for the temporary
// name) can still hold a file that may be written.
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

// Writes all of Bytes at the descriptor's position; the errno value of a failure, else 0.
int WriteAll(int Fd, std::string_view Bytes) {
  for (size_t Written = 0; Written < Bytes.size();) {
    const ssize_t Count = ::write(Fd, Bytes.data() + Written, Bytes.size() - Written);
    if (Count > 0)
      Written += static_cast<size_t>(Count);
    else if (Count == 0)
      return EIO;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

// Writes Bytes into a device or FIFO (/dev/null, /dev/stdout, a pipe) as they come: a regular
// file renamed over it would take its place.
void WriteIntoDevice(std::string_view Bytes, const fs::path& Target) {
  TFileDescriptor File(::open(Target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (File.Get() < 0) RaiseReplaceError(Target, std::strerror(errno));
  int Cause = WriteAll(File.Get(), Bytes);
  if (const int Closing = File.Close(); Cause == 0) Cause = Closing;
  if (Cause != 0) RaiseReplaceError(Target, std::strerror(Cause));
}

// Writes Bytes over the existing regular file Target where no temporary file can be made beside
// it, keeping the file itself (its owner, mode and links). The room for the new content is
// taken before a byte of the old one changes, so a full disk leaves the file as it was; what
// fails after that (an I/O error) is reported as having left the file incomplete.
void WriteInPlace(std::string_view Bytes, const fs::path& Target) {
  TFileDescriptor File(::open(Target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (File.Get() < 0) RaiseReplaceError(Target, std::strerror(errno));
  if (!Bytes.empty()) {
    const int Reserving = ::posix_fallocate(File.Get(), 0, static_cast<off_t>(Bytes.size()));
    // A file system without reservations is written without one.
    if (Reserving != 0 && Reserving != EOPNOTSUPP && Reserving != EINVAL)
      RaiseReplaceError(Target, std::string(std::strerror(Reserving)) + " (the file is as it was)");
  }
  int Cause = WriteAll(File.Get(), Bytes);
  if (Cause == 0 && ::ftruncate(File.Get(), static_cast<off_t>(Bytes.size())) != 0) Cause = errno;
  if (Cause == 0 && ::fsync(File.Get()) != 0) Cause = errno;
  if (const int Closing = File.Close(); Cause == 0) Cause = Closing;
  if (Cause != 0)
    RaiseReplaceError(
        Target, std::string(std::strerror(Cause)) + " (written in place: the file is incomplete)");
}

// Creates Target, which does not exist, and writes Bytes into it where no temporary file can be
// made beside it: there is nothing to lose, and a failure removes what was begun.
void WriteNewFile(std::string_view Bytes, const fs::path& Target) {
  TFileDescriptor File(
      ::open(Target.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOCTTY | O_CLOEXEC, 0666));
  if (File.Get() < 0) RaiseReplaceError(Target, std::strerror(errno));
  int Cause = WriteAll(File.Get(), Bytes);
  if (Cause == 0 && ::fsync(File.Get()) != 0) Cause = errno;
  if (const int Closing = File.Close(); Cause == 0) Cause = Closing;
  if (Cause != 0) {
    ::unlink(Target.c_str());
    RaiseReplaceError(Target, std::strerror(Cause));
  }
}

// Gives the temporary file the owner, group and mode of the file it replaces before any of the
// content is in it, so that a private file is never readable by others on the way. The owner
// is kept where the process may set it (root, or a file of its own); otherwise the group where
// the process belongs to it. The mode follows the owner, as chown clears set-user-ID bits.
void TakeOwnerAndMode(int Fd, const struct stat& Existing) {
  if (::fchown(Fd, Existing.st_uid, Existing.st_gid) != 0)
    (void)::fchown(Fd, static_cast<uid_t>(-1), Existing.st_gid);
  (void)::fchmod(Fd, Existing.st_mode & 07777);
}

}  // namespace

void ReplaceFileWithText(std::string_view Bytes, const std::string& FileName) {
  const fs::path Target = ResolveTarget(FileName);
  struct stat Existing {};
  const bool Exists = ::stat(Target.c_str(), &Existing) == 0;
  if (Exists && !S_ISREG(Existing.st_mode) && !S_ISDIR(Existing.st_mode)) {
    WriteIntoDevice(Bytes, Target);
    return;
  }
  const bool ExistingFile = Exists && S_ISREG(Existing.st_mode);
  if (ExistingFile && IsReadOnly(Target, Existing))
    RaiseReplaceError(Target, "the file is read-only");
  TReplacementFile Replacement(Target);
  if (!Replacement.Created()) {
    if (ExistingFile && RefusesNewNames(Replacement.Cause())) return WriteInPlace(Bytes, Target);
    if (!Exists && Replacement.Cause() == ENAMETOOLONG) return WriteNewFile(Bytes, Target);
    RaiseReplaceError(Target, "cannot create a temporary file in \"" + FolderOf(Target).string() +
                                  "\": " + std::strerror(Replacement.Cause()));
  }
  {
    TFileDescriptor File(
        ::open(Replacement.Path().c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (File.Get() < 0) RaiseReplaceError(Target, std::strerror(errno));
    if (ExistingFile) TakeOwnerAndMode(File.Get(), Existing);
    int Cause = WriteAll(File.Get(), Bytes);
    if (const int Closing = File.Close(); Cause == 0) Cause = Closing;
    if (Cause != 0) RaiseReplaceError(Target, std::strerror(Cause));
  }
  std::error_code Error;
  Replacement.Commit(Error);
  if (Error) RaiseReplaceError(Target, Error.message());
}

void ReplaceFileWithLines(const TStrings& Lines, const std::string& FileName) {
  // The bytes are made before anything is opened: running out of memory leaves the file alone.
  ReplaceFileWithText(Lines.Text(), FileName);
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
