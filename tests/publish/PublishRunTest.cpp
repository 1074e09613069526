#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "publish/BrowserRun.h"
#include "publish/ExampleForm.h"
#include "publish/PublishRun.h"
#include "tests/support/Browsers.h"
#include "tests/support/FileText.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path Data = KORVO_TEST_DATA;

struct TRun {
  int Status;
  std::string Out, Err;
};

TRun Publish(const std::vector<std::string>& Arguments) {
  TPublishOptions Options;
  std::string Error;
  if (!ParsePublishArguments(Arguments, Options, Error)) return {PublishUsage, "", Error};
  std::ostringstream Out, Err;
  const int Status = RunPublish(Options, PublishedExampleForm(), Out, Err);
  return {Status, Out.str(), Err.str()};
}

class PublishRun : public testing::Test {
 protected:
  const TTempFolder Folder;
};

}  // namespace

TEST_F(PublishRun, HandWrittenFormWithEveryControlPublishesTheGoldenPage) {
  const fs::path Out = Folder / "all.html";
  const TRun Run = Publish({(Data / "forms/all-controls.dfm").string(), "-o", Out.string()});
  ASSERT_EQ(Run.Status, PublishOk) << Run.Err;
  EXPECT_EQ(ReadFile(Out), ReadFile(Data / "pages/all-controls.html"));
  // The plain form cannot bind the form's handlers: warned about, left unassigned.
  EXPECT_NE(Run.Err.find("all-controls.dfm:8:14: warning: unknown handler 'FormCreate'"),
            std::string::npos)
      << Run.Err;
}

TEST_F(PublishRun, ARoundTripThroughTheWriterKeepsThePage) {
  RegisterKorvoClasses();
  TFormReadOptions Options;
  Options.OnWarning = [](const std::string&) {};
  TForm First(nullptr);
  ReadRootComponentFile(First, (Data / "forms/all-controls.dfm").string(), Options);
  const std::string Written = WriteComponent(First);

  TForm Second(nullptr);
  Options.FileName = "written.dfm";
  ReadRootComponent(Second, Written, Options);
  EXPECT_EQ(WriteComponent(Second), Written);

  WriteFile(Folder / "written.dfm", Written);
  const fs::path Out = Folder / "written.html";
  ASSERT_EQ(Publish({(Folder / "written.dfm").string(), "-o", Out.string()}).Status, PublishOk);
  EXPECT_EQ(ReadFile(Out), ReadFile(Data / "pages/all-controls.html"));
}

TEST_F(PublishRun, WithoutAFormFileTheExamplePageGoesToPageHtmlOrStandardOutput) {
  const TRun Run = Publish({"-o", "-"});
  ASSERT_EQ(Run.Status, PublishOk) << Run.Err;
  const std::string Golden = ReadFile(Data / "pages/example-page.html");
  EXPECT_EQ(Run.Out, Golden);
  // The control lines of the example page at start.
  for (const char* Line :
       {"<font face=\"Verdana\" size=\"-2\" color=\"#000000\">KorvoGroup:</font></td>\r\n",
        "<font face=\"Times New Roman\" color=\"#000000\">KorvoLabel7</font></td>\r\n",
        "<font face=\"Times New Roman\" color=\"#000000\"></font></td>\r\n",
        "<img border=\"0\" width=\"273\" height=\"381\" /></td>\r\n",
        "<td colspan=\"4\" valign=\"top\" bgcolor=\"#00FF00\" width=\"100\" height=\"41\">\r\n"})
    EXPECT_NE(Golden.find(Line), std::string::npos) << Line;
  for (int Copy = 0; Copy < 7; ++Copy)
    EXPECT_NE(Golden.find("<font face=\"Times New Roman\" color=\"#000000\">" +
                          std::to_string(Copy) + "</font></td>"),
              std::string::npos);
  EXPECT_EQ(Golden.find("<font face=\"Times New Roman\" color=\"#000000\">7</font>"),
            std::string::npos);

  const fs::path Previous = fs::current_path();
  fs::current_path(Folder.Path());
  const TRun ToFile = Publish({});
  fs::current_path(Previous);
  ASSERT_EQ(ToFile.Status, PublishOk) << ToFile.Err;
  EXPECT_EQ(ReadFile(Folder / "page.html"), Golden);
}

