// The designer on a large form, on Qt's offscreen platform.
//
//  - BM_DesignerOpen: opening a form file of 2,000 cells in the main window (reading, the
//    structure view, the first paint). Aim: under a second.
//  - BM_DesignerArrowMove: all 2,000 selected, one press of the right arrow key: the undo step,
//    every control moved, and the repaint that follows. Aim: under 16 ms.
//  - BM_DesignerDragStepChecked: a form of 1,000 labels and cells with the live design checks
//    on (their marks on the surface, the findings panel), one control dragged: each step of the
//    drag and its repaint. Aim: under 16 ms.
//  - BM_DesignerDropChecked: the same drag let go: the undo step, the design checks run again
//    over the whole form (on their own thread, waited for), the findings panel refilled, and the
//    repaint. No aim of a frame: the checks of the whole form run once per drop.
//  - BM_DesignerPaste / BM_DesignerPasteRedo: every control of a form of 5,000 copied and pasted
//    onto the form again (each gets a new name and moves off its original), and the redo of that
//    paste once undone: the undo step, the structure view and the selection of all that was
//    pasted. Aim: under a second each, the window never frozen for long.
//  - BM_DesignerOpenRandomChecked: opening a form of 5,000 cells at random positions (a page of
//    100 million cells, over the publisher's limit) with the live checks on, until their one
//    finding is shown. Aim: under 2 s and 200 MB (peak_MB: the process's peak, so run it alone).
//  - BM_DesignerArrowMoveChecked: 2,000 selected labels moved by the right arrow key with the
//    live checks on: the interface thread's part (the undo step, every control moved, the
//    repaint); the checks run on their own thread and are waited for outside the timing. Aim:
//    under 16 ms.
//  - BM_DesignerChecksSnapshot: what a check run costs the interface thread once the edits
//    stop: the form's text for the checking thread, on the same 2,000 labels.
//  - BM_DesignerCellTableOn: the page's cell table switched on over a 2,000-label grid after a
//    change, and painted. Aim: under 50 ms.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

#include "designer/CellTableOverlay.h"
#include "designer/DesignDocument.h"
#include "designer/DesignSelection.h"
#include "designer/DesignSurface.h"
#include "designer/DesignerWindow.h"
#include "designer/LayoutAdvisor.h"
#include "designer/LiveChecks.h"

