// Controls whose content is designed once and published several times.
//
//  1. TKorvoExpander  a container whose panel holds one copy's children; the page gets the
//                     panel's table once per copy, side by side (horizontal) or one below the
//                     other (vertical), with OnRepeat before each copy
//  2. TKorvoRepeater  the published form of the expander, with Count
//
// Copies exist only in the page: in the window there is one set of children, in the panel, and
// the expander is as wide (or tall) as a whole number of copies.
#pragma once

class TClassInfo;

#include <cstdint>

#include "kit/KorvoCtrls.h"

enum TKorvoExpanderOrientation : uint8_t { eoHorizontal, eoVertical };
const TEnumInfo& EnumInfo(TKorvoExpanderOrientation);

// (inIndex, outStop): raised before each copy with the copy's index, and once more at the end.
// outStop arrives preset to the default decision (index >= copy count); the handler may change it.
using TKorvoRepeatEvent = TMethod<int, bool&>;

// --- 1. TKorvoExpander ------------------------------------------------------------------------

class TKorvoExpander : public TKorvoCustomContainer {
 public:
  explicit TKorvoExpander(TComponent* AOwner);

  // Holds the expander's children and covers copy 0; owned by the expander, a direct child.
  TKorvoPanel* Panel() const { return FPanel; }
  TKorvoExpanderOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TKorvoExpanderOrientation Value);
  int CopyCount() const { return FCopyCount; }
  // Keeps one copy's size and resizes the whole, except while loading (the stored size stays);
  // negative counts count as 0.
  void SetCopyCount(int Value);
  const TKorvoRepeatEvent& OnRepeat() const { return FOnRepeat; }
  void SetOnRepeat(TKorvoRepeatEvent Value) { FOnRepeat = std::move(Value); }

  // Asked before each horizontal copy; true writes it.
  virtual bool CanRepeat(int Index);
  // Raises OnRepeat with the default decision and answers whether to write copy Index.
  virtual bool DoRepeat(int Index);
  // Fits the panel to one copy and snaps the expander to a whole number of copies. While a form
  // file is read it only fits the panel: the stored size stays until Loaded, which snaps it once
  // to a whole number of the count read.
  virtual void ArrangePanel();

  TCellControlList GetChildCells() override;
  int GetTableWidth() override;
  int GetTableHeight() override;
  void PrepareGenerator() override;
  void GenerateHtml(TStrings& Lines) override;

  void Resize() override;
  // Arranges the panel once the whole form has been read (the count included).
  void Loaded() override;
  TComponent* GetChildOwner() override;
  TComponent* GetChildParent() override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  void ControlInserted(TControl* AControl) override;
  void Paint() override;

 private:
  // The table generator's repeat handler: one table per horizontal copy (the expander writes
  // the row of copies itself), DoRepeat for vertical copies.
  void AnswerRepeat(int Index, bool& More);
  bool Horizontal() const { return FOrientation == eoHorizontal; }

  TKorvoPanel* FPanel = nullptr;  // owned as a child component
  TKorvoExpanderOrientation FOrientation = eoHorizontal;
  int FCopyCount = 2;
  TKorvoRepeatEvent FOnRepeat;
};

// --- 2. TKorvoRepeater ------------------------------------------------------------------------

class TKorvoRepeater : public TKorvoExpander {
 public:
  static const TClassInfo& Published();
  explicit TKorvoRepeater(TComponent* AOwner) : TKorvoExpander(AOwner) {}

  // The value last written, kept as written (also when negative); the copy count follows it.
  int Count() const { return FCount; }
  void SetCount(int Value);

 private:
  int FCount = 2;
};
