// The settings objects a kit control carries for its table cell and its hyperlink.
//
//  1. THtmlProperty                the change handler shared by all of them
//  2. THtmlTableDataProperty(Base) how the control's td is formatted, and where content sits
//                                  inside the control by the same alignment
//  3. THtmlLinkProperty(Base)      an optional <a> around the control's content
//
// Every write accessor stores and then reports, without comparing with the old value: the
// owning control re-synchronises its appearance on every report, so a repeated write is cheap
// and a missed one would leave the window out of step with the page.
#pragma once

class TClassInfo;

#include <memory>
#include <string>

#include "html/HtmlTag.h"
#include "html/HtmlTypes.h"
#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/Types.h"

// --- 1. THtmlProperty -------------------------------------------------------------------------

class THtmlProperty : public TPersistent {
 public:
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
  // Calls the handler with this object as the sender; nothing when none is installed.
  void Changed();

 private:
  TNotifyEvent FOnChange;
};

// --- 2. THtmlTableDataProperty ----------------------------------------------------------------

class THtmlTableDataPropertyBase : public THtmlProperty {
 public:
  // When set, the owning control writes its own height into the cell.
  bool FixedMinimumSize() const { return FFixedMinimumSize; }
  void SetFixedMinimumSize(bool Value);
  THtmlAlignV AlignV() const { return FAlignV; }
  void SetAlignV(THtmlAlignV Value);
  THtmlAlignH AlignH() const { return FAlignH; }
  void SetAlignH(THtmlAlignH Value);
  // When set, the cell gets no background colour of its own.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  // The cell's class and id attributes; not published, for code that builds pages.
  const std::string& CellClass() const { return FCellClass; }
  void SetCellClass(const std::string& Value);
  const std::string& CellId() const { return FCellId; }
  void SetCellId(const std::string& Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Stores the colour without reporting a change: the owning control records the colour it shows
  // when the cell follows its parent's colour, which is no change of the settings.
  void RecordColor(TColor Value) { FColor = Value; }

  // Copies the five published settings from another cell format and reports once.
  void Assign(const TPersistent* Source) override;

  // Writes id, class, align, valign and (without ParentColor) bgcolor into a td tag; any other
  // tag is left unchanged.
  void ApplyToTag(THtmlTag& Tag) const;

  // Offset of content inside an area with margins (TRect read as the four margin widths);
  // never negative. The defaults differ by axis: left horizontally, middle vertically.
  int HorizontalOffset(int AreaWidth, int ContentWidth, const TRect& Margins) const;
  int VerticalOffset(int AreaHeight, int ContentHeight, const TRect& Margins) const;

 private:
  bool FFixedMinimumSize = false;
  THtmlAlignV FAlignV = vaDefault;
  THtmlAlignH FAlignH = haDefault;
  bool FParentColor = true;
  std::string FCellClass;
  std::string FCellId;
  TColor FColor = 0;
};

// Published for form files: AlignV, AlignH, FixedMinimumSize, Color, ParentColor (default True).
class THtmlTableDataProperty : public THtmlTableDataPropertyBase {
 public:
  static const TClassInfo& Published();
};

// --- 3. THtmlLinkProperty ---------------------------------------------------------------------

class THtmlLinkPropertyBase : public THtmlProperty {
 public:
  const std::string& Target() const { return FTarget; }
  void SetTarget(const std::string& Value);
  // An empty Href means no link.
  const std::string& Href() const { return FHref; }
  void SetHref(const std::string& Value);

  // `<a href="..." target="...">`, or empty without Href. The link stays open (LinkTag exists)
  // until the next CloseLink or OpenLink, so CloseLink closes exactly what OpenLink opened.
  std::string OpenLink();
  std::string CloseLink();  // `</a>` for an open link, else empty
  const THtmlTag* LinkTag() const { return FLinkTag.get(); }

 private:
  std::string FTarget;
  std::string FHref;
  std::unique_ptr<THtmlTag> FLinkTag;
};

// Published for form files: Href, Target.
class THtmlLinkProperty : public THtmlLinkPropertyBase {
 public:
  static const TClassInfo& Published();
};
