#include "designer/LiveChecks.h"

#include <algorithm>

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/FormChanges.h"
#include "designer/PagePublishing.h"

TLiveChecks::TLiveChecks(TDesignDocument& Document, QObject* Parent)
    : QObject(Parent), FDocument(Document) {
  FTimer.setSingleShot(true);
  FTimer.setInterval(0);
  connect(&FTimer, &QTimer::timeout, this, [this] { Run(); });
  OnFormChanged(Document, this, [this] { Invalidate(); });
  FTimer.start();
}

void TLiveChecks::SetEnabled(bool Value) {
  FEnabled = Value;
  Invalidate();
}

void TLiveChecks::Invalidate() {
  FStale = true;
  FFindings.clear();
  FFlagged.clear();
  FTimer.start();
}

const std::vector<TDesignFinding>& TLiveChecks::Findings() {
  if (FStale) Run();
  return FFindings;
}

const std::unordered_map<const TComponent*, std::vector<size_t>>& TLiveChecks::Flagged() {
  if (FStale) Run();
  return FFlagged;
}

std::vector<TComponent*> TLiveChecks::ComponentsOf(const TDesignFinding& Finding) const {
  std::vector<TComponent*> Components;
  for (const TControl* Control : {Finding.Control, Finding.Other}) {
    if (Control == nullptr) continue;
    // A working part (a border group's cell) stands for the control the user placed.
    TComponent* Designed = DesignedComponentOf(const_cast<TControl*>(Control), FDocument.Form());
    if (Designed != nullptr &&
        std::find(Components.begin(), Components.end(), Designed) == Components.end())
      Components.push_back(Designed);
  }
  return Components;
}

void TLiveChecks::Run() {
  FTimer.stop();
  FStale = false;
  FFindings.clear();
  FFlagged.clear();
  if (FEnabled) {
    try {
      FFindings = CheckDesign(PageContainer(FDocument.Form()));
    } catch (const std::exception& Error) {
      // The checks change nothing; a form they cannot walk shows no findings, the page's own
      // publish will say what is wrong.
      qWarning("The design checks failed: %s", Error.what());
    }
    for (size_t I = 0; I < FFindings.size(); ++I)
      for (TComponent* Component : ComponentsOf(FFindings[I])) FFlagged[Component].push_back(I);
  }
  emit refreshed();
}
