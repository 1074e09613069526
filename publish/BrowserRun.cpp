#include "publish/BrowserRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/FileReplace.h"
#include "platform/Process.h"

namespace fs = std::filesystem;

const char* InstalledBrowserProgram(TBrowserEngine Engine) {
  return Engine == beFirefox ? "/usr/bin/firefox-esr" : "/usr/bin/chromium";
}

namespace {

// The running program's folder; empty when the system does not say.
fs::path ProgramFolder() {
  std::error_code Error;
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  return Error ? fs::path() : Program.parent_path();
}

// Whether the running program is one of this build's, not an installed copy: only those may
// use the driver of the source tree.
bool RunsFromTheBuildTree() {
  const fs::path Folder = ProgramFolder().lexically_normal();
  const fs::path Build = fs::path(KORVO_BUILD_DIR).lexically_normal();
  const auto [BuildEnd, FolderAt] =
      std::mismatch(Build.begin(), Build.end(), Folder.begin(), Folder.end());
  return !Folder.empty() && BuildEnd == Build.end();
}

}  // namespace

std::string InstalledBrowserDriver() {
  if (RunsFromTheBuildTree()) return KORVO_BROWSER_DRIVER;
  return (ProgramFolder() / KORVO_INSTALLED_BROWSER_DRIVER).lexically_normal().string();
}

const char* BrowserDriverSetup() {
  return RunsFromTheBuildTree() ? "scripts/setup installs it"
                                : "apt-get install --reinstall korvo nodejs installs it";
}

const std::string& TBrowserOptions::BrowserProgram() const {
  static const std::string Programs[] = {InstalledBrowserProgram(beChromium),
                                         InstalledBrowserProgram(beFirefox)};
  return Program.empty() ? Programs[Engine] : Program;
}

std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder,
                                          const std::string& Url) {
  // The driver ends the run itself a little before the time limit, so that it can say why;
  // the limit still ends everything it started.
  const auto DriverSeconds = std::max<long long>(1, Options.Timeout.count() - 5);
  return {Options.Node, Options.Driver,
          "--engine",   Options.Engine == beFirefox ? "firefox" : "chromium",
          "--program",  Options.BrowserProgram(),
          "--profile",  ProfileFolder,
          "--width",    std::to_string(Options.WindowWidth),
          "--height",   std::to_string(Options.WindowHeight),
          "--timeout",  std::to_string(DriverSeconds),
          Url};
}

std::vector<std::string> BrowserScreenshotArguments(const TBrowserOptions& Options,
                                                    const std::string& ProfileFolder,
                                                    const std::string& Url,
                                                    const std::string& PngFile) {
  std::vector<std::string> Arguments = BrowserArguments(Options, ProfileFolder, Url);
  Arguments.insert(Arguments.end() - 1, {"--screenshot", PngFile});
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

[[noreturn]] void RaiseNoDriver(const std::string& What, int Error) {
  throw EBrowserUnavailable("No browser driver available: " + What + " cannot be run (" +
                            ErrorText(Error) + "; " + BrowserDriverSetup() +
                            "); the page was not verified");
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
    RaiseNoDriver(Options.Node, E.Error());
  }
  const std::string& Program = Options.BrowserProgram();
  if (Result.TimedOut)
    throw Exception(Program + " did not finish within " + std::to_string(Options.Timeout.count()) +
                    " s");
  if (!WIFEXITED(Result.Status) || WEXITSTATUS(Result.Status) != 0) {
    const std::string Last = LastLogLine(LogFile);
    throw Exception(Program + " ended with " + WaitStatusText(Result.Status) +
                    (Last.empty() ? std::string() : ": " + Last));
  }
  return Result;
}

}  // namespace

void CheckBrowserInstalled(const TBrowserOptions& Options) {
  const std::string& Program = Options.BrowserProgram();
  if (::access(Program.c_str(), X_OK) != 0) RaiseUnavailable(Program, errno);
  if (::access(Options.Node.c_str(), X_OK) != 0) RaiseNoDriver(Options.Node, errno);
  if (::access(Options.Driver.c_str(), R_OK) != 0) RaiseNoDriver(Options.Driver, errno);
  // The driver's library, which the set-up installs beside it.
  const fs::path Library = fs::path(Options.Driver).parent_path() / "node_modules/puppeteer-core";
  if (::access(Library.c_str(), R_OK) != 0) RaiseNoDriver(Library.string(), errno);
}

TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options) {
  CheckBrowserInstalled(Options);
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
  CheckBrowserInstalled(Options);
  const TTemporaryFolder Folder("korvo-preview-");
  std::error_code Error;
  fs::remove(PngFile, Error);
  RunBrowser(BrowserScreenshotArguments(Options, (Folder.Path() / "profile").string(),
                                        FileUrl(fs::absolute(PageFile).string()), PngFile),
             Options, Folder.Path() / "browser.log");
  if (!fs::exists(PngFile))
    throw Exception(Options.BrowserProgram() + " wrote no picture of \"" + PageFile + "\"");
}
