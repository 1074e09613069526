/*
 * Publishes the open form to a temporary page, has the browsers render it in the background, then
 * compares what they measured with the design and keeps each cell that is off. The form is read
 * only before the run starts and after it ends; in between, the work uses a TRendering that both
 * callbacks share. The panel fills FOffCells and tells of changes by outlinesChanged, on which the
 * overlay repaints from the same list.
 */
#include "designer/VerifyPanel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/FormChanges.h"
#include "designer/PagePublishing.h"
#include "kit/KorvoGenerator.h"

// --- TVerifyPanel -----------------------------------------------------------------------------

// What the browsers' thread hands back: the page they read and what each engine made of it.
struct TVerifyPanel::TRendering {
  TTemporaryPage Page;
  TDesignForBrowser Design;  // what the browsers need of the form, taken on its thread
  TBrowserOptions Browser;
  TBrowserEngines Engines;
  std::vector<TBrowserRendering> Renderings;
  std::string Failure;  // why there are none
};

TVerifyPanel::TVerifyPanel(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent)
    : TTextPanel(Parent), FDocument(Document), FBrowser(std::move(Browser)) {
  setObjectName(QStringLiteral("VerifyPanel"));
  // FChanged is set even when nothing is outlined, because Finish reads it after a run. Outlines
  // go at once, as their rectangles belong to the layout before the change.
  OnFormChanged(Document, this, [this] {
    FChanged = true;
    if (FOffCells.empty()) return;
    FOffCells.clear();
    emit outlinesChanged();
  });
}

void TVerifyPanel::Show(const QString& Summary, const QString& Details) {
  FSummary = Summary;
  setPlainText(Details.isEmpty() ? Summary : Summary + QLatin1Char('\n') + Details);
}

bool TVerifyPanel::Verify() {
  if (Running()) return false;
  FOffCells.clear();
  emit outlinesChanged();
  auto Rendering = std::make_shared<TRendering>();
  Rendering->Page = PublishTemporaryPage(FDocument);
  // No file means that publishing failed, and its messages become the details. The result is still
  // true: false is kept for a check already running.
  if (Rendering->Page.File.empty()) {
    Show(QStringLiteral("The page was not written, so it was not verified."),
         QString::fromStdString(Rendering->Page.Messages));
    emit outlinesChanged();
    return true;
  }
  // What the browsers need is taken here, so that their thread never has to reach into the open
  // form.
  WithGenerator(FDocument.Form(), [&Rendering](TKorvoHtmlGenerator& Generator) {
    Rendering->Design = DesignForBrowser(Generator);
  });
  // Copies, so a call to SetBrowser or SetEngines during the run counts only for the next check.
  Rendering->Browser = FBrowser;
  Rendering->Browser.Stop = FRun.StopToken();
  Rendering->Engines = FEngines;
  // Lowered once the page and the design are both taken and before the event loop runs again, so
  // it tells of changes made since then.
  FChanged = false;
  QStringList Names;
  for (const TBrowserEngine Engine : {beChromium, beFirefox})
    if (FEngines.Contains(Engine)) Names << QString::fromUtf8(BrowserEngineName(Engine));
  Show(QStringLiteral("Verifying in %1\u2026").arg(Names.join(QStringLiteral(" and "))), {});
  FRun.Start(
      [Rendering] {
        // The error is carried to Finish as text instead of leaving the thread's function.
        try {
          Rendering->Renderings = RenderPageInBrowsers(Rendering->Page.File, Rendering->Design,
                                                       Rendering->Engines, Rendering->Browser);
        } catch (const std::exception& E) {
          Rendering->Failure = std::string("The page was not verified: ") + E.what();
        }
      },
      [this, Rendering] { Finish(*Rendering); });
  return true;
}

