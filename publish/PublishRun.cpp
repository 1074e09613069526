/*
 * Turns the command line into options and carries out a publishing run. ParsePublishArguments
 * fills TPublishOptions and refuses combinations that do not go together; RunPublish then hands
 * over to the watch, to the page batch or to a single TPublishRun. The batch comes back here for
 * each of its pages, through RunPublish for a form or PublishPreparedForm for a record. A single
 * run goes through fixed steps: read the form, find its generator, load pictures, count cells,
 * check the design, write and, if asked, verify. Each ends in an exit status, with messages on
 * Err.
 */
#include "publish/PublishRun.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>

#include "kit/KorvoCarriedFonts.h"
#include "kit/KorvoCellCount.h"
#include "kit/KorvoChecks.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoPictures.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/BrowserVerify.h"
#include "publish/PageBatch.h"
#include "publish/WatchRun.h"

// The text is one fixed string: the default of 10000000 cells, the option names and the exit
// statuses are written out here and follow no constant, so a change to any of them has to be made
// here as well.
const char* PublishUsageText() {
  return "usage: korvo-publish [options] [--] [FORM.dfm ...]\n"
         "options: [-o OUT.html | -o - | -o DIR/ | -o PATTERN] [--generator NAME]\n"
         "         [--max-cells N] [--carry-fonts] [--verify [--browser chromium|firefox|all]]\n"
         "         [--set PATH=VALUE ...] [--data FILE [--strict]] [-j N] [--watch]\n"
         "\n"
         "Publishes a form file as a static HTML page, without a display.\n"
         "\n"
         "  FORM.dfm          the form file, a regular file of at most 256 MB; without it, the\n"
         "                    built-in example page is published (with its free HTML block empty)\n"
         "  -o OUT.html       where the page goes; '-' writes it to standard output. By default\n"
         "                    beside the form file with the extension .html (page.html in the\n"
         "                    working folder for the example page). The page is written whole or\n"
         "                    not at all: an existing file is replaced only by a complete page.\n"
         "                    A device or FIFO (/dev/stdout, /dev/null) is written into, never\n"
         "                    replaced. A read-only page is not replaced. A page in a folder\n"
         "                    that takes no new file is written in place. The page never\n"
         "                    replaces the form file itself.\n"
         "  --generator NAME  publish with that generator; by default the form's first\n"
         "                    TKorvoHtmlGenerator, or a temporary one over the whole form\n"
         "  --max-cells N     the most table cells the page may have (default 10000000). The\n"
         "                    cells are counted before the page is made: every distinct column\n"
         "                    edge times every distinct row edge of each table, times the copies\n"
         "                    of the repeaters around it. Controls whose edges line up share\n"
         "                    columns and rows.\n"
         "  --carry-fonts     the page carries the fonts it was measured with: the font files\n"
         "                    are copied into OUT_files/fonts/ beside the page, and its style\n"
         "                    element draws every text in them at the size it was measured at\n"
         "                    (the generator's CarryFonts, for this run; the form is unchanged)\n"
         "  --verify          render the written page in Chromium (in a window as wide as the\n"
         "                    page table needs) and compare every table cell with where the\n"
         "                    form puts it\n"
         "  --browser NAME    the browser --verify renders in: chromium (the default), firefox\n"
         "                    (Firefox ESR) or all (both, each reported on its own)\n"
         "  --set PATH=VALUE  set a property after the form is read, as a program sets it at run\n"
         "                    time: --set \"KorvoLabel1.Caption='Hello'\" --set\n"
         "                    KorvoRepeater1.Count=5. The value is written as in a form file.\n"
         "                    Repeatable; applied in order, to every form and record\n"
         "  --data FILE       one page per record of FILE, a JSON array of objects or JSON Lines.\n"
         "                    A record's keys are property paths as --set takes them; a key\n"
         "                    naming a repeater holds an array of objects, one per copy, with\n"
         "                    paths of its children. -o is then a pattern: {FIELD} is a\n"
         "                    record's field, {n} its number from 1 (default FORM-{n}.html).\n"
         "                    A bad record is named and skipped with a warning\n"
         "  --strict          a bad record stops the run before any page is written\n"
         "  FORM.dfm ...      several forms: each page goes beside its form, or into the folder\n"
         "                    -o DIR/ names (DIR/FORM.html)\n"
         "  -j N              publish the pages of several forms or records in N processes\n"
         "  --watch           publish, then again whenever the form, a picture it shows or the\n"
         "                    data file changes, one line each; Ctrl+C ends it. A form that\n"
         "                    cannot be read leaves the last good page\n"
         "  --help            this text\n"
         "  --                the arguments after it are not options (a form named -x.dfm)\n"
         "\n"
         "The form is read into a plain form, whatever its class; handlers it names are reported\n"
         "as warnings and left unassigned. Design problems that keep a table from reproducing the\n"
         "form (overlaps, negative coordinates, children past their container, content too large\n"
         "for its cell in the display font or in the font a browser draws it in (a warning that\n"
         "holds in one browser only names it), rows without a\n"
         "height, over a million cells) and controls the page leaves out (no size, a repeater\n"
         "with more copies than pixels, a control inside one that holds none) or cuts at the\n"
         "32-bit coordinates are reported as warnings, the first 20 of each kind in full and the\n"
         "rest in one line that counts them; the page is unchanged.\n"
         "\n"
         "Exit status: 0 published; 1 wrong usage, or the page would overwrite the form file;\n"
         "2 the form file or the data file cannot be read, or --set or a record under --strict\n"
         "names no property or a value it refuses; 3 the page cannot be generated or written\n"
         "(too many cells, out of memory, a failed write, standard output included); with\n"
         "--verify also 4 cells are off, 5 no browser is installed, 6 the browser could not\n"
         "render the page (with --browser all, the worst of the two: 6, then 5, then 4). A run\n"
         "of several pages exits with the highest status of its pages. Interrupted (SIGINT,\n"
         "SIGTERM): 130 or 143, with no temporary file, folder or browser left behind.\n";
}