TEST_F(PublishRun, ThePageGoesBesideTheFormByDefaultAndAFormWithoutGeneratorGetsOne) {
  WriteFile(Folder / "plain.dfm",
            "object F: TForm\n  ClientWidth = 100\n  ClientHeight = 50\n  Color = clWhite\n"
            "  object C: TKorvoCell\n    Left = 10\n    Top = 10\n    Width = 20\n"
            "    Height = 10\n  end\nend\n");
  const TRun Run = Publish({(Folder / "plain.dfm").string()});
  ASSERT_EQ(Run.Status, PublishOk) << Run.Err;
  EXPECT_NE(Run.Err.find("warning: no TKorvoHtmlGenerator"), std::string::npos) << Run.Err;
  const std::string Page = ReadFile(Folder / "plain.html");
  EXPECT_EQ(Page.rfind("<table cellpadding=\"0\" cellspacing=\"0\">\r\n", 0), 0u) << Page;
  EXPECT_NE(Page.find("<td valign=\"top\" width=\"20\" height=\"10\">\r\n</td>\r\n"),
            std::string::npos);
}

TEST_F(PublishRun, DesignProblemsAreWarnedAboutWithoutChangingThePage) {
  WriteFile(
      Folder / "overlap.dfm",
      "object F: TForm\n  ClientWidth = 100\n  ClientHeight = 50\n"
      "  object G: TKorvoHtmlGenerator\n  end\n"
      "  object A: TKorvoCell\n    Left = 0\n    Top = 0\n    Width = 40\n    Height = 20\n  end\n"
      "  object B: TKorvoCell\n    Left = 30\n    Top = 10\n    Width = 40\n    Height = 20\n  "
      "end\n"
      "end\n");
  const TRun Run = Publish({(Folder / "overlap.dfm").string(), "-o", "-"});
  ASSERT_EQ(Run.Status, PublishOk);
  EXPECT_NE(Run.Err.find("warning: B overlaps A"), std::string::npos) << Run.Err;
}

// --- Pictures --------------------------------------------------------------------------------

namespace {

// The page the desktop program publishes: the form read, shown (painted once), then generated.
std::string PaintedPage(const fs::path& FormFile) {
  RegisterKorvoClasses();
  TFormReadOptions Options;
  Options.OnWarning = [](const std::string&) {};
  TForm Form(nullptr);
  ReadRootComponentFile(Form, FormFile.string(), Options);
  TRecordingCanvas Canvas;
  PaintControlTree(&Form, Canvas);
  for (int I = 0; I < Form.ComponentCount(); ++I)
    if (auto* Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form.Components(I)))
      return Generator->Generate()->Text();
  ADD_FAILURE() << "no generator on " << FormFile;
  return {};
}

std::string ImageObject(const std::string& Name, int Left, int Top, const std::string& File,
                        const std::string& Extra = "") {
  return "  object " + Name + ": TKorvoImage\n    Left = " + std::to_string(Left) +
         "\n    Top = " + std::to_string(Top) + "\n    Width = 20\n    Height = 20\n" + Extra +
         "    Image = " + QuoteFormString(File) + "\n  end\n";
}

}  // namespace

// Auto-sized images (the default) take their pictures' sizes when the form is shown; the
// headless publisher gives them the same sizes, so its page is the desktop program's.
TEST_F(PublishRun, AutoSizedImagesGetThePageThePaintedFormGives) {
  const std::string Icon = (Data / "pictures/png_entry.ico").string();   // 48 x 48
  const std::string Photo = (Data / "pictures/quadrants.jpg").string();  // 16 x 16
  WriteFile(Folder / "pictures.dfm",
            "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n  Color = clWhite\n"
            "  object G: TKorvoHtmlGenerator\n  end\n" +
                ImageObject("Big", 10, 10, Icon) +
                "  object Next: TKorvoCell\n    Left = 70\n    Top = 10\n    Width = 40\n"
                "    Height = 20\n  end\n" +
                "  object Box: TKorvoPanel\n    Left = 100\n    Top = 80\n    Width = 150\n"
                "    Height = 100\n    AutoSize = False\n" +
                ImageObject("Inner", 5, 5, Photo) +
                ImageObject("Fixed", 60, 5, Icon, "    AutoSize = False\n") +
                "  end\n"
                "end\n");
  const TRun Run = Publish({(Folder / "pictures.dfm").string(), "-o", "-"});
  ASSERT_EQ(Run.Status, PublishOk) << Run.Err;
  EXPECT_EQ(Run.Out, PaintedPage(Folder / "pictures.dfm"));
  // The picture's size, in the tag and in the cell.
  EXPECT_NE(Run.Out.find("valign=\"top\" width=\"48\">\r\n<img src=\"png_entry.ico\" border=\"0\" "
                         "width=\"48\" height=\"48\" alt=\"png_entry.ico\" />"),
            std::string::npos)
      << Run.Out;
  EXPECT_NE(Run.Out.find("<img src=\"quadrants.jpg\" border=\"0\" width=\"16\" height=\"16\""),
            std::string::npos)
      << Run.Out;
  // The checks see the pictures too: one larger than its fixed-size control.
  EXPECT_NE(Run.Err.find("warning: Fixed's picture is 28 px wider than the image control"),
            std::string::npos)
      << Run.Err;
  EXPECT_EQ(Run.Err.find("cannot read picture"), std::string::npos) << Run.Err;
}

