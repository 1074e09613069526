#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/FileDescriptor.h"
#include "platform/InterruptCleanup.h"

extern char** environ;

namespace {

std::string ErrorText(int Error) { return std::strerror(Error); }

// Everything a child needs is made before it starts: after a fork, only calls that are safe in
// a child of a possibly multi-threaded process.
std::vector<char*> ArgumentVector(const std::vector<std::string>& Arguments) {
  std::vector<char*> Argv;
  Argv.reserve(Arguments.size() + 1);
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  return Argv;
}

// This process's environment with the variables of Changes ("NAME=value") set instead.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& Changes) {
  std::vector<std::string> Result;
  const auto Name = [](const std::string& Variable) {
    return Variable.substr(0, Variable.find('='));
  };
  for (char** Entry = environ; *Entry != nullptr; ++Entry) {
    const std::string Variable = *Entry;
    if (std::none_of(Changes.begin(), Changes.end(),
                     [&](const std::string& C) { return Name(C) == Name(Variable); }))
      Result.push_back(Variable);
  }
  Result.insert(Result.end(), Changes.begin(), Changes.end());
  return Result;
}

}  // namespace

// --- 1. Detached ------------------------------------------------------------------------------

std::vector<std::string> ShellOpenArguments(const std::string& FileName) {
  return {"xdg-open", !FileName.empty() && FileName[0] == '-' ? "./" + FileName : FileName};
}