namespace {

// A positive decimal count, nothing else.
bool ParseCount(const std::string& Text, uint64_t& Value) {
  const char* End = Text.data() + Text.size();
  // from_chars takes no leading space or plus sign and reports a number too large for 64 bits as
  // an error. Comparing Stop with End refuses a tail, as in "12x", and the last test refuses 0.
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
  return Error == std::errc() && Stop == End && Value > 0;
}

// Declared ahead because ParsePublishArguments ends with it, while its definition stands further
// down in the same unnamed namespace.
bool CheckRunOptions(const TPublishOptions& Options, std::string& Error);

// The names are matched exactly, in lower case, and Engines keeps its value when the name is
// unknown.
bool ParseBrowsers(const std::string& Name, TBrowserEngines& Engines) {
  if (Name == "chromium")
    Engines = {beChromium};
  else if (Name == "firefox")
    Engines = {beFirefox};
  else if (Name == "all")
    Engines = AllBrowserEngines;
  else
    return false;
  return true;
}

}  // namespace

// Stops at the first wrong argument with Error set, and Options then holds what was read up to
// there. An option given twice keeps its last value, while --set and form files add up. Rules
// between options are tested after the loop, so that their order on the command line does not
// matter.
bool ParsePublishArguments(const std::vector<std::string>& Arguments, TPublishOptions& Options,
                           std::string& Error) {
  bool OptionsEnded = false, BrowserNamed = false;
  for (size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& A = Arguments[I];
    auto Value = [&](std::string& Into) {
      if (I + 1 >= Arguments.size() || Arguments[I + 1].empty()) {
        Error = A + " needs a value";
        return false;
      }
      Into = Arguments[++I];
      return true;
    };
    // A lone "-" is too short to be an option and counts as a form file name, as does everything
    // after "--".
    const bool Option = !OptionsEnded && A.size() > 1 && A[0] == '-';
    if (Option && A == "--") {
      OptionsEnded = true;
    } else if (Option && (A == "--help" || A == "-h")) {
      Options.Help = true;
    } else if (Option && (A == "-o" || A == "--output")) {
      if (!Value(Options.Output)) return false;
    } else if (Option && A == "--generator") {
      if (!Value(Options.Generator)) return false;
    } else if (Option && A == "--max-cells") {
      std::string Count;
      if (!Value(Count)) return false;
      if (!ParseCount(Count, Options.MaxCells)) {
        Error = "--max-cells needs a positive whole number, not " + Count;
        return false;
      }
    } else if (Option && A == "--set") {
      std::string Text;
      if (!Value(Text)) return false;
      TPropertySetting Setting;
      if (!ParsePropertySetting(Text, Setting)) {
        Error = "--set takes PATH=VALUE, not " + Text;
        return false;
      }
      Options.Settings.push_back(Setting);
    } else if (Option && A == "--data") {
      if (!Value(Options.DataFile)) return false;
    } else if (Option && A == "--strict") {
      Options.Strict = true;
    } else if (Option && (A == "-j" || A == "--jobs")) {
      std::string Count;
      uint64_t Jobs = 0;
      if (!Value(Count)) return false;
      // The limit is tested while the count still has 64 bits. Cast to a 32-bit unsigned first,
      // 4294967297 would become 1 and pass.
      if (!ParseCount(Count, Jobs) || Jobs > MaxPublishJobs) {
        Error = "-j needs a whole number from 1 to " + std::to_string(MaxPublishJobs) + ", not " +
                Count;
        return false;
      }
      Options.Jobs = static_cast<unsigned>(Jobs);
    } else if (Option && A == "--watch") {
      Options.Watch = true;
    } else if (Option && A == "--carry-fonts") {
      Options.CarryFonts = true;
    } else if (Option && A == "--verify") {
      Options.Verify = true;
    } else if (Option && A == "--browser") {
      std::string Name;
      if (!Value(Name)) return false;
      if (!ParseBrowsers(Name, Options.Browsers)) {
        Error = "--browser takes chromium, firefox or all, not " + Name;
        return false;
      }
      BrowserNamed = true;
    } else if (Option) {
      Error = "unknown option " + A;
      return false;
    } else if (A.empty()) {
      // An unset variable in a script, never the example page.
      Error = "the form file name is empty";
      return false;
    } else {
      // FormFile is the first form and FormFiles holds all of them, the first included, so a run
      // of one form has both set and a run of the example form has neither.
      if (Options.FormFiles.empty()) Options.FormFile = A;
      Options.FormFiles.push_back(A);
    }
  }
  // A separate flag is needed because chromium is also the default: the engines in Options do not
  // show whether --browser was given.
  if (BrowserNamed && !Options.Verify) {
    Error = "--browser chooses the browser of --verify, which is not given";
    return false;
  }
  if (Options.CarryFonts && Options.Output == "-") {
    Error = "--carry-fonts needs the page in a file, to put its fonts beside it";
    return false;
  }
  if (Options.Verify && Options.Output == "-") {
    Error = "--verify needs the page in a file, not on standard output";
    return false;
  }
  return CheckRunOptions(Options, Error);
}

