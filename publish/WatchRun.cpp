#include "publish/WatchRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoRegistration.h"
#include "platform/FileDescriptor.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/PublishRun.h"

namespace fs = std::filesystem;

namespace {

// Saves come in bursts (an editor writes, renames, sets attributes): the run waits this long
// after the last change before it publishes.
constexpr int QuietMilliseconds = 20;

void AddPictures(const TComponent& Owner, std::vector<std::string>& Files) {
  for (int I = 0; I < Owner.ComponentCount(); ++I) {
    const TComponent* Component = Owner.Components(I);
    if (const auto* Image = dynamic_cast<const TKorvoImage*>(Component);
        Image && !Image->Image().empty())
      Files.push_back(Image->Image());
    AddPictures(*Component, Files);
  }
}

std::string AbsoluteName(const std::string& File) {
  return fs::absolute(fs::path(File)).lexically_normal().string();
}

// SIGINT and SIGTERM, blocked while the run lasts and read from a descriptor: a publish under
// way ends before the run does, so no page is left half-written.
class TEndSignals {
 public:
  TEndSignals() {
    sigemptyset(&FSignals);
    sigaddset(&FSignals, SIGINT);
    sigaddset(&FSignals, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &FSignals, &FPrevious);
    FFd = ::signalfd(-1, &FSignals, SFD_CLOEXEC | SFD_NONBLOCK);
  }
  ~TEndSignals() {
    if (FFd >= 0) ::close(FFd);
    // A signal that ended the run has been read; any other pending one is taken here, so that
    // unblocking it does not end the program after all.
    timespec None{};
    while (::sigtimedwait(&FSignals, nullptr, &None) > 0) {
    }
    ::sigprocmask(SIG_SETMASK, &FPrevious, nullptr);
  }
  TEndSignals(const TEndSignals&) = delete;
  TEndSignals& operator=(const TEndSignals&) = delete;
  int Fd() const { return FFd; }

 private:
  sigset_t FSignals{}, FPrevious{};
  int FFd = -1;
};

class TWatchRun {
 public:
  TWatchRun(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
            std::ostream& Err)
      : FOptions(Options),
        FOnce(Options),
        FExample(Example),
        FOut(Out),
        FErr(Err),
        FNotify(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    FOnce.Watch = false;
  }

  int Run() {
    if (FNotify.Get() < 0 || FSignals.Fd() < 0) {
      FErr << "error: cannot watch the files: " << std::strerror(errno) << "\n";
      return PublishNotWritten;
    }
    for (;;) {
      Watch(WatchedFiles(FOptions));
      Publish();
      if (!WaitForChange()) return PublishOk;
    }
  }

 private:
  // Watches the folders of Files (an editor's save may replace a file by another of the same
  // name, which a watch on the file itself would lose).
  void Watch(const std::vector<std::string>& Files) {
    FFiles.clear();
    for (const std::string& File : Files) {
      const std::string Name = AbsoluteName(File);
      FFiles.insert(Name);
      const std::string Folder = fs::path(Name).parent_path().string();
      const int Wd =
          ::inotify_add_watch(FNotify.Get(), Folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
      if (Wd >= 0) FFolders[Wd] = Folder;
    }
  }

  void Publish() {
    std::ostringstream Messages;
    const int Status = RunPublish(FOnce, FExample, FOut, Messages);
    const std::string Text = Messages.str();
    int Warnings = 0;
    for (size_t At = Text.find(": warning: "); At != std::string::npos;
         At = Text.find(": warning: ", At + 1))
      ++Warnings;
    if (Status != PublishOk || Text != FLastMessages) FErr << Text;
    FLastMessages = Text;
    FErr << "[" << Now() << "] ";
    if (Status == PublishOk)
      FErr << "published, " << Warnings << (Warnings == 1 ? " warning" : " warnings") << "\n";
    else
      FErr << "not published (status " << Status << "); the last good page stays\n";
    FErr.flush();
  }

  static std::string Now() {
    const std::time_t Time = std::time(nullptr);
    std::tm Local{};
    ::localtime_r(&Time, &Local);
    char Text[16];
    std::strftime(Text, sizeof Text, "%H:%M:%S", &Local);
    return Text;
  }

  // Reads what inotify has; true when a watched file changed.
  bool TakeEvents() {
    alignas(inotify_event) char Buffer[16384];
    bool Changed = false;
    for (;;) {
      const ssize_t Read = ::read(FNotify.Get(), Buffer, sizeof Buffer);
      if (Read <= 0) return Changed;
      for (ssize_t At = 0; At < Read;) {
        const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
        At += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
        const auto Folder = FFolders.find(Event->wd);
        if (Folder == FFolders.end() || Event->len == 0) continue;
        if (FFiles.count((fs::path(Folder->second) / Event->name).string())) Changed = true;
      }
    }
  }

  // Waits for a change of a watched file, then for the burst of a save to end; false when a
  // signal ends the run.
  bool WaitForChange() {
    bool Changed = false;
    for (;;) {
      pollfd Waiting[2] = {{FNotify.Get(), POLLIN, 0}, {FSignals.Fd(), POLLIN, 0}};
      const int Ready = ::poll(Waiting, 2, Changed ? QuietMilliseconds : -1);
      if (Ready < 0 && errno == EINTR) continue;
      if (Ready < 0) return false;
      if (Waiting[1].revents != 0) {
        signalfd_siginfo Signal;
        if (::read(FSignals.Fd(), &Signal, sizeof Signal) > 0) return false;
      }
      if (Ready == 0) return true;  // quiet after a change
      if (Waiting[0].revents != 0 && TakeEvents()) Changed = true;
    }
  }

  const TPublishOptions& FOptions;
  TPublishOptions FOnce;
  const TExampleForm& FExample;
  std::ostream& FOut;
  std::ostream& FErr;
  TEndSignals FSignals;
  TFileDescriptor FNotify;
  std::map<int, std::string> FFolders;
  std::set<std::string> FFiles;
  std::string FLastMessages;
};

}  // namespace

std::vector<std::string> WatchedFiles(const TPublishOptions& Options) {
  std::vector<std::string> Files = Options.FormFiles;
  if (Files.empty() && !Options.FormFile.empty()) Files.push_back(Options.FormFile);
  if (!Options.DataFile.empty()) Files.push_back(Options.DataFile);
  const size_t Forms = Files.size() - (Options.DataFile.empty() ? 0 : 1);
  RegisterKorvoClasses();
  TFormReadOptions Read;
  Read.OnWarning = [](const std::string&) {};  // the publish reports them
  for (size_t I = 0; I < Forms; ++I) {
    try {
      TForm Form(nullptr);
      ReadRootComponentFile(Form, Files[I], Read);
      AddPictures(Form, Files);
    } catch (const Exception&) {
      // The publish reports it.
    }
  }
  return Files;
}

int WatchAndPublish(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
                    std::ostream& Err) {
  return TWatchRun(Options, Example, Out, Err).Run();
}
