#include "designer/PagePublishing.h"

#include <sstream>

#include "designer/DesignDocument.h"
#include "kit/KorvoGenerator.h"
#include "platform/FileReplace.h"
#include "publish/PublishRun.h"

TWinControl& PageContainer(TForm& Form) {
  TKorvoHtmlGenerator* Generator = FindGenerator(Form);
  return Generator != nullptr ? Generator->ContainerControl() : Form;
}

void WithGenerator(TForm& Form, const std::function<void(TKorvoHtmlGenerator&)>& Use) {
  if (TKorvoHtmlGenerator* Generator = FindGenerator(Form)) {
    Use(*Generator);
    return;
  }
  // Lives only until this function returns, so Use must not keep a reference to it.
  TKorvoHtmlGenerator Made(&Form);
  Use(Made);
}

TTemporaryPage PublishTemporaryPage(TDesignDocument& Document) {
  TTemporaryPage Page;
  Page.Folder = std::make_shared<TTemporaryFolder>("korvo-designer-");
  TPublishOptions Options;
  // Named as the user knows the form; pictures are found beside its file.
  Options.FormFile = Document.FileName().empty() ? (Page.Folder->Path() / "Untitled.dfm").string()
                                                 : Document.FileName();
  Options.Output = (Page.Folder->Path() / "page.html").string();
  std::ostringstream Out, Err;
  // File is set only on success, so callers can test it for emptiness.
  if (PublishForm(Document.Form(), Options, Out, Err) == PublishOk) Page.File = Options.Output;
  // Kept on success too, since a written page may still come with messages.
  Page.Messages = Err.str();
  return Page;
}
