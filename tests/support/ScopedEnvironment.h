// An environment variable set for a scope: set when made, and when it goes set back to the value
// it had, or unset when it had none (an empty value is a value, and is set back as one).
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

class TScopedEnvironment {
 public:
  TScopedEnvironment(std::string Name, const std::string& Value) : FName(std::move(Name)) {
    if (const char* Old = ::getenv(FName.c_str())) FOld = Old;
    ::setenv(FName.c_str(), Value.c_str(), 1);
  }
  ~TScopedEnvironment() {
    if (FOld)
      ::setenv(FName.c_str(), FOld->c_str(), 1);
    else
      ::unsetenv(FName.c_str());
  }
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

 private:
  std::string FName;
  std::optional<std::string> FOld;
};
