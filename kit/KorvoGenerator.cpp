#include "kit/KorvoGenerator.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoPictures.h"
#include "layout/HtmlGenerator.h"
#include "platform/ClassInfo.h"
#include "platform/FileReplace.h"
#include "platform/Process.h"

// --- TKorvoGenerator --------------------------------------------------------------------------

TStrings* TKorvoGenerator::Generate() {
  FOnBeforeGenerate(this);
  return nullptr;
}

// --- TKorvoHtmlGenerator: a run ---------------------------------------------------------------

// Marks a run in progress; the lists gathered for it live exactly as long as the run, also when
// it fails.
class TKorvoHtmlGenerator::TRunScope {
 public:
  explicit TRunScope(TKorvoHtmlGenerator& Generator) : FGenerator(Generator) {
    FGenerator.FRunning = true;
  }
  ~TRunScope() {
    FGenerator.FCellControls.reset();
    FGenerator.FPageComponents.reset();
    FGenerator.FRunning = false;
  }
  TRunScope(const TRunScope&) = delete;
  TRunScope& operator=(const TRunScope&) = delete;

 private:
  TKorvoHtmlGenerator& FGenerator;
};

TKorvoHtmlGenerator::TKorvoHtmlGenerator(TComponent* AOwner) : TKorvoGenerator(AOwner) {}

TKorvoHtmlGenerator::~TKorvoHtmlGenerator() = default;

TStrings* TKorvoHtmlGenerator::Generate() {
  // A run started from inside a run would release the lists the outer one is working on.
  if (FRunning)
    throw EInvalidOperation(ComponentDisplayName(*this) +
                            " is already generating a page: a run cannot start another one");
  const TRunScope Run(*this);
  try {
    TKorvoGenerator::Generate();
  } catch (const Exception& E) {
    // A failing preparation is reported in ErrorText and does not cost the page.
    FErrorText += E.Message() + " - ";
  }
  const TWinControl& Container = ContainerControl();
  FCellControls = ::GetCellControls(Container);
  FPageComponents = ::GetPageComponents(Owner());
  FCarriedFonts = FCarryFonts ? GatherCarriedFonts(Container, FPageFileName) : TCarriedFonts{};
  FStyleRulesTaken = false;
  // One update bracket for the whole run: the list reports one change, not one per line.
  FHtml.BeginUpdate();
  try {
    FHtml.Clear();
    GenerateHeaders();
    GenerateBody();
    GenerateFooters();
  } catch (...) {
    FHtml.EndUpdate();
    throw;
  }
  FHtml.EndUpdate();
  return &FHtml;
}

namespace {

void SortByPriority(std::vector<TKorvoComponent*>& Components) {
  // Compared, not subtracted: priorities span the whole integer range.
  std::sort(Components.begin(), Components.end(),
            [](const TKorvoComponent* A, const TKorvoComponent* B) {
              return A->Priority() < B->Priority();
            });
}

}  // namespace

void TKorvoHtmlGenerator::GenerateHeaders() {
  std::vector<TKorvoComponent*>& Components = FPageComponents.value();
  SortByPriority(Components);
  for (TKorvoComponent* Component : Components) {
    Component->SetGenerator(this);
    Component->GeneratePart(ppOpening, FHtml);
  }
}

void TKorvoHtmlGenerator::GenerateFooters() {
  std::vector<TKorvoComponent*>& Components = FPageComponents.value();
  SortByPriority(Components);
  for (auto It = Components.rbegin(); It != Components.rend(); ++It)
    (*It)->GeneratePart(ppClosing, FHtml);
}

std::vector<std::string> TKorvoHtmlGenerator::TakePageStyleRules() {
  if (FStyleRulesTaken) return {};
  FStyleRulesTaken = true;
  return FCarriedFonts.StyleRules;
}

void TKorvoHtmlGenerator::GenerateBody() {
  // No page component wrote a head: a style element in the body serves every browser as well.
  if (std::vector<std::string> Rules = TakePageStyleRules(); !Rules.empty()) {
    FHtml.Add("<style type=\"text/css\">");
    for (const std::string& Rule : Rules) FHtml.Add(Rule);
    FHtml.Add("</style>");
  }
  THtmlTableGenerator Table;
  Table.SetCenterTable(FCenterPage);
  // Height 0: the page ends at the lowest control, while the width reaches the container's.
  Table.BuildTable(FCellControls.value(), ContainerControl().Width(), 0);
  Table.Generate(FHtml);
}

// --- TKorvoHtmlGenerator: file and browser ----------------------------------------------------

std::vector<TPictureFailure> TKorvoHtmlGenerator::Publish(const std::string& FileName) {
  std::vector<TPictureFailure> PictureFailures;
  try {
    FPageFileName = FileName;
    PictureFailures = UpdatePictures(ContainerControl());
    Generate();
    // The fonts first: a page never points at fonts that are not there.
    CopyCarriedFonts(FCarriedFonts, FileName);
  } catch (const Exception& E) {
    // Nothing was written: the message says which page did not come, and why.
    throw EFCreateError("Cannot write file \"" + FileName + "\": " + E.Message());
  }
  ReplaceFileWithLines(FHtml, FileName);
  return PictureFailures;
}

void TKorvoHtmlGenerator::GenerateToFile(const std::string& FileName) {
  try {
    FPageFileName = FileName;
    Generate();
    CopyCarriedFonts(FCarriedFonts, FileName);
    ReplaceFileWithLines(FHtml, FileName);
  } catch (...) {
    // Publishing is best-effort: the caller hears nothing, the previous page stays in place.
  }
}

