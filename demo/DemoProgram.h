// TDemoProgram: the demonstration program's two windows, made in the order the program starts.
//
// First the property editor, the main window: closing it ends the program. Then the page form,
// read from its design and shown by its own creation handler in a desktop window that has no
// close button and does not keep the program running. The editor edits the page form, and the
// page form takes the generic control's content from the editor's memo.
#pragma once

#include <memory>
#include <string>

#include "demo/Main.h"
#include "demo/Page.h"
#include "platform/qt/QtFormWindow.h"

class TDemoProgram {
 public:
  // Publishes into ProgramFolder. Raises what reading the page form's design raises; nothing is
  // left open then.
  explicit TDemoProgram(std::string ProgramFolder = TMainForm::ExecutableFolder());
  ~TDemoProgram();
  TDemoProgram(const TDemoProgram&) = delete;
  TDemoProgram& operator=(const TDemoProgram&) = delete;

  TMainForm& Editor() const { return *FEditor; }
  TPageForm& Page() const { return *FPage; }
  TQtFormWindow& PageWindow() const { return *FPageWindow; }

 private:
  // Destroyed in reverse: the page's window, the page, then the editor it reads its content from.
  std::unique_ptr<TMainForm> FEditor;
  std::unique_ptr<TPageForm> FPage;
  std::unique_ptr<TQtFormWindow> FPageWindow;
};
