#include "designer/PublishPanel.h"

#include <sstream>

#include "designer/DesignDocument.h"
#include "kit/KorvoGenerator.h"
#include "platform/SysUtils.h"
#include "publish/PublishRun.h"

TPublishPanel::TPublishPanel(QWidget* Parent) : QPlainTextEdit(Parent) {
  setObjectName(QStringLiteral("PublishPanel"));
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

std::string TPublishPanel::Publish(TDesignDocument& Document) {
  TPublishOptions Options;
  Options.FormFile = Document.FileName();
  // The run korvo-publish makes of the saved file, on the form as it would be saved: every
  // warning it gives (handlers it does not know, pictures, the design checks) is listed here.
  Options.FormText = Document.FormText();
  const std::string Page = ChangeFileExt(Options.FormFile, ".html");
  Options.Output = Page;
  std::ostringstream Out, Err;
  const int Status = RunPublish(Options, {}, Out, Err);
  std::string Text = Err.str();
  if (Status == PublishOk) Text += "Published " + Page + "\n";
  setPlainText(QString::fromStdString(Text));
  if (Status != PublishOk) return {};
  // The kit's own opener, as the generator's GenerateToFile uses it.
  TKorvoHtmlGenerator Opener(nullptr);
  Opener.ShowInBrowser(Page);
  return Page;
}
