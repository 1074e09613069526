/*
 * Watches the surface for a left double-click, lays a line editor over the control hit and turns
 * what was typed into one property edit. Edit opens the editor; finishing it, Escape and changes
 * of the document all end in Close, whose argument decides whether the text is applied or dropped.
 * FEditor and FTarget are set and cleared together, so one control at most is being edited.
 */
#include "designer/CaptionEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <exception>
#include <optional>

#include "designer/DesignDocument.h"
#include "designer/DesignSurface.h"
#include "designer/DesignTree.h"
#include "designer/inspector/Inspector.h"
#include "platform/ClassInfo.h"
#include "platform/FormFileWriter.h"
#include "platform/PropertyAccess.h"

namespace {

const std::string CaptionPath = "Caption";

// The caption as text (not as a form file quotes it); nothing when the control has no text
// caption.
std::optional<std::string> CaptionOf(TControl& Control) {
  try {
    const TPropertyPath Found = FindComponentProperty(Control, CaptionPath);
    const auto* Value = dynamic_cast<const TValuePropertyInfo*>(Found.Property);
    // Close writes the text back as a quoted string, so a Caption of another kind is turned down
    // here.
    if (Value == nullptr || Value->Kind() != pkString) return std::nullopt;
    return Value->Value(*Found.Instance).Text;
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace

TCaptionEditor::TCaptionEditor(TDesignSurface& Surface, TDesignDocument& Document)
    : QObject(&Surface), FSurface(Surface), FDocument(Document) {
  Surface.installEventFilter(this);
  // What the editor points at may go: an edit elsewhere, another form.
  connect(&Document, &TDesignDocument::structureChanged, this, [this] { Close(false); });
  connect(&Document, &TDesignDocument::aboutToReplace, this, [this] { Close(false); });
}

// The editor is a child of the surface, which may have deleted it already; the QPointer is null
// then, and deleting null does nothing.
TCaptionEditor::~TCaptionEditor() { delete FEditor; }

bool TCaptionEditor::Edit(TControl& Control) {
  // An editor still open is dropped first, even when Control is then refused, as the form itself
  // is.
  Close(false);
  const std::optional<std::string> Caption = CaptionOf(Control);
  if (!Caption || &Control == &FDocument.Form()) return false;
  FTarget = &Control;
  FEditor = new QLineEdit(QString::fromStdString(*Caption), &FSurface);
  FEditor->setObjectName(QStringLiteral("CaptionEditor"));
  const TRect R = FormRect(Control, FDocument.Form());
  // Over the control, at least a line high and wide enough to type in for the smallest ones.
  FEditor->setGeometry(QRect(FSurface.WidgetPoint({R.Left, R.Top}),
                             QSize(std::max(R.Right - R.Left, 80),
                                   std::max(R.Bottom - R.Top, FEditor->sizeHint().height()))));
  FEditor->installEventFilter(this);
  connect(FEditor, &QLineEdit::editingFinished, this, [this] { Close(true); });
  FEditor->show();
  FEditor->selectAll();
  FEditor->setFocus(Qt::OtherFocusReason);
  return true;
}

void TCaptionEditor::Close(bool Keep) {
  if (FEditor == nullptr) return;
  // Taken first: closing moves the focus, which would finish the editing a second time.
  QLineEdit* Editor = FEditor;
  TControl* Target = FTarget;
  FEditor = nullptr;
  FTarget = nullptr;
  const std::string Text = Editor->text().toStdString();
  Editor->hide();
  // Close can be running inside a signal or event of this very editor, so the deletion waits for
  // the event loop.
  Editor->deleteLater();
  FSurface.setFocus(Qt::OtherFocusReason);
  if (!Keep) return;
  // The edit carries its value as a form file writes it, while the editor held plain text, hence
  // the quoting.
  const TPropertyEdit Edit{{Target}, CaptionPath, QuoteFormString(Text)};
  try {
    if (OnEdit)
      OnEdit(Edit);
    else
      SetPropertyValueText(*Target, CaptionPath, Edit.Text);
  } catch (const std::exception& Error) {
    emit refused(QString::fromUtf8(Error.what()));
  }
}

bool TCaptionEditor::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FEditor && Event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
    Close(false);
    return true;
  }
  if (Watched != &FSurface || Event->type() != QEvent::MouseButtonDblClick) return false;
  auto* Mouse = static_cast<QMouseEvent*>(Event);
  if (Mouse->button() != Qt::LeftButton || FSurface.PlacingClass() != nullptr) return false;
  TControl* Hit =
      DesignControlAt(FDocument.Form(), FSurface.FormPoint(Mouse->position().toPoint()));
  // A double-click that opens no editor goes on to the surface; one that does is consumed.
  return Hit != nullptr && Edit(*Hit);
}
