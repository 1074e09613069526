// TKorvoHtmlFont: the font settings of a kit control's HTML text.
//
//  1. Element sets  which settings are left to the browser (Default) and which are written as a
//                   placeholder for a page template to fill (Dynamics)
//  2. TKorvoHtmlFont settings, their markup, and the matching on-screen font
//
// The two sets are kept disjoint by the write accessors: giving an element a value takes it out
// of Default, and making it dynamic does too. Only Assign can leave an element in both (it
// copies Default but not Dynamics); Default then wins and the attribute is not written.
#pragma once

class TClassInfo;

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "html/HtmlTag.h"
#include "kit/KorvoProps.h"
#include "platform/Classes.h"
#include "platform/Graphics.h"

// --- 1. Element sets --------------------------------------------------------------------------

enum TKorvoFontElement : uint8_t { feColor, feName, feSize };
using TKorvoFontElementSet = TSet<TKorvoFontElement>;
const TEnumInfo& EnumInfo(TKorvoFontElement);

// --- 2. TKorvoHtmlFont ------------------------------------------------------------------------

// Published for form files, in this order: FontColor, FontName, FontSize, FontStyle, Default,
// Dynamics (no stored defaults; Default and Dynamics come last so that the stored sets win over
// what the value accessors removed from Default).
class TKorvoHtmlFont : public TPersistent {
 public:
  static const TClassInfo& Published();
  static constexpr TKorvoFontElementSet AllElements{feColor, feName, feSize};
  static constexpr const char* DefaultFontName = "Times New Roman";

  // An absolute HTML size ("1".."7") or a relative one ("+1", "-2"); empty means none.
  // Cut to ShortTextMaxChars characters.
  const THTMLFontSize& FontSize() const { return FFontSize; }
  void SetFontSize(const THTMLFontSize& Value);
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor Value);
  const std::string& FontName() const { return FFontName; }
  void SetFontName(const std::string& Value);
  TFontStyles FontStyle() const { return FFontStyle; }
  void SetFontStyle(TFontStyles Value);
  // Elements written as a placeholder; reports nothing (no visible setting changes).
  TKorvoFontElementSet Dynamics() const { return FDynamics; }
  void SetDynamics(TKorvoFontElementSet Value);
  // Elements left to the browser; writing resets their values and reports once per element.
  TKorvoFontElementSet Default() const { return FDefault; }
  void SetDefault(TKorvoFontElementSet Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
  void Changed();

  // From another HTML font: everything but Dynamics (and OnChange), then one report.
  void Assign(const TPersistent* Source) override;

  // The font element with the attributes to be written; owned by the caller.
  std::unique_ptr<THtmlTag> CreateFontTag() const;
  // Built from the settings once and kept until the next write: a control writes the same
  // markup around its content in every run and every copy of a repeater.
  const std::string& OpenMarkup() const;   // font tag, then <b><i><u>
  const std::string& CloseMarkup() const;  // </u></i></b>, then the font tag's closing text

  // Name, colour, style and a point size mapped from FontSize (12 when FontSize is empty,
  // "None" or no number). Default and Dynamics play no part: the window shows stored values.
  void ApplyToFont(TFont& Font) const;

 private:
  THTMLFontSize FFontSize;
  TColor FFontColor = clBlack;
  std::string FFontName = DefaultFontName;
  TFontStyles FFontStyle;
  TKorvoFontElementSet FDynamics;
  TKorvoFontElementSet FDefault = AllElements;
  TNotifyEvent FOnChange;

  struct TMarkup {
    std::string Open, Close;
  };
  const TMarkup& Markup() const;
  // The markup of the present settings; every write forgets it, the next use builds it again.
  mutable std::optional<TMarkup> FMarkup;
};