// A picture that cannot be read is a warning naming the control, the file and the cause; the
// page is written all the same, the image without a picture as the desktop program writes it.
TEST_F(PublishRun, APictureThatCannotBeReadIsAWarningAndThePageIsStillWritten) {
  const std::string Missing = (Folder / "no-such-picture.png").string();
  const std::string Text = (Folder / "notes.txt").string();
  WriteFile(Text, "not a picture");
  const fs::path Form = Folder / "missing.dfm";
  WriteFile(Form, "object F: TForm\n  object G: TKorvoHtmlGenerator\n  end\n" +
                      ImageObject("Photo", 0, 0, Missing) + ImageObject("Notes", 0, 30, Text) +
                      ImageObject("Hidden", 0, 60, Missing, "    Visible = False\n") + "end\n");
  const fs::path Out = Folder / "missing.html";
  const TRun Run = Publish({Form.string(), "-o", Out.string()});
  EXPECT_EQ(Run.Status, PublishOk) << Run.Err;
  EXPECT_NE(Run.Err.find(Form.string() + ": warning: Photo: cannot read picture '" + Missing +
                         "': No such file or directory\n"),
            std::string::npos)
      << Run.Err;
  EXPECT_NE(Run.Err.find(Form.string() + ": warning: Notes: cannot read picture '" + Text +
                         "': unknown picture file extension \".txt\"\n"),
            std::string::npos)
      << Run.Err;
  // A hidden image is not published, and not read.
  EXPECT_EQ(Run.Err.find("Hidden"), std::string::npos) << Run.Err;
  ASSERT_TRUE(fs::exists(Out));
  EXPECT_EQ(ReadFile(Out), PaintedPage(Form));
  EXPECT_NE(ReadFile(Out).find("<img src=\"no-such-picture.png\" border=\"0\" "
                               "alt=\"no-such-picture.png\" />"),
            std::string::npos);
}

// Groups nested far deeper than any designed form.
const char* DeepForm() {
  static const std::string Text = [] {
    std::string T = "object F: TForm\n";
    for (int I = 0; I < 100; ++I) T += "object G" + std::to_string(I) + ": TKorvoGroup\n";
    for (int I = 0; I < 100; ++I) T += "end\n";
    return T + "end\n";
  }();
  return Text.c_str();
}

struct BrokenForm {
  const char* Name;
  const char* Text;
  const char* Message;  // a regular expression for the one error line
};

class PublishBrokenForm : public testing::TestWithParam<BrokenForm> {};

TEST_P(PublishBrokenForm, ExitsWithTwoNamingFileLineColumnAndCause) {
  const TTempFolder Folder;
  const fs::path Form = Folder / (std::string(GetParam().Name) + ".dfm");
  const fs::path Out = Folder / (std::string(GetParam().Name) + ".html");
  WriteFile(Form, GetParam().Text);
  const TRun Run = Publish({Form.string(), "-o", Out.string()});
  EXPECT_EQ(Run.Status, PublishBadForm);
  EXPECT_TRUE(std::regex_search(Run.Err, std::regex(GetParam().Message))) << Run.Err;
  EXPECT_FALSE(fs::exists(Out));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PublishBrokenForm,
    testing::Values(
        BrokenForm{"syntax", "object F: TForm\n  Left = \nend\n",
                   R"(syntax\.dfm:\d+:\d+: error: syntax error)"},
        BrokenForm{"unknown_class", "object F: TForm\n  object X: TNoSuchThing\n  end\nend\n",
                   R"(unknown_class\.dfm:2:\d+: error: .*TNoSuchThing)"},
        BrokenForm{"unknown_property", "object F: TForm\n  Colour = clRed\nend\n",
                   R"(unknown_property\.dfm:2:3: error: .*Colour)"},
        BrokenForm{"bad_value",
                   "object F: TForm\n  object C: TKorvoCell\n    Left = 'ten'\n  end\nend\n",
                   R"(bad_value\.dfm:3:\d+: error: .*Left)"},
        BrokenForm{"unresolved",
                   "object F: TForm\n  object G: TKorvoHtmlGenerator\n    Container = Nowhere\n"
                   "  end\nend\n",
                   R"(unresolved\.dfm:3:\d+: error: .*Nowhere)"},
        BrokenForm{"duplicate",
                   "object F: TForm\n  object C: TKorvoCell\n  end\n  object C: TKorvoCell\n"
                   "  end\nend\n",
                   R"(duplicate\.dfm:4:\d+: error: .*C)"},
        BrokenForm{"out_of_range",
                   "object F: TForm\n  object C: TKorvoCell\n    Left = 99999999999\n  end\nend\n",
                   R"(out_of_range\.dfm:3:\d+: error: )"},
        BrokenForm{"unknown_member",
                   "object F: TForm\n  object C: TKorvoCell\n    CellFormat.AlignV = vaSideways\n"
                   "  end\nend\n",
                   R"(unknown_member\.dfm:3:\d+: error: .*vaSideways)"},
        BrokenForm{"too_deep", DeepForm(), R"(too_deep\.dfm:\d+:\d+: error: .*nest)"},
        BrokenForm{"missing", "", R"(missing\.dfm:1:1: error: )"}),
    [](const testing::TestParamInfo<BrokenForm>& Info) { return std::string(Info.param.Name); });

