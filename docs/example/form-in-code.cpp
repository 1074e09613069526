// Builds a form in code, without a form file, and publishes it:
//
//   form-in-code PICTURE PAGE.html
//
// A label on the form, a panel with a label of its own, an image that takes its picture's size,
// and the generator that publishes the page.
#include <korvo/kit/KorvoCtrls.h>
#include <korvo/kit/KorvoGenerator.h>
#include <korvo/platform/Forms.h>

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: form-in-code PICTURE PAGE.html\n";
    return 2;
  }
  try {
    // The form owns every component made with it as owner, and frees them with itself. A
    // control appears on a form or panel once it has a parent; a parent that goes frees the
    // controls on it too, whoever owns them.
    TForm Form(nullptr);
    Form.SetClientWidth(320);
    Form.SetClientHeight(200);
    Form.SetColor(clWhite);

    auto* Title = new TKorvoLabel(&Form);
    Title->SetParent(&Form);
    Title->SetAutoSize(false);  // keep the size given here, not the caption's
    Title->SetBounds(16, 16, 200, 24);
    Title->SetCaption("Built in code");

    auto* Box = new TKorvoPanel(&Form);
    Box->SetParent(&Form);
    Box->SetAutoSize(false);
    Box->SetBounds(16, 56, 180, 120);
    // Without ParentColor the cell has a background of its own.
    Box->CellFormat()->SetParentColor(false);
    Box->CellFormat()->SetColor(clSilver);

    auto* Note = new TKorvoLabel(&Form);  // owned by the form, shown on the panel
    Note->SetParent(Box);
    Note->SetAutoSize(false);
    Note->SetBounds(8, 8, 160, 20);
    Note->SetCaption("Inside the panel");

    auto* Picture = new TKorvoImage(&Form);
    Picture->SetParent(&Form);
    Picture->SetBounds(220, 56, 80, 80);
    Picture->SetAutoSize(true);  // the picture's size, once it is read
    Picture->SetImage(argv[1]);
    Picture->SetAltText("Picture");

    auto* Generator = new TKorvoHtmlGenerator(&Form);  // publishes its owner, the form
    // Publish reads the pictures (the image takes its picture's size), generates the page and
    // writes it whole; a page that cannot be written raises, naming the file and the cause.
    for (const TPictureFailure& Failure : Generator->Publish(argv[2]))
      std::cerr << "warning: " << Failure.Message << "\n";
  } catch (const Exception& E) {
    std::cerr << E.Message() << "\n";
    return 1;
  }
  return 0;
}
