// Cut, copy and paste through the system clipboard, as form-file text: copied components are
// written as the form file writes them, so an editor shows them as in the file, and text pasted
// from an editor is read by the form-file reader. Each paste is one undoable step.
//
// A paste goes into the selected container, or else the selected control's container (the form
// when nothing else is selected). A pasted component keeps its name while the form has no such
// name, else it gets the next free one of its class (KorvoLabel3), and references among the
// pasted components follow the new names. A pasted control that would lie exactly on one beside
// it (a copy pasted where it was copied from) moves down and right by the grid until it no
// longer does. Text that cannot be read raises EReadError "LINE:COLUMN: error: CAUSE" and
// changes nothing.
#pragma once

#include <string>
#include <vector>

class TComponent;
class TDesignDocument;
class TDesignSelection;
class TForm;
class TWinControl;

// The selected components as form-file text, each with what it holds; a component inside
// another selected one comes with that one only. Empty when only the form is selected.
std::string SelectionFormText(TForm& Form, const TDesignSelection& Selection);

// The container a paste goes into.
TWinControl& PasteContainer(TForm& Form, const TDesignSelection& Selection);

// Reads Text into Container as one step on the document's undo stack and returns the components
// pasted; Step is how far a pasted control moves off one it would cover.
std::vector<TComponent*> PasteFormText(TDesignDocument& Document, TWinControl& Container,
                                       const std::string& Text, int Step);

// The Edit menu's commands on the system clipboard. Copy and Cut do nothing without a component
// selected; Paste selects what it pasted, and raises as PasteFormText.
void CopySelection(TDesignDocument& Document, const TDesignSelection& Selection);
void PasteClipboard(TDesignDocument& Document, TDesignSelection& Selection, int Step);
