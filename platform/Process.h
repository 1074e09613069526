// Starting other programs: always from an argument vector, never through a shell, so no
// character of an argument has a meaning.
//
//  1. Detached         a program that is not waited for (the desktop's opener)
//  2. Run to the end   a program whose output is collected, under a time limit, ended with
//                      every process it started
#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/SysUtils.h"

// --- 1. Detached ------------------------------------------------------------------------------

// The argument vector that opens FileName in the desktop's default application: xdg-open and
// the name as one argument. A name starting with "-" gets "./" before it, so that the opener
// cannot read it as an option.
std::vector<std::string> ShellOpenArguments(const std::string& FileName);

// Starts Arguments[0], found on PATH, with Arguments as its argument vector. The program runs
// detached (a grandchild adopted by init), so it leaves no zombie and is not waited for. Raises
// Exception when it cannot fork.
void SpawnDetached(const std::vector<std::string>& Arguments);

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
                          std::stop_token Stop = {});

// "status 3", "signal 9": how a wait status reads in a message.
std::string WaitStatusText(int Status);
