// TBackgroundRun: one piece of work at a time on a thread of its own (a browser run), with its
// result handed back on the user-interface thread. The work must not touch the form; the result
// handler may. Destroying the run requests a stop (StopToken) and waits for the work, which
// ends a browser at once when asked to stop, and has a time limit of its own.
#pragma once

#include <QObject>
#include <functional>
#include <stop_token>

class QThread;

class TBackgroundRun : public QObject {
 public:
  using QObject::QObject;
  ~TBackgroundRun() override;

  bool Running() const { return FThread != nullptr; }
  // Requested when the run is destroyed (its window closes): the work gives it to its browsers.
  std::stop_token StopToken() const { return FStop.get_token(); }
  // Runs Work on a new thread, then Done here; false (and nothing runs) while a run is going.
  bool Start(std::function<void()> Work, std::function<void()> Done);

 private:
  QThread* FThread = nullptr;
  std::stop_source FStop;
};
