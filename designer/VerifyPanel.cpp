#include "designer/VerifyPanel.h"

#include <QPainter>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/FormChanges.h"
#include "designer/PagePublishing.h"
#include "kit/KorvoChecks.h"
#include "kit/KorvoGenerator.h"
#include "tools/BrowserVerify.h"

// --- TVerifyPanel -----------------------------------------------------------------------------

// What the browser's thread hands back: the page it read and what it made of it.
struct TVerifyPanel::TRendering {
  TTemporaryPage Page;
  int DesignedWidth = 0;
  TBrowserOptions Browser;
  std::optional<TRenderedLayout> Layout;
  std::string Notes;
  std::string Failure;  // why there is no layout
};

TVerifyPanel::TVerifyPanel(TDesignDocument& Document, TBrowserOptions Browser, QWidget* Parent)
    : QPlainTextEdit(Parent), FDocument(Document), FBrowser(std::move(Browser)) {
  setObjectName(QStringLiteral("VerifyPanel"));
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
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
  if (Rendering->Page.File.empty()) {
    Show(QStringLiteral("The page was not written, so it was not verified."),
         QString::fromStdString(Rendering->Page.Messages));
    emit outlinesChanged();
    return true;
  }
  WithGenerator(FDocument.Form(), [&Rendering](TKorvoHtmlGenerator& Generator) {
    Rendering->DesignedWidth = DesignedPageWidth(Generator);
  });
  Rendering->Browser = FBrowser;
  FChanged = false;
  Show(QStringLiteral("Verifying in %1\u2026").arg(QString::fromStdString(FBrowser.Program)), {});
  FRun.Start(
      [Rendering] {
        std::ostringstream Notes;
        try {
          Rendering->Layout = RenderPageForVerify(Rendering->Page.File, Rendering->DesignedWidth,
                                                  Rendering->Browser, Notes);
        } catch (const EBrowserUnavailable& E) {
          Rendering->Failure = E.Message();
        } catch (const std::exception& E) {
          Rendering->Failure = std::string("The page was not verified: ") + E.what();
        }
        Rendering->Notes = Notes.str();
      },
      [this, Rendering] { Finish(*Rendering); });
  return true;
}

void TVerifyPanel::Finish(const TRendering& Rendering) {
  const QString Notes = QString::fromStdString(Rendering.Notes);
  if (!Rendering.Layout) {
    Show(QString::fromStdString(Rendering.Failure), Notes);
  } else if (FChanged) {
    Show(QStringLiteral("The form changed while the browser drew its page: verify again."), {});
  } else {
    TForm& Form = FDocument.Form();
    WithGenerator(Form, [&](TKorvoHtmlGenerator& Generator) {
      const TRenderedLayout& Rendered = *Rendering.Layout;
      const double Left = DesignedPageLeft(Generator, Rendered);
      const std::vector<TDesignedCell> Designed = DesignedLayout(Generator, Left);
      const std::vector<TDesignFinding> Findings = CheckDesign(Generator.ContainerControl());
      const TVerifyReport Report = CompareLayouts(Designed, Rendered, Findings);
      std::ostringstream Lines;
      WriteReport(Report, Lines);
      // The page table starts at Left across; the form has it at its container's corner.
      const TRect Page = FormRect(Generator.ContainerControl(), Form);
      for (const TCellVerdict& Verdict : Report.Cells) {
        if (Verdict.Exact) continue;
        const TBox& Box = Verdict.Designed->Box;
        const QRect Rect(static_cast<int>(std::lround(Box.X - Left)) + Page.Left,
                         static_cast<int>(std::lround(Box.Y)) + Page.Top,
                         static_cast<int>(std::lround(Box.Width)),
                         static_cast<int>(std::lround(Box.Height)));
        FOffCells.push_back({Rect, QString::fromStdString(Verdict.Designed->Name),
                             QString::fromStdString(Verdict.Cause)});
      }
      const QString Text = QString::fromStdString(Lines.str()).trimmed();
      Show(Text.section(QLatin1Char('\n'), -1), Notes + Text);
    });
  }
  emit outlinesChanged();
}

// --- TVerifyOutlines --------------------------------------------------------------------------

namespace {

const QColor OffColor(230, 110, 0);

}  // namespace

TVerifyOutlines::TVerifyOutlines(TDesignSurface& Surface, TDesignDocument& Document,
                                 TVerifyPanel& Panel)
    : TSurfaceOverlay(Surface, Document), FPanel(Panel) {
  connect(&Panel, &TVerifyPanel::outlinesChanged, this, [this] { update(); });
}

void TVerifyOutlines::PaintOverlay(QPainter& Painter, const QRect& Exposed) {
  Painter.setPen(QPen(OffColor, 2));
  Painter.setBrush(QColor(OffColor.red(), OffColor.green(), OffColor.blue(), 40));
  for (const TOffCell& Cell : FPanel.OffCells())
    if (Cell.Rect.intersects(Exposed)) Painter.drawRect(Cell.Rect.adjusted(1, 1, -1, -1));
}

QString TVerifyOutlines::ToolTipAt(TPoint InForm) {
  QStringList Lines;
  for (const TOffCell& Cell : FPanel.OffCells())
    if (Cell.Rect.contains(InForm.X, InForm.Y))
      Lines << Cell.Name + QStringLiteral(": ") + Cell.Cause;
  return Lines.join(QLatin1Char('\n'));
}
