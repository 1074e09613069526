// Every picture decoder on the same bytes: each must either decode or raise EInvalidGraphic,
// and never read outside the data (run under AddressSanitizer). Seed it with the good files:
//   fuzz_picture -max_total_time=600 corpus/ tests/data/pictures/
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/PictureFormats.h"

namespace {

template <typename TDecoder>
void Try(const TDecoder& Decode, std::span<const uint8_t> Data) {
  try {
    Decode(Data);
  } catch (const EInvalidGraphic&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::span<const uint8_t> Bytes(Data, Size);
  Try(DecodeImage, Bytes);
  Try(DecodeIcon, Bytes);
  Try(ReadMetafileSize, Bytes);
  return 0;
}
