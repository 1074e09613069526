// What a program leaves behind when it is interrupted (SIGINT, SIGTERM) in the middle of a run:
// temporary files and folders, and the process groups of the programs it started. Whatever
// creates one of them registers it for as long as it exists; a program that installs the
// handlers then has them removed (and the groups killed) before it exits, with 128 plus the
// signal's number as its status (130, 143).
//
// The handler runs on the interrupted thread, so that nothing of the run goes on while it
// cleans up. It only makes system calls: the registrations are fixed-size slots, written before
// they are marked as in use, so that the handler never reads a half-written one.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

enum class TInterruptCleanupKind { File, Folder, ProcessGroup };

// One registered thing, for the lifetime of this object (or until Release). A path longer than
// a slot holds, or more registrations than there are slots, go unregistered: the run works as it
// would without the handler.
class TInterruptCleanup {
 public:
  TInterruptCleanup() = default;
  TInterruptCleanup(TInterruptCleanupKind Kind, const std::string& Path);
  // The process group led by Leader, which is a child of this process.
  explicit TInterruptCleanup(pid_t Leader);
  ~TInterruptCleanup() { Release(); }
  TInterruptCleanup(const TInterruptCleanup&) = delete;
  TInterruptCleanup& operator=(const TInterruptCleanup&) = delete;

  // An interrupt from now on leaves it alone.
  void Release();

 private:
  int FSlot = -1;
};

// Holds SIGINT and SIGTERM back on this thread for its lifetime, so that something created and
// registered within it is either not there yet or registered when an interrupt comes.
class TInterruptsHeld {
 public:
  TInterruptsHeld();
  ~TInterruptsHeld();
  TInterruptsHeld(const TInterruptsHeld&) = delete;
  TInterruptsHeld& operator=(const TInterruptsHeld&) = delete;

 private:
  sigset_t FPrevious;
};

// Installs the handlers of SIGINT and SIGTERM for the whole process: they kill every registered
// process group (and wait for it to end), remove every registered file and folder, and exit with
// 128 + the signal.
void CleanUpOnInterrupts();
