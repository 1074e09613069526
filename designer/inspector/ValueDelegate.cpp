#include "designer/inspector/ValueDelegate.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/inspector/PropertyModel.h"
#include "designer/inspector/ValuePickers.h"
#include "platform/FormFileParser.h"
#include "platform/Graphics.h"

const QString TValueDelegate::More = QStringLiteral("...");

namespace {

// An editor's row of a text and "..." opening a dialog (object name ButtonName).
class TFieldEditor : public QWidget {
 public:
  TFieldEditor(QWidget* Parent, const char* ButtonName) : QWidget(Parent) {
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    FField = new QLineEdit(this);
    FButton = new QToolButton(this);
    FButton->setText(TValueDelegate::More);
    FButton->setObjectName(ButtonName);
    Layout->addWidget(FField, 1);
    Layout->addWidget(FButton);
  }
  QLineEdit* Field() const { return FField; }
  QToolButton* Button() const { return FButton; }

 private:
  QLineEdit* FField;
  QToolButton* FButton;
};

// The multi-line editor's row: the list's summary and "..." opening the dialog. The lines it
// holds are those the dialog gave.
class TLinesEditor : public TFieldEditor {
 public:
  explicit TLinesEditor(QWidget* Parent) : TFieldEditor(Parent, "EditLines") {
    Field()->setReadOnly(true);
    setFocusProxy(Button());
  }
  const QStringList& Lines() const { return FLines; }
  void SetLines(const QStringList& Lines) {
    FLines = Lines;
    Field()->setText(Lines.join(" | "));
  }

 private:
  QStringList FLines;
};

// A picture file's row: its path, typed or set by "..." from a file dialog.
class TPictureEditor : public TFieldEditor {
 public:
  explicit TPictureEditor(QWidget* Parent) : TFieldEditor(Parent, "PickPicture") {
    setFocusProxy(Field());
  }
};

// The file dialog that picks a picture, starting in Folder; the file picked, empty when none.
QString PickPicture(QWidget* Parent, const QString& Folder) {
  QFileDialog Dialog(Parent, QStringLiteral("Picture"), Folder,
                     QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf);;"
                                    "All files (*)"));
  Dialog.setObjectName(QStringLiteral("PictureDialog"));
  Dialog.setFileMode(QFileDialog::ExistingFile);
  // Qt's own dialog, the same on every desktop (and one a test can answer), with room for a
  // preview of the file highlighted.
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (auto* Grid = qobject_cast<QGridLayout*>(Dialog.layout())) {
    auto* Preview = new QLabel(&Dialog);
    Preview->setObjectName(QStringLiteral("PicturePreview"));
    Preview->setFixedSize(160, 160);
    Preview->setAlignment(Qt::AlignCenter);
    Grid->addWidget(Preview, 0, Grid->columnCount(), Grid->rowCount(), 1);
    QObject::connect(
        &Dialog, &QFileDialog::currentChanged, Preview, [Preview](const QString& File) {
          const QPixmap Picture(File);
          if (Picture.isNull()) {
            Preview->setText(QStringLiteral("No preview"));
            return;
          }
          Preview->setPixmap(
              Picture.width() > Preview->width() || Picture.height() > Preview->height()
                  ? Picture.scaled(Preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : Picture);
        });
  }
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
  return Dialog.selectedFiles().front();
}

// The dialog that edits a string list, one line each. Ctrl+Enter confirms (Enter starts a new
// line), Escape cancels.
bool EditLines(QWidget* Parent, const QString& Title, QStringList& Lines) {
  QDialog Dialog(Parent);
  Dialog.setObjectName("StringListDialog");
  Dialog.setWindowTitle(Title);
  auto* Layout = new QVBoxLayout(&Dialog);
  auto* Text = new QPlainTextEdit(&Dialog);
  Text->setPlainText(Lines.join('\n'));
  Layout->addWidget(Text);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
  Layout->addWidget(Buttons);
  QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
  for (const auto Key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
    auto* Shortcut = new QShortcut(QKeySequence(Key), &Dialog);
    QObject::connect(Shortcut, &QShortcut::activated, &Dialog, &QDialog::accept);
  }
  Dialog.resize(360, 240);
  if (Dialog.exec() != QDialog::Accepted) return false;
  const QString Plain = Text->toPlainText();
  Lines = Plain.isEmpty() ? QStringList() : Plain.split('\n');
  return true;
}

