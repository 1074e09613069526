// Reading and setting one published property of a component by its dotted path, as form files
// name it ("Caption", "HtmlFont.FontSize", "CellFormat.AlignV", "Lines"), with the value written as
// a form file writes it: 12, True, clRed, $00EEF5F7, tbTop, [tbLeft, tbTop], 'It''s',
// ( 'a' 'b' ) for a string list, a component's name for a reference, a handler's name for an
// event. The designer's inspector edits through it, and its undo steps keep these texts;
// korvo-publish sets run-time properties (--set, --data) through it.
//
// "Name" is the component's name (the header of its block in a form file), a plain identifier.
// References resolve, and are written, relative to the form: the component's topmost owner.
// Events keep the handler's name without binding it, as the headless publisher does, since
// neither the designer nor the publisher has the code of the form to call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FormFileReader.h"

class TComponent;

// The property's value as a form file writes it, also where the file would leave it out
// because it equals the default. Raises Exception when the class has no such property.
std::string PropertyValueText(TComponent& Component, std::string_view Path);

// Sets the property from Text. A value the property refuses (not a number, out of range, an
// unknown member, a name that is taken or no identifier, a component that does not fit) raises
// Exception whose message says why, and leaves the component as it was. Text that gives the
// property the value it has calls no write accessor, so it changes nothing either.
void SetPropertyValueText(TComponent& Component, std::string_view Path, std::string_view Text);

// The paths of the properties with values (no sub-objects) held by the same object as Path, in
// declared order, Path among them: an edit's undo sets back those that the write accessor of
// Path changed alongside (a font's colour takes it out of the defaults; an alignment moves and
// sizes the control).
std::vector<std::string> NeighbourPropertyPaths(TComponent& Component, std::string_view Path);

// The path of a component's name.
inline constexpr std::string_view NamePath = "Name";

// The property Path names on Component and the object holding it; Property is null for
// NamePath. Raises Exception when the class is not registered or has no such property.
TPropertyPath FindComponentProperty(TComponent& Component, std::string_view Path);

// Whether a form file holds the property of Component (the stored-default rules): the inspector
// shows such values bold. A sub-object counts when any of its properties does; the name always.
bool IsPropertyStored(TComponent& Component, std::string_view Path);

// The form Component belongs to: its topmost owner, Component itself when it has no owner.
TComponent& FormRootOf(TComponent& Component);
