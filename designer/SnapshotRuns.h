// TSnapshotRuns: one result derived from the form (the design checks' findings, the page's cell
// tables) kept up to date on a thread of its own, so that the interface never waits for it.
//
// A run works on a snapshot: the form's text read into a form of its own, pictures brought up to
// date, as korvo-publish reads the saved file. So it sees what the publisher sees, and the open
// form may change meanwhile. A change marks the result stale and asks for one run when the event
// loop is next idle (a burst of changes costs one run); a change made while a run goes cancels
// it: its result is dropped and a new run starts from a new snapshot.
//
// What a run finds points into its snapshot, which is gone when the result comes back:
// TSnapshotRef names a component so that the same one is found again in the open form.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/BackgroundRun.h"

class TComponent;
class TDesignDocument;
class TForm;

// --- TSnapshotRef -----------------------------------------------------------------------------

// A component by the designed component it belongs to (its name; empty for the form) and, for a
// working part, the indexes of the owned components that lead from that one down to it. Both
// hold between the open form and a snapshot of it: the parts are made in the same order.
struct TSnapshotRef {
  std::string Designed;
  std::vector<int> Parts;
};

// None for no component, or one that the form does not own.
std::optional<TSnapshotRef> SnapshotRefOf(const TComponent* Component, const TComponent& Root);
// The component Ref names in Root; none when it is not there.
TComponent* FindAgain(const std::optional<TSnapshotRef>& Ref, TComponent& Root);

// --- TSnapshotRuns ----------------------------------------------------------------------------

class TSnapshotRuns : public QObject {
 public:
  // What a run does, on its thread: works on Snapshot (stopping early once Cancelled) and gives
  // back what is to be done with its result on the interface thread, with the open form.
  using TApply = std::function<void(TForm& Form)>;
  using TRun = std::function<TApply(TForm& Snapshot, const std::atomic<bool>& Cancelled)>;

  // What is the name of the work in a warning ("the design checks"). Runs are on from the start.
  TSnapshotRuns(TDesignDocument& Document, std::string What, TRun Run, QObject* Parent = nullptr);
  // The run going is let finish as soon as it can, and waited for.
  ~TSnapshotRuns() override;

  // Off: no run starts, and the result is not stale (there is none). Turning on starts one.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // The form changed since the result was made: a run is due or going.
  bool Stale() const { return FStale; }
  bool Running() const { return FRun.Running(); }
  // Called on the run's thread as each run starts, before it reads its snapshot (a test holds a
  // run there to change the form under it).
  void SetRunStartHook(std::function<void()> Hook) { FRunStartHook = std::move(Hook); }

  // Called on the interface thread when the result went stale (the owner lets go of it), and
  // when it is settled again: a run's result applied, or none to come (off, or a run failed).
  std::function<void()> OnStale;
  std::function<void()> OnSettled;

 private:
  void Invalidate();
  void Start();
  void Settle();

  TDesignDocument& FDocument;
  std::string FWhat;
  TRun FRunWork;
  QTimer FTimer;
  TBackgroundRun FRun;
  bool FEnabled = true;
  bool FStale = true;
  // Raised for the run going when the form changes under it.
  std::shared_ptr<std::atomic<bool>> FCancel;
  std::function<void()> FRunStartHook;
};
