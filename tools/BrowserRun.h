// Running the browser: one headless DOM dump of a published page, instrumented to write its
// layout (BrowserDump.h), from an argument vector (no shell), with a fresh profile in a
// temporary folder, under a time limit; the page is read in quirks mode, as it has no doctype.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "tools/BrowserDump.h"

struct TBrowserOptions {
  std::string Program = "/usr/bin/chromium";
  // The window's size. A width of 0 takes the page table's width plus a margin, at least 1280,
  // and renders the page again in a wider window when the browser's table needs more room.
  int WindowWidth = 0;
  int WindowHeight = 1024;
  std::chrono::seconds Timeout{90};
};

// Raised when there is no browser to run.
class EBrowserUnavailable : public Exception {
 public:
  using Exception::Exception;
};

// The browser's argument vector (program first) for one headless DOM dump of Url.
std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder, const std::string& Url);

// The argument vector for one headless screenshot of Url into the PNG file PngFile, at the
// window's size.
std::vector<std::string> BrowserScreenshotArguments(const TBrowserOptions& Options,
                                                    const std::string& ProfileFolder,
                                                    const std::string& Url,
                                                    const std::string& PngFile);

// Draws PageFile as the browser shows it into PngFile, at Options.WindowWidth (which must be
// set) and WindowHeight. Raises as RenderPageLayout does, and Exception when no picture was
// written.
void RenderPageScreenshot(const std::string& PageFile, const std::string& PngFile,
                          const TBrowserOptions& Options);

// Renders PageFile in the browser at Options.WindowWidth (which must be set) and reads back
// every td's box. Raises EBrowserUnavailable when Options.Program cannot be run, EFOpenError
// when the page cannot be read, and Exception naming the cause when the browser fails, exceeds
// the time limit or writes no layout. Nothing is left behind: the temporary folder goes, and
// so does every process the browser started.
TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options);
