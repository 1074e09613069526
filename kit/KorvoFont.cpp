#include "kit/KorvoFont.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "html/HtmlText.h"
#include "platform/ClassInfo.h"
#include "platform/SysUtils.h"

namespace {

// Points of the HTML sizes 0..7 on screen; 3 is the browser's base size.
constexpr std::array<int, 8> FontSizePoints{7, 7, 10, 12, 14, 18, 24, 36};
constexpr int BaseFontPoints = 12;
constexpr int BaseHtmlSize = 3;

}  // namespace

void TKorvoHtmlFont::SetFontSize(const THTMLFontSize& Value) {
  FMarkup.reset();
  FFontSize = CutToShortText(Value);
  FDefault.Exclude(feSize);
  Changed();
}

void TKorvoHtmlFont::SetFontColor(TColor Value) {
  FMarkup.reset();
  FFontColor = Value;
  FDefault.Exclude(feColor);
  Changed();
}

void TKorvoHtmlFont::SetFontName(const std::string& Value) {
  FMarkup.reset();
  FFontName = Value;
  FDefault.Exclude(feName);
  Changed();
}

void TKorvoHtmlFont::SetFontStyle(TFontStyles Value) {
  FMarkup.reset();
  FFontStyle = Value;
  Changed();
}

void TKorvoHtmlFont::SetDynamics(TKorvoFontElementSet Value) {
  FMarkup.reset();
  FDynamics = Value;
  FDefault = FDefault - Value;
}

void TKorvoHtmlFont::SetDefault(TKorvoFontElementSet Value) {
  FMarkup.reset();
  FDefault = Value;
  FDynamics = FDynamics - Value;
  // The fields are reset directly: the value accessors would take the elements out of Default
  // again, and Default must read back exactly as written.
  if (Value.Contains(feSize)) {
    FFontSize.clear();
    Changed();
  }
  if (Value.Contains(feColor)) {
    FFontColor = clBlack;
    Changed();
  }
  if (Value.Contains(feName)) {
    FFontName = DefaultFontName;
    Changed();
  }
}

void TKorvoHtmlFont::Changed() { FOnChange(this); }

void TKorvoHtmlFont::Assign(const TPersistent* Source) {
  FMarkup.reset();
  if (const auto* Other = dynamic_cast<const TKorvoHtmlFont*>(Source)) {
    // Straight into the fields, so that Default arrives as the source has it. Dynamics stays:
    // it describes this control's page template, not the look of the font.
    FFontName = Other->FFontName;
    FFontSize = Other->FFontSize;
    FFontColor = Other->FFontColor;
    FDefault = Other->FDefault;
    FFontStyle = Other->FFontStyle;
    Changed();
    return;
  }
  TPersistent::Assign(Source);  // raises the cannot-assign error unless Source copies itself
  Changed();
}

std::unique_ptr<THtmlTag> TKorvoHtmlFont::CreateFontTag() const {
  // No flags: a font tag without attributes writes nothing, and a dynamic attribute adds the
  // placeholder inside the tag rather than replacing it.
  auto Tag = std::make_unique<THtmlTag>("font");
  if (!FDefault.Contains(feName)) Tag->SetAttribute("face", FFontName, FDynamics.Contains(feName));
  if (!FDefault.Contains(feSize)) Tag->SetAttribute("size", FFontSize, FDynamics.Contains(feSize));
  if (!FDefault.Contains(feColor))
    Tag->SetAttribute("color", ColorToHtml(FFontColor), FDynamics.Contains(feColor));
  return Tag;
}

const TKorvoHtmlFont::TMarkup& TKorvoHtmlFont::Markup() const {
  if (FMarkup) return *FMarkup;
  const std::unique_ptr<THtmlTag> Tag = CreateFontTag();
  TMarkup Markup;
  Tag->AppendOpenTag(Markup.Open);
  if (FFontStyle.Contains(fsBold)) Markup.Open += OpenTagText("b");
  if (FFontStyle.Contains(fsItalic)) Markup.Open += OpenTagText("i");
  if (FFontStyle.Contains(fsUnderline)) Markup.Open += OpenTagText("u");
  if (FFontStyle.Contains(fsUnderline)) Markup.Close += CloseTagText("u");
  if (FFontStyle.Contains(fsItalic)) Markup.Close += CloseTagText("i");
  if (FFontStyle.Contains(fsBold)) Markup.Close += CloseTagText("b");
  Tag->AppendCloseTag(Markup.Close);
  return FMarkup.emplace(std::move(Markup));
}

const std::string& TKorvoHtmlFont::OpenMarkup() const { return Markup().Open; }

const std::string& TKorvoHtmlFont::CloseMarkup() const { return Markup().Close; }

void TKorvoHtmlFont::ApplyToFont(TFont& Font) const {
  Font.SetName(FFontName);
  Font.SetColor(FFontColor);
  Font.SetStyle(FFontStyle);
  Font.SetSize(BaseFontPoints);
  if (FFontSize.empty() || FFontSize == "None") return;
  try {
    // 64 bits: a relative "+2147483647" must not overflow when the base size is added.
    int64_t Size = StrToInt(FFontSize);
    if (FFontSize.front() == '+' || FFontSize.front() == '-') Size += BaseHtmlSize;
    Size = std::clamp<int64_t>(Size, 0, FontSizePoints.size() - 1);
    Font.SetSize(FontSizePoints[static_cast<size_t>(Size)]);
  } catch (const Exception&) {
    // Not a number: the browser ignores such a size, so the window keeps the base size too.
  }
}

// --- Published for form files -----------------------------------------------------------------

const TEnumInfo& EnumInfo(TKorvoFontElement) {
  return EnumNames<TKorvoFontElement>({"feColor", "feName", "feSize"});
}

const TClassInfo& TKorvoHtmlFont::Published() {
  using T = TKorvoHtmlFont;
  static const auto Info =
      TClassInfo::Derived<T, TPersistent>("TKorvoHtmlFont")
          .Summary("The font element written around a control's content, and its screen font.")
          .Color("FontColor", &T::FontColor, &T::SetFontColor,
                 Describe("The color attribute; setting it takes feColor out of Default."))
          .Property("FontName", &T::FontName, &T::SetFontName,
                    Describe("The face attribute; setting it takes feName out of Default."))
          .Property("FontSize", &T::FontSize, &T::SetFontSize,
                    Describe("The size attribute as written: 1 to 7, or relative as +1 or -2; "
                             "setting it takes feSize out of Default."))
          .Property("FontStyle", &T::FontStyle, &T::SetFontStyle,
                    Describe("b, i and u elements around the content (strike-out is not written)."))
          .Property("Default", &T::Default, &T::SetDefault,
                    Describe("Attributes left to the browser: not written at all."))
          .Property(
              "Dynamics", &T::Dynamics, &T::SetDynamics,
              Describe("Attributes a page template fills in: written as the {_font} placeholder."));
  return Info;
}
