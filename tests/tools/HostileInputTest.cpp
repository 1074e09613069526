// korvo-publish given what a careless or hostile user gives it: forms that ask for more memory
// than there is, folders, FIFOs and devices where a form or a page should be, the form itself
// as the page. The cases run the real program as a child (under a memory limit where memory is
// the point) and check its status, its message, and that the page already there keeps its bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/KorvoCellCount.h"
#include "kit/KorvoChecks.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoRegistration.h"
#include "platform/ClassInfo.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/PublishRun.h"
#include "tests/support/FileText.h"
#include "tests/support/PublisherChild.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string OldPage = "the good page that was there\r\n";

// --- Forms ------------------------------------------------------------------------------------

std::string Cell(const std::string& Name, int64_t Left, int64_t Top, int64_t Width,
                 int64_t Height) {
  return "object " + Name + ": TKorvoCell\nLeft = " + std::to_string(Left) +
         "\nTop = " + std::to_string(Top) + "\nWidth = " + std::to_string(Width) +
         "\nHeight = " + std::to_string(Height) + "\nend\n";
}

std::string FormWith(const std::string& Children) {
  return "object F: TForm\nClientWidth = 200\nClientHeight = 100\n"
         "object G: TKorvoHtmlGenerator\nend\n" +
         Children + "end\n";
}

const std::string SmallForm = FormWith(Cell("C", 10, 10, 20, 10));

std::string AutoSizedImage(const std::string& Name, const std::string& File) {
  return "object " + Name + ": TKorvoImage\nWidth = 10\nHeight = 10\nAutoSize = True\nImage = '" +
         File + "'\nend\n";
}

// A copy of a test picture into Folder as Name, with Patch applied to its bytes.
void CopyPicture(const std::string& From, const fs::path& To,
                 const std::function<void(std::string&)>& Patch = {}) {
  std::string Bytes = ReadFile(fs::path(KORVO_TEST_DATA) / "pictures" / From);
  if (Patch) Patch(Bytes);
  WriteFile(To, Bytes);
}

// The page holds an image of the size its picture's header declares.
std::function<void(const fs::path&)> PageHasImageOf(const std::string& Size) {
  return [Size](const fs::path& Folder) {
    EXPECT_NE(ReadFile(Folder / "page.html").find(Size), std::string::npos)
        << ReadFile(Folder / "page.html");
  };
}

// Cells whose edges never line up: each adds two column and two row edges of its own.
std::string ScatteredCells(int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I)
    Text += Cell("C" + std::to_string(I), int64_t{2} * I, int64_t{2} * ((I * 7919) % Count), 1, 1);
  return Text;
}

// 2,000 scattered cells in a 4,000 px panel: 4,001 column and 4,001 row edges.
std::string ScatteredPanel() {
  return FormWith("object P: TKorvoPanel\nWidth = 4000\nHeight = 4000\n" + ScatteredCells(2000) +
                  "end\n");
}

// Repeaters of two copies, Depth of them one inside the other: 2^Depth copies of the innermost
// panel, from a form of a few kilobytes.
std::string NestedRepeaters(int Depth) {
  std::string Open, Close;
  for (int Level = 1; Level <= Depth; ++Level) {
    Open += "object R" + std::to_string(Level) +
            ": TKorvoRepeater\nWidth = " + std::to_string(int64_t{2} << (Depth - Level + 1)) +
            "\nHeight = 10\nCount = 2\n";
    Close += "end\n";
  }
  return FormWith(Open + Cell("C", 0, 0, 1, 10) + Close);
}

std::string RepeaterOf(int Copies, const std::string& Children = "", int CopyWidth = 1) {
  return FormWith("object R: TKorvoRepeater\nWidth = " + std::to_string(Copies * CopyWidth) +
                  "\nHeight = 40\nCount = " + std::to_string(Copies) + "\n" + Children + "end\n");
}

// Hidden temporary pages left beside the page.
std::vector<std::string> TemporaryFiles(const fs::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder))
    if (Entry.path().extension() == ".tmp") Names.push_back(Entry.path().filename().string());
  return Names;
}

// --- The cases --------------------------------------------------------------------------------

