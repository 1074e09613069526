#include "demo/DemoProgram.h"

TDemoProgram::TDemoProgram(std::string ProgramFolder)
    : FEditor(std::make_unique<TMainForm>(std::move(ProgramFolder))),
      FPage(std::make_unique<TPageForm>(nullptr)) {
  FPage->SetName("PageForm");
  FPage->SetContentSource(FEditor.get());
  FEditor->SetPageForm(FPage.get());
  // The window is the form's host before the form shows itself from its creation handler.
  FPageWindow = std::make_unique<TQtFormWindow>(FPage.get());
  FPageWindow->setAttribute(Qt::WA_QuitOnClose, false);
  FPage->LoadDesign();
  FEditor->show();
}

TDemoProgram::~TDemoProgram() = default;