// A colour as a form file writes an unnamed one: $00BBGGRR.
QString ColorText(const QColor& Color) {
  const TColor Value = RGB(Color.red(), Color.green(), Color.blue());
  return QString("$%1").arg(Value, 8, 16, QChar('0')).toUpper();
}

// The colour a value text stands for, as the page shows it; white when it stands for none.
QColor ShownColor(const QString& Text) {
  TColor Color = 0;
  if (!IdentToColor(Text.toStdString(), Color)) {
    try {
      const TFormValue Value = ParseFormValue(Text.toStdString());
      if (Value.Kind != fvInteger) return Qt::white;
      Color = static_cast<TColor>(Value.Integer);
    } catch (const Exception&) {
      return Qt::white;
    }
  }
  const TColor Rgb = ColorToRGB(Color);
  return QColor(GetRValue(Rgb), GetGValue(Rgb), GetBValue(Rgb));
}

}  // namespace

QWidget* TValueDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                      const QModelIndex& Index) const {
  switch (Index.data(TPropertyModel::EditorKindRole).toInt()) {
    case TPropertyModel::ekChoice:
    case TPropertyModel::ekFont: {
      auto* Combo = new QComboBox(Parent);
      // An enumeration's member, and a font name not in the list, may be typed too.
      Combo->setEditable(Index.data(TPropertyModel::KindRole).toInt() == pkEnumeration ||
                         Index.data(TPropertyModel::EditorKindRole).toInt() ==
                             TPropertyModel::ekFont);
      Combo->setInsertPolicy(QComboBox::NoInsert);
      Combo->addItems(Index.data(TPropertyModel::ChoicesRole).toStringList());
      return Combo;
    }
    case TPropertyModel::ekColor:
      return CreateColorEditor(Parent, Index);
    case TPropertyModel::ekLines:
      return CreateLinesEditor(Parent, Index);
    case TPropertyModel::ekPicture:
      return CreatePictureEditor(Parent);
    case TPropertyModel::ekLine:
      return CreateLineEditor(Parent, Index);
    default:
      return nullptr;
  }
}

QWidget* TValueDelegate::CreateColorEditor(QWidget* Parent, const QModelIndex& Index) const {
  auto* Combo = new QComboBox(Parent);
  Combo->setEditable(true);
  Combo->setInsertPolicy(QComboBox::NoInsert);
  Combo->addItems(Index.data(TPropertyModel::ChoicesRole).toStringList());
  Combo->addItem(More);
  // The dialog may outlive the editor (the view closes an editor that loses the focus), so the
  // picked colour goes to the model's row, and the editor shows the old value meanwhile.
  const QPersistentModelIndex Row(Index);
  QWidget* const View = Parent;
  connect(Combo, &QComboBox::activated, this, [this, Combo, Row, View](int Item) {
    if (Combo->itemText(Item) != More) return;
    const QString Before = Row.data(Qt::EditRole).toString();
    Combo->setEditText(Before);
    QColor Picked;
    RunDialog(Combo, [&] { Picked = QColorDialog::getColor(ShownColor(Before), View, "Colour"); });
    if (Picked.isValid() && Row.isValid())
      const_cast<QAbstractItemModel*>(Row.model())->setData(Row, ColorText(Picked), Qt::EditRole);
  });
  return Combo;
}

QWidget* TValueDelegate::CreateLinesEditor(QWidget* Parent, const QModelIndex& Index) const {
  auto* Editor = new TLinesEditor(Parent);
  const QPersistentModelIndex Row(Index);
  connect(Editor->Button(), &QToolButton::clicked, this, [this, Editor, Row] {
    QStringList Lines = Editor->Lines();
    bool Edited = false;
    RunDialog(Editor, [&] {
      Edited = EditLines(Editor, Row.sibling(Row.row(), 0).data().toString(), Lines);
    });
    if (!Edited) {
      emit const_cast<TValueDelegate*>(this)->closeEditor(Editor, RevertModelCache);
      return;
    }
    Editor->SetLines(Lines);
    Confirm(Editor);
  });
  return Editor;
}

