#include "html/HtmlTag.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>

#include "platform/SysUtils.h"  // SameText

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

// Room made at the end of a line for a text of known greatest length: the parts are copied in
// with plain stores, and the line is cut to what was written when the room goes. A tag is
// written as a dozen short parts, and appending them one by one cost a call each.
class THtmlTag::TLineRoom {
 public:
  static constexpr size_t NumberSize = 11;  // "-2147483648"

  TLineRoom(std::string& Line, size_t Size) : FLine(Line) {
    const size_t Start = Line.size();
    Line.resize(Start + Size);
    FNext = Line.data() + Start;
  }
  ~TLineRoom() { FLine.resize(static_cast<size_t>(FNext - FLine.data())); }
  TLineRoom(const TLineRoom&) = delete;
  TLineRoom& operator=(const TLineRoom&) = delete;

  void Put(char C) { *FNext++ = C; }
  void Put(std::string_view Text) {
    std::memcpy(FNext, Text.data(), Text.size());
    FNext += Text.size();
  }
  void PutNumber(int Value) { FNext = std::to_chars(FNext, FNext + NumberSize, Value).ptr; }
  // The first Size characters of Text, copied as all N (one fixed-size copy, no call): the
  // room must hold N characters here, and what follows overwrites the rest.
  template <size_t N>
  void PutFixed(const std::array<char, N>& Text, size_t Size) {
    std::memcpy(FNext, Text.data(), N);
    FNext += Size;
  }

 private:
  std::string& FLine;
  char* FNext;
};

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
  if (!Value.empty()) AppendAttributeValueText(FEntryText, Value);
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
    const TEntry& Entry = FEntries[I];
    if (Matches(Entry) && !Found[Entry.Dynamic]) {
      Found[Entry.Dynamic] = true;
      RemoveEntry(I);
    } else {
      ++I;
    }
  }
}

void THtmlTag::RemoveEntry(size_t Index) {
  const TEntry Entry = FEntries[Index];
  FEntries.erase(Index);
  if (Entry.Dynamic) --FDynamicCount;
  if (Entry.Length == 0) return;
  // The text is kept compact, so a tag whose attributes are set again and again stays small.
  FEntryText.erase(Entry.Start, Entry.Length);
  for (size_t Later = Index; Later < FEntries.size(); ++Later)
    FEntries[Later].Start -= Entry.Length;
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
  if (Dynamic) ++FDynamicCount;
  FEntries.push_back({static_cast<uint32_t>(Start),
                      static_cast<uint32_t>(FEntryText.size() - Start), 0, 0, Attribute, Kind,
                      Written, Dynamic});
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
    std::string& Text = Result.emplace_back();
    TLineRoom Room(Text, EntryRoom(Entry));
    PutEntry(Room, Entry, OwnText(Entry), true);
  }
  return Result;
}

// --- THtmlTag: rendering ----------------------------------------------------------------------

namespace {

// ` name="` of each cell attribute, made from CellAttributeNames when the program is built, so
// that a cell's entry starts with one fixed-size copy.
struct TEntryStart {
  std::array<char, 12> Text;  // the start, then unused
  size_t Size;
};
constexpr std::array<TEntryStart, CellAttributeNames.size()> CellEntryStarts = [] {
  std::array<TEntryStart, CellAttributeNames.size()> Starts{};
  for (size_t Attribute = 0; Attribute < Starts.size(); ++Attribute) {
    const std::string_view Name = CellAttributeNames[Attribute];
    TEntryStart& Start = Starts[Attribute];
    Start.Text[0] = ' ';
    for (size_t I = 0; I < Name.size(); ++I) Start.Text[I + 1] = Name[I];
    Start.Text[Name.size() + 1] = '=';
    Start.Text[Name.size() + 2] = '"';
    Start.Size = Name.size() + 3;
  }
  return Starts;
}();

}  // namespace

size_t THtmlTag::EntryRoom(const TEntry& Entry) {
  // The start (` name="`, the whole fixed-size copy for a cell attribute), the value, `"`.
  size_t Size = Entry.Length + 4;
  if (Entry.Attribute != NamedByText) Size += sizeof(TEntryStart::Text);
  if (Entry.Kind == vkNumber) Size += TLineRoom::NumberSize;
  return Size;
}

