/*
 * Turns command-line arguments into options, then publishes one form as an HTML page and reports
 * the outcome as an exit status. The parser runs first and fills TPublishOptions; the run reads
 * the form, picks a generator from it or makes one, prints design warnings, writes the page and,
 * if asked, has a browser check it. In those options an empty string means "not given", and each
 * step chooses its own default from that.
 */
#include "tools/PublishCommand.h"

#include <memory>
#include <ostream>

#include "demo/Page.h"
#include "demo/PageFormResource.h"
#include "kit/KorvoChecks.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "tools/BrowserVerify.h"

// Option names, defaults and exit statuses are written out here by hand, so a change in the parser
// or in RunPublish needs the same change in this text.
const char* PublishUsageText() {
  return "usage: korvo-publish [FORM.dfm] [-o OUT.html | -o -] [--generator NAME] [--verify]\n"
         "\n"
         "Publishes a form file as a static HTML page, without a display.\n"
         "\n"
         "  FORM.dfm          the form file; without it, the built-in example page is\n"
         "                    published (with its free HTML block empty)\n"
         "  -o OUT.html       where the page goes; '-' writes it to standard output. By default\n"
         "                    beside the form file with the extension .html (page.html in the\n"
         "                    working folder for the example page). The page is written whole or\n"
         "                    not at all: an existing file is replaced only by a complete page.\n"
         "  --generator NAME  publish with that generator; by default the form's first\n"
         "                    TKorvoHtmlGenerator, or a temporary one over the whole form\n"
         "  --verify          render the written page in Chromium (in a window as wide as the\n"
         "                    page table needs) and compare every table cell with where the\n"
         "                    form puts it\n"
         "  --help            this text\n"
         "\n"
         "The form is read into a plain form, whatever its class; handlers it names are reported\n"
         "as warnings and left unassigned. Design problems that keep a table from reproducing the\n"
         "form (overlaps, negative coordinates, children past their container, content too large\n"
         "for its cell in the display font or in the font a browser draws it in, rows without a\n"
         "height) are reported as warnings; the page is unchanged.\n"
         "\n"
         "Exit status: 0 published; 1 wrong usage; 2 the form file cannot be read; 3 the page\n"
         "cannot be generated or written; with --verify also 4 cells are off, 5 no browser is\n"
         "installed, 6 the browser could not render the page.\n";
}

// On false, Error holds the reason and Options may be partly filled from the arguments before the
// bad one. A repeated option overwrites the earlier value, while a second form file is refused.
bool ParsePublishArguments(const std::vector<std::string>& Arguments, TPublishOptions& Options,
                           std::string& Error) {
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
    if (A == "--help" || A == "-h") {
      Options.Help = true;
    } else if (A == "-o" || A == "--output") {
      if (!Value(Options.Output)) return false;
    } else if (A == "--generator") {
      if (!Value(Options.Generator)) return false;
    } else if (A == "--verify") {
      // A lone "-" fails the length test below and counts as a form file name.
      Options.Verify = true;
    } else if (A.size() > 1 && A[0] == '-') {
      Error = "unknown option " + A;
      return false;
    } else if (Options.FormFile.empty()) {
      Options.FormFile = A;
    } else {
      Error = "more than one form file: " + Options.FormFile + ", " + A;
      return false;
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (Options.Verify && Options.Output == "-") {
    Error = "--verify needs the page in a file, not on standard output";
    return false;
  }
  return true;
}

namespace {

// The form to publish: the file read into a plain form, or the example page.
std::unique_ptr<TForm> ReadForm(const TPublishOptions& Options, std::ostream& Err) {
  if (Options.FormFile.empty()) {
    auto Page = std::make_unique<TPageForm>(nullptr);
    Page->LoadDesign();
    return Page;
  }
  auto Form = std::make_unique<TForm>(nullptr);
  TFormReadOptions Read;
  // Warnings go out as they are found and reading goes on; an exception instead leaves for
  // RunPublish, which returns PublishBadForm.
  Read.OnWarning = [&Err](const std::string& Message) { Err << Message << "\n"; };
  ReadRootComponentFile(*Form, Options.FormFile, Read);
  return Form;
}

// Takes the first match in component order; an empty Name matches the first generator of all. The
// form keeps the result, which is null when nothing matches.
TKorvoHtmlGenerator* FindGenerator(TForm& Form, const std::string& Name) {
  for (int I = 0; I < Form.ComponentCount(); ++I) {
    auto* Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form.Components(I));
    if (Generator != nullptr && (Name.empty() || SameText(Generator->Name(), Name)))
      return Generator;
  }
  return nullptr;
}

// "forms/a.dfm" without -o gives "forms/a.html"; "-" passes through unchanged for RunPublish to
// recognise.
std::string DefaultOutput(const TPublishOptions& Options) {
  if (!Options.Output.empty()) return Options.Output;
  return Options.FormFile.empty() ? "page.html" : ChangeFileExt(Options.FormFile, ".html");
}

}  // namespace

int RunPublish(const TPublishOptions& Options, std::ostream& Out, std::ostream& Err) {
  // Comes before reading, so that the classes are registered when the form file names them.
  RegisterKorvoClasses();
  const std::string FormName = Options.FormFile.empty() ? PageFormFileName : Options.FormFile;
  std::unique_ptr<TForm> Form;
  try {
    Form = ReadForm(Options, Err);
  } catch (const Exception& E) {
    Err << E.Message() << "\n";
    return PublishBadForm;
  }

  TKorvoHtmlGenerator* Generator = FindGenerator(*Form, Options.Generator);
  // A name that was asked for and not found ends the run; only a run without a name may fall back
  // to the default generator below.
  if (Generator == nullptr && !Options.Generator.empty()) {
    Err << FormName << ": error: no TKorvoHtmlGenerator named " << Options.Generator << "\n";
    return PublishUsage;
  }
  if (Generator == nullptr) {
    Err << FormName
        << ": warning: no TKorvoHtmlGenerator on the form; publishing the whole "
           "form with a default one\n";
    Generator = new TKorvoHtmlGenerator(Form.get());
  }

  // Findings are only printed: they change neither the page nor the exit status.
  for (const TDesignFinding& Finding : CheckDesign(Generator->ContainerControl()))
    Err << FormName << ": warning: " << Finding.Message << "\n";

  const std::string Output = DefaultOutput(Options);
  // Generating and writing share one handler, so a failure in either returns PublishNotWritten.
  try {
    const TStrings& Page = *Generator->Generate();
    if (Output == "-")
      Out << Page.Text();
    else
      ReplaceFileWithLines(Page, Output);
  } catch (const Exception& E) {
    Err << Output << ": error: " << E.Message() << "\n";
    return PublishNotWritten;
  }
  if (!Options.Verify) return PublishOk;
  // Reads the page back by file name, so it has to follow the write; its result becomes the exit
  // status.
  return VerifyPageInBrowser(Output, *Generator, Out);
}
