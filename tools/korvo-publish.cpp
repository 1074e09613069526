// korvo-publish: the headless publisher. See PublishUsageText() for what it does.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/HugePages.h"
#include "platform/InterruptCleanup.h"
#include "publish/ExampleForm.h"
#include "publish/PublishRun.h"

namespace {

// A form file this large makes a run whose heap is worth putting on huge pages.
constexpr std::uintmax_t LargeFormBytes = 1 << 20;

bool IsLargeForm(const TPublishOptions& Options) {
  std::error_code Error;
  return !Options.FormFile.empty() && !Options.FormText &&
         std::filesystem::file_size(Options.FormFile, Error) >= LargeFormBytes && !Error;
}

// A build that looks for leaks at exit would report the form left to the operating system.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LeaksAreChecked = true;
#elif defined(__has_feature)
constexpr bool LeaksAreChecked = __has_feature(address_sanitizer) || __has_feature(leak_sanitizer);
#else
constexpr bool LeaksAreChecked = false;
#endif

}  // namespace

int main(int argc, char** argv) {
  ForgetHugePagesRestart();
  // Ctrl+C or a SIGTERM leaves no temporary page or folder and no browser behind.
  CleanUpOnInterrupts();
  try {
    TPublishOptions Options;
    std::string Error;
    if (!ParsePublishArguments(std::vector<std::string>(argv + 1, argv + argc), Options, Error)) {
      std::cerr << "korvo-publish: " << Error << "\n\n" << PublishUsageText();
      return PublishUsage;
    }
    if (Options.Help) {
      std::cout << PublishUsageText();
      return PublishOk;
    }
    if (IsLargeForm(Options)) RestartOnHugePages(argv);
    Options.ProgressOnTerminal = ::isatty(STDERR_FILENO) == 1;
    // One form published once: the program ends with it. Watching, or publishing many pages,
    // frees each form for the next.
    Options.LeaveFormAtExit = !LeaksAreChecked && !Options.Watch && Options.FormFiles.size() <= 1 &&
                              Options.DataFile.empty();
    return RunPublish(Options, PublishedExampleForm(), std::cout, std::cerr);
  } catch (const std::exception& E) {
    // RunPublish reports its own failures; this catches those of the command line itself.
    std::cerr << "korvo-publish: error: " << E.what() << "\n";
    return PublishNotWritten;
  }
}
