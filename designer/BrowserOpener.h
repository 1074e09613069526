// TBrowserOpener: opens a published page in the desktop's browser (the opener of
// ShellOpenArguments) and tells when it could not: the opener cannot be started, or it ends with
// a failure (no browser, a browser that refuses to run), with what it wrote to standard error as
// the reason. Nothing waits for it: the interface goes on while the browser starts, and hears of
// a failure when the opener ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class TBrowserOpener : public QObject {
  Q_OBJECT

 public:
  // What is run to open a page: the argument vector, program first (found on PATH).
  using TArguments = std::function<std::vector<std::string>(const std::string& Page)>;
  // Replaces it (tests run a program that records instead of a browser); an empty one restores
  // ShellOpenArguments. Returns the one it replaces.
  static TArguments SetArguments(TArguments Value);

  explicit TBrowserOpener(QObject* Parent = nullptr);
  // An opener still running (the browser it started) is left running, as a detached program.
  ~TBrowserOpener() override;

  void Open(const std::string& Page);

 signals:
  // The page was not opened: why, naming the program.
  void failed(const QString& Reason);
};
