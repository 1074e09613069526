#include "designer/PublishPanel.h"

#include <sstream>

#include "designer/BrowserOpener.h"
#include "designer/DesignDocument.h"
#include "platform/SysUtils.h"
#include "publish/PublishRun.h"

TPublishPanel::TPublishPanel(QWidget* Parent)
    : TTextPanel(Parent), FOpener(new TBrowserOpener(this)) {
  setObjectName(QStringLiteral("PublishPanel"));
  connect(FOpener, &TBrowserOpener::failed, this, [this](const QString& Reason) {
    const QString Message = QStringLiteral("The browser did not open the page: ") + Reason;
    appendPlainText(Message);
    emit browserFailed(Message);
  });
}

std::string TPublishPanel::Publish(TDesignDocument& Document) {
  TPublishOptions Options;
  Options.FormFile = Document.FileName();
  // The run korvo-publish makes of the saved file, on the form as it would be saved: every
  // warning it gives (handlers it does not know, pictures, the design checks) is listed here.
  Options.FormText = Document.FormText();
  std::string Page = ChangeFileExt(Options.FormFile, ".html");
  Options.Output = Page;
  std::ostringstream Out, Err;
  const int Status = RunPublish(Options, {}, Out, Err);
  std::string Text = Err.str();
  if (Status == PublishOk) Text += "Published " + Page + "\n";
  setPlainText(QString::fromStdString(Text));
  if (Status != PublishOk) return {};
  FOpener->Open(Page);
  return Page;
}
