// The published properties of every kit class, in their declared order, with the stored-default
// rule of each: one table per class, read by the form-file reader and writer alike.
#include "kit/KorvoRegistration.h"

#include "html/HtmlProps.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoFont.h"
#include "kit/KorvoGenerator.h"
#include "platform/ClassInfo.h"
#include "platform/Forms.h"

// --- Enumerations -----------------------------------------------------------------------------

const TEnumInfo& EnumInfo(THtmlAlignH) {
  return EnumNames<THtmlAlignH>({"haDefault", "haLeft", "haCenter", "haRight"});
}
const TEnumInfo& EnumInfo(THtmlAlignV) {
  return EnumNames<THtmlAlignV>({"vaDefault", "vaTop", "vaMiddle", "vaBottom"});
}
const TEnumInfo& EnumInfo(TKorvoFontElement) {
  return EnumNames<TKorvoFontElement>({"feColor", "feName", "feSize"});
}
const TEnumInfo& EnumInfo(TKorvoBorder) {
  return EnumNames<TKorvoBorder>({"tbLeft", "tbTop", "tbRight", "tbBottom"});
}
const TEnumInfo& EnumInfo(TKorvoExpanderOrientation) {
  return EnumNames<TKorvoExpanderOrientation>({"eoHorizontal", "eoVertical"});
}

// --- Settings objects -------------------------------------------------------------------------

const TClassInfo& THtmlTableDataProperty::Published() {
  using T = THtmlTableDataProperty;
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("THtmlTableDataProperty")
          .Property("AlignV", &T::AlignV, &T::SetAlignV)
          .Property("AlignH", &T::AlignH, &T::SetAlignH)
          .Property("FixedMinimumSize", &T::FixedMinimumSize, &T::SetFixedMinimumSize)
          .Color("Color", &T::Color, &T::SetColor)
          .Property("ParentColor", &T::ParentColor, &T::SetParentColor, Default(true));
  return Info;
}

const TClassInfo& THtmlLinkProperty::Published() {
  using T = THtmlLinkProperty;
  static const auto Info = TClassInfo::Derived<T, TPersistent>("THtmlLinkProperty")
                               .Property("Href", &T::Href, &T::SetHref)
                               .Property("Target", &T::Target, &T::SetTarget);
  return Info;
}

const TClassInfo& TKorvoHtmlFont::Published() {
  using T = TKorvoHtmlFont;
  static const auto Info = TClassInfo::Derived<T, TPersistent>("TKorvoHtmlFont")
                               .Color("FontColor", &T::FontColor, &T::SetFontColor)
                               .Property("FontName", &T::FontName, &T::SetFontName)
                               .Property("FontSize", &T::FontSize, &T::SetFontSize)
                               .Property("FontStyle", &T::FontStyle, &T::SetFontStyle)
                               .Property("Default", &T::Default, &T::SetDefault)
                               .Property("Dynamics", &T::Dynamics, &T::SetDynamics);
  return Info;
}

// --- Page components --------------------------------------------------------------------------

const TClassInfo& TKorvoHtmlGenerator::Published() {
  using T = TKorvoHtmlGenerator;
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoHtmlGenerator")
          .Property("OnBeforeGenerate", &T::OnBeforeGenerate, &T::SetOnBeforeGenerate)
          .Property("CenterPage", &T::CenterPage, &T::SetCenterPage)
          .Property("Container", &T::Container, &T::SetContainer);
  return Info;
}

const TClassInfo& TKorvoHeader::Published() {
  using T = TKorvoHeader;
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoHeader")
          .Property("Priority", &T::Priority, &T::SetPriority)
          .Property("Title", &T::Title, &T::SetTitle)
          .Property("RefreshSeconds", &T::RefreshSeconds, &T::SetRefreshSeconds)
          .Property("PreventCache", &T::PreventCache, &T::SetPreventCache);
  return Info;
}

// --- Controls ---------------------------------------------------------------------------------

