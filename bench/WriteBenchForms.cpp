// korvo_bench_forms FOLDER: writes the benchmark forms for korvo-publish (NAME-COUNT.dfm) and
// the label grids for the mjml command (grid-COUNT.mjml) into FOLDER.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/BenchForms.h"

namespace {

void WriteText(const std::filesystem::path& Path, const std::string& Text) {
  std::ofstream File(Path, std::ios::binary);
  File << Text;
  if (!File) throw std::runtime_error("cannot write " + Path.string());
}

}  // namespace

int main(int argc, char** argv) {
  // An option is never taken for the folder: "--help" would get 200 MB of forms.
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: korvo_bench_forms FOLDER\n";
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 1;
  }
  const std::filesystem::path Folder = argv[1];
  std::filesystem::create_directories(Folder);
  for (int Count : BenchSizes()) {
    for (TBenchForm Form : BenchForms)
      WriteText(Folder / (std::string(BenchFormName(Form)) + "-" + std::to_string(Count) + ".dfm"),
                BenchFormText(Form, Count));
    WriteText(Folder / ("grid-" + std::to_string(Count) + ".mjml"), BenchMjmlText(Count));
  }
  return 0;
}
