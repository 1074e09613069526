// Fuzz target of the form reader. Any bytes must either read or fail with EReadError, never
// crash, and never leave a component behind; a form that reads must write, read back and write
// again to the same bytes. The fixture classes of the form-file tests give the reader every
// property kind, composite children and handlers to work with. Run with the dictionary of form
// tokens and limit values:
//   form_reader_fuzz -dict=tests/fuzz/form_reader.dict -max_total_time=600 NEW/ OLD/
// with OLD/ tests/fuzz/corpus/form_reader/; "-merge=1 OLD/ NEW/" then keeps what adds coverage.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "tests/platform/FormFileFixtures.h"

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fputs(What, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

// What the reader made of a file writes, reads back (as it was read) and writes to the same
// text.
void CheckRoundTrip(TComponent& Root, const TFormReadOptions& Options) {
  std::string First;
  try {
    First = WriteComponent(Root);
  } catch (const EWriteError& E) {
    Finding(("a form that was read cannot be written: " + E.Message()).c_str());
  }
  try {
    const std::unique_ptr<TComponent> Again = ReadComponent(First, Options);
    if (WriteComponent(*Again) != First) Finding("writing a form read back gave other bytes");
  } catch (const Exception& E) {
    Finding(("a written form does not read back: " + E.Message()).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Registered = (RegisterFixtureClasses(), true);
  (void)Registered;
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const int Live = FixtureLive();
  FixtureLog().clear();

  // A root of the file's own class, handlers strictly.
  const TFormReadOptions Strict{"fuzz.dfm", {}};
  try {
    const std::unique_ptr<TComponent> Root = ReadComponent(Text, Strict);
    CheckRoundTrip(*Root, Strict);
  } catch (const EReadError&) {
  }
  if (FixtureLive() != Live) Finding("a read left components behind");

  // The caller's root, unknown handlers as warnings.
  {
    const TFormReadOptions Warning{"fuzz.dfm", [](const std::string&) {}};
    TFixtureForm Form(nullptr);
    try {
      ReadRootComponent(Form, Text, Warning);
      CheckRoundTrip(Form, Warning);
    } catch (const EReadError&) {
      if (Form.ComponentCount() != 0 || Form.ControlCount() != 0)
        Finding("a failed read left children in the caller's root");
      if (Form.IsLoading()) Finding("a failed read left the caller's root loading");
    }
  }
  if (FixtureLive() != Live) Finding("a read into the caller's root left components behind");
  return 0;
}
