/*
 * Shows the form's text in an editor and turns edited text back into a form through an undoable
 * command. Two flags steer it: the editor's modified flag keeps typed text from being overwritten,
 * and FStale says the shown text lags behind the form. FormChanged sets FStale and locks the
 * editor; the idle timer or showEvent then runs CatchUp, which ends in Reload, where FStale is
 * cleared and the editor unlocked.
 */
#include "designer/FormTextView.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "designer/DesignDocument.h"
#include "designer/ReplaceFormCommand.h"

TFormTextView::TFormTextView(TDesignDocument& Document, QWidget* Parent)
    : QWidget(Parent), FDocument(Document), FEditor(new QPlainTextEdit), FMessage(new QLabel) {
  FEditor->setObjectName(QStringLiteral("FormTextEditor"));
  FEditor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  FMessage->setObjectName(QStringLiteral("FormTextMessage"));
  FMessage->setWordWrap(true);
  FMessage->setStyleSheet(QStringLiteral("color: #b00000"));
  auto* ApplyButton = new QPushButton(QStringLiteral("&Apply"));
  ApplyButton->setObjectName(QStringLiteral("FormTextApply"));
  auto* ReloadButton = new QPushButton(QStringLiteral("&Reload"));
  ReloadButton->setObjectName(QStringLiteral("FormTextReload"));
  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(ApplyButton);
  Buttons->addWidget(ReloadButton);
  Buttons->addStretch();
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(2, 2, 2, 2);
  Layout->addWidget(FEditor);
  Layout->addWidget(FMessage);
  Layout->addLayout(Buttons);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { Apply(); });
  connect(ReloadButton, &QPushButton::clicked, this, [this] { Reload(); });
  connect(&Document, &TDesignDocument::formReplaced, this, [this] { FormChanged(); });
  connect(&Document.UndoStack(), &QUndoStack::indexChanged, this, [this] { FormChanged(); });
  FIdle.setSingleShot(true);
  // A zero timeout fires after the events already queued, and starting it again only restarts it,
  // so a burst of changes costs one reload.
  FIdle.setInterval(0);
  connect(&FIdle, &QTimer::timeout, this, [this] { CatchUp(); });
  Reload();
}

QString TFormTextView::Message() const { return FMessage->text(); }

void TFormTextView::Reload() {
  FEditor->setPlainText(QString::fromStdString(*FDocument.SnapshotText()));
  // Marks the text as the form's own: FormChanged and CatchUp leave modified text alone.
  FEditor->document()->setModified(false);
  FMessage->clear();
  FStale = false;
  FEditor->setReadOnly(false);
}

void TFormTextView::FormChanged() {
  if (FEditor->document()->isModified()) return;
  FStale = true;
  FEditor->setReadOnly(true);
  // A hidden view just stays stale until showEvent.
  if (isVisible()) FIdle.start();
}

void TFormTextView::CatchUp() {
  if (FStale && !FEditor->document()->isModified()) Reload();
}

void TFormTextView::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  CatchUp();
}

bool TFormTextView::Apply() {
  try {
    // The command is built before push is called, so an exception from its constructor leaves the
    // undo stack as it was. While push runs, indexChanged reaches FormChanged, which skips edited
    // text; hence the explicit Reload below.
    FDocument.UndoStack().push(
        new TReplaceFormCommand(FDocument, FEditor->toPlainText().toStdString()));
  } catch (const std::exception& Error) {
    ShowError(QString::fromUtf8(Error.what()));
    return false;
  }
  // The form's own text now: as its file would hold it.
  Reload();
  return true;
}

void TFormTextView::ShowError(const QString& Message) {
  FMessage->setText(Message);
  static const QRegularExpression Place(QStringLiteral("^(\\d+):(\\d+): "));
  const QRegularExpressionMatch Match = Place.match(Message);
  if (!Match.hasMatch()) return;
  // Messages count lines from 1, blocks count from 0: "12:5: " looks up block 11. A line past the
  // end gives an invalid block, and only the message is shown.
  const QTextBlock Line = FEditor->document()->findBlockByNumber(Match.captured(1).toInt() - 1);
  if (!Line.isValid()) return;
  QTextCursor Cursor(Line);
  // A block's length includes its line separator. Column 40 on a line of 10 characters gives
  // min(39, 10), the end of that line and not a place in the next.
  Cursor.setPosition(Line.position() + std::min(Match.captured(2).toInt() - 1, Line.length() - 1));
  FEditor->setTextCursor(Cursor);
  FEditor->setFocus();
}
