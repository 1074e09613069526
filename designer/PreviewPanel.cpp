/*
 * Publishes the form into a temporary folder, has browsers draw it on a background run, and shows
 * the pictures or the reasons they are missing. Preview fills a shared TDrawing, the run writes
 * picture files or failure texts for it, and the run's end passes it to Show, which rebuilds the
 * panel and emits previewed. FClearings ties a drawing to the panel state it was started from.
 */
#include "designer/PreviewPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "designer/DesignDocument.h"
#include "designer/PagePublishing.h"
#include "platform/FileReplace.h"
#include "platform/Forms.h"

// What the browsers' thread hands back: each engine's picture file, or why it has none.
struct TPreviewPanel::TDrawing {
  // One engine's share of the drawing: File is chosen before the browser runs, and Failure stays
  // empty unless drawing throws.
  struct TPicture {
    TBrowserEngine Engine;
    std::string File;
    std::string Failure;
  };
  // The pictures are written into this page's folder, so it has to last until Show has loaded
  // them.
  TTemporaryPage Page;
  TBrowserOptions Browser;
  std::vector<TPicture> Pictures;
};

TPreviewPanel::TPreviewPanel(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent)
    : QScrollArea(Parent),
      FDocument(Document),
      FBrowser(std::move(Browser)),
      FMessage(new QLabel),
      FPictures(new QWidget) {
  setObjectName(QStringLiteral("PreviewPanel"));
  FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FMessage->setWordWrap(true);
  new QHBoxLayout(FPictures);
  auto* Content = new QWidget;
  auto* Column = new QVBoxLayout(Content);
  Column->addWidget(FMessage);
  Column->addWidget(FPictures);
  Column->addStretch();
  setWidget(Content);
  setWidgetResizable(true);
  Clear();
}

void TPreviewPanel::Clear() {
  // A drawing still running took the earlier count with it, so it no longer matches when it ends.
  ++FClearings;
  FPixmaps.clear();
  // takeAt only takes the item out of the layout; the widget it held must be deleted separately.
  while (QLayoutItem* Item = FPictures->layout()->takeAt(0)) {
    delete Item->widget();
    delete Item;
  }
  FMessage->setText(QStringLiteral("Preview draws the published page here."));
  FMessage->show();
}

QSize TPreviewPanel::PicturesSize() const {
  // Widths add up and the tallest picture sets the height: 1280x900 beside 1280x1000 gives
  // 2560x1000. Layout spacing and name labels are not counted.
  QSize Size;
  for (const auto& [Engine, Pixmap] : FPixmaps)
    Size = QSize(Size.width() + Pixmap.width(), std::max(Size.height(), Pixmap.height()));
  return Size;
}

QPixmap TPreviewPanel::Picture(TBrowserEngine Engine) const {
  const auto Found = FPixmaps.find(Engine);
  return Found == FPixmaps.end() ? QPixmap() : Found->second;
}

QString TPreviewPanel::Message() const { return FMessage->text(); }

bool TPreviewPanel::Preview() {
  if (Running()) return false;
  FMessage->show();
  auto Drawing = std::make_shared<TDrawing>();
  Drawing->Page = PublishTemporaryPage(FDocument);
  // A failed publish is finished at once: previewed is still emitted and the result is true, as
  // false only means that a drawing is already running.
  if (Drawing->Page.File.empty()) {
    FMessage->setText(QStringLiteral("The page was not written:\n") +
                      QString::fromStdString(Drawing->Page.Messages));
    emit previewed();
    return true;
  }
  // A window that shows the whole form, and at least a common screen's width.
  const TForm& Form = FDocument.Form();
  // The drawing works on its own copy of the options, so SetBrowser during a run affects the next
  // one only.
  Drawing->Browser = FBrowser;
  Drawing->Browser.Stop = FRun.StopToken();
  if (Drawing->Browser.WindowWidth <= 0)
    Drawing->Browser.WindowWidth = BrowserWindowSide(Form.ClientWidth(), 1280);
  Drawing->Browser.WindowHeight =
      BrowserWindowSide(Form.ClientHeight(), Drawing->Browser.WindowHeight);
  QStringList Names;
  // This fixed order, not the order of choosing, decides how the pictures stand side by side.
  for (const TBrowserEngine Engine : {beChromium, beFirefox}) {
    if (!FEngines.Contains(Engine)) continue;
    const std::string Name = BrowserEngineName(Engine);
    Drawing->Pictures.push_back(
        {Engine, (Drawing->Page.Folder->Path() / (Name + ".png")).string(), {}});
    Names << QString::fromStdString(Name);
  }
  FMessage->setText(
      QStringLiteral("Drawing the page in %1\u2026").arg(Names.join(QStringLiteral(" and "))));
  FRun.Start(
      [Drawing] {
        for (TDrawing::TPicture& Picture : Drawing->Pictures) {
          // Caught for each engine, so that one browser's failure still lets the next one draw.
          try {
            RenderPageScreenshot(Drawing->Page.File, Picture.File,
                                 Drawing->Browser.In(Picture.Engine));
          } catch (const std::exception& E) {
            Picture.Failure = E.what();
          }
        }
      },
      [this, Drawing, Clearings = FClearings] {
        // The captured count is the one at the start. If Clear ran since, the result is dropped
        // and previewed is not emitted.
        if (Clearings == FClearings) Show(*Drawing);
      });
  return true;
}

void TPreviewPanel::Show(const TDrawing& Drawing) {
  // Raises FClearings too, which does no harm here: the finished drawing has already been
  // compared.
  Clear();
  const bool Named = Drawing.Pictures.size() > 1;
  QStringList Failures;
  for (const TDrawing::TPicture& Picture : Drawing.Pictures) {
    const QString Name = QString::fromUtf8(BrowserEngineName(Picture.Engine));
    QString Failure = QString::fromStdString(Picture.Failure);
    QPixmap Pixmap;
    // The file is loaded only when drawing did not fail; one that cannot be loaded is reported
    // like a browser's failure.
    if (Failure.isEmpty() && !Pixmap.load(QString::fromStdString(Picture.File)))
      Failure = QStringLiteral("the browser's picture cannot be read");
    if (!Failure.isEmpty()) {
      Failures << (Named ? Name + QStringLiteral(": ") : QString()) + Failure;
      continue;
    }
    FPixmaps[Picture.Engine] = Pixmap;
    auto* Frame = new QWidget;
    auto* Column = new QVBoxLayout(Frame);
    Column->setContentsMargins(0, 0, 0, 0);
    if (Named) Column->addWidget(new QLabel(Name));
    auto* View = new QLabel;
    View->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    View->setPixmap(Pixmap);
    Column->addWidget(View);
    Column->addStretch();
    FPictures->layout()->addWidget(Frame);
    // Shown now rather than when the layout gets to it: the window sizes itself to the pictures.
    Frame->show();
  }
  // With two failures the text has two lines, each beginning with "No preview: ".
  FMessage->setText(Failures.isEmpty() ? QString()
                                       : QStringLiteral("No preview: ") +
                                             Failures.join(QStringLiteral("\nNo preview: ")));
  FMessage->setVisible(!Failures.isEmpty());
  // Emitted last, so that a receiver finds FPixmaps, the frames and the message complete.
  emit previewed();
}
