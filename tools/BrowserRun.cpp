#include "tools/BrowserRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/FileReplace.h"
#include "platform/Process.h"

namespace fs = std::filesystem;

namespace {

// Headless, with a fresh profile and nothing that reaches out to the network: what the browser
// shows depends on the page alone. Hidden scrollbars keep a long page from narrowing the
// viewport, which would move a centred page.
std::vector<std::string> HeadlessArguments(const TBrowserOptions& Options,
                                           const std::string& ProfileFolder) {
  return {Options.Program,
          "--headless",
          "--no-sandbox",
          "--disable-gpu",
          "--disable-quic",
          "--no-first-run",
          "--disable-background-networking",
          "--disable-component-update",
          "--disable-sync",
          "--hide-scrollbars",
          "--user-data-dir=" + ProfileFolder,
          "--window-size=" + std::to_string(Options.WindowWidth) + "," +
              std::to_string(Options.WindowHeight)};
}

}  // namespace

std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder,
                                          const std::string& Url) {
  std::vector<std::string> Arguments = HeadlessArguments(Options, ProfileFolder);
  Arguments.insert(Arguments.end(), {"--dump-dom", Url});
  return Arguments;
}

std::vector<std::string> BrowserScreenshotArguments(const TBrowserOptions& Options,
                                                    const std::string& ProfileFolder,
                                                    const std::string& Url,
                                                    const std::string& PngFile) {
  std::vector<std::string> Arguments = HeadlessArguments(Options, ProfileFolder);
  Arguments.insert(Arguments.end(), {"--screenshot=" + PngFile, Url});
  return Arguments;
}

namespace {

std::string ErrorText(int Error) { return std::strerror(Error); }

// The browser's own output stays small; a dump larger than this is not a layout we can use.
constexpr size_t MaxOutput = 256u << 20;

[[noreturn]] void RaiseUnavailable(const std::string& Program, int Error) {
  throw EBrowserUnavailable("No browser available: " + Program + " cannot be run (" +
                            ErrorText(Error) + "); the page was not verified");
}

std::string ReadWholeFile(const std::string& FileName) {
  std::ifstream File(FileName, std::ios::binary);
  if (!File) throw EFOpenError("Cannot read page file \"" + FileName + "\": " + ErrorText(errno));
  std::ostringstream Text;
  Text << File.rdbuf();
  if (File.bad()) throw EFOpenError("Cannot read page file \"" + FileName + "\"");
  return Text.str();
}

// The last line the browser wrote about itself, for the message of a failed run.
std::string LastLogLine(const fs::path& LogFile) {
  std::ifstream File(LogFile);
  std::string Line, Last;
  while (std::getline(File, Line))
    if (!Line.empty()) Last = Line;
  return Last;
}

// Runs the browser to its end; raises when it cannot be run, exceeds the time limit or fails.
TProcessResult RunBrowser(const std::vector<std::string>& Arguments, const TBrowserOptions& Options,
                          const fs::path& LogFile) {
  TProcessResult Result;
  try {
    Result = RunProcess(Arguments, LogFile.string(), Options.Timeout, MaxOutput);
  } catch (const EProgramNotRun& E) {
    RaiseUnavailable(Options.Program, E.Error());
  }
  if (Result.TimedOut)
    throw Exception(Options.Program + " did not finish within " +
                    std::to_string(Options.Timeout.count()) + " s");
  if (!WIFEXITED(Result.Status) || WEXITSTATUS(Result.Status) != 0) {
    const std::string Last = LastLogLine(LogFile);
    throw Exception(Options.Program + " ended with " + WaitStatusText(Result.Status) +
                    (Last.empty() ? std::string() : ": " + Last));
  }
  return Result;
}

}  // namespace

TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options) {
  if (::access(Options.Program.c_str(), X_OK) != 0) RaiseUnavailable(Options.Program, errno);
  const std::string Page = ReadWholeFile(PageFile);
  const TTemporaryFolder Folder("korvo-verify-");
  // The copy is read from the temporary folder, but its pictures are where the page is.
  const fs::path PageFolder = fs::absolute(PageFile).parent_path();
  const fs::path Copy = Folder.Path() / "page.html";
  {
    std::ofstream Out(Copy, std::ios::binary);
    Out << InstrumentPage(Page, FileUrl(PageFolder.string() + "/"));
    if (!Out.flush())
      throw Exception("Cannot write the page's copy in \"" + Folder.Path().string() + "\"");
  }
  const TProcessResult Result = RunBrowser(
      BrowserArguments(Options, (Folder.Path() / "profile").string(), FileUrl(Copy.string())),
      Options, Folder.Path() / "browser.log");
  return ParseLayoutDump(Result.Output);
}

void RenderPageScreenshot(const std::string& PageFile, const std::string& PngFile,
                          const TBrowserOptions& Options) {
  if (::access(Options.Program.c_str(), X_OK) != 0) RaiseUnavailable(Options.Program, errno);
  const TTemporaryFolder Folder("korvo-preview-");
  std::error_code Error;
  fs::remove(PngFile, Error);
  RunBrowser(BrowserScreenshotArguments(Options, (Folder.Path() / "profile").string(),
                                        FileUrl(fs::absolute(PageFile).string()), PngFile),
             Options, Folder.Path() / "browser.log");
  if (!fs::exists(PngFile))
    throw Exception(Options.Program + " wrote no picture of \"" + PageFile + "\"");
}
