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

std::vector<std::string> BrowserArguments(const TBrowserOptions& Options,
                                          const std::string& ProfileFolder,
                                          const std::string& Url) {
  // A fresh profile and nothing that reaches out to the network: the dump depends on the page
  // alone. Hidden scrollbars keep a long page from narrowing the viewport, which would move a
  // centred page.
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
              std::to_string(Options.WindowHeight),
          "--dump-dom",
          Url};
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
  const fs::path LogFile = Folder.Path() / "browser.log";
  TProcessResult Result;
  try {
    Result = RunProcess(
        BrowserArguments(Options, (Folder.Path() / "profile").string(), FileUrl(Copy.string())),
        LogFile.string(), Options.Timeout, MaxOutput);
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
  return ParseLayoutDump(Result.Output);
}