namespace {

// Goes by the first letters of the line, so it depends on how WriteVerifications words its report.
bool IsCellLine(const QString& Line) {
  return Line.startsWith(QStringLiteral("off")) || Line.startsWith(QStringLiteral("note"));
}

// The lines of a report that sum it up (each engine's count, or why it checked nothing), each
// said once although every engine may say it; or the lines about single cells.
QString ReportLines(const QString& Report, bool CellLines) {
  QStringList Lines;
  for (const QString& Line : Report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (IsCellLine(Line) == CellLines) Lines << Line;
  // Lines about cells keep their repeats, since two engines may say the same of one cell.
  if (!CellLines) Lines.removeDuplicates();
  return Lines.join(QLatin1Char('\n'));
}

}  // namespace

void TVerifyPanel::Finish(TRendering& Rendering) {
  // A change of the form matters only if some engine returned a layout. With none there is nothing
  // to compare, and the report still tells why.
  const bool Drawn = std::any_of(Rendering.Renderings.begin(), Rendering.Renderings.end(),
                                 [](const TBrowserRendering& R) { return R.Layout.has_value(); });
  if (!Rendering.Failure.empty()) {
    Show(QString::fromStdString(Rendering.Failure), {});
  } else if (Drawn && FChanged) {
    Show(QStringLiteral("The form changed while the browser drew its page: verify again."), {});
  } else {
    TForm& Form = FDocument.Form();
    WithGenerator(Form, [&](TKorvoHtmlGenerator& Generator) {
      std::vector<TBrowserVerification> Results;
      // Each rendering is moved out here, so a TRendering can be finished only once.
      for (TBrowserRendering& Each : Rendering.Renderings)
        Results.push_back(CompareWithDesign(std::move(Each), Generator));
      std::ostringstream Lines;
      WriteVerifications(Results, Lines);
      // The page table starts at the page's left across; the form has it at its container's
      // corner.
      const TRect Page = FormRect(Generator.ContainerControl(), Form);
      for (const TBrowserVerification& Result : Results) {
        const double Left = Result.PageLeft;
        for (const TCellVerdict& Verdict : Result.Report.Cells) {
          if (Verdict.Exact) continue;
          const TBox& Box = Verdict.Designed->Box;
          // A box at X 108.4, with the page's left at 100 and the container's corner at 16, gets
          // the left edge lround(8.4) + 16 = 24.
          const QRect Rect(static_cast<int>(std::lround(Box.X - Left)) + Page.Left,
                           static_cast<int>(std::lround(Box.Y)) + Page.Top,
                           static_cast<int>(std::lround(Box.Width)),
                           static_cast<int>(std::lround(Box.Height)));
          // Rectangle and texts are copied, so the outlines do not depend on the report or the
          // generator, which end with this call.
          FOffCells.push_back({Rect, QString::fromStdString(Verdict.Designed->Name),
                               QString::fromStdString(Verdict.Cause), Result.Engine});
        }
      }
      const QString Text = QString::fromStdString(Lines.str()).trimmed();
      Show(ReportLines(Text, false), ReportLines(Text, true));
    });
  }
  emit outlinesChanged();
}

// --- TVerifyOutlines --------------------------------------------------------------------------

namespace {

// Each engine's outlines in a colour of their own; Firefox's sit inside Chromium's, so that a
// cell off in both shows both.
QColor OffColor(TBrowserEngine Engine) {
  return Engine == beFirefox ? QColor(150, 60, 210) : QColor(230, 110, 0);
}

}  // namespace

TVerifyOutlines::TVerifyOutlines(TDesignSurface& Surface, TDesignDocument& Document,
                                 TVerifyPanel& Panel)
    : TSurfaceOverlay(Surface, Document), FPanel(Panel) {
  connect(&Panel, &TVerifyPanel::outlinesChanged, this, [this] { update(); });
}

void TVerifyOutlines::PaintOverlay(QPainter& Painter, const QRect& Exposed) {
  for (const TOffCell& Cell : FPanel.OffCells()) {
    // The pen stays within the cell's rectangle, so testing that rectangle is enough.
    if (!Cell.Rect.intersects(Exposed)) continue;
    const QColor Color = OffColor(Cell.Engine);
    const int Inset = Cell.Engine == beFirefox ? 3 : 1;
    Painter.setPen(QPen(Color, 2));
    // An alpha of 40 out of 255 leaves the form readable beneath.
    Painter.setBrush(QColor(Color.red(), Color.green(), Color.blue(), 40));
    Painter.drawRect(Cell.Rect.adjusted(Inset, Inset, -Inset, -Inset));
  }
}

// A cell off in both engines gives two lines. A point in no such cell gives an empty text, which
// leaves the tooltip to others.
QString TVerifyOutlines::ToolTipAt(TPoint InForm) {
  QStringList Lines;
  for (const TOffCell& Cell : FPanel.OffCells())
    if (Cell.Rect.contains(InForm.X, InForm.Y))
      Lines << QStringLiteral("%1 in %2: %3")
                   .arg(Cell.Name, QString::fromUtf8(BrowserEngineName(Cell.Engine)), Cell.Cause);
  return Lines.join(QLatin1Char('\n'));
}
