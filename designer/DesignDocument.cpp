#include "designer/DesignDocument.h"

#include <fstream>
#include <iterator>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileParser.h"
#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"

namespace {

// A new page's size and look: the form as a new window of the desktop framework starts.
constexpr int NewFormClientWidth = 511, NewFormClientHeight = 452;

// The class the file's root object names ("object PageForm: TPageForm").
std::string RootClassNameOf(std::string_view Text, const std::string& FileName) {
  TFormLexer Lexer(Text, FileName);
  Lexer.Next();  // object
  TFormToken Name = Lexer.Next();
  TFormToken Next = Lexer.Next();
  if (Next.Kind == ftSymbol && Next.Symbol == ':') return Lexer.Next().Text;
  return Name.Text;
}

}  // namespace

TDesignDocument::TDesignDocument(QObject* Parent) : QObject(Parent) {
  RegisterKorvoClasses();
  // First, so that whoever hears of a change after this asks for the new text.
  const auto Forget = [this] { FSnapshotText.reset(); };
  connect(&FUndoStack, &QUndoStack::indexChanged, this, Forget);
  connect(this, &TDesignDocument::structureChanged, this, Forget);
  connect(this, &TDesignDocument::aboutToReplace, this, Forget);
  connect(this, &TDesignDocument::formReplaced, this, Forget);
  New();
}

TDesignDocument::~TDesignDocument() {
  // Deleted components live in the undo steps and may point into the form: they go first.
  FUndoStack.clear();
}

void TDesignDocument::New(int PageWidth) {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName("Form1");
  Form->SetCaption("Form1");
  Form->SetClientWidth(NewFormClientWidth);
  Form->SetClientHeight(NewFormClientHeight);
  if (PageWidth > 0) Form->SetClientWidth(PageWidth - (Form->Width() - Form->ClientWidth()));
  Form->SetColor(clBtnFace);
  auto* Generator = new TKorvoHtmlGenerator(Form.get());
  Generator->SetName("KorvoHtmlGenerator1");
  Generator->SetContainer(Form.get());
  auto* Header = new TKorvoHeader(Form.get());
  Header->SetName("KorvoHeader1");
  Replace(std::move(Form), {}, {}, {});
}

void TDesignDocument::Open(const std::string& FileName) {
  auto Form = std::make_unique<TForm>(nullptr);
  TFormReadOptions Options;
  // Handlers are the form's code, which the designer does not have: their names stay unbound
  // and are written back.
  Options.OnWarning = [](const std::string&) {};
  ReadRootComponentFile(*Form, FileName, Options);
  // Read once more as it is, now that the reader has found it a form file of a sound size.
  std::ifstream In(FileName, std::ios::binary);
  std::string Text{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  const std::string RootClassName = RootClassNameOf(Text, FileName);
  Replace(std::move(Form), FileName, RootClassName == "TForm" ? std::string() : RootClassName,
          std::move(Text));
}

std::unique_ptr<TForm> TDesignDocument::ReadFormText(const std::string& Text,
                                                     std::string& RootClassName) {
  auto Form = std::make_unique<TForm>(nullptr);
  TFormReadOptions Options;
  Options.FileName.clear();
  Options.OnWarning = [](const std::string&) {};
  ReadRootComponent(*Form, Text, Options);
  RootClassName = RootClassNameOf(Text, {});
  if (RootClassName == "TForm") RootClassName.clear();
  Form->HandleNeeded();
  return Form;
}

void TDesignDocument::ExchangeForm(std::unique_ptr<TForm>& Form, std::string& RootClassName) {
  emit aboutToReplace();
  std::swap(FForm, Form);
  std::swap(FRootClassName, RootClassName);
  emit formReplaced();
}

void TDesignDocument::Save() { SaveAs(FFileName); }

void TDesignDocument::SaveAs(const std::string& FileName) {
  std::string Text = Modified() || FCleanText.empty() ? FormText() : FCleanText;
  WriteFormFileText(FileName, Text);
  FFileName = FileName;
  FCleanText = std::move(Text);
  FUndoStack.setClean();
}

std::string TDesignDocument::FormText() const { return WriteComponent(*FForm, FRootClassName); }

std::shared_ptr<const std::string> TDesignDocument::SnapshotText() {
  if (!FSnapshotText) FSnapshotText = std::make_shared<const std::string>(FormText());
  return FSnapshotText;
}

void TDesignDocument::Replace(std::unique_ptr<TForm> Form, std::string FileName,
                              std::string RootClassName, std::string Text) {
  // Shown as a running program shows it: windowed controls get their windows.
  Form->HandleNeeded();
  if (FForm) emit aboutToReplace();
  FUndoStack.clear();
  FUndoStack.setClean();
  std::unique_ptr<TForm> Old = std::move(FForm);
  FForm = std::move(Form);
  FFileName = std::move(FileName);
  FRootClassName = std::move(RootClassName);
  FCleanText = std::move(Text);
  emit formReplaced();
  Old.reset();
}
