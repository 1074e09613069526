// TLiveChecks: the design checks korvo-publish runs, kept up to date with the form while it is
// designed, without ever holding up the interface. They run on a snapshot of the form on a
// thread of their own (TSnapshotRuns), so they see what the publisher sees (labels fitted to
// their captions as reading fits them). A change marks the findings stale: there are none until
// the next run ends, never ones that may point at controls that are gone. A page over the
// publisher's cell limit gets one finding that says so (the count, the table that makes most of
// the cells, what helps) and no table is built.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "designer/SnapshotRuns.h"
#include "kit/KorvoChecks.h"

class TComponent;
class TDesignDocument;

// The page table's size as the generator writes it: the far edges of its last column and row.
struct TPageSize {
  int Width = 0;
  int Height = 0;
};

class TLiveChecks : public QObject {
  Q_OBJECT

 public:
  explicit TLiveChecks(TDesignDocument& Document, QObject* Parent = nullptr);

  // Off: no checks run and there are no findings.
  bool Enabled() const { return FRuns.Enabled(); }
  void SetEnabled(bool Value) { FRuns.SetEnabled(Value); }
  // The form changed since the findings were made: a run is due or going.
  bool Stale() const { return FRuns.Stale(); }
  bool Running() const { return FRuns.Running(); }
  // Called on the checking thread as each run starts, before it reads its snapshot (a test
  // holds a run there to change the form under it).
  void SetRunStartHook(std::function<void()> Hook) { FRuns.SetRunStartHook(std::move(Hook)); }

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
  TDesignDocument& FDocument;
  std::vector<TDesignFinding> FFindings;
  std::unordered_map<const TComponent*, std::vector<size_t>> FFlagged;
  std::optional<TPageSize> FPageSize;
  // Last: destroyed first, it waits for the run going, whose result would land in the above.
  TSnapshotRuns FRuns;
};
