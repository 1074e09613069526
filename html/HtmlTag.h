// THtmlTag: the builder of one HTML element, and the factories of the kit's fixed tags.
//
//  1. Flags and kinds  how a tag renders
//  2. THtmlTag         attributes (static ones written, dynamic ones replaced by a placeholder),
//                      opening and closing text
//  3. Factories        table, td and img tags with their fixed attributes, and the line of a td
//                      that nothing changes, written without the tag
//
// An attribute set by name is kept as its formatted entry text (` width="120"`), or as its name
// part and the number for an integer, rather than as a name and a value: the entry is what the page
// receives, and the two special values ("!" for a bare name, empty for "present but not written")
// are recognised on that text when it is stored. A page makes one tag per cell, so a tag keeps its
// entries inside the object (one run of text and a small list of records over it) and renders them
// straight into the caller's line. Two kinds of entry skip formatting until the tag is written: an
// integer value is kept as the number, and a cell attribute (THtmlCellAttribute) is kept by its
// number, its name read from the one table of names; a lookup by name finds both as if they had
// been set by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlText.h"
#include "html/HtmlTypes.h"
#include "html/InlineList.h"
#include "platform/Classes.h"

// --- 1. Flags and kinds -----------------------------------------------------------------------

enum THtmlTagFlag : uint8_t {
  tfRenderEmpty,   // written even without any attribute
  tfDynamicWhole,  // only dynamic attributes: the placeholder replaces the whole tag
  tfSelfClosing,   // opening text ends in " />", closing text is always empty
};
using THtmlTagFlags = TSet<THtmlTagFlag>;

enum THtmlTagKind : uint8_t {
  tgNone,             // nothing written
  tgPlain,            // element with its static attributes
  tgWithPlaceholder,  // element with its static attributes directly followed by the placeholder
  tgPlaceholderOnly,  // the placeholder alone, closed by the closing placeholder
};

// --- 2. THtmlTag ------------------------------------------------------------------------------

// Calling order: create, set the attributes in the order they are to appear, OpenTag, write the
// content, CloseTag. Attributes may change between the calls; every call renders the present
// state.
class THtmlTag : public TObject {
 public:
  explicit THtmlTag(std::string_view Name, THtmlTagFlags Flags = {});

  const std::string& TagName() const { return FTagName; }  // lower case
  THtmlTagFlags TagFlags() const { return FTagFlags; }
  const std::string& PlaceholderPrefix() const { return FPlaceholderPrefix; }
  // The entries of each list in order, each stored entry in full, special values included
  // (` width="120"`, ` align=""`, ` nowrap="!"`).
  std::vector<std::string> DynamicAttributes() const { return Entries(true); }
  std::vector<std::string> StaticAttributes() const { return Entries(false); }

  // An attribute occurs once in both lists together: setting it again moves it to the end of
  // the list it now belongs to. The value "!" writes the bare name; an empty value writes
  // nothing but still counts as present.
  void SetAttribute(std::string_view Name, std::string_view Value, bool Dynamic = false);
  void SetAttribute(std::string_view Name, int Value, bool Dynamic = false);
  // The same for the attributes a cell is given by the kit: the same entry as the name would
  // make, without formatting or comparing names.
  void SetAttribute(THtmlCellAttribute Attribute, std::string_view Value, bool Dynamic = false);
  void SetAttribute(THtmlCellAttribute Attribute, int Value, bool Dynamic = false);
  // Stores a formatted entry under Name; its name part is the text before its first "=".
  void PutAttributeText(std::string_view Name, std::string_view EntryText, bool Dynamic);

  std::string AttributesText() const;  // the written static attributes, each with its blank
  THtmlTagKind TagKind() const;
  std::string PlaceholderText(std::string_view Prefix) const;  // {Prefix_tagname}
  std::string ClosePlaceholderText() const;                    // {_Prefix_tagname}

  // Records Prefix for CloseTag. Every caller of the kit passes an empty prefix.
  std::string OpenTag(std::string_view Prefix = {});
  std::string CloseTag() const;
  // The same texts appended to Line, for writers that build a line in one buffer.
  void AppendOpenTag(std::string& Line, std::string_view Prefix = {});
  void AppendCloseTag(std::string& Line) const;

 protected:
  // Appends an entry without looking for one of the same name: for a tag that is being built
  // with attributes known to differ.
  void AppendAttribute(THtmlCellAttribute Attribute, std::string_view Value, bool Dynamic);
  void AppendAttribute(THtmlCellAttribute Attribute, int Value, bool Dynamic);

