/*
 * Forks processes that share out the task indexes and gathers their results over pipes in the
 * parent, where Done and Progress are called. In a child, RunWorker writes each result as a header
 * and message bytes. The parent's poll loop appends what arrives to that worker's buffer,
 * TakeReports cuts whole reports out of it, and TResultQueue restores index order. End of file on
 * a pipe leads to EndWorker, which fails the tasks left unreported. Without forking, the same
 * queue is fed directly.
 */
#include "publish/WorkerPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include "platform/Process.h"
#include "platform/SysUtils.h"

namespace {

TTaskResult RunTask(const TWorkerPoolCallbacks& Callbacks, size_t Index) {
  try {
    return Callbacks.Run(Index);
  } catch (const std::exception& E) {
    return {Callbacks.Failed, std::string("error: ") + E.what() + "\n"};
  }
}

// --- The pipe between a worker and the run ----------------------------------------------------

// A report: the task's index, status and message length, then the messages.
struct TReportHeader {
  // Sent as raw memory: both ends are the same forked program, so layout and byte order agree.
  uint64_t Index;
  int64_t Status;
  uint64_t Length;
};

bool WriteAll(int Fd, const char* Data, size_t Size) {
  while (Size > 0) {
    // A write may accept only part of the data, so the loop advances by what was taken.
    const ssize_t Written = ::write(Fd, Data, Size);
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return false;
    Data += Written;
    Size -= static_cast<size_t>(Written);
  }
  return true;
}

[[noreturn]] void RunWorker(const TWorkerPoolCallbacks& Callbacks, size_t Count, size_t First,
                            unsigned Step, int Fd) {
  // With Count 10, First 1 and Step 4 this runs tasks 1, 5 and 9.
  for (size_t Index = First; Index < Count; Index += Step) {
    const TTaskResult Result = RunTask(Callbacks, Index);
    const TReportHeader Header{Index, Result.Status, Result.Messages.size()};
    if (!WriteAll(Fd, reinterpret_cast<const char*>(&Header), sizeof Header) ||
        !WriteAll(Fd, Result.Messages.data(), Result.Messages.size()))
      ::_exit(1);
  }
  ::_exit(0);
}

struct TWorker {
  pid_t Pid = -1;
  int Fd = -1;
  size_t First = 0;
  std::string Received;  // reports not yet taken apart
};

// --- The run's side ---------------------------------------------------------------------------

class TResultQueue {
 public:
  TResultQueue(size_t Count, const TWorkerPoolCallbacks& Callbacks)
      : FCount(Count), FCallbacks(Callbacks), FReported(Count, false) {}

  void Add(size_t Index, TTaskResult Result) {
    // Each index counts once, so FEnded cannot pass FCount.
    if (Index >= FCount || FReported[Index]) return;
    FReported[Index] = true;
    ++FEnded;
    if (FCallbacks.Progress) FCallbacks.Progress(FEnded);
    FWaiting.emplace(Index, std::move(Result));
    // If results arrive as 2, 0, 1, then 2 is held, 0 is handed on at once, and 1 releases both 1
    // and 2.
    while (!FWaiting.empty() && FWaiting.begin()->first == FNext) {
      FCallbacks.Done(FNext, FWaiting.begin()->second);
      FWaiting.erase(FWaiting.begin());
      ++FNext;
    }
  }
  bool Reported(size_t Index) const { return FReported[Index]; }

