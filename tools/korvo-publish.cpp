// korvo-publish: the headless publisher. See PublishUsageText() for what it does.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/InterruptCleanup.h"
#include "publish/ExampleForm.h"
#include "publish/PublishRun.h"

int main(int argc, char** argv) {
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
    Options.ProgressOnTerminal = ::isatty(STDERR_FILENO) == 1;
    return RunPublish(Options, PublishedExampleForm(), std::cout, std::cerr);
  } catch (const std::exception& E) {
    // RunPublish reports its own failures; this catches those of the command line itself.
    std::cerr << "korvo-publish: error: " << E.what() << "\n";
    return PublishNotWritten;
  }
}
