#include "kit/KorvoGenerator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "layout/HtmlGenerator.h"
#include "platform/ClassInfo.h"

namespace fs = std::filesystem;

// --- TKorvoGenerator --------------------------------------------------------------------------

TStrings* TKorvoGenerator::Generate() {
  FOnBeforeGenerate(this);
  return nullptr;
}

// --- TKorvoHtmlGenerator: a run ---------------------------------------------------------------

// Marks a run in progress; the lists gathered for it live exactly as long as the run, also when
// it fails.
class TKorvoHtmlGenerator::TRunScope {
 public:
  explicit TRunScope(TKorvoHtmlGenerator& Generator) : FGenerator(Generator) {
    FGenerator.FRunning = true;
  }
  ~TRunScope() {
    FGenerator.FCellControls.reset();
    FGenerator.FPageComponents.reset();
    FGenerator.FRunning = false;
  }
  TRunScope(const TRunScope&) = delete;
  TRunScope& operator=(const TRunScope&) = delete;

 private:
  TKorvoHtmlGenerator& FGenerator;
};

TKorvoHtmlGenerator::TKorvoHtmlGenerator(TComponent* AOwner) : TKorvoGenerator(AOwner) {}

TKorvoHtmlGenerator::~TKorvoHtmlGenerator() = default;

TStrings* TKorvoHtmlGenerator::Generate() {
  // A run started from inside a run would release the lists the outer one is working on.
  if (FRunning)
    throw EInvalidOperation(ComponentDisplayName(*this) +
                            " is already generating a page: a run cannot start another one");
  const TRunScope Run(*this);
  try {
    TKorvoGenerator::Generate();
  } catch (const Exception& E) {
    // A failing preparation is reported in ErrorText and does not cost the page.
    FErrorText += E.Message() + " - ";
  }
  const TWinControl& Container = ContainerControl();
  FCellControls = ::GetCellControls(Container);
  FPageComponents = ::GetPageComponents(Owner());
  // One update bracket for the whole run: the list reports one change, not one per line.
  FHtml.BeginUpdate();
  try {
    FHtml.Clear();
    GenerateHeaders();
    GenerateBody();
    GenerateFooters();
  } catch (...) {
    FHtml.EndUpdate();
    throw;
  }
  FHtml.EndUpdate();
  return &FHtml;
}

namespace {

void SortByPriority(std::vector<TKorvoComponent*>& Components) {
  // Compared, not subtracted: priorities span the whole integer range.
  std::sort(Components.begin(), Components.end(),
            [](const TKorvoComponent* A, const TKorvoComponent* B) {
              return A->Priority() < B->Priority();
            });
}

}  // namespace

void TKorvoHtmlGenerator::GenerateHeaders() {
  std::vector<TKorvoComponent*>& Components = FPageComponents.value();
  SortByPriority(Components);
  for (TKorvoComponent* Component : Components) {
    Component->SetGenerator(this);
    Component->GeneratePart(ppOpening, FHtml);
  }
}

void TKorvoHtmlGenerator::GenerateFooters() {
  std::vector<TKorvoComponent*>& Components = FPageComponents.value();
  SortByPriority(Components);
  for (auto It = Components.rbegin(); It != Components.rend(); ++It)
    (*It)->GeneratePart(ppClosing, FHtml);
}

void TKorvoHtmlGenerator::GenerateBody() {
  THtmlTableGenerator Table;
  Table.SetCenterTable(FCenterPage);
  // Height 0: the page ends at the lowest control, while the width reaches the container's.
  Table.BuildTable(FCellControls.value(), ContainerControl().Width(), 0);
  Table.Generate(FHtml);
}

// --- TKorvoHtmlGenerator: file and shell ------------------------------------------------------

void TKorvoHtmlGenerator::GenerateToFile(const std::string& FileName) {
  try {
    Generate();
    ReplaceFileWithLines(FHtml, FileName);
  } catch (...) {
    // Publishing is best-effort: the caller hears nothing, the previous page stays in place.
  }
}

