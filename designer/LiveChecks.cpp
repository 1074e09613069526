#include "designer/LiveChecks.h"

#include <algorithm>
#include <memory>
#include <string>

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/PagePublishing.h"
#include "kit/KorvoGenerator.h"
#include "kit/PublishedTable.h"
#include "platform/Forms.h"
#include "publish/PublishRun.h"

namespace {

// One run's findings, made on the checking thread: their pointers cleared, each component
// named so that it is found again in the open form.
struct TCheckedSnapshot {
  std::vector<TDesignFinding> Findings;
  struct TRefs {
    std::optional<TSnapshotRef> Control, Other, Table;
  };
  std::vector<TRefs> Refs;  // per finding
  std::optional<TPageSize> PageSize;
};

// The checks korvo-publish runs on the saved file once it is read: cells counted against the
// publisher's limit, then the design checked.
TCheckedSnapshot CheckSnapshot(TForm& Snapshot) {
  TCheckedSnapshot Checked;
  TWinControl& Page = PageContainer(Snapshot);
  if (std::string TooMany = CellLimitError(Page); !TooMany.empty()) {
    TDesignFinding Finding;
    Finding.Cause = dcManyCells;
    Finding.Table = &Page;
    Finding.Message = "No table is built or checked: " + std::move(TooMany);
    Checked.Findings.push_back(std::move(Finding));
  } else {
    // A page that carries its fonts is drawn in them by every engine, as the publisher checks.
    const TKorvoHtmlGenerator* Generator = FindGenerator(Snapshot);
    Checked.Findings =
        CheckDesign(Page, {.CarriedFonts = Generator != nullptr && Generator->CarryFonts()});
    const TPublishedTable Table = TPublishedTable::Page(Page);
    Checked.PageSize = TPageSize{Table.ExtentWidth(), Table.ExtentHeight()};
  }
  for (TDesignFinding& Finding : Checked.Findings) {
    Checked.Refs.push_back({SnapshotRefOf(Finding.Control, Snapshot),
                            SnapshotRefOf(Finding.Other, Snapshot),
                            SnapshotRefOf(Finding.Table, Snapshot)});
    Finding.Control = Finding.Other = nullptr;
    Finding.Table = nullptr;
  }
  return Checked;
}

// The designed component of the open form that Ref's component belongs to: a working part's
// finding names the control the user placed.
template <typename T>
const T* DesignedOf(const std::optional<TSnapshotRef>& Ref, TForm& Form) {
  return dynamic_cast<const T*>(DesignedComponentOf(FindAgain(Ref, Form), Form));
}

}  // namespace

TLiveChecks::TLiveChecks(TDesignDocument& Document, QObject* Parent)
    : QObject(Parent),
      FDocument(Document),
      FRuns(Document, "the design checks", [this](TForm& Snapshot, const std::atomic<bool>&) {
        auto Checked = std::make_shared<TCheckedSnapshot>(CheckSnapshot(Snapshot));
        return [this, Checked](TForm& Form) {
          FFindings = std::move(Checked->Findings);
          FPageSize = Checked->PageSize;
          for (size_t I = 0; I < FFindings.size(); ++I) {
            TDesignFinding& Finding = FFindings[I];
            Finding.Control = DesignedOf<TControl>(Checked->Refs[I].Control, Form);
            Finding.Other = DesignedOf<TControl>(Checked->Refs[I].Other, Form);
            Finding.Table = DesignedOf<TWinControl>(Checked->Refs[I].Table, Form);
            for (TComponent* Component : ComponentsOf(Finding)) FFlagged[Component].push_back(I);
          }
        };
      }) {
  FRuns.OnStale = [this] {
    FFindings.clear();
    FFlagged.clear();
    FPageSize.reset();
    emit refreshed();
  };
  FRuns.OnSettled = [this] { emit refreshed(); };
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
