/*
 * Forwards to the kit's HTML generator; a failure reason passes through OnInterfaceThread, bound
 * to this object, before it is emitted as failed.
 */
#include "designer/BrowserOpener.h"

#include "platform/qt/InterfaceThread.h"

TBrowserOpener::TArguments TBrowserOpener::SetArguments(TArguments Value) {
  return TKorvoHtmlGenerator::SetOpenerArguments(std::move(Value));
}

TBrowserOpener::TBrowserOpener(QObject* Parent) : QObject(Parent) {}

void TBrowserOpener::Open(const std::string& Page) {
  TKorvoHtmlGenerator::ShowInBrowser(
      Page, OnInterfaceThread(this, [this](const QString& Reason) { emit failed(Reason); }));
}
