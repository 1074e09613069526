// Every picture decoder on the same bytes: each must either decode or raise EInvalidGraphic,
// and never read outside the data (run under AddressSanitizer). Seed it with the good files and
// what it kept before, with the dictionary of signatures and limit values:
//   fuzz_picture -dict=tests/fuzz/picture.dict -max_total_time=600 NEW/ OLD/ PICTURES/
// with NEW/ an empty folder for what it finds, OLD/ tests/fuzz/corpus/picture/ and PICTURES/
// tests/data/pictures/; "-merge=1 tests/fuzz/corpus/picture/ NEW/" then keeps what adds
// coverage.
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