namespace {

TKorvoHtmlGenerator::TShellLauncher& ShellLauncher() {
  static TKorvoHtmlGenerator::TShellLauncher Launcher = SpawnDetached;
  return Launcher;
}

}  // namespace

TKorvoHtmlGenerator::TShellLauncher TKorvoHtmlGenerator::SetShellLauncher(TShellLauncher Value) {
  TShellLauncher Previous = std::move(ShellLauncher());
  ShellLauncher() = Value ? std::move(Value) : TShellLauncher(SpawnDetached);
  return Previous;
}

void TKorvoHtmlGenerator::ShowInBrowser(const std::string& FileName) {
  try {
    ShellLauncher()(ShellOpenArguments(FileName));
  } catch (...) {
    // Nobody waits for the browser: a failure to start it is not the page's failure.
  }
}

// --- TKorvoHtmlGenerator: container and gathering ---------------------------------------------

void TKorvoHtmlGenerator::SetContainer(TWinControl* Value) {
  SetComponentReference(FContainer, *this, Value);
}

TWinControl& TKorvoHtmlGenerator::ContainerControl() const {
  if (FContainer != nullptr) return *FContainer;
  if (auto* Form = dynamic_cast<TWinControl*>(Owner())) return *Form;
  const std::string Name = ComponentDisplayName(*this);
  if (Owner() == nullptr)
    throw Exception(Name +
                    " has no container control to publish: assign its Container, or "
                    "create it with a form as its owner");
  throw Exception(Name + " has no container control to publish: its owner " +
                  ComponentDisplayName(*Owner()) +
                  " is not a windowed control, so assign its Container");
}

TCellControlList TKorvoHtmlGenerator::GetCellControls() const {
  return ::GetCellControls(ContainerControl());
}

std::vector<TKorvoComponent*> TKorvoHtmlGenerator::GetPageComponents() const {
  return ::GetPageComponents(Owner());
}

std::vector<TControl*> TKorvoHtmlGenerator::GetAllControls() {
  return ::GetAllControls(ContainerControl());
}

void TKorvoHtmlGenerator::Notification(TComponent* AComponent, TOperation Operation) {
  TKorvoGenerator::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FContainer) FContainer = nullptr;
}

// --- Gathering --------------------------------------------------------------------------------

std::vector<TKorvoComponent*> GetPageComponents(const TComponent* Owner) {
  std::vector<TKorvoComponent*> List;
  if (Owner == nullptr) return List;
  for (int I = 0; I < Owner->ComponentCount(); ++I)
    if (auto* Component = dynamic_cast<TKorvoComponent*>(Owner->Components(I)))
      List.push_back(Component);
  return List;
}

void GetAllControls(const TWinControl& Container, std::vector<TControl*>& List) {
  for (int I = 0; I < Container.ControlCount(); ++I) {
    TControl* Child = Container.Controls(I);
    List.push_back(Child);
    if (auto* Windowed = dynamic_cast<const TWinControl*>(Child)) GetAllControls(*Windowed, List);
  }
}

std::vector<TControl*> GetAllControls(const TWinControl& Container) {
  std::vector<TControl*> List;
  GetAllControls(Container, List);
  return List;
}

// --- Files ------------------------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseReplaceError(const fs::path& Target, const std::string& Cause) {
  throw EFCreateError("Cannot write file \"" + Target.string() + "\": " + Cause);
}

