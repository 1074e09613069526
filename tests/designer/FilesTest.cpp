// Files: forms opened and saved unchanged keep their bytes; a file that cannot be read leaves the
// open form alone; saving never leaves a half-written file; unsaved changes are asked about;
// Publish gives korvo-publish's warnings and opens the page.
#include <QAbstractButton>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "designer/PublishPanel.h"
#include "designer/StructureView.h"
#include "kit/KorvoCtrls.h"
#include "publish/PublishRun.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

namespace fs = std::filesystem;

// Each test drives the designer's main window through the fixture and compares what came out: file
// bytes, the form's text, the undo count and the messages shown. Forms are saved into the
// fixture's Folder, so the test data is read but not written. Calls that may ask a question block
// until it is answered, so Answer has to be queued before them. Later checks in a test build on
// the document state the earlier calls left, such as a form still modified after a refused open.
std::vector<fs::path> EveryFormFile() {
  std::vector<fs::path> Files{KORVO_DEMO_PAGE};
  for (const auto& Entry : fs::recursive_directory_iterator(KORVO_TEST_DATA))
    if (Entry.path().extension() == ".dfm") Files.push_back(Entry.path());
  return Files;
}

// Answers the next question box with Button once it is open.
void Answer(QMessageBox::StandardButton Button) {
  // A modal box runs its own event loop inside the call that asks, so the click is queued here
  // first and fires from that loop. One call answers one question.
  QTimer::singleShot(0, [Button] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr) << "no question was asked";
    Box->button(Button)->click();
  });
}

TEST_F(DesignerTest, EveryFormOpenedAndSavedUnchangedKeepsItsBytes) {
  const std::vector<fs::path> Files = EveryFormFile();
  // Guards the loop below: with a wrong or empty data folder it would compare next to nothing and
  // still pass.
  ASSERT_GT(Files.size(), 30u);
  for (const fs::path& File : Files) {
    SCOPED_TRACE(File.string());
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString(File.string())));
    EXPECT_FALSE(Document().Modified());
    // Forms of the same name from different folders share one copy. That is harmless because each
    // copy is compared before the next form is saved.
    const fs::path Copy = Folder / File.filename();
    ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(Copy.string())));
    EXPECT_EQ(ReadFile(Copy), ReadFile(File));
  }
  for (const std::string& Name : Folder.Names())
    EXPECT_EQ(Name.find(".tmp"), std::string::npos) << "a temporary file stayed: " << Name;
}

TEST_F(DesignerTest, AFileThatCannotBeReadLeavesTheOpenFormAsItWas) {
  ASSERT_TRUE(Window->OpenFile(KORVO_DEMO_PAGE));
  Place("TKorvoLabel", 300, 300, 340, 320);
  const std::string Before = Text();
  // The placed label has left the form modified, with a step to undo. A failed open must keep
  // both.
  const int Steps = Document().UndoStack().count();
  const fs::path Broken = Folder / "broken.dfm";
  // The string opened on the third line is never closed, so the file exists but cannot be parsed.
  // The second case, missing.dfm, is never created.
  WriteFile(Broken, "object F: TForm\n  Left = 1\n  Top = 'x\nend\n");
  for (const fs::path& Bad : {Broken, Folder / "missing.dfm"}) {
    SCOPED_TRACE(Bad.string());
    // Needed in each round: discarding is agreed to before the file turns out to be unreadable, so
    // the form stays modified and the next open asks again.
    Answer(QMessageBox::Discard);
    EXPECT_FALSE(Window->OpenFile(QString::fromStdString(Bad.string())));
    QMessageBox* Box = ErrorBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Box->text().startsWith(QString::fromStdString(Bad.string()) + ":"))
        << Box->text().toStdString();
    EXPECT_TRUE(Box->text().contains(QStringLiteral(": error: "))) << Box->text().toStdString();
    // Removed so that the next round finds its own box, and so that the check after the loop can
    // tell that no other one is left.
    delete Box;
    EXPECT_EQ(Text(), Before);
    EXPECT_EQ(Document().FileName(), KORVO_DEMO_PAGE);
    EXPECT_EQ(Document().UndoStack().count(), Steps);
    EXPECT_TRUE(Document().Modified());
  }
  EXPECT_TRUE(Window->Structure().ItemOf(Form().FindComponent("KorvoLabel10")) != nullptr);
  // The unreadable file itself must not have been overwritten or emptied by the attempt.
  EXPECT_EQ(ReadFile(Broken).substr(0, 6), "object");
  EXPECT_TRUE(Window->findChild<QMessageBox*>(QStringLiteral("ErrorBox")) == nullptr);
}