 private:
  size_t FCount;
  // Held by reference, so the callbacks must outlive the queue.
  const TWorkerPoolCallbacks& FCallbacks;
  std::vector<bool> FReported;
  std::map<size_t, TTaskResult> FWaiting;
  size_t FNext = 0, FEnded = 0;
};

// Takes the whole reports out of what a worker sent.
void TakeReports(TWorker& Worker, TResultQueue& Queue) {
  for (;;) {
    if (Worker.Received.size() < sizeof(TReportHeader)) return;
    TReportHeader Header;
    std::memcpy(&Header, Worker.Received.data(), sizeof Header);
    // A read can end in mid-report; the bytes stay until the rest arrives. A 24-byte header
    // announcing 10 bytes waits for 34.
    if (Worker.Received.size() < sizeof Header + Header.Length) return;
    Queue.Add(Header.Index, {static_cast<int>(Header.Status),
                             Worker.Received.substr(sizeof Header, Header.Length)});
    Worker.Received.erase(0, sizeof Header + Header.Length);
  }
}

void EndWorker(TWorker& Worker, size_t Count, unsigned Step, TResultQueue& Queue,
               int FailedStatus) {
  ::close(Worker.Fd);
  Worker.Fd = -1;
  int Status = 0;
  while (::waitpid(Worker.Pid, &Status, 0) < 0 && errno == EINTR) {
  }
  // Must step exactly as RunWorker does, or another worker's pending tasks would be failed.
  for (size_t Index = Worker.First; Index < Count; Index += Step)
    if (!Queue.Reported(Index))
      Queue.Add(Index, {FailedStatus, "error: the worker process publishing it ended (" +
                                          WaitStatusText(Status) + ")\n"});
}

}  // namespace

void RunInWorkers(size_t Count, unsigned Workers, const TWorkerPoolCallbacks& Callbacks) {
  TResultQueue Queue(Count, Callbacks);
  if (Workers <= 1 || Count <= 1) {
    for (size_t Index = 0; Index < Count; ++Index) Queue.Add(Index, RunTask(Callbacks, Index));
    return;
  }
  // Eight workers for three tasks give three processes, and a stride of three.
  const unsigned Step = static_cast<unsigned>(std::min<size_t>(Workers, Count));
  std::cout.flush();
  std::cerr.flush();
  std::vector<TWorker> Pool(Step);
  for (unsigned K = 0; K < Step; ++K) {
    int Pipe[2];
    // Close-on-exec keeps programs started by a task from holding a write end open, which would
    // delay end of file.
    if (::pipe2(Pipe, O_CLOEXEC) != 0)
      throw Exception(std::string("cannot start a worker process: ") + std::strerror(errno));
    const pid_t Pid = ::fork();
    if (Pid < 0) {
      ::close(Pipe[0]);
      ::close(Pipe[1]);
      throw Exception(std::string("cannot start a worker process: ") + std::strerror(errno));
    }
    if (Pid == 0) {
      ::close(Pipe[0]);
      for (unsigned Other = 0; Other < K; ++Other) ::close(Pool[Other].Fd);
      RunWorker(Callbacks, Count, K, Step, Pipe[1]);
    }
    ::close(Pipe[1]);
    // The parent's write end is closed by now; left open, it would keep read from ever returning
    // zero.
    Pool[K] = {Pid, Pipe[0], K, {}};
  }
  size_t Open = Pool.size();
  std::vector<char> Buffer(1 << 16);
  while (Open > 0) {
    // Rebuilt each round to drop closed pipes; Owners[I] matches Waiting[I], and Pool is never
    // resized, so the pointers hold.
    std::vector<pollfd> Waiting;
    std::vector<TWorker*> Owners;
    for (TWorker& Worker : Pool)
      if (Worker.Fd >= 0) {
        Waiting.push_back({Worker.Fd, POLLIN, 0});
        Owners.push_back(&Worker);
      }
    if (::poll(Waiting.data(), Waiting.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw Exception(std::string("cannot wait for the worker processes: ") + std::strerror(errno));
    }
    for (size_t I = 0; I < Waiting.size(); ++I) {
      // A hang-up also counts: read still delivers the remaining bytes before it returns zero.
      if (Waiting[I].revents == 0) continue;
      TWorker& Worker = *Owners[I];
      const ssize_t Read = ::read(Worker.Fd, Buffer.data(), Buffer.size());
      if (Read < 0 && errno == EINTR) continue;
      if (Read > 0) {
        Worker.Received.append(Buffer.data(), static_cast<size_t>(Read));
        TakeReports(Worker, Queue);
        continue;
      }
      EndWorker(Worker, Count, Step, Queue, Callbacks.Failed);
      --Open;
    }
  }
}
