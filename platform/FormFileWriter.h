// Writing form files: a component and the components it lists, with their published properties.
//
// Each component is an "object Name: TClass ... end" block, indented by two blanks per level.
// Its properties come in the declared order of its class's table (ClassInfo.h), base class
// first, and only where stored (the stored-default rules); a sub-object's properties are
// written as dotted names (CellFormat.AlignV), a string list as "Name.Strings = ( ... )", a
// component reference by the component's name ("Owner.Name" for one owned by another component
// of the form; a reference outside the form is not written), an event by its handler's name.
// The children are those that GetChildren(proc, root) lists, so composite controls hide their
// working parts.
//
// Strings are quoted with '' for a quote; control characters are written as #nnn; other bytes
// (UTF-8 text) pass through inside the quotes. Strings longer than 64 bytes are split into
// pieces joined by +, one piece a line. The output depends only on the component tree, so
// writing a form read from a written form gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/FormFileValue.h"

// The form-file text of Root and everything under it. Raises EWriteError for a tree a form
// file cannot hold: a class that is not registered, a name that is no identifier, a value
// without a name, nesting deeper than MaxFormNesting. RootClassName, when given, is written as
// the root's class instead of its table's: a form read into a plain form (its own class's code
// not at hand) is written back under the class its file named.
std::string WriteComponent(TComponent& Root, const std::string& RootClassName = {});

// The blocks of Components, components of Root's form, one after another, as a clipboard holds
// them: each with everything it lists, its references named as Root's file names them.
std::string WriteChildComponents(TComponent& Root, const std::vector<TComponent*>& Components);

// Writes the text to FileName by the rules of replacing a file (ReplaceFileWithText): the file
// is replaced only once all of it is written, a read-only file is refused, the mode, owner and
// links stay. A failure (EWriteError, or EFCreateError naming the file) leaves it as it was.
void WriteComponentFile(const std::string& FileName, TComponent& Root,
                        const std::string& RootClassName = {});
// Writes form-file text to FileName in the same way: whole, or not at all.
void WriteFormFileText(const std::string& FileName, const std::string& Text);

// A string as a form file quotes it, in one piece: 'It''s'#13#10'x'.
std::string QuoteFormString(const std::string& Text);

// A value as the right-hand side of a property, on one line: 12, 1.5, clRed, 'It''s'#13#10,
// [tbLeft, tbTop], ( 'a' 'b' ). ParseFormValue reads it back to the same value. Raises
// EWriteError for what a form file cannot hold (binary data, an identifier that is none, a
// number that is not finite).
std::string FormValueText(const TFormValue& Value);

// The name by which a form file refers to Target from within Root: the component's name,
// "Owner.Name" for one owned by another component of the form, Root's own name. Empty for a
// component outside the form or one without a name, which a form file cannot refer to.
std::string FormReferenceName(const TComponent& Root, const TComponent* Target);
