// korvo-publish interrupted (Ctrl+C, SIGTERM) in the middle of its work, as the real program in
// a child process: it exits with 128 + the signal and leaves nothing of the run behind, neither
// a temporary page beside the page nor a temporary folder, nor any process it started.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "publish/BrowserRun.h"
#include "publish/PublishRun.h"
#include "tests/support/Browsers.h"
#include "tests/support/FileText.h"
#include "tests/support/PublisherChild.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string OldPage = "the good page that was there\n";

// A page of some 5 MB: writing it and flushing it to disk leaves the temporary file there long
// enough to be seen.
std::string LargeForm() {
  return "object F: TForm\nClientWidth = 200\nClientHeight = 100\n"
         "object G: TKorvoHtmlGenerator\nend\n"
         "object R: TKorvoRepeater\nWidth = 20000\nHeight = 40\nCount = 20000\n"
         "object C: TKorvoLabel\nWidth = 1\nHeight = 40\nCaption = 'a few words in every copy'\n"
         "end\nend\nend\n";
}

std::vector<std::string> FilesIn(const fs::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::recursive_directory_iterator(Folder))
    Names.push_back(fs::relative(Entry.path(), Folder).string());
  return Names;
}

// Waits (two minutes at most) until a file whose name ends in Suffix is created in Folder, and
// returns whether one was.
class TCreationWatch {
 public:
  explicit TCreationWatch(const fs::path& Folder) : FFd(::inotify_init1(IN_CLOEXEC)) {
    ::inotify_add_watch(FFd, Folder.c_str(), IN_CREATE);
  }
  ~TCreationWatch() { ::close(FFd); }
  TCreationWatch(const TCreationWatch&) = delete;
  TCreationWatch& operator=(const TCreationWatch&) = delete;