QWidget* TValueDelegate::CreatePictureEditor(QWidget* Parent) const {
  auto* Editor = new TPictureEditor(Parent);
  connect(Editor->Button(), &QToolButton::clicked, this, [this, Editor] {
    const QString Form = FormFile ? FormFile() : QString();
    // From the picture's folder, else the form's.
    QString Folder = QFileInfo(Editor->Field()->text()).path();
    if (!Form.isEmpty() && QFileInfo(Editor->Field()->text()).isRelative())
      Folder = QFileInfo(Form).absoluteDir().filePath(Folder);
    QString Picked;
    RunDialog(Editor, [&] { Picked = PickPicture(Editor, Folder); });
    if (Picked.isEmpty()) return;
    Editor->Field()->setText(PictureValue(Picked, Form));
    Confirm(Editor);
  });
  return Editor;
}

QWidget* TValueDelegate::CreateLineEditor(QWidget* Parent, const QModelIndex& Index) const {
  // A line edit holds at most 32,767 characters and cuts what goes past them without a word: a
  // longer value is edited in a multi-line editor, and a line edit that is full (it may have
  // cut what was typed or pasted into it) sets nothing (setModelData says why).
  if (Index.data(Qt::EditRole).toString().size() > QLineEdit().maxLength()) {
    // Unwrapped: laying out a line of a million characters wrapped takes minutes.
    auto* Long = new QPlainTextEdit(Parent);
    Long->setLineWrapMode(QPlainTextEdit::NoWrap);
    return Long;
  }
  return new QLineEdit(Parent);
}

void TValueDelegate::RunDialog(QWidget* Editor, const std::function<void()>& Dialog) const {
  FInDialog = Editor;
  Dialog();
  FInDialog = nullptr;
}

bool TValueDelegate::eventFilter(QObject* Object, QEvent* Event) {
  // The focus the dialog takes does not end the edit: the dialog's answer does.
  if (FInDialog != nullptr && (Event->type() == QEvent::FocusOut || Event->type() == QEvent::Hide))
    return false;
  return QStyledItemDelegate::eventFilter(Object, Event);
}

void TValueDelegate::Confirm(QWidget* Editor) const {
  auto* Self = const_cast<TValueDelegate*>(this);
  emit Self->commitData(Editor);
  emit Self->closeEditor(Editor, SubmitModelCache);
}

void TValueDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const {
  const QString Text = Index.data(Qt::EditRole).toString();
  if (auto* Lines = dynamic_cast<TLinesEditor*>(Editor)) {
    const auto* Model = static_cast<const TPropertyModel*>(Index.model());
    Lines->SetLines(Model->Lines(Index));
  } else if (auto* Picture = dynamic_cast<TPictureEditor*>(Editor)) {
    Picture->Field()->setText(Text);
  } else if (auto* Combo = qobject_cast<QComboBox*>(Editor)) {
    const int Item = Combo->findText(Text, Qt::MatchFixedString);
    if (Item >= 0) Combo->setCurrentIndex(Item);
    if (Combo->isEditable()) Combo->setEditText(Text);
  } else if (auto* Line = qobject_cast<QLineEdit*>(Editor)) {
    Line->setText(Text);
  } else if (auto* Long = qobject_cast<QPlainTextEdit*>(Editor)) {
    Long->setPlainText(Text);
  }
}

void TValueDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model,
                                  const QModelIndex& Index) const {
  if (auto* Lines = dynamic_cast<TLinesEditor*>(Editor)) {
    static_cast<TPropertyModel*>(Model)->SetLines(Index, Lines->Lines());
  } else if (auto* Picture = dynamic_cast<TPictureEditor*>(Editor)) {
    Model->setData(Index, Picture->Field()->text(), Qt::EditRole);
  } else if (auto* Combo = qobject_cast<QComboBox*>(Editor)) {
    if (Combo->currentText() == More) return;
    Model->setData(Index, Combo->currentText(), Qt::EditRole);
  } else if (auto* Line = qobject_cast<QLineEdit*>(Editor)) {
    if (Line->text().size() >= Line->maxLength()) {
      if (auto* Properties = dynamic_cast<TPropertyModel*>(Model); Properties->OnEdited)
        Properties->OnEdited(
            QStringLiteral("Not set: a one-line editor takes fewer than %1 characters and cuts "
                           "what goes past them. Set a shorter text here; a longer value opens "
                           "in a multi-line editor.")
                .arg(Line->maxLength()));
      return;
    }
    Model->setData(Index, Line->text(), Qt::EditRole);
  } else if (auto* Long = qobject_cast<QPlainTextEdit*>(Editor)) {
    Model->setData(Index, Long->toPlainText(), Qt::EditRole);
  }
}
