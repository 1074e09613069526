// The inspector's pickers: font names from a list (any other still typed), a picture file from a
// file dialog stored relative to the form's folder when it lies there, and one click on a value
// to start editing it.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "designer/inspector/ValuePickers.h"
#include "platform/PropertyAccess.h"
#include "platform/TextMeasure.h"
#include "tests/designer/InspectorDriver.h"

namespace designertest {
namespace {

// Drives the value editors that the inspector opens in its tree view, and reads the outcome back
// from the placed component. A test places a component, opens the editor of one value through the
// view, picks or types, confirms, and compares the property as text in the form file's own
// notation, where strings are quoted. The picture test also needs a form saved in a known folder,
// and an answer to the dialog arranged before the click that opens it. The last picture test needs
// no window, as it checks only the function that turns a picked path into the stored value.
class PickersTest : public InspectorDriver {
 protected:
  // Opens the editor of Path's value and returns it.
  QWidget* OpenEditor(const char* Path) const {
    QTreeView* View = Window->Inspector().View();
    const QModelIndex Index = ValueIndex(*View->model(), QString::fromLatin1(Path));
    EXPECT_TRUE(Index.isValid()) << Path;
    // The row is scrolled into view and made current before its editor is opened. The widget
    // returned is null when no editor opened, so callers assert on it.
    View->scrollTo(Index);
    View->setCurrentIndex(Index);
    View->edit(Index);
    return View->indexWidget(Index);
  }
  // Answers the next modal dialog once it shows.
  static void WhenDialogShows(const std::function<void(QWidget&)>& Answer) {
    // Call this before the click that opens the dialog: the timer also fires inside a modal
    // dialog's own event loop, so the answer comes even while click() has not returned.
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Answer] {
      if (QWidget* Dialog = QApplication::activeModalWidget()) {
        // Stopped before answering, so that events run by the answer cannot start it a second
        // time. Deletion is deferred because the running lambda belongs to this timer's
        // connection.
        Poll->stop();
        Poll->deleteLater();
        Answer(*Dialog);
      }
    });
    Poll->start(10);
  }
  static void WritePicture(const std::filesystem::path& File) {
    std::filesystem::create_directories(File.parent_path());
    // The picture test expects the dialog's preview to have this same 12 x 8 size.
    QImage Picture(12, 8, QImage::Format_RGB32);
    Picture.fill(Qt::red);
    ASSERT_TRUE(Picture.save(QString::fromStdString(File.string())));
  }
};

TEST_F(PickersTest, AFontNameIsPickedFromTheInstalledAndGenericFamiliesOrTyped) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 120, 40);
  ASSERT_NE(Label, nullptr);
  auto* Combo = qobject_cast<QComboBox*>(OpenEditor("HtmlFont.FontName"));
  ASSERT_NE(Combo, nullptr) << "a list of font names";
  EXPECT_TRUE(Combo->isEditable());
  QStringList Offered;
  for (int I = 0; I < Combo->count(); ++I) Offered.push_back(Combo->itemText(I));
  for (const char* Generic : {"sans-serif", "serif", "monospace"})
    EXPECT_TRUE(Offered.contains(QLatin1String(Generic))) << Generic;
  for (const QString& Family : QFontDatabase::families())
    EXPECT_TRUE(Offered.contains(Family, Qt::CaseInsensitive)) << Family.toStdString();
  // Arial is expected only where a face with its metrics is present, so the test also holds on
  // machines without one.
  if (HasMetricCompatibleFace("Arial")) {
    EXPECT_TRUE(Offered.contains("Arial"));
  }
  // Returns how many entries it removed, so 0 means no name was offered twice. It changes the
  // list, hence its place after the other checks.
  EXPECT_EQ(Offered.removeDuplicates(), 0);

  Combo->setCurrentIndex(Combo->findText("monospace"));
  QTest::keyClick(Combo, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(PropertyValueText(*Label, "HtmlFont.FontName"), "'monospace'");
  // A name absent from the list, here even a comma-separated one, is stored just as typed.
  Edit("HtmlFont.FontName", "Verdana, My Own Face");
  EXPECT_EQ(PropertyValueText(*Label, "HtmlFont.FontName"), "'Verdana, My Own Face'");
}

