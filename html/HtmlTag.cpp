#include "html/HtmlTag.h"

#include "platform/SysUtils.h"

namespace {

// Removes the first entry whose name part (" name") matches Key, ignoring case.
void DeleteAttribute(TStrings& Attributes, std::string_view Key) {
  const int Index = Attributes.IndexOfName(Key);
  if (Index >= 0) Attributes.Delete(Index);
}

}  // namespace

THtmlTag::THtmlTag(std::string_view Name, THtmlTagFlags Flags)
    : FTagFlags(Flags), FTagName(LowerCase(Name)) {}

void THtmlTag::SetAttribute(std::string_view Name, std::string_view Value, bool Dynamic) {
  PutAttributeText(Name, AttributeText(Name, Value), Dynamic);
}

void THtmlTag::SetAttribute(std::string_view Name, int Value, bool Dynamic) {
  PutAttributeText(Name, AttributeText(Name, Value), Dynamic);
}

void THtmlTag::PutAttributeText(std::string_view Name, std::string EntryText, bool Dynamic) {
  // Looked up in both lists: an attribute exists once, and setting it again may move it from
  // static to dynamic or back.
  const std::string Key = " " + std::string(Name);
  DeleteAttribute(FDynamicAttributes, Key);
  DeleteAttribute(FStaticAttributes, Key);
  (Dynamic ? FDynamicAttributes : FStaticAttributes).Add(std::move(EntryText));
}

std::string THtmlTag::AttributesText() const {
  std::string Text;
  for (const std::string& Entry : FStaticAttributes.Lines()) {
    const std::string Value = TStrings::ValuePart(Entry);
    if (Value == "\"!\"")
      Text += TStrings::NamePart(Entry);
    else if (!Value.empty() && Value != "\"\"")
      Text += TStrings::NamePart(Entry) + "=" + Value;
  }
  return Text;
}

THtmlTagKind THtmlTag::TagKind() const {
  const bool HasDynamic = FDynamicAttributes.Count() > 0;
  const bool HasStatic = FStaticAttributes.Count() > 0;
  if (!HasDynamic) return HasStatic || FTagFlags.Contains(tfRenderEmpty) ? tgPlain : tgNone;
  if (!HasStatic && FTagFlags.Contains(tfDynamicWhole)) return tgPlaceholderOnly;
  return tgWithPlaceholder;
}

std::string THtmlTag::PlaceholderText(std::string_view Prefix) const {
  return MakePlaceholder(Prefix, FTagName);
}

std::string THtmlTag::ClosePlaceholderText() const {
  return PlaceholderText("_" + FPlaceholderPrefix);
}

std::string THtmlTag::OpenTag(std::string_view Prefix) {
  FPlaceholderPrefix = std::string(Prefix);
  const bool SelfClosing = FTagFlags.Contains(tfSelfClosing);
  switch (TagKind()) {
    case tgPlain:
      return TagText(FTagName, AttributesText(), SelfClosing);
    case tgWithPlaceholder:
      return TagText(FTagName, AttributesText() + PlaceholderText(Prefix), SelfClosing);
    case tgPlaceholderOnly:
      return PlaceholderText(Prefix);
    case tgNone:
      break;
  }
  return {};
}

std::string THtmlTag::CloseTag() const {
  if (FTagFlags.Contains(tfSelfClosing)) return {};
  switch (TagKind()) {
    case tgPlain:
    case tgWithPlaceholder:
      return CloseTagText(FTagName);
    case tgPlaceholderOnly:
      return ClosePlaceholderText();
    case tgNone:
      break;
  }
  return {};
}

std::unique_ptr<THtmlTag> NewTableTag() {
  auto Tag = std::make_unique<THtmlTag>("table", THtmlTagFlags{tfRenderEmpty});
  Tag->SetAttribute("cellpadding", 0);
  Tag->SetAttribute("cellspacing", 0);
  return Tag;
}

std::unique_ptr<THtmlTag> NewCellTag(int Width, int Height, int ColSpan, int RowSpan,
                                     THtmlAlignH AlignH, THtmlAlignV AlignV, bool HasHeight) {
  auto Tag = std::make_unique<THtmlTag>("td", THtmlTagFlags{tfRenderEmpty});
  Tag->SetAttribute("width", Width);
  if (HasHeight) Tag->SetAttribute("height", Height);
  if (ColSpan > 1) Tag->SetAttribute("colspan", ColSpan);
  if (RowSpan > 1) Tag->SetAttribute("rowspan", RowSpan);
  // Always set, also when empty: a control's UpdateTag then finds them in place, and an empty
  // value is simply not written.
  Tag->SetAttribute("align", AlignHNames[AlignH]);
  Tag->SetAttribute("valign", AlignVNames[AlignV]);
  return Tag;
}

std::unique_ptr<THtmlTag> NewImageTag() {
  return std::make_unique<THtmlTag>("img", THtmlTagFlags{tfSelfClosing});
}
