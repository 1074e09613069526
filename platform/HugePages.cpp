#include "platform/HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* const TunablesVariable = "GLIBC_TUNABLES";
const char* const HugePagesTunable = "glibc.malloc.hugetlb=1";
// Set in the restarted program only: "=" and the tunables as they were, or "-" when unset.
const char* const RestartVariable = "KORVO_HUGE_PAGES_RESTART";
// The restarted program gave its variable back: it restarts no more.
bool Restarted = false;

}  // namespace

bool HugePagesOffered() {
#if defined(__linux__) && defined(__GLIBC__) && \
    (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 35))
  // "always [madvise] never": the allocator's advice is taken unless "never" is chosen.
  std::ifstream Setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string Modes;
  return std::getline(Setting, Modes) && Modes.find("[never]") == std::string::npos &&
         Modes.find('[') != std::string::npos;
#else
  return false;
#endif
}

void RestartOnHugePages(char** Argv) {
  if (Restarted || std::getenv(RestartVariable) != nullptr || !HugePagesOffered()) return;
  const char* Tunables = std::getenv(TunablesVariable);
  const std::string Before = Tunables != nullptr ? std::string("=") + Tunables : "-";
  const std::string After = Tunables != nullptr && *Tunables != '\0'
                                ? std::string(Tunables) + ":" + HugePagesTunable
                                : HugePagesTunable;
  if (::setenv(RestartVariable, Before.c_str(), 1) != 0) return;
  if (::setenv(TunablesVariable, After.c_str(), 1) == 0) ::execv("/proc/self/exe", Argv);
  // Not restarted: go on as started, with the environment as it was.
  ForgetHugePagesRestart();
}

void ForgetHugePagesRestart() {
  const char* Restart = std::getenv(RestartVariable);
  if (Restart == nullptr) return;
  const std::string Before = Restart;
  Restarted = true;
  ::unsetenv(RestartVariable);
  if (Before.rfind('=', 0) == 0)
    ::setenv(TunablesVariable, Before.c_str() + 1, 1);
  else
    ::unsetenv(TunablesVariable);
}
