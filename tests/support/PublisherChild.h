// korvo-publish run as a child process, as a user runs it: in a folder of its own, with its
// standard output and error collected, under a memory cap, and signalled while it runs where
// that is the point. The test target defines KORVO_PUBLISH, the program's path.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

extern char** environ;

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizer = true;
#else
inline constexpr bool AddressSanitizer = false;
#endif

struct TProgramRun {
  int Status = -1;  // the exit status, or 128 + the signal that ended it
  std::string Out, Err;
};

struct TChildOptions {
  uint64_t MemoryLimitMb = 0;                 // address space; 0: the safety cap only
  std::string Stdout = {};                    // a file that takes standard output; empty: captured
  std::vector<std::string> Environment = {};  // "NAME=value", added to the parent's
};

// The program started with Arguments in Folder. A child that hangs (reading a FIFO) is ended by
// an alarm after two minutes.
class TPublisherChild {
 public:
  TPublisherChild(const std::filesystem::path& Folder, std::vector<std::string> Arguments,
                  const TChildOptions& Options = {})
      : FOutPath((FCaptures / "stdout").string()), FErrPath((FCaptures / "stderr").string()) {
    const std::string StdoutPath = Options.Stdout.empty() ? FOutPath : Options.Stdout;
    const std::string WorkFolder = Folder.string();
    Arguments.insert(Arguments.begin(), KORVO_PUBLISH);
    std::vector<char*> Argv = Pointers(Arguments);
    std::vector<std::string> EnvironmentStrings = ChildEnvironment(Options.Environment);
    std::vector<char*> Environment = Pointers(EnvironmentStrings);
    const rlim_t Limit = (Options.MemoryLimitMb != 0 ? Options.MemoryLimitMb : uint64_t{4096})
                         << 20;
    FPid = ::fork();
    if (FPid == 0) {
      const int Out = ::open(StdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int Err = ::open(FErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (Out < 0 || Err < 0 || ::dup2(Out, 1) < 0 || ::dup2(Err, 2) < 0 ||
          ::chdir(WorkFolder.c_str()) != 0)
        ::_exit(126);
      if (!AddressSanitizer) {
        const rlimit Memory{Limit, Limit};
        ::setrlimit(RLIMIT_AS, &Memory);
      }
      ::alarm(120);
      ::execve(Argv[0], Argv.data(), Environment.data());
      ::_exit(127);
    }
  }
  ~TPublisherChild() {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      Wait();
    }
  }
  TPublisherChild(const TPublisherChild&) = delete;
  TPublisherChild& operator=(const TPublisherChild&) = delete;

  pid_t Pid() const { return FPid; }
  // Whether it has ended, without reaping it.
  bool Ended() const {
    siginfo_t Info{};
    return ::waitid(P_PID, static_cast<id_t>(FPid), &Info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           Info.si_pid == FPid;
  }
  // Waits for the end of the program, and what it wrote.
  TProgramRun Wait() {
    int Status = 0;
    while (::waitpid(FPid, &Status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    return {WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status), ReadFile(FOutPath),
            ReadFile(FErrPath)};
  }

 private:
  // The parent's environment with the variables of Added set, and a memory cap that
  // AddressSanitizer enforces itself (it cannot run under an address-space limit), so that a
  // failure of what is tested cannot take the machine's memory.
  static std::vector<std::string> ChildEnvironment(const std::vector<std::string>& Added) {
    const auto Name = [](const std::string& Variable) {
      return Variable.substr(0, Variable.find('='));
    };
    std::vector<std::string> Environment;
    std::string Sanitizer = "ASAN_OPTIONS=hard_rss_limit_mb=4096";
    for (char** Entry = environ; *Entry != nullptr; ++Entry) {
      const std::string Variable = *Entry;
      bool Replaced = false;
      for (const std::string& A : Added) Replaced = Replaced || Name(A) == Name(Variable);
      if (Variable.starts_with("ASAN_OPTIONS="))
        Sanitizer = Variable + ":hard_rss_limit_mb=4096";
      else if (!Replaced)
        Environment.push_back(Variable);
    }
    Environment.push_back(Sanitizer);
    Environment.insert(Environment.end(), Added.begin(), Added.end());
    return Environment;
  }
  static std::vector<char*> Pointers(std::vector<std::string>& Strings) {
    std::vector<char*> List;
    List.reserve(Strings.size() + 1);
    for (std::string& S : Strings) List.push_back(S.data());
    List.push_back(nullptr);
    return List;
  }

  const TTempFolder FCaptures;
  const std::string FOutPath, FErrPath;
  pid_t FPid = -1;
};

// Runs the program with Arguments in Folder to its end.
inline TProgramRun RunPublisher(const std::filesystem::path& Folder,
                                std::vector<std::string> Arguments,
                                const TChildOptions& Options = {}) {
  return TPublisherChild(Folder, std::move(Arguments), Options).Wait();
}
