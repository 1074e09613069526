// THtmlTag: the builder of one HTML element, and the factories of the kit's fixed tags.
//
//  1. Flags and kinds  how a tag renders
//  2. THtmlTag         attributes (static ones written, dynamic ones replaced by a placeholder),
//                      opening and closing text
//  3. Factories        table, td and img tags with their fixed attributes
//
// An attribute is kept as its formatted entry text (` width="120"`) rather than as a name and
// a value: the entry is what the page receives, and the two special values ("!" for a bare
// name, empty for "present but not written") are recognised on that text when rendering.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "html/HtmlText.h"
#include "html/HtmlTypes.h"
#include "platform/Classes.h"
#include "platform/Strings.h"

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
  const TStrings& DynamicAttributes() const { return FDynamicAttributes; }
  const TStrings& StaticAttributes() const { return FStaticAttributes; }

  // An attribute occurs once in both lists together: setting it again moves it to the end of
  // the list it now belongs to. The value "!" writes the bare name; an empty value writes
  // nothing but still counts as present.
  void SetAttribute(std::string_view Name, std::string_view Value, bool Dynamic = false);
  void SetAttribute(std::string_view Name, int Value, bool Dynamic = false);
  void PutAttributeText(std::string_view Name, std::string EntryText, bool Dynamic);

  std::string AttributesText() const;  // the written static attributes, each with its blank
  THtmlTagKind TagKind() const;
  std::string PlaceholderText(std::string_view Prefix) const;  // {Prefix_tagname}
  std::string ClosePlaceholderText() const;                    // {_Prefix_tagname}

  // Records Prefix for CloseTag. Every caller of the kit passes an empty prefix.
  std::string OpenTag(std::string_view Prefix = {});
  std::string CloseTag() const;

 private:
  TStringList FDynamicAttributes;
  TStringList FStaticAttributes;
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
