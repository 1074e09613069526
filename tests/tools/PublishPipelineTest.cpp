// korvo-publish in a pipeline: run-time properties (--set), a page per data record (--data),
// several forms to a folder in worker processes (-j), and --watch. The cases run the real
// program as a child and compare its pages with those a program gives that sets the same
// properties through their C++ accessors, or fills a repeater from its repeat handler.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoFont.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/ProgressLine.h"
#include "publish/PublishRun.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A label, a panel holding one, a repeater of two copies of a label, and the generator.
const std::string Form = R"(object F: TForm
  ClientWidth = 320
  ClientHeight = 200
  object G: TKorvoHtmlGenerator
  end
  object L: TKorvoLabel
    Left = 10
    Top = 10
    Width = 60
    Height = 19
    Caption = 'Name'
  end
  object P: TKorvoPanel
    Left = 10
    Top = 40
    Width = 150
    Height = 40
    object L2: TKorvoLabel
      Left = 4
      Top = 4
      Width = 60
      Height = 19
      Caption = 'In panel'
    end
  end
  object R: TKorvoRepeater
    Left = 10
    Top = 100
    Width = 120
    Height = 30
    Count = 2
    object RL: TKorvoLabel
      Left = 2
      Top = 2
      Width = 40
      Height = 19
      Caption = 'copy'
    end
  end
end
)";

// --- The program as a child -------------------------------------------------------------------

struct TChildRun {
  int Status = -1;  // the exit status, or 128 + the signal that ended it
  std::string Err;
};

