// korvo-demo: the property editor and the example page it edits.
//
// Start-up runs in the order the program is designed for: the application, then the editor (the
// main window: closing it ends the program), then the page form, read from its compiled-in
// design and shown by its own creation handler in a window without a close button; then the
// event loop.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "demo/Main.h"
#include "demo/Page.h"
#include "platform/qt/QtFormWindow.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);

  TMainForm MainForm;

  TPageForm PageForm(nullptr);
  PageForm.SetName("PageForm");
  PageForm.SetContentSource(&MainForm);
  MainForm.SetPageForm(&PageForm);
  TQtFormWindow PageWindow(&PageForm);
  // Only the editor's closing ends the program.
  PageWindow.setAttribute(Qt::WA_QuitOnClose, false);
  try {
    PageForm.LoadDesign();
  } catch (const std::exception& Error) {
    QMessageBox::critical(nullptr, QStringLiteral("KorvoHtml Example"),
                          QString::fromUtf8(Error.what()));
    return 1;
  }

  MainForm.show();
  return Application.exec();
}