namespace {

constexpr int Controls = 2000, PerRow = 50;

constexpr int CheckedControls = 1000;

constexpr int PastedControls = 5000;

// A form file of Count controls in a grid of PerRow columns, written into the temporary folder:
// cells, or labels and cells taking turns (labels hold no row's height, so the design checks
// have findings to list and mark).
std::string GridFormFile(const std::string& Name, int Count, bool WithLabels) {
  const std::string File = (std::filesystem::temp_directory_path() / Name).string();
  std::ofstream Out(File, std::ios::binary);
  Out << "object BenchForm: TForm\n  ClientHeight = " << 8 + (Count / PerRow + 1) * 32
      << "\n  ClientWidth = 2600\n";
  for (int I = 0; I < Count; ++I) {
    const bool Label = WithLabels && I % 2 == 0;
    Out << "  object Control" << I + 1 << (Label ? ": TKorvoLabel" : ": TKorvoCell")
        << "\n    Left = " << 8 + (I % PerRow) * 52 << "\n    Top = " << 8 + (I / PerRow) * 32
        << "\n    Width = 48\n    Height = 24\n";
    if (Label) Out << "    AutoSize = False\n    Caption = 'Label " << I + 1 << "'\n";
    Out << "  end\n";
  }
  Out << "end\n";
  return File;
}

const std::string& LargeFormFile() {
  static const std::string Name = GridFormFile("korvo-designer-bench.dfm", Controls, false);
  return Name;
}

const std::string& CheckedFormFile() {
  static const std::string Name =
      GridFormFile("korvo-designer-bench-checked.dfm", CheckedControls, true);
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

// The window with the checked form open, its findings shown, the first control selected.
struct TCheckedWindow {
  TDesignerWindow Window{QString::fromStdString(CheckedFormFile() + ".ini")};
  QPoint Grip;  // the middle of the first control, on the surface

  TCheckedWindow() {
    Window.show();
    Window.OpenFile(QString::fromStdString(CheckedFormFile()));
    Window.Selection().Select(Window.Document().Form().FindComponent("Control1"));
    Grip = Window.Surface().WidgetPoint({8 + 24, 8 + 12});
    QApplication::processEvents();
  }
};

void BM_DesignerDragStepChecked(benchmark::State& State) {
  TCheckedWindow Checked;
  TDesignSurface& Surface = Checked.Window.Surface();
  QTest::mousePress(&Surface, Qt::LeftButton, {}, Checked.Grip);
  int Step = 0;
  for (auto _ : State) {
    QTest::mouseMove(&Surface, Checked.Grip + QPoint(8 + Step++ % 16, 0));
    Surface.repaint();
  }
  QTest::mouseRelease(&Surface, Qt::LeftButton, {}, Checked.Grip);
  State.counters["findings"] = Checked.Window.Advisor().Checks().Findings().size();
}
BENCHMARK(BM_DesignerDragStepChecked)->Unit(benchmark::kMillisecond);

void BM_DesignerDropChecked(benchmark::State& State) {
  TCheckedWindow Checked;
  TDesignSurface& Surface = Checked.Window.Surface();
  TLiveChecks& Checks = Checked.Window.Advisor().Checks();
  int Direction = 1;
  for (auto _ : State) {
    // Back and forth by one grid step, so the control stays where the grip finds it.
    const QPoint From = Checked.Grip + QPoint(Direction < 0 ? 8 : 0, 0);
    QTest::mousePress(&Surface, Qt::LeftButton, {}, From);
    QTest::mouseMove(&Surface, From + QPoint(4 * Direction, 0));
    QTest::mouseMove(&Surface, From + QPoint(8 * Direction, 0));
    QTest::mouseRelease(&Surface, Qt::LeftButton, {}, From + QPoint(8 * Direction, 0));
    if (!QTest::qWaitFor([&Checks] { return !Checks.Stale(); }, 600'000)) {
      State.SkipWithError("the checks did not end after the drop");
      break;
    }
    Surface.repaint();
    Direction = -Direction;
  }
  State.counters["controls"] = CheckedControls;
  State.counters["findings"] = Checks.Findings().size();
}
BENCHMARK(BM_DesignerDropChecked)->Unit(benchmark::kMillisecond);

// The window with the form of PastedControls cells open and all of them copied; the form is
// selected, so a paste goes onto it.
struct TPasteWindow {
  TDesignerWindow Window{QString::fromStdString(PasteFormFile() + ".ini")};

  static const std::string& PasteFormFile() {
    static const std::string Name =
        GridFormFile("korvo-designer-bench-paste.dfm", PastedControls, true);
    return Name;
  }

  TPasteWindow() {
    Window.show();
    Window.OpenFile(QString::fromStdString(PasteFormFile()));
    Window.Surface().SelectAll();
    Trigger("EditCopy");
    Window.Selection().Select(&Window.Document().Form());
    QApplication::processEvents();
  }

  void Trigger(const char* Name) {
    Window.findChild<QAction*>(QString::fromLatin1(Name))->trigger();
    QApplication::processEvents();
  }
};

void BM_DesignerPaste(benchmark::State& State) {
  TPasteWindow Paste;
  QUndoStack& Stack = Paste.Window.Document().UndoStack();
  for (auto _ : State) {
    Paste.Trigger("EditPaste");
    State.PauseTiming();
    if (Stack.count() != 1) {
      State.SkipWithError("the paste was refused");
      break;
    }
    Stack.undo();
    Paste.Window.Selection().Select(&Paste.Window.Document().Form());
    QApplication::processEvents();
    State.ResumeTiming();
  }
  State.counters["controls"] = PastedControls;
}
BENCHMARK(BM_DesignerPaste)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignerPasteRedo(benchmark::State& State) {
  TPasteWindow Paste;
  QUndoStack& Stack = Paste.Window.Document().UndoStack();
  Paste.Trigger("EditPaste");
  for (auto _ : State) {
    State.PauseTiming();
    Stack.undo();
    QApplication::processEvents();
    State.ResumeTiming();
    Stack.redo();
    QApplication::processEvents();
  }
  State.counters["controls"] = PastedControls;
}
BENCHMARK(BM_DesignerPasteRedo)->Unit(benchmark::kMillisecond)->Iterations(3);

// Count cells at random positions of a 50 x 30 pitch: every coordinate is an edge of its own.
const std::string& RandomFormFile() {
  static const std::string Name = [] {
    constexpr int Count = 5000;
    const std::string File =
        (std::filesystem::temp_directory_path() / "korvo-designer-bench-random.dfm").string();
    std::vector<int> Xs(Count), Ys(Count);
    std::iota(Xs.begin(), Xs.end(), 0);
    std::iota(Ys.begin(), Ys.end(), 0);
    std::mt19937 Random(2026);
    std::shuffle(Xs.begin(), Xs.end(), Random);
    std::shuffle(Ys.begin(), Ys.end(), Random);
    std::ofstream Out(File, std::ios::binary);
    Out << "object BenchForm: TForm\n  ClientHeight = " << Count * 30 + 30
        << "\n  ClientWidth = " << Count * 50 + 50 << "\n";
    for (int I = 0; I < Count; ++I)
      Out << "  object Control" << I + 1 << ": TKorvoCell\n    Left = " << Xs[I] * 50 + I % 7
          << "\n    Top = " << Ys[I] * 30 + I % 5 << "\n    Width = 40\n    Height = 20\n  end\n";
    Out << "end\n";
    return File;
  }();
  return Name;
}

const std::string& LabelGridFile() {
  static const std::string Name = [] {
    // Labels only: every control of the grid a label.
    const std::string File =
        (std::filesystem::temp_directory_path() / "korvo-designer-bench-labels.dfm").string();
    std::ofstream Out(File, std::ios::binary);
    Out << "object BenchForm: TForm\n  ClientHeight = " << 8 + (Controls / PerRow + 1) * 32
        << "\n  ClientWidth = 2600\n";
    for (int I = 0; I < Controls; ++I)
      Out << "  object Label" << I + 1 << ": TKorvoLabel\n    Left = " << 8 + (I % PerRow) * 52
          << "\n    Top = " << 8 + (I / PerRow) * 32
          << "\n    Width = 48\n    Height = 24\n    AutoSize = False\n    Caption = 'Label "
          << I + 1 << "'\n  end\n";
    Out << "end\n";
    return File;
  }();
  return Name;
}

bool WaitForChecks(TDesignerWindow& Window) {
  TLiveChecks& Checks = Window.Advisor().Checks();
  return QTest::qWaitFor([&Checks] { return !Checks.Stale(); }, 600'000);
}

double PeakMegabytes() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss / 1024.0;
}

void BM_DesignerOpenRandomChecked(benchmark::State& State) {
  TDesignerWindow Window(QString::fromStdString(RandomFormFile() + ".ini"));
  Window.show();
  for (auto _ : State) {
    Window.OpenFile(QString::fromStdString(RandomFormFile()));
    Window.Surface().repaint();
    if (!WaitForChecks(Window)) {
      State.SkipWithError("the checks did not end");
      break;
    }
  }
  State.counters["findings"] = Window.Advisor().Checks().Findings().size();
  State.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DesignerOpenRandomChecked)->Unit(benchmark::kMillisecond);

// The label grid open with every label selected and the checks caught up.
struct TLabelGridWindow {
  TDesignerWindow Window{QString::fromStdString(LabelGridFile() + ".ini")};

  TLabelGridWindow() {
    Window.show();
    Window.OpenFile(QString::fromStdString(LabelGridFile()));
    Window.Surface().SelectAll();
    WaitForChecks(Window);
  }
};

void BM_DesignerArrowMoveChecked(benchmark::State& State) {
  TLabelGridWindow Grid;
  for (auto _ : State) {
    QTest::keyClick(&Grid.Window.Surface(), Qt::Key_Right);
    Grid.Window.Surface().repaint();
    State.PauseTiming();
    const bool Ended = WaitForChecks(Grid.Window);
    State.ResumeTiming();
    if (!Ended) {
      State.SkipWithError("the checks did not end");
      break;
    }
  }
  State.counters["controls"] = Controls;
}
BENCHMARK(BM_DesignerArrowMoveChecked)->Unit(benchmark::kMillisecond);

void BM_DesignerChecksSnapshot(benchmark::State& State) {
  TLabelGridWindow Grid;
  for (auto _ : State) benchmark::DoNotOptimize(Grid.Window.Document().FormText());
  State.counters["controls"] = Controls;
}
BENCHMARK(BM_DesignerChecksSnapshot)->Unit(benchmark::kMillisecond);

void BM_DesignerCellTableOn(benchmark::State& State) {
  TLabelGridWindow Grid;
  QAction& Switch = Grid.Window.Advisor().CellTableSwitch();
  for (auto _ : State) {
    State.PauseTiming();
    Switch.setChecked(false);
    // A change, so that the tables are built anew, and what it brings (the checks, the form's
    // text catching up) done first: only the tables are timed.
    QTest::keyClick(&Grid.Window.Surface(), Qt::Key_Right);
    WaitForChecks(Grid.Window);
    State.ResumeTiming();
    Switch.setChecked(true);
    const TCellTableOverlay& Overlay = Grid.Window.Advisor().CellTable();
    if (!QTest::qWaitFor([&Overlay] { return !Overlay.Stale(); }, 600'000)) {
      State.SkipWithError("the cell table was not made");
      break;
    }
    Grid.Window.Surface().repaint();
  }
  State.counters["tables"] = Grid.Window.Advisor().CellTable().Tables().size();
}
// Wall time: the tables are made on their own thread, and the time is until they are drawn.
BENCHMARK(BM_DesignerCellTableOn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
