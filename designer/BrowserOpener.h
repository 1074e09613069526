// TBrowserOpener: opens a published page in the desktop's browser through the kit's opener
// (TKorvoHtmlGenerator::ShowInBrowser) and tells when it could not: the opener cannot be
// started, or it ends with a failure (no browser, a browser that refuses to run), with what it
// wrote to standard error as the reason. Nothing waits for it: the interface goes on while the
// browser starts, and hears of a failure, on its own thread, when the opener ends. An opener
// still running when this object goes is left running; its failure is then not told.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "kit/KorvoGenerator.h"

class TBrowserOpener : public QObject {
  Q_OBJECT

 public:
  // What is run to open a page: the argument vector, program first (found on PATH).
  using TArguments = TKorvoHtmlGenerator::TOpenerArguments;
  // Replaces it (tests run a program that records instead of a browser); an empty one restores
  // ShellOpenArguments. Returns the one it replaces. The kit's opener is replaced: this is the
  // same as TKorvoHtmlGenerator::SetOpenerArguments.
  static TArguments SetArguments(TArguments Value);

  explicit TBrowserOpener(QObject* Parent = nullptr);

  void Open(const std::string& Page);

 signals:
  // The page was not opened: why, naming the program.
  void failed(const QString& Reason);
};