TEST(PublishArguments, WrongUsageIsRefused) {
  TPublishOptions Options;
  std::string Error;
  EXPECT_FALSE(ParsePublishArguments({"--frobnicate"}, Options, Error));
  Options = {};
  EXPECT_FALSE(ParsePublishArguments({"-o"}, Options, Error));
  Options = {};
  EXPECT_FALSE(ParsePublishArguments({"--verify", "-o", "-"}, Options, Error));
  Options = {};
  // Its fonts go beside the page, which standard output does not have.
  EXPECT_FALSE(ParsePublishArguments({"--carry-fonts", "-o", "-"}, Options, Error));
  Options = {};
  ASSERT_TRUE(
      ParsePublishArguments({"f.dfm", "--generator", "G2", "-o", "x.html"}, Options, Error));
  EXPECT_EQ(Options.FormFile, "f.dfm");
  EXPECT_EQ(Options.Generator, "G2");
  EXPECT_EQ(Options.Output, "x.html");
}

TEST(PublishArguments, PipelineOptionsThatDoNotGoTogetherAreRefused) {
  const std::vector<std::pair<std::vector<std::string>, const char*>> Refused{
      {{"f.dfm", "--set", "L.Caption"}, "--set takes PATH=VALUE"},
      {{"f.dfm", "--set", "=x"}, "--set takes PATH=VALUE"},
      {{"f.dfm", "-j", "0"}, "-j needs a whole number from 1 to 64"},
      {{"f.dfm", "-j", "65"}, "-j needs a whole number from 1 to 64"},
      {{"f.dfm", "--data", "d.jsonl", "--verify"}, "--verify checks one page"},
      {{"a.dfm", "b.dfm", "--verify"}, "--verify checks one page"},
      {{"f.dfm", "--data", "d.jsonl", "-o", "-"}, "cannot all go to standard output"},
      {{"a.dfm", "b.dfm", "--data", "d.jsonl"}, "--data fills one form, and 2 are named"},
      {{"f.dfm", "--strict"}, "--strict is about the records of --data"},
      {{"--watch"}, "--watch needs a form file"}};
  for (const auto& [Arguments, Message] : Refused) {
    TPublishOptions Options;
    std::string Error;
    EXPECT_FALSE(ParsePublishArguments(Arguments, Options, Error)) << Arguments[1];
    EXPECT_NE(Error.find(Message), std::string::npos) << Error;
  }
  TPublishOptions Options;
  std::string Error;
  ASSERT_TRUE(ParsePublishArguments({"a.dfm", "--set", "L.Caption='a=b'", "b.dfm", "-j", "2"},
                                    Options, Error))
      << Error;
  EXPECT_EQ(Options.FormFile, "a.dfm");
  EXPECT_EQ(Options.FormFiles, (std::vector<std::string>{"a.dfm", "b.dfm"}));
  ASSERT_EQ(Options.Settings.size(), 1u);
  EXPECT_EQ(Options.Settings[0].Path, "L.Caption");
  EXPECT_EQ(Options.Settings[0].Value, "'a=b'");
  EXPECT_EQ(Options.Jobs, 2u);
}

TEST(PublishArguments, BrowserChoosesTheEnginesOfVerify) {
  const struct {
    std::vector<std::string> Arguments;
    std::optional<TBrowserEngines> Engines;  // none: refused
  } Cases[] = {
      {{"--verify"}, TBrowserEngines{beChromium}},
      {{"--verify", "--browser", "chromium"}, TBrowserEngines{beChromium}},
      {{"--browser", "firefox", "--verify"}, TBrowserEngines{beFirefox}},
      {{"--verify", "--browser", "all"}, AllBrowserEngines},
      {{"--verify", "--browser", "Firefox"}, std::nullopt},
      {{"--verify", "--browser"}, std::nullopt},
      {{"--browser", "firefox"}, std::nullopt},  // nothing to verify
  };
  for (const auto& Case : Cases) {
    TPublishOptions Options;
    std::string Error;
    const bool Read = ParsePublishArguments(Case.Arguments, Options, Error);
    EXPECT_EQ(Read, Case.Engines.has_value()) << Case.Arguments.back() << ": " << Error;
    if (Read && Case.Engines) {
      EXPECT_EQ(Options.Browsers, *Case.Engines) << Case.Arguments.back();
    }
  }
}