  bool WaitFor(const std::string& Suffix) {
    alignas(inotify_event) char Buffer[4096];
    for (;;) {
      pollfd Poll{FFd, POLLIN, 0};
      if (::poll(&Poll, 1, 120'000) <= 0) return false;
      const ssize_t Count = ::read(FFd, Buffer, sizeof Buffer);
      if (Count <= 0) return false;
      for (ssize_t At = 0; At < Count;) {
        const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
        At += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
        if (Event->len > 0 && std::string(Event->name).ends_with(Suffix)) return true;
      }
    }
  }

 private:
  int FFd;
};

struct TInterrupt {
  const char* Name;
  int Signal;
};
void PrintTo(const TInterrupt& Case, std::ostream* Out) { *Out << Case.Name; }

const auto Interrupts =
    testing::Values(TInterrupt{"sigint", SIGINT}, TInterrupt{"sigterm", SIGTERM});
const auto InterruptName = [](const testing::TestParamInfo<TInterrupt>& Info) {
  return std::string(Info.param.Name);
};

// --- While the page is written ----------------------------------------------------------------

class InterruptWhileWriting : public testing::TestWithParam<TInterrupt> {};

TEST_P(InterruptWhileWriting, KeepsTheOldPageAndRemovesTheTemporaryOne) {
  const TTempFolder Folder;
  WriteFile(Folder / "form.dfm", LargeForm());
  WriteFile(Folder / "page.html", OldPage);
  TCreationWatch Watch(Folder.Path());

  TPublisherChild Publisher(Folder.Path(), {"form.dfm", "-o", "page.html"});
  ASSERT_TRUE(Watch.WaitFor(".tmp")) << "no temporary page was created";
  ::kill(Publisher.Pid(), GetParam().Signal);
  const TProgramRun Run = Publisher.Wait();

  EXPECT_EQ(Run.Status, 128 + GetParam().Signal) << Run.Err;
  EXPECT_EQ(ReadFile(Folder / "page.html"), OldPage);
  EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"form.dfm", "page.html"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptWhileWriting, Interrupts, InterruptName);

// --- While a browser checks the page ----------------------------------------------------------

// The live processes (zombies have ended) whose environment holds Variable: everything a run
// started inherits it.
std::vector<std::string> ProcessesWith(const std::string& Variable) {
  std::vector<std::string> Found;
  for (const auto& Entry : fs::directory_iterator("/proc")) {
    const std::string Pid = Entry.path().filename().string();
    if (Pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::istringstream Environment(ReadFile(Entry.path() / "environ"));
    for (std::string Line; std::getline(Environment, Line, '\0');) {
      if (Line != Variable) continue;
      const std::string Name = ReadFile(fs::path("/proc") / Pid / "comm");
      Found.push_back(Pid + " " + Name.substr(0, Name.find('\n')));
      break;
    }
  }
  return Found;
}

// Whether one of Processes is a browser's, rather than the publisher or its driver.
bool HasBrowser(const std::vector<std::string>& Processes) {
  for (const std::string& Process : Processes)
    if (Process.find("chrom") != std::string::npos) return true;
  return false;
}

class InterruptWhileVerifying : public testing::TestWithParam<TInterrupt> {};

TEST_P(InterruptWhileVerifying, LeavesNoProcessAndNoTemporaryFolder) {
  if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TTempFolder Folder;
  WriteFile(Folder / "form.dfm",
            "object F: TForm\nClientWidth = 200\nClientHeight = 100\n"
            "object L: TKorvoLabel\nCaption = 'checked'\nend\nend\n");
  fs::create_directory(Folder / "tmp");
  const std::string Mark = "KORVO_INTERRUPTED_RUN=" + std::to_string(std::random_device()());

  TPublisherChild Publisher(Folder.Path(), {"form.dfm", "-o", "page.html", "--verify"},
                            {.Environment = {Mark, "TMPDIR=" + (Folder / "tmp").string()}});
  // Until a browser runs: the driver has started it, and the run is at its fullest.
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!HasBrowser(ProcessesWith(Mark)) && !Publisher.Ended() &&
         std::chrono::steady_clock::now() < Deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(HasBrowser(ProcessesWith(Mark))) << "no browser was started";
  ::kill(Publisher.Pid(), GetParam().Signal);
  const TProgramRun Run = Publisher.Wait();

  EXPECT_EQ(Run.Status, 128 + GetParam().Signal) << Run.Err;
  EXPECT_EQ(ProcessesWith(Mark), std::vector<std::string>{});
  EXPECT_EQ(FilesIn(Folder / "tmp"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptWhileVerifying, Interrupts, InterruptName);

// --- When the browser runs out of time --------------------------------------------------------

// A page that never finishes loading runs into the time limit: the driver and every browser
// process are ended with it, and the run's temporary folders are gone.
TEST(BrowserTimeout, LeavesNoProcessAndNoTemporaryFolder) {
  if (const std::string Missing = MissingBrowser(beChromium); !Missing.empty())
    GTEST_SKIP() << Missing;
  const TTempFolder Folder;
  WriteFile(Folder / "page.html", "<html><body><script>for (;;) {}</script></body></html>");
  fs::create_directory(Folder / "tmp");
  // Everything the run starts inherits the mark; the test itself carries it too.
  const std::string Value = std::to_string(std::random_device()());
  const std::string Mark = "KORVO_TIMED_OUT_RUN=" + Value;
  std::string Message;
  {
    const TScopedEnvironment Marked("KORVO_TIMED_OUT_RUN", Value);
    const TScopedEnvironment Temporary("TMPDIR", (Folder / "tmp").string());
    TBrowserOptions Options = TBrowserOptions::For(beChromium);
    Options.Timeout = std::chrono::seconds(15);
    try {
      RenderPageLayout((Folder / "page.html").string(), Options);
    } catch (const Exception& E) {
      Message = E.Message();
    }
  }
  // The driver's own time limit, a few seconds short of the run's, names what never came.
  EXPECT_TRUE(std::regex_search(Message, std::regex("did not (start|finish loading)"))) << Message;

  std::vector<std::string> Left = ProcessesWith(Mark);
  std::erase_if(Left, [](const std::string& Process) {
    return Process.starts_with(std::to_string(::getpid()) + " ");
  });
  EXPECT_EQ(Left, std::vector<std::string>{});
  EXPECT_EQ(FilesIn(Folder / "tmp"), std::vector<std::string>{});
}

}  // namespace
