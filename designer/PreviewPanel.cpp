#include "designer/PreviewPanel.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <memory>

#include "designer/DesignDocument.h"
#include "designer/PagePublishing.h"
#include "platform/FileReplace.h"
#include "platform/Forms.h"

TPreviewPanel::TPreviewPanel(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent)
    : QScrollArea(Parent), FDocument(Document), FBrowser(std::move(Browser)), FView(new QLabel) {
  setObjectName(QStringLiteral("PreviewPanel"));
  FView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FView->setText(QStringLiteral("Preview draws the published page here."));
  FView->setWordWrap(true);
  setWidget(FView);
  setWidgetResizable(true);
}

QPixmap TPreviewPanel::Picture() const { return FView->pixmap(); }

bool TPreviewPanel::Preview() {
  if (Running()) return false;
  struct TDrawing {
    TTemporaryPage Page;
    TBrowserOptions Browser;
    std::string Picture;
    std::string Failure;
  };
  auto Drawing = std::make_shared<TDrawing>();
  Drawing->Page = PublishTemporaryPage(FDocument);
  if (Drawing->Page.File.empty()) {
    FView->setText(QStringLiteral("The page was not written:\n") +
                   QString::fromStdString(Drawing->Page.Messages));
    emit previewed();
    return true;
  }
  // A window that shows the whole form, and at least a common screen's width.
  const TForm& Form = FDocument.Form();
  Drawing->Browser = FBrowser;
  if (Drawing->Browser.WindowWidth <= 0)
    Drawing->Browser.WindowWidth = std::max(1280, Form.ClientWidth() + 32);
  Drawing->Browser.WindowHeight = std::max(Drawing->Browser.WindowHeight, Form.ClientHeight() + 32);
  Drawing->Picture = (Drawing->Page.Folder->Path() / "preview.png").string();
  FView->setText(
      QStringLiteral("Drawing the page in %1\u2026").arg(QString::fromStdString(FBrowser.Program)));
  FRun.Start(
      [Drawing] {
        try {
          RenderPageScreenshot(Drawing->Page.File, Drawing->Picture, Drawing->Browser);
        } catch (const std::exception& E) {
          Drawing->Failure = E.what();
        }
      },
      [this, Drawing] {
        QPixmap Picture;
        if (Drawing->Failure.empty() && !Picture.load(QString::fromStdString(Drawing->Picture)))
          Drawing->Failure = "the browser's picture cannot be read";
        if (Drawing->Failure.empty())
          FView->setPixmap(Picture);
        else
          FView->setText(QStringLiteral("No preview: ") + QString::fromStdString(Drawing->Failure));
        emit previewed();
      });
  return true;
}
