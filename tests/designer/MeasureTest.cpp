// One measurement: what the designer shows for a form (a label's fitted size, Size to content,
// its findings) is what korvo-publish makes of the saved file.
#include <QApplication>
#include <algorithm>
#include <sstream>

#include "designer/LayoutAdvisor.h"
#include "designer/LiveChecks.h"
#include "designer/PublishPanel.h"
#include "designer/inspector/Inspector.h"
#include "platform/Controls.h"
#include "publish/PublishRun.h"
#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

class MeasureTest : public DesignerTest {
 protected:
  // An auto-sized label with a cell just right of it, and a fixed-size label below.
  void OpenForm() {
    WriteFile(
        Folder / "form.dfm",
        "object Form1: TForm\n  ClientHeight = 200\n  ClientWidth = 400\n"
        "  object KorvoHtmlGenerator1: TKorvoHtmlGenerator\n  end\n"
        "  object KorvoLabel1: TKorvoLabel\n    Left = 8\n    Top = 8\n"
        "    Caption = 'A caption to measure'\n  end\n"
        "  object KorvoCell1: TKorvoCell\n    Left = 180\n    Top = 8\n    Width = 60\n"
        "    Height = 20\n  end\n"
        "  object KorvoLabel2: TKorvoLabel\n    Left = 8\n    Top = 60\n    Width = 40\n"
        "    Height = 20\n    AutoSize = False\n    Caption = 'Fixed'\n  end\n"
        "  object KorvoPanel1: TKorvoPanel\n    Left = 8\n    Top = 100\n    Width = 100\n"
        "    Height = 60\n    object KorvoCell2: TKorvoCell\n      Left = 10\n      Top = 10\n"
        "      Width = 40\n      Height = 20\n    end\n  end\n"
        "end\n");
    ASSERT_TRUE(Window->OpenFile(QString::fromStdString((Folder / "form.dfm").string())));
  }

  TControl& Named(const std::string& Name) const {
    return *dynamic_cast<TControl*>(Form().FindComponent(Name));
  }

  void Edit(const std::string& Target, const std::string& Path, const std::string& Text) {
    Window->ApplyEdit({{&Named(Target)}, Path, Text});
  }

  // The findings once the checks caught up with the form, as korvo-publish words them.
  std::vector<std::string> Findings() {
    TLiveChecks& Checks = Window->Advisor().Checks();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Checks.Stale(); }, 120'000));
    std::vector<std::string> Messages;
    for (const TDesignFinding& Finding : Checks.Findings()) Messages.push_back(Finding.Message);
    return Messages;
  }

  // Saves the form and publishes the file as korvo-publish does: its warnings, and the sizes
  // of the controls read back from it.
  struct TPublished {
    std::vector<std::string> Warnings;
    std::string Text;
  };
  TPublished SaveAndPublish() {
    EXPECT_TRUE(Window->SaveFile());
    TPublishOptions Options;
    Options.FormFile = Document().FileName();
    std::ostringstream Out, Err;
    EXPECT_EQ(RunPublish(Options, {}, Out, Err), PublishOk) << Err.str();
    TPublished Published;
    const std::string Prefix = Options.FormFile + ": warning: ";
    std::istringstream Lines(Err.str());
    for (std::string Line; std::getline(Lines, Line);)
      if (Line.rfind(Prefix, 0) == 0) Published.Warnings.push_back(Line.substr(Prefix.size()));
    Published.Text = Document().FormText();
    return Published;
  }

  // The bounds the saved file gives Name when it is read again.
  TRect ReadBack(const std::string& Name) {
    std::string RootClass;
    auto Read = TDesignDocument::ReadFormText(ReadFile(Folder / "form.dfm"), RootClass);
    return dynamic_cast<TControl*>(Read->FindComponent(Name))->BoundsRect();
  }
};

struct TMeasureCase {
  const char* Target;
  const char* Path;
  const char* Text;
  const char* Finding;  // a part of a finding the edit must bring, empty when none
};

// Each changes how a caption is measured, or what is measured, or where a control reaches.
const TMeasureCase MeasureCases[] = {
    {"KorvoLabel1", "HtmlFont.FontName", "'Arial'", ""},
    {"KorvoLabel1", "HtmlFont.FontStyle", "[fsBold]", ""},
    {"KorvoLabel1", "HtmlFont.Default", "[]", ""},
    {"KorvoLabel1", "Caption", "'A caption that reaches into the cell beside it'", "overlap"},
    {"KorvoLabel2", "HtmlFont.FontName", "'Times New Roman'", ""},
    {"KorvoLabel2", "Caption", "'A fixed label too small for this'", "wider than the label"},
    {"KorvoLabel1", "AutoSize", "False", ""},
    {"KorvoLabel1", "Width", "400", ""},
    {"KorvoLabel1", "AutoSize", "True", ""},
    {"KorvoCell2", "Width", "200", "KorvoCell2 reaches 110 x 0 px past KorvoPanel1"},
    {"KorvoCell1", "Width", "2000000000", "KorvoCell1 reaches"},
};

TEST_F(MeasureTest, AfterEachEditTheFindingsAreThePublishersWarningsForTheSavedFile) {
  OpenForm();
  for (const TMeasureCase& Case : MeasureCases) {
    SCOPED_TRACE(std::string(Case.Target) + "." + Case.Path + " = " + Case.Text);
    Edit(Case.Target, Case.Path, Case.Text);
    const TPublished Published = SaveAndPublish();
    const std::vector<std::string> Shown = Findings();
    EXPECT_EQ(Shown, Published.Warnings);
    if (*Case.Finding) {
      EXPECT_TRUE(std::ranges::any_of(Shown,
                                      [&](const std::string& Message) {
                                        return Message.find(Case.Finding) != std::string::npos;
                                      }))
          << "no finding with \"" << Case.Finding << '"';
    }
    // The surface shows the sizes reading the file gives.
    for (const char* Name : {"KorvoLabel1", "KorvoLabel2"})
      EXPECT_EQ(Named(Name).BoundsRect(), ReadBack(Name)) << Name;
  }
}

TEST_F(MeasureTest, ThePublishPanelListsEveryWarningKorvoPublishGivesForTheSavedFile) {
  OpenForm();
  // A handler only the form's code would have, and a label past the cell: a warning of reading
  // and one of the checks.
  Edit("KorvoLabel1", "OnGetHtml", "LabelGetHtml");
  Edit("KorvoLabel1", "Caption", "'A caption that reaches into the cell beside it'");
  ASSERT_TRUE(Window->Publish());
  const QStringList Shown = Window->PublishPanel().toPlainText().split(QLatin1Char('\n'));
  ASSERT_TRUE(Window->SaveFile());
  TPublishOptions Options;
  Options.FormFile = Document().FileName();
  std::ostringstream Out, Err;
  ASSERT_EQ(RunPublish(Options, {}, Out, Err), PublishOk);
  const QString Expected = QString::fromStdString(Err.str());
  EXPECT_TRUE(Expected.contains(QStringLiteral("LabelGetHtml"))) << Err.str();
  EXPECT_TRUE(Expected.contains(QStringLiteral("overlap"))) << Err.str();
  EXPECT_EQ(Shown.mid(0, Shown.size() - 2).join(QLatin1Char('\n')) + QLatin1Char('\n'), Expected);
}

}  // namespace
}  // namespace designertest