namespace {

// The options of runs of many pages and of --watch that go together, once all are read.
bool CheckRunOptions(const TPublishOptions& Options, std::string& Error) {
  // One form with -o DIR/ does not count as many pages here, although IsPageBatch sends it through
  // the batch. It may therefore be combined with --verify, and the batch's single page is verified
  // by its own run.
  const bool ManyPages = Options.FormFiles.size() > 1 || !Options.DataFile.empty();
  if (Options.Verify && (ManyPages || Options.Watch)) {
    Error = "--verify checks one page: not with --data, --watch or several forms";
    return false;
  }
  // A batch makes files: it compares its outputs as paths and gives them folders, and RunPageBatch
  // is not even handed the output stream.
  if (ManyPages && Options.Output == "-") {
    Error = "several pages cannot all go to standard output (-o -)";
    return false;
  }
  // --data without any form passes this test, and the records then fill the example form.
  if (!Options.DataFile.empty() && Options.FormFiles.size() > 1) {
    Error = "--data fills one form, and " + std::to_string(Options.FormFiles.size()) + " are named";
    return false;
  }
  if (Options.Strict && Options.DataFile.empty()) {
    Error = "--strict is about the records of --data, which is not given";
    return false;
  }
  if (Options.Watch && Options.FormFile.empty()) {
    Error = "--watch needs a form file to watch";
    return false;
  }
  return true;
}

}  // namespace

// An empty result means that the page is within the limit. The limit itself is still allowed: with
// 10000000, a page of 10000000 cells passes and one of 10000001 is refused, with the largest table
// named in the message.
std::string CellLimitError(const TWinControl& Container, uint64_t MaxCells) {
  const TPageCells Cells = CountPageCells(Container);
  if (Cells.Total <= MaxCells) return {};
  return "the page would have up to " + CellCountText(Cells.Total) +
         " table cells, more than the " + CellCountText(MaxCells) +
         " allowed (--max-cells): " + LargestTableText(Cells);
}