TEST_F(PublishRun, AnUnwritablePageExitsWithThreeAndWritesNothing) {
  const std::string Form = (Data / "forms/all-controls.dfm").string();
  // A folder that does not exist, and a target that is a folder (also for root).
  // Each says so in its last line, which names the page once, with the cause.
  const auto ExpectOneNamingLine = [](const TRun& Run, const std::string& Page) {
    EXPECT_EQ(Run.Status, PublishNotWritten);
    ASSERT_TRUE(Run.Err.ends_with("\n")) << Run.Err;
    const size_t LineStart = Run.Err.rfind('\n', Run.Err.size() - 2) + 1;  // 0 for one line
    const std::string Line = Run.Err.substr(LineStart, Run.Err.size() - 1 - LineStart);
    const std::string Start = "error: Cannot write file \"" + Page + "\": ";
    EXPECT_EQ(Line.rfind(Start, 0), 0u) << Line;
    EXPECT_GT(Line.size(), Start.size()) << "no cause: " << Line;
    EXPECT_EQ(Line.find(Page, Line.find(Page) + 1), std::string::npos) << Line;
  };
  const std::string MissingPage = (Folder / "no-such-folder/page.html").string();
  ExpectOneNamingLine(Publish({Form, "-o", MissingPage}), MissingPage);
  fs::create_directories(Folder / "taken.html");
  const std::string TakenPage = (Folder / "taken.html").string();
  ExpectOneNamingLine(Publish({Form, "-o", TakenPage}), TakenPage);
  EXPECT_TRUE(fs::is_directory(Folder / "taken.html"));
  EXPECT_TRUE(fs::is_empty(Folder / "taken.html"));
  for (const auto& Entry : fs::directory_iterator(Folder.Path()))
    EXPECT_EQ(Entry.path().filename().string().find(".tmp"), std::string::npos) << Entry.path();
}

// Forms made to break each rule a table needs: the static check names the control and the
// cause, and the browser finds the named control off its designed place for that reason, with
// a cause for every cell it finds off.
struct RuleBreach {
  const char* Form;
  const char* Warning;       // part of the static check's warning
  const char* Off;           // part of the browser check's report
  const char* Summary = "";  // the report's summary line, when it is to be checked
};

class PublishRuleBreach : public testing::TestWithParam<RuleBreach> {};

TEST_P(PublishRuleBreach, StaticCheckAndBrowserNameTheControlAndTheCause) {
  const TTempFolder Folder;
  const fs::path Out = Folder / (std::string(GetParam().Form) + ".html");
  const fs::path Form = Data / "forms/rules" / (std::string(GetParam().Form) + ".dfm");
  const bool Browser = MissingBrowser(beChromium).empty();
  std::vector<std::string> Arguments{Form.string(), "-o", Out.string()};
  if (Browser) Arguments.push_back("--verify");
  const TRun Run = Publish(Arguments);
  EXPECT_NE(Run.Err.find(GetParam().Warning), std::string::npos) << Run.Err;
  if (!Browser) GTEST_SKIP() << "no Chromium installed; the static check was tested";
  EXPECT_EQ(Run.Status, 4) << Run.Err;
  EXPECT_NE(Run.Out.find(GetParam().Off), std::string::npos) << Run.Out;
  EXPECT_NE(Run.Out.find(" exact, "), std::string::npos) << Run.Out;
  EXPECT_EQ(Run.Out.find("no cause found"), std::string::npos) << Run.Out;
  EXPECT_NE(Run.Out.find(GetParam().Summary), std::string::npos) << Run.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PublishRuleBreach,
    testing::Values(
        RuleBreach{"overlap", "warning: Second overlaps First by 50 x 20 px",
                   "off: First [0.1.1]: designed (10, 10, 100 x 40), actual (10, 10, 150 x 40)"},
        RuleBreach{"negative", "warning: Outside starts at (-20, 60)",
                   "its content is 20 px wider than its cell"},
        RuleBreach{"past-panel", "warning: Spill reaches 50 x 0 px past Box",
                   "off: Spill [0.1.1/0.1.1]"},
        RuleBreach{"long-caption", "warning: Narrow's caption is 8 px wider than the label",
                   "off: Narrow [0.1.1]: designed (10, 10, 40 x 19)"},
        RuleBreach{"row-without-height", "Whole fills it without CellFormat.FixedMinimumSize",
                   "pushed by Whole (row without height)"},
        // The caption widens the centred table, which moves as a whole: only the label's
        // column and what lies right of it are off, each pushed by the label.
        RuleBreach{"centred-wide-cell", "warning: Narrow's caption is 42 px wider than the label",
                   "off: Next [0.1.3]: designed (521.12, 10, 60 x 19)",
                   "\n29 cells checked, 4 exact, 25 off\n"},
        // A page wider than the first window: the table the caption widens gets a window that
        // holds it, so nothing is narrowed.
        RuleBreach{"wide-page", "warning: Narrow's caption is 42 px wider than the label",
                   "off: Far [0.3.4]: designed (1200, 40, 100 x 20)",
                   "\n29 cells checked, 4 exact, 25 off\n"}),
    [](const testing::TestParamInfo<RuleBreach>& Info) {
      std::string Name = Info.param.Form;
      for (char& C : Name)
        if (C == '-') C = '_';
      return Name;
    });