// Every case starts in a folder holding form.dfm (SmallForm unless Form says otherwise) and a
// good page.html.
struct HostileCase {
  const char* Name;
  std::vector<std::string> Arguments;
  int Status;
  const char* Message;  // a regular expression for the program's standard error
  std::string Form = SmallForm;
  std::function<void(const fs::path& Folder)> Prepare = {};
  TChildOptions Child = {};
  // What a published page must look like; unset: page.html keeps its bytes.
  std::function<void(const fs::path& Folder)> Published = {};
};

void PrintTo(const HostileCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The page of SmallForm as the program writes it anywhere else.
std::string SmallPage() {
  TTempFolder Folder;
  WriteFile(Folder / "form.dfm", SmallForm);
  const TProgramRun Run = RunPublisher(Folder.Path(), {"form.dfm", "-o", "-"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  return Run.Out;
}

const std::string LongName = std::string(250, 'p') + ".html";  // no room for ".NAME.XXXX.tmp"

const char* const MemoryLimitUnderSanitizer =
    "AddressSanitizer's allocator aborts instead of throwing std::bad_alloc and cannot run under "
    "an address-space limit; the in-process out-of-memory cases cover this build";

class PublishHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(PublishHostile, FailsWithItsStatusAndMessageAndKeepsThePage) {
  const HostileCase& Case = GetParam();
  if (Case.Child.MemoryLimitMb != 0 && AddressSanitizer) GTEST_SKIP() << MemoryLimitUnderSanitizer;
  const TTempFolder Folder;
  WriteFile(Folder / "form.dfm", Case.Form);
  WriteFile(Folder / "page.html", OldPage);
  if (Case.Prepare) Case.Prepare(Folder.Path());

  const TProgramRun Run = RunPublisher(Folder.Path(), Case.Arguments, Case.Child);
  EXPECT_EQ(Run.Status, Case.Status) << Run.Err;
  EXPECT_TRUE(std::regex_search(Run.Err, std::regex(Case.Message))) << Run.Err;
  EXPECT_EQ(Run.Err.find("terminate called"), std::string::npos) << Run.Err;
  if (Case.Published)
    Case.Published(Folder.Path());
  else
    EXPECT_EQ(ReadFile(Folder / "page.html"), OldPage);
  if (fs::is_regular_file(Folder / "form.dfm")) {
    EXPECT_EQ(ReadFile(Folder / "form.dfm"), Case.Form);
  }
  EXPECT_EQ(TemporaryFiles(Folder.Path()), std::vector<std::string>{});
}

const std::vector<std::string> ToPage = {"form.dfm", "-o", "page.html"};

std::vector<std::string> ToPageWith(std::vector<std::string> More) {
  More.insert(More.begin(), ToPage.begin(), ToPage.end());
  return More;
}

// Enough for the program and a small page, far too little for these. AddressSanitizer cannot
// run under it: those cases are skipped there.
const TChildOptions UnderMemoryLimit{.MemoryLimitMb = 384, .Stdout = ""};

// Running out of memory: a failure, never a shorter page.
INSTANTIATE_TEST_SUITE_P(
    OutOfMemory, PublishHostile,
    testing::Values(
        HostileCase{
            .Name = "million_copies",
            .Arguments = ToPage,
            .Status = PublishNotWritten,
            .Message = R"((^|\n)form\.dfm: error: out of memory while generating the page\n)",
            .Form = RepeaterOf(1'000'000),
            .Child = UnderMemoryLimit},
        HostileCase{.Name = "scattered_panel",
                    .Arguments = ToPageWith({"--max-cells", "1000000000"}),
                    .Status = PublishNotWritten,
                    .Message = R"(form\.dfm: error: out of memory while )",
                    .Form = ScatteredPanel(),
                    .Child = UnderMemoryLimit},
        HostileCase{.Name = "nested_repeaters",
                    .Arguments = ToPageWith({"--max-cells", "1000000000000"}),
                    .Status = PublishNotWritten,
                    .Message = R"(form\.dfm: error: out of memory while generating the page)",
                    .Form = NestedRepeaters(26),
                    .Child = UnderMemoryLimit}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Too many cells: refused before the page is made, naming the count and where it comes from.
INSTANTIATE_TEST_SUITE_P(
    CellLimit, PublishHostile,
    testing::Values(
        HostileCase{
            .Name = "scattered_panel",
            .Arguments = ToPage,
            .Status = PublishNotWritten,
            .Message =
                R"(^form\.dfm: error: the page would have up to 16,\d{3},\d{3} table cells, )"
                R"(more than the 10,000,000 allowed \(--max-cells\): P makes 16,008,001 of them )"
                R"(\(2,000 controls with 4,001 column and 4,001 row edges\); .*lining up )",
            .Form = ScatteredPanel()},
        HostileCase{.Name = "nested_repeaters",
                    .Arguments = ToPage,
                    .Status = PublishNotWritten,
                    .Message = R"(: the repeater panel of R26 makes 469,762,048 of them \(1 )"
                               R"(control with 3 column and 2 row edges, written 67,108,864 )"
                               R"(times\); )",
                    .Form = NestedRepeaters(26)},
        HostileCase{.Name = "max_cells_lowered",
                    .Arguments = ToPageWith({"--max-cells", "1000"}),
                    .Status = PublishNotWritten,
                    .Message = R"(up to 3,\d{3} table cells, more than the 1,000 allowed)",
                    .Form = FormWith(ScatteredCells(30))}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Where the page goes.
INSTANTIATE_TEST_SUITE_P(
    Output, PublishHostile,
    testing::Values(
        HostileCase{.Name = "output_is_the_form",
                    .Arguments = {"form.dfm", "-o", "./form.dfm"},
                    .Status = PublishUsage,
                    .Message = R"(^form\.dfm: error: the page would overwrite the form file)"},
        HostileCase{.Name = "output_links_to_the_form",
                    .Arguments = {"form.dfm", "-o", "link.html"},
                    .Status = PublishUsage,
                    .Message = R"(^form\.dfm: error: the page would overwrite the form file)",
                    .Prepare =
                        [](const fs::path& Folder) {
                          fs::create_symlink("form.dfm", Folder / "link.html");
                        }},
        HostileCase{
            .Name = "form_named_like_its_page",
            .Arguments = {"page.html"},
            .Status = PublishUsage,
            .Message = R"(^page\.html: error: the page would overwrite the form file)",
            .Prepare = [](const fs::path& Folder) { WriteFile(Folder / "page.html", OldPage); }},
        HostileCase{.Name = "read_only_page",
                    .Arguments = ToPage,
                    .Status = PublishNotWritten,
                    .Message = R"(^error: Cannot write file "page\.html": the file is read-only)",
                    .Prepare =
                        [](const fs::path& Folder) {
                          fs::permissions(Folder / "page.html",
                                          fs::perms::owner_read | fs::perms::group_read);
                        },
                    .Published =
                        [](const fs::path& Folder) {
                          EXPECT_EQ(ReadFile(Folder / "page.html"), OldPage);
                          EXPECT_EQ(fs::status(Folder / "page.html").permissions(),
                                    fs::perms::owner_read | fs::perms::group_read);
                        }},
        HostileCase{
            .Name = "folder_takes_no_temporary_file",
            .Arguments = {"form.dfm", "-o", LongName},
            .Status = PublishOk,
            .Message = "^$",
            .Prepare = [](const fs::path& Folder) { WriteFile(Folder / LongName, OldPage); },
            .Published =
                [](const fs::path& Folder) {
                  EXPECT_EQ(ReadFile(Folder / LongName), SmallPage());
                }},
        HostileCase{.Name = "standard_output_on_a_full_disk",
                    .Arguments = {"form.dfm", "-o", "-"},
                    .Status = PublishNotWritten,
                    .Message = R"(^standard output: error: cannot write the page: No space )",
                    .Child = {.MemoryLimitMb = 0, .Stdout = "/dev/full"}},
        HostileCase{
            .Name = "form_named_like_an_option",
            .Arguments = {"--", "-x.dfm"},
            .Status = PublishOk,
            .Message = "^$",
            .Prepare = [](const fs::path& Folder) { WriteFile(Folder / "-x.dfm", SmallForm); },
            .Published =
                [](const fs::path& Folder) {
                  EXPECT_EQ(ReadFile(Folder / "-x.html"), SmallPage());
                }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// What is read: a regular file of a sane size, refused at once otherwise.
INSTANTIATE_TEST_SUITE_P(
    Input, PublishHostile,
    testing::Values(
        HostileCase{
            .Name = "form_is_a_directory",
            .Arguments = {"folder.dfm", "-o", "page.html"},
            .Status = PublishBadForm,
            .Message = R"(^folder\.dfm: error: cannot read the form file: it is a )"
                       R"(directory, not a regular file)",
            .Prepare = [](const fs::path& Folder) { fs::create_directory(Folder / "folder.dfm"); }},
        HostileCase{.Name = "form_is_a_fifo",
                    .Arguments = {"fifo.dfm", "-o", "page.html"},
                    .Status = PublishBadForm,
                    .Message = R"(^fifo\.dfm: error: cannot read the form file: it is a FIFO, )",
                    .Prepare =
                        [](const fs::path& Folder) {
                          ASSERT_EQ(::mkfifo((Folder / "fifo.dfm").c_str(), 0644), 0);
                        }},
        HostileCase{.Name = "form_is_dev_zero",
                    .Arguments = {"/dev/zero", "-o", "page.html"},
                    .Status = PublishBadForm,
                    .Message = R"(^/dev/zero: error: cannot read the form file: it is a )"
                               R"(character device, not a regular file)"},
        HostileCase{.Name = "form_is_missing",
                    .Arguments = {"missing.dfm", "-o", "page.html"},
                    .Status = PublishBadForm,
                    .Message = R"(^missing\.dfm: error: cannot open the form file: No such )"},
        HostileCase{
            .Name = "form_too_large",
            .Arguments = {"huge.dfm", "-o", "page.html"},
            .Status = PublishBadForm,
            .Message = R"(^huge\.dfm: error: cannot read the form file: it is larger than 256 MB)",
            .Prepare =
                [](const fs::path& Folder) {
                  // Sparse: no disk space, and refused before a byte is read.
                  WriteFile(Folder / "huge.dfm", "");
                  fs::resize_file(Folder / "huge.dfm", MaxFormFileSize + 1);
                }},
        // A picture past the decoding budget is not decoded: its header's size makes the page,
        // and a warning names it. A GIF of 59 bytes whose canvas is 7,000 x 2,600 pixels, and
        // a genuine PNG of 16,384 x 4,096 pixels in 8 KB (256 MB once decoded).
        HostileCase{.Name = "picture_claims_a_huge_canvas",
                    .Arguments = ToPage,
                    .Status = PublishOk,
                    .Message = R"(form\.dfm: warning: I: picture 'big\.gif' is not decoded: it )"
                               R"(declares 7000 x 2600 pixels, more than the decoding budget)",
                    .Form = FormWith(AutoSizedImage("I", "big.gif")),
                    .Prepare =
                        [](const fs::path& Folder) {
                          CopyPicture("indexed.gif", Folder / "big.gif", [](std::string& Gif) {
                            Gif[6] = char(7000 & 0xFF), Gif[7] = char(7000 >> 8);
                            Gif[8] = char(2600 & 0xFF), Gif[9] = char(2600 >> 8);
                          });
                        },
                    .Published = PageHasImageOf(R"(width="7000" height="2600")")},
        HostileCase{.Name = "picture_past_the_decoding_budget",
                    .Arguments = ToPage,
                    .Status = PublishOk,
                    .Message = R"(warning: I: picture 'huge_canvas\.png' is not decoded: it )"
                               R"(declares 16384 x 4096 pixels)",
                    .Form = FormWith(AutoSizedImage("I", "huge_canvas.png")),
                    .Prepare =
                        [](const fs::path& Folder) {
                          CopyPicture("huge_canvas.png", Folder / "huge_canvas.png");
                        },
                    .Published = PageHasImageOf(R"(width="16384" height="4096")")},
        // An unset variable in a script: never the example page over ./page.html.
        HostileCase{.Name = "form_name_is_empty",
                    .Arguments = {""},
                    .Status = PublishUsage,
                    .Message = R"(^korvo-publish: the form file name is empty\n)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Devices and FIFOs as the page ------------------------------------------------------------

TEST(PublishToDevices, AFifoOrADeviceIsWrittenIntoAndStays) {
  const TTempFolder Folder;
  WriteFile(Folder / "form.dfm", SmallForm);
  // Holding the FIFO open for reading lets the program open it without waiting; the page fits
  // the pipe's buffer.
  ASSERT_EQ(::mkfifo((Folder / "page.fifo").c_str(), 0644), 0);
  const int Reader = ::open((Folder / "page.fifo").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  const TProgramRun Run = RunPublisher(Folder.Path(), {"form.dfm", "-o", "page.fifo"});
  EXPECT_EQ(Run.Status, PublishOk) << Run.Err;
  EXPECT_TRUE(fs::is_fifo(Folder / "page.fifo"));
  std::string Received(65536, '\0');
  const ssize_t Count = ::read(Reader, Received.data(), Received.size());
  ::close(Reader);
  Received.resize(Count > 0 ? static_cast<size_t>(Count) : 0);
  EXPECT_EQ(Received, SmallPage());

  // Device nodes of the null and the full device, made here rather than risking /dev itself.
  if (::mknod((Folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod((Folder / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no device nodes can be made here; the FIFO was tested";
  const TProgramRun Null = RunPublisher(Folder.Path(), {"form.dfm", "-o", "null"});
  EXPECT_EQ(Null.Status, PublishOk) << Null.Err;
  EXPECT_TRUE(fs::is_character_file(Folder / "null"));
  const TProgramRun Full = RunPublisher(Folder.Path(), {"form.dfm", "-o", "full"});
  EXPECT_EQ(Full.Status, PublishNotWritten);
  EXPECT_NE(Full.Err.find("error: Cannot write file \"full\": No space left on device"),
            std::string::npos)
      << Full.Err;
  EXPECT_TRUE(fs::is_character_file(Folder / "full"));
  EXPECT_EQ(TemporaryFiles(Folder.Path()), std::vector<std::string>{});
}

// --- Failures inside the run, in process ------------------------------------------------------

// What the failing parts below raise; set by each case.
std::function<void()>& Failure() {
  static std::function<void()> Raise;
  return Raise;
}

// A cell that fails half way through its lines, as a control does when memory runs out while
// it writes them.
class TFailingCell : public TKorvoCell {
 public:
  using TKorvoCell::TKorvoCell;
  static const TClassInfo& Published() {
    static const auto Info = TClassInfo::Derived<TFailingCell, TKorvoCell>("TFailingCell");
    return Info;
  }
  void GetHtml(TStrings& Strings) override {
    Strings.Add("<p>half");
    Failure()();
  }
};

// A page component that fails while it writes the head of the page.
class TFailingHead : public TKorvoComponent {
 public:
  using TKorvoComponent::TKorvoComponent;
  static const TClassInfo& Published() {
    static const auto Info = TClassInfo::Derived<TFailingHead, TComponent>("TFailingHead");
    return Info;
  }
  void GeneratePart(TKorvoPagePart Part, TStrings& Strings) override { Failure()(); }
};

struct RunFailure {
  const char* Name;
  std::function<void()> Raise;
  std::string Form;
  int Status;
  const char* Message;  // a regular expression; empty: published
};

void PrintTo(const RunFailure& Case, std::ostream* Out) { *Out << Case.Name; }

const std::string FailingCell = "object X: TFailingCell\nWidth = 20\nHeight = 10\nend\n";

class PublishRunFailure : public testing::TestWithParam<RunFailure> {};

TEST_P(PublishRunFailure, IsAStatusAndAMessageAndLeavesThePage) {
  const RunFailure& Case = GetParam();
  RegisterKorvoClasses();
  RegisterClass(TFailingCell::Published());
  RegisterClass(TFailingHead::Published());
  Failure() = Case.Raise;
  const TTempFolder Folder;
  WriteFile(Folder / "form.dfm", Case.Form);
  WriteFile(Folder / "page.html", OldPage);
  TPublishOptions Options;
  Options.FormFile = (Folder / "form.dfm").string();
  Options.Output = (Folder / "page.html").string();
  std::ostringstream Out, Err;
  const int Status = RunPublish(Options, {}, Out, Err);
  Failure() = nullptr;

  EXPECT_EQ(Status, Case.Status) << Err.str();
  if (Case.Status == PublishOk) {
    // Any other failure of a control costs only its own cell's content.
    EXPECT_NE(ReadFile(Folder / "page.html").find("<p>half</td>"), std::string::npos);
    return;
  }
  EXPECT_TRUE(std::regex_search(Err.str(), std::regex(Case.Message))) << Err.str();
  EXPECT_EQ(ReadFile(Folder / "page.html"), OldPage);
  EXPECT_EQ(TemporaryFiles(Folder.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PublishRunFailure,
    testing::Values(RunFailure{"cell_out_of_memory", [] { throw std::bad_alloc(); },
                               FormWith(FailingCell), PublishNotWritten,
                               R"(form\.dfm: error: out of memory while generating the page)"},
                    RunFailure{"cell_in_a_panel_too_long",
                               [] { throw std::length_error("basic_string::_M_create"); },
                               FormWith("object P: TKorvoPanel\n" + FailingCell + "end\n"),
                               PublishNotWritten,
                               R"(form\.dfm: error: out of memory while generating the page)"},
                    RunFailure{"cell_in_a_repeater_out_of_memory", [] { throw std::bad_alloc(); },
                               RepeaterOf(4, FailingCell), PublishNotWritten,
                               R"(form\.dfm: error: out of memory while generating the page)"},
                    RunFailure{"head_raises_a_standard_exception",
                               [] { throw std::runtime_error("the head broke"); },
                               FormWith("object H: TFailingHead\nend\n"), PublishNotWritten,
                               R"(form\.dfm: error: the head broke)"},
                    RunFailure{"cell_raises_an_error",
                               [] { throw std::runtime_error("no content"); },
                               FormWith(FailingCell), PublishOk, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- The count, and the design check below the limit ------------------------------------------

TEST(PageCells, ManyCellsAreOneDesignWarningNamingTheTableThatMakesThem) {
  RegisterKorvoClasses();
  TFormReadOptions Options;
  Options.FileName = "form.dfm";
  // 10 scattered cells, 21 x 21 edges in a 40 x 40 panel, in 5,000 copies: 2,210,000 cells
  // from one small panel.
  TForm Many(nullptr);
  ReadRootComponent(Many, RepeaterOf(5000, ScatteredCells(10), 40), Options);
  const TPageCells Count = CountPageCells(Many);
  EXPECT_EQ(Count.Largest.Cells, uint64_t{5000} * (21 * 21 + 1));
  EXPECT_EQ(Count.Largest.Copies, 5000u);
  int Findings = 0;
  for (const TDesignFinding& Finding : CheckDesign(Many)) {
    if (Finding.Cause != dcManyCells) continue;
    ++Findings;
    EXPECT_EQ(Finding.Message.rfind("the page will have up to 2,210,006 table cells: ", 0), 0u)
        << Finding.Message;
    EXPECT_NE(Finding.Message.find("the repeater panel of R makes 2,210,000 of them (10 controls "
                                   "with 21 column and 21 row edges, written 5,000 times)"),
              std::string::npos)
        << Finding.Message;
  }
  EXPECT_EQ(Findings, 1);

  TForm Few(nullptr);
  ReadRootComponent(Few, RepeaterOf(100, ScatteredCells(10), 40), Options);
  for (const TDesignFinding& Finding : CheckDesign(Few)) EXPECT_NE(Finding.Cause, dcManyCells);
}

TEST(PageCells, CountsSaturateInsteadOfWrapping) {
  RegisterKorvoClasses();
  TFormReadOptions Options;
  Options.FileName = "form.dfm";
  // Three repeaters of 2^31 - 1 copies, one inside the other: about 2^93 copies.
  std::string Repeaters;
  for (int Level = 1; Level <= 3; ++Level)
    Repeaters += "object R" + std::to_string(Level) +
                 ": TKorvoRepeater\nWidth = 2147483647\nHeight = 10\nCount = 2147483647\n";
  TForm Deep(nullptr);
  ReadRootComponent(Deep, FormWith(Repeaters + "end\nend\nend\n"), Options);
  const TPageCells Count = CountPageCells(Deep);
  EXPECT_EQ(Count.Total, UINT64_MAX);
  EXPECT_EQ(CellCountText(Count.Total), "more than 18,446,744,073,709,551,615");
}

}  // namespace
