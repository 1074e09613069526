#include "designer/BrowserOpener.h"

#include <unistd.h>

#include <QProcess>
#include <QTemporaryFile>

#include "platform/Process.h"

namespace {

TBrowserOpener::TArguments& Arguments() {
  static TBrowserOpener::TArguments Value = ShellOpenArguments;
  return Value;
}

// The openers left running by openers that went (the browsers they started): kept, never
// killed, so the browser outlives the designer window that opened it.
std::vector<QProcess*>& Released() {
  static std::vector<QProcess*> Processes;
  return Processes;
}

// The end of what a program wrote, enough to tell why it failed.
QString Tail(QByteArray Text) {
  constexpr int Keep = 2000;
  Text = Text.trimmed();
  if (Text.size() > Keep) Text = "..." + Text.right(Keep);
  return QString::fromLocal8Bit(Text);
}

}  // namespace

TBrowserOpener::TArguments TBrowserOpener::SetArguments(TArguments Value) {
  TArguments Previous = std::move(Arguments());
  Arguments() = Value ? std::move(Value) : TArguments(ShellOpenArguments);
  return Previous;
}

TBrowserOpener::TBrowserOpener(QObject* Parent) : QObject(Parent) {}

TBrowserOpener::~TBrowserOpener() {
  for (QProcess* Process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    Process->disconnect(this);
    if (Process->state() == QProcess::NotRunning) continue;  // deleted with this opener
    Process->setParent(nullptr);
    Released().push_back(Process);
  }
}

void TBrowserOpener::Open(const std::string& Page) {
  const std::vector<std::string> Vector = Arguments()(Page);
  if (Vector.empty()) return;
  const QString Program = QString::fromStdString(Vector.front());
  auto* Process = new QProcess(this);
  Process->setProgram(Program);
  QStringList Rest;
  for (size_t I = 1; I < Vector.size(); ++I) Rest << QString::fromStdString(Vector[I]);
  Process->setArguments(Rest);
  Process->setStandardOutputFile(QProcess::nullDevice());
  // A session of its own, as a detached start gives it: the browser does not end with the
  // terminal or the signals of the designer's process group.
  Process->setChildProcessModifier([] { ::setsid(); });
  // Standard error goes to a file, not a pipe: a browser that outlives this window keeps writing
  // without anyone reading. The file is unlinked once the program has it; it is read through
  // the descriptor kept here.
  auto* Errors = new QTemporaryFile(Process);
  if (Errors->open()) Process->setStandardErrorFile(Errors->fileName());
  connect(Process, &QProcess::started, Process,
          [Errors] { ::unlink(qPrintable(Errors->fileName())); });
  connect(Process, &QProcess::errorOccurred, this,
          [this, Process, Program](QProcess::ProcessError Error) {
            if (Error != QProcess::FailedToStart) return;
            emit failed(Program + QStringLiteral(" cannot be started: ") + Process->errorString());
            Process->deleteLater();
          });
  connect(Process, &QProcess::finished, this,
          [this, Process, Errors, Program](int Code, QProcess::ExitStatus Status) {
            Process->deleteLater();
            if (Status == QProcess::NormalExit && Code == 0) return;
            Errors->seek(0);
            const QString Said = Tail(Errors->readAll());
            QString Reason = Status == QProcess::CrashExit
                                 ? Program + QStringLiteral(" crashed")
                                 : Program + QStringLiteral(" ended with status %1").arg(Code);
            if (!Said.isEmpty()) Reason += QStringLiteral(": ") + Said;
            emit failed(Reason);
          });
  Process->start();
}