// Forms made to see whether the design checks predict the browser (written by
// data/forms/predict/make_forms.py): captions in every face and size, free HTML, odd sizes,
// overlaps, nested containers and repeaters. Each row names, per engine, the controls the checks
// warn about, in order; in each engine the form has cells off exactly when it has such a control,
// and every control named is one of them. The engines draw the same faces at the same sizes but
// differ in their default font and in how they round a line, so a warning of one engine only
// names it.
struct Prediction {
  const char* Form;
  std::vector<std::string> Warned;  // in Chromium
  bool OffInBrowser;
  std::vector<std::string> WarnedInFirefox;
  bool OffInFirefox;
};
void PrintTo(const Prediction& Case, std::ostream* Out) { *Out << Case.Form; }

// The control each warning that a cell will move in Engine starts with: "Name's caption ...",
// "Name overlaps ...". A warning that names the other engine holds there only; a control the
// page leaves out ("... is not published") moves no cell, and neither does text that overflows
// in the window's display font only.
std::vector<std::string> WarnedControls(const std::string& Err, TBrowserEngine Engine) {
  const std::string Other = BrowserEngineName(Engine == beChromium ? beFirefox : beChromium);
  std::vector<std::string> Names;
  const std::regex Warning(R"(: warning: ([A-Za-z0-9_]+)('s | ))");
  std::istringstream Lines(Err);
  std::smatch Match;
  for (std::string Line; std::getline(Lines, Line);)
    if (std::regex_search(Line, Match, Warning) &&
        Line.find("not published") == std::string::npos && Line.find(Other) == std::string::npos &&
        Line.find("display font only") == std::string::npos)
      Names.push_back(Match[1]);
  return Names;
}

// The engines whose browser is installed with the driver.
std::vector<TBrowserEngine> InstalledEngines() {
  std::vector<TBrowserEngine> Engines;
  for (const TBrowserEngine Engine : {beChromium, beFirefox})
    if (MissingBrowser(Engine).empty()) Engines.push_back(Engine);
  return Engines;
}

class PublishPrediction : public testing::TestWithParam<Prediction> {};