namespace {

TKorvoHtmlGenerator::TShellLauncher& ShellLauncher() {
  static TKorvoHtmlGenerator::TShellLauncher Launcher;
  return Launcher;
}

TKorvoHtmlGenerator::TOpenerArguments& OpenerArguments() {
  static TKorvoHtmlGenerator::TOpenerArguments Arguments = ShellOpenArguments;
  return Arguments;
}

// Tells OnFailure the reason from a thread of its own, as SpawnDetached does.
void ReportLater(const TKorvoHtmlGenerator::TBrowserFailure& OnFailure, std::string Reason) {
  if (!OnFailure) return;
  try {
    std::thread([OnFailure, Reason = std::move(Reason)] { OnFailure(Reason); }).detach();
  } catch (...) {
    // No thread to tell it from: the failure stays unheard, as with ShowInBrowser alone.
  }
}

}  // namespace

TKorvoHtmlGenerator::TShellLauncher TKorvoHtmlGenerator::SetShellLauncher(TShellLauncher Value) {
  return std::exchange(ShellLauncher(), std::move(Value));
}

TKorvoHtmlGenerator::TOpenerArguments TKorvoHtmlGenerator::SetOpenerArguments(
    TOpenerArguments Value) {
  TOpenerArguments Previous = std::move(OpenerArguments());
  OpenerArguments() = Value ? std::move(Value) : TOpenerArguments(ShellOpenArguments);
  return Previous;
}

void TKorvoHtmlGenerator::ShowInBrowser(const std::string& FileName) {
  ShowInBrowser(FileName, {});
}

void TKorvoHtmlGenerator::ShowInBrowser(const std::string& FileName,
                                        const TBrowserFailure& OnFailure) {
  // Nobody waits for the browser: a failure to start it is not the page's failure, and reaches
  // only whoever asked to hear it.
  try {
    const std::vector<std::string> Arguments = OpenerArguments()(FileName);
    if (const TShellLauncher& Launcher = ShellLauncher())
      Launcher(Arguments);
    else
      SpawnDetached(Arguments, OnFailure);
  } catch (const std::exception& Error) {
    ReportLater(OnFailure, Error.what());
  } catch (...) {
    ReportLater(OnFailure, "the opener could not be started");
  }
}

// --- TKorvoHtmlGenerator: container and gathering ---------------------------------------------

void TKorvoHtmlGenerator::SetContainer(TWinControl* Value) {
  SetComponentReference(FContainer, *this, Value);
}

TWinControl& TKorvoHtmlGenerator::ContainerControl() const {
  if (FContainer != nullptr) return *FContainer;
  if (auto* Form = dynamic_cast<TWinControl*>(Owner())) return *Form;
  const std::string Name = ComponentDisplayName(*this);
  if (Owner() == nullptr)
    throw Exception(Name +
                    " has no container control to publish: assign its Container, or "
                    "create it with a form as its owner");
  throw Exception(Name + " has no container control to publish: its owner " +
                  ComponentDisplayName(*Owner()) +
                  " is not a windowed control, so assign its Container");
}

TCellControlList TKorvoHtmlGenerator::GetCellControls() const {
  return ::GetCellControls(ContainerControl());
}

std::vector<TKorvoComponent*> TKorvoHtmlGenerator::GetPageComponents() const {
  return ::GetPageComponents(Owner());
}

std::vector<TControl*> TKorvoHtmlGenerator::GetAllControls() {
  return ::GetAllControls(ContainerControl());
}

void TKorvoHtmlGenerator::Notification(TComponent* AComponent, TOperation Operation) {
  TKorvoGenerator::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FContainer) FContainer = nullptr;
}

// --- Gathering --------------------------------------------------------------------------------

std::vector<TKorvoComponent*> GetPageComponents(const TComponent* Owner) {
  std::vector<TKorvoComponent*> List;
  if (Owner == nullptr) return List;
  for (int I = 0; I < Owner->ComponentCount(); ++I)
    if (auto* Component = dynamic_cast<TKorvoComponent*>(Owner->Components(I)))
      List.push_back(Component);
  return List;
}

void GetAllControls(const TWinControl& Container, std::vector<TControl*>& List) {
  for (int I = 0; I < Container.ControlCount(); ++I) {
    TControl* Child = Container.Controls(I);
    List.push_back(Child);
    if (auto* Windowed = dynamic_cast<const TWinControl*>(Child)) GetAllControls(*Windowed, List);
  }
}

std::vector<TControl*> GetAllControls(const TWinControl& Container) {
  std::vector<TControl*> List;
  GetAllControls(Container, List);
  return List;
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoHtmlGenerator::Published() {
  using T = TKorvoHtmlGenerator;
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoHtmlGenerator")
          .Summary(
              "Publishes the kit controls of one container as an HTML page. The page's "
              "table is as wide as the container (a form's Width: its client area and "
              "frame) and as tall as its lowest control reaches.")
          .Property(
              "OnBeforeGenerate", &T::OnBeforeGenerate, &T::SetOnBeforeGenerate,
              Describe("Handler run at the start of every run, with the generator as sender."))
          .Property("CenterPage", &T::CenterPage, &T::SetCenterPage,
                    Describe("Centres the page's table in the browser window."))
          .Property("CarryFonts", &T::CarryFonts, &T::SetCarryFonts, Default(false),
                    Describe("Copies the measured font files beside the page, with rules that "
                             "draw every text in them at its measured size."))
          .Property(
              "Container", &T::Container, &T::SetContainer,
              Describe(
                  "The windowed control whose kit controls make the page; empty for the owner."));
  return Info;
}
