// BrowserVerify, running the browser: one headless DOM dump of the instrumented page, started
// from an argument vector in a process group of its own, under a time limit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "tools/BrowserVerify.h"

extern char** environ;

namespace fs = std::filesystem;

std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder,
                                          const std::string& Url) {
  // A fresh profile and nothing that reaches out to the network: the dump depends on the page
  // alone. Hidden scrollbars keep a long page from narrowing the viewport, which would move a
  // centred page.
  return {Options.Program,
          "--headless",
          "--no-sandbox",
          "--disable-gpu",
          "--disable-quic",
          "--no-first-run",
          "--disable-background-networking",
          "--disable-component-update",
          "--disable-sync",
          "--hide-scrollbars",
          "--user-data-dir=" + ProfileFolder,
          "--window-size=" + std::to_string(Options.WindowWidth) + "," +
              std::to_string(Options.WindowHeight),
          "--dump-dom",
          Url};
}

namespace {

std::string ErrorText(int Error) { return std::strerror(Error); }

// A folder of its own for one run, removed with everything in it.
class TTemporaryFolder {
 public:
  TTemporaryFolder() {
    std::error_code Error;
    fs::path Base = fs::temp_directory_path(Error);
    if (Error) Base = "/tmp";
    std::string Template = (Base / "korvo-verify-XXXXXX").string();
    if (::mkdtemp(Template.data()) == nullptr)
      throw Exception("Cannot create a temporary folder in \"" + Base.string() +
                      "\": " + ErrorText(errno));
    FPath = Template;
  }
  ~TTemporaryFolder() {
    std::error_code Ignored;
    fs::remove_all(FPath, Ignored);
  }
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
  const fs::path& Path() const { return FPath; }

 private:
  fs::path FPath;
};

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int Fd = -1) : FFd(Fd) {}
  ~TFileDescriptor() { Close(); }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return FFd; }
  void Close() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
  }

 private:
  int FFd;
};

