// Browser verification: a published page rendered in an installed browser engine (Chromium,
// Firefox or both), and every cell of every table compared with the rectangle the form gives it.
// The parts are the browser's run (BrowserRun.h), reading its dump (BrowserDump.h) and comparing
// with the design (BrowserCompare.h); this is the step that joins them.
//
// A verify step has two halves. The browser's half reads the page and no form, so it may run
// away from the thread that owns the form; the comparison reads the form and runs on its thread.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "publish/BrowserCompare.h"
#include "publish/BrowserDump.h"
#include "publish/BrowserRun.h"

class TKorvoHtmlGenerator;

// Exit statuses of a verify step, for the programs that run one.
inline constexpr int VerifyExact = 0;
inline constexpr int VerifyCellsOff = 4;     // the page renders, some cells are off
inline constexpr int VerifyNoBrowser = 5;    // no browser is installed
inline constexpr int VerifyNotRendered = 6;  // the page or the browser failed (named in Out)

// The browser's half in one engine: the layout it drew, or the status and reason why there is
// none; and notes on the window it drew in.
struct TBrowserRendering {
  TBrowserEngine Engine = beChromium;
  std::optional<TRenderedLayout> Layout;
  int Status = VerifyExact;  // VerifyNoBrowser or VerifyNotRendered when there is no layout
  std::vector<std::string> Notes;
};

// Renders PageFile, published from Design, in each engine of Engines, the engines side by side
// (the results in the order Chromium, Firefox), in a window that holds the page table (unless
// Options sets one), and again in a wider window when content pushed the browser's table past
// it; each run makes its experiments on Design's probes. When one of the engines is not
// installed, none is run: the renderings are those of the missing ones, with VerifyNoBrowser.
std::vector<TBrowserRendering> RenderPageInBrowsers(const std::string& PageFile,
                                                    const TDesignForBrowser& Design,
                                                    TBrowserEngines Engines,
                                                    const TBrowserOptions& Options = {});

// What one engine made of the page: its status, its notes (or why nothing was checked) and,
// when it rendered, the comparison of every cell. Report points into Designed, so the result is
// moved, never copied.
struct TBrowserVerification {
  TBrowserEngine Engine = beChromium;
  int Status = VerifyExact;
  std::vector<std::string> Notes;
  double PageLeft = 0;  // where the page table starts across in the browser's window
  std::vector<TDesignedCell> Designed;
  TVerifyReport Report;

  TBrowserVerification() = default;
  TBrowserVerification(TBrowserVerification&&) = default;
  TBrowserVerification& operator=(TBrowserVerification&&) = default;
  TBrowserVerification(const TBrowserVerification&) = delete;
  TBrowserVerification& operator=(const TBrowserVerification&) = delete;
};

// The comparison: every cell of Rendering's layout against the design of Generator's container,
// which must be the design the page was published from. The cause of an off cell comes from what
// that engine measured and the design findings that hold in it.
TBrowserVerification CompareWithDesign(TBrowserRendering Rendering, TKorvoHtmlGenerator& Generator);

// Both halves in each engine of Engines, for PageFile, which Generator has just written.
std::vector<TBrowserVerification> VerifyInBrowsers(const std::string& PageFile,
                                                   TKorvoHtmlGenerator& Generator,
                                                   TBrowserEngines Engines,
                                                   const TBrowserOptions& Options = {});

// The off cells and the summary of each result (or the plain reason why nothing could be
// checked). A Chromium result alone reads as it always has; otherwise every line names its
// engine ("off in Firefox: ...", "Firefox: 312 cells checked, 3 exact, 309 off").
void WriteVerifications(const std::vector<TBrowserVerification>& Results, std::ostream& Out);
// The status of a whole run: a failure to render, else missing browsers, else off cells.
int VerifyStatus(const std::vector<TBrowserVerification>& Results);

// Verifies in the engine of Options and writes its report to Out; returns its status.
int VerifyPageInBrowser(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                        std::ostream& Out, const TBrowserOptions& Options = {});
// Verifies in each engine of Engines and writes their reports to Out; returns VerifyStatus.
int VerifyPageInBrowsers(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                         TBrowserEngines Engines, std::ostream& Out,
                         const TBrowserOptions& Options = {});
