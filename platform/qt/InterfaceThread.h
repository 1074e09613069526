// Handing a text that comes from another thread (a failure reported by a detached program's
// thread) to the interface thread.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <utility>

// A function that may be called from any thread: it has Report called with the text on the
// interface thread once the event loop gets to it, and not at all when Receiver (whatever Report
// reaches) is gone by then.
inline std::function<void(const std::string&)> OnInterfaceThread(
    QObject* Receiver, std::function<void(const QString&)> Report) {
  return
      [Alive = QPointer<QObject>(Receiver), Report = std::move(Report)](const std::string& Text) {
        if (QCoreApplication* Application = QCoreApplication::instance())
          QMetaObject::invokeMethod(
              Application,
              [Alive, Report, Text] {
                if (Alive) Report(QString::fromStdString(Text));
              },
              Qt::QueuedConnection);
      };
}
