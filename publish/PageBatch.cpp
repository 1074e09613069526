/*
 * Plans every page of a run, makes the folders, publishes the pages through the worker pool and
 * sums up the results. Planning fills FPages with one entry per form or per usable record, and
 * both ways end in the same check that no two outputs collide. Each page is then published from
 * its index alone, and its status and messages come back as a TTaskResult, which Count adds to the
 * totals. An error in planning or in making folders ends the run before a page or the summary is
 * written.
 */
#include "publish/PageBatch.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/DataRecords.h"
#include "publish/OutputPattern.h"
#include "publish/ProgressLine.h"
#include "publish/PublishRun.h"
#include "publish/WorkerPool.h"

namespace fs = std::filesystem;

namespace {

// Only the final slash counts: "out" is a file name here even when a folder of that name exists.
bool NamesFolder(const std::string& Output) { return !Output.empty() && Output.back() == '/'; }

// One page of the run.
struct TPage {
  std::string FormFile;
  std::string Output;
  const TDataRecord* Record = nullptr;  // the record it publishes, in a data run
};

// A path as the run compares outputs: absolute, without "." and "..".
std::string ComparablePath(const std::string& Path) {
  // The work is done on the text of the path, so it serves for pages that do not exist yet:
  // "./a.html" and "x/../a.html" compare equal.
  return fs::absolute(fs::path(Path)).lexically_normal().string();
}

class TPageBatch {
 public:
  TPageBatch(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Err)
      : FOptions(Options), FExample(Example), FErr(Err) {}

  int Run() {
    RegisterKorvoClasses();
    // The classes are registered first, because planning a data run already reads the form.
    const int Planned = FOptions.DataFile.empty() ? PlanForms() : PlanRecords();
    if (Planned != PublishOk) return Planned;
    if (const int Made = MakeFolders(); Made != PublishOk) return Made;
    Publish();
    PrintSummary();
    return FWorst;
  }

 private:
  // --- Planning: every page's name, before any is written ----------------------------------

  int PlanForms() {
    std::vector<std::string> Forms = FOptions.FormFiles;
    // With -o DIR/ and no form named, this leaves one empty name, which stands for the example
    // form and becomes DIR/page.html.
    if (Forms.empty()) Forms.push_back(FOptions.FormFile);
    for (const std::string& Form : Forms) {
      std::string Output;
      if (NamesFolder(FOptions.Output)) {
        // Only the file name is kept: forms/a.dfm with -o out/ gives out/a.html. Forms of the same
        // name from two folders therefore meet in one output, which CheckOutputsDiffer reports.
        const std::string Name =
            Form.empty() ? std::string("page.html") : ChangeFileExt(ExtractFileName(Form), ".html");
        Output = FOptions.Output + Name;
      } else if (FOptions.Output.empty()) {
        Output = Form.empty() ? std::string("page.html") : ChangeFileExt(Form, ".html");
      } else {
        FErr << "error: with several forms, -o names a folder, ending in '/': " << FOptions.Output
             << "\n";
        return PublishUsage;
      }
      FPages.push_back({Form, Output, nullptr});
    }
    return CheckOutputsDiffer([this](size_t I) { return FPages[I].FormFile; }) ? PublishOk
                                                                               : PublishUsage;
  }