namespace {

// The form to publish: the file read into a plain form, or the example form.
std::unique_ptr<TForm> ReadForm(const TPublishOptions& Options, const TExampleForm& Example,
                                std::ostream& Err) {
  if (Options.FormFile.empty()) return Example.Create();
  auto Form = std::make_unique<TForm>(nullptr);
  TFormReadOptions Read;
  Read.OnWarning = [&Err](const std::string& Message) { Err << Message << "\n"; };
  // A caller that already holds the form's text gives it in FormText, and the file is then not
  // opened. Text carries no name of its own, so FileName is passed beside it.
  if (Options.FormText) {
    Read.FileName = Options.FormFile;
    ReadRootComponent(*Form, *Options.FormText, Read);
  } else {
    ReadRootComponentFile(*Form, Options.FormFile, Read);
  }
  return Form;
}

std::string DefaultOutput(const TPublishOptions& Options) {
  // An output the user named comes first. Otherwise forms/a.dfm gives forms/a.html beside the
  // form, and the example form gives page.html in the working folder.
  if (!Options.Output.empty()) return Options.Output;
  return Options.FormFile.empty() ? "page.html" : ChangeFileExt(Options.FormFile, ".html");
}

// Whether the page would be written over the form: the same file by device and inode, whatever
// the names (./x and x, a link to it).
bool WouldOverwriteForm(const TPublishOptions& Options, const std::string& Output) {
  // The example form has no file that could be overwritten, and standard output is no file name.
  if (Options.FormFile.empty() || Output == "-") return false;
  std::error_code Error;
  // A page that does not exist yet cannot be the form, so a failed comparison counts as no. The
  // error_code overload is what keeps it from throwing.
  return std::filesystem::equivalent(Options.FormFile, Output, Error) && !Error;
}

// Standard output may be a full disk or a closed pipe: the page is written only once it is
// flushed without an error.
void WriteToStream(const TStrings& Page, std::ostream& Out) {
  // Cleared so that the message below cannot give the reason of some earlier, unrelated failure;
  // if the stream fails without setting errno, the message goes without a reason.
  errno = 0;
  Out << Page.Text();
  // The text may still sit in the stream's buffer, and a full disk would then show only after the
  // run had reported success.
  Out.flush();
  if (!Out)
    throw EStreamError(std::string("cannot write the page") +
                       (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

// The generator's CarryFonts and PageFileName for one run, restored when the run ends.
class TCarryFontsScope {
 public:
  // The old values are stored by the initialisers before the body changes anything, and the
  // destructor puts them back on every way out, exceptions included. The generator has to outlive
  // this object.
  TCarryFontsScope(TKorvoHtmlGenerator& Generator, bool Carry, const std::string& PageFileName)
      : FGenerator(Generator),
        FCarried(Generator.CarryFonts()),
        FPageFileName(Generator.PageFileName()) {
    // The option can only switch carrying on: a generator that already has CarryFonts set keeps it
    // without --carry-fonts.
    FGenerator.SetCarryFonts(FCarried || Carry);
    FGenerator.SetPageFileName(PageFileName == "-" ? std::string() : PageFileName);
  }
  ~TCarryFontsScope() {
    FGenerator.SetCarryFonts(FCarried);
    FGenerator.SetPageFileName(FPageFileName);
  }
  TCarryFontsScope(const TCarryFontsScope&) = delete;
  TCarryFontsScope& operator=(const TCarryFontsScope&) = delete;

 private:
  TKorvoHtmlGenerator& FGenerator;
  const bool FCarried;
  const std::string FPageFileName;
};

// One run after the arguments are read. Step says what the run is doing, for a failure that
// tells no more than its kind (out of memory).
class TPublishRun {
 public:
  // Form, when given, is published instead of the one Options names.
  TPublishRun(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
              std::ostream& Err, TForm* Form = nullptr)
      : FOptions(Options),
        FExample(Example),
        FGivenForm(Form),
        FOut(Out),
        FErr(Err),
        FFormName(Options.FormFile.empty() ? Example.FileName : Options.FormFile),
        FOutput(DefaultOutput(Options)) {}

  // Publish handles the failures it expects while reading and writing; other standard exceptions,
  // such as std::bad_alloc while the cells are counted, end here. FStep completes the sentence, as
  // in "out of memory while counting the page's cells", so each step's text has to read well after
  // "while".
  int Run() {
    try {
      return Publish();
    } catch (const std::exception& E) {
      FErr << FFormName << ": error: "
           << (IsResourceExhaustion(E) ? "out of memory while " + FStep : std::string(E.what()))
           << "\n";
      return PublishNotWritten;
    }
  }

 private:
  // Lets go of a form without freeing it, for a program that ends with the run.
  struct TLeaveAtExit {
    // A reference to the owner, not a copy of the pointer, so that release works on the very
    // object that would free the form. For a form given by the caller that owner is empty, and
    // nothing happens.
    std::unique_ptr<TForm>& Form;
    bool Leave;
    ~TLeaveAtExit() {
      if (Leave) (void)Form.release();
    }
  };

  int Publish() {
    if (FOptions.FormFile.empty() && !FExample.Create) {
      FErr << "error: no form file named, and no example form to publish instead\n";
      return PublishUsage;
    }
    // Tested before the form is read and long before the page is written, so a wrong -o costs
    // nothing and leaves the form file untouched.
    if (WouldOverwriteForm(FOptions, FOutput)) {
      FErr << FFormName << ": error: the page would overwrite the form file; name another "
           << "page with -o\n";
      return PublishUsage;
    }
    RegisterKorvoClasses();
    FStep = "reading the form";
    std::unique_ptr<TForm> ReadOne;
    // A given form is taken as it stands: neither read nor given the --set properties, which its
    // caller has to apply beforehand.
    if (FGivenForm == nullptr) {
      try {
        ReadOne = ReadForm(FOptions, FExample, FErr);
        FStep = "setting the run-time properties";
        ApplyPropertySettings(*ReadOne, FOptions.Settings);
      } catch (const ERunTimeProperty& E) {
        FErr << FFormName << ": error: " << E.Message() << "\n";
        return PublishBadForm;
      } catch (const Exception& E) {
        FErr << E.Message() << "\n";
        return PublishBadForm;
      }
    }
    // Declared after the form, so that it runs first, also on an early return.
    const TLeaveAtExit LeaveAtExit{ReadOne, FOptions.LeaveFormAtExit};
    TForm* Form = FGivenForm != nullptr ? FGivenForm : ReadOne.get();
    // Without --generator the name is empty and the first generator on the form is taken.
    TKorvoHtmlGenerator* Generator = FindGenerator(*Form, FOptions.Generator);
    // Declared after ReadOne, so it is destroyed before the form it was made for. The CarryFonts
    // scope comes later still and restores the generator's settings while the generator exists.
    // Changing the order of these locals would break that.
    std::unique_ptr<TKorvoHtmlGenerator> DefaultGenerator;  // leaves the form with the run
    // A generator asked for by name is never replaced by the default one, since the page could
    // then cover a different part of the form.
    if (Generator == nullptr && !FOptions.Generator.empty()) {
      FErr << FFormName << ": error: no TKorvoHtmlGenerator named " << FOptions.Generator << "\n";
      return PublishUsage;
    }
    if (Generator == nullptr) {
      FErr << FFormName
           << ": warning: no TKorvoHtmlGenerator on the form; publishing the whole "
              "form with a default one\n";
      DefaultGenerator = std::make_unique<TKorvoHtmlGenerator>(Form);
      Generator = DefaultGenerator.get();
    }
    // The pictures a paint would read: a form that is never shown still gets their sizes.
    FStep = "reading the pictures";
    // A picture that fails to load is only a warning, and the run goes on without stopping for it.
    for (const TPictureFailure& Failure : UpdatePictures(Generator->ContainerControl()))
      FErr << FFormName << ": warning: " << Failure.Message << "\n";
    // Counted before anything builds a table: the design checks build every one of them too.
    FStep = "counting the page's cells";
    if (!WithinCellLimit(Generator->ContainerControl())) return PublishNotWritten;
    // --carry-fonts is for this run only: a designer's form keeps its setting.
    const TCarryFontsScope CarryFonts(*Generator, FOptions.CarryFonts, FOutput);
    FStep = "checking the design";
    // The scope above has already set CarryFonts, so the checks judge the texts with the setting
    // this run publishes with, not the one stored on the form. Findings are warnings and do not
    // change the exit status.
    for (const TDesignFinding& Finding :
         CheckDesign(Generator->ContainerControl(), {.CarriedFonts = Generator->CarryFonts()}))
      FErr << FFormName << ": warning: " << Finding.Message << "\n";
    // The browsers render the file at FOutput, so verification has to follow a successful write.
    // Its report goes to FOut, unlike the warnings and errors of the other steps.
    if (const int Status = Write(*Generator); Status != PublishOk) return Status;
    if (!FOptions.Verify) return PublishOk;
    FStep = "verifying the page";
    return VerifyPageInBrowsers(FOutput, *Generator, FOptions.Browsers, FOut);
  }

  bool WithinCellLimit(const TWinControl& Container) {
    // An empty text is the sign for a page within the limit; otherwise the text is completed with
    // the form's name and printed here.
    const std::string Error = CellLimitError(Container, FOptions.MaxCells);
    if (Error.empty()) return true;
    FErr << FFormName << ": error: " << Error << "\n";
    return false;
  }

  int Write(TKorvoHtmlGenerator& Generator) {
    // Failures in generating and in writing both end as PublishNotWritten, for a file as well as
    // for standard output.
    try {
      FStep = "generating the page";
      if (FOutput == "-") {
        const TStrings& Page = *Generator.Generate();
        // ParsePublishArguments refuses --carry-fonts together with -o -, so on a command line run
        // the fonts come from the generator's own CarryFonts setting. That is worth a warning but
        // does not stop the page.
        if (!Generator.CarriedFonts().Files.empty())
          FErr << FFormName << ": warning: the page carries fonts, but standard output has no "
               << "folder beside it to put them in; the page names them all the same\n";
        WriteToStream(Page, FOut);
      } else {
        // The kit's publish call, as every program publishes; the pictures were brought up to
        // date before the checks, so it finds none left to report.
        for (const TPictureFailure& Failure : Generator.Publish(FOutput))
          FErr << FFormName << ": warning: " << Failure.Message << "\n";
      }
    } catch (const Exception& E) {
      // The publish call's message names the page it did not write (Cannot write file "..."),
      // so only standard output, which it cannot name, is named here.
      FErr << (FOutput == "-" ? "standard output: " : "") << "error: " << E.Message() << "\n";
      return PublishNotWritten;
    }
    return PublishOk;
  }

  // Options, example and streams are kept by reference and have to live as long as the run; the
  // two names below are copies.
  const TPublishOptions& FOptions;
  const TExampleForm& FExample;
  TForm* const FGivenForm;
  std::ostream& FOut;
  std::ostream& FErr;
  const std::string FFormName;
  const std::string FOutput;
  // Set before each longer step and read only by Run, when an exception has left Publish.
  std::string FStep = "starting";
};

}  // namespace

// Watch is tested first, so a watched run with --data goes to the watch and not straight to the
// batch. A caller that wants exactly one page has to clear Watch, DataFile and FormFiles, as the
// batch does for each of its pages.
int RunPublish(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
               std::ostream& Err) {
  if (Options.Watch) return WatchAndPublish(Options, Example, Out, Err);
  if (IsPageBatch(Options)) return RunPageBatch(Options, Example, Err);
  return TPublishRun(Options, Example, Out, Err).Run();
}

// Goes straight to a single run, whatever Options say about watching, data or several forms. The
// form stays the caller's: it is not freed here, and LeaveFormAtExit does not touch it.
int PublishPreparedForm(TForm& Form, const TPublishOptions& Options, const TExampleForm& Example,
                        std::ostream& Out, std::ostream& Err) {
  return TPublishRun(Options, Example, Out, Err, &Form).Run();
}

int PublishForm(TForm& Form, const TPublishOptions& Options, std::ostream& Out, std::ostream& Err) {
  // A named local and not a temporary in the call below, so it is plain that the reference the run
  // keeps stays valid until Run returns.
  const TExampleForm NoExample;
  return TPublishRun(Options, NoExample, Out, Err, &Form).Run();
}

// Looks through the form's own component list in order and compares names without regard to case.
// An empty name accepts the first generator found. Null means that there is none, and the caller
// decides whether that is an error or calls for a default one.
TKorvoHtmlGenerator* FindGenerator(TForm& Form, const std::string& Name) {
  for (int I = 0; I < Form.ComponentCount(); ++I) {
    auto* Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form.Components(I));
    if (Generator != nullptr && (Name.empty() || SameText(Generator->Name(), Name)))
      return Generator;
  }
  return nullptr;
}
