// Pages from data: the example page published once per record of a 1,000-record data file in one
// korvo-publish run (RunPublish with --data and -j 2, as the program runs it, minus starting the
// process). The work happens in the worker processes, so the figure is wall time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace
