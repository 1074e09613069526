#include "demo/PageFormResource.h"

namespace {

// Written by the build from Page.dfm (EmbedFile.cmake): the file's bytes as a list of numbers.
constexpr unsigned char PageFormBytes[] = {
#include "PageFormBytes.inc"
};

}  // namespace

std::string_view PageFormText() {
  return {reinterpret_cast<const char*>(PageFormBytes), sizeof(PageFormBytes)};
}
