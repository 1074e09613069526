// The whole road of a publishing run, from form-file text to the written page: parse, read,
// design checks, generate, write (RunPublish, as korvo-publish runs it, minus starting the
// process). The forms are those of BenchForms.h, written once into a temporary folder, and the
// example page that korvo-publish publishes without a form file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchForms.h"
#include "platform/FileReplace.h"
#include "publish/ExampleForm.h"
#include "publish/PublishRun.h"

namespace {

// A folder of its own, so that two runs side by side do not share files; removed at exit.
const std::filesystem::path& BenchFolder() {
  static const TTemporaryFolder Folder("korvo-bench-publish-");
  return Folder.Path();
}

// The forms have no design problem, so a run prints nothing but, for the largest forms whose
// ragged edges make over a million cells, the line that counts them.
bool OnlyCellCountWarnings(const std::string& Warnings) {
  std::istringstream Lines(Warnings);
  for (std::string Line; std::getline(Lines, Line);)
    if (Line.find("table cells: the page makes") == std::string::npos) return false;
  return true;
}

// Publishes with Options RunPublish's way until State stops, and fails the benchmark on a
// failure, or on a warning unless Warnings allows them.
enum class TWarnings { Refused, Allowed };
void PublishEach(benchmark::State& State, const TPublishOptions& Options,
                 const TExampleForm& Example, TWarnings Warnings = TWarnings::Refused) {
  std::ostringstream Out, Err;
  int Status = PublishOk;
  for (auto _ : State) {
    Err.str({});
    Status = RunPublish(Options, Example, Out, Err);
  }
  if (Status != PublishOk || (Warnings == TWarnings::Refused && !OnlyCellCountWarnings(Err.str())))
    State.SkipWithError(("publishing failed: " + Err.str().substr(0, 200)).c_str());
  State.counters["page_bytes"] = static_cast<double>(std::filesystem::file_size(Options.Output));
}

void BM_Publish(benchmark::State& State, TBenchForm Form) {
  const int Controls = static_cast<int>(State.range(0));
  const std::string Text = BenchFormText(Form, Controls);
  const auto Base = BenchFolder() / (std::string(BenchFormName(Form)) + std::to_string(Controls));
  {
    std::ofstream File(Base.string() + ".dfm", std::ios::binary);
    File << Text;
  }
  TPublishOptions Options;
  Options.FormFile = Base.string() + ".dfm";
  Options.Output = Base.string() + ".html";
  PublishEach(State, Options, {});
  const double Done = static_cast<double>(State.iterations()) * Controls;
  State.SetItemsProcessed(static_cast<int64_t>(Done));
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
  State.counters["per_control"] =
      benchmark::Counter(Done, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The example page, read from the program's own form as korvo-publish does without a form file.
// Its labels name Verdana in boxes fitted to the display font, which Firefox's default font
// overflows: the design checks warn about them, and the benchmark lets them.
void BM_PublishExample(benchmark::State& State) {
  TPublishOptions Options;
  Options.Output = (BenchFolder() / "example.html").string();
  PublishEach(State, Options, PublishedExampleForm(), TWarnings::Allowed);
}
BENCHMARK(BM_PublishExample)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

const bool Registered = [] {
  for (TBenchForm Form : BenchForms) {
    auto* Benchmark = benchmark::RegisterBenchmark(
        ("BM_Publish/" + std::string(BenchFormName(Form))).c_str(), BM_Publish, Form);
    for (int Controls : BenchSizes()) Benchmark->Arg(Controls);
    Benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
  }
  return true;
}();

}  // namespace
