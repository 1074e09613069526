#include "kit/KorvoGenerator.h"

#include <fcntl.h>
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
// (the process's umask applies), and returns its path. O_EXCL makes the name ours alone.
fs::path CreateTemporaryBeside(const fs::path& Target) {
  static std::atomic<unsigned> Counter{0};
  std::random_device Random;
  const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
  int LastError = 0;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    std::string Name = ".";
    Name += Target.filename().string();
    Name += '.';
    Name += IntToHex(Random(), 8) + IntToHex(Counter++, 4);
    Name += ".tmp";
    const fs::path Candidate = Folder / Name;
    const int Fd = ::open(Candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd >= 0) {
      ::close(Fd);
      return Candidate;
    }
    LastError = errno;
    if (LastError != EEXIST) break;
  }
  RaiseReplaceError(Target, std::string("cannot create a temporary file in \"") + Folder.string() +
                                "\": " + std::strerror(LastError));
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
  TTemporaryFile Temporary(CreateTemporaryBeside(Target));
  try {
    Lines.SaveToFile(Temporary.Path().string());
  } catch (const Exception& E) {
    RaiseReplaceError(Target, E.Message());
  }
  FlushToDisk(Temporary.Path());
  std::error_code Error;
  const fs::file_status Existing = fs::status(Target, Error);
  if (!Error && fs::is_regular_file(Existing))
    fs::permissions(Temporary.Path(), Existing.permissions(), Error);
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
