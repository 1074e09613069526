#include "html/HtmlTag.h"

#include <type_traits>

#include "platform/SysUtils.h"  // LowerCase

namespace {

// True when an entry's name part is " " + Name, ignoring the case of ASCII letters. Inline,
// as it runs for every entry of the tag whenever an attribute is set.
bool IsNamePart(std::string_view Part, std::string_view Name) {
  if (Part.size() != Name.size() + 1 || Part[0] != ' ') return false;
  for (size_t I = 0; I < Name.size(); ++I) {
    char A = Part[I + 1], B = Name[I];
    if (A >= 'A' && A <= 'Z') A = static_cast<char>(A - 'A' + 'a');
    if (B >= 'A' && B <= 'Z') B = static_cast<char>(B - 'A' + 'a');
    if (A != B) return false;
  }
  return true;
}

// True when the name has an "=" of its own, which ends the entry's name part early.
bool HasEquals(std::string_view Name) {
  for (const char C : Name)
    if (C == '=') return true;
  return false;
}

}  // namespace

// --- THtmlTag: storing entries ----------------------------------------------------------------

THtmlTag::THtmlTag(std::string_view Name, THtmlTagFlags Flags)
    : FTagFlags(Flags), FTagName(LowerCase(Name)) {}

void THtmlTag::SetAttribute(std::string_view Name, std::string_view Value, bool Dynamic) {
  RemoveAttribute(Name);
  AppendAttribute(Name, Value, Dynamic);
}

void THtmlTag::SetAttribute(std::string_view Name, int Value, bool Dynamic) {
  RemoveAttribute(Name);
  AppendAttribute(Name, Value, Dynamic);
}

template <typename TValue>
void THtmlTag::AppendAttribute(std::string_view Name, TValue Value, bool Dynamic) {
  const size_t Start = FEntryText.size();
  AppendAttributeText(FEntryText, Name, Value);
  // Only the stored text tells where the name part of such a name ends.
  if (HasEquals(Name)) {
    AddEntry(Start, Dynamic);
    return;
  }
  // Otherwise the parts are known without reading the text back: the value part is the value
  // in quotes, so it is `"!"` or `""` exactly when the value is "!" or empty.
  TWritten Written = wrEntry;
  if constexpr (std::is_same_v<TValue, std::string_view>) {
    if (Value == "!")
      Written = wrNameOnly;
    else if (Value.empty())
      Written = wrNothing;
  }
  PushEntry(Start, Name.size() + 1, Written, Dynamic);
}

void THtmlTag::PutAttributeText(std::string_view Name, std::string_view EntryText, bool Dynamic) {
  RemoveAttribute(Name);
  const size_t Start = FEntryText.size();
  FEntryText.append(EntryText.data(), EntryText.size());
  AddEntry(Start, Dynamic);
}

void THtmlTag::RemoveAttribute(std::string_view Name) {
  // Looked up in both lists: an attribute exists once, and setting it again may move it from
  // static to dynamic or back.
  bool Found[2] = {false, false};  // [static, dynamic]
  for (size_t I = 0; I < FEntries.size();) {
    const TEntry Entry = FEntries[I];
    if (Found[Entry.Dynamic] || !IsNamePart(NamePart(Entry), Name)) {
      ++I;
      continue;
    }
    Found[Entry.Dynamic] = true;
    // The text is kept compact, so a tag whose attributes are set again and again stays small.
    FEntryText.erase(Entry.Start, Entry.Length);
    FEntries.erase(I);
    for (size_t Later = I; Later < FEntries.size(); ++Later) FEntries[Later].Start -= Entry.Length;
  }
}

void THtmlTag::AddEntry(size_t Start, bool Dynamic) {
  const std::string_view Text(FEntryText.data() + Start, FEntryText.size() - Start);
  // The "=" is a few characters in: a plain loop beats a library search.
  size_t Equals = 0;
  while (Equals < Text.size() && Text[Equals] != '=') ++Equals;
  const std::string_view Value =
      Equals == Text.size() ? std::string_view() : Text.substr(Equals + 1);
  TWritten Written = wrEntry;
  if (Value == "\"!\"")
    Written = wrNameOnly;
  else if (Value.empty() || Value == "\"\"")
    Written = wrNothing;
  PushEntry(Start, Equals, Written, Dynamic);
}

void THtmlTag::PushEntry(size_t Start, size_t NameLength, TWritten Written, bool Dynamic) {
  TEntry Entry;
  Entry.Start = static_cast<uint32_t>(Start);
  Entry.Length = static_cast<uint32_t>(FEntryText.size() - Start);
  Entry.NameLength = static_cast<uint32_t>(NameLength);
  Entry.Written = Written;
  Entry.Dynamic = Dynamic;
  FEntries.push_back(Entry);
}

std::string_view THtmlTag::EntryText(const TEntry& Entry) const {
  return {FEntryText.data() + Entry.Start, Entry.Length};
}

std::string_view THtmlTag::NamePart(const TEntry& Entry) const {
  return {FEntryText.data() + Entry.Start, Entry.NameLength};
}