// The child and every process it started share one process group, led by the child. Whatever
// way the run ends, the group is killed while the leader is still unreaped (so its id cannot
// have been reused), and then the leader is reaped.
class TChildProcess {
 public:
  explicit TChildProcess(pid_t Pid) : FPid(Pid) {}
  ~TChildProcess() {
    if (FPid > 0) Finish(true);
  }
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Whether the child has ended, without reaping it.
  bool Ended() const {
    siginfo_t Info{};
    return ::waitid(P_PID, static_cast<id_t>(FPid), &Info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           Info.si_pid == FPid;
  }
  // Kills what is left of the group (everything when Kill is set, else the helpers the child
  // left behind) and reaps the child; returns its wait status.
  int Finish(bool Kill) {
    if (Kill) ::kill(-FPid, SIGKILL);
    int Status = 0;
    while (::waitid(P_PID, static_cast<id_t>(FPid), nullptr, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    ::kill(-FPid, SIGKILL);
    while (::waitpid(FPid, &Status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    return Status;
  }

 private:
  pid_t FPid;
};

struct TChildResult {
  bool TimedOut = false;
  int Status = 0;  // wait status
  std::string Output;
};

// The browser's own output stays small; a dump larger than this is not a layout we can use.
constexpr size_t MaxOutput = 256u << 20;

using TClock = std::chrono::steady_clock;

int RemainingMilliseconds(TClock::time_point Deadline) {
  const auto Left =
      std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
  // Short slices, so that a browser that has ended is noticed even while its output stays open.
  return Left <= 0 ? 0 : static_cast<int>(std::min<long long>(Left, 100));
}

// Runs Arguments[0] with its standard output in a pipe, its error output in LogFile and no
// input, and collects the output until it ends or Timeout passes.
TChildResult RunChild(const std::vector<std::string>& Arguments, const std::string& LogFile,
                      std::chrono::seconds Timeout) {
  int Pipe[2];
  if (::pipe2(Pipe, O_CLOEXEC) != 0)
    throw Exception("Cannot start " + Arguments[0] + ": " + ErrorText(errno));
  TFileDescriptor ReadEnd(Pipe[0]), WriteEnd(Pipe[1]);

  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
  ::posix_spawn_file_actions_init(&Actions);
  ::posix_spawnattr_init(&Attributes);
  struct TSpawnSetup {
    posix_spawn_file_actions_t& Actions;
    posix_spawnattr_t& Attributes;
    ~TSpawnSetup() {
      ::posix_spawn_file_actions_destroy(&Actions);
      ::posix_spawnattr_destroy(&Attributes);
    }
  } const Setup{Actions, Attributes};
  ::posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(&Actions, WriteEnd.Get(), 1);
  ::posix_spawn_file_actions_addopen(&Actions, 2, LogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  // A group of its own, so that the browser's helper processes can be ended with it; no blocked
  // signals and SIGPIPE back at its default, whatever this process does with them.
  sigset_t Empty, Defaults;
  sigemptyset(&Empty);
  sigemptyset(&Defaults);
  sigaddset(&Defaults, SIGPIPE);
  ::posix_spawnattr_setflags(
      &Attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  ::posix_spawnattr_setpgroup(&Attributes, 0);
  ::posix_spawnattr_setsigmask(&Attributes, &Empty);
  ::posix_spawnattr_setsigdefault(&Attributes, &Defaults);

  std::vector<char*> Argv;
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid = 0;
  const int Error = ::posix_spawn(&Pid, Argv[0], &Actions, &Attributes, Argv.data(), environ);
  if (Error == ENOENT || Error == EACCES || Error == ENOEXEC)
    throw EBrowserUnavailable("No browser available: " + Arguments[0] + " cannot be run (" +
                              ErrorText(Error) + "); the page was not verified");
  if (Error != 0) throw Exception("Cannot start " + Arguments[0] + ": " + ErrorText(Error));
  TChildProcess Child(Pid);
  WriteEnd.Close();

  TChildResult Result;
  const TClock::time_point Deadline = TClock::now() + Timeout;
  const std::string& Program = Arguments[0];
  // Reads what is there now; false at the end of the output.
  const auto ReadSome = [&]() {
    char Buffer[65536];
    ssize_t Count;
    while ((Count = ::read(ReadEnd.Get(), Buffer, sizeof Buffer)) < 0 && errno == EINTR) {
    }
    if (Count < 0)
      throw Exception("Cannot read the output of " + Program + ": " + ErrorText(errno));
    if (Result.Output.size() + static_cast<size_t>(Count) > MaxOutput)
      throw Exception(Program + " wrote more than " + std::to_string(MaxOutput >> 20) + " MB");
    Result.Output.append(Buffer, static_cast<size_t>(Count));
    return Count > 0;
  };
  const auto Readable = [&](int Milliseconds) {
    pollfd Poll{ReadEnd.Get(), POLLIN, 0};
    int Ready;
    while ((Ready = ::poll(&Poll, 1, Milliseconds)) < 0 && errno == EINTR) {
    }
    if (Ready < 0)
      throw Exception("Cannot read the output of " + Program + ": " + ErrorText(errno));
    return Ready > 0;
  };
  for (;;) {
    if (TClock::now() >= Deadline) {
      Result.TimedOut = true;
      break;
    }
    if (Readable(RemainingMilliseconds(Deadline))) {
      if (!ReadSome()) break;
    } else if (Child.Ended()) {
      // A helper that outlives the browser may hold the pipe open: take what is there and stop.
      while (Readable(0) && ReadSome()) {
      }
      break;
    }
  }
  // Its output is closed; give it the rest of the time to end.
  while (!Result.TimedOut && !Child.Ended()) {
    if (TClock::now() >= Deadline) {
      Result.TimedOut = true;
      break;
    }
    ::usleep(10000);
  }
  Result.Status = Child.Finish(Result.TimedOut);
  return Result;
}

std::string ReadWholeFile(const std::string& FileName) {
  std::ifstream File(FileName, std::ios::binary);
  if (!File) throw EFOpenError("Cannot read page file \"" + FileName + "\": " + ErrorText(errno));
  std::ostringstream Text;
  Text << File.rdbuf();
  if (File.bad()) throw EFOpenError("Cannot read page file \"" + FileName + "\"");
  return Text.str();
}

// The last line the browser wrote about itself, for the message of a failed run.
std::string LastLogLine(const fs::path& LogFile) {
  std::ifstream File(LogFile);
  std::string Line, Last;
  while (std::getline(File, Line))
    if (!Line.empty()) Last = Line;
  return Last;
}

std::string StatusText(int Status) {
  if (WIFEXITED(Status)) return "status " + std::to_string(WEXITSTATUS(Status));
  if (WIFSIGNALED(Status)) return "signal " + std::to_string(WTERMSIG(Status));
  return "wait status " + std::to_string(Status);
}

}  // namespace

TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options) {
  if (::access(Options.Program.c_str(), X_OK) != 0)
    throw EBrowserUnavailable("No browser available: " + Options.Program + " cannot be run (" +
                              ErrorText(errno) + "); the page was not verified");
  const std::string Page = ReadWholeFile(PageFile);
  const TTemporaryFolder Folder;
  // The copy is read from the temporary folder, but its pictures are where the page is.
  const fs::path PageFolder = fs::absolute(PageFile).parent_path();
  const fs::path Copy = Folder.Path() / "page.html";
  {
    std::ofstream Out(Copy, std::ios::binary);
    Out << InstrumentPage(Page, FileUrl(PageFolder.string() + "/"));
    if (!Out.flush())
      throw Exception("Cannot write the page's copy in \"" + Folder.Path().string() + "\"");
  }
  const fs::path LogFile = Folder.Path() / "browser.log";
  const TChildResult Result = RunChild(
      BrowserArguments(Options, (Folder.Path() / "profile").string(), FileUrl(Copy.string())),
      LogFile.string(), Options.Timeout);
  if (Result.TimedOut)
    throw Exception(Options.Program + " did not finish within " +
                    std::to_string(Options.Timeout.count()) + " s");
  if (!WIFEXITED(Result.Status) || WEXITSTATUS(Result.Status) != 0) {
    const std::string Last = LastLogLine(LogFile);
    throw Exception(Options.Program + " ended with " + StatusText(Result.Status) +
                    (Last.empty() ? std::string() : ": " + Last));
  }
  return ParseLayoutDump(Result.Output);
}