void THtmlTag::PutEntry(TLineRoom& Room, const TEntry& Entry, std::string_view Text, bool Whole) {
  if (Entry.Attribute == NamedByText) {
    // The run holds the name part, and the "=" and value too when the value is text.
    if (Entry.Kind == vkText) {
      Room.Put(Whole || Entry.Written == wrEntry ? Text : Text.substr(0, Entry.NameLength));
      return;
    }
    Room.Put(Text);
    Room.Put('=');
    Room.Put('"');
  } else {
    const TEntryStart& Start = CellEntryStarts[Entry.Attribute];
    if (!Whole && Entry.Written == wrNameOnly) {
      Room.PutFixed(Start.Text, Start.Size - 2);  // without `="`
      return;
    }
    Room.PutFixed(Start.Text, Start.Size);
  }
  if (Entry.Kind == vkNumber)
    Room.PutNumber(Entry.Number);
  else
    Room.Put(Text);
  Room.Put('"');
}

size_t THtmlTag::AttributesRoom() const {
  size_t Size = 0;
  for (const TEntry& Entry : FEntries)
    if (!Entry.Dynamic) Size += EntryRoom(Entry);
  return Size;
}

void THtmlTag::PutAttributes(TLineRoom& Room) const {
  for (const TEntry& Entry : FEntries)
    if (!Entry.Dynamic && Entry.Written != wrNothing) PutEntry(Room, Entry, OwnText(Entry), false);
}

std::string THtmlTag::AttributesText() const {
  std::string Text;
  TLineRoom Room(Text, AttributesRoom());
  PutAttributes(Room);
  return Text;
}

THtmlTagKind THtmlTag::TagKind() const {
  const bool HasDynamic = FDynamicCount > 0, HasStatic = FEntries.size() > FDynamicCount;
  if (!HasDynamic) return HasStatic || FTagFlags.Contains(tfRenderEmpty) ? tgPlain : tgNone;
  if (!HasStatic && FTagFlags.Contains(tfDynamicWhole)) return tgPlaceholderOnly;
  return tgWithPlaceholder;
}

size_t THtmlTag::PlaceholderRoom(std::string_view Prefix) const {
  return Prefix.size() + FTagName.size() + 3;
}

void THtmlTag::PutPlaceholder(TLineRoom& Room, std::string_view Prefix) const {
  Room.Put('{');
  Room.Put(Prefix);
  Room.Put('_');
  Room.Put(FTagName);
  Room.Put('}');
}

std::string THtmlTag::PlaceholderText(std::string_view Prefix) const {
  return MakePlaceholder(Prefix, FTagName);
}

std::string THtmlTag::ClosePlaceholderText() const {
  return PlaceholderText("_" + FPlaceholderPrefix);
}

void THtmlTag::AppendOpenTag(std::string& Line, std::string_view Prefix) {
  // Compared first: the kit's prefix is always empty, and a comparison costs less than a copy.
  if (Prefix != FPlaceholderPrefix) FPlaceholderPrefix = Prefix;
  const THtmlTagKind Kind = TagKind();
  switch (Kind) {
    case tgPlain:
    case tgWithPlaceholder: {
      const bool WithPlaceholder = Kind == tgWithPlaceholder;
      TLineRoom Room(Line, FTagName.size() + AttributesRoom() + 4 +
                               (WithPlaceholder ? PlaceholderRoom(FPlaceholderPrefix) : 0));
      Room.Put('<');
      Room.Put(FTagName);
      PutAttributes(Room);
      if (WithPlaceholder) PutPlaceholder(Room, FPlaceholderPrefix);
      Room.Put(FTagFlags.Contains(tfSelfClosing) ? std::string_view(" />") : ">");
      break;
    }
    case tgPlaceholderOnly: {
      TLineRoom Room(Line, PlaceholderRoom(FPlaceholderPrefix));
      PutPlaceholder(Room, FPlaceholderPrefix);
      break;
    }
    case tgNone:
      break;
  }
}