TEST_F(DesignerTest, AFailedSaveKeepsTheFilesAndTheUnsavedState) {
  const fs::path File = Folder / "page.dfm";
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(File.string())));
  const std::string Saved = ReadFile(File);
  // Makes the form differ from page.dfm, so a save that wrongly reached that file would show in
  // its bytes.
  Place("TKorvoCell", 16, 16, 64, 48);
  // A folder stands where the form would go: nothing can replace it.
  const fs::path Taken = Folder / "taken.dfm";
  fs::create_directory(Taken);
  EXPECT_FALSE(Window->SaveFileAs(QString::fromStdString(Taken.string())));
  ASSERT_NE(ErrorBox(), nullptr);
  EXPECT_TRUE(ErrorBox()->text().contains(QString::fromStdString(Taken.string())));
  delete ErrorBox();
  EXPECT_TRUE(fs::is_directory(Taken));
  EXPECT_EQ(ReadFile(File), Saved);
  EXPECT_TRUE(Document().Modified());
  // The failed name is not taken over: the document still belongs to page.dfm.
  EXPECT_EQ(Document().FileName(), File.string());
  // The exact list also proves that no temporary file was left behind. The vectors are compared in
  // order, so the names must come back in this one.
  EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"page.dfm", "settings.ini", "taken.dfm"}));
}

TEST_F(DesignerTest, ANewFormHasWhatAPageNeeds) {
  auto* Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form().FindComponent("KorvoHtmlGenerator1"));
  ASSERT_NE(Generator, nullptr);
  EXPECT_EQ(Generator->Container(), &Form());
  EXPECT_NE(dynamic_cast<TKorvoHeader*>(Form().FindComponent("KorvoHeader1")), nullptr);
  EXPECT_FALSE(Document().Modified());
  EXPECT_EQ(Selected(), std::vector<TComponent*>{&Form()});
  // Both are icons on the surface, and branches of the structure view.
  EXPECT_FALSE(Surface().IconRect(Generator).isEmpty());
  EXPECT_NE(Window->Structure().ItemOf(Generator), nullptr);
}

TEST_F(DesignerTest, UnsavedChangesAreAskedAboutFirst) {
  TComponent* Cell = Place("TKorvoCell", 16, 16, 64, 48);
  ASSERT_TRUE(Document().Modified());
  Answer(QMessageBox::Cancel);
  EXPECT_FALSE(Window->NewForm());
  // Compares the pointer, not just the name: after Cancel it must be the very same object, not a
  // form read in again.
  EXPECT_EQ(Form().FindComponent("KorvoCell1"), Cell);
  Answer(QMessageBox::Cancel);
  EXPECT_FALSE(Window->close());
  // Two refusals have left the changes in place, so the question comes a third time.
  Answer(QMessageBox::Discard);
  EXPECT_TRUE(Window->NewForm());
  EXPECT_EQ(Form().FindComponent("KorvoCell1"), nullptr);
  EXPECT_FALSE(Document().Modified());
}