namespace {

// What the watcher of a detached program tells of it.
struct TOpenerNews {
  enum : int { NotStarted, Ended } Kind;
  int Value;  // the errno value of the failed start; the wait status of the end
};

// Async-signal-safe: called between fork and exec.
void WriteNews(int Fd, decltype(TOpenerNews::Kind) Kind, int Value) {
  if (Fd < 0) return;
  const TOpenerNews News{Kind, Value};
  while (::write(Fd, &News, sizeof News) < 0 && errno == EINTR) {
  }
}

// The watcher: a process of its own, adopted by init, that starts the program and waits for
// it, and writes to NewsFd how it went. It is a child of a fork of a possibly multi-threaded
// process, so it makes only async-signal-safe calls; everything it needs was made before.
[[noreturn]] void WatchDetached(char* const* Argv, int NullFd, int ErrorFd, int NewsFd) {
  const pid_t Program = ::fork();
  if (Program == 0) {
    // A session of its own, so the program does not end with the terminal or the signals of
    // this process's group; no blocked signals. Watched, it has no input, its output is not
    // kept and its error output goes to ErrorFd; otherwise it has this process's streams.
    ::setsid();
    if (ErrorFd >= 0) {
      ::dup2(NullFd, 0);
      ::dup2(NullFd, 1);
      ::dup2(ErrorFd, 2);
    }
    sigset_t None;
    sigemptyset(&None);
    ::sigprocmask(SIG_SETMASK, &None, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execvp(Argv[0], Argv);
    WriteNews(NewsFd, TOpenerNews::NotStarted, errno);
    ::_exit(127);
  }
  if (Program < 0) {
    WriteNews(NewsFd, TOpenerNews::NotStarted, errno);
    ::_exit(1);
  }
  int Status = 0;
  while (::waitpid(Program, &Status, 0) < 0)
    if (errno != EINTR) ::_exit(1);
  WriteNews(NewsFd, TOpenerNews::Ended, Status);
  ::_exit(0);
}

// The end of what a program wrote to ErrorFd, enough to tell why it failed.
std::string ErrorTail(int ErrorFd) {
  constexpr off_t Keep = 2000;
  struct stat Status {};
  if (::fstat(ErrorFd, &Status) != 0) return {};
  const off_t From = std::max<off_t>(0, Status.st_size - Keep);
  std::string Text(static_cast<size_t>(Status.st_size - From), '\0');
  ssize_t Count;
  while ((Count = ::pread(ErrorFd, Text.data(), Text.size(), From)) < 0 && errno == EINTR) {
  }
  Text.resize(Count < 0 ? 0 : static_cast<size_t>(Count));
  const auto Blank = [](char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; };
  while (!Text.empty() && Blank(Text.back())) Text.pop_back();
  Text.erase(Text.begin(), std::find_if_not(Text.begin(), Text.end(), Blank));
  return From > 0 && !Text.empty() ? "..." + Text : Text;
}

// Why the watched program failed, from the watcher's news; empty when it ended well, or when
// the watcher went without a word.
std::string FailureReason(const std::string& Program, int NewsFd, int ErrorFd) {
  TOpenerNews News{};
  size_t Got = 0;
  while (Got < sizeof News) {
    const ssize_t Count = ::read(NewsFd, reinterpret_cast<char*>(&News) + Got, sizeof News - Got);
    if (Count == 0 || (Count < 0 && errno != EINTR)) return {};
    if (Count > 0) Got += static_cast<size_t>(Count);
  }
  if (News.Kind == TOpenerNews::NotStarted)
    return Program + " cannot be started: " + ErrorText(News.Value);
  if (WIFEXITED(News.Value) && WEXITSTATUS(News.Value) == 0) return {};
  std::string Reason = Program + " ended with " + WaitStatusText(News.Value);
  if (ErrorFd >= 0)
    if (const std::string Said = ErrorTail(ErrorFd); !Said.empty()) Reason += ": " + Said;
  return Reason;
}

// A file for a detached program's error output, already unlinked: it is read through the
// descriptor, and goes with the last one.
TFileDescriptor AnonymousErrorFile() {
  std::string Name = (std::filesystem::temp_directory_path() / "korvo-opener-XXXXXX").string();
  TFileDescriptor File(::mkostemp(Name.data(), O_CLOEXEC));
  if (File.Valid()) ::unlink(Name.c_str());
  return File;
}

}  // namespace

void SpawnDetached(const std::vector<std::string>& Arguments, TSpawnFailure OnFailure) {
  if (Arguments.empty()) return;
  const std::string& Program = Arguments.front();
  std::vector<char*> Argv = ArgumentVector(Arguments);
  // Only a failure someone listens for is watched for.
  TFileDescriptor Null, Errors, NewsRead, NewsWrite;
  if (OnFailure) {
    Null = TFileDescriptor(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!Null.Valid()) throw Exception("Cannot start " + Program + ": " + ErrorText(errno));
    int News[2];
    if (::pipe2(News, O_CLOEXEC) != 0)
      throw Exception("Cannot start " + Program + ": " + ErrorText(errno));
    NewsRead = TFileDescriptor(News[0]);
    NewsWrite = TFileDescriptor(News[1]);
    Errors = AnonymousErrorFile();
  }
  const pid_t Child = ::fork();
  if (Child < 0) throw Exception("Cannot start " + Program + ": " + ErrorText(errno));
  if (Child == 0) {
    // The middle child leaves at once, so the watcher is adopted (and reaped) by init, and this
    // process has no child of it to reap.
    if (::fork() == 0) WatchDetached(Argv.data(), Null.Get(), Errors.Get(), NewsWrite.Get());
    ::_exit(0);
  }
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  if (!OnFailure) return;
  NewsWrite.Close();
  try {
    std::thread([Program, OnFailure = std::move(OnFailure), NewsRead = std::move(NewsRead),
                 Errors = std::move(Errors)] {
      const std::string Reason = FailureReason(Program, NewsRead.Get(), Errors.Get());
      if (!Reason.empty()) OnFailure(Reason);
    }).detach();
  } catch (const std::system_error& Error) {
    throw Exception("Cannot start " + Program + ": " + Error.what());
  }
}

// --- 2. Run to the end ------------------------------------------------------------------------

EProgramNotRun::EProgramNotRun(const std::string& Program, int Error)
    : Exception(Program + " cannot be run: " + ErrorText(Error)), FError(Error) {}

namespace {

// The child and every process it started share one process group, led by the child. Whatever
// way the run ends (an interrupt of the program included), the group is killed while the leader
// is still unreaped (so its id cannot have been reused), and then the leader is reaped.
class TChildProcess {
 public:
  explicit TChildProcess(pid_t Pid) : FPid(Pid), FOnInterrupt(Pid) {}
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
    FOnInterrupt.Release();
    while (::waitpid(FPid, &Status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    return Status;
  }

 private:
  pid_t FPid;
  TInterruptCleanup FOnInterrupt;
};

// What posix_spawn needs set up, released whatever way the start goes.
class TSpawnSetup {
 public:
  TSpawnSetup() {
    ::posix_spawn_file_actions_init(&FActions);
    ::posix_spawnattr_init(&FAttributes);
  }
  ~TSpawnSetup() {
    ::posix_spawn_file_actions_destroy(&FActions);
    ::posix_spawnattr_destroy(&FAttributes);
  }
  TSpawnSetup(const TSpawnSetup&) = delete;
  TSpawnSetup& operator=(const TSpawnSetup&) = delete;

