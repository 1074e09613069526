/*
 * Runs work on a copy of the form in the background and applies its result to the live form,
 * unless a change came in between. Invalidate cancels the current run, marks the state stale and
 * starts the timer; Start writes the form as text and hands it to FRun; the run's end applies the
 * result and settles, or starts again. A TSnapshotRef describes a component by name and indexes
 * instead of a pointer, so it can be looked up in another copy of the form.
 */
#include "designer/SnapshotRuns.h"

#include <algorithm>

#include "designer/DesignDocument.h"
#include "designer/FormChanges.h"
#include "designer/PagePublishing.h"
#include "kit/KorvoPictures.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"

// --- TSnapshotRef -----------------------------------------------------------------------------

namespace {

int OwnedIndex(const TComponent& Owner, const TComponent& Component) {
  for (int I = 0; I < Owner.ComponentCount(); ++I)
    if (Owner.Components(I) == &Component) return I;
  return -1;
}

}  // namespace

// Climbs the owners up to the component that Root owns, noting an index at each step. For
// component 2 of component 0 of KorvoLabel3 it notes 2, 0, reversed to 0, 2 for the way down.
// Null, or a component outside Root's ownership, gives no reference.
std::optional<TSnapshotRef> SnapshotRefOf(const TComponent* Component, const TComponent& Root) {
  if (Component == nullptr) return std::nullopt;
  TSnapshotRef Ref;
  const TComponent* Designed = Component;
  while (Designed != &Root && Designed->Owner() != &Root) {
    const TComponent* Owner = Designed->Owner();
    if (Owner == nullptr) return std::nullopt;
    Ref.Parts.push_back(OwnedIndex(*Owner, *Designed));
    Designed = Owner;
  }
  std::reverse(Ref.Parts.begin(), Ref.Parts.end());
  if (Designed != &Root) Ref.Designed = Designed->Name();
  return Ref;
}

// Follows the indexes down from the named component, or from Root when the name is empty. The form
// may have changed meanwhile, so a missing name or an index out of range gives null.
TComponent* FindAgain(const std::optional<TSnapshotRef>& Ref, TComponent& Root) {
  if (!Ref) return nullptr;
  TComponent* Found = Ref->Designed.empty() ? &Root : Root.FindComponent(Ref->Designed);
  for (const int Index : Ref->Parts) {
    if (Found == nullptr || Index < 0 || Index >= Found->ComponentCount()) return nullptr;
    Found = Found->Components(Index);
  }
  return Found;
}

// --- TSnapshotRuns ----------------------------------------------------------------------------

namespace {

// What a run hands back: what to do with its result, unless a change cancelled it.
struct TRunResult {
  // Atomic and shared, as the run reads it while a change to the form may set it.
  std::shared_ptr<std::atomic<bool>> Cancelled;
  TSnapshotRuns::TApply Apply;
};

// The form as korvo-publish reads the saved file: read from Text (its warnings are the
// publisher's to give), pictures brought up to date.
std::unique_ptr<TForm> ReadSnapshot(const std::string& Text, const std::string& FileName) {
  auto Snapshot = std::make_unique<TForm>(nullptr);
  TFormReadOptions Options;
  Options.FileName = FileName;
  Options.OnWarning = [](const std::string&) {};
  ReadRootComponent(*Snapshot, Text, Options);
  UpdatePictures(PageContainer(*Snapshot));
  return Snapshot;
}

}  // namespace

TSnapshotRuns::TSnapshotRuns(TDesignDocument& Document, std::string What, TRun Run, QObject* Parent)
    : QObject(Parent), FDocument(Document), FWhat(std::move(What)), FRunWork(std::move(Run)) {
  FTimer.setSingleShot(true);
  // Fires once control is back in the event loop, so several changes in a row restart the timer
  // and lead to one Start.
  FTimer.setInterval(0);
  connect(&FTimer, &QTimer::timeout, this, [this] { Start(); });
  OnFormChanged(Document, this, [this] { Invalidate(); });
  FTimer.start();
}

TSnapshotRuns::~TSnapshotRuns() {
  // The run's result shares the flag, so it can still be read after this object's own pointer is
  // gone.
  if (FCancel) *FCancel = true;
}

void TSnapshotRuns::SetEnabled(bool Value) {
  FEnabled = Value;
  // Serves both ways: switching off cancels the current run, and Start then settles without a new
  // one.
  Invalidate();
}

void TSnapshotRuns::Invalidate() {
  if (FCancel) *FCancel = true;
  FStale = true;
  FTimer.start();
  if (OnStale) OnStale();
}

void TSnapshotRuns::Settle() {
  FStale = false;
  if (OnSettled) OnSettled();
}

void TSnapshotRuns::Start() {
  // A run going ends first; its end starts the next one.
  if (!FStale || FRun.Running()) return;
  if (!FEnabled) return Settle();
  auto Result = std::make_shared<TRunResult>();
  // Each run gets a flag of its own; reusing one would revive a cancelled run.
  FCancel = Result->Cancelled = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<const std::string> Text;
  try {
    // Written before the run starts, so that the background work reads this text and never the
    // live form.
    Text = FDocument.SnapshotText();
  } catch (const std::exception& Error) {
    qWarning("The form cannot be written for %s: %s", FWhat.c_str(), Error.what());
    return Settle();
  }
  const std::string FileName =
      FDocument.FileName().empty() ? std::string("Untitled.dfm") : FDocument.FileName();
  FRun.Start(
      [this, Result, Text = std::move(Text), FileName, Hook = FRunStartHook] {
        if (Hook) Hook();
        try {
          const std::unique_ptr<TForm> Snapshot = ReadSnapshot(*Text, FileName);
          // Skips the work if a change came while the form was being read; the work gets the flag
          // too, to stop early.
          if (!*Result->Cancelled) Result->Apply = FRunWork(*Snapshot, *Result->Cancelled);
        } catch (const std::exception& Error) {
          // A form the run cannot walk gets no result; the page's own publish says why.
          qWarning("%s failed: %s", FWhat.c_str(), Error.what());
        }
      },
      [this, Result] {
        // Invalidate has set FStale along with the flag, so this Start goes on to a run on the
        // changed form.
        if (*Result->Cancelled) return Start();
        // Empty when the run failed; the state still settles, so the same form is not tried over
        // and over.
        if (Result->Apply) Result->Apply(FDocument.Form());
        Settle();
      });
}
