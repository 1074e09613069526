// korvo-designer [FORM.dfm]: the form designer.
#include <QApplication>

#include "designer/DesignerWindow.h"

// The application object must exist before the window, which is shown before a form named as the
// first argument is opened; the event loop's result becomes the exit code.
int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Korvo"));
  QApplication::setApplicationName(QStringLiteral("korvo-designer"));
  TDesignerWindow Window;
  Window.show();
  const QStringList Arguments = QApplication::arguments();
  if (Arguments.size() > 1) Window.OpenFile(Arguments.at(1));
  return QApplication::exec();
}
