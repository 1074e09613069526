// Publishes a form file as an HTML page:
//
//   publish-form FORM.dfm PAGE.html
//
// The form holds kit controls and a TKorvoHtmlGenerator; the generator writes the page.
#include <korvo/kit/KorvoGenerator.h>
#include <korvo/kit/KorvoRegistration.h>
#include <korvo/platform/FormFileReader.h>
#include <korvo/platform/Forms.h>

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: publish-form FORM.dfm PAGE.html\n";
    return 2;
  }
  // Form files name classes; the reader creates them through the class registry.
  RegisterKorvoClasses();
  try {
    // A plain form takes the file's properties and components; it owns what it reads.
    TForm Form(nullptr);
    ReadRootComponentFile(Form, argv[1]);

    TKorvoHtmlGenerator* Generator = nullptr;
    for (int I = 0; I < Form.ComponentCount() && Generator == nullptr; ++I)
      Generator = dynamic_cast<TKorvoHtmlGenerator*>(Form.Components(I));
    if (Generator == nullptr) {
      std::cerr << argv[1] << ": no TKorvoHtmlGenerator on the form\n";
      return 1;
    }
    // Pictures brought up to date (an auto-sized image takes its picture's size), one run (the
    // page components' head, the controls as nested tables, the tail), and the page written
    // whole or not at all: the page korvo-publish writes. A picture that cannot be read leaves
    // the page without it and is reported; a page that cannot be written raises.
    for (const TPictureFailure& Failure : Generator->Publish(argv[2]))
      std::cerr << argv[1] << ": warning: " << Failure.Message << "\n";
  } catch (const Exception& E) {
    std::cerr << E.Message() << "\n";
    return 1;
  }
  return 0;
}