// What every kit control publishes; subclasses add their own choice after it.
const TClassInfo& TKorvoCustomControl::Published() {
  using T = TKorvoCustomControl;
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoCustomControl")
          .Property("Left", &T::Left, &T::SetLeft)
          .Property("Top", &T::Top, &T::SetTop)
          .Property("Width", &T::Width, &T::SetWidth)
          .Property("Height", &T::Height, &T::SetHeight)
          .Property("Cursor", &T::Cursor, &T::SetCursor, Default(0), CursorIdents)
          .Property("Hint", &T::Hint, &T::SetHint)
          .Property("HelpContext", &T::HelpContext, &T::SetHelpContext, Default(0))
          .Property("OnGenerateContent", &T::OnGenerateContent, &T::SetOnGenerateContent)
          .Property("OnGetHtml", &T::OnGetHtml, &T::SetOnGetHtml)
          .Property("OnUpdateTag", &T::OnUpdateTag, &T::SetOnUpdateTag)
          .Property("Visible", &T::Visible, &T::SetVisible, Default(true));
  return Info;
}

const TClassInfo& TKorvoLabel::Published() {
  using T = TKorvoLabel;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoLabel")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(true))
                               .Property("Caption", &T::Caption, &T::SetCaption)
                               .Object("CellFormat", &T::CellFormat)
                               .Object("HtmlFont", &T::HtmlFont)
                               .Object("HtmlLink", &T::HtmlLink);
  return Info;
}

const TClassInfo& TKorvoGenericControl::Published() {
  using T = TKorvoGenericControl;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoGenericControl")
                               .Property("UseFont", &T::UseFont, &T::SetUseFont)
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Property("Caption", &T::Caption, &T::SetCaption)
                               .Object("CellFormat", &T::CellFormat)
                               .Object("HtmlFont", &T::HtmlFont)
                               .Object("HtmlLink", &T::HtmlLink);
  return Info;
}

const TClassInfo& TKorvoCell::Published() {
  using T = TKorvoCell;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoCell")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Object("CellFormat", &T::CellFormat);
  return Info;
}

const TClassInfo& TKorvoImage::Published() {
  using T = TKorvoImage;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoImage")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(true))
                               .Object("CellFormat", &T::CellFormat)
                               .Object("HtmlLink", &T::HtmlLink)
                               .Property("Image", &T::Image, &T::SetImage)
                               .Property("AltText", &T::AltText, &T::SetAltText)
                               .Property("Stretch", &T::Stretch, &T::SetStretch)
                               .Property("LocalRoot", &T::LocalRoot, &T::SetLocalRoot)
                               .Property("ServerRoot", &T::ServerRoot, &T::SetServerRoot)
                               .Property("Border", &T::Border, &T::SetBorder);
  return Info;
}

const TClassInfo& TKorvoGroup::Published() {
  using T = TKorvoGroup;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoGroup")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Object("CellFormat", &T::CellFormat);
  return Info;
}

const TClassInfo& TKorvoPanel::Published() {
  using T = TKorvoPanel;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoPanel")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Property("AutoSize", &T::AutoSize, &T::SetAutoSize)
                               .Object("CellFormat", &T::CellFormat);
  return Info;
}

const TClassInfo& TKorvoBorderGroup::Published() {
  using T = TKorvoBorderGroup;
  static const auto Info = TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoBorderGroup")
                               .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
                               .Property("BorderWidth", &T::BorderWidth, &T::SetBorderWidth)
                               .Color("BorderColor", &T::BorderColor, &T::SetBorderColor)
                               .Property("Borders", &T::Borders, &T::SetBorders)
                               .Property("BorderGraphic", &T::BorderGraphic, &T::SetBorderGraphic);
  return Info;
}

const TClassInfo& TKorvoRepeater::Published() {
  using T = TKorvoRepeater;
  static const auto Info =
      TClassInfo::Derived<T, TKorvoCustomControl>("TKorvoRepeater")
          .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
          .Property("Anchors", &T::Anchors, &T::SetAnchors, Default(DefaultAnchors))
          .Object("CellFormat", &T::CellFormat)
          .Property("Orientation", &T::Orientation, &T::SetOrientation)
          .Property("OnRepeat", &T::OnRepeat, &T::SetOnRepeat)
          .Property("Count", &T::Count, &T::SetCount);
  return Info;
}

void RegisterKorvoClasses() {
  RegisterClasses<TForm, TKorvoHtmlGenerator, TKorvoHeader, TKorvoLabel, TKorvoGenericControl,
                  TKorvoCell, TKorvoImage, TKorvoGroup, TKorvoPanel, TKorvoBorderGroup,
                  TKorvoRepeater>();
}
