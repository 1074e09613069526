#include "html/HtmlTag.h"

#include <type_traits>

#include "platform/SysUtils.h"  // LowerCase, SameText

namespace {

// True when an entry's name part is " " + Name, ignoring the case of ASCII letters. The sizes
// are compared here, as they differ for almost every entry the lookup passes.
bool IsNamePart(std::string_view Part, std::string_view Name) {
  return Part.size() == Name.size() + 1 && Part[0] == ' ' && SameText(Part.substr(1), Name);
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
  AppendNamedAttribute(Name, Value, Dynamic);
}

void THtmlTag::SetAttribute(std::string_view Name, int Value, bool Dynamic) {
  RemoveAttribute(Name);
  AppendNamedAttribute(Name, Value, Dynamic);
}

void THtmlTag::SetAttribute(THtmlCellAttribute Attribute, std::string_view Value, bool Dynamic) {
  RemoveAttribute(Attribute);
  AppendAttribute(Attribute, Value, Dynamic);
}

void THtmlTag::SetAttribute(THtmlCellAttribute Attribute, int Value, bool Dynamic) {
  RemoveAttribute(Attribute);
  AppendAttribute(Attribute, Value, Dynamic);
}

void THtmlTag::PutAttributeText(std::string_view Name, std::string_view EntryText, bool Dynamic) {
  RemoveAttribute(Name);
  const size_t Start = FEntryText.size();
  FEntryText.append(EntryText.data(), EntryText.size());
  AddEntry(Start, Dynamic);
}

THtmlTag::TWritten THtmlTag::WrittenOf(std::string_view Value) {
  if (Value == "!") return wrNameOnly;
  return Value.empty() ? wrNothing : wrEntry;
}

void THtmlTag::AppendAttribute(THtmlCellAttribute Attribute, std::string_view Value, bool Dynamic) {
  const size_t Start = FEntryText.size();
  AppendAttributeValueText(FEntryText, Value);
  PushEntry(Start, Attribute, vkText, WrittenOf(Value), Dynamic);
}

void THtmlTag::AppendAttribute(THtmlCellAttribute Attribute, int Value, bool Dynamic) {
  PushEntry(FEntryText.size(), Attribute, vkNumber, wrEntry, Dynamic).Number = Value;
}

template <typename TValue>
void THtmlTag::AppendNamedAttribute(std::string_view Name, TValue Value, bool Dynamic) {
  const size_t Start = FEntryText.size();
  if constexpr (std::is_same_v<TValue, int>) {
    AppendAttributeName(FEntryText, Name);
    // The value is formatted when the tag is written.
    if (!HasEquals(Name)) {
      TEntry& Entry = PushEntry(Start, NamedByText, vkNumber, wrEntry, Dynamic);
      Entry.NameLength = Entry.Length;
      Entry.Number = Value;
      return;
    }
    // A name with an "=" of its own ends its name part early, and the value becomes text as
    // the name's remainder does.
    AppendQuotedValue(FEntryText, Value);
    AddEntry(Start, Dynamic);
  } else {
    AppendAttributeText(FEntryText, Name, Value);
    // Only the stored text tells where the name part of such a name ends.
    if (HasEquals(Name)) {
      AddEntry(Start, Dynamic);
      return;
    }
    // Otherwise the parts are known without reading the text back: the value part is the
    // value in quotes, so it is `"!"` or `""` exactly when the value is "!" or empty.
    TEntry& Entry = PushEntry(Start, NamedByText, vkText, WrittenOf(Value), Dynamic);
    Entry.NameLength = static_cast<uint32_t>(Name.size() + 1);
  }
}

template <typename TMatch>
void THtmlTag::RemoveAttribute(TMatch Matches) {
  // Looked up in both lists: an attribute exists once, and setting it again may move it from
  // static to dynamic or back.
  bool Found[2] = {false, false};  // [static, dynamic]
  for (size_t I = 0; I < FEntries.size();) {
    const TEntry Entry = FEntries[I];
    if (Found[Entry.Dynamic] || !Matches(Entry)) {
      ++I;
      continue;
    }
    Found[Entry.Dynamic] = true;
    // The text is kept compact, so a tag whose attributes are set again and again stays small.
    FEntries.erase(I);
    if (Entry.Length == 0) continue;
    FEntryText.erase(Entry.Start, Entry.Length);
    for (size_t Later = I; Later < FEntries.size(); ++Later) FEntries[Later].Start -= Entry.Length;
  }
}

void THtmlTag::RemoveAttribute(std::string_view Name) {
  RemoveAttribute([&](const TEntry& Entry) { return HasName(Entry, Name); });
}

void THtmlTag::RemoveAttribute(THtmlCellAttribute Attribute) {
  // An entry set by name may carry the same name: compared by text only then.
  RemoveAttribute([&](const TEntry& Entry) {
    return Entry.Attribute == Attribute ||
           (Entry.Attribute == NamedByText && HasName(Entry, CellAttributeNames[Attribute]));
  });
}

bool THtmlTag::HasName(const TEntry& Entry, std::string_view Name) const {
  if (Entry.Attribute == NamedByText) return IsNamePart(NamePart(Entry), Name);
  const std::string_view Own = CellAttributeNames[Entry.Attribute];
  return Own.size() == Name.size() && SameText(Own, Name);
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
  PushEntry(Start, NamedByText, vkText, Written, Dynamic).NameLength =
      static_cast<uint32_t>(Equals);
}

THtmlTag::TEntry& THtmlTag::PushEntry(size_t Start, uint8_t Attribute, TValueKind Kind,
                                      TWritten Written, bool Dynamic) {
  TEntry Entry;
  Entry.Start = static_cast<uint32_t>(Start);
  Entry.Length = static_cast<uint32_t>(FEntryText.size() - Start);
  Entry.NameLength = 0;
  Entry.Number = 0;
  Entry.Attribute = Attribute;
  Entry.Kind = Kind;
  Entry.Written = Written;
  Entry.Dynamic = Dynamic;
  FEntries.push_back(Entry);
  return FEntries[FEntries.size() - 1];
}

std::string_view THtmlTag::OwnText(const TEntry& Entry) const {
  return {FEntryText.data() + Entry.Start, Entry.Length};
}

std::string_view THtmlTag::NamePart(const TEntry& Entry) const {
  if (Entry.Attribute != NamedByText) return CellAttributeNames[Entry.Attribute];
  return {FEntryText.data() + Entry.Start, Entry.NameLength};
}

std::vector<std::string> THtmlTag::Entries(bool Dynamic) const {
  std::vector<std::string> Result;
  for (const TEntry& Entry : FEntries) {
    if (Entry.Dynamic != Dynamic) continue;
    AppendEntryText(Result.emplace_back(), Entry, true);
  }
  return Result;
}

// --- THtmlTag: rendering ----------------------------------------------------------------------

void THtmlTag::AppendEntryText(std::string& Line, const TEntry& Entry, bool Whole) const {
  const std::string_view Text = OwnText(Entry);
  if (Entry.Attribute == NamedByText) {
    // The run holds the name part, and the "=" and value too when the value is text.
    if (Entry.Kind == vkText) {
      Line += Whole || Entry.Written == wrEntry ? Text : Text.substr(0, Entry.NameLength);
      return;
    }
    Line += Text;
  } else {
    Line += ' ';
    Line += CellAttributeNames[Entry.Attribute];
    if (!Whole && Entry.Written == wrNameOnly) return;
    if (Entry.Kind == vkText) {
      Line += "=\"";
      Line += Text;
      Line += '"';
      return;
    }
  }
  AppendQuotedValue(Line, Entry.Number);
}

void THtmlTag::AppendAttributesText(std::string& Line) const {
  for (const TEntry& Entry : FEntries)
    if (!Entry.Dynamic && Entry.Written != wrNothing) AppendEntryText(Line, Entry, false);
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
  // Appended without looking for an earlier entry: the attributes differ and the tag is new.
  // Every cell of a page gets one of these.
  AppendAttribute(caWidth, Width, false);
  if (HasHeight) AppendAttribute(caHeight, Height, false);
  if (ColSpan > 1) AppendAttribute(caColSpan, ColSpan, false);
  if (RowSpan > 1) AppendAttribute(caRowSpan, RowSpan, false);
  // Always set, also when empty: a control's UpdateTag then finds them in place, and an empty
  // value is simply not written.
  AppendAttribute(caAlign, AlignHNames[AlignH], false);
  AppendAttribute(caVAlign, AlignVNames[AlignV], false);
}
