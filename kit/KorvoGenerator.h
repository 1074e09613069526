// The components that publish a page, and the gathering functions a run uses.
//
//  1. TKorvoGenerator      abstract base: OnBeforeGenerate, GetAllControls, Generate
//  2. TKorvoHtmlGenerator  one run: header stage, body stage (the kit controls of one container
//                          as nested tables), footer stage; publishing, saving and opening the
//                          page
//  3. Gathering            GetPageComponents, GetAllControls
//
// Replacing the page file whole and starting the desktop's opener are the platform's
// (platform/FileReplace.h, platform/Process.h).
//
// A run is synchronous and keeps its two gathered lists in the generator only while it runs; one
// generator runs one page at a time.
#pragma once

class TClassInfo;

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/KorvoCarriedFonts.h"
#include "kit/KorvoPictures.h"
#include "layout/CellTable.h"
#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Strings.h"

class TKorvoComponent;

// --- 1. TKorvoGenerator -----------------------------------------------------------------------

class TKorvoGenerator : public TComponent {
 public:
  using TComponent::TComponent;

  // Fired with the generator as sender at the start of every run.
  const TNotifyEvent& OnBeforeGenerate() const { return FOnBeforeGenerate; }
  void SetOnBeforeGenerate(TNotifyEvent Value) { FOnBeforeGenerate = std::move(Value); }

  // Every control below the generator's container, parents before their children.
  virtual std::vector<TControl*> GetAllControls() = 0;
  // Fires OnBeforeGenerate; a generator that makes a page returns it, this base returns null.
  virtual TStrings* Generate();

 private:
  TNotifyEvent FOnBeforeGenerate;
};

// --- 2. TKorvoHtmlGenerator -------------------------------------------------------------------

// Turns the kit controls of one windowed container into an HTML document held in Html.
//
// The container is Container when assigned, else the generator's Owner (normally the form). A
// run without one, or whose owner is no windowed control, raises Exception before it changes
// anything: there is nothing to lay out.
class TKorvoHtmlGenerator : public TKorvoGenerator {
 public:
  static const TClassInfo& Published();
  explicit TKorvoHtmlGenerator(TComponent* AOwner);
  ~TKorvoHtmlGenerator() override;

  // The lines of the last run (empty before the first). The generator owns them; users read,
  // save or watch them (OnChange), and never replace the list.
  const TStrings& Html() const { return FHtml; }
  TStrings& Html() { return FHtml; }
  // Centres the page table in the browser window.
  bool CenterPage() const { return FCenterPage; }
  void SetCenterPage(bool Value) { FCenterPage = Value; }
  // Not owned; held by free notification, so it reads null once that control is gone.
  TWinControl* Container() const { return FContainer; }
  void SetContainer(TWinControl* Value);
  // Whether the page carries the fonts the kit measured its text with, and draws every HTML size
  // at the size it was measured at (KorvoCarriedFonts.h). Off: the page is as it always was.
  bool CarryFonts() const { return FCarryFonts; }
  void SetCarryFonts(bool Value) { FCarryFonts = Value; }
  // The file the page of the next run goes to (GenerateToFile sets it): it names the folder
  // beside the page that carried fonts are copied into, and that the page's rules point at.
  const std::string& PageFileName() const { return FPageFileName; }
  void SetPageFileName(const std::string& Value) { FPageFileName = Value; }
  // What the page of the last run carries: nothing unless CarryFonts was on. Whoever writes the
  // page copies the files beside it (CopyCarriedFonts).
  const TCarriedFonts& CarriedFonts() const { return FCarriedFonts; }
  // The rules for the page's style element, given once per run to the page component that
  // writes the head; a page without one gets them in a style element before its body table.
  std::vector<std::string> TakePageStyleRules();

  // The run's gathered lists: null outside a run.
  const TCellControlList* CellControls() const { return FCellControls ? &*FCellControls : nullptr; }
  const std::vector<TKorvoComponent*>* PageComponents() const {
    return FPageComponents ? &*FPageComponents : nullptr;
  }
  // Written by page components while they write (the header stores its title); kept between
  // runs.
  const std::string& PageTitle() const { return FPageTitle; }
  void SetPageTitle(const std::string& Value) { FPageTitle = Value; }
  // The messages of the exceptions OnBeforeGenerate raised, each followed by " - ". Never
  // cleared by the generator.
  const std::string& ErrorText() const { return FErrorText; }

