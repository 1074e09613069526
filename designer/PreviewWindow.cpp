#include "designer/PreviewWindow.h"

#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "designer/DesignDocument.h"
#include "designer/PreviewPanel.h"

TPreviewWindow::TPreviewWindow(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent)
    : QWidget(Parent, Qt::Window),
      FDocument(Document),
      FPanel(new TPreviewPanel(Document, std::move(Browser))) {
  setObjectName(QStringLiteral("PreviewWindow"));
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(FPanel);
  connect(FPanel, &TPreviewPanel::previewed, this, [this] { FitToPictures(); });
  // The pictures were of the form before: the window keeps its place and says so.
  connect(&Document, &TDesignDocument::formReplaced, this, [this] {
    FPanel->Clear();
    UpdateTitle();
  });
  UpdateTitle();
}

void TPreviewWindow::Preview() {
  UpdateTitle();  // Save As may have named the form since
  show();
  raise();
  activateWindow();
  FPanel->Preview();
}

QByteArray TPreviewWindow::Geometry() const { return FShown ? saveGeometry() : QByteArray(); }

void TPreviewWindow::RestoreGeometry(const QByteArray& Geometry) {
  FRestored = !Geometry.isEmpty() && restoreGeometry(Geometry);
}

void TPreviewWindow::showEvent(QShowEvent* Event) {
  FShown = true;
  QWidget::showEvent(Event);
}

void TPreviewWindow::UpdateTitle() {
  const std::string& Name = FDocument.FileName();
  const QString Shown = Name.empty() ? QStringLiteral("Untitled")
                                     : QFileInfo(QString::fromStdString(Name)).fileName();
  setWindowTitle(QStringLiteral("Preview - ") + Shown);
}

void TPreviewWindow::FitToPictures() {
  const QSize Pictures = FPanel->PicturesSize();
  if (Pictures.isEmpty() || Pictures == FFittedTo) return;
  FFittedTo = Pictures;
  if (std::exchange(FRestored, false)) return;
  const int Frame = 2 * FPanel->frameWidth();
  QSize Wanted = FPanel->widget()->sizeHint() + QSize(Frame, Frame);
  const QScreen* Screen = screen();
  if (Screen == nullptr) {
    resize(Wanted);
    return;
  }
  // The window manager's frame comes on top of the window's own size.
  const QRect Available = Screen->availableGeometry();
  const QSize Decoration = frameGeometry().size() - geometry().size();
  resize(Wanted.boundedTo(Available.size() - Decoration));
  // Kept within the screen's available area, so that what it was sized to show can be seen.
  QRect Placed = frameGeometry();
  Placed.moveRight(std::min(Placed.right(), Available.right()));
  Placed.moveBottom(std::min(Placed.bottom(), Available.bottom()));
  Placed.moveLeft(std::max(Placed.left(), Available.left()));
  Placed.moveTop(std::max(Placed.top(), Available.top()));
  move(Placed.topLeft());
}
