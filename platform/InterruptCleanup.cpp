#include "platform/InterruptCleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

enum : int { SlotFree, SlotWriting, SlotInUse };

struct TSlot {
  std::atomic<int> State{SlotFree};
  TInterruptCleanupKind Kind = TInterruptCleanupKind::File;
  pid_t Leader = 0;
  char Path[PATH_MAX] = {};
};

// A run has a few of each at a time: the page's temporary file, a verify folder, one driver.
constexpr int SlotCount = 16;
TSlot Slots[SlotCount];

int Claim(TInterruptCleanupKind Kind, const std::string& Path, pid_t Leader) {
  if (Path.size() >= PATH_MAX) return -1;
  for (int I = 0; I < SlotCount; ++I) {
    int Expected = SlotFree;
    if (!Slots[I].State.compare_exchange_strong(Expected, SlotWriting)) continue;
    Slots[I].Kind = Kind;
    Slots[I].Leader = Leader;
    std::memcpy(Slots[I].Path, Path.c_str(), Path.size() + 1);
    Slots[I].State.store(SlotInUse, std::memory_order_release);
    return I;
  }
  return -1;
}

// --- What the handler does: system calls only -----------------------------------------------

void SleepBriefly() {
  timespec Pause{0, 10'000'000};
  ::nanosleep(&Pause, nullptr);
}

// Kills the group and reaps its leader; then waits (a few seconds at most, in case nothing reaps
// the orphaned members) until no member is left that could still write into a folder.
void EndGroup(pid_t Leader) {
  ::kill(-Leader, SIGKILL);
  while (::waitpid(Leader, nullptr, 0) < 0 && errno == EINTR) {
  }
  for (int Wait = 0; Wait < 500 && ::kill(-Leader, 0) == 0; ++Wait) SleepBriefly();
}

struct TDirectoryEntry {  // the kernel's linux_dirent64
  uint64_t Inode;
  int64_t Offset;
  unsigned short Length;
  unsigned char Type;
  char Name[];
};

// Removes Name in the folder ParentFd, and everything in it when it is a folder. Symbolic links
// are removed, never followed.
void RemoveTree(int ParentFd, const char* Name, int Depth) {
  if (::unlinkat(ParentFd, Name, 0) == 0 || errno == ENOENT || Depth > 64) return;
  for (int Pass = 0; Pass < 3; ++Pass) {
    const int Fd = ::openat(ParentFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0) return;
    alignas(8) char Buffer[4096];
    long Count;
    while ((Count = ::syscall(SYS_getdents64, Fd, Buffer, sizeof Buffer)) > 0) {
      for (long At = 0; At < Count;) {
        const auto* Entry = reinterpret_cast<const TDirectoryEntry*>(Buffer + At);
        At += Entry->Length;
        if (std::strcmp(Entry->Name, ".") != 0 && std::strcmp(Entry->Name, "..") != 0)
          RemoveTree(Fd, Entry->Name, Depth + 1);
      }
    }
    ::close(Fd);
    // Removing entries while reading the folder may skip some: read it again when it is not
    // empty yet.
    if (::unlinkat(ParentFd, Name, AT_REMOVEDIR) == 0 || errno != ENOTEMPTY) return;
  }
}

template <typename TAction>
void ForEachInUse(TInterruptCleanupKind Kind, TAction Action) {
  for (TSlot& Slot : Slots)
    if (Slot.State.load(std::memory_order_acquire) == SlotInUse && Slot.Kind == Kind) Action(Slot);
}

// The processes go first: a browser still running would write into its folder while it goes.
void CleanUpAndExit(int Signal) {
  ForEachInUse(TInterruptCleanupKind::ProcessGroup, [](TSlot& Slot) { EndGroup(Slot.Leader); });
  ForEachInUse(TInterruptCleanupKind::File, [](TSlot& Slot) { ::unlink(Slot.Path); });
  ForEachInUse(TInterruptCleanupKind::Folder,
               [](TSlot& Slot) { RemoveTree(AT_FDCWD, Slot.Path, 0); });
  ::_exit(128 + Signal);
}

}  // namespace

TInterruptCleanup::TInterruptCleanup(TInterruptCleanupKind Kind, const std::string& Path)
    : FSlot(Claim(Kind, Path, 0)) {}

TInterruptCleanup::TInterruptCleanup(pid_t Leader)
    : FSlot(Claim(TInterruptCleanupKind::ProcessGroup, std::string(), Leader)) {}

void TInterruptCleanup::Release() {
  if (FSlot >= 0) Slots[FSlot].State.store(SlotFree, std::memory_order_release);
  FSlot = -1;
}

TInterruptsHeld::TInterruptsHeld() {
  sigset_t Interrupts;
  sigemptyset(&Interrupts);
  sigaddset(&Interrupts, SIGINT);
  sigaddset(&Interrupts, SIGTERM);
  ::pthread_sigmask(SIG_BLOCK, &Interrupts, &FPrevious);
}

TInterruptsHeld::~TInterruptsHeld() { ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

void CleanUpOnInterrupts() {
  struct sigaction Action {};
  Action.sa_handler = CleanUpAndExit;
  // The other signal waits: one clean-up at a time.
  sigemptyset(&Action.sa_mask);
  sigaddset(&Action.sa_mask, SIGINT);
  sigaddset(&Action.sa_mask, SIGTERM);
  for (const int Signal : {SIGINT, SIGTERM}) ::sigaction(Signal, &Action, nullptr);
}