  // No input, standard output into OutputFd, error output into ErrorFile; a session of its own,
  // so that the helper processes can be ended with its group, and so that none of them has a
  // terminal whose job control could stop it (a browser in a background group is stopped when
  // it touches the terminal, and the run would wait for it to the end of the time limit); no
  // blocked signals and SIGPIPE back at its default, whatever this process does with them.
  void Prepare(int OutputFd, const std::string& ErrorFile) {
    ::posix_spawn_file_actions_addopen(&FActions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&FActions, OutputFd, 1);
    ::posix_spawn_file_actions_addopen(&FActions, 2, ErrorFile.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    sigset_t Empty, Defaults;
    sigemptyset(&Empty);
    sigemptyset(&Defaults);
    sigaddset(&Defaults, SIGPIPE);
    ::posix_spawnattr_setflags(&FAttributes,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    ::posix_spawnattr_setsigmask(&FAttributes, &Empty);
    ::posix_spawnattr_setsigdefault(&FAttributes, &Defaults);
  }
  const posix_spawn_file_actions_t* Actions() const { return &FActions; }
  const posix_spawnattr_t* Attributes() const { return &FAttributes; }

 private:
  posix_spawn_file_actions_t FActions;
  posix_spawnattr_t FAttributes;
};

using TClock = std::chrono::steady_clock;

int RemainingMilliseconds(TClock::time_point Deadline) {
  const auto Left =
      std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
  // Short slices, so that a program that has ended is noticed even while its output stays open.
  return Left <= 0 ? 0 : static_cast<int>(std::min<long long>(Left, 100));
}

// Collects a child's output from the read end of its pipe.
class TOutputReader {
 public:
  TOutputReader(int Fd, const std::string& Program, size_t MaxOutput, std::string& Output)
      : FFd(Fd), FProgram(Program), FMaxOutput(MaxOutput), FOutput(Output) {}

  // Reads what is there now; false at the end of the output.
  bool ReadSome() {
    char Buffer[65536];
    ssize_t Count;
    while ((Count = ::read(FFd, Buffer, sizeof Buffer)) < 0 && errno == EINTR) {
    }
    if (Count < 0)
      throw Exception("Cannot read the output of " + FProgram + ": " + ErrorText(errno));
    if (FOutput.size() + static_cast<size_t>(Count) > FMaxOutput)
      throw Exception(FProgram + " wrote more than " + std::to_string(FMaxOutput >> 20) + " MB");
    FOutput.append(Buffer, static_cast<size_t>(Count));
    return Count > 0;
  }
  // Whether output waits to be read, within Milliseconds.
  bool Readable(int Milliseconds) const {
    pollfd Poll{FFd, POLLIN, 0};
    int Ready;
    while ((Ready = ::poll(&Poll, 1, Milliseconds)) < 0 && errno == EINTR) {
    }
    if (Ready < 0)
      throw Exception("Cannot read the output of " + FProgram + ": " + ErrorText(errno));
    return Ready > 0;
  }

 private:
  int FFd;
  const std::string& FProgram;
  size_t FMaxOutput;
  std::string& FOutput;
};

}  // namespace

TProcessResult RunProcess(const std::vector<std::string>& Arguments, const std::string& ErrorFile,
                          std::chrono::milliseconds Timeout, size_t MaxOutput,
                          const std::vector<std::string>& Environment,
                          const std::stop_token& Stop) {
  const std::string& Program = Arguments.at(0);
  int Pipe[2];
  if (::pipe2(Pipe, O_CLOEXEC) != 0)
    throw Exception("Cannot start " + Program + ": " + ErrorText(errno));
  TFileDescriptor ReadEnd(Pipe[0]), WriteEnd(Pipe[1]);

  TSpawnSetup Setup;
  Setup.Prepare(WriteEnd.Get(), ErrorFile);
  std::vector<char*> Argv = ArgumentVector(Arguments);
  const std::vector<std::string> EnvironmentStrings = EnvironmentWith(Environment);
  std::vector<char*> Envp = ArgumentVector(EnvironmentStrings);
  pid_t Pid = 0;
  std::optional<TInterruptsHeld> Held(std::in_place);
  const int Error =
      ::posix_spawn(&Pid, Argv[0], Setup.Actions(), Setup.Attributes(), Argv.data(), Envp.data());
  if (Error == ENOENT || Error == EACCES || Error == ENOEXEC) throw EProgramNotRun(Program, Error);
  if (Error != 0) throw Exception("Cannot start " + Program + ": " + ErrorText(Error));
  TChildProcess Child(Pid);
  Held.reset();
  WriteEnd.Close();

  TProcessResult Result;
  TOutputReader Reader(ReadEnd.Get(), Program, MaxOutput, Result.Output);
  const TClock::time_point Deadline = TClock::now() + Timeout;
  for (;;) {
    if (Stop.stop_requested()) {
      Result.Stopped = true;
      break;
    }
    if (TClock::now() >= Deadline) {
      Result.TimedOut = true;
      break;
    }
    if (Reader.Readable(RemainingMilliseconds(Deadline))) {
      if (!Reader.ReadSome()) break;
    } else if (Child.Ended()) {
      // A helper that outlives the program may hold the pipe open: take what is there and stop.
      while (Reader.Readable(0) && Reader.ReadSome()) {
      }
      break;
    }
  }
  // Its output is closed; give it the rest of the time to end.
  while (!Result.TimedOut && !Result.Stopped && !Child.Ended()) {
    if (Stop.stop_requested()) {
      Result.Stopped = true;
      break;
    }
    if (TClock::now() >= Deadline) {
      Result.TimedOut = true;
      break;
    }
    ::usleep(10000);
  }
  Result.Status = Child.Finish(Result.TimedOut || Result.Stopped);
  return Result;
}

std::string WaitStatusText(int Status) {
  if (WIFEXITED(Status)) return "status " + std::to_string(WEXITSTATUS(Status));
  if (WIFSIGNALED(Status)) return "signal " + std::to_string(WTERMSIG(Status));
  return "wait status " + std::to_string(Status);
}
