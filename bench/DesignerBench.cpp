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
//    over the whole form, the findings panel refilled, and the repaint. No aim of a frame: the
//    checks of the whole form run once per drop (bench/README.md).
//  - BM_DesignerPaste / BM_DesignerPasteRedo: every control of a form of 5,000 copied and pasted
//    onto the form again (each gets a new name and moves off its original), and the redo of that
//    paste once undone: the undo step, the structure view and the selection of all that was
//    pasted. Aim: under a second each, the window never frozen for long.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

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
    QApplication::processEvents();
    if (Checks.Stale()) {
      State.SkipWithError("the checks did not run after the drop");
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

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
