// Running a browser: one headless render of a published page, instrumented to write its layout
// (BrowserDump.h) or drawn into a picture, through the browser driver
// (tools/browser/render-page.mjs, run by Node): the same driver, window and measuring script for
// every engine, Chromium over the DevTools protocol and Firefox over WebDriver BiDi. It runs from
// an argument vector (no shell), with a fresh profile in a temporary folder, under a time limit;
// the page is read in quirks mode, as it has no doctype.
#pragma once

#include <chrono>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "kit/KorvoBrowserFont.h"
#include "platform/SysUtils.h"
#include "publish/BrowserDump.h"

// The browser program each engine runs when none is named: the ones Debian installs.
const char* InstalledBrowserProgram(TBrowserEngine Engine);

// The driver script, and the program that runs it. An installed program finds the driver
// relative to itself, in share/korvo/browser beside its bin folder, where the package puts it
// with its library; a program of the build tree uses the one in the source tree
// (tools/browser), whose library scripts/setup installs.
std::string InstalledBrowserDriver();
// How to install a missing driver or its library, for the running program: "scripts/setup
// installs it" in the build tree, the package's command once installed.
const char* BrowserDriverSetup();
inline constexpr const char* NodeProgram = "/usr/bin/node";

struct TBrowserOptions {
  TBrowserEngine Engine = beChromium;
  std::string Program;  // empty: the engine's installed program
  std::string Node = NodeProgram;
  std::string Driver = InstalledBrowserDriver();
  // The window's size. A width of 0 takes the page table's width plus a margin, at least 1280,
  // and renders the page again in a wider window when the browser's table needs more room.
  int WindowWidth = 0;
  int WindowHeight = 1024;
  std::chrono::seconds Timeout{90};
  // A stop requested here ends the browser and everything it started at once; the run then
  // raises EBrowserStopped.
  std::stop_token Stop;

  // The options of one engine, its installed program.
  static TBrowserOptions For(TBrowserEngine Engine) {
    TBrowserOptions Options;
    Options.Engine = Engine;
    return Options;
  }
  // The same window, driver and time limit in Other: a program named for one engine is no
  // program of the other, which runs its installed one.
  TBrowserOptions In(TBrowserEngine Other) const {
    TBrowserOptions Options = *this;
    if (Other != Engine) Options.Program.clear();
    Options.Engine = Other;
    return Options;
  }
  const std::string& BrowserProgram() const;
};

// The widest (and tallest) window a browser is asked for: Chromium's DevTools refuse anything
// larger, and its layout units run out not far beyond.
inline constexpr int MaxBrowserWindowSide = 10'000'000;
// A window side that holds Content px with a margin to spare, at least Least px, at most
// MaxBrowserWindowSide: no overflow, whatever the content's size.
int BrowserWindowSide(double Content, int Least);

// Raised when there is no browser to run, or no driver to run it with.
class EBrowserUnavailable : public Exception {
 public:
  using Exception::Exception;
};

// Raised when the browser was ended by a stop requested through TBrowserOptions::Stop.
class EBrowserStopped : public Exception {
 public:
  using Exception::Exception;
};

// Raises EBrowserUnavailable, naming what is missing, unless the browser of Options and the
// driver are installed.
void CheckBrowserInstalled(const TBrowserOptions& Options);

// The driver's argument vector (Node first) for one render of Url, with the browser's profile
// and temporary files in the folders "profile" and "tmp" of RunFolder, and the cells to
// experiment on in the file ProbeFile unless it is empty.
std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& RunFolder, const std::string& Url,
                                          const std::string& ProbeFile = "");

// The driver's argument vector for one headless screenshot of Url into the PNG file PngFile,
// at the window's size.
std::vector<std::string> BrowserScreenshotArguments(const TBrowserOptions& Options,
                                                    const std::string& RunFolder,
                                                    const std::string& Url,
                                                    const std::string& PngFile);

// Draws PageFile as the browser shows it into PngFile, at Options.WindowWidth (which must be
// set) and WindowHeight. Raises as RenderPageLayout does, and Exception when no picture was
// written.
void RenderPageScreenshot(const std::string& PageFile, const std::string& PngFile,
                          const TBrowserOptions& Options);

// Renders PageFile in the browser at Options.WindowWidth (which must be set) and reads back
// every td's box, and, in the same browser, what becomes of the page when the content of a probed
// cell that is larger than its designed size is made to fit (TRenderedLayout::Experiments; with
// no probes, none is made). Raises EBrowserUnavailable when the browser or its driver cannot be
// run, EFOpenError when the page cannot be read, and Exception naming the cause when the browser
// fails, exceeds the time limit or writes no layout. Nothing is left behind: the temporary
// folder goes, and so does every process the driver started.
TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options,
                                 std::span<const TCellProbe> Probes = {});