std::vector<std::string> THtmlTag::Entries(bool Dynamic) const {
  std::vector<std::string> Result;
  for (const TEntry& Entry : FEntries)
    if (Entry.Dynamic == Dynamic) Result.emplace_back(EntryText(Entry));
  return Result;
}

// --- THtmlTag: rendering ----------------------------------------------------------------------

void THtmlTag::AppendAttributesText(std::string& Line) const {
  for (const TEntry& Entry : FEntries) {
    if (Entry.Dynamic) continue;
    switch (Entry.Written) {
      case wrEntry:
        Line += EntryText(Entry);
        break;
      case wrNameOnly:
        Line += NamePart(Entry);
        break;
      case wrNothing:
        break;
    }
  }
}

std::string THtmlTag::AttributesText() const {
  std::string Text;
  AppendAttributesText(Text);
  return Text;
}

THtmlTagKind THtmlTag::TagKind() const {
  bool HasDynamic = false, HasStatic = false;
  for (const TEntry& Entry : FEntries) (Entry.Dynamic ? HasDynamic : HasStatic) = true;
  if (!HasDynamic) return HasStatic || FTagFlags.Contains(tfRenderEmpty) ? tgPlain : tgNone;
  if (!HasStatic && FTagFlags.Contains(tfDynamicWhole)) return tgPlaceholderOnly;
  return tgWithPlaceholder;
}

void THtmlTag::AppendPlaceholderText(std::string& Line, std::string_view Prefix) const {
  Line += '{';
  Line += Prefix;
  Line += '_';
  Line += FTagName;
  Line += '}';
}

std::string THtmlTag::PlaceholderText(std::string_view Prefix) const {
  std::string Text;
  AppendPlaceholderText(Text, Prefix);
  return Text;
}

std::string THtmlTag::ClosePlaceholderText() const {
  return PlaceholderText("_" + FPlaceholderPrefix);
}

void THtmlTag::AppendOpenTag(std::string& Line, std::string_view Prefix) {
  FPlaceholderPrefix = Prefix;
  const THtmlTagKind Kind = TagKind();
  switch (Kind) {
    case tgPlain:
    case tgWithPlaceholder:
      Line += '<';
      Line += FTagName;
      AppendAttributesText(Line);
      if (Kind == tgWithPlaceholder) AppendPlaceholderText(Line, FPlaceholderPrefix);
      Line += FTagFlags.Contains(tfSelfClosing) ? " />" : ">";
      break;
    case tgPlaceholderOnly:
      AppendPlaceholderText(Line, FPlaceholderPrefix);
      break;
    case tgNone:
      break;
  }
}

void THtmlTag::AppendCloseTag(std::string& Line) const {
  if (FTagFlags.Contains(tfSelfClosing)) return;
  switch (TagKind()) {
    case tgPlain:
    case tgWithPlaceholder:
      Line += "</";
      Line += FTagName;
      Line += '>';
      break;
    case tgPlaceholderOnly:
      Line += ClosePlaceholderText();
      break;
    case tgNone:
      break;
  }
}

std::string THtmlTag::OpenTag(std::string_view Prefix) {
  std::string Text;
  AppendOpenTag(Text, Prefix);
  return Text;
}

std::string THtmlTag::CloseTag() const {
  std::string Text;
  AppendCloseTag(Text);
  return Text;
}

// --- Factories --------------------------------------------------------------------------------

std::unique_ptr<THtmlTag> NewTableTag() {
  auto Tag = std::make_unique<THtmlTag>("table", THtmlTagFlags{tfRenderEmpty});
  Tag->SetAttribute("cellpadding", 0);
  Tag->SetAttribute("cellspacing", 0);
  return Tag;
}

std::unique_ptr<THtmlTag> NewCellTag(int Width, int Height, int ColSpan, int RowSpan,
                                     THtmlAlignH AlignH, THtmlAlignV AlignV, bool HasHeight) {
  return std::make_unique<THtmlCellTag>(Width, Height, ColSpan, RowSpan, AlignH, AlignV, HasHeight);
}

std::unique_ptr<THtmlTag> NewImageTag() {
  return std::make_unique<THtmlTag>("img", THtmlTagFlags{tfSelfClosing});
}

THtmlCellTag::THtmlCellTag(int Width, int Height, int ColSpan, int RowSpan, THtmlAlignH AlignH,
                           THtmlAlignV AlignV, bool HasHeight)
    : THtmlTag("td", THtmlTagFlags{tfRenderEmpty}) {
  // Appended without looking for an earlier entry: the names differ and the tag is new. Every
  // cell of a page gets one of these.
  AppendAttribute("width", Width, false);
  if (HasHeight) AppendAttribute("height", Height, false);
  if (ColSpan > 1) AppendAttribute("colspan", ColSpan, false);
  if (RowSpan > 1) AppendAttribute("rowspan", RowSpan, false);
  // Always set, also when empty: a control's UpdateTag then finds them in place, and an empty
  // value is simply not written.
  AppendAttribute("align", AlignHNames[AlignH], false);
  AppendAttribute("valign", AlignVNames[AlignV], false);
}
