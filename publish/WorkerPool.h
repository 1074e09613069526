// Tasks run in worker processes: the kit is single-threaded by design, so a run that publishes
// many pages at once forks workers, each publishing its share in a copy of the process that has
// the forms read and the classes registered already.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// What one task gives back: its exit status and the messages it would have printed.
struct TTaskResult {
  int Status = 0;
  std::string Messages;
};

struct TWorkerPoolCallbacks {
  // Runs task Index (in a worker, or in this process). An exception it lets out is the task's
  // failure, with Failed as its status.
  std::function<TTaskResult(size_t Index)> Run;
  // Each task's result, in task order: a task's result is handed on once those of every task
  // before it are, so the messages read the same whatever the number of workers.
  std::function<void(size_t Index, const TTaskResult& Result)> Done;
  // After each task that ends, in any order: how many have ended.
  std::function<void(size_t Ended)> Progress;
  int Failed = 3;
};

// Runs Count tasks in Workers processes (in this one when Workers is 1 or there is one task).
// Worker K runs tasks K, K + Workers, ... and reports each through a pipe. A worker that ends
// before it reports all of its tasks (a crash, a signal) leaves them failed, with a message
// saying how it ended. Standard output and error are flushed before the workers start, and the
// workers end with _exit, so nothing buffered is written twice.
void RunInWorkers(size_t Count, unsigned Workers, const TWorkerPoolCallbacks& Callbacks);
