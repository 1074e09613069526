// TLiveChecks: the design checks korvo-publish runs, kept up to date with the form while it is
// designed. A change only marks the findings stale and asks for one run when the event loop is
// next idle, so a burst of changes (a key held down, a drag's steps) costs one run; whoever
// reads the findings before then gets them run at once, never stale ones that may point at
// controls that are gone.
#pragma once

#include <QObject>
#include <QTimer>
#include <unordered_map>
#include <vector>

#include "kit/KorvoChecks.h"

class TComponent;
class TDesignDocument;

class TLiveChecks : public QObject {
  Q_OBJECT

 public:
  explicit TLiveChecks(TDesignDocument& Document, QObject* Parent = nullptr);

  // Off: no checks run and there are no findings.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Stale() const { return FStale; }

  // The findings for the form as it is now.
  const std::vector<TDesignFinding>& Findings();
  // The designed components a finding is about: its control and, for an overlap, the other one.
  std::vector<TComponent*> ComponentsOf(const TDesignFinding& Finding) const;
  // For each designed component with a finding, the indexes of its findings.
  const std::unordered_map<const TComponent*, std::vector<size_t>>& Flagged();

 signals:
  // The findings were run again.
  void refreshed();

 private:
  void Invalidate();
  void Run();

  TDesignDocument& FDocument;
  QTimer FTimer;
  bool FEnabled = true;
  bool FStale = true;
  std::vector<TDesignFinding> FFindings;
  std::unordered_map<const TComponent*, std::vector<size_t>> FFlagged;
};
