// Starting other programs: always from an argument vector, never through a shell, so no
// character of an argument has a meaning.
//
//  1. Detached         a program that the caller does not wait for (the desktop's opener),
//                      with a way to hear why it failed
//  2. Run to the end   a program whose output is collected, under a time limit, ended with
//                      every process it started
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

// --- 1. Detached ------------------------------------------------------------------------------

// The argument vector that opens FileName in the desktop's default application: xdg-open and
// the name as one argument. A name starting with "-" gets "./" before it, so that the opener
// cannot read it as an option.
std::vector<std::string> ShellOpenArguments(const std::string& FileName);

// Why a detached program failed, naming it: "xdg-open cannot be started: No such file or
// directory", "xdg-open ended with status 4: <the end of what it wrote to standard error>".
using TSpawnFailure = std::function<void(const std::string& Reason)>;

// Starts Arguments[0], found on PATH, with Arguments as its argument vector, and returns at once:
// the program runs in a session of its own and outlives this process if need be. It is started by a
// watcher process adopted by init, so this process has no child of it to reap. With OnFailure, a
// thread of its own hears from the watcher how the program went (it runs without input, its output
// discarded, its error output kept for the reason) and, when it could not start or ended with a
// failure (a status other than 0, a signal), calls OnFailure with the reason. OnFailure is called
// at most once, always from that thread, never from the caller's; whatever it reaches must outlive
// the program or be checked for that (an opener may run as long as the browser it became). Raises
// Exception when the program cannot be started at all (no process, no thread for it).
void SpawnDetached(const std::vector<std::string>& Arguments, TSpawnFailure OnFailure = {});

// --- 2. Run to the end ------------------------------------------------------------------------

// Raised when the program itself cannot be run: missing, not executable, or no program.
class EProgramNotRun : public Exception {
 public:
  EProgramNotRun(const std::string& Program, int Error);
  // The errno value of the failed start.
  int Error() const { return FError; }

 private:
  int FError;
};

struct TProcessResult {
  bool TimedOut = false;
  bool Stopped = false;  // ended because a stop was requested
  int Status = 0;        // wait status
  std::string Output;
};

// Runs Arguments[0] (a path: PATH is not searched) with its standard output collected, its
// error output in the file ErrorFile (created or emptied) and no input, until it ends or Timeout
// passes. It runs in a session (and process group) of its own, without a terminal, with no blocked
// signals and SIGPIPE at its default, in this process's environment with the variables of
// Environment ("NAME=value") set; whatever way the run ends, the whole group is killed, so
// nothing it started outlives it (also when this program is interrupted: InterruptCleanup.h).
// A stop requested through Stop ends the run as the time limit does, at once.
// Raises EProgramNotRun when the program cannot be run, and Exception when it cannot be started
// otherwise, its output cannot be read, or the output grows past MaxOutput bytes.
TProcessResult RunProcess(const std::vector<std::string>& Arguments, const std::string& ErrorFile,
                          std::chrono::milliseconds Timeout, size_t MaxOutput,
                          const std::vector<std::string>& Environment = {},
                          const std::stop_token& Stop = {});

// "status 3", "signal 9": how a wait status reads in a message.
std::string WaitStatusText(int Status);
