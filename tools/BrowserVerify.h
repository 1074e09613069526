// Browser verification: a published page rendered in the installed Chromium, and every cell of
// every table compared with the rectangle the form gives it. The parts are the browser's run
// (BrowserRun.h), reading its dump (BrowserDump.h) and comparing with the design
// (BrowserCompare.h); this is the step that joins them.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/BrowserCompare.h"
#include "tools/BrowserDump.h"
#include "tools/BrowserRun.h"

class TKorvoHtmlGenerator;

// Exit statuses of a verify step, for the programs that run one.
inline constexpr int VerifyExact = 0;
inline constexpr int VerifyCellsOff = 4;     // the page renders, some cells are off
inline constexpr int VerifyNoBrowser = 5;    // no browser is installed
inline constexpr int VerifyNotRendered = 6;  // the page or the browser failed (named in Out)

// Renders PageFile, which Generator has just written, in the browser and compares every cell
// with the design of Generator's container; writes the off cells and the summary to Out (or the
// plain reason why nothing could be checked). Returns one of the statuses above.
int VerifyPageInBrowser(const std::string& PageFile, TKorvoHtmlGenerator& Generator,
                        std::ostream& Out, const TBrowserOptions& Options = {});

// The browser's half of a verify step, which reads no form and so may run away from the thread
// that owns it: PageFile rendered for a design whose page table is DesignedWidth px wide, in a
// window that holds it (unless Options sets one), again in a wider window when content pushed
// the browser's table past it. Notes on the window go to Out. Raises as RenderPageLayout does.
TRenderedLayout RenderPageForVerify(const std::string& PageFile, int DesignedWidth,
                                    const TBrowserOptions& Options, std::ostream& Out);
