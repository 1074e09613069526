#include "publish/BrowserRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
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

int BrowserWindowSide(double Content, int Least) {
  const double Side = std::isfinite(Content) ? std::ceil(Content) + 32 : MaxBrowserWindowSide;
  return static_cast<int>(std::clamp(Side, double(std::min(Least, MaxBrowserWindowSide)),
                                     double(MaxBrowserWindowSide)));
}

std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& RunFolder, const std::string& Url,
                                          const std::string& ProbeFile) {
  // The driver ends the run itself a little before the time limit, so that it can say why;
  // the limit still ends everything it started.
  const auto DriverSeconds = std::max<long long>(1, Options.Timeout.count() - 5);
  std::vector<std::string> Arguments = {
      Options.Node, Options.Driver,
      "--engine",   Options.Engine == beFirefox ? "firefox" : "chromium",
      "--program",  Options.BrowserProgram(),
      "--profile",  RunFolder + "/profile",
      "--temp",     RunFolder + "/tmp",
      "--width",    std::to_string(Options.WindowWidth),
      "--height",   std::to_string(Options.WindowHeight),
      "--timeout",  std::to_string(DriverSeconds),
      Url};
  if (!ProbeFile.empty()) Arguments.insert(Arguments.end() - 1, {"--probes", ProbeFile});
  return Arguments;
}

std::vector<std::string> BrowserScreenshotArguments(const TBrowserOptions& Options,
                                                    const std::string& RunFolder,
                                                    const std::string& Url,
                                                    const std::string& PngFile) {
  std::vector<std::string> Arguments = BrowserArguments(Options, RunFolder, Url);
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

// One probe a line, "PATH WIDTH HEIGHT": paths hold no blanks.
void WriteProbes(const fs::path& File, std::span<const TCellProbe> Probes) {
  std::ofstream Out(File, std::ios::binary);
  for (const TCellProbe& Probe : Probes)
    Out << Probe.Path << ' ' << PixelText(Probe.Width) << ' ' << PixelText(Probe.Height) << '\n';
  if (!Out.flush())
    throw Exception("Cannot write the cells to measure in \"" + File.string() + "\"");
}

// The last line the browser wrote about itself, for the message of a failed run.
std::string LastLogLine(const fs::path& LogFile) {
  std::ifstream File(LogFile);
  std::string Line, Last;
  while (std::getline(File, Line))
    if (!Line.empty()) Last = Line;
  return Last;
}

// Runs the browser to its end with its profile and temporary files in Folder, which goes with
// all of them whatever way the run ends; raises when it cannot be run, exceeds the time limit or
// fails.
TProcessResult RunBrowser(const std::vector<std::string>& Arguments, const TBrowserOptions& Options,
                          const TTemporaryFolder& Folder) {
  const fs::path LogFile = Folder.Path() / "browser.log";
  const fs::path Temporary = Folder.Path() / "tmp";
  std::error_code Error;
  fs::create_directory(Temporary, Error);
  if (Error)
    throw Exception("Cannot create the browser's temporary folder in \"" + Folder.Path().string() +
                    "\": " + Error.message());
  TProcessResult Result;
  try {
    Result = RunProcess(Arguments, LogFile.string(), Options.Timeout, MaxOutput,
                        {"TMPDIR=" + Temporary.string()}, Options.Stop);
  } catch (const EProgramNotRun& E) {
    RaiseNoDriver(Options.Node, E.Error());
  }
  const std::string& Program = Options.BrowserProgram();
  if (Result.Stopped) throw EBrowserStopped(Program + " was stopped");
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

TRenderedLayout RenderPageLayout(const std::string& PageFile, const TBrowserOptions& Options,
                                 std::span<const TCellProbe> Probes) {
  CheckBrowserInstalled(Options);
  const std::string Page = ReadWholeFile(PageFile);
  const TTemporaryFolder Folder("korvo-verify-");
  // The copy is read from the temporary folder, but its pictures are where the page is.
  const fs::path PageFolder = fs::absolute(PageFile).parent_path();
  const fs::path Copy = Folder.Path() / "page.html";
  {
    std::ofstream Out(Copy, std::ios::binary);
    Out << PageWithBase(Page, FileUrl(PageFolder.string() + "/"));
    if (!Out.flush())
      throw Exception("Cannot write the page's copy in \"" + Folder.Path().string() + "\"");
  }
  const fs::path ProbeFile = Probes.empty() ? fs::path() : Folder.Path() / "probes";
  if (!Probes.empty()) WriteProbes(ProbeFile, Probes);
  const TProcessResult Result = RunBrowser(
      BrowserArguments(Options, Folder.Path().string(), FileUrl(Copy.string()), ProbeFile.string()),
      Options, Folder);
  return ParseLayoutDump(Result.Output);
}

void RenderPageScreenshot(const std::string& PageFile, const std::string& PngFile,
                          const TBrowserOptions& Options) {
  CheckBrowserInstalled(Options);
  const TTemporaryFolder Folder("korvo-preview-");
  std::error_code Error;
  fs::remove(PngFile, Error);
  RunBrowser(BrowserScreenshotArguments(Options, Folder.Path().string(),
                                        FileUrl(fs::absolute(PageFile).string()), PngFile),
             Options, Folder);
  if (!fs::exists(PngFile))
    throw Exception(Options.BrowserProgram() + " wrote no picture of \"" + PageFile + "\"");
}
