// korvo-demo: the property editor and the example page it edits.
#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "demo/DemoProgram.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  // Declared after Application, so it is destroyed first, and outside the try block, so it lives
  // until the event loop has ended.
  std::unique_ptr<TDemoProgram> Program;
  try {
    Program = std::make_unique<TDemoProgram>();
  } catch (const std::exception& Error) {
    QMessageBox::critical(nullptr, QStringLiteral("KorvoHtml Example"),
                          QString::fromUtf8(Error.what()));
    return 1;
  }
  return Application.exec();
}
