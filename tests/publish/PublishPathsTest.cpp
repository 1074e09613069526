// Every program publishes through the generator's Publish: korvo-publish, the designer's Publish
// (PublishForm on the form in memory), the demonstration program and the library's users (the
// call itself) and the guide's example program. For the same form they write the same bytes,
// also where a form that was never shown must first give its auto-sized images their pictures'
// size.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "platform/Process.h"
#include "publish/PublishRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path Data = KORVO_TEST_DATA;

// quadrants.jpg is 16 x 16; each image is designed at another size and takes the picture's.
const std::string AutoSizedImage = R"(
    object Picture: TKorvoImage
      Left = 8
      Top = 8
      Width = 100
      Height = 100
      AutoSize = True
      Image = '@PICTURE@'
      AltText = 'Quadrants'
    end)";

struct TFormCase {
  const char* Label;
  std::string Body;  // the controls of the form, @IMAGE@ where the auto-sized image goes
};
void PrintTo(const TFormCase& Case, std::ostream* Out) { *Out << Case.Label; }

std::string FormText(const TFormCase& Case) {
  std::string Body = Case.Body;
  Body.replace(Body.find("@IMAGE@"), 7, AutoSizedImage);
  const std::string Picture = (Data / "pictures/quadrants.jpg").string();
  Body.replace(Body.find("@PICTURE@"), 9, Picture);
  return "object PathsForm: TForm\n"
         "  ClientHeight = 300\n"
         "  ClientWidth = 400\n" +
         Body +
         "\n"
         "  object Caption: TKorvoLabel\n"
         "    Left = 200\n"
         "    Top = 8\n"
         "    Width = 120\n"
         "    Height = 20\n"
         "    AutoSize = False\n"
         "    Caption = 'Beside the picture'\n"
         "  end\n"
         "  object Generator: TKorvoHtmlGenerator\n"
         "  end\n"
         "end\n";
}

const TFormCase FormCases[] = {
    {"OnTheForm", "@IMAGE@"},
    {"InAPanel",
     "  object Box: TKorvoPanel\n    Left = 10\n    Top = 40\n    Width = 150\n    Height = 150\n"
     "    AutoSize = False\n@IMAGE@\n  end"},
    {"InNestedPanels",
     "  object Outer: TKorvoPanel\n    Left = 10\n    Top = 40\n    Width = 170\n"
     "    Height = 170\n    AutoSize = False\n"
     "    object Inner: TKorvoPanel\n      Left = 5\n      Top = 5\n      Width = 150\n"
     "      Height = 150\n      AutoSize = False\n@IMAGE@\n    end\n  end"},
    {"InARepeater",
     "  object Row: TKorvoRepeater\n    Left = 10\n    Top = 40\n    Width = 120\n"
     "    Height = 120\n    Orientation = eoHorizontal\n    Count = 3\n@IMAGE@\n  end"},
};

// One way of publishing FormFile into Page; false with the reason in Failure when it failed.
using TPublishPath =
    std::function<bool(const fs::path& FormFile, const fs::path& Page, std::string& Failure)>;

struct TPathCase {
  const char* Label;
  TPublishPath Publish;
};

std::unique_ptr<TForm> ReadForm(const fs::path& FormFile) {
  RegisterKorvoClasses();
  auto Form = std::make_unique<TForm>(nullptr);
  ReadRootComponentFile(*Form, FormFile.string());
  return Form;
}

bool ThroughPublishRun(const fs::path& FormFile, const fs::path& Page, std::string& Failure) {
  TPublishOptions Options;
  Options.FormFile = FormFile.string();
  Options.Output = Page.string();
  std::ostringstream Out, Err;
  const TExampleForm NoExample;
  const bool Published = RunPublish(Options, NoExample, Out, Err) == PublishOk;
  Failure = Err.str();
  return Published;
}

bool ThroughPublishForm(const fs::path& FormFile, const fs::path& Page, std::string& Failure) {
  const std::unique_ptr<TForm> Form = ReadForm(FormFile);
  TPublishOptions Options;
  Options.FormFile = FormFile.string();
  Options.Output = Page.string();
  std::ostringstream Out, Err;
  const bool Published = PublishForm(*Form, Options, Out, Err) == PublishOk;
  Failure = Err.str();
  return Published;
}

bool ThroughGeneratorPublish(const fs::path& FormFile, const fs::path& Page, std::string& Failure) {
  const std::unique_ptr<TForm> Form = ReadForm(FormFile);
  for (const TPictureFailure& Picture : FindGenerator(*Form)->Publish(Page.string()))
    Failure += Picture.Message + "\n";
  return Failure.empty();
}

bool ThroughGuideExample(const fs::path& FormFile, const fs::path& Page, std::string& Failure) {
  const fs::path Errors = Page.parent_path() / "example-errors.txt";
  const TProcessResult Result = RunProcess({KORVO_GUIDE_EXAMPLE, FormFile.string(), Page.string()},
                                           Errors.string(), std::chrono::minutes(2), 1 << 20);
  Failure = ReadFile(Errors);
  if (!WIFEXITED(Result.Status) || WEXITSTATUS(Result.Status) != 0) {
    Failure = WaitStatusText(Result.Status) + ": " + Failure;
    return false;
  }
  return Failure.empty();
}

