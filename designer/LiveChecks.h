// TLiveChecks: the design checks korvo-publish runs, kept up to date with the form while it is
// designed, without ever holding up the interface. A change marks the findings stale (there are
// none until the next run ends, never ones that may point at controls that are gone) and asks
// for one run when the event loop is next idle, so a burst of changes (a key held down, a drag's
// steps) costs one run.
//
// A run checks a snapshot: the form's text, read into a form of its own on another thread, as
// korvo-publish reads the saved file. So the checks see what the publisher sees (labels fitted
// to their captions as reading fits them) and the form may change meanwhile. A change made while
// a run goes cancels it: its findings are dropped and a new run starts from a new snapshot. A
// page over the publisher's cell limit gets one finding that says so (the count, the table that
// makes most of the cells, what helps) and no table is built.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "designer/BackgroundRun.h"
#include "kit/KorvoChecks.h"

class TComponent;
class TDesignDocument;
struct TCheckedSnapshot;

// The page table's size as the generator writes it: the far edges of its last column and row.
struct TPageSize {
  int Width = 0;
  int Height = 0;
};

class TLiveChecks : public QObject {
  Q_OBJECT

 public:
  explicit TLiveChecks(TDesignDocument& Document, QObject* Parent = nullptr);
  ~TLiveChecks() override;

  // Off: no checks run and there are no findings.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // The form changed since the findings were made: a run is due or going.
  bool Stale() const { return FStale; }
  bool Running() const { return FRun.Running(); }
  // Called on the checking thread as each run starts, before it reads its snapshot (a test
  // holds a run there to change the form under it).
  void SetRunStartHook(std::function<void()> Hook) { FRunStartHook = std::move(Hook); }

  // The findings for the form as it was when the last run started; none while Stale. Their
  // controls are the designed ones of the open form (a working part's finding names the
  // control the user placed); the table of a finding is the container that holds it.
  const std::vector<TDesignFinding>& Findings() const { return FFindings; }
  // The designed components a finding is about: its control and, for an overlap, the other one.
  std::vector<TComponent*> ComponentsOf(const TDesignFinding& Finding) const;
  // For each designed component with a finding, the indexes of its findings.
  const std::unordered_map<const TComponent*, std::vector<size_t>>& Flagged() const {
    return FFlagged;
  }
  // The page's size for the form as it was when the last run started; none while Stale, with
  // the checks off, or for a page over the cell limit (no table is built).
  const std::optional<TPageSize>& PageSize() const { return FPageSize; }

 signals:
  // The findings changed: a run ended, or a change made them stale.
  void refreshed();

 private:
  void Invalidate();
  void Start();
  void Finish(const TCheckedSnapshot& Checked);

  TDesignDocument& FDocument;
  QTimer FTimer;
  TBackgroundRun FRun;
  bool FEnabled = true;
  bool FStale = true;
  // Raised for the run going when the form changes under it.
  std::shared_ptr<std::atomic<bool>> FCancel;
  std::function<void()> FRunStartHook;
  std::vector<TDesignFinding> FFindings;
  std::unordered_map<const TComponent*, std::vector<size_t>> FFlagged;
  std::optional<TPageSize> FPageSize;
};