  int PlanRecords() {
    try {
      // The pages keep pointers into FRecords, so the vector must not change once the loop below
      // has begun to fill FPages.
      FRecords = ReadDataFile(FOptions.DataFile);
      // The text is read once and parsed again for each page, so all records are put on the same
      // form even if the file changes during the run.
      if (!FOptions.FormFile.empty()) FFormText = ReadFormFileText(FOptions.FormFile);
      FPattern.emplace(FOptions.Output.empty() ? DefaultPattern() : FOptions.Output);
    } catch (const EOutputPattern& E) {
      FErr << "error: " << E.Message() << "\n";
      return PublishUsage;
    } catch (const Exception& E) {
      FErr << E.Message() << "\n";
      return PublishBadForm;
    }
    std::ostringstream Messages;
    std::unique_ptr<TForm> Probe;
    try {
      // One form takes every record in turn, only to find the values it refuses. It is never
      // published, so what earlier records leave on it reaches no page.
      Probe = ReadPreparedForm(Messages);
    } catch (const Exception& E) {
      Print(Messages.str());
      FErr << E.Message() << "\n";
      return PublishBadForm;
    }
    Print(Messages.str());
    const char* const Severity = FOptions.Strict ? ": error: " : ": warning: ";
    const char* const Outcome = FOptions.Strict ? "\n" : "; the record is skipped\n";
    for (const TDataRecord& Record : FRecords) {
      try {
        // The name is made before the form is touched, so a record that gives no file name is
        // skipped without being applied. Only a record that passes both steps becomes a page.
        const std::string Output = FPattern->Expand(Record.Fields, Record.Number);
        ApplyRecord(*Probe, Record, *FPattern, ruCheck);
        FPages.push_back({FOptions.FormFile, Output, &Record});
        continue;
      } catch (const EDataRecord& E) {
        FErr << RecordPlace(FOptions.DataFile, Record, E.Key()) << Severity << E.Message();
      } catch (const Exception& E) {
        FErr << RecordPlace(FOptions.DataFile, Record) << Severity << E.Message();
      }
      FErr << Outcome;
      ++FSkipped;
    }
    // The loop has gone through all records by now, so a strict run names every bad one before it
    // stops. Without --strict, skipped records show in the summary but do not raise the exit
    // status.
    if (FOptions.Strict && FSkipped > 0) {
      FErr << FOptions.DataFile << ": error: " << FSkipped
           << (FSkipped == 1 ? " bad record" : " bad records")
           << " and --strict: no page written\n";
      return PublishBadForm;
    }
    return CheckOutputsDiffer(
               [this](size_t I) { return "record " + std::to_string(FPages[I].Record->Number); })
               ? PublishOk
               : PublishBadForm;
  }

  std::string DefaultPattern() const {
    const std::string Form = FOptions.FormFile.empty() ? std::string("page") : FOptions.FormFile;
    // forms/a.dfm gives forms/a-1.html, forms/a-2.html and so on; the example form gives
    // page-1.html.
    return ChangeFileExt(Form, "") + "-{n}.html";
  }

  // No two pages to one file, and none over the data file; the form file each page's run
  // checks itself.
  template <typename F>
  bool CheckOutputsDiffer(const F& Source) {
    std::map<std::string, std::string> Writers;
    // The data file is entered first as if it were a page's output, so a page that would replace
    // it is caught by the same lookup.
    if (!FOptions.DataFile.empty()) Writers[ComparablePath(FOptions.DataFile)] = "the data file";
    for (size_t I = 0; I < FPages.size(); ++I) {
      // emplace keeps the entry already there, so Found names the first writer of the path and
      // Source(I) the second.
      const auto [Found, New] = Writers.emplace(ComparablePath(FPages[I].Output), Source(I));
      if (New) continue;
      FErr << "error: " << Found->second << " and " << Source(I) << " both write "
           << FPages[I].Output << "; no page written\n";
      return false;
    }
    return true;
  }

  int MakeFolders() {
    std::set<fs::path> Folders;
    for (const TPage& Page : FPages) Folders.insert(fs::path(Page.Output).parent_path());
    for (const fs::path& Folder : Folders) {
      std::error_code Error;
      // A bare file name has an empty parent, which is the working folder and needs no making.
      if (Folder.empty() || fs::is_directory(Folder, Error)) continue;
      fs::create_directories(Folder, Error);
      // The error code decides, not the result of create_directories, which is also false for a
      // folder that already exists.
      if (Error) {
        FErr << Folder.string() << ": error: cannot make the folder: " << Error.message() << "\n";
        return PublishNotWritten;
      }
    }
    return PublishOk;
  }

  // --- Publishing ---------------------------------------------------------------------------

  // The form, read (or made) afresh, with --set applied: no page sees another's records.
  std::unique_ptr<TForm> ReadPreparedForm(std::ostream& Messages) const {
    std::unique_ptr<TForm> Form;
    if (FOptions.FormFile.empty()) {
      Form = FExample.Create();
    } else {
      Form = std::make_unique<TForm>(nullptr);
      TFormReadOptions Read;
      Read.FileName = FOptions.FormFile;
      Read.OnWarning = [&Messages](const std::string& Message) { Messages << Message << "\n"; };
      ReadRootComponent(*Form, FFormText, Read);
    }
    try {
      // The settings go on before the caller applies a record, so a record's value wins over --set
      // for the same property.
      ApplyPropertySettings(*Form, FOptions.Settings);
    } catch (const ERunTimeProperty& E) {
      const std::string Name = FOptions.FormFile.empty() ? FExample.FileName : FOptions.FormFile;
      throw ERunTimeProperty(Name + ": error: " + E.Message());
    }
    return Form;
  }

