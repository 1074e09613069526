// Which browsers the browser tests can run: a test skips an engine whose browser or driver is
// not installed, and says which is missing.
#pragma once

#include <string>

#include "publish/BrowserRun.h"

// Why Engine's browser or the driver that runs it cannot be run; empty when both are installed.
inline std::string MissingBrowser(TBrowserEngine Engine) {
  try {
    CheckBrowserInstalled(TBrowserOptions::For(Engine));
    return {};
  } catch (const EBrowserUnavailable& E) {
    return E.Message();
  }
}