  // What an entry puts into the page, decided by its value when it is stored.
  enum TWritten : uint8_t { wrEntry, wrNameOnly, wrNothing };
  // Of a text value: "!" writes the bare name, an empty value nothing.
  static TWritten WrittenOf(std::string_view Value);
  // Where an entry's value is: in its text, or in Number (an integer, formatted when written).
  enum TValueKind : uint8_t { vkText, vkNumber };
  static constexpr uint8_t NamedByText = 0xFF;  // TEntry::Attribute of an entry set by name
  // No member initialisers: the inline room of a new tag is left as it is until used.
  struct TEntry {
    // The entry's own run of FEntryText. Set by name: the name part (up to the first "=", the
    // leading blank included), then "=" and the formatted value when the value is text. A
    // cell attribute: the value text alone, unquoted; nothing for a number.
    uint32_t Start;
    uint32_t Length;
    uint32_t NameLength;  // of the name part in the run; 0 for a cell attribute
    int32_t Number;
    uint8_t Attribute;  // THtmlCellAttribute, or NamedByText
    TValueKind Kind;
    TWritten Written;
    bool Dynamic;
  };

  // Writing: each text is measured first (an upper bound), the line is given that much room
  // once, and the parts are copied into it.
  class TLineRoom;
  static size_t EntryRoom(const TEntry& Entry);
  // The whole entry (Whole), or what the page receives of it; Text is the entry's own run.
  static void PutEntry(TLineRoom& Room, const TEntry& Entry, std::string_view Text, bool Whole);

 private:
  std::string_view OwnText(const TEntry& Entry) const;
  // The name part as a lookup sees it: " name" for an entry set by name, the bare table name
  // for a cell attribute.
  std::string_view NamePart(const TEntry& Entry) const;
  bool HasName(const TEntry& Entry, std::string_view Name) const;
  std::vector<std::string> Entries(bool Dynamic) const;
  // Removes the first dynamic and the first static entry that Matches accepts.
  template <typename TMatch>
  void RemoveAttribute(TMatch Matches);
  void RemoveAttribute(std::string_view Name);
  void RemoveAttribute(THtmlCellAttribute Attribute);
  void RemoveEntry(size_t Index);
  template <typename TValue>
  void AppendNamedAttribute(std::string_view Name, TValue Value, bool Dynamic);
  // Records the entry that was just appended to FEntryText from Start on, reading its parts
  // from its text.
  void AddEntry(size_t Start, bool Dynamic);
  TEntry& PushEntry(size_t Start, uint8_t Attribute, TValueKind Kind, TWritten Written,
                    bool Dynamic);
  size_t AttributesRoom() const;
  void PutAttributes(TLineRoom& Room) const;
  size_t PlaceholderRoom(std::string_view Prefix) const;
  void PutPlaceholder(TLineRoom& Room, std::string_view Prefix) const;

  // Static and dynamic entries in one list in the order they were set; either list is this
  // one filtered by Dynamic, which keeps its order.
  TInlineList<TEntry, 8> FEntries;
  TInlineList<char, 128> FEntryText;  // the entries' own text, one after the other
  size_t FDynamicCount = 0;           // of FEntries
  THtmlTagFlags FTagFlags;
  std::string FTagName;
  std::string FPlaceholderPrefix;
};

// --- 3. Factories -----------------------------------------------------------------------------

// table with cellpadding="0" cellspacing="0", written even when emptied.
std::unique_ptr<THtmlTag> NewTableTag();
// td with width, then height (HasHeight), colspan and rowspan (when above 1), align, valign.
std::unique_ptr<THtmlTag> NewCellTag(int Width, int Height, int ColSpan, int RowSpan,
                                     THtmlAlignH AlignH, THtmlAlignV AlignV, bool HasHeight);
// img, self-closing, no attributes: an image tag nobody fills writes nothing.
std::unique_ptr<THtmlTag> NewImageTag();

// The td that NewCellTag makes, for a writer that keeps the tag of each cell on its stack.
class THtmlCellTag : public THtmlTag {
 public:
  THtmlCellTag(int Width, int Height, int ColSpan, int RowSpan, THtmlAlignH AlignH,
               THtmlAlignV AlignV, bool HasHeight);

  // Appends to Line the opening and the closing text that such a tag writes when nothing
  // changes it, without making the tag: most cells of a page are filled by no control, and
  // their line is all that is wanted of their tag.
  static void AppendUnchanged(std::string& Line, int Width, int Height, int ColSpan, int RowSpan,
                              THtmlAlignH AlignH, THtmlAlignV AlignV, bool HasHeight);
};