TEST_P(PublishPrediction, ChecksWarnAboutTheControlsThatMoveCellsInEachBrowser) {
  const Prediction& Case = GetParam();
  const TTempFolder Folder;
  const fs::path Out = Folder / (std::string(Case.Form) + ".html");
  const fs::path Form = Data / "forms/predict" / (std::string(Case.Form) + ".dfm");
  const std::vector<TBrowserEngine> Engines = InstalledEngines();
  std::vector<std::string> Arguments{Form.string(), "-o", Out.string()};
  // Every line of the report names its engine when the browser is not Chromium alone.
  if (!Engines.empty())
    Arguments.insert(Arguments.end(), {"--verify", "--browser",
                                       Engines.size() == 2        ? "all"
                                       : Engines[0] == beChromium ? "chromium"
                                                                  : "firefox"});
  const TRun Run = Publish(Arguments);
  EXPECT_EQ(WarnedControls(Run.Err, beChromium), Case.Warned) << Run.Err;
  EXPECT_EQ(WarnedControls(Run.Err, beFirefox), Case.WarnedInFirefox) << Run.Err;
  if (Engines.empty()) GTEST_SKIP() << "no browser installed; the static checks were tested";
  EXPECT_EQ(Run.Out.find("no cause found"), std::string::npos) << Run.Out;
  const bool Named = Engines.size() == 2 || Engines[0] == beFirefox;
  for (const TBrowserEngine Engine : Engines) {
    const std::string Name = BrowserEngineName(Engine);
    const bool Off = Engine == beChromium ? Case.OffInBrowser : Case.OffInFirefox;
    const std::string Summary = (Named ? Name + ": " : "") + "[0-9]+ cells checked, [0-9]+ exact, ";
    EXPECT_THAT(Run.Out, testing::ContainsRegex(Summary + (Off ? "[1-9][0-9]*" : "0") + " off"))
        << Name << "\n"
        << Run.Out;
    if (!Off) continue;
    for (const std::string& Control : Engine == beChromium ? Case.Warned : Case.WarnedInFirefox) {
      std::string Line = Named ? "off in " + Name + ": " : "off: ";
      Line += Control;
      Line += " [";
      EXPECT_NE(Run.Out.find(Line), std::string::npos) << Name << ": " << Control << "\n"
                                                       << Run.Out;
    }
  }
  if (Engines.size() < 2) GTEST_SKIP() << "only " << BrowserEngineName(Engines[0]) << " installed";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PublishPrediction,
    testing::Values(
        // Size 1 (and -2) is 10 px in a browser, 7 pt (9.33 px) in the window; the window's
        // line is a pixel lower than the browser's at some sizes. Chromium's line of Arial and
        // Times New Roman at 24 px and 32 px holds the face's line gap, Firefox's does not.
        Prediction{"face-arial", {"Arial0", "Arial5", "Arial7"}, true, {"Arial0", "Arial7"}, true},
        // Courier New at size 6 and bold at size 2 reach past the page's right edge.
        Prediction{"face-couriernew",
                   {"CourierNew6", "CourierNewBold", "CourierNew0", "CourierNew7"},
                   true,
                   {"CourierNew6", "CourierNewBold", "CourierNew0", "CourierNew7"},
                   true},
        // Helvetica is Nimbus Sans everywhere, whose Windows ascent and descent Firefox's line
        // reaches.
        Prediction{"face-helvetica",
                   {"Helvetica0", "Helvetica1", "Helvetica2", "Helvetica3", "Helvetica4",
                    "Helvetica5", "Helvetica6", "Helvetica7", "Helvetica8", "HelveticaBold"},
                   true,
                   {"Helvetica0", "Helvetica1", "Helvetica2", "Helvetica3", "Helvetica4",
                    "Helvetica5", "Helvetica6", "Helvetica7", "Helvetica8", "HelveticaBold"},
                   true},
        Prediction{"face-timesnewroman",
                   {"TimesNewRoman0", "TimesNewRoman1", "TimesNewRoman5", "TimesNewRoman6",
                    "TimesNewRoman7", "TimesNewRomanBold"},
                   true,
                   {"TimesNewRoman0", "TimesNewRoman7"},
                   true},
        // Not installed: Chromium's serif is narrower than the window's DejaVu Sans; Firefox's
        // default, DejaVu Serif, is wider.
        Prediction{"face-georgia", {}, false, {"Georgia0", "Georgia7"}, true},
        Prediction{"face-tahoma",
                   {},
                   false,
                   {"Tahoma0", "Tahoma1", "Tahoma2", "Tahoma4", "Tahoma5", "Tahoma6", "Tahoma7"},
                   true},
        Prediction{
            "face-verdana",
            {},
            false,
            {"Verdana0", "Verdana1", "Verdana2", "Verdana4", "Verdana5", "Verdana6", "Verdana7"},
            true},
        Prediction{"long-word", {"LongWord"}, true, {"LongWord"}, true},
        Prediction{"long-lines", {"LongLines"}, true, {"LongLines"}, true},
        Prediction{"long-fits", {}, false, {}, false},
        Prediction{"long-small-face", {"SmallFace"}, true, {"SmallFace"}, true},
        Prediction{"html-wide", {"WideHtml"}, true, {"WideHtml"}, true},
        Prediction{"html-tall", {"TallHtml"}, true, {"TallHtml"}, true},
        Prediction{"html-entities", {"JoinedHtml"}, true, {"JoinedHtml"}, true},
        Prediction{"html-font", {}, false, {}, false},
        // Markup that sizes the text is not measured, and said so: it may fit, as here, or not.
        Prediction{"html-fits", {"SmallHtml"}, false, {"SmallHtml"}, false},
        Prediction{"html-heading", {"Heading"}, true, {"Heading"}, true},
        Prediction{"html-styled", {"Styled"}, true, {"Styled"}, true},
        Prediction{"caption-big", {"BigPart"}, true, {"BigPart"}, true},
        // Too wide and too tall by twice its border.
        Prediction{"image-border", {"Framed", "Framed"}, true, {"Framed", "Framed"}, true},
        // The centred page grows past its design; its cells keep their places in the table.
        Prediction{"past-page-edge", {"Outside"}, false, {"Outside"}, false},
        Prediction{"repeater-none", {}, false, {}, false},
        Prediction{"odd-low-label", {"LowLabel"}, true, {"LowLabel"}, true},
        // A control without width has no cell, so its content is not published.
        Prediction{"odd-zero-width", {}, false, {}, false},
        Prediction{"odd-thin-cells", {}, false, {"Exact"}, true},
        Prediction{"overlap-cells", {"Second"}, true, {"Second"}, true},
        // The label covers the cell, which loses its td: the table the browser lays out is
        // exact, but it does not show the cell.
        Prediction{"overlap-label", {"Over"}, false, {"Over"}, false},
        Prediction{"overlap-touching", {}, false, {}, false},
        // Labels in the default font: Chromium's is the window's, Firefox's is wider.
        Prediction{"nested-fits", {}, false, {"Deep"}, true},
        Prediction{"nested-wide-label", {"Squeezed"}, true, {"Squeezed"}, true},
        Prediction{"nested-arial-size", {"SmallArial"}, true, {"SmallArial"}, true},
        Prediction{"repeater-fits", {}, false, {"Number"}, true},
        Prediction{"repeater-wide", {"Wide"}, true, {"Wide"}, true}),
    [](const testing::TestParamInfo<Prediction>& Info) {
      std::string Name = Info.param.Form;
      for (char& C : Name)
        if (C == '-') C = '_';
      return Name;
    });

