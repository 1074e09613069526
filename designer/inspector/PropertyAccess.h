// Reading and setting one published property of a component by its dotted path, as form files
// name it ("Caption", "HtmlFont.Size", "CellFormat.AlignV", "Lines"), with the value written as
// a form file writes it: 12, True, clRed, $00EEF5F7, tbTop, [tbLeft, tbTop], 'It''s',
// ( 'a' 'b' ) for a string list, a component's name for a reference, a handler's name for an
// event. The designer's inspector edits through it, and its undo steps keep these texts.
#pragma once

#include <string>
#include <string_view>

class TComponent;

// The property's value as a form file writes it, also where the file would leave it out
// because it equals the default. Raises Exception when the class has no such property.
std::string PropertyValueText(TComponent& Component, std::string_view Path);

// Sets the property from Text. A value the property refuses (not a number, out of range, an
// unknown member, a name that is taken or no identifier, a component that does not fit) raises
// Exception whose message says why, and leaves the component as it was.
void SetPropertyValueText(TComponent& Component, std::string_view Path, std::string_view Text);
