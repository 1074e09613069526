/*
 * Renders a published page in the engines asked for and turns the outcome into notes, a report and
 * an exit status. The engines are first checked for being installed; then a task per engine
 * renders the page, a second time if its table outgrew the window, and a failure raised as
 * Exception becomes a status with its reason. Back on the calling thread, the layouts are compared
 * one after another with the generator's design, which the tasks do not touch.
 */
#include "publish/BrowserVerify.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <ostream>
#include <vector>

#include "kit/KorvoChecks.h"
#include "kit/KorvoGenerator.h"

namespace {

// A window that holds a page table of TableWidth with room to spare, at least a common screen.
int WindowFor(double TableWidth) { return BrowserWindowSide(TableWidth, 1280); }

// Says so when a table of TableWidth does not fit into the widest window.
void NoteTooWide(double TableWidth, std::vector<std::string>& Notes) {
  // The sum is a double, so a huge width cannot overflow it. A table of 9999968 px still passes,
  // as 9999968 + 32 is exactly the limit; one of 9999968.5 px is rounded up and gets the note.
  if (std::ceil(TableWidth) + 32 <= MaxBrowserWindowSide) return;
  Notes.push_back("the page table is " + PixelText(std::ceil(TableWidth)) +
                  " px wide, more than a browser can render (a window of at most " +
                  std::to_string(MaxBrowserWindowSide) + " px); rendered " +
                  std::to_string(MaxBrowserWindowSide) + " px wide");
}

// The findings that explain cells in Engine: a text measured too large in another engine only
// moves nothing here.
std::vector<TDesignFinding> FindingsIn(const TKorvoHtmlGenerator& Generator,
                                       TBrowserEngine Engine) {
  std::vector<TDesignFinding> Findings =
      CheckDesign(Generator.ContainerControl(), {.CarriedFonts = Generator.CarryFonts()});
  std::erase_if(Findings,
                [Engine](const TDesignFinding& F) { return !F.Engines.Contains(Engine); });
  return Findings;
}

TBrowserRendering Failed(TBrowserEngine Engine, int Status, std::string Reason) {
  TBrowserRendering Result;
  Result.Engine = Engine;
  Result.Status = Status;
  Result.Notes.push_back(std::move(Reason));
  return Result;
}

// The browser's half in the engine of Options, which is installed.
TBrowserRendering RenderPageInBrowser(const std::string& PageFile, const TDesignForBrowser& Design,
                                      const TBrowserOptions& Options) {
  TBrowserRendering Result;
  Result.Engine = Options.Engine;
  try {
    TBrowserOptions Run = Options;
    // A width set by the caller is kept as it is, without the note on too wide a table and without
    // the second render below.
    const bool FitWindow = Run.WindowWidth <= 0;
    if (FitWindow) {
      Run.WindowWidth = WindowFor(Design.PageWidth);
      NoteTooWide(Design.PageWidth, Result.Notes);
    }
    TRenderedLayout Rendered = RenderPageLayout(PageFile, Run, Design.Probes);
    // Content wider than the design widens the browser's table past the window, which then
    // narrows every column: a window as wide as that table lets the cells show their own faults.
    if (FitWindow && Rendered.Squeezed()) {
      // Both body margins belong to the room the table needs: 1500 px with a left margin of 8 px
      // makes 1516. The tolerance comes off before rounding up, so a measuring error of that size
      // does not cost a whole pixel. Squeezed() must imply a PageTable, which is dereferenced
      // here.
      const double Needed = std::ceil(Rendered.PageTable->NaturalWidth +
                                      2 * Rendered.BodyMarginLeft - LayoutTolerance);
      // A second render needs a wider window to show anything new. Both widths stop at
      // MaxBrowserWindowSide, so a first window of that size is not tried again, and without a
      // loop there are at most two renders.
      if (WindowFor(Needed) > Run.WindowWidth) {
        Run.WindowWidth = WindowFor(Needed);
        Result.Notes.push_back("the page table needs " + PixelText(Needed) +
                               " px, more than the window; rendered again " +
                               std::to_string(Run.WindowWidth) + " px wide");
        NoteTooWide(Needed, Result.Notes);
        Rendered = RenderPageLayout(PageFile, Run, Design.Probes);
      }
    }
    if (!NearlyEqual(Rendered.ViewportWidth, Run.WindowWidth))
      Result.Notes.push_back("the browser's viewport is " + PixelText(Rendered.ViewportWidth) +
                             " px wide, not the " + std::to_string(Run.WindowWidth) +
                             " px asked for");
    Result.Layout = std::move(Rendered);
    return Result;
  } catch (const EBrowserUnavailable& E) {
    // This handler has to come before the one for Exception, its base class, which would report
    // VerifyNotRendered instead. A run ended through Options.Stop raises EBrowserStopped and takes
    // that second way.
    return Failed(Options.Engine, VerifyNoBrowser, E.Message());
  } catch (const Exception& E) {
    return Failed(Options.Engine, VerifyNotRendered, "The page was not verified: " + E.Message());
  }
}

}  // namespace