TEST_F(PickersTest, APicturePickedInTheDialogIsStoredRelativeToTheFormBelowItsFolder) {
  std::filesystem::create_directories(Folder / "site");
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString((Folder / "site/form.dfm").string())));
  TTempFolder Elsewhere;
  // With the form in Folder/site, a picture in site/pics is stored as pics/red.png, while one in
  // Folder itself, a level above the form, keeps its full path.
  const struct {
    std::filesystem::path Picture;
    std::string Stored;
  } Cases[] = {
      {Folder / "site/pics/red.png", "'pics/red.png'"},
      {Folder / "site/beside.png", "'beside.png'"},
      {Folder / "above.png", "'" + (Folder / "above.png").string() + "'"},
      {Elsewhere / "far.png", "'" + (Elsewhere / "far.png").string() + "'"},
  };
  TComponent* Image = Place("TKorvoImage", 16, 16, 120, 80);
  ASSERT_NE(Image, nullptr);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Picture.string());
    WritePicture(Case.Picture);
    QWidget* Editor = OpenEditor("Image");
    ASSERT_NE(Editor, nullptr);
    auto* More = Editor->findChild<QToolButton*>("PickPicture");
    ASSERT_NE(More, nullptr);
    const QString Picked = QString::fromStdString(Case.Picture.string());
    WhenDialogShows([Picked](QWidget& Dialog) {
      auto* Files = qobject_cast<QFileDialog*>(&Dialog);
      if (Files == nullptr || Files->objectName() != "PictureDialog") {
        ADD_FAILURE() << "not the picture dialog: " << Dialog.objectName().toStdString();
        static_cast<QDialog&>(Dialog).reject();  // never left waiting
        return;
      }
      // The file highlighted shows beside the list.
      emit Files->currentChanged(Picked);
      auto* Preview = Files->findChild<QLabel*>("PicturePreview");
      EXPECT_TRUE(Preview != nullptr && Preview->pixmap().size() == QSize(12, 8));
      Files->selectFile(Picked);
      static_cast<QDialog*>(Files)->accept();  // as its Open button does
    });
    More->click();
    QApplication::processEvents();
    EXPECT_EQ(PropertyValueText(*Image, "Image"), Case.Stored);
  }
  // A dialog closed without a file changes nothing.
  const int Steps = Document().UndoStack().count();
  QWidget* Editor = OpenEditor("Image");
  WhenDialogShows([](QWidget& Dialog) { static_cast<QDialog&>(Dialog).reject(); });
  Editor->findChild<QToolButton*>("PickPicture")->click();
  QApplication::processEvents();
  EXPECT_EQ(Document().UndoStack().count(), Steps);
}

TEST(PictureValueTest, RelativeOnlyInTheFormsFolderOrBelowAndOnlyForASavedForm) {
  // /site/../site/a.png shows that the path is normalized before comparing, and /sitemap/a.png
  // that sharing the leading text "/site" is not enough. An empty form file means an unsaved form,
  // which has no folder to be relative to.
  const struct {
    const char* Picked;
    const char* FormFile;
    const char* Value;
  } Cases[] = {
      {"/site/pics/a.png", "/site/form.dfm", "pics/a.png"},
      {"/site/a.png", "/site/form.dfm", "a.png"},
      {"/site/../site/a.png", "/site/form.dfm", "a.png"},
      {"/a.png", "/site/form.dfm", "/a.png"},
      {"/sitemap/a.png", "/site/form.dfm", "/sitemap/a.png"},
      {"/other/a.png", "/site/form.dfm", "/other/a.png"},
      {"/site/a.png", "", "/site/a.png"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(PictureValue(Case.Picked, Case.FormFile).toStdString(), Case.Value)
        << Case.Picked << " for " << Case.FormFile;
}

TEST_F(PickersTest, OneClickOnAValueStartsEditingIt) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 120, 40);
  ASSERT_NE(Label, nullptr);
  QTreeView* View = Window->Inspector().View();
  const QModelIndex Caption = ValueIndex(*View->model(), QStringLiteral("Caption"));
  View->scrollTo(Caption);
  // No editor may be open yet, or the one found below would not prove that the click opened it.
  ASSERT_EQ(View->indexWidget(Caption), nullptr);
  // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view.
  QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, View->visualRect(Caption).center());
  auto* Line = qobject_cast<QLineEdit*>(View->indexWidget(Caption));
  ASSERT_NE(Line, nullptr) << "the click opened no editor";
  // A placed label starts with its name as caption, so the old text is selected for the typing to
  // replace it.
  Line->selectAll();
  QTest::keyClicks(Line, "One click");
  QTest::keyClick(Line, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(PropertyValueText(*Label, "Caption"), "'One click'");
}

}  // namespace
}  // namespace designertest
