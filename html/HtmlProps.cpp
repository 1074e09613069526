/*
 * Holds a control's cell format and link settings and turns them into HTML. Each setter stores its
 * value and then calls Changed, so the handler already reads the new state. The same alignment
 * fields feed both ApplyToTag, which writes them into the td, and the offset methods, which place
 * content inside the control, so window and page agree. OpenLink and CloseLink work as a pair
 * around the content and share the tag kept between them. The Published functions describe the
 * settings for form files.
 */
#include "html/HtmlProps.h"

#include <algorithm>

#include "html/HtmlText.h"
#include "platform/ClassInfo.h"

// --- THtmlProperty ----------------------------------------------------------------------------

void THtmlProperty::Changed() { FOnChange(this); }

// --- THtmlTableDataPropertyBase ---------------------------------------------------------------

void THtmlTableDataPropertyBase::SetFixedMinimumSize(bool Value) {
  FFixedMinimumSize = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetAlignV(THtmlAlignV Value) {
  FAlignV = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetAlignH(THtmlAlignH Value) {
  FAlignH = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetParentColor(bool Value) {
  FParentColor = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetCellClass(const std::string& Value) {
  FCellClass = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetCellId(const std::string& Value) {
  FCellId = Value;
  Changed();
}

void THtmlTableDataPropertyBase::SetColor(TColor Value) {
  FColor = Value;
  Changed();
}

void THtmlTableDataPropertyBase::Assign(const TPersistent* Source) {
  if (const auto* Other = dynamic_cast<const THtmlTableDataPropertyBase*>(Source)) {
    // Only the published settings: class and id belong to the code that set them.
    FAlignV = Other->FAlignV;
    FAlignH = Other->FAlignH;
    FFixedMinimumSize = Other->FFixedMinimumSize;
    FColor = Other->FColor;
    FParentColor = Other->FParentColor;
    // One report after all five fields are copied, so the handler never sees a mix of old and new
    // settings.
    Changed();
    return;
  }
  TPersistent::Assign(Source);  // raises the cannot-assign error unless Source copies itself
  Changed();
}

void THtmlTableDataPropertyBase::ApplyToTag(THtmlTag& Tag) const {
  if (Tag.TagName() != "td") return;
  Tag.SetAttribute(caId, FCellId);
  Tag.SetAttribute(caClass, FCellClass);
  Tag.SetAttribute(caAlign, AlignHNames[FAlignH]);
  Tag.SetAttribute(caVAlign, AlignVNames[FAlignV]);
  // With ParentColor a bgcolor set earlier (by the control's tag event, say) stays.
  if (!FParentColor) Tag.SetAttribute(caBgColor, ColorToHtml(FColor));
}

int THtmlTableDataPropertyBase::HorizontalOffset(int AreaWidth, int ContentWidth,
                                                 const TRect& Margins) const {
  // Computed in 64 bits because the differences of extreme int values could overflow; the result
  // is brought back into int range at the end. Left and default alignment keep this starting
  // value.
  int64_t Offset = Margins.Left;
  switch (FAlignH) {
    // Area 200, content 50, margins 10 and 30 give (200 - 50 - 10 - 30) / 2 = 55; right alignment
    // would give 200 - 50 - 30 = 120.
    case haCenter:
      // The left margin is not added back: content is centred on the area minus both margins.
      Offset = (int64_t{AreaWidth} - ContentWidth - Margins.Left - Margins.Right) / 2;
      break;
    case haRight:
      Offset = int64_t{AreaWidth} - ContentWidth - Margins.Right;
      break;
    case haDefault:
    case haLeft:
      break;
  }
  // Content wider than the area makes the centred or right offset negative; it then starts at 0
  // and runs over the far edge instead of losing its beginning.
  return ClampToInt(std::max<int64_t>(Offset, 0));
}

int THtmlTableDataPropertyBase::VerticalOffset(int AreaHeight, int ContentHeight,
                                               const TRect& Margins) const {
  int64_t Offset = 0;
  switch (FAlignV) {
    // Only the margin on the aligned side counts: the bottom margin has no effect here, nor the
    // top one for vaBottom.
    case vaTop:
      Offset = Margins.Top;
      break;
    case vaBottom:
      Offset = int64_t{AreaHeight} - ContentHeight - Margins.Bottom;
      break;
    case vaDefault:
    // Area 100, content 21, margins 4 and 6 give (100 - 21 - 4 - 6) / 2 = 34, the half pixel
    // dropped.
    case vaMiddle:
      // As horizontally, the top margin is not added back.
      Offset = (int64_t{AreaHeight} - ContentHeight - Margins.Top - Margins.Bottom) / 2;
      break;
  }
  return ClampToInt(std::max<int64_t>(Offset, 0));
}

// --- THtmlLinkPropertyBase --------------------------------------------------------------------

void THtmlLinkPropertyBase::SetTarget(const std::string& Value) {
  FTarget = Value;
  Changed();
}

void THtmlLinkPropertyBase::SetHref(const std::string& Value) {
  FHref = Value;
  Changed();
}

std::string THtmlLinkPropertyBase::OpenLink() {
  // Forgets a link left open by an earlier call, so that when Href is now empty the next CloseLink
  // writes nothing.
  FLinkTag.reset();
  if (FHref.empty()) return {};
  FLinkTag = std::make_unique<THtmlTag>("a");
  FLinkTag->SetAttribute("href", LinkTargetText(FHref));
  FLinkTag->SetAttribute("target", FTarget);
  return FLinkTag->OpenTag();
}

std::string THtmlLinkPropertyBase::CloseLink() {
  // Decided by the stored tag and not by Href, so clearing Href between the two calls still closes
  // the link that was opened.
  if (!FLinkTag) return {};
  std::string Text = FLinkTag->CloseTag();
  // Must follow CloseTag, which needs the tag; without it a second CloseLink would write another
  // closing tag.
  FLinkTag.reset();
  return Text;
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& THtmlTableDataProperty::Published() {
  using T = THtmlTableDataProperty;
  // Built once, on the first call, and shared from then on. The default given for ParentColor has
  // to match the initial value of FParentColor; the cell's class and id are left out, as in
  // Assign.
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("THtmlTableDataProperty")
          .Summary("How the table cell that holds a control is formatted (a control's CellFormat).")
          .Property("AlignV", &T::AlignV, &T::SetAlignV,
                    Describe("The cell's valign; also places the content inside the control."))
          .Property("AlignH", &T::AlignH, &T::SetAlignH,
                    Describe("The cell's align; also places the content inside the control."))
          .Property("FixedMinimumSize", &T::FixedMinimumSize, &T::SetFixedMinimumSize,
                    Describe("Writes the control's height into the cell's height attribute."))
          .Color("Color", &T::Color, &T::SetColor,
                 Describe("The cell's background colour, written while ParentColor is off."))
          .Property("ParentColor", &T::ParentColor, &T::SetParentColor, Default(true),
                    Describe("Leaves the cell without a background colour of its own."));
  return Info;
}

const TClassInfo& THtmlLinkProperty::Published() {
  using T = THtmlLinkProperty;
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("THtmlLinkProperty")
          .Summary("A hyperlink around a control's content (a control's HtmlLink).")
          .Property(
              "Href", &T::Href, &T::SetHref,
              Describe("The link's address; empty for no link. A file name or relative address is "
                       "written as a valid URL (a space as %20); a \" as &quot;."))
          .Property(
              "Target", &T::Target, &T::SetTarget,
              Describe("The link's target attribute (_blank for a new window); empty for none."));
  return Info;
}