// Gives back the process id at once, without waiting, so a caller can watch a program that keeps
// running; each id has to go to Wait once. Arguments is a copy because the program's path is put
// in front of it and execv takes pointers to writable characters.
pid_t Start(const fs::path& Folder, std::vector<std::string> Arguments, const fs::path& ErrFile) {
  Arguments.insert(Arguments.begin(), KORVO_PUBLISH);
  std::vector<char*> Argv;
  // The pointers lead into the strings of Arguments, so that vector must not change from here on.
  // The array is built before the fork, which leaves the child only system calls to make before
  // execv, and it ends with the null pointer that execv requires.
  for (std::string& A : Arguments) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  const pid_t Child = ::fork();
  if (Child == 0) {
    // Opened before chdir, so a relative ErrFile is taken from the test's own folder, not from
    // Folder. O_TRUNC drops the text of an earlier run.
    const int Err = ::open(ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int Null = ::open("/dev/null", O_RDWR);
    // Standard input and output go to /dev/null, so standard error is all that a test can read.
    // Status 126 means this preparation failed and 127 that execv did; _exit leaves without
    // running the exit handlers or flushing the stream buffers that the child copied from the
    // test.
    if (Err < 0 || Null < 0 || ::dup2(Null, 0) < 0 || ::dup2(Null, 1) < 0 || ::dup2(Err, 2) < 0 ||
        ::chdir(Folder.c_str()) != 0)
      ::_exit(126);
    ::alarm(120);  // a child that hangs cannot hang the test
    ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  return Child;
}

// Turns the wait status into one number, as a shell does: an exit gives its own status, a signal
// gives 128 plus its number. A child ended by SIGINT, signal 2, gives 130.
int Wait(pid_t Child) {
  int Status = 0;
  // A signal that reaches the test interrupts waitpid before the child has ended. Without another
  // try Status would still be 0, which reads as a successful exit.
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

// korvo-publish with Arguments, in Folder.
TChildRun Publisher(const fs::path& Folder, const std::vector<std::string>& Arguments) {
  // The capture has a folder of its own, so the folder the program works in gets no file from the
  // test's plumbing.
  const TTempFolder Captures;
  const int Status = Wait(Start(Folder, Arguments, Captures / "stderr"));
  // Read only after Wait has returned, when the child can write no more.
  return {Status, ReadFile(Captures / "stderr")};
}

// Waits up to a minute for Condition, looking again every few milliseconds.
bool WaitFor(const std::function<bool()>& Condition) {
  // The steady clock is not moved by changes to the system time, which could otherwise cut the
  // minute short or stretch it.
  const auto Deadline = std::chrono::steady_clock::now() + 60s;
  while (!Condition()) {
    // The deadline is looked at only after Condition has failed, so Condition is tried at least
    // once, and one that comes true during the last sleep still counts.
    if (std::chrono::steady_clock::now() > Deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// --- The same in a program --------------------------------------------------------------------

// The page Form gives once Change has set its properties in C++, published as korvo-publish
// publishes it.
std::string ProgramPage(const fs::path& Folder, const std::function<void(TForm&)>& Change) {
  // The classes have to be known before the form text that names them is read. This runs for each
  // page, so it must bear being called repeatedly in one process.
  RegisterKorvoClasses();
  TForm Page(nullptr);
  // Reads the same text that SetUp writes to form.dfm, so the child and this program start from
  // equal forms.
  ReadRootComponent(Page, Form, {});
  // Change runs on the loaded form and before publishing, so its accessors act on the values from
  // the file, as the child's settings do.
  Change(Page);
  TPublishOptions Options;
  Options.FormFile = (Folder / "form.dfm").string();
  // A name of its own keeps this page from overwriting the one the child wrote. A second call
  // overwrites program.html, which is why the text is returned and not the path.
  Options.Output = (Folder / "program.html").string();
  std::ostringstream Out, Err;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns a string.
  EXPECT_EQ(PublishForm(Page, Options, Out, Err), PublishOk) << Err.str();
  return ReadFile(Options.Output);
}

// Finds a component by its name in the form and gives it as a T. Name must belong to a component
// of the form; one of another class makes the cast throw std::bad_cast, so a mistaken test cannot
// go on with the wrong type.
template <typename T>
T& Named(TForm& Page, const char* Name) {
  return dynamic_cast<T&>(*Page.FindComponent(Name));
}

// GoogleTest makes a new fixture object for each test, so each has its own folder with a fresh
// form.dfm. The child is started in that folder, which lets the tests pass plain relative names.
class PublishPipeline : public testing::Test {
 protected:
  void SetUp() override { WriteFile(Folder / "form.dfm", Form); }
  const TTempFolder Folder;
};

// --- --set ------------------------------------------------------------------------------------

struct SetCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
  // must differ from the other cases.
  const char* Name;
  // Each is one PATH=VALUE and gets a --set of its own, in this order. The value is written as in
  // a form file, so a string carries its quotes.
  std::vector<std::string> Settings;
  // The same change made through the C++ accessors, in the same order as Settings.
  std::function<void(TForm&)> Change;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SetCase.
// Failures then show the case's name and not the bytes of the struct.
void PrintTo(const SetCase& Case, std::ostream* Out) { *Out << Case.Name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one from PublishPipeline.
class PublishSet : public PublishPipeline, public testing::WithParamInterface<SetCase> {};

// Publishes the form three times: by the child with the settings, in this process with the same
// change, and in this process unchanged. The first must equal the second and differ from the
// third.
TEST_P(PublishSet, GivesThePageOfTheSameChangeInAProgram) {
  std::vector<std::string> Arguments{"form.dfm", "-o", "set.html"};
  for (const std::string& Setting : GetParam().Settings) {
    Arguments.push_back("--set");
    Arguments.push_back(Setting);
  }
  const TChildRun Child = Publisher(Folder.Path(), Arguments);
  ASSERT_EQ(Child.Status, PublishOk) << Child.Err;
  const std::string Page = ReadFile(Folder / "set.html");
  EXPECT_EQ(Page, ProgramPage(Folder.Path(), GetParam().Change));
  // Without this a setting that both sides ignore would pass, since two unchanged pages are equal
  // too.
  EXPECT_NE(Page, ProgramPage(Folder.Path(), [](TForm&) {})) << "the setting changed nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PublishSet,
    testing::Values(
        // AutoSize refits the label to the longer caption, as its write accessor does.
        SetCase{"string",
                {"L.Caption='A much longer caption'"},
                [](TForm& F) { Named<TKorvoLabel>(F, "L").SetCaption("A much longer caption"); }},
        SetCase{
            "integer", {"R.Count=4"}, [](TForm& F) { Named<TKorvoRepeater>(F, "R").SetCount(4); }},
        SetCase{"boolean_then_string",
                {"L.AutoSize=False", "L.Caption='A much longer caption'"},
                [](TForm& F) {
                  // The order matters: with AutoSize switched off first, the longer caption no
                  // longer refits the label. The other way round the label would already have
                  // grown.
                  auto& Label = Named<TKorvoLabel>(F, "L");
                  Label.SetAutoSize(false);
                  Label.SetCaption("A much longer caption");
                }},
        SetCase{"colour_by_name",
                {"L.HtmlFont.FontColor=clRed"},
                [](TForm& F) { Named<TKorvoLabel>(F, "L").HtmlFont()->SetFontColor(clRed); }},
        SetCase{"colour_by_number",
                {"L2.CellFormat.ParentColor=False", "L2.CellFormat.Color=$0000FF00"},
                [](TForm& F) {
                  // The setting gives the colour as a hexadecimal number and the accessor takes
                  // the named constant, so equal pages show that both stand for one colour.
                  auto& Cell = *Named<TKorvoLabel>(F, "L2").CellFormat();
                  Cell.SetParentColor(false);
                  Cell.SetColor(clLime);
                }},
        SetCase{"enumeration",
                {"L.CellFormat.AlignV=vaBottom"},
                [](TForm& F) { Named<TKorvoLabel>(F, "L").CellFormat()->SetAlignV(vaBottom); }},
        SetCase{
            "set",
            {"L.HtmlFont.FontStyle=[fsBold, fsItalic]"},
            [](TForm& F) {
              // A set is written in brackets, as in a form file, and one setting replaces the
              // whole of it.
              Named<TKorvoLabel>(F, "L").HtmlFont()->SetFontStyle(TFontStyles{fsBold, fsItalic});
            }},
        SetCase{"reference",
                {"G.Container=P"},
                [](TForm& F) {
                  // The setting holds only the name P, which the program has to resolve to the
                  // panel of the same form; here the pointer is passed directly.
                  Named<TKorvoHtmlGenerator>(F, "G").SetContainer(&Named<TKorvoPanel>(F, "P"));
                }}),
    [](const testing::TestParamInfo<SetCase>& Info) { return std::string(Info.param.Name); });

struct SetError {
  const char* Name;
  std::string Setting;
  // A setting without an equals sign is a mistake in the command line and gives PublishUsage. The
  // other cases are well-formed settings that do not fit the form and give PublishBadForm.
  int Status;
  const char* Message;  // a regular expression for standard error
};

void PrintTo(const SetError& Case, std::ostream* Out) { *Out << Case.Name; }

class PublishSetError : public PublishPipeline, public testing::WithParamInterface<SetError> {};

TEST_P(PublishSetError, NamesThePathAndTheCauseAndWritesNothing) {
  // An existing page is put in place first, so the last check catches a program that empties or
  // replaces its output before it has found the error.
  WriteFile(Folder / "set.html", "the old page");
  const TChildRun Child =
      Publisher(Folder.Path(), {"form.dfm", "-o", "set.html", "--set", GetParam().Setting});
  EXPECT_EQ(Child.Status, GetParam().Status) << Child.Err;
  // The pattern may match anywhere in the output, so a case spells out only the part that matters;
  // value_syntax, for one, leaves the wording after the path open.
  EXPECT_TRUE(std::regex_search(Child.Err, std::regex(GetParam().Message))) << Child.Err;
  EXPECT_EQ(ReadFile(Folder / "set.html"), "the old page");
}

INSTANTIATE_TEST_SUITE_P(
    EachError, PublishSetError,
    testing::Values(
        SetError{"no_such_property", "L.Capton='x'", PublishBadForm,
                 R"(form\.dfm: error: --set L\.Capton: no such property)"},
        SetError{"no_such_component", "Nobody.Caption='x'", PublishBadForm,
                 R"(--set Nobody\.Caption: no component named Nobody)"},
        SetError{"no_property_named", "L", PublishUsage, R"(--set takes PATH=VALUE, not L)"},
        SetError{"wrong_kind", "R.Count='five'", PublishBadForm,
                 R"(--set R\.Count: property 'Count' expects an integer, not a string)"},
        SetError{"unknown_member", "L.CellFormat.AlignV=vaSideways", PublishBadForm,
                 R"(--set L\.CellFormat\.AlignV: .*vaSideways)"},
        SetError{"an_object", "L.HtmlFont=clRed", PublishBadForm,
                 R"(--set L\.HtmlFont: property 'HtmlFont' is an object)"},
        SetError{"unresolved_reference", "G.Container=Nowhere", PublishBadForm,
                 R"(--set G\.Container: unresolved component name 'Nowhere')"},
        SetError{"value_syntax", "L.Caption='unclosed", PublishBadForm, R"(--set L\.Caption: )"}),
    [](const testing::TestParamInfo<SetError>& Info) { return std::string(Info.param.Name); });

// --- --data -----------------------------------------------------------------------------------

TEST_F(PublishPipeline, EachRecordGivesThePageOfTheSameSettings) {
  // A key is a property path and its JSON value stands for the form-file value: a plain string for
  // a caption or a colour name, an array for a set, false for a boolean. Id is no property of the
  // form; it fills {Id} in the output name, and as the number 7 it gives 7.html.
  WriteFile(Folder / "people.jsonl",
            R"({"Id": "ann", "L.Caption": "Ann Smith", "L.HtmlFont.FontColor": "clRed"}
{"Id": 7, "L.Caption": "Bob", "L.AutoSize": false, "L.HtmlFont.FontStyle": ["fsBold"], "R.Count": 3}
)");
  // Two workers for two records. The folder out does not exist yet, so the program has to make it.
  const TChildRun Data = Publisher(
      Folder.Path(), {"form.dfm", "--data", "people.jsonl", "-o", "out/{Id}.html", "-j", "2"});
  ASSERT_EQ(Data.Status, PublishOk) << Data.Err;
  EXPECT_NE(Data.Err.find("people.jsonl: 2 pages written, 0 skipped, 0 failed"), std::string::npos)
      << Data.Err;
  // The records again as --set arguments. Strings need form-file quotes here, which the JSON
  // values do without.
  const std::vector<std::pair<std::string, std::vector<std::string>>> Same{
      {"out/ann.html", {"L.Caption='Ann Smith'", "L.HtmlFont.FontColor=clRed"}},
      {"out/7.html",
       {"L.Caption='Bob'", "L.AutoSize=False", "L.HtmlFont.FontStyle=[fsBold]", "R.Count=3"}}};
  for (const auto& [Page, Settings] : Same) {
    std::vector<std::string> Arguments{"form.dfm", "-o", "set.html"};
    for (const std::string& Setting : Settings)
      Arguments.insert(Arguments.end(), {"--set", Setting});
    ASSERT_EQ(Publisher(Folder.Path(), Arguments).Status, PublishOk);
    // Compared inside the loop because the next turn overwrites set.html.
    EXPECT_EQ(ReadFile(Folder / Page), ReadFile(Folder / "set.html")) << Page;
  }
}

TEST_F(PublishPipeline, ARepeatersArrayFillsItsCopiesAsARepeatHandlerDoes) {
  // The data is a JSON array holding one record, so {n} gives just 1.html. The three elements
  // under R stand for three copies, although the form's own Count is 2.
  WriteFile(Folder / "copies.json", R"([{"R": [{"RL.Caption": "first"},
                                               {"RL.Caption": "second, and longer"},
                                               {"RL.Caption": "3", "RL.HtmlFont.FontColor": "clRed"}]}])");
  const TChildRun Data =
      Publisher(Folder.Path(), {"form.dfm", "--data", "copies.json", "-o", "{n}.html"});
  ASSERT_EQ(Data.Status, PublishOk) << Data.Err;
  // Count is raised to 3 to match the array's length. The handler then changes the one label RL
  // before each copy, with Index running 0, 1, 2.
  const std::string Program = ProgramPage(Folder.Path(), [](TForm& F) {
    auto& Repeater = Named<TKorvoRepeater>(F, "R");
    auto& Label = Named<TKorvoLabel>(F, "RL");
    Repeater.SetCount(3);
    // The capture refers to the label inside the form, not to a local object, so it is still valid
    // when the handler runs later, during PublishForm.
    Repeater.SetOnRepeat(TKorvoRepeatEvent([&Label](int Index, bool&) {
      if (Index == 0) Label.SetCaption("first");
      if (Index == 1) Label.SetCaption("second, and longer");
      // A change to the label stays for the copies that follow. Red belongs to the last copy, so
      // nothing has to put the colour back.
      if (Index == 2) {
        Label.SetCaption("3");
        Label.HtmlFont()->SetFontColor(clRed);
      }
    }));
  });
  EXPECT_EQ(ReadFile(Folder / "1.html"), Program);
  // Shows that the captions really reach the page; equality alone would also hold for two pages
  // without them.
  EXPECT_NE(Program.find("second, and longer"), std::string::npos);
}

struct DataError {
  const char* Name;
  std::string Data;
  std::vector<std::string> Options;  // besides the form, --data and -o {n}.html
  int Status;
  const char* Message;               // a regular expression for standard error
  // File names in sorted order. An empty list holds both for an empty folder and for one that was
  // never made.
  std::vector<std::string> Written;  // the pages that are written
};

void PrintTo(const DataError& Case, std::ostream* Out) { *Out << Case.Name; }

class PublishDataError : public PublishPipeline, public testing::WithParamInterface<DataError> {};

TEST_P(PublishDataError, IsNamedAndWritesOnlyTheGoodPages) {
  const DataError& Case = GetParam();
  WriteFile(Folder / "data.jsonl", Case.Data);
  std::vector<std::string> Arguments{"form.dfm", "--data", "data.jsonl", "-o", "out/{n}.html"};
  // The case's options come last, so an -o among them takes the place of the out/{n}.html given
  // before it.
  Arguments.insert(Arguments.end(), Case.Options.begin(), Case.Options.end());
  const TChildRun Child = Publisher(Folder.Path(), Arguments);
  EXPECT_EQ(Child.Status, Case.Status) << Child.Err;
  EXPECT_TRUE(std::regex_search(Child.Err, std::regex(Case.Message))) << Child.Err;
  std::vector<std::string> Written;
  // A run that writes nothing may leave no folder, and directory_iterator throws on a missing one.
  if (fs::exists(Folder / "out"))
    for (const auto& Entry : fs::directory_iterator(Folder / "out"))
      Written.push_back(Entry.path().filename().string());
  // The order of a directory listing is unspecified, and with it the comparison would be too.
  std::sort(Written.begin(), Written.end());
  EXPECT_EQ(Written, Case.Written);
}

// The misspelled key is in the middle record, so the good pages are 1.html and 3.html: {n} counts
// the records read, not the pages written.
const std::string GoodAndBad =
    "{\"L.Caption\": \"one\"}\n{\"L.Capton\": \"two\"}\n{\"L.Caption\": \"three\"}\n";

// A record that does not fit the form is skipped with a warning, and the run still ends with
// PublishOk. Broken JSON, two records for one file, and a bad record under --strict stop the run
// before any page, even when an earlier record is good. Records count from 1 but copies from 0, so
// R[1] is the second copy. In the patterns [^]* crosses line ends, which a dot does not.
INSTANTIATE_TEST_SUITE_P(
    EachError, PublishDataError,
    testing::Values(
        DataError{"bad_json",
                  "{\"L.Caption\": \"one\"}\n{\"L.Caption\": two}\n",
                  {},
                  PublishBadForm,
                  R"(data\.jsonl:2:\d+: error: syntax error)",
                  {}},
        DataError{"bad_key_skipped",
                  GoodAndBad,
                  {},
                  PublishOk,
                  R"(data\.jsonl:2: record 2, key L\.Capton: warning: no such property; the )"
                  R"(record is skipped[^]*2 pages written, 1 skipped, 0 failed)",
                  {"1.html", "3.html"}},
        DataError{"bad_key_strict",
                  GoodAndBad,
                  {"--strict"},
                  PublishBadForm,
                  R"(record 2, key L\.Capton: error: no such property[^]*1 bad record and )"
                  R"(--strict: no page written)",
                  {}},
        DataError{"wrong_kind",
                  "{\"L.Caption\": 5}\n{\"R.Count\": \"many\"}\n",
                  {},
                  PublishOk,
                  R"(record 1, key L\.Caption: warning: expects a string, not a number[^]*)"
                  R"(record 2, key R\.Count: warning: property 'Count' expects an integer)",
                  {}},
        DataError{"repeater_copy",
                  "{\"R\": [{\"RL.Caption\": \"a\"}, {\"L.Caption\": \"b\"}]}\n",
                  {},
                  PublishOk,
                  R"(record 1, key R\[1\]\.L\.Caption: warning: L is not inside R)",
                  {}},
        DataError{"two_records_one_file",
                  "{\"Id\": \"a\"}\n{\"Id\": \"b\"}\n{\"Id\": \"a\"}\n",
                  {"-o", "out/{Id}.html"},
                  PublishBadForm,
                  R"(error: record 1 and record 3 both write out/a\.html; no page written)",
                  {}},
        DataError{"file_name_outside",
                  "{\"Id\": \"../escape\"}\n{\"Id\": \"fine\"}\n",
                  {"-o", "out/{Id}.html"},
                  PublishOk,
                  R"(record 1: warning: field Id gives no file name)",
                  {"fine.html"}}),
    [](const testing::TestParamInfo<DataError>& Info) { return std::string(Info.param.Name); });

// --- Several forms ----------------------------------------------------------------------------

TEST_F(PublishPipeline, SeveralFormsGoToAFolderInWorkersWithTheWorstStatus) {
  // A page takes the form's file name without its folder, so a/one.dfm becomes pages/one.html.
  fs::create_directory(Folder / "a");
  WriteFile(Folder / "a/one.dfm", Form);
  // The other caption makes the two pages differ, so pages swapped between workers would be
  // noticed.
  WriteFile(Folder / "two.dfm", std::regex_replace(Form, std::regex("'Name'"), "'Two'"));
  WriteFile(Folder / "broken.dfm", "object F: TForm\n  Left = \n");
  const TChildRun Child =
      Publisher(Folder.Path(), {"-j", "2", "a/one.dfm", "two.dfm", "broken.dfm", "-o", "pages/"});
  // Two forms succeed and one fails; the status is that of the failure, while the good pages are
  // still written.
  EXPECT_EQ(Child.Status, PublishBadForm) << Child.Err;
  EXPECT_TRUE(std::regex_search(Child.Err, std::regex(R"(broken\.dfm:3:1: error: )"))) << Child.Err;
  EXPECT_NE(Child.Err.find("2 pages written, 0 skipped, 1 failed"), std::string::npos) << Child.Err;
  for (const char* Name : {"one", "two"}) {
    // One side is made a std::string so that the characters are compared; two char pointers would
    // compare addresses.
    const std::string Source = Name == std::string("one") ? "a/one.dfm" : "two.dfm";
    ASSERT_EQ(Publisher(Folder.Path(), {Source, "-o", "single.html"}).Status, PublishOk);
    EXPECT_EQ(ReadFile(Folder / "pages" / (std::string(Name) + ".html")),
              ReadFile(Folder / "single.html"))
        << Name;
  }
  EXPECT_FALSE(fs::exists(Folder / "pages/broken.html"));
  // Two forms of one name would write one page: refused before either is written.
  const TChildRun Same = Publisher(Folder.Path(), {"a/one.dfm", "a/../a/one.dfm", "-o", "same/"});
  EXPECT_EQ(Same.Status, PublishUsage) << Same.Err;
  // Both spellings lead to same/one.html. The clash is found early enough that not even the folder
  // is made.
  EXPECT_FALSE(fs::exists(Folder / "same"));
}

// --- --watch ----------------------------------------------------------------------------------

TEST_F(PublishPipeline, WatchPublishesEachSaveAndKeepsTheLastGoodPage) {
  const fs::path Err = Folder / "watch.err";
  // Start and not Publisher, which would wait for an exit that does not come until the signal at
  // the end. The error file is therefore read while the child still writes it.
  const pid_t Child = Start(Folder.Path(), {"form.dfm", "-o", "page.html", "--watch"}, Err);
  // Makes a condition for WaitFor that holds once at least Count publications are reported. Count
  // is copied into the inner lambda, which outlives this call; Err belongs to the test and can be
  // referred to.
  const auto Published = [&](int Count) {
    return [&Err, Count] {
      const std::string Text = ReadFile(Err);
      int Found = 0;
      for (size_t At = Text.find("] published"); At != std::string::npos;
           At = Text.find("] published", At + 1))
        ++Found;
      // At least and not exactly, since the number may pass Count between two looks at the file.
      return Found >= Count;
    };
  };
  // The first page must be out before the form is saved again. Otherwise the first run could
  // already read the new text, and a second report might never come.
  ASSERT_TRUE(WaitFor(Published(1))) << ReadFile(Err);
  // An editor's save: a new file renamed over the old one.
  WriteFile(Folder / "form.new", std::regex_replace(Form, std::regex("'Name'"), "'Saved'"));
  // A rename swaps the whole file in one step, so the program cannot read a half-written form; it
  // also means that the watched name now belongs to a different file.
  fs::rename(Folder / "form.new", Folder / "form.dfm");
  ASSERT_TRUE(WaitFor(Published(2))) << ReadFile(Err);
  // Kept for the comparison after the broken save. The text Saved shows that this is the second
  // page and not the first.
  const std::string Good = ReadFile(Folder / "page.html");
  EXPECT_NE(Good.find("Saved"), std::string::npos);
  // A save that breaks the form: the error is printed, the page stays.
  WriteFile(Folder / "form.dfm", "object F: TForm\n  Left = \n");
  // Waiting for this report makes the two checks below meaningful: before it, the old page would
  // be there simply because nothing had been tried yet.
  ASSERT_TRUE(WaitFor([&Err] { return ReadFile(Err).find("not published") != std::string::npos; }))
      << ReadFile(Err);
  EXPECT_TRUE(std::regex_search(ReadFile(Err), std::regex(R"(form\.dfm:3:1: error: )")));
  EXPECT_EQ(ReadFile(Folder / "page.html"), Good);
  ::kill(Child, SIGINT);
  // An interrupt is the normal end of --watch, so the program has to exit by itself with
  // PublishOk; dying of the signal would give 130.
  EXPECT_EQ(Wait(Child), PublishOk);
}

// --- The guide's example ----------------------------------------------------------------------

const fs::path Source = KORVO_SOURCE_DIR;

// The arguments of the guide's first "korvo-publish --data" command, as a shell splits them (the
// command quotes nothing).
std::vector<std::string> GuideDataCommand() {
  // Splits at white space only, so the command has to stand on one line of the guide, start with
  // the program's name and have no quoted argument.
  std::istringstream Guide(ReadFile(Source / "docs/guide.md"));
  for (std::string Line; std::getline(Guide, Line);) {
    std::istringstream Words(Line);
    std::vector<std::string> Arguments;
    for (std::string Word; Words >> Word;) Arguments.push_back(Word);
    // More than two words means that something follows --data. The program's name is then left out
    // of the result, as Start puts the path of the built program there.
    if (Arguments.size() > 2 && Arguments[0] == "korvo-publish" && Arguments[1] == "--data")
      return {Arguments.begin() + 1, Arguments.end()};
  }
  // Empty means that no line matched, which the caller turns into a failure of its own.
  return {};
}

TEST_F(PublishPipeline, TheGuidesExampleWritesAPagePerRecordWithItsValues) {
  const std::vector<std::string> Arguments = GuideDataCommand();
  ASSERT_FALSE(Arguments.empty()) << "no korvo-publish --data command in the guide";
  // The data file goes to the same relative path as in the source tree, so the guide's command
  // runs unchanged from Folder; the form it finds there is the form.dfm of SetUp.
  fs::create_directories(Folder / "docs/example");
  fs::copy_file(Source / "docs/example/customers.jsonl", Folder / "docs/example/customers.jsonl");
  const TChildRun Child = Publisher(Folder.Path(), Arguments);
  ASSERT_EQ(Child.Status, PublishOk) << Child.Err;
  EXPECT_NE(Child.Err.find("3 pages written, 0 skipped, 0 failed"), std::string::npos) << Child.Err;
  // Every caption of a record, those of the repeater's copies included, is on its page.
  std::istringstream Records(ReadFile(Source / "docs/example/customers.jsonl"));
  int Count = 0;
  // The delimiter re is needed because the patterns contain a bracket followed by a quote, which
  // would end a plain raw string.
  const std::regex IdField(R"re("Id": "(\w+)")re"), Caption(R"re("Caption": "([^"]+)")re");
  for (std::string Record; std::getline(Records, Record); ++Count) {
    std::smatch Id;
    // Each line must be a record with an Id of letters, digits or underscores, as the page's name
    // is built from it; a blank line fails here.
    ASSERT_TRUE(std::regex_search(Record, Id, IdField)) << Record;
    const std::string Page = ReadFile(Folder / "pages" / (Id[1].str() + ".html"));
    ASSERT_FALSE(Page.empty()) << Id[1];
    for (auto It = std::sregex_iterator(Record.begin(), Record.end(), Caption);
         It != std::sregex_iterator(); ++It)
      EXPECT_NE(Page.find((*It)[1].str()), std::string::npos) << (*It)[1] << " on " << Id[1];
  }
  // Also guards the loop itself, which would check nothing and pass if the file could not be read.
  EXPECT_EQ(Count, 3);
}

// --- Progress ---------------------------------------------------------------------------------

TEST(ProgressLine, ShowsOnATerminalOnlyAfterASecondAndLeavesNothingBehind) {
  // The test moves this time by hand, and Clock reads it by reference, so two seconds pass without
  // any waiting.
  auto Now = std::chrono::steady_clock::time_point{};
  const auto Clock = [&Now] { return Now; };
  std::ostringstream Terminal, Log;
  {
    // Two lines with the same total of 1000 and the same clock, one told that it writes to a
    // terminal and one that it does not. The block ends their lives before the last checks, since
    // clearing the line is left to the destructor.
    TProgressLine OnTerminal(Terminal, true, 1000, Clock), InLog(Log, false, 1000, Clock);
    OnTerminal.Update(100);
    EXPECT_EQ(Terminal.str(), "");
    Now += 2s;
    OnTerminal.Update(400);
    InLog.Update(400);
    // 400 pages in 2 s are 200 pages/s, and the 600 left take 3 s. The rate counts from the start:
    // from the last update it would be 300 pages in 2 s, or 150. The carriage return and the
    // escape sequence go back to the start of the line and erase it before the text.
    EXPECT_EQ(Terminal.str(), "\r\033[K400/1000 pages, 200 pages/s, 3 s left");
  }
  EXPECT_TRUE(Terminal.str().ends_with("\r\033[K"));  // cleared at the end
  EXPECT_EQ(Log.str(), "");
}

TEST_F(PublishPipeline, ARunWithoutATerminalPrintsNoProgress) {
  std::string Records;
  for (int I = 0; I < 20; ++I) Records += "{\"L.Caption\": \"n" + std::to_string(I) + "\"}\n";
  WriteFile(Folder / "many.jsonl", Records);
  const TChildRun Child =
      Publisher(Folder.Path(), {"form.dfm", "--data", "many.jsonl", "-o", "{n}.html", "-j", "2"});
  ASSERT_EQ(Child.Status, PublishOk) << Child.Err;
  // Standard error is a plain file here. A progress line begins with a carriage return, so finding
  // none shows that none was drawn.
  EXPECT_EQ(Child.Err.find('\r'), std::string::npos);
}

}  // namespace
