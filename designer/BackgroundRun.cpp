#include "designer/BackgroundRun.h"

#include <QThread>

TBackgroundRun::~TBackgroundRun() {
  if (FThread == nullptr) return;
  FStop.request_stop();
  FThread->wait();
  delete FThread;
}

bool TBackgroundRun::Start(std::function<void()> Work, std::function<void()> Done) {
  if (FThread != nullptr) return false;
  FThread = QThread::create(std::move(Work));
  // finished comes from the thread; the context object makes Done run on this one.
  connect(FThread, &QThread::finished, this, [this, Done = std::move(Done)] {
    FThread->wait();
    delete FThread;
    FThread = nullptr;
    Done();
  });
  FThread->start();
  return true;
}