  // This runs in a worker process, whose changes to members would not reach the parent; the method
  // is const and returns all it has to tell.
  TTaskResult PublishPage(size_t Index) const {
    const TPage& Page = FPages[Index];
    // The copy describes a single page. With FormFiles, DataFile and Watch left in place,
    // RunPublish would start the whole batch or a watch again instead of publishing this page.
    TPublishOptions PageOptions = FOptions;
    PageOptions.FormFile = Page.FormFile;
    PageOptions.FormFiles.clear();
    PageOptions.Output = Page.Output;
    PageOptions.DataFile.clear();
    PageOptions.Watch = false;
    std::ostringstream Messages;
    if (Page.Record == nullptr)
      return {RunPublish(PageOptions, FExample, Messages, Messages), Messages.str()};
    std::unique_ptr<TForm> Form;
    try {
      Form = ReadPreparedForm(Messages);
      ApplyRecord(*Form, *Page.Record, *FPattern);
    } catch (const EDataRecord& E) {
      Messages << RecordPlace(FOptions.DataFile, *Page.Record, E.Key()) << ": " << E.Message()
               << "\n";
      return {PublishBadForm, Messages.str()};
    } catch (const Exception& E) {
      Messages << E.Message() << "\n";
      return {PublishBadForm, Messages.str()};
    }
    // The form already carries --set and the record, so it is handed over as it is and not read
    // again.
    const int Status = PublishPreparedForm(*Form, PageOptions, FExample, Messages, Messages);
    return {Status, Messages.str()};
  }

  void Publish() {
    TProgressLine Progress(FErr, FOptions.ProgressOnTerminal, FPages.size());
    // Print needs the progress line to clear it before a message. Progress lives only in this
    // method, so the pointer is reset before it goes.
    FProgress = &Progress;
    TWorkerPoolCallbacks Callbacks;
    Callbacks.Run = [this](size_t Index) { return PublishPage(Index); };
    Callbacks.Done = [this](size_t, const TTaskResult& Result) { Count(Result); };
    Callbacks.Progress = [&Progress](size_t Ended) { Progress.Update(Ended); };
    Callbacks.Failed = PublishNotWritten;
    RunInWorkers(FPages.size(), FOptions.Jobs, Callbacks);
    FProgress = nullptr;
  }

  void Count(const TTaskResult& Result) {
    Print(Result.Messages);
    ++(Result.Status == PublishOk ? FWritten : FFailed);
    // Statuses 0, 3 and 2 in any order leave 3.
    FWorst = std::max(FWorst, Result.Status);
  }

  // Each line once: what every page of a form shares is not repeated a thousand times.
  void Print(const std::string& Messages) {
    std::istringstream Lines(Messages);
    std::string Line;
    while (std::getline(Lines, Line)) {
      // The progress line is cleared only for a line that is really printed, so repeated messages
      // do not make it flicker.
      if (!FPrinted.insert(Line).second) continue;
      if (FProgress) FProgress->Clear();
      FErr << Line << "\n";
    }
  }

  void PrintSummary() {
    // Publish has returned and its progress line is gone, so the summary starts on an empty line.
    FErr << (FOptions.DataFile.empty() ? std::string("korvo-publish") : FOptions.DataFile) << ": "
         << FWritten << (FWritten == 1 ? " page" : " pages") << " written, " << FSkipped
         << " skipped, " << FFailed << " failed\n";
  }

  const TPublishOptions& FOptions;
  const TExampleForm& FExample;
  std::ostream& FErr;
  std::vector<TDataRecord> FRecords;
  std::string FFormText;
  // Set only in a data run, once -o has been read as a pattern.
  std::optional<TOutputPattern> FPattern;
  std::vector<TPage> FPages;
  std::set<std::string> FPrinted;
  TProgressLine* FProgress = nullptr;
  size_t FWritten = 0, FSkipped = 0, FFailed = 0;
  int FWorst = PublishOk;
};

}  // namespace

bool IsPageBatch(const TPublishOptions& Options) {
  return !Options.DataFile.empty() || Options.FormFiles.size() > 1 || NamesFolder(Options.Output);
}

int RunPageBatch(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Err) {
  return TPageBatch(Options, Example, Err).Run();
}