TEST_F(DesignerTest, OpenedAndSavedFilesAreOfferedAgain) {
  const fs::path First = Folder / "first.dfm", Second = Folder / "second.dfm";
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(First.string())));
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(Second.string())));
  // After the two saves second.dfm is the newest. Opening first.dfm moves it back to the front
  // instead of listing it twice, which gives first, second.
  ASSERT_TRUE(Window->OpenFile(QString::fromStdString(First.string())));
  const QStringList Expected{QString::fromStdString(First.string()),
                             QString::fromStdString(Second.string())};
  EXPECT_EQ(Window->RecentFiles().Files(), Expected);
  // Kept for the next start.
  EXPECT_EQ(TRecentFiles(QString::fromStdString((Folder / "settings.ini").string())).Files(),
            Expected);
}

TEST_F(DesignerTest, PublishWritesThePageBesideTheFormWithThePublishersWarnings) {
  const fs::path Source = fs::path(KORVO_TEST_DATA) / "forms/rules/overlap.dfm";
  const fs::path File = Folder / "overlap.dfm";
  // The page is written beside its form, so a copy keeps the output out of the test data.
  fs::copy_file(Source, File);
  ASSERT_TRUE(Window->OpenFile(QString::fromStdString(File.string())));
  const std::string Before = Text();
  ASSERT_TRUE(Window->Publish());
  const fs::path Page = Folder / "overlap.html";

  // The publisher is run directly on the same file with another output name, and its page and
  // messages serve as the expected result.
  TPublishOptions Options;
  Options.FormFile = File.string();
  Options.Output = (Folder / "expected.html").string();
  std::ostringstream Out, Err;
  ASSERT_EQ(RunPublish(Options, TExampleForm{}, Out, Err), PublishOk);
  EXPECT_EQ(ReadFile(Page), ReadFile(Options.Output));
  // Without a warning here, the panel comparison below would pass without showing that warnings
  // get through.
  EXPECT_NE(Err.str().find("warning: "), std::string::npos) << "the form overlaps on purpose";
  EXPECT_EQ(Window->PublishPanel().toPlainText().toStdString(),
            Err.str() + "Published " + Page.string() + "\n");
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0].back(), Page.string());
  EXPECT_EQ(Text(), Before) << "publishing changes nothing in the form";
  EXPECT_FALSE(Document().Modified());
}

// A page that was written but that the browser did not open says so, with what the opener said,
// in the Publish panel and the status bar: never "Published" alone.
TEST_F(DesignerTest, ABrowserThatDoesNotOpenThePageIsToldWithTheReason) {
  // Two ways to fail: a program that starts, writes to its error output and ends with status 1,
  // and one that does not exist.
  const struct {
    std::vector<std::string> Run;
    const char* Reason;
  } Cases[] = {
      {{"sh", "-c", "echo 'Running as root without --no-sandbox is not supported.' >&2; exit 1"},
       "sh ended with status 1: Running as root without --no-sandbox is not supported."},
      {{"korvo-no-such-opener"}, "korvo-no-such-opener cannot be started"},
  };
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString((Folder / "form.dfm").string())));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Reason);
    // The lambda captures its own copy of the command, and ignores the page it is given.
    const std::vector<std::string> Run = Case.Run;
    TBrowserOpener::SetArguments(
        [Run](const std::string&) { return std::vector<std::string>(Run); });
    // Cleared so that a message from the previous case cannot satisfy this one.
    Window->statusBar()->clearMessage();
    ASSERT_TRUE(Window->Publish()) << "the page is written all the same";
    const QString Said =
        QStringLiteral("The browser did not open the page: ") + QString::fromUtf8(Case.Reason);
    // Publish returns before the opener's failure is reported, so the event loop has to run until
    // the text arrives, for up to 60 seconds.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Window->PublishPanel().toPlainText().contains(Said); }, 60000))
        << Window->PublishPanel().toPlainText().toStdString();
    EXPECT_TRUE(Window->PublishPanel().toPlainText().contains(QStringLiteral("Published ")));
    EXPECT_TRUE(Window->statusBar()->currentMessage().startsWith(Said))
        << Window->statusBar()->currentMessage().toStdString();
  }
}

}  // namespace
}  // namespace designertest
