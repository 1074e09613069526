#include "tools/BrowserVerify.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "kit/KorvoChecks.h"
#include "kit/KorvoGenerator.h"

namespace {

// A window that holds a page table of TableWidth with room to spare, at least a common screen.
int WindowFor(int TableWidth) { return std::max(1280, TableWidth + 32); }

}  // namespace

TRenderedLayout RenderPageForVerify(const std::string& PageFile, int DesignedWidth,
                                    const TBrowserOptions& Options, std::ostream& Out) {
  TBrowserOptions Run = Options;
  const bool FitWindow = Run.WindowWidth <= 0;
  if (FitWindow) Run.WindowWidth = WindowFor(DesignedWidth);
  TRenderedLayout Rendered = RenderPageLayout(PageFile, Run);
  // Content wider than the design widens the browser's table past the window, which then
  // narrows every column: a window as wide as that table lets the cells show their own faults.
  if (FitWindow && Rendered.Squeezed()) {
    const int Needed = static_cast<int>(std::ceil(Rendered.PageTable->NaturalWidth +
                                                  2 * Rendered.BodyMarginLeft - LayoutTolerance));
    if (WindowFor(Needed) > Run.WindowWidth) {
      Run.WindowWidth = WindowFor(Needed);
      Out << "note: the page table needs " << Needed << " px, more than the window; rendered "
          << "again " << Run.WindowWidth << " px wide\n";
      Rendered = RenderPageLayout(PageFile, Run);
    }
  }
  if (!NearlyEqual(Rendered.ViewportWidth, Run.WindowWidth))
    Out << "note: the browser's viewport is " << PixelText(Rendered.ViewportWidth)
        << " px wide, not the " << Run.WindowWidth << " px asked for\n";
  return Rendered;
}

int VerifyPageInBrowser(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                        std::ostream& Out, const TBrowserOptions& Options) {
  try {
    const std::vector<TDesignFinding> Findings = CheckDesign(Generator.ContainerControl());
    const TRenderedLayout Rendered =
        RenderPageForVerify(PageFile, DesignedPageWidth(Generator), Options, Out);
    const std::vector<TDesignedCell> Designed =
        DesignedLayout(Generator, DesignedPageLeft(Generator, Rendered));
    const TVerifyReport Report = CompareLayouts(Designed, Rendered, Findings);
    WriteReport(Report, Out);
    return Report.Off > 0 ? VerifyCellsOff : VerifyExact;
  } catch (const EBrowserUnavailable& E) {
    Out << E.Message() << "\n";
    return VerifyNoBrowser;
  } catch (const Exception& E) {
    Out << "The page was not verified: " << E.Message() << "\n";
    return VerifyNotRendered;
  }
}