std::vector<TBrowserRendering> RenderPageInBrowsers(const std::string& PageFile,
                                                    const TDesignForBrowser& Design,
                                                    TBrowserEngines Engines,
                                                    const TBrowserOptions& Options) {
  std::vector<TBrowserRendering> Results;
  std::vector<TBrowserOptions> Runs;
  for (const TBrowserEngine Engine : {beChromium, beFirefox}) {
    if (!Engines.Contains(Engine)) continue;
    TBrowserOptions Run = Options.In(Engine);
    try {
      CheckBrowserInstalled(Run);
    } catch (const EBrowserUnavailable& E) {
      Results.push_back(Failed(Engine, VerifyNoBrowser, E.Message()));
    }
    Runs.push_back(std::move(Run));
  }
  // An entry at this point is a missing engine. With both asked for and Firefox missing, the one
  // result is Firefox's, and Chromium does not run though it is installed.
  if (!Results.empty()) return Results;
  // Each engine is a browser process of its own: while one starts, the other can draw.
  std::vector<std::future<TBrowserRendering>> Running;
  // The launch policy starts each run on its own thread; the default one could put it off until
  // get() and draw in turn. PageFile and Design may be held by reference because the futures are
  // waited for before this function ends, even when get() throws.
  for (const TBrowserOptions& Run : Runs)
    Running.push_back(std::async(std::launch::async, [&PageFile, &Design, Run] {
      return RenderPageInBrowser(PageFile, Design, Run);
    }));
  for (std::future<TBrowserRendering>& Rendering : Running) Results.push_back(Rendering.get());
  return Results;
}

TBrowserVerification CompareWithDesign(TBrowserRendering Rendering,
                                       TKorvoHtmlGenerator& Generator) {
  TBrowserVerification Result;
  Result.Engine = Rendering.Engine;
  Result.Status = Rendering.Status;
  Result.Notes = std::move(Rendering.Notes);
  if (!Rendering.Layout) return Result;
  const TRenderedLayout& Rendered = *Rendering.Layout;
  Result.PageLeft = DesignedPageLeft(Generator, Rendered);
  Result.Designed = DesignedLayout(Generator, Result.PageLeft);
  // Report points into Result.Designed, so that vector must be complete before the comparison and
  // must not grow afterwards. Moving Result keeps the vector's elements where they are, and the
  // pointers with them.
  Result.Report =
      CompareLayouts(Result.Designed, Rendered, FindingsIn(Generator, Rendering.Engine));
  Result.Status = Result.Report.Off > 0 ? VerifyCellsOff : VerifyExact;
  return Result;
}

std::vector<TBrowserVerification> VerifyInBrowsers(const std::string& PageFile,
                                                   TKorvoHtmlGenerator& Generator,
                                                   TBrowserEngines Engines,
                                                   const TBrowserOptions& Options) {
  std::vector<TBrowserVerification> Results;
  // The design passed here is a temporary that lasts until RenderPageInBrowsers returns, by which
  // time its tasks have ended.
  for (TBrowserRendering& Rendering :
       RenderPageInBrowsers(PageFile, DesignForBrowser(Generator), Engines, Options))
    Results.push_back(CompareWithDesign(std::move(Rendering), Generator));
  return Results;
}

void WriteVerifications(const std::vector<TBrowserVerification>& Results, std::ostream& Out) {
  const bool NameEngines = !(Results.size() == 1 && Results.front().Engine == beChromium);
  for (const TBrowserVerification& Result : Results) {
    const std::string Engine = BrowserEngineName(Result.Engine);
    const bool Checked = Result.Status == VerifyExact || Result.Status == VerifyCellsOff;
    for (const std::string& Note : Result.Notes) {
      // Without a comparison the notes are the outcome itself, as in "Firefox: ..."; beside a
      // report they are remarks, as in "note (Firefox): ...".
      if (!Checked)
        Out << (NameEngines ? Engine + ": " : std::string()) << Note << "\n";
      else
        Out << (NameEngines ? "note (" + Engine + "): " : std::string("note: ")) << Note << "\n";
    }
    if (Checked) WriteReport(Result.Report, Out, NameEngines ? Engine : std::string());
  }
}

int VerifyStatus(const std::vector<TBrowserVerification>& Results) {
  int Status = VerifyExact;
  // The worst status wins, wherever it stands in the list: a failed render (6) followed by off
  // cells (4) gives 6. An empty list gives VerifyExact.
  const auto Rank = [](int S) {
    return S == VerifyNotRendered ? 3 : S == VerifyNoBrowser ? 2 : S == VerifyCellsOff ? 1 : 0;
  };
  for (const TBrowserVerification& Result : Results)
    if (Rank(Result.Status) > Rank(Status)) Status = Result.Status;
  return Status;
}

int VerifyPageInBrowser(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                        std::ostream& Out, const TBrowserOptions& Options) {
  return VerifyPageInBrowsers(PageFile, Generator, TBrowserEngines{Options.Engine}, Out, Options);
}

int VerifyPageInBrowsers(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                         TBrowserEngines Engines, std::ostream& Out,
                         const TBrowserOptions& Options) {
  const std::vector<TBrowserVerification> Results =
      VerifyInBrowsers(PageFile, Generator, Engines, Options);
  WriteVerifications(Results, Out);
  return VerifyStatus(Results);
}