const TPathCase PathCases[] = {
    {"KorvoPublish", ThroughPublishRun},
    {"DesignerPublish", ThroughPublishForm},
    {"GeneratorPublish", ThroughGeneratorPublish},
    {"GuideExample", ThroughGuideExample},
};

}  // namespace

class PublishPaths : public testing::TestWithParam<TFormCase> {
 protected:
  const TTempFolder Folder;
};

TEST_P(PublishPaths, EveryProgramWritesTheSamePageWithThePicturesSize) {
  const fs::path FormFile = Folder / "form.dfm";
  WriteFile(FormFile, FormText(GetParam()));
  std::string First;
  for (const TPathCase& Path : PathCases) {
    const fs::path Page = Folder / (std::string(Path.Label) + ".html");
    std::string Failure;
    ASSERT_TRUE(Path.Publish(FormFile, Page, Failure)) << Path.Label << ": " << Failure;
    const std::string Written = ReadFile(Page);
    // The image has its picture's size in the page, not the designed 100 x 100.
    EXPECT_NE(Written.find(R"(width="16" height="16")"), std::string::npos) << Path.Label << ":\n"
                                                                            << Written;
    EXPECT_EQ(Written.find(R"(width="100")"), std::string::npos) << Path.Label << ":\n" << Written;
    if (First.empty())
      First = Written;
    else
      EXPECT_EQ(Written, First) << Path.Label << " differs from " << PathCases[0].Label;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PublishPaths, testing::ValuesIn(FormCases),
                         CaseNames(&TFormCase::Label));

// The publish call reports what the quiet GenerateToFile keeps to itself, and writes nothing
// then: a missing folder, a run that cannot start, a picture that is not there.
TEST(GeneratorPublish, EveryFailureIsReportedWithTheFileAndNothingIsHalfWritten) {
  const TTempFolder Folder;
  const fs::path FormFile = Folder / "form.dfm";
  WriteFile(FormFile, FormText(FormCases[0]));
  const std::unique_ptr<TForm> Form = ReadForm(FormFile);
  TKorvoHtmlGenerator& Generator = *FindGenerator(*Form);

  const std::string Missing = (Folder / "missing" / "page.html").string();
  try {
    (void)Generator.Publish(Missing);
    ADD_FAILURE() << "no exception for a missing folder";
  } catch (const EFCreateError& E) {
    EXPECT_NE(E.Message().find(Missing), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("No such file or directory"), std::string::npos) << E.Message();
  }

  TKorvoHtmlGenerator Homeless(nullptr);
  Homeless.SetName("Homeless");
  const std::string Page = (Folder / "page.html").string();
  WriteFile(Page, "old page\r\n");
  try {
    (void)Homeless.Publish(Page);
    ADD_FAILURE() << "no exception for a generator without a container";
  } catch (const EFCreateError& E) {
    EXPECT_NE(E.Message().find(Page), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("Homeless"), std::string::npos) << E.Message();
  }
  EXPECT_EQ(ReadFile(Page), "old page\r\n");

  auto* Image = dynamic_cast<TKorvoImage*>(Form->FindComponent("Picture"));
  ASSERT_NE(Image, nullptr);
  Image->SetImage((Folder / "gone.png").string());
  const std::vector<TPictureFailure> Failures = Generator.Publish(Page);
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_EQ(Failures[0].Image, Image);
  EXPECT_NE(Failures[0].Message.find("gone.png"), std::string::npos) << Failures[0].Message;
  EXPECT_NE(ReadFile(Page), "old page\r\n");
  EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"form.dfm", "page.html"}));
}

// The guide's form built in code publishes its controls where it puts them, the auto-sized image
// at its picture's size, and a background only on the panel that has one of its own.
TEST(GuideExample, FormBuiltInCodePublishesWhatTheGuideSays) {
  const TTempFolder Folder;
  const fs::path Page = Folder / "page.html";
  const fs::path Errors = Folder / "errors.txt";
  const TProcessResult Result = RunProcess(
      {KORVO_GUIDE_FORM_IN_CODE, (Data / "pictures/quadrants.jpg").string(), Page.string()},
      Errors.string(), std::chrono::minutes(2), 1 << 20);
  ASSERT_TRUE(WIFEXITED(Result.Status) && WEXITSTATUS(Result.Status) == 0)
      << WaitStatusText(Result.Status) << ": " << ReadFile(Errors);
  EXPECT_EQ(ReadFile(Errors), "");
  const std::string Written = ReadFile(Page);
  for (const char* Part : {"Built in code</td>", "Inside the panel</td>",
                           R"(width="16" height="16" alt="Picture")", R"(bgcolor="#C0C0C0")"})
    EXPECT_NE(Written.find(Part), std::string::npos) << Part << " in\n" << Written;
}
