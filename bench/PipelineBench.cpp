// korvo-publish in pipelines:
//  - BM_PublishFromData: the example page published once per record of a 1,000-record data file
//    in one run (RunPublish with --data and -j, as the program runs it, minus starting the
//    process). The work happens in the worker processes, so the figure is wall time.
//  - BM_WatchRepublish: from the save of the example form (a new file renamed over it, as an
//    editor saves) to the new page in place, with korvo-publish --watch running as a child.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/FileReplace.h"
#include "publish/ExampleForm.h"
#include "publish/PublishRun.h"

namespace {

// Records as a mail merge gives them: two captions, a colour and a repeater of three copies.
std::string DataRecords(int Count) {
  std::string Text;
  for (int I = 1; I <= Count; ++I) {
    const std::string N = std::to_string(I);
    Text += R"({"Id": "c)" + N + R"(", "KorvoLabel4.Caption": "Customer )" + N +
            R"(", "KorvoLabel7.Caption": "Order )" + N +
            R"(", "KorvoLabel7.HtmlFont.FontColor": ")" + (I % 2 ? "clRed" : "clNavy") +
            R"(", "KorvoRepeater1": [{"KorvoLabel9.Caption": "a"}, )" +
            R"({"KorvoLabel9.Caption": "b"}, {"KorvoLabel9.Caption": "c"}]})" + "\n";
  }
  return Text;
}

void BM_PublishFromData(benchmark::State& State) {
  const int Records = static_cast<int>(State.range(0));
  const unsigned Jobs = static_cast<unsigned>(State.range(1));
  const TTemporaryFolder Folder("korvo-bench-data-");
  const auto Data = Folder.Path() / "records.jsonl";
  std::ofstream(Data, std::ios::binary) << DataRecords(Records);
  TPublishOptions Options;
  Options.DataFile = Data.string();
  Options.Output = (Folder.Path() / "pages/{Id}.html").string();
  Options.Jobs = Jobs;
  std::ostringstream Out, Err;
  int Status = PublishOk;
  for (auto _ : State) {
    Err.str({});
    Status = RunPublish(Options, PublishedExampleForm(), Out, Err);
  }
  if (Status != PublishOk ||
      Err.str().find(std::to_string(Records) + " pages written") == std::string::npos)
    State.SkipWithError(("publishing failed: " + Err.str().substr(0, 300)).c_str());
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations()) * Records);
}

BENCHMARK(BM_PublishFromData)
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->ArgNames({"records", "jobs"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

std::string FileText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void WriteByRename(const std::filesystem::path& Path, const std::string& Text) {
  const auto Temporary = Path.string() + ".new";
  std::ofstream(Temporary, std::ios::binary) << Text;
  std::filesystem::rename(Temporary, Path);
}

void BM_WatchRepublish(benchmark::State& State) {
  namespace fs = std::filesystem;
  const TTemporaryFolder Folder("korvo-bench-watch-");
  const fs::path Form = Folder.Path() / "Page.dfm", Page = Folder.Path() / "page.html";
  const std::string Design = FileText(KORVO_EXAMPLE_FORM);
  WriteByRename(Form, Design);
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::freopen("/dev/null", "w", stderr);
    ::execl(KORVO_PUBLISH_PROGRAM, KORVO_PUBLISH_PROGRAM, Form.c_str(), "-o", Page.c_str(),
            "--watch", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto WaitFor = [&Page](const std::string& Text) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (FileText(Page).find(Text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > Deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves the child the core
    }
    return true;
  };
  bool Published = WaitFor("KorvoCell:");
  for (int Save = 0; auto _ : State) {
    if (!Published) break;
    const std::string Caption = "Saved" + std::to_string(++Save) + ":";
    std::string Text = Design;
    Text.replace(Text.find("'KorvoCell:'"), 12, "'" + Caption + "'");
    const auto Start = std::chrono::steady_clock::now();
    WriteByRename(Form, Text);
    Published = WaitFor(Caption);
    State.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
  }
  ::kill(Child, SIGINT);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  if (!Published) State.SkipWithError("the watch did not publish the saved form");
}

BENCHMARK(BM_WatchRepublish)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