// With the fonts carried, every engine draws the faces the kit measured, at the sizes it
// measured: the example page and the forms whose only trouble was the fonts are cell-exact in
// each installed engine, and the form file stays as it was.
class CarriedFontsPage : public testing::TestWithParam<const char*> {};

TEST_P(CarriedFontsPage, IsCellExactInEveryInstalledEngine) {
  const std::vector<TBrowserEngine> Engines = InstalledEngines();
  if (Engines.empty()) GTEST_SKIP() << "no browser installed";
  const TTempFolder Folder;
  const std::string Name = GetParam();
  std::vector<std::string> Arguments{"-o",
                                     (Folder / "page.html").string(),
                                     "--carry-fonts",
                                     "--verify",
                                     "--browser",
                                     Engines.size() == 2        ? "all"
                                     : Engines[0] == beChromium ? "chromium"
                                                                : "firefox"};
  const fs::path Form = Data / "forms/predict" / (Name + ".dfm");
  if (Name != "example") Arguments.push_back(Form.string());
  const std::string Before = Name != "example" ? ReadFile(Form) : "";
  const TRun Run = Publish(Arguments);
  EXPECT_EQ(Run.Status, PublishOk) << Run.Out << Run.Err;
  EXPECT_THAT(Run.Out, testing::Not(testing::ContainsRegex("[1-9][0-9]* off"))) << Run.Out;
  EXPECT_TRUE(fs::is_directory(Folder / "page_files" / "fonts"));
  if (Name != "example") {
    EXPECT_EQ(ReadFile(Form), Before);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CarriedFontsPage,
                         testing::Values("example", "face-arial", "face-couriernew", "face-georgia",
                                         "face-tahoma", "face-timesnewroman", "face-verdana",
                                         "long-small-face", "nested-arial-size", "nested-fits",
                                         "repeater-fits"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                           std::string Name = Info.param;
                           for (char& C : Name)
                             if (C == '-') C = '_';
                           return Name;
                         });

// Firefox draws the labels' Verdana in its default serif, wider and a pixel taller than the
// window's: nearly every cell moves, and each says why.
TEST_F(PublishRun, TheExamplePageIsOffInFirefoxWithACauseForEveryCell) {
  if (const std::string Missing = MissingBrowser(beFirefox); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TRun Run =
      Publish({"-o", (Folder / "page.html").string(), "--verify", "--browser", "firefox"});
  EXPECT_EQ(Run.Status, 4) << Run.Out << Run.Err;
  EXPECT_NE(Run.Err.find("warning: KorvoLabel1's caption is 6 px wider than the label: "
                         "\"KorvoCell:\" is 54 px in DejaVu Serif 10 px (Firefox's font for "
                         "\"Verdana\", which is not installed)"),
            std::string::npos)
      << Run.Err;
  int Checked = 0, Exact = 0, Off = 0;
  const size_t Summary = Run.Out.rfind("\nFirefox: ");
  ASSERT_NE(Summary, std::string::npos) << Run.Out;
  ASSERT_EQ(std::sscanf(Run.Out.c_str() + Summary + 1,
                        "Firefox: %d cells checked, %d exact, %d off", &Checked, &Exact, &Off),
            3);
  EXPECT_EQ(Checked, 312);
  EXPECT_GT(Off, 300);
  const std::regex OffLine("off in Firefox: ");
  EXPECT_EQ(std::distance(std::sregex_iterator(Run.Out.begin(), Run.Out.end(), OffLine),
                          std::sregex_iterator()),
            Off)
      << Run.Out;
  EXPECT_EQ(Run.Out.find("no cause found"), std::string::npos);
}

TEST_F(PublishRun, TheExamplePageLiesExactlyWhereTheFormPutsItInChromium) {
  if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TRun Run = Publish({"-o", (Folder / "page.html").string(), "--verify"});
  EXPECT_EQ(Run.Status, PublishOk) << Run.Out << Run.Err;
  EXPECT_NE(Run.Out.find("312 cells checked, 312 exact, 0 off"), std::string::npos) << Run.Out;
}
