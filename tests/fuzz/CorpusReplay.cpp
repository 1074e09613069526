// Replays every file of the given corpus folders through the fuzz target it is linked with, so
// that each input the fuzzer kept runs in every build (under the sanitizers in the sanitizer
// build).
// A failing input aborts with the target's message; the file being run is named first.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> Files;
  for (int I = 1; I < argc; ++I)
    for (const auto& Entry : std::filesystem::directory_iterator(argv[I]))
      if (Entry.is_regular_file()) Files.push_back(Entry.path());
  std::sort(Files.begin(), Files.end());
  if (Files.empty()) {
    std::fprintf(stderr, "no corpus files found\n");
    return 1;
  }
  for (const auto& File : Files) {
    std::fprintf(stderr, "%s\n", File.c_str());
    std::ifstream In(File, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  }
  std::printf("%zu passed, 0 failed\n", Files.size());
  return 0;
}
