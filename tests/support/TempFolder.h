// A folder of its own for the files one test writes, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileReplace.h"

class TTempFolder : public TTemporaryFolder {
 public:
  TTempFolder() : TTemporaryFolder("korvo-test-") {}

  std::filesystem::path operator/(const std::string& Name) const { return Path() / Name; }
  // Everything in the folder, sorted, to see that no temporary file stayed behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> Result;
    for (const auto& Entry : std::filesystem::directory_iterator(Path()))
      Result.push_back(Entry.path().filename().string());
    std::sort(Result.begin(), Result.end());
    return Result;
  }
};
