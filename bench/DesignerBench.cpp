// The designer on a large form, on Qt's offscreen platform.
//
//  - BM_DesignerOpen: opening a form file of 2,000 cells in the main window (reading, the
//    structure view, the first paint). Aim: under a second.
//  - BM_DesignerArrowMove: all 2,000 selected, one press of the right arrow key: the undo step,
//    every control moved, and the repaint that follows. Aim: under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "designer/DesignSurface.h"
#include "designer/DesignerWindow.h"

namespace {

constexpr int Controls = 2000, PerRow = 50;

// A form file of Controls cells in a grid, written once into the temporary folder.
const std::string& LargeFormFile() {
  static const std::string Name = [] {
    const std::string File =
        (std::filesystem::temp_directory_path() / "korvo-designer-bench.dfm").string();
    std::ofstream Out(File, std::ios::binary);
    Out << "object BenchForm: TForm\n  ClientHeight = 1300\n  ClientWidth = 2600\n";
    for (int I = 0; I < Controls; ++I)
      Out << "  object KorvoCell" << I + 1 << ": TKorvoCell\n    Left = " << 8 + (I % PerRow) * 52
          << "\n    Top = " << 8 + (I / PerRow) * 32
          << "\n    Width = 48\n    Height = 24\n  end\n";
    Out << "end\n";
    return File;
  }();
  return Name;
}

void BM_DesignerOpen(benchmark::State& State) {
  TDesignerWindow Window(QString::fromStdString(LargeFormFile() + ".ini"));
  Window.show();
  for (auto _ : State) {
    Window.OpenFile(QString::fromStdString(LargeFormFile()));
    Window.Surface().repaint();
  }
}
BENCHMARK(BM_DesignerOpen)->Unit(benchmark::kMillisecond);

void BM_DesignerArrowMove(benchmark::State& State) {
  TDesignerWindow Window(QString::fromStdString(LargeFormFile() + ".ini"));
  Window.show();
  Window.OpenFile(QString::fromStdString(LargeFormFile()));
  Window.Surface().SelectAll();
  QApplication::processEvents();
  for (auto _ : State) {
    QTest::keyClick(&Window.Surface(), Qt::Key_Right);
    Window.Surface().repaint();
  }
  State.counters["controls"] = Controls;
}
BENCHMARK(BM_DesignerArrowMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
