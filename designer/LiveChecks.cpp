#include "designer/LiveChecks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "designer/DesignDocument.h"
#include "designer/DesignTree.h"
#include "designer/FormChanges.h"
#include "designer/PagePublishing.h"
#include "kit/KorvoGenerator.h"
#include "kit/KorvoPictures.h"
#include "kit/PublishedTable.h"
#include "platform/FormFileReader.h"
#include "platform/Forms.h"
#include "publish/PublishRun.h"

// One run's findings, made on the checking thread from a snapshot that is gone when they come
// back: each control is named as the designed component it belongs to, found again in the open
// form by that name.
struct TCheckedSnapshot {
  std::shared_ptr<std::atomic<bool>> Cancelled;
  std::vector<TDesignFinding> Findings;  // their pointers cleared
  // Per finding: its control, other control and table, by designed name; "" for the form
  // itself, none for no component.
  struct TNames {
    std::optional<std::string> Control, Other, Table;
  };
  std::vector<TNames> Names;
  std::optional<TPageSize> PageSize;
};

namespace {

std::optional<std::string> DesignedName(const TControl* Control, TForm& Snapshot) {
  if (Control == nullptr) return std::nullopt;
  const TComponent* Designed = DesignedComponentOf(const_cast<TControl*>(Control), Snapshot);
  if (Designed == nullptr) return std::nullopt;
  if (Designed == &Snapshot) return std::string();
  return Designed->Name();
}

// The checks korvo-publish runs on the saved file, on Text: read, pictures brought up to date,
// cells counted against the publisher's limit, then the design checked. Stops early once
// Cancelled; a form the checks cannot walk gets no findings (the page's own publish says why).
void CheckSnapshot(const std::string& Text, const std::string& FileName,
                   TCheckedSnapshot& Checked) {
  try {
    TForm Snapshot(nullptr);
    TFormReadOptions Options;
    Options.FileName = FileName;
    Options.OnWarning = [](const std::string&) {};
    ReadRootComponent(Snapshot, Text, Options);
    if (*Checked.Cancelled) return;
    TWinControl& Page = PageContainer(Snapshot);
    UpdatePictures(Page);
    if (*Checked.Cancelled) return;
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
      Checked.Names.push_back({DesignedName(Finding.Control, Snapshot),
                               DesignedName(Finding.Other, Snapshot),
                               DesignedName(Finding.Table, Snapshot)});
      Finding.Control = Finding.Other = nullptr;
      Finding.Table = nullptr;
    }
  } catch (const std::exception& Error) {
    Checked.Findings.clear();
    Checked.Names.clear();
    qWarning("The design checks failed: %s", Error.what());
  }
}

template <typename T>
const T* LiveOf(const std::optional<std::string>& Name, TForm& Form) {
  if (!Name) return nullptr;
  if (Name->empty()) return dynamic_cast<const T*>(static_cast<TControl*>(&Form));
  return dynamic_cast<const T*>(Form.FindComponent(*Name));
}

}  // namespace

TLiveChecks::TLiveChecks(TDesignDocument& Document, QObject* Parent)
    : QObject(Parent), FDocument(Document) {
  FTimer.setSingleShot(true);
  FTimer.setInterval(0);
  connect(&FTimer, &QTimer::timeout, this, [this] { Start(); });
  OnFormChanged(Document, this, [this] { Invalidate(); });
  FTimer.start();
}

TLiveChecks::~TLiveChecks() {
  // The run going is let finish as soon as it can; FRun waits for it.
  if (FCancel) *FCancel = true;
}

void TLiveChecks::SetEnabled(bool Value) {
  FEnabled = Value;
  Invalidate();
}

void TLiveChecks::Invalidate() {
  if (FCancel) *FCancel = true;
  FStale = true;
  FFindings.clear();
  FFlagged.clear();
  FPageSize.reset();
  FTimer.start();
  emit refreshed();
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

void TLiveChecks::Start() {
  // A run going ends first; its end starts the next one.
  if (!FStale || FRun.Running()) return;
  if (!FEnabled) {
    FStale = false;
    emit refreshed();
    return;
  }
  auto Checked = std::make_shared<TCheckedSnapshot>();
  FCancel = Checked->Cancelled = std::make_shared<std::atomic<bool>>(false);
  std::string Text;
  try {
    Text = FDocument.FormText();
  } catch (const std::exception& Error) {
    qWarning("The form cannot be written for the design checks: %s", Error.what());
    FStale = false;
    emit refreshed();
    return;
  }
  const std::string FileName =
      FDocument.FileName().empty() ? std::string("Untitled.dfm") : FDocument.FileName();
  FRun.Start(
      [Checked, Text = std::move(Text), FileName, Hook = FRunStartHook] {
        if (Hook) Hook();
        CheckSnapshot(Text, FileName, *Checked);
      },
      [this, Checked] { Finish(*Checked); });
}

void TLiveChecks::Finish(const TCheckedSnapshot& Checked) {
  if (*Checked.Cancelled) {
    Start();
    return;
  }
  TForm& Form = FDocument.Form();
  FFindings = Checked.Findings;
  FPageSize = Checked.PageSize;
  for (size_t I = 0; I < FFindings.size(); ++I) {
    TDesignFinding& Finding = FFindings[I];
    Finding.Control = LiveOf<TControl>(Checked.Names[I].Control, Form);
    Finding.Other = LiveOf<TControl>(Checked.Names[I].Other, Form);
    Finding.Table = LiveOf<TWinControl>(Checked.Names[I].Table, Form);
    for (TComponent* Component : ComponentsOf(Finding)) FFlagged[Component].push_back(I);
  }
  FStale = false;
  emit refreshed();
}
