// The publish run of korvo-publish: reads a form file (or the program's example form), publishes it
// with its generator and writes the page, headless. The command line and the run are kept apart
// from main() so that tests drive them with their own streams.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/KorvoBrowserFont.h"
#include "publish/RunTimeProperties.h"

class TForm;
class TKorvoHtmlGenerator;

// Exit statuses.
inline constexpr int PublishOk = 0;
// Wrong usage: a wrong command line (the usage text follows), a generator the form lacks, a
// page that would overwrite the form file.
inline constexpr int PublishUsage = 1;
// The form or data file cannot be read, or a run-time property (--set, a record under --strict)
// cannot be set.
inline constexpr int PublishBadForm = 2;
inline constexpr int PublishNotWritten = 3;  // the page cannot be generated or written
// --verify adds the statuses of the browser check: 4 cells off, 5 no browser, 6 not rendered
// (with more than one browser, the worst of them: 6, then 5, then 4).

// The most table cells a page may have unless --max-cells says otherwise: some hundred
// megabytes of HTML, far past any designed page.
inline constexpr uint64_t DefaultMaxPageCells = 10'000'000;

class TWinControl;

// Why a page of Container cannot be made: it would have more than MaxCells table cells (counted
// without building a table: KorvoCellCount.h). Names the count, the limit, the table that makes
// most of them and what removes cells; empty when the page is within the limit. The publisher
// refuses such a page with it, and the designer shows it instead of checking or drawing tables.
std::string CellLimitError(const TWinControl& Container, uint64_t MaxCells = DefaultMaxPageCells);

// The most worker processes a run may start (-j).
inline constexpr uint64_t MaxPublishJobs = 64;

struct TPublishOptions {
  std::string FormFile;  // empty: the example form
  // When set, the form file's text as a program holds it (a designer's unsaved form): read
  // instead of the file, which it is named as in messages and which the page goes beside.
  std::optional<std::string> FormText;
  // Every form named, FormFile first. With several, each gives its page, into the folder Output
  // names or beside the form.
  std::vector<std::string> FormFiles;
  // Empty: beside the form file (page.html for the example); "-": stdout. With DataFile a
  // pattern (OutputPattern.h).
  std::string Output;
  std::string Generator;                    // empty: the form's first generator
  uint64_t MaxCells = DefaultMaxPageCells;  // a larger page is refused before it is made
  // Carries the fonts for this run (the generator's CarryFonts), without changing the form.
  bool CarryFonts = false;
  bool Verify = false;
  // The engines --verify renders the page in: Chromium unless --browser names others.
  TBrowserEngines Browsers{beChromium};
  bool Help = false;
  std::vector<TPropertySetting> Settings;  // --set, in order, after the form is read
  std::string DataFile;                    // --data: one page per record (DataRecords.h)
  bool Strict = false;                     // a bad record stops the run, before any page
  unsigned Jobs = 1;                       // worker processes of a run of many pages
  bool Watch = false;                      // publish again whenever an input changes
  // Standard error is a terminal: a long run shows its progress there (ProgressLine.h).
  bool ProgressOnTerminal = false;
  // The program ends with the run: the form read is left for the operating system to free, as
  // freeing a large one piece by piece costs a tenth of the run. Callers that go on keep false.
  bool LeaveFormAtExit = false;
};

// Reads Arguments (without the program name); false with a message in Error when they are off.
bool ParsePublishArguments(const std::vector<std::string>& Arguments, TPublishOptions& Options,
                           std::string& Error);
const char* PublishUsageText();

// The form published when no form file is named, given by the program that runs the command:
// the name its form file goes by in messages, and how to make it (read, its handlers bound).
// Without Create, a run needs a form file.
struct TExampleForm {
  std::string FileName;
  std::function<std::unique_ptr<TForm>()> Create;
};

// The whole run: the page goes to its file or to Out; warnings and errors go to Err. Every
// failure is a status and a message, running out of memory included.
int RunPublish(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
               std::ostream& Err);

// The run of the form Options names that the caller has read (from Options.FormFile, or made
// with Example) and prepared: --set and records are not applied again.
int PublishPreparedForm(TForm& Form, const TPublishOptions& Options, const TExampleForm& Example,
                        std::ostream& Out, std::ostream& Err);

// The same run on a form already in memory (a designer's), from the pictures on: Options.FormFile
// names the form in messages and places the page beside it. A default generator that a form
// without one needs is made for the run only: the form is left with the components it had.
int PublishForm(TForm& Form, const TPublishOptions& Options, std::ostream& Out, std::ostream& Err);

// The generator a run publishes with: Form's generator named Name (in any case), or its first
// one when Name is empty; null when there is none.
TKorvoHtmlGenerator* FindGenerator(TForm& Form, const std::string& Name = {});