fs::path FolderOf(const fs::path& File) {
  return File.has_parent_path() ? File.parent_path() : fs::path(".");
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

// Creates an empty file of a new, hidden name beside Target, with the permissions new files get
// (the process's umask applies), and returns its path. O_EXCL makes the name ours alone. When the
// folder takes no new file, returns an empty path and the cause in Cause.
fs::path CreateTemporaryBeside(const fs::path& Target, int& Cause) {
  static std::atomic<unsigned> Counter{0};
  std::random_device Random;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    std::string Name = ".";
    Name += Target.filename().string();
    Name += '.';
    Name += IntToHex(Random(), 8) + IntToHex(Counter++, 4);
    Name += ".tmp";
    const fs::path Candidate = FolderOf(Target) / Name;
    const int Fd = ::open(Candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd >= 0) {
      ::close(Fd);
      return Candidate;
    }
    Cause = errno;
    if (Cause != EEXIST) break;
  }
  return {};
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

// The page is complete on disk before its name points at it.
void FlushToDisk(const fs::path& File) {
  const int Fd = ::open(File.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

// A temporary file that is removed unless it was renamed into place.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(fs::path Path) : FPath(std::move(Path)) {}
  ~TTemporaryFile() {
    std::error_code Ignored;
    if (!FPath.empty()) fs::remove(FPath, Ignored);
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  const fs::path& Path() const { return FPath; }
  void Release() { FPath.clear(); }

 private:
  fs::path FPath;
};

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
  int Cause = 0;
  fs::path TemporaryPath = CreateTemporaryBeside(Target, Cause);
  if (TemporaryPath.empty()) {
    if (ExistingFile && RefusesNewNames(Cause)) {
      WriteInto(Lines, Target, true);
      return;
    }
    RaiseReplaceError(Target, "cannot create a temporary file in \"" + FolderOf(Target).string() +
                                  "\": " + std::strerror(Cause));
  }
  TTemporaryFile Temporary(std::move(TemporaryPath));
  try {
    Lines.SaveToFile(Temporary.Path().string());
  } catch (const Exception& E) {
    RaiseReplaceError(Target, E.Message());
  }
  FlushToDisk(Temporary.Path());
  std::error_code Error;
  if (ExistingFile)
    fs::permissions(Temporary.Path(), static_cast<fs::perms>(Existing.st_mode & 07777), Error);
  fs::rename(Temporary.Path(), Target, Error);
  if (Error) RaiseReplaceError(Target, Error.message());
  Temporary.Release();
}

// --- The shell --------------------------------------------------------------------------------

std::vector<std::string> ShellOpenArguments(const std::string& FileName) {
  return {"xdg-open", !FileName.empty() && FileName[0] == '-' ? "./" + FileName : FileName};
}

void SpawnDetached(const std::vector<std::string>& Arguments) {
  if (Arguments.empty()) return;
  // Everything the children need is made before fork: after it, only calls that are safe in a
  // child of a possibly multi-threaded process.
  std::vector<char*> Argv;
  Argv.reserve(Arguments.size() + 1);
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);

  const pid_t Child = ::fork();
  if (Child < 0)
    throw Exception(std::string("Cannot start ") + Argv[0] + ": " + std::strerror(errno));
  if (Child == 0) {
    // The middle child leaves at once, so the program is adopted (and reaped) by init.
    const pid_t Grandchild = ::fork();
    if (Grandchild == 0) {
      ::setsid();
      ::execvp(Argv[0], Argv.data());
      ::_exit(127);
    }
    ::_exit(Grandchild < 0 ? 1 : 0);
  }
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoHtmlGenerator::Published() {
  using T = TKorvoHtmlGenerator;
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoHtmlGenerator")
          .Summary("Publishes the kit controls of one container as an HTML page.")
          .Property(
              "OnBeforeGenerate", &T::OnBeforeGenerate, &T::SetOnBeforeGenerate,
              Describe("Handler run at the start of every run, with the generator as sender."))
          .Property("CenterPage", &T::CenterPage, &T::SetCenterPage,
                    Describe("Centres the page's table in the browser window."))
          .Property(
              "Container", &T::Container, &T::SetContainer,
              Describe(
                  "The windowed control whose kit controls make the page; empty for the owner."));
  return Info;
}