void THtmlTag::AppendCloseTag(std::string& Line) const {
  if (FTagFlags.Contains(tfSelfClosing)) return;
  switch (TagKind()) {
    case tgPlain:
    case tgWithPlaceholder: {
      TLineRoom Room(Line, FTagName.size() + 3);
      Room.Put('<');
      Room.Put('/');
      Room.Put(FTagName);
      Room.Put('>');
      break;
    }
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

namespace {

constexpr std::string_view CellTagName = "td";

// The attributes a new cell tag is given, in their order, each as (attribute, value).
template <typename TVisit>
void VisitNewCellAttributes(int Width, int Height, int ColSpan, int RowSpan, THtmlAlignH AlignH,
                            THtmlAlignV AlignV, bool HasHeight, TVisit Visit) {
  Visit(caWidth, Width);
  if (HasHeight) Visit(caHeight, Height);
  if (ColSpan > 1) Visit(caColSpan, ColSpan);
  if (RowSpan > 1) Visit(caRowSpan, RowSpan);
  // Always set, also when empty: a control's UpdateTag then finds them in place, and an empty
  // value is simply not written.
  Visit(caAlign, AlignHNames[AlignH]);
  Visit(caVAlign, AlignVNames[AlignV]);
}

// The alignment names are written as they are: a tag would store them unchanged.
constexpr bool NeedsNoEscaping(std::string_view Value) {
  return Value.find('"') == std::string_view::npos;
}
static_assert(std::all_of(AlignHNames.begin(), AlignHNames.end(), NeedsNoEscaping) &&
              std::all_of(AlignVNames.begin(), AlignVNames.end(), NeedsNoEscaping));

}  // namespace

THtmlCellTag::THtmlCellTag(int Width, int Height, int ColSpan, int RowSpan, THtmlAlignH AlignH,
                           THtmlAlignV AlignV, bool HasHeight)
    : THtmlTag(CellTagName, THtmlTagFlags{tfRenderEmpty}) {
  // Appended without looking for an earlier entry: the attributes differ and the tag is new.
  // Every cell of a page gets one of these.
  VisitNewCellAttributes(Width, Height, ColSpan, RowSpan, AlignH, AlignV, HasHeight,
                         [this](THtmlCellAttribute Attribute, auto Value) {
                           AppendAttribute(Attribute, Value, false);
                         });
}

void THtmlCellTag::AppendUnchanged(std::string& Line, int Width, int Height, int ColSpan,
                                   int RowSpan, THtmlAlignH AlignH, THtmlAlignV AlignV,
                                   bool HasHeight) {
  // Each entry the constructor would store, with its own text, written as the tag writes it.
  const auto Stored = [](THtmlCellAttribute Attribute, auto Value) {
    TEntry Entry{0, 0, 0, 0, Attribute, vkNumber, wrEntry, false};
    std::string_view Text;
    if constexpr (std::is_same_v<decltype(Value), int>) {
      Entry.Number = Value;
    } else {
      Text = Value;
      Entry.Kind = vkText;
      Entry.Length = static_cast<uint32_t>(Text.size());
      Entry.Written = WrittenOf(Value);
    }
    return std::pair{Entry, Text};
  };
  // The tag holds static attributes only and is written even without any: it opens and
  // closes as an element.
  size_t Size = 2 * CellTagName.size() + 5;
  VisitNewCellAttributes(Width, Height, ColSpan, RowSpan, AlignH, AlignV, HasHeight,
                         [&](THtmlCellAttribute Attribute, auto Value) {
                           Size += EntryRoom(Stored(Attribute, Value).first);
                         });
  TLineRoom Room(Line, Size);
  Room.Put('<');
  Room.Put(CellTagName);
  VisitNewCellAttributes(Width, Height, ColSpan, RowSpan, AlignH, AlignV, HasHeight,
                         [&](THtmlCellAttribute Attribute, auto Value) {
                           const auto [Entry, Text] = Stored(Attribute, Value);
                           if (Entry.Written != wrNothing) PutEntry(Room, Entry, Text, false);
                         });
  Room.Put('>');
  Room.Put('<');
  Room.Put('/');
  Room.Put(CellTagName);
  Room.Put('>');
}