  // One run: OnBeforeGenerate (an Exception from it is recorded in ErrorText and the run goes
  // on; anything else leaves at once, Html untouched), gather, clear Html, header, body and
  // footer stages, release the gathered lists. Returns Html, the same list on every run. A run
  // started while one is in progress (from a handler or a page component) raises
  // EInvalidOperation.
  TStrings* Generate() override;
  // Publishes the page into FileName: brings the pictures of the container up to date
  // (UpdatePictures: an auto-sized image takes its picture's size, as when the form is shown),
  // generates, copies the carried fonts beside FileName (CarryFonts), and replaces FileName whole
  // through ReplaceFileWithLines (every line ending in CR LF, no byte-order mark). This is the page
  // korvo-publish writes for the same form. Every failure raises EFCreateError naming FileName and
  // the cause (the run's own failure, or the write's); FileName is then as it was, never
  // half-written. Pictures that cannot be read do not stop the page (it is written without them, as
  // korvo-publish writes it): they are returned, in the order of the controls, for the caller to
  // report.
  [[nodiscard]] std::vector<TPictureFailure> Publish(const std::string& FileName);
  // Generate, copy the carried fonts, then save Html to FileName as Publish saves it. Kept for
  // callers that rely on its quiet behaviour; new code calls Publish. What it hides:
  //  - every failure (a run that raises, a folder that is missing, a full disk) is absorbed: the
  //    caller cannot tell that no page was written, and the previous file (or none) stays;
  //  - pictures are not brought up to date: an auto-sized image of a form that was never shown
  //    keeps its designed size, so the page can differ from korvo-publish's.
  // Html keeps what the run produced.
  virtual void GenerateToFile(const std::string& FileName);
  // Opens FileName in the desktop's default application (see ShellOpenArguments). Nothing is
  // reported: the result is ignored and failures are absorbed.
  void ShowInBrowser(const std::string& FileName);
  // Why a page was not opened, naming the opener and with what it wrote to standard error:
  // "xdg-open ended with status 3: no method available for opening 'page.html'".
  using TBrowserFailure = std::function<void(const std::string& Reason)>;
  // Opens FileName as ShowInBrowser above does (never throws, does not wait), and calls
  // OnFailure with the reason when the opener could not start or ended with a failure. OnFailure
  // is called at most once, later, from a thread of the kit's own: never from the caller's
  // thread, so an interface must pass the reason on to its own thread (a queued call) and check
  // there that the window it reports in still exists.
  static void ShowInBrowser(const std::string& FileName, const TBrowserFailure& OnFailure);

  // Container, else the owner as a windowed control. Raises Exception naming the generator when
  // there is neither.
  TWinControl& ContainerControl() const;
  // The gathering functions applied to this generator's container or owner.
  TCellControlList GetCellControls() const;
  std::vector<TKorvoComponent*> GetPageComponents() const;
  std::vector<TControl*> GetAllControls() override;

  void Notification(TComponent* AComponent, TOperation Operation) override;

  // What ShowInBrowser runs to open a page: the argument vector, program first (found on PATH).
  // Replaceable (tests run a program that fails, or one that records); an empty one restores
  // ShellOpenArguments. Returns the one it replaces.
  using TOpenerArguments = std::function<std::vector<std::string>(const std::string& FileName)>;
  static TOpenerArguments SetOpenerArguments(TOpenerArguments Value);
  // How ShowInBrowser starts the opener: given the argument vector. Replaceable (tests install
  // one that records instead of starting anything); what it throws is the reason the page did not
  // open. The default, an empty launcher, is SpawnDetached, which also tells how the opener
  // ended. Returns the launcher it replaces.
  using TShellLauncher = std::function<void(const std::vector<std::string>& Arguments)>;
  static TShellLauncher SetShellLauncher(TShellLauncher Value);

 protected:
  // The three stages, called only by Generate.
  virtual void GenerateHeaders();
  virtual void GenerateFooters();
  virtual void GenerateBody();

 private:
  class TRunScope;

  TStringList FHtml;
  bool FCenterPage = false;
  bool FCarryFonts = false;
  std::string FPageFileName;
  TCarriedFonts FCarriedFonts;
  bool FStyleRulesTaken = false;
  TWinControl* FContainer = nullptr;  // not owned
  std::optional<TCellControlList> FCellControls;
  std::optional<std::vector<TKorvoComponent*>> FPageComponents;
  std::string FPageTitle;
  std::string FErrorText;
  bool FRunning = false;
};

// --- 3. Gathering -----------------------------------------------------------------------------

// Every component Owner owns that is a page component, in the owner's order; none for no owner.
std::vector<TKorvoComponent*> GetPageComponents(const TComponent* Owner);
// Appends every control below Container to List, depth-first, each parent before its children.
void GetAllControls(const TWinControl& Container, std::vector<TControl*>& List);
std::vector<TControl*> GetAllControls(const TWinControl& Container);
